/*
 * Declares static calls for ads, settings, purchases, texts, analytics, sound, haptics, pop-ups
 * and saved values, with defaults for many of their arguments. A saved value is addressed by a
 * bucket key and an optional sub key, and reading it back takes the same pair that wrote it. The
 * list and dictionary calls are templates defined here, as their callers choose the types, so this
 * header needs the core access in full. Analytics and settings types are only declared ahead,
 * which spares callers their headers.
 */
#pragma once

#include <cstdint>
#include <initializer_list>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/audio/audio_sound_list.h"
#include "core/core_access.h"
#include "core/haptics/haptic_type.h"

namespace VNAnalytics::Analytics {
// Declared without an underlying type, which makes it int and lets it be passed by value here. The
// full definition must keep int, or the two declarations clash. Callers need that definition to
// name a phase.
enum class ProgressPhase;
enum class ProgressState;
}  // namespace VNAnalytics::Analytics

namespace VNGameSettings::GameSettings {
// A shared_ptr to an incomplete type can be handed around, but code that reads a setting must
// include the full definition.
struct GameSettings;
}

/// The framework's front door for the game and the gameplay kit. Nearly everything forwards to one access of the hub,
/// so start-up must have run.
class Vornel {
public:
    using Clip = VNAudio::AudioClipReference;
    using HapticType = VNHaptics::Haptics::HapticType;

    static void EnableBannerAds(bool enabled);
    /// `success` runs once the video was watched to its reward. `fail` runs at once, whatever comes of the request:
    /// callers use it to release the buttons they locked.
    static void ShowRewardAd(const std::string& location, engine::Action success, const engine::Action& fail = {});
    // `finished` is given no result, so it cannot tell the caller whether an ad was seen.
    static void ShowInterstitialAd(const std::string& location, engine::Action finished = {});

    // May be null, so test it first. Holding the pointer keeps that settings object alive, and it
    // is read-only.
    static std::shared_ptr<const VNGameSettings::GameSettings::GameSettings> GetGameSettings();
    /// False, with a pop-up that waits for the network, when the settings demand a connection and there is none.
    static bool CheckCanPlay(engine::Action closeCallback = {});
    static bool IsInAirplaneMode();

    static bool GetSubscribed();
    static bool HasPurchasedNoAds();
    static bool TryToShowSpecialOfferAtLocation(const std::string& location, bool allowOverOtherPopup = true);

    static std::string GetLocalisedText(std::string_view key);
    /// Fills the text's "{0}", "{1}" ...
    static std::string GetLocalisedText(std::string_view key, std::initializer_list<std::string> formatting);

    static void SendEvent(std::string_view eventName);
    // A score that is left out reaches analytics as -1, which stays distinct from a real score of
    // 0.
    static void SendProgressionEvent(int level, int stage, VNAnalytics::Analytics::ProgressPhase phase,
                                     VNAnalytics::Analytics::ProgressState progressState, int score = -1);
    static void IncreaseRewardAdOfferedCount();

    static const VNAudio::AudioSoundList& Sounds();
    // For a looping sound, remember the channel: StopSFX needs the same one to end it.
    static void PlaySFX(const Clip& clipRef, std::uint64_t delay = 0, bool force = true, bool looping = false,
                        engine::Action callback = {}, int channel = VNAudio::CHANNEL_SFX, float pitch = 1);
    // To stop music, pass CHANNEL_MUSIC to StopSFX, whose own default is the effects channel.
    static void PlayMusic(const Clip& clipRef, std::uint64_t delay = 0, bool force = true, bool looping = false,
                          engine::Action callback = {}, int channel = VNAudio::CHANNEL_MUSIC, float pitch = 1);
    // Takes a volume for this one call, but no delay, looping or callback as PlaySFX does.
    static void PlayOneShotSFX(const Clip& clip, float volume = 1, int channel = VNAudio::CHANNEL_SFX, float pitch = 1);
    static void StopSFX(int channel = VNAudio::CHANNEL_SFX);
    static void SetChannelVolume(int channel, float volume);
    static void SetChannelVolumeInTime(int channel, float volume, float time);

    static void TriggerHaptics(HapticType type);
    static void TriggerHapticsBurst(int hapticBurstAmount = 15, float timeBetweenHapticsBurst = 0.1f,
                                    HapticType hapticType = HapticType::MEDIUM, bool useRealTime = false);

    static void RecordNewPlay();
    static void ShowRateUs();
    // Both arguments may be left out, as ShowRewardAd does in airplane mode.
    static void ShowPopUpInfo(engine::Action closedCallback = {}, const std::string& overrideBodyText = {});

    /// Writes the changed buckets to disk. Pausing and quitting do so too.
    static void Save();

    // The default has to be given, so each caller decides what a missing entry means.
    static int GetInt(std::string_view bucketKey, int defaultValue, std::string_view subKey = {});
    static float GetFloat(std::string_view bucketKey, float defaultValue, std::string_view subKey = {});
    static bool GetBool(std::string_view bucketKey, bool defaultValue, std::string_view subKey = {});
    static std::int64_t GetLong(std::string_view bucketKey, std::int64_t defaultValue, std::string_view subKey = {});
    // With std::nullopt as the default, a missing text can be told from an empty one.
    static std::optional<std::string> GetString(std::string_view bucketKey, std::optional<std::string> defaultValue,
                                                std::string_view subKey = {});

    /// For an entry that is always a text.
    static std::string GetText(std::string_view bucketKey, std::string defaultValue, std::string_view subKey = {});

    static void SetInt(std::string_view bucketKey, int value, std::string_view subKey = {});
    static void SetFloat(std::string_view bucketKey, float value, std::string_view subKey = {});
    static void SetBool(std::string_view bucketKey, bool value, std::string_view subKey = {});
    static void SetLong(std::string_view bucketKey, std::int64_t value, std::string_view subKey = {});
    static void SetString(std::string_view bucketKey, const std::optional<std::string>& value,
                          std::string_view subKey = {});
    /// Returns the new value.
    static int IncrementAndSetInt(std::string_view bucketKey, std::string_view subKey = {}, int increment = 1);

    // T appears only in the result, so callers name it, as in GetList<int>(key). There is no
    // default to pass, unlike with the single values.
    template <class T>
    static std::vector<T> GetList(std::string_view bucketKey, std::string_view subKey = {}) {
        return VNCore::Arbor::Core()->GetList<T>(bucketKey, subKey);
    }
    // T follows from the vector. A bare braced list gives nothing to deduce it from, so write
    // SetList<int>(key, {1, 2}).
    template <class T>
    static void SetList(std::string_view bucketKey, const std::vector<T>& value, std::string_view subKey = {}) {
        VNCore::Arbor::Core()->SetList(bucketKey, value, subKey);
    }
    // The key type comes first, then the value type: GetDictionary<int, std::string>(key).
    template <class Key, class T>
    static std::map<Key, T> GetDictionary(std::string_view bucketKey, std::string_view subKey = {}) {
        return VNCore::Arbor::Core()->GetDictionary<Key, T>(bucketKey, subKey);
    }
    // A std::map is sorted by key, so the order in which entries were added is not passed on.
    template <class Key, class T>
    static void SetDictionary(std::string_view bucketKey, const std::map<Key, T>& value, std::string_view subKey = {}) {
        VNCore::Arbor::Core()->SetDictionary(bucketKey, value, subKey);
    }
};
