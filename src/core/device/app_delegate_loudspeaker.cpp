/*
 * Routes named messages from the native side to static events. Two tables pair each message name
 * with its event, one for events that carry text and one for events that carry nothing.
 * SetReadyForMessages announces readiness, installs Relay as the listener and starts the
 * broadcast, in that order. Relay then compares each incoming name with both tables, and a name
 * found in neither raises no event.
 */
#include "core/device/app_delegate_loudspeaker.h"

#include "platform/phone/native_messages.h"
#include "platform/service.h"

namespace VNCore::Utils {
namespace {

using Self = AppDelegateLoudspeaker;

// The rows hold the addresses of static events, which are constant expressions, so the table needs
// no set-up at run time. A new message whose text matters belongs here, since the other table
// drops the text.
constexpr std::pair<std::string_view, const engine::Event<const std::string&>*> MESSAGES_WITH_TEXT[] = {
    {"_BroadcastUIApplicationDidRegisterForRemoteNotificationsNotification", &Self::RegisteredForRemoteNotifications},
    {"_BroadcastUIApplicationDidReceiveRemoteNotificationNotification", &Self::ReceivedRemoteNotification},
    {"_BroadcastUIApplicationDidOpenURL", &Self::OpenURL},
};

constexpr std::pair<std::string_view, const engine::Event<>*> PLAIN_MESSAGES[] = {
    {"_BroadcastUIApplicationDidFailToRegisterForRemoteNotificationsNotification",
     &Self::FailedToRegisterForRemoteNotifications},
    {"_BroadcastUIApplicationDidReceiveLocalNotificationNotification", &Self::ReceivedLocalNotification},
    {"_BroadcastUIApplicationDidReceiveMemoryWarningNotification", &Self::ReceivedMemoryWarning},
    {"_BroadcastUIApplicationSignificantTimeChangeNotification", &Self::SignificantTimeChange},
    {"_BroadcastUIApplicationWillChangeStatusBarFrameNotification", &Self::WillChangeStatusBarFrame},
    {"_BroadcastUIApplicationWillChangeStatusBarOrientationNotification", &Self::WillChangeStatusBarOrientation},
    {"_BroadcastUIApplicationDidFinishLaunchingNotification", &Self::ApplicationDidFinishLaunching},
    {"_BroadcastUIApplicationDidBecomeActiveNotification", &Self::ApplicationDidBecomeActive},
    {"_BroadcastUIApplicationWillResignActiveNotification", &Self::ApplicationWillResignActive},
    {"_BroadcastUIApplicationWillTerminateNotification", &Self::ApplicationWillTerminate},
};

}  // namespace

void AppDelegateLoudspeaker::SetReadyForMessages() {
    SendReadyToRecieveMessagesEvent();
    // The listener has to be in place before Start, or the first messages could arrive with nobody
    // to take them.
    platform::NativeMessages::Listen(platform::AppBroadcast::RECEIVER, Guard(&Relay));
    platform::Service<platform::AppBroadcast>().Start();
}

void AppDelegateLoudspeaker::Relay(std::string_view message, const std::string& text) {
    for (const auto& [name, event] : MESSAGES_WITH_TEXT) {
        if (name == message) event->Send(text);
    }
    // No name stands in both tables, so a message raises one event at most:
    // "_BroadcastUIApplicationDidOpenURL" sends OpenURL above and matches nothing here.
    for (const auto& [name, event] : PLAIN_MESSAGES) {
        if (name == message) event->Send();
    }
}

}  // namespace VNCore::Utils
