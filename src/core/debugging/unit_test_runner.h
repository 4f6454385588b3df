#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <source_location>
#include <string>
#include <vector>

#include "engine/routines/routine.h"

// Checks that run inside the application, and may take many frames:
//
//     static const bool s_registered = VNUnitTestNodeManager::Register(
//         {VNUnitTestAttribute::TestType::EDIT, "Wallet", "Starts empty"},
//         [](VNUnitTestCallback callback) { IsEmpty() ? callback.Success() : callback.Failed(); });
namespace VNCore::Debugging {

struct VNUnitTestAttribute {
    enum class TestType { EDIT, PLAY };

    TestType testType = TestType::EDIT;
    std::string groupName;
    std::string testName;
    /// Within a group the lowest runs first.
    int priority = 0;
};

/// How a test says that it is over. A test may keep a copy, and call it later.
class VNUnitTestCallback {
public:
    using Delegate = std::function<void(bool passed, const std::source_location& caller)>;

    explicit VNUnitTestCallback(Delegate delegate = {}) : m_delegate(std::move(delegate)) {}

    void Success(const std::source_location& caller = std::source_location::current()) const;
    void Failed(const std::source_location& caller = std::source_location::current()) const;

private:
    Delegate m_delegate;
};

/// One test and, once it has finished, its outcome.
struct VNUnitTestNodeInfo {
    struct Outcome {
        bool passed = false;
        std::source_location caller;
    };

    VNUnitTestAttribute attribute;
    std::function<void(VNUnitTestCallback)> method;
    std::optional<Outcome> outcome;
};

/// Files the tests that were registered before it was made, runs them and writes down what came of them.
class VNUnitTestNodeManager {
public:
    using Node = std::shared_ptr<VNUnitTestNodeInfo>;
    /// By group name.
    using Groups = std::map<std::string, std::vector<Node>>;

    /// Always true, so that a static can make the call.
    static bool Register(VNUnitTestAttribute attribute, std::function<void(VNUnitTestCallback)> method);

    VNUnitTestNodeManager();

    const Groups& EditGroups() const { return m_editGroups; }
    const Groups& PlayGroups() const { return m_playGroups; }

    /// Starts each test when the one before has finished. One that throws has failed.
    engine::Routine RunAllMethodsEdit() const;
    /// Writes VNTools/tmp/VornelUnitTestResults_<modeType>.json in the data folder, or throws std::runtime_error.
    static void SaveToJson(const Groups& dictionaryNodeInfo, const std::string& modeType);

private:
    Groups m_editGroups;
    Groups m_playGroups;
};

}  // namespace VNCore::Debugging
