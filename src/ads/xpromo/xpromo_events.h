/*
 * Connects the parts of a promotional ad through static events, so that senders and listeners need
 * not hold each other. One group reports outcomes to the rest of the game, the other carries input
 * from the ad's own screen to its stage. Being inline statics, the events exist once in the whole
 * program, and a listener hears of whichever ad is running, with no argument to tell which.
 */
#pragma once

#include <string>

#include "engine/base/event.h"

namespace VNXPromo::Events {

/// How a promotional ad went, for the interstitial and reward systems.
struct XPromoEvents {
    static inline engine::Event<> OnInterstitialAdStartedEvent;
    static inline engine::Event<> OnInterstitialAdFinishedEvent;
    static inline engine::Event<> OnInterstitialAdClickedEvent;
    // Carries only a string, unlike the reward counterpart, which has a code before it, so one
    // handler signature cannot serve both.
    static inline engine::Event<const std::string&> OnInterstitialAdShowFailedEvent;

    static inline engine::Event<> OnRewardAdStartedEvent;
    static inline engine::Event<> OnRewardAdRewardedEvent;
    /// An error code and a message.
    static inline engine::Event<int, const std::string&> OnRewardAdShowFailedEvent;
    static inline engine::Event<> OnRewardAdSkippedEvent;
    static inline engine::Event<> OnRewardAdClickedEvent;

    // Each sender is bound to the event it names. The events stand above the senders because the
    // initializer of a static member can use only names already declared in the class.
    static constexpr engine::Sender SendOnInterstitialAdStartedEvent{OnInterstitialAdStartedEvent};
    static constexpr engine::Sender SendOnInterstitialAdFinishedEvent{OnInterstitialAdFinishedEvent};
    static constexpr engine::Sender SendOnInterstitialAdClickedEvent{OnInterstitialAdClickedEvent};
    static constexpr engine::Sender SendOnInterstitialAdShowFailedEvent{OnInterstitialAdShowFailedEvent};
    static constexpr engine::Sender SendOnRewardAdStartedEvent{OnRewardAdStartedEvent};
    static constexpr engine::Sender SendOnRewardAdRewardedEvent{OnRewardAdRewardedEvent};
    static constexpr engine::Sender SendOnRewardAdShowFailedEvent{OnRewardAdShowFailedEvent};
    static constexpr engine::Sender SendOnRewardAdSkippedEvent{OnRewardAdSkippedEvent};
    static constexpr engine::Sender SendOnRewardAdClickedEvent{OnRewardAdClickedEvent};
};

/// What the buttons, timers and web pages of the ad on screen tell its running stage.
struct XPromoDisplayDriverEvents {
    static inline engine::Event<> OnSkipButtonPressedEvent;
    // XPromoState's duration counter ends a stage as a skip does.
    static inline engine::Event<> OnDurationTimerEndedEvent;
    static inline engine::Event<> OnExitButtonPressedEvent;
    /// Whether the sound is now on.
    static inline engine::Event<bool> OnAudioButtonClickedEvent;
    static inline engine::Event<> OnDebugShowIDsClickedEvent;
    /// The click-through page was closed.
    static inline engine::Event<> OnDestroyedWebViewURLEvent;

    static constexpr engine::Sender SendSkipButtonPressedEvent{OnSkipButtonPressedEvent};
    static constexpr engine::Sender SendDurationTimerEndedEvent{OnDurationTimerEndedEvent};
    static constexpr engine::Sender SendExitButtonPressedEvent{OnExitButtonPressedEvent};
    static constexpr engine::Sender SendOnAudioButtonClickedEvent{OnAudioButtonClickedEvent};
    static constexpr engine::Sender SendOnDebugShowIDsClickedEvent{OnDebugShowIDsClickedEvent};
    static constexpr engine::Sender SendOnDestroyedWebViewURLEvent{OnDestroyedWebViewURLEvent};
};

}  // namespace VNXPromo::Events
