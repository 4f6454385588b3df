/*
 * Keeps one location's place in its list of ads and applies the rules for when it may show. Init
 * takes up the saved index, and UpdateAd copies the ad at that index into m_currentAd, which the
 * getters for link, picture, video, timer and loop count read. BumpIndex moves only the index, so
 * the two can differ while an ad plays. Index, day, hash and the boot and banner counts are saved
 * under m_name, while the session's count and this boot's answer live in memory.
 */
#include "ads/cross_promotion/cross_promotion_location.h"

#include <algorithm>

#include "ads/cross_promotion/cross_promotion_cache.h"
#include "backend/records/cross_promotion.h"
#include "core/core_access.h"
#include "core/save_data/buckets.h"
#include "core/utils/digests.h"
#include "core/utils/json_serializer.h"
#include "core/utils/time_utils.h"
#include "core/web/content_address.h"
#include "engine/base/saturate.h"
#include "engine/base/time.h"

namespace VNCrossPromotion::CrossPromotion {

using namespace engine;
using namespace VNCore;
using namespace VNCore::Utils;
using VNServer::Requests::CrossPromotionLocationExtension;
using Keys = SaveData::BucketCrossPromotion;

namespace {

constexpr const char* STATUS_EMPTY = "empty";
// Days count from 1, so -1 cannot be mistaken for a real one.
constexpr int NO_DAY = -1;
constexpr int LONGEST_DELAY_BEFORE_CLOSE = 30'000;

/// From 1, on the device's own calendar.
int DayOfTheYear() {
    const std::int64_t now = TimeUtils::GetLocalTimeMills();
    const DateTime newYear{.year = TimeUtils::GetDateTimeFromEpochTime(now).year};
    const std::int64_t firstDay = TimeUtils::GetDayNumber(TimeUtils::ConvertDateTimeToEpochTime(newYear));
    // On 1 January the difference is 0 and the result 1; on 1 February it is 31 and the result 32.
    return static_cast<int>(TimeUtils::GetDayNumber(now) - firstDay) + 1;
}

}  // namespace

CrossPromotionLocation::CrossPromotionLocation(std::string name, Info info, std::vector<Ad> ads,
                                               CrossPromotionCache& cache)
    : m_ads(std::move(ads)), m_locationInfo(std::move(info)), m_name(std::move(name)), m_cache(&cache) {}

void CrossPromotionLocation::Init() {
    // A negative saved value becomes 0, since m_index is used to subscript m_ads. The list may
    // also have shrunk since the save: index 3 with three ads goes back to 0 if the list loops,
    // and otherwise stays at 3.
    m_index = Wrapped(std::max(Arbor::Core()->GetInt(Keys::LOCATION_INDEX, 0, m_name), 0));
    Arbor::Core()->SetInt(Keys::LOCATION_INDEX, m_index, m_name);
    CheckExpiracy();

    if (!IsIndexInLimits()) return;
    // An ad that is already current is kept when a new answer arrives, as it may be on the screen.
    // UpdateAd surely finds one here, because the index has just been checked.
    if (!m_currentAd) UpdateAd();
    m_cache->CacheVideo(m_currentAd->videoUrl);
}

void CrossPromotionLocation::CheckExpiracy() {
    const std::string hash = HashOfAds();
    const bool adsChanged = Arbor::Core()->GetString(Keys::LOCATION_HASH, std::nullopt, m_name) != hash;
    // Asked even when the ads are new, or the day of installing would go unnoted and the next would not be new.
    const bool resetIsDue = m_locationInfo->dailyReset && IsNewDay();
    if (adsChanged || resetIsDue) {
        Arbor::Core()->SetString(Keys::LOCATION_HASH, hash, m_name);
        Arbor::Core()->SetInt(Keys::LOCATION_INDEX, 0, m_name);
    }
}

std::string CrossPromotionLocation::HashOfAds() const {
    List ads;
    // The ads are hashed in list order, so a mere change of order also counts as a change and
    // starts the list again.
    for (const Ad& ad : m_ads) ads.emplace_back(ad->GenerateFields(VNServer::Fields::Form::ALL_KEYS));
    return Encryption::CalculateMD5Hash(JsonSerializer::JsonEncode(std::move(ads)).value_or(""));
}

bool CrossPromotionLocation::IsNewDay() {
    const int today = DayOfTheYear();
    const int lastSeen = Arbor::Core()->GetInt(Keys::LOCATION_DAY, NO_DAY, m_name);
    // Days are compared for being different, not later, so that the step from 365 to 1 at New Year
    // counts as a new day.
    if (lastSeen == today) return false;
    Arbor::Core()->SetInt(Keys::LOCATION_DAY, today, m_name);
    return lastSeen != NO_DAY;
}

bool CrossPromotionLocation::ShowAds() const {
    return m_locationInfo->showAds;
}

bool CrossPromotionLocation::Muted() const {
    return m_locationInfo->mute;
}

int CrossPromotionLocation::GetIntParam(std::string_view param) const {
    // A missing setting reads as 0, which the boot and ad rules take as no wait at all. A value
    // too large for an int becomes the largest int instead of wrapping to a negative one.
    return SaturatingCast<int>(CrossPromotionLocationExtension::GetParam<std::int64_t>(*m_locationInfo, param, 0));
}

bool CrossPromotionLocation::GetBoolParam(std::string_view param) const {
    return CrossPromotionLocationExtension::GetParam(*m_locationInfo, param, false);
}

float CrossPromotionLocation::GetDelayBeforeClose() const {
    // The pop-up cannot be closed before, so no answer may keep a player in it for longer than a wait on the screen.
    const int delay = std::clamp(GetIntParam(EXTRAPARAM_DELAYBEFORECLOSE), 0, LONGEST_DELAY_BEFORE_CLOSE);
    return static_cast<float>(TimeUtils::MillisecondsToSeconds(delay));
}

bool CrossPromotionLocation::CanShow_BootsBetween() {
    // Asking again must not count the same boot twice, so the first answer is kept for the run.
    if (m_canShowCrossPromotionBootsBetween) return *m_canShowCrossPromotionBootsBetween;

    Arbor::CoreAccess& saved = *Arbor::Core();
    const bool hasShown = saved.GetBool(Keys::INTERSTITIAL_BOOT_FIRST, false, m_name);
    const int boots = saved.GetInt(Keys::INTERSTITIAL_BOOT_COUNTER, 0, m_name);
    // With bootsBeforeFirst at 2, the first two boots find 0 and 1 and say no, and the third finds
    // 2 and says yes. The count then restarts at 0 and bootsBetween applies. On a no, boots is
    // below an int, so adding 1 cannot overflow.
    const bool isDue = boots >= GetIntParam(hasShown ? EXTRAPARAM_BOOTSBETWEEN : EXTRAPARAM_BOOTSBEFOREFIRST);
    if (isDue) saved.SetBool(Keys::INTERSTITIAL_BOOT_FIRST, true, m_name);
    saved.SetInt(Keys::INTERSTITIAL_BOOT_COUNTER, isDue ? 0 : boots + 1, m_name);
    m_canShowCrossPromotionBootsBetween = isDue;
    return isDue;
}

bool CrossPromotionLocation::CanShow_AdsBetween() {
    Arbor::CoreAccess& saved = *Arbor::Core();
    const bool hasShown = saved.GetBool(Keys::BANNER_FIRST, false, m_name);
    const int otherAds = saved.GetInt(Keys::BANNER_COUNTER, 0, m_name);
    if (otherAds < GetIntParam(hasShown ? EXTRAPARAM_ADSBETWEEN : EXTRAPARAM_ADSBEFOREFIRST)) return false;
    // The session's minimum applies only after the first showing. With adsBetween 3 and a minimum
    // of 2, four counted ads of which one was in this session give a no, and the saved count stays
    // at 4. A yes resets the saved count but not the session's.
    if (hasShown && m_adsThisSession < GetIntParam(EXTRAPARAM_MINIMUNADSBEFOREPERSESSION)) return false;

    saved.SetBool(Keys::BANNER_FIRST, true, m_name);
    saved.SetInt(Keys::BANNER_COUNTER, 0, m_name);
    return true;
}

bool CrossPromotionLocation::CanShow_TimeBefore() const {
    return Time::RealSinceLaunch() * TimeUtils::SECOND > GetIntParam(EXTRAPARAM_TIMEBEFORE);
}

void CrossPromotionLocation::IncreaseAdsBetweenCounter() {
    const int otherAds = Arbor::Core()->GetInt(Keys::BANNER_COUNTER, 0, m_name);
    Arbor::Core()->SetInt(Keys::BANNER_COUNTER, SaturatingAdd(otherAds, 1), m_name);
    IncreaseAdsThisSession();
}

void CrossPromotionLocation::IncreaseAdsThisSession() {
    ++m_adsThisSession;
}

int CrossPromotionLocation::Wrapped(int index) const {
    // For an empty list that loops this gives 0, which is still outside the limits, so callers
    // must check before they use it as a subscript.
    return index >= AdsCount() && GetBoolParam(EXTRAPARAM_LOOPLIST) ? 0 : index;
}

int CrossPromotionLocation::BumpIndex() {
    m_index = SaturatingAdd(m_index, 1);
    // Wrapping comes before saving, so a looping list never stores an index past its end.
    TryWrapIndexInLimits();
    Arbor::Core()->SetInt(Keys::LOCATION_INDEX, m_index, m_name);
    return m_index;
}

void CrossPromotionLocation::UpdateAd() {
    // Past the end the former ad stays current, so the getters go on answering for it.
    if (IsIndexInLimits()) m_currentAd = m_ads[m_index];
}

void CrossPromotionLocation::CacheNext() {
    // This counts from m_index, so it has to run before BumpIndex to fetch the ad right after the
    // one playing. A looping list of one ad gives that same ad again.
    const int next = Wrapped(SaturatingAdd(m_index, 1));
    if (next < AdsCount()) m_cache->CacheVideo(m_ads[next]->videoUrl);
}

bool CrossPromotionLocation::IsEmptyAd() const {
    return m_currentAd && m_currentAd->status == STATUS_EMPTY;
}

int CrossPromotionLocation::GetLoopCount() const {
    return m_currentAd ? m_currentAd->loopCount : 0;
}

std::int64_t CrossPromotionLocation::GetTimer() const {
    return m_currentAd ? m_currentAd->timer : 0;
}

std::optional<std::string> CrossPromotionLocation::GetActionUrl() const {
    if (!m_currentAd || m_currentAd->actionUrl.empty()) return std::nullopt;
    return m_currentAd->actionUrl;
}

std::optional<std::string> CrossPromotionLocation::GetVideoPath() const {
    if (!m_currentAd || m_currentAd->videoUrl.empty()) return std::nullopt;
    return m_cache->GetCachedVideo(m_currentAd->videoUrl);
}

std::optional<std::string> CrossPromotionLocation::GetImage() const {
    if (!m_currentAd || m_currentAd->backupImageUrl.empty()) return std::nullopt;
    return WebResources::ContentAddress(m_currentAd->backupImageUrl);
}

}  // namespace VNCrossPromotion::CrossPromotion
