#pragma once

#include "engine/assets/asset.h"

namespace engine {
class AudioClip;
}

namespace VNAudio {

/// Channels are the mixer's groups, by position. A number that is none of them plays past the mixer.
inline constexpr int CHANNEL_ONESHOT = -1;
inline constexpr int CHANNEL_MASTER = 0;
inline constexpr int CHANNEL_MUSIC = 1;
inline constexpr int CHANNEL_SFX = 2;

/// A clip and how loud to play it. Without a clip it plays nothing.
struct AudioClipReference {
    static void Describe(engine::TypeBuilder<AudioClipReference>& type);

    engine::Asset<engine::AudioClip> audioClip;
    float volume = 1;
};

/// The sounds that the framework, the kit and the game ask for by name.
struct AudioSoundList {
    static void Describe(engine::TypeBuilder<AudioSoundList>& type);

    AudioClipReference Example;
    AudioClipReference ButtonPositive;
    AudioClipReference ButtonNegative;
    AudioClipReference AutoButton;
    AudioClipReference UpgradeButton;
    AudioClipReference Talk;
    AudioClipReference NewRecord;
    AudioClipReference PrizeBoxCoins;
    AudioClipReference PrizeBoxTopReward;
    AudioClipReference PrizeBoxKeyUnlocked;
    AudioClipReference ProgressRewardTargetHit;
    AudioClipReference MusicMain;
    AudioClipReference MusicMenu;
};

}  // namespace VNAudio
