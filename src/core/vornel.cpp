/*
 * Static functions that hand their calls to the accesses on Arbor, so the class itself holds no
 * state. Analytics, rating and game settings may be absent and are tested before use; the ads,
 * core, market, localisation, audio and haptics accesses are used untested and must exist before a
 * call comes in. A few functions add logic of their own: a reward ad's result becomes a pop-up or
 * the caller's action, a localised text gets its values filled in, and two counters read a number
 * and write back the sum.
 */
#include "core/vornel.h"

#include "ads/ads_access.h"
#include "analytics/analytics_access.h"
#include "analytics/rating_access.h"
#include "analytics/records/ad_schemas.h"
#include "core/audio/audio_access.h"
#include "core/haptics/haptics_access.h"
#include "core/localisation/localisation_access.h"
#include "economy/market_access.h"
#include "engine/base/saturate.h"
#include "engine/base/strings.h"
#include "settings/game_settings_access.h"

using engine::Action;
using VNAds::Ads::VideoResult;
using VNCore::Arbor;
namespace Analytics = VNAnalytics::Analytics;

namespace {

// Turns the result of a reward video into what follows for the player. Only Finished reaches
// `success`, so a reward given there is not given for a video that failed or was skipped.
void HandleVideoResult(VideoResult result, const Action& success) {
    switch (result) {
        case VideoResult::Failed:
            // No action on closing, and a body text of its own, unlike the plain pop-up for a
            // missing connection below.
            Vornel::ShowPopUpInfo({}, Vornel::GetLocalisedText("PopupNoConnection.NoAdToShow"));
            break;
        case VideoResult::FailedNoInternet:
            Vornel::ShowPopUpInfo();
            break;
        // Neither pop-up nor action: the caller's `fail` does not depend on the result and is run
        // by ShowRewardAd itself.
        case VideoResult::Skipped:
            break;
        case VideoResult::Finished:
            // The caller may have passed an empty action.
            if (success) success();
            break;
    }
}

}  // namespace

void Vornel::EnableBannerAds(bool enabled) {
    Arbor::Ads()->SetBannerAdsEnabled(enabled);
}

void Vornel::ShowRewardAd(const std::string& location, Action success, const Action& fail) {
    // In airplane mode no ad is requested, so `success` can't run. The player gets the pop-up, and
    // `fail` follows as in the other branch.
    if (IsInAirplaneMode()) {
        ShowPopUpInfo();
    } else {
        // The action moves into the closure, because the result may arrive after this function has
        // returned.
        Arbor::Ads()->ShowRewardAd(
            location, [success = std::move(success)](VideoResult result) { HandleVideoResult(result, success); });
    }
    // Outside both branches, so it is no sign that the ad failed: a video watched to the end leads
    // to `fail` as well as `success`. Nothing that `success` relies on may be undone in it.
    if (fail) fail();
}

void Vornel::ShowInterstitialAd(const std::string& location, Action finished) {
    Arbor::Ads()->ShowInterstitialAd(location, std::move(finished));
}

std::shared_ptr<const VNGameSettings::GameSettings::GameSettings> Vornel::GetGameSettings() {
    // Null when there is no settings access, so callers must test the result.
    return Arbor::GameSettings() ? Arbor::GameSettings()->GetGameSettings() : nullptr;
}

bool Vornel::CheckCanPlay(Action closeCallback) {
    return Arbor::Core()->CheckForConnectionToPlay(std::move(closeCallback));
}

bool Vornel::IsInAirplaneMode() {
    return Arbor::Core()->IsAirplaneMode();
}

bool Vornel::GetSubscribed() {
    return Arbor::Market()->GetSubscribed();
}

bool Vornel::HasPurchasedNoAds() {
    return Arbor::Market()->HasPurchasedNoAds();
}

bool Vornel::TryToShowSpecialOfferAtLocation(const std::string& location, bool allowOverOtherPopup) {
    return Arbor::Market()->TryToShowSpecialOfferAtLocation(location, allowOverOtherPopup);
}

std::string Vornel::GetLocalisedText(std::string_view key) {
    return Arbor::Localisation()->GetLocalisedString(key);
}

std::string Vornel::GetLocalisedText(std::string_view key, std::initializer_list<std::string> formatting) {
    // The pattern is looked up first and filled afterwards: "{0} of {1}" with "3" and "5" gives "3
    // of 5".
    return engine::FormatPattern(GetLocalisedText(key), formatting);
}

void Vornel::SendEvent(std::string_view eventName) {
    // Without an analytics access the event is dropped, not kept for later.
    if (Arbor::Analytics()) Arbor::Analytics()->SendEvent(eventName);
}

void Vornel::SendProgressionEvent(int level, int stage, Analytics::ProgressPhase phase,
                                  Analytics::ProgressState progressState, int score) {
    if (Arbor::Analytics()) Arbor::Analytics()->SendProgressionEvent(level, stage, phase, progressState, score);
}

void Vornel::IncreaseRewardAdOfferedCount() {
    if (!Arbor::Analytics()) return;
    auto& offers = Arbor::Analytics()->GetOrJoinEvent<Analytics::RewardAdOfferedSchema>();
    // Read and written through the same reference, so a count of 2 becomes 3 in that very event.
    offers.SetOfferedCount(offers.OfferedCount() + 1);
}

