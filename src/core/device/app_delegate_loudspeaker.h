#pragma once

#include <string>
#include <string_view>

#include "engine/base/event.h"
#include "engine/scene/component.h"

namespace VNCore::Utils {

/// Turns the operating system's application notices, which the native side sends as named messages, into events.
class AppDelegateLoudspeaker final : public engine::Component {
public:
    /// These three carry the push token, the payload and the URL.
    static inline engine::Event<const std::string&> RegisteredForRemoteNotifications;
    static inline engine::Event<const std::string&> ReceivedRemoteNotification;
    static inline engine::Event<const std::string&> OpenURL;

    static inline engine::Event<> FailedToRegisterForRemoteNotifications;
    static inline engine::Event<> ReceivedLocalNotification;
    static inline engine::Event<> ReceivedMemoryWarning;
    static inline engine::Event<> SignificantTimeChange;
    static inline engine::Event<> WillChangeStatusBarFrame;
    static inline engine::Event<> WillChangeStatusBarOrientation;
    static inline engine::Event<> ApplicationDidFinishLaunching;
    static inline engine::Event<> ApplicationDidBecomeActive;
    static inline engine::Event<> ApplicationWillResignActive;
    static inline engine::Event<> ApplicationWillTerminate;
    static inline engine::Event<> ApplicationReadyToRecieveMessages;

    static constexpr engine::Sender SendReadyToRecieveMessagesEvent{ApplicationReadyToRecieveMessages};

    /// Announces that messages may come, then lets the native side start sending them.
    void SetReadyForMessages();

private:
    static void Relay(std::string_view message, const std::string& text);
};

}  // namespace VNCore::Utils
