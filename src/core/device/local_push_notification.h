#pragma once

#include <cstdint>
#include <string>

#include "engine/base/handle.h"
#include "engine/routines/routine.h"

namespace VNCore::Utils {

/// Schedules the reminders that the settings list when the game goes away, and cancels them when it is back.
class LocalPushNotification final : public engine::Tracked {
public:
    static constexpr const char* CANCEL_KEY = "cancelkey";
    /// Of the settings' reminders, as many as a phone keeps pending at once.
    static constexpr std::size_t MOST_SCHEDULED = 64;

    /// Cancels what an earlier run left scheduled.
    void Initialise() { CancelAllLocalNotifications(); }
    void DoOnApplicationPause(bool paused);

    /// Returns the notification's id, or -1 for a delay of 0, which schedules nothing. Notifications are cancelled by
    /// id on this platform, so the keys are not used.
    int SendLocalPushNotification(std::int64_t inMilliseconds, const std::string& title, const std::string& messageBody,
                                  const std::string& cancelKey = {});
    void CancelLocalNotification(const std::string& cancelKey, int cancelID);
    void CancelAllLocalNotifications();
};

struct NativeReviewRequest {
    static constexpr float RETRY_OFFSET = 0.5f;

    /// This platform has no review sheet to ask for: the routine ends after a frame and runs neither callback.
    static engine::Routine RequestReview(engine::Action failedCallback, engine::Action showedCallback);
};

}  // namespace VNCore::Utils
