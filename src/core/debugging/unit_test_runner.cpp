/*
 * Collects unit tests, runs them one after another and writes their results as JSON. Register
 * fills a shared list, which the manager's constructor copies, sorts and divides into edit and
 * play groups. Running a test stores an outcome in its node, and SaveToJson reads those nodes, so
 * it should come after the run has ended.
 */
#include "core/debugging/unit_test_runner.h"

#include <algorithm>

#include "core/utils/file_utils.h"
#include "core/utils/json_serializer.h"
#include "engine/base/contain.h"
#include "platform/files.h"
#include "platform/service.h"

namespace VNCore::Debugging {

namespace {

using Node = VNUnitTestNodeManager::Node;
using Groups = VNUnitTestNodeManager::Groups;

// A static inside a function is created on first use, so tests can register during static
// initialisation, whatever the order of the source files.
std::vector<VNUnitTestNodeInfo>& RegisteredTests() {
    static std::vector<VNUnitTestNodeInfo> tests;
    return tests;
}

void Start(const Node& node) {
    // Clears the outcome of an earlier run; otherwise RunAll would take the old one for the new
    // result.
    node->outcome.reset();
    // The node is captured by value, so it stays alive for a test that reports some frames later.
    // A later report replaces an earlier one.
    const VNUnitTestCallback callback(
        [node](bool passed, const std::source_location& caller) { node->outcome = {passed, caller}; });

    bool returned = false;
    engine::Contain("a unit test", [&] {
        node->method(callback);
        returned = true;
    });
    // The flag stays false if the method did not run to its end. That counts as a failure, even if
    // the test had already reported success.
    if (!returned) callback.Failed();
}

// The groups are taken by value because a coroutine outlives the call that made it. The copies
// share their nodes with the manager, so outcomes are visible there. A test must report through
// its callback before the next can start.
engine::Routine RunAll(Groups groups) {
    for (const auto& [name, nodes] : groups) {
        for (const Node& node : nodes) {
            Start(node);
            while (!node->outcome) co_await engine::NextFrame();
        }
    }
}

// A test without an outcome has finished set to false and no passed entry, so readers must look at
// finished first.
Table Report(const VNUnitTestNodeInfo& node) {
    Table report{{"testName", node.attribute.testName},
                 {"priority", node.attribute.priority},
                 {"finished", node.outcome.has_value()}};
    if (node.outcome) {
        report.Set("passed", node.outcome->passed);
        report.Set("callerName", node.outcome->caller.function_name());
        report.Set("callerPath", node.outcome->caller.file_name());
        report.Set("callerLineNumber", static_cast<int>(node.outcome->caller.line()));
    }
    return report;
}

}  // namespace

void VNUnitTestCallback::Success(const std::source_location& caller) const {
    if (m_delegate) m_delegate(true, caller);
}

void VNUnitTestCallback::Failed(const std::source_location& caller) const {
    if (m_delegate) m_delegate(false, caller);
}

bool VNUnitTestNodeManager::Register(VNUnitTestAttribute attribute, std::function<void(VNUnitTestCallback)> method) {
    RegisteredTests().push_back({std::move(attribute), std::move(method), std::nullopt});
    return true;
}

// Tests registered after this point are not included. The sort is stable: priorities 2, 1, 1
// become 1, 1, 2, with the two equal ones in the order of registration.
VNUnitTestNodeManager::VNUnitTestNodeManager() {
    std::vector<VNUnitTestNodeInfo> tests = RegisteredTests();
    std::ranges::stable_sort(tests, {}, [](const VNUnitTestNodeInfo& test) { return test.attribute.priority; });
    for (const VNUnitTestNodeInfo& test : tests) {
        Groups& groups = test.attribute.testType == VNUnitTestAttribute::TestType::EDIT ? m_editGroups : m_playGroups;
        groups[test.attribute.groupName].push_back(std::make_shared<VNUnitTestNodeInfo>(test));
    }
}

engine::Routine VNUnitTestNodeManager::RunAllMethodsEdit() const {
    return RunAll(m_editGroups);
}

// modeType becomes part of the file name, so each mode has a file of its own.
void VNUnitTestNodeManager::SaveToJson(const Groups& dictionaryNodeInfo, const std::string& modeType) {
    Table results;
    for (const auto& [name, nodes] : dictionaryNodeInfo) {
        List reports;
        for (const Node& node : nodes) reports.emplace_back(Report(*node));
        results.Set(name, std::move(reports));
    }
    Utils::FileUtils::CreateWriteTextFile(platform::Service<platform::Files>().PersistentFolder() + "/VNTools/tmp",
                                          "VornelUnitTestResults_" + modeType + ".json",
                                          Utils::JsonSerializer::JsonEncode(results, true).value());
}

}  // namespace VNCore::Debugging
