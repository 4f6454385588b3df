/*
 * Keeps a count of watched ads and logs an event at multiples of five: a count of 5 sends
 * "ads_watched_5", while 6 sends nothing.
 */
#include "ads/providers/firebase_ads_tracker.h"

#include "core/save_data/buckets.h"
#include "core/vornel.h"
#include "platform/sdks/app_analytics_sdk.h"
#include "platform/service.h"

namespace {

constexpr int REPORT_EVERY = 5;

}  // namespace

void FirebaseAdsTracker::FirebaseAdWatchedEvent() {
    const int count = Vornel::IncrementAndSetInt(VNCore::SaveData::BucketAds::CUSTOM_FIREBASE_AD);
    if (count % REPORT_EVERY != 0) return;
    platform::Service<platform::AppAnalyticsSdk>().LogEvent("ads_watched_" + std::to_string(count));
}