const VNAudio::AudioSoundList& Vornel::Sounds() {
    return Arbor::Audio()->AudioSoundList();
}

void Vornel::PlaySFX(const Clip& clipRef, std::uint64_t delay, bool force, bool looping, Action callback, int channel,
                     float pitch) {
    Arbor::Audio()->PlaySFX(clipRef, delay, force, looping, std::move(callback), channel, pitch);
}

void Vornel::PlayMusic(const Clip& clipRef, std::uint64_t delay, bool force, bool looping, Action callback, int channel,
                       float pitch) {
    Arbor::Audio()->PlayMusic(clipRef, delay, force, looping, std::move(callback), channel, pitch);
}

void Vornel::PlayOneShotSFX(const Clip& clip, float volume, int channel, float pitch) {
    Arbor::Audio()->PlayOneShotSFX(clip, volume, channel, pitch);
}

void Vornel::StopSFX(int channel) {
    // Stops whichever channel is named, the music channel included, despite the name.
    Arbor::Audio()->Stop(channel);
}

void Vornel::SetChannelVolume(int channel, float volume) {
    Arbor::Audio()->SetChannelVolume(channel, volume);
}

void Vornel::SetChannelVolumeInTime(int channel, float volume, float time) {
    Arbor::Audio()->SetChannelVolumeInTime(channel, volume, time);
}

void Vornel::TriggerHaptics(HapticType type) {
    Arbor::Haptics()->Trigger(type);
}

void Vornel::TriggerHapticsBurst(int hapticBurstAmount, float timeBetweenHapticsBurst, HapticType hapticType,
                                 bool useRealTime) {
    Arbor::Haptics()->TriggerBurst(hapticBurstAmount, timeBetweenHapticsBurst, hapticType, useRealTime);
}

void Vornel::RecordNewPlay() {
    Arbor::Core()->GetUseStats()->RecordANewPlay();
}

void Vornel::ShowRateUs() {
    // Does nothing where there is no rating access.
    if (Arbor::Rating()) Arbor::Rating()->TryShowRatingPopUp();
}

void Vornel::ShowPopUpInfo(Action closedCallback, const std::string& overrideBodyText) {
    Arbor::Core()->ShowPopUpInfo(std::move(closedCallback), overrideBodyText);
}

void Vornel::Save() {
    Arbor::Core()->SaveBucketData();
}

int Vornel::GetInt(std::string_view bucketKey, int defaultValue, std::string_view subKey) {
    return Arbor::Core()->GetInt(bucketKey, defaultValue, subKey);
}

float Vornel::GetFloat(std::string_view bucketKey, float defaultValue, std::string_view subKey) {
    return Arbor::Core()->GetFloat(bucketKey, defaultValue, subKey);
}

bool Vornel::GetBool(std::string_view bucketKey, bool defaultValue, std::string_view subKey) {
    return Arbor::Core()->GetBool(bucketKey, defaultValue, subKey);
}

std::int64_t Vornel::GetLong(std::string_view bucketKey, std::int64_t defaultValue, std::string_view subKey) {
    return Arbor::Core()->GetLong(bucketKey, defaultValue, subKey);
}

std::string Vornel::GetText(std::string_view bucketKey, std::string defaultValue, std::string_view subKey) {
    // The result is a plain text, so the caller has no missing case to handle; GetString leaves
    // that case open.
    return Arbor::Core()->GetText(bucketKey, std::move(defaultValue), subKey);
}

std::optional<std::string> Vornel::GetString(std::string_view bucketKey, std::optional<std::string> defaultValue,
                                             std::string_view subKey) {
    return Arbor::Core()->GetString(bucketKey, std::move(defaultValue), subKey);
}

void Vornel::SetInt(std::string_view bucketKey, int value, std::string_view subKey) {
    Arbor::Core()->SetInt(bucketKey, value, subKey);
}

void Vornel::SetFloat(std::string_view bucketKey, float value, std::string_view subKey) {
    Arbor::Core()->SetFloat(bucketKey, value, subKey);
}

void Vornel::SetBool(std::string_view bucketKey, bool value, std::string_view subKey) {
    Arbor::Core()->SetBool(bucketKey, value, subKey);
}

void Vornel::SetLong(std::string_view bucketKey, std::int64_t value, std::string_view subKey) {
    Arbor::Core()->SetLong(bucketKey, value, subKey);
}

void Vornel::SetString(std::string_view bucketKey, const std::optional<std::string>& value, std::string_view subKey) {
    // An absent value is passed on as absent and not turned into an empty text.
    Arbor::Core()->SetString(bucketKey, value, subKey);
}

int Vornel::IncrementAndSetInt(std::string_view bucketKey, std::string_view subKey, int increment) {
    // The default of 0 makes a missing entry count from zero: a first call with an increment of 1
    // stores and returns 1. The sum saturates, so a counter at the largest int stays there, where
    // a plain signed addition would be undefined.
    const int value = engine::SaturatingAdd(GetInt(bucketKey, 0, subKey), increment);
    SetInt(bucketKey, value, subKey);
    return value;
}
