#pragma once

#include <deque>
#include <set>
#include <string>
#include <string_view>

#include "engine/base/event.h"
#include "engine/scene/component.h"

namespace engine {
class Text;
}

namespace VNCore::Debugging {

/// Shows one error over the whole screen.
class AssertDialog : public engine::Component {
public:
    static constexpr const char* PREFAB_NAME = "Prefabs/Framework/Assert";

    static void Describe(engine::TypeBuilder<AssertDialog>& type);

    /// Raised once it is hidden, with whether the error is to be ignored from now on.
    engine::Event<bool> Dismissed;

    /// Scaled time stands still until it is dismissed.
    void Show(std::string message);
    bool IsShowing() const;
    void OnClosePressed() { Dismiss(false); }
    void OnIgnorePressed() { Dismiss(true); }

private:
    void OnEnable() override;
    void OnDisable() override;
    void Dismiss(bool ignore);

    engine::Handle<engine::Text> m_message;
    float m_storedTimeScale = 1;
};

/// Shows a developer the errors that it is given, one after another.
class AssertManager : public engine::Tracked {
public:
    struct ErrorContainer {
        std::string message;
        /// The message's digest.
        std::string key;
    };

    ~AssertManager() override;

    void HandleError(std::string_view system, std::string_view message);

private:
    void ShowNext();
    void HandleDismissed(bool ignore);

    std::deque<ErrorContainer> m_errors;
    std::set<std::string> m_ignoredKeys;
    std::string m_shownKey;
    engine::Handle<AssertDialog> m_dialog;
};

}  // namespace VNCore::Debugging
