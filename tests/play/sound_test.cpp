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

// A phone game is heard over a small speaker, often in a noisy place: between -18 and -16 LUFS, over a case and on the
// start screen alike, with nothing near full scale. Where the effects sound, the music makes room for them (see the
// audio tests), so the music alone may be as loud as a whole case.
TEST_F(Sound, ACaseAndTheStartScreenAreAsLoudAsAPhoneGameWithNoClipping) {
    Boot();
    for (const char* name : {"first", "second"}) {
        SCOPED_TRACE(name);
        const Figures whole = RecordCase(name);
        EXPECT_THAT(whole.integrated, AllOf(Ge(-18), Le(-16)));
        EXPECT_LT(whole.truePeak, -1);
    }
    const std::string path = DataFolder() + "/start.wav";
    Driver().RecordSound(path);
    Step(20);
    Driver().RecordSound("");
    const Figures start = loudness::Measure(loudness::ReadWave(path));
    std::cout << fmt::format("start screen: {:.1f} LUFS, true peak {:.1f} dBTP\n", start.integrated, start.truePeak);
    EXPECT_THAT(start.integrated, AllOf(Ge(-18), Le(-16)));
    EXPECT_LT(start.truePeak, -1);

    // The player's switches have no state for music alone.
    Hear("Music");
    const Figures music = RecordCase("music");
    Arbor::Audio()->SetMusicEnabled(false);
    const Figures effects = RecordCase("effects");
    EXPECT_THAT(music.integrated, AllOf(Ge(-18), Le(-16)));
    EXPECT_GT(effects.truePeak, music.truePeak + 3);
}

}  // namespace
