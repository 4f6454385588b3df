#include <gmock/gmock.h>

#include "core/arbor.h"
#include "core/audio/audio_access.h"
#include "engine/assets/resources.h"
#include "engine/audio/audio_mixer.h"
#include "loudness/loudness.h"
#include "play/play_test.h"

namespace {

using loudness::Figures;
using testing::AllOf;
using testing::Ge;
using testing::Le;
using VNCore::Arbor;

class Sound : public test::PlayTest {
protected:
    /// Plays a case, from the start screen or from the first screen, until the start screen comes again, and measures
    /// what was heard.
    Figures RecordCase(const std::string& name) {
        const std::string path = DataFolder() + "/" + name + ".wav";
        Driver().RecordSound(path);
        if (CasesSolved() == 0) {
            PlayFirstCase();
        } else {
            OpenCase();
            SolveCase();
            TakeReward();
            ReturnToStart();
        }
        Driver().RecordSound("");
        const Figures figures = loudness::Measure(loudness::ReadWave(path));
        std::cout << fmt::format("{}: {:.1f} LUFS, loudest moment {:.1f} LUFS, true peak {:.1f} dBTP\n", name,
                                 figures.integrated, figures.loudestMomentary, figures.truePeak);
        return figures;
    }

    static void Hear(std::string_view snapshot) {
        engine::Resources::Require<engine::AudioMixer>(engine::AudioMixer::MAIN)
            ->FindSnapshot(snapshot)
            ->TransitionTo(0);
    }
};

// A phone game is heard over a small speaker, often in a noisy place: about -17 LUFS over a case, with the effects,
// which tell the player what happened, above the music, and nothing near full scale.
TEST_F(Sound, ACaseIsAsLoudAsAPhoneGameWithTheEffectsAboveTheMusicAndNoClipping) {
    Boot();
    for (const char* name : {"first", "second"}) {
        SCOPED_TRACE(name);
        const Figures whole = RecordCase(name);
        EXPECT_THAT(whole.integrated, AllOf(Ge(-18.5), Le(-15.5)));
        EXPECT_LT(whole.truePeak, -1);
    }

    // The player's switches have no state for music alone.
    Hear("Music");
    const Figures music = RecordCase("music");
    Arbor::Audio()->SetMusicEnabled(false);
    const Figures effects = RecordCase("effects");
    EXPECT_THAT(music.integrated, AllOf(Ge(-24), Le(-18)));
    EXPECT_GT(effects.loudestMomentary, music.loudestMomentary + 3);
    EXPECT_GT(effects.truePeak, music.truePeak + 3);
}

}  // namespace
