/*
 * Assigns a weighted random group in each configured test and stores the choice, so that later
 * calls skip that test. AssignGroups saves the group's clientID and returns the matching letter
 * for each new assignment. Initialise must have supplied the list of tests, or nothing is
 * assigned.
 */
#include "backend/player/client_ab_test_system.h"

#include "backend/server_interface.h"
#include "core/core_access.h"
#include "core/save_data/buckets.h"
#include "engine/assets/reflection.h"
#include "engine/base/random.h"

using namespace engine;
using namespace VNCore;

namespace VNServer::ClientAB {

namespace {
constexpr const char* GROUP_KEY = SaveData::BucketClientAB::AB_TEST_GROUP;
}

void ClientABTestGroup::Describe(TypeBuilder<ClientABTestGroup>& type) {
    type.Field("clientID", &ClientABTestGroup::clientID).Field("weight", &ClientABTestGroup::weight);
}

void ClientABTest::Describe(TypeBuilder<ClientABTest>& type) {
    type.Field("assignPlayers", &ClientABTest::assignPlayers)
        .Field("quillonID", &ClientABTest::quillonID)
        .Field("groups", &ClientABTest::groups);
}

void ClientABTestScriptable::Describe(TypeBuilder<ClientABTestScriptable>& type) {
    type.Field("clientABTests", &ClientABTestScriptable::clientABTests);
}

void ClientABTestSystem::Initialise(const ServerInterface* serverInterface) {
    if (serverInterface) m_clientAB = serverInterface->GetClientAB();
}

std::optional<Table> ClientABTestSystem::AssignGroups() {
    if (!m_clientAB) return std::nullopt;

    Table letters;
    for (const ClientABTest& test : m_clientAB->clientABTests) {
        // A stored empty string counts as unassigned, just like a missing one, so a group with an
        // empty clientID is drawn again at the next call.
        const bool isAssigned = !GetGroupIDFromTestID(test.quillonID).value_or("").empty();
        if (test.quillonID.empty() || isAssigned || !test.assignPlayers) continue;
        const Selection selection = SelectGroupForTest(test);
        Arbor::Core()->SetString(GROUP_KEY, selection.clientID, test.quillonID);
        letters.Set(test.quillonID, selection.groupID);
    }
    if (letters.empty()) return std::nullopt;
    return letters;
}

ClientABTestSystem::Selection ClientABTestSystem::SelectGroupForTest(const ClientABTest& test) {
    float sum = 0;
    for (const ClientABTestGroup& group : test.groups) sum += group.weight;
    return GroupAt(test, Entropy::Range(0.0f, sum));
}

// With weights 1 and 3 the draw runs from 0 to 4: 0.5 gives "A", while 2.5 passes the first total
// of 1 and gives "B" at 4. The last group takes whatever is left, so rounding in the sum cannot
// leave a draw without a group.
ClientABTestSystem::Selection ClientABTestSystem::GroupAt(const ClientABTest& test, float draw) {
    char letter = 'A';
    float total = 0;
    for (const ClientABTestGroup& group : test.groups) {
        total += group.weight;
        if (total >= draw || &group == &test.groups.back()) return {group.clientID, {letter}};
        ++letter;
    }
    // Reached only when the test has no groups; the letter is then still "A".
    return {std::nullopt, {letter}};
}

// Gives the clientID that AssignGroups stored under this test id, not the letter it returned.
std::optional<std::string> ClientABTestSystem::GetGroupIDFromTestID(const std::string& testId) const {
    if (testId.empty()) return std::nullopt;
    return Arbor::Core()->GetString(GROUP_KEY, std::nullopt, testId);
}

}  // namespace VNServer::ClientAB
