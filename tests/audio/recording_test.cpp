#include <gmock/gmock.h>

#include "drive/commands.h"
#include "engine/assets/resources.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/scene_object.h"
#include "loudness/loudness.h"
#include "support/engine_test.h"

using namespace engine;
using testing::StartsWith;

namespace {

constexpr const char* OK = R"({"ok":true})";

class Recording : public test::EngineTest {
protected:
    std::string Run(std::string_view line) { return drive::Execute(Driver(), line); }
};

// A tune that began before anything listened is heard from the first recording on; between recordings nothing is
// written, and a file that cannot be made is an error that leaves the recording as it was.
TEST_F(Recording, TheDriveRecordsWhatTheGameSoundsLike) {
    Resources::Add("Sounds/Tone.json",
                   R"({"loop": true, "step": 1, "layers": [{"instrument": {"partials": [[1, 1]]}, "notes": "A4"}]})");
    auto& source = SceneObject::Create("Source").AddComponent<AudioSource>();
    source.SetClip(Resources::Require<AudioClip>("Sounds/Tone"));
    source.SetLoop(true);
    source.Play();
    Step(0.5);

    const std::string first = DataFolder() + "/first.wav";
    EXPECT_EQ(Run("record " + first), OK);
    EXPECT_EQ(Run("step 1"), OK);
    EXPECT_THAT(Run("record /nowhere/a.wav"), StartsWith(R"({"ok":false,"error":"cannot write)"));
    EXPECT_EQ(Run("step 1"), OK);
    EXPECT_EQ(Run("record"), OK);
    EXPECT_EQ(Run("step 1"), OK);

    const loudness::Recording heard = loudness::ReadWave(first);
    EXPECT_EQ(heard.channels, 2);
    EXPECT_EQ(heard.samples.size(), 2 * 2 * AudioClip::SAMPLE_RATE);
    // The tone is made to -20 dB, which the two speakers together carry a little under 3 dB down from a centred source:
    // about -23 LUFS, once the frame in which the tone reached the output has passed.
    loudness::Recording settled = heard;
    settled.samples.erase(settled.samples.begin(), settled.samples.begin() + 2 * AudioClip::SAMPLE_RATE / 10);
    EXPECT_NEAR(loudness::Measure(settled).integrated, -23, 1);

    const std::string second = DataFolder() + "/second.wav";
    EXPECT_EQ(Run("record " + second), OK);
    source.Stop();
    EXPECT_EQ(Run("step 0.5"), OK);
    EXPECT_EQ(Run("record"), OK);
    EXPECT_EQ(loudness::Measure(loudness::ReadWave(second)).integrated, loudness::SILENT);
}

}  // namespace
