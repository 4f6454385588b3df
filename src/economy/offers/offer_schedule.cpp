/*
 * Decides from the save data and the use statistics whether an offer may be shown now.
 * RecordShowing stores the time, the count and the current boots and sessions; MayRepeat later
 * subtracts these from the present values to see whether the cool-downs are over. Those records
 * are kept per offer, but the time of the last offer is shared by all of them.
 */
#include "economy/offers/offer_schedule.h"

#include <algorithm>

#include "backend/records/products.h"
#include "core/core_access.h"
#include "core/save_data/buckets.h"
#include "economy/offers/special_offer_manager.h"
#include "engine/base/saturate.h"

using engine::SaturatingSubtract;
using VNCore::Arbor;
using VNCore::Utils::TimeUtils;

namespace VNMarket::Market {

namespace {

using Keys = VNCore::SaveData::BucketSpecialOffer;

// A missing entry counts as time 0, so something that never happened lies the whole epoch time
// back and passes ordinary thresholds. If the clock was set back the result is negative, and the
// wait goes on.
std::int64_t TimeSince(std::string_view key, std::string_view subKey = {}) {
    return SaturatingSubtract(TimeUtils::GetEpochTimeMills(), Arbor::Core()->GetLong(key, 0, subKey));
}

/// What a trigger of this type compares with its threshold; nothing for an unknown type.
std::optional<std::int64_t> Measure(const std::string& conditionType) {
    using Types = SpecialOfferManager;
    const auto& stats = *Arbor::Core()->GetUseStats();
    if (conditionType == Types::TRIGGER_TYPE_BOOT_COUNT) return stats.GetNumberOfBoots();
    if (conditionType == Types::TRIGGER_TYPE_SESSION_COUNT) return stats.GetNumberOfSessions();
    if (conditionType == Types::TRIGGER_TYPE_TIME_SINCE_INSTALL) return stats.GetTimeSinceInstallTime();
    if (conditionType == Types::TRIGGER_TYPE_TIME_SINCE_LAST_OFFER) return TimeSince(Keys::LAST_OFFER_TIME);
    if (conditionType == Types::TRIGGER_TYPE_TIME_SINCE_SESSION_START) return stats.GetTimeSinceSessionStartTime();
    if (conditionType == Types::TRIGGER_INTERSTITIALS_WATCHED) return stats.GetInterstitialsWatched();
    return std::nullopt;
}

}  // namespace

bool OfferSchedule::MayRepeat(const Offer& offer) {
    const Arbor::CoreAccess& core = *Arbor::Core();
    const auto saved = [&](const char* key) { return core.GetInt(key, 0, offer.objectID); };

    const int shown = saved(Keys::REPEAT_SHOWN_COUNT);
    // With a repeat count of 2 the offer passes at 0, 1 and 2 showings and is refused at 3, so it
    // shows three times in all.
    if (offer.repeatCount != REPEAT_FOR_EVER && offer.repeatCount < shown) return false;
    // A first showing has no cool-down to wait for.
    if (shown <= 0) return true;

    const auto& stats = *core.GetUseStats();
    // Shown at boot 10 and now at boot 12 makes 2, enough for a cool-down of 2 boots. Time, boots
    // and sessions must all have passed.
    const int boots = SaturatingSubtract(stats.GetNumberOfBoots(), saved(Keys::REPEAT_COOLDOWN_BOOTS_AT_LAST_SHOWN));
    const int sessions =
        SaturatingSubtract(stats.GetNumberOfSessions(), saved(Keys::REPEAT_COOLDOWN_SESSIONS_AT_LAST_SHOWN));
    return TimeSince(Keys::REPEAT_COOLDOWN_LAST_SHOWN_TIME, offer.objectID) >= offer.cooldownTimer &&
           boots >= offer.cooldownBoots && sessions >= offer.cooldownSessions;
}

bool OfferSchedule::IsTriggered(const Offer& offer) {
    // An offer without triggers is never due.
    if (offer.triggers.empty() || !Measure(offer.triggers.front().conditionType)) return false;
    return std::ranges::all_of(offer.triggers, [](const Offer::Trigger& trigger) {
        const auto measured = Measure(trigger.conditionType);
        // The threshold itself is enough: a boot count of 5 is met at the fifth boot.
        return !measured || *measured >= trigger.value;
    });
}

void OfferSchedule::RecordShowing(const Offer& offer) {
    Arbor::CoreAccess& core = *Arbor::Core();
    const std::string& id = offer.objectID;
    const std::int64_t now = TimeUtils::GetEpochTimeMills();
    // Saved without an object id, so showing one offer restarts the time since the last offer for
    // the others too.
    core.SetLong(Keys::LAST_OFFER_TIME, now);
    // Saturates because a count that wrapped to a negative number would pass in MayRepeat as never
    // shown.
    core.SetInt(Keys::REPEAT_SHOWN_COUNT, engine::SaturatingAdd(core.GetInt(Keys::REPEAT_SHOWN_COUNT, 0, id), 1), id);
    core.SetLong(Keys::REPEAT_COOLDOWN_LAST_SHOWN_TIME, now, id);
    core.SetInt(Keys::REPEAT_COOLDOWN_BOOTS_AT_LAST_SHOWN, core.GetUseStats()->GetNumberOfBoots(), id);
    core.SetInt(Keys::REPEAT_COOLDOWN_SESSIONS_AT_LAST_SHOWN, core.GetUseStats()->GetNumberOfSessions(), id);
}

}  // namespace VNMarket::Market
