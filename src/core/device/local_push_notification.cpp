/*
 * Schedules a batch of reminders from the current settings when the application pauses, and
 * cancels everything when it resumes. Each reminder goes through SendLocalPushNotification, which
 * converts the delay and returns the id needed to cancel it alone. The batch drops those ids,
 * since resuming clears all of them together.
 */
#include "core/device/local_push_notification.h"

#include <algorithm>

#include "core/localisation/localisation_access.h"
#include "core/utils/time_utils.h"
#include "platform/log.h"
#include "platform/phone/notifications.h"
#include "platform/service.h"
#include "settings/sections.h"

namespace VNCore::Utils {

using platform::Notifications;
using platform::Service;

void LocalPushNotification::DoOnApplicationPause(bool paused) {
    if (!paused) {
        // This also removes notifications that other code scheduled through
        // SendLocalPushNotification.
        CancelAllLocalNotifications();
        return;
    }
    // Kept in a local for the whole function, because infos is a reference into it.
    const auto settings = VNGameSettings::Sections::Current();
    const auto& infos = settings->pushNotificationInfos;
    // A phone keeps only so many pending; a longer list from the settings would only cost the pause its time.
    if (infos.size() > MOST_SCHEDULED) {
        platform::Log::Warning("the settings ask for {} reminders; only the first {} are scheduled", infos.size(),
                               MOST_SCHEDULED);
    }
    // With 70 entries, indexes 0 to 63 are used, so the order in the settings decides which are
    // left out. An entry with a delay of 0 still takes up one of the places.
    for (std::size_t index = 0; index < std::min(infos.size(), MOST_SCHEDULED); ++index) {
        SendLocalPushNotification(infos[index].timeInMilliSeconds,
                                  Arbor::Localisation()->GetLocalisedString(infos[index].title),
                                  Arbor::Localisation()->GetLocalisedString(infos[index].message));
    }
}

int LocalPushNotification::SendLocalPushNotification(std::int64_t inMilliseconds, const std::string& title,
                                                     const std::string& messageBody, const std::string& /*cancelKey*/) {
    if (inMilliseconds == 0) return -1;

    // Whole seconds only: 1999 ms gives 1. A delay under one second has passed the check above and
    // is scheduled with 0 seconds.
    const std::int64_t seconds = inMilliseconds / TimeUtils::SECOND;
    platform::Log::Detail("Set NOTIFICATION {}", seconds);
    const int id = Service<Notifications>().Schedule(
        {.delaySeconds = seconds, .title = title, .body = messageBody, .silent = true});
    platform::Log::Detail("Notification Send with ID: {}", id);
    return id;
}

void LocalPushNotification::CancelLocalNotification(const std::string& /*cancelKey*/, int cancelID) {
    Service<Notifications>().Cancel(cancelID);
}

void LocalPushNotification::CancelAllLocalNotifications() {
    Service<Notifications>().CancelAll();
}

engine::Routine NativeReviewRequest::RequestReview(engine::Action /*failedCallback*/,
                                                   engine::Action /*showedCallback*/) {
    // The co_await is what makes this function a coroutine; without it the body would have to
    // return a Routine itself.
    co_await engine::NextFrame();
}

}  // namespace VNCore::Utils
