#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/utils/value.h"
#include "engine/assets/asset.h"
#include "engine/base/handle.h"

class ServerInterface;

namespace VNServer::ClientAB {

struct ClientABTestGroup {
    static void Describe(engine::TypeBuilder<ClientABTestGroup>& type);

    std::string clientID;
    float weight = 0;
};

struct ClientABTest {
    static void Describe(engine::TypeBuilder<ClientABTest>& type);

    /// Whether new players take part.
    bool assignPlayers = true;
    /// The test's id.
    std::string quillonID;
    std::vector<ClientABTestGroup> groups;
};

/// The designer's list of tests.
struct ClientABTestScriptable {
    static void Describe(engine::TypeBuilder<ClientABTestScriptable>& type);

    std::vector<ClientABTest> clientABTests;
};

/// Draws this installation's group in each A/B test, once, and remembers it in the save data.
class ClientABTestSystem final : public engine::Tracked {
public:
    /// A group as the client knows it, and as the backend does: "A" for the first, "B" for the second, and so on.
    struct Selection {
        std::optional<std::string> clientID;
        std::string groupID;
    };

    void Initialise(const ServerInterface* serverInterface);

    /// Test ids with their group letters, for the tests that this call assigned; empty when it assigned none.
    std::optional<VNCore::Table> AssignGroups();
    static Selection SelectGroupForTest(const ClientABTest& test);
    /// The first group whose running total of weights reaches `draw`.
    static Selection GroupAt(const ClientABTest& test, float draw);
    std::optional<std::string> GetGroupIDFromTestID(const std::string& testId) const;

private:
    engine::Asset<ClientABTestScriptable> m_clientAB;
};

}  // namespace VNServer::ClientAB
