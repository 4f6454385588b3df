#include "engine/audio/audio.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <iostream>
#include <ranges>
#include <span>
#include <stdexcept>
#include <thread>

#include "engine/assets/resources.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/sound_device.h"
#include "engine/audio/voice.h"
#include "engine/base/time.h"
#include "engine/scene/prefab.h"
#include "loudness/loudness.h"
#include "platform/workers.h"
#include "support/engine_test.h"

using namespace engine;
using namespace testing;

namespace {

// A steady A4 of one second, whose root mean square is 0.1.
constexpr const char* TONE =
    R"({"loop": true, "step": 1, "layers": [{"instrument": {"partials": [[1, 1]]}, "notes": "A4"}]})";
constexpr float SILENCE = 1e-4f;

Asset<AudioClip> ClipOf(std::string_view json) {
    return AudioClip::FromData(Data::Parse(json, "Test.json"));
}

class Sound : public test::EngineTest {
protected:
    struct Heard {
        float loudness = 0;
        int hertz = 0;
    };

    void SetUp() override {
        EngineTest::SetUp();
        Resources::Add("Sounds/Tone.json", TONE);
        m_tone = Resources::Require<AudioClip>("Sounds/Tone");
        m_source = &SceneObject::Create("Source").AddComponent<AudioSource>();
        m_source->SetClip(m_tone);
    }

    /// Plays for that long, and describes the last tenth of a second.
    Heard Listen(double seconds = 0.2) {
        constexpr std::size_t WINDOW = AudioClip::SAMPLE_RATE / 10;
        std::vector<float> samples;
        for (long frame = 0; frame < std::lround(seconds * 60); ++frame) {
            StepFrames();
            for (const float sample : Audio::Render(1.0 / 60)) samples.push_back(sample);
        }
        Heard heard;
        for (std::size_t at = samples.size() - WINDOW; at < samples.size(); ++at) {
            heard.loudness += samples[at] * samples[at] / WINDOW;
            if (samples[at - 1] < 0 && samples[at] >= 0) heard.hertz += 10;
        }
        heard.loudness = std::sqrt(heard.loudness);
        return heard;
    }

    Asset<AudioClip> m_tone;
    AudioSource* m_source = nullptr;
};

TEST_F(Sound, VolumePitchAndSnapshotsReachTheOutput) {
    ASSERT_TRUE(Audio::Open(Audio::Output::LOOPBACK));
    m_source->SetLoop(true);
    m_source->Play();
    const Heard full = Listen();
    EXPECT_NEAR(full.hertz, 440, 10);
    EXPECT_GT(full.loudness, 0.05f);

    m_source->SetVolume(0.5f);
    m_source->SetPitch(2);
    EXPECT_THAT(Listen(), FieldsAre(FloatNear(full.loudness / 2, 0.003f), AllOf(Ge(870), Le(890))));

    const auto mixer = Resources::Require<AudioMixer>(AudioMixer::MAIN);
    mixer->FindSnapshot("Music")->TransitionTo(0);
    EXPECT_LT(Listen().loudness, SILENCE);
    m_source->SetOutput(mixer->FindGroup("Music"));
    EXPECT_NEAR(Listen().loudness, full.loudness / 2, 0.003f);

    mixer->FindSnapshot("None")->TransitionTo(1);
    EXPECT_NEAR(Listen(0.55).loudness, full.loudness / 4, 0.003f);
    EXPECT_LT(Listen(0.7).loudness, SILENCE);
    AudioSource::PlayFree(m_tone);
    EXPECT_NEAR(Listen().loudness, full.loudness, 0.003f);
}

TEST_F(Sound, DelayPauseAndStopSilenceTheOutput) {
    ASSERT_TRUE(Audio::Open(Audio::Output::LOOPBACK));
    m_source->PlayDelayed(0.3f);
    EXPECT_LT(Listen().loudness, SILENCE);
    EXPECT_GT(Listen(0.3).loudness, 0.05f);

    m_source->Pause();
    EXPECT_LT(Listen(2).loudness, SILENCE);
    m_source->Unpause();
    EXPECT_GT(Listen().loudness, 0.05f);
    EXPECT_LT(Listen(1).loudness, SILENCE);
    EXPECT_FALSE(m_source->IsPlaying());

    m_source->PlayOneShot(m_tone);
    EXPECT_GT(Listen().loudness, 0.05f);
    EXPECT_FALSE(m_source->IsPlaying());
    m_source->Stop();
    EXPECT_LT(Listen().loudness, SILENCE);
}

TEST_F(Sound, ATemplateSoundsWhenSwitchedOnAndOnlyOneShotsOutliveIt) {
    ASSERT_TRUE(Audio::Open(Audio::Output::LOOPBACK));
    Resources::Add("Prefabs/Beeper.json",
                   R"({"components": {"AudioSource": {"clip": "Sounds/Tone", "playOnEnable": true, "loop": true}}})");
    auto* beeper = Resources::Require<Prefab>("Prefabs/Beeper")->Instantiate<AudioSource>();
    EXPECT_GT(Listen(1.5).loudness, 0.05f);
    beeper->SetEnabled(false);
    EXPECT_LT(Listen().loudness, SILENCE);

    beeper->SetEnabled(true);
    beeper->FindAction("PlayOver")();
    beeper->Object().Destroy();
    EXPECT_GT(Listen().loudness, 0.05f);
    EXPECT_LT(Listen(1.2).loudness, SILENCE);
}

TEST_F(Sound, WithNoOutputAClipStillTakesItsTimeWhateverTheTimeScale) {
    Time::SetScale(0);
    m_source->SetPitch(2);
    m_source->PlayDelayed(1);
    Step(1.4);
    EXPECT_TRUE(m_source->IsPlaying());
    Step(0.2);
    EXPECT_FALSE(m_source->IsPlaying());
}

/// Points OpenAL at a configuration file that makes the speakers a WAV file, with no variable to say so. OpenAL reads
/// it once in a process.
void ConfigureSpeakersAsAFile(const std::string& folder, const std::string& file) {
    for (const char* variable : {"ALSOFT_DRIVERS", "PULSE_SERVER", "XDG_RUNTIME_DIR", "XDG_CONFIG_HOME", "HOME"}) {
        unsetenv(variable);
    }
    const std::string path = folder + "/alsoft.conf";
    std::ofstream(path) << "[general]\ndrivers = wave\n[wave]\nfile = " << file << "\n";
    setenv("ALSOFT_CONF", path.c_str(), 1);
}

// OpenAL alone decides where the speakers are, from its variables or from its configuration files.
TEST_F(Sound, AConfigurationFileAloneGivesTheSpeakers) {
    const std::string written = DataFolder() + "/speakers.wav";
    ConfigureSpeakersAsAFile(DataFolder(), written);
    ASSERT_TRUE(Audio::Open(Audio::Output::SPEAKERS));
    m_source->SetLoop(true);
    m_source->Play();
    // The file takes the samples as fast as speakers would.
    for (int frame = 0; frame < 30; ++frame) {
        StepFrames();
        std::this_thread::sleep_for(std::chrono::milliseconds(1000 / 60));
    }
    Audio::Close();
    const loudness::Recording recording = loudness::ReadWave(written);
    EXPECT_GT(recording.Seconds(), 0.1);
    EXPECT_GT(loudness::Measure(recording).samplePeak, -30);
}

// The game opens its speakers aside, since a stalled sound server could hold it for ever: they sound once open. Without
// a thread for that, only the sound fails.
TEST_F(Sound, TheSpeakersOpenAsideAndWithoutAThreadOnlyTheSoundFails) {
    const std::string written = DataFolder() + "/speakers.wav";
    ConfigureSpeakersAsAFile(DataFolder(), written);
    Audio::OpenSpeakersAside();
    m_source->SetLoop(true);
    m_source->Play();
    for (int frame = 0; frame < 60; ++frame) {
        StepFrames();
        std::this_thread::sleep_for(std::chrono::milliseconds(1000 / 60));
    }
    Audio::Close();
    EXPECT_GT(loudness::Measure(loudness::ReadWave(written)).samplePeak, -30);

    platform::Workers::RefuseStartsOf("opening the speakers");
    Audio::OpenSpeakersAside();
    EXPECT_THAT(TakeLog("no thread could start for opening the speakers"), SizeIs(1));
    m_source->Play();
    Step(0.5);
    EXPECT_TRUE(m_source->IsPlaying());
    EXPECT_THAT(Audio::Render(0.1), IsEmpty());
}

// Where OpenAL finds no device, the game plays on in silence.
TEST_F(Sound, WithoutADeviceTheSpeakersAreSilentAndTheGameGoesOn) {
    ConfigureSpeakersAsAFile(DataFolder(), DataFolder() + "/no such folder/speakers.wav");
    EXPECT_FALSE(Audio::Open(Audio::Output::SPEAKERS));
    EXPECT_THAT(Audio::Render(0.1), IsEmpty());
    m_source->PlayDelayed(0);
    Step(0.9);
    EXPECT_TRUE(m_source->IsPlaying());
    Step(0.2);
    EXPECT_FALSE(m_source->IsPlaying());
}

TEST_F(Sound, EveryRecipeIsAudibleSoftAndFreeOfClicks) {
    int clips = 0;
    for (const std::string& path : Resources::List("Sounds")) {
        if (path.starts_with("Sounds/Instruments/") || path == "Sounds/Tone") continue;
        ++clips;
        const std::vector<std::int16_t> samples = Resources::Require<AudioClip>(path)->Synthesise();
        int peak = 0;
        int steepest = 0;
        for (std::size_t at = 1; at < samples.size(); ++at) {
            peak = std::max(peak, std::abs(samples[at]));
            steepest = std::max(steepest, std::abs(samples[at] - samples[at - 1]));
        }
        EXPECT_THAT(peak, AllOf(Gt(2000), Lt(24000))) << path;
        // From the end to the start: a loop has no seam, and any other sound begins and ends in silence.
        const bool loops = ReadOr(Data::Parse(Resources::ReadFile(path)->bytes, path), "loop", false);
        EXPECT_LE(
            loops ? std::abs(samples.front() - samples.back()) : std::abs(samples.front()) + std::abs(samples.back()),
            loops ? steepest / 2 : 10)
            << path;
    }
    EXPECT_GT(clips, 0);
}

/// The highest sample, and the loudest tenth of a second, in decibels of full scale.
std::pair<double, double> PeakAndLoudest(const std::vector<std::int16_t>& samples) {
    constexpr std::size_t WINDOW = AudioClip::SAMPLE_RATE / 10;
    double peak = 0;
    double energy = 0;
    double loudest = 0;
    for (std::size_t at = 0; at < samples.size(); ++at) {
        peak = std::max(peak, std::abs(samples[at] / double{INT16_MAX}));
        energy += std::pow(samples[at] / double{INT16_MAX}, 2);
        if (at >= WINDOW) energy -= std::pow(samples[at - WINDOW] / double{INT16_MAX}, 2);
        loudest = std::max(loudest, energy / WINDOW);
    }
    return {20 * std::log10(peak), 10 * std::log10(loudest)};
}

// Only the few peaks above `peak` are turned down, so the clip stays louder than one scaled down as a whole; also
// across the seam of a loop.
TEST_F(Sound, PeaksAboveTheirLimitAreTurnedDownAndTheRestIsLeftAlone) {
    for (const char* loop : {"false", "true"}) {
        SCOPED_TRACE(loop);
        const auto clip = [&](int peak) {
            return PeakAndLoudest(ClipOf(fmt::format(R"({{"level": -14, "peak": {}, "loop": {}, "step": 0.25,
                "layers": [{{"instrument": "Sounds/Instruments/Marimba", "notes": "C5 E5 G5 C6"}}]}})",
                                                     peak, loop))
                                      ->Synthesise());
        };
        const auto [freePeak, freeLoudest] = clip(-3);
        const auto [peak, loudest] = clip(-18);
        ASSERT_LT(freePeak, -3);
        EXPECT_NEAR(freeLoudest, -14, 0.1);
        EXPECT_LE(peak, -18 + 0.01);
        EXPECT_GT(loudest, freeLoudest + (-18 - freePeak) + 1);
    }
}

/// Crossings from below zero to above it, per second, in `samples` of mono.
int HertzOf(std::span<const float> samples) {
    int crossings = 0;
    for (std::size_t at = 1; at < samples.size(); ++at) crossings += samples[at - 1] < 0 && samples[at] >= 0;
    return static_cast<int>(std::lround(crossings * double{AudioClip::SAMPLE_RATE} / samples.size()));
}

// Speakers that go, as when a sound server restarts, are replaced by others: a tune keeps its time meanwhile, and the
// new output takes it up where it would be by then, not from its start.
TEST_F(Sound, ATuneGoesOnWhereItWouldBeOnTheOutputThatTakesThePlaceOfOneGone) {
    const auto tune = ClipOf(R"({"loop": true, "step": 1, "layers": [{"instrument": {"partials": [[1, 1]]},
                                 "notes": "A4 A5 E5"}]})");
    auto gone = SoundDevice::Open(Audio::Output::LOOPBACK);
    ASSERT_TRUE(gone);
    Voice voice(tune, 1, 0);
    voice.loop = true;
    // The samples of a long clip are made on a worker.
    voice.Advance(0, gone.get());
    platform::Workers::WaitUntilIdle();
    voice.Advance(0, gone.get());
    voice.Advance(0.5f, gone.get());
    EXPECT_NEAR(HertzOf(gone->Render(AudioClip::SAMPLE_RATE / 10)), 440, 20);

    voice.LoseChannel();
    for (int frame = 0; frame < 60; ++frame) voice.Advance(1.f / 60, nullptr);
    auto replacement = SoundDevice::Open(Audio::Output::LOOPBACK, false);
    ASSERT_TRUE(replacement);
    replacement->TakeSamplesOf(*gone);
    gone.reset();
    replacement->MakeCurrent();
    voice.Advance(0, replacement.get());
    // 1.5 s into the tune: its second note.
    EXPECT_NEAR(HertzOf(replacement->Render(AudioClip::SAMPLE_RATE / 10)), 880, 20);
    for (int frame = 0; frame < 6; ++frame) voice.Advance(1.f / 60, replacement.get());
    EXPECT_NEAR(HertzOf(replacement->Render(AudioClip::SAMPLE_RATE / 10)), 880, 20);
}

/// Decibels of full scale: the root mean square of `seconds` of mono samples from `from`, which must have been heard.
double LevelOf(std::span<const float> samples, double from, double seconds) {
    const auto first = static_cast<std::size_t>(from * AudioClip::SAMPLE_RATE);
    const auto count = static_cast<std::size_t>(seconds * AudioClip::SAMPLE_RATE);
    if (first + count > samples.size()) throw std::out_of_range("past the end of what was heard");
    double energy = 0;
    for (const float sample : samples.subspan(first, count)) energy += double{sample} * sample;
    return 10 * std::log10(std::max(energy / static_cast<double>(count), 1e-12));
}

// The press tick and the pencil are what tells a player that the game heard him. Where they sound, the real music
// makes room for them, by more than its own swing from one moment to the next.
TEST_F(Sound, TapsAndThePencilStandClearOfTheMusic) {
    ASSERT_TRUE(Audio::Open(Audio::Output::LOOPBACK));
    const auto mixer = Resources::Require<AudioMixer>(AudioMixer::MAIN);
    auto& music = SceneObject::Create("Music").AddComponent<AudioSource>();
    music.SetOutput(mixer->FindGroup("Music"));
    music.SetClip(Resources::Require<AudioClip>("Sounds/MusicMain"));
    music.SetLoop(true);
    auto& pencil = SceneObject::Create("Pencil").AddComponent<AudioSource>();
    pencil.SetClip(Resources::Require<AudioClip>("Sounds/Pencil"));
    pencil.SetLoop(true);
    auto& button = SceneObject::Create("Button").AddComponent<AudioSource>();
    const auto tick = Resources::Require<AudioClip>("Sounds/AutoButton");

    // Taps fall on loud and quiet moments of the tune alike; the pencil draws for a few seconds after them.
    constexpr int TAPS = 12;
    const auto tapAt = [](int tap) { return 1 + 0.77 * tap; };
    constexpr double PENCIL_FROM = 11;
    constexpr double PENCIL_TO = 15;
    constexpr double FRAME = 1.0 / 60;
    const auto frameOf = [](double seconds) { return std::lround(seconds * 60); };
    const auto play = [&](std::string_view snapshot) {
        mixer->FindSnapshot(snapshot)->TransitionTo(0);
        music.Play();
        StepFrames(60);
        std::vector<float> heard;
        for (long frame = 0; frame < frameOf(PENCIL_TO + 0.5); ++frame) {
            for (int tap = 0; tap < TAPS; ++tap) {
                if (frame == frameOf(tapAt(tap))) button.PlayOneShot(tick);
            }
            if (frame == frameOf(PENCIL_FROM)) pencil.Play();
            if (frame == frameOf(PENCIL_TO)) pencil.Stop();
            StepFrames();
            for (const float sample : Audio::Render(FRAME)) heard.push_back(sample);
        }
        music.Stop();
        return heard;
    };
    const std::vector<float> both = play("All");
    // The same, with the music silent: the effects alone, and by difference the music as it was heard under them.
    const std::vector<float> effects = play("Effects");
    std::vector<float> tune(both.size());
    std::ranges::transform(both, effects, tune.begin(), std::minus<>());
    ASSERT_GT(LevelOf(tune, 1, PENCIL_TO - 1), -30) << "the music sounded";

    std::vector<double> taps;
    std::vector<double> strokes;
    const auto above = [&](std::vector<double>& figures, double from, double seconds) {
        figures.push_back(LevelOf(effects, from, seconds) - LevelOf(tune, from, seconds));
        return figures.back();
    };
    for (int tap = 0; tap < TAPS; ++tap) {
        // From where the tick is first heard.
        auto at = static_cast<std::size_t>(static_cast<double>(frameOf(tapAt(tap))) * FRAME * AudioClip::SAMPLE_RATE);
        while (at < effects.size() && std::abs(effects[at]) < 1e-3f) ++at;
        const double from = static_cast<double>(at) / AudioClip::SAMPLE_RATE;
        EXPECT_GT(above(taps, from, 0.05), 8) << "tap at " << from << " s";
    }
    for (double from = PENCIL_FROM + 0.2; from + 0.4 < PENCIL_TO; from += 0.4) {
        EXPECT_GT(above(strokes, from, 0.4), 6) << "pencil at " << from << " s";
    }
    std::cout << fmt::format(
        "above the music: taps {:.1f} to {:.1f} dB over 50 ms, the pencil {:.1f} to {:.1f} dB over 400 ms\n",
        std::ranges::min(taps), std::ranges::max(taps), std::ranges::min(strokes), std::ranges::max(strokes));
}

// A player who switched the effects off hears the music whole; and once an effect has ended, the music comes back.
TEST_F(Sound, TheMusicGivesWayOnlyWhileAnEffectIsHeard) {
    const auto mixer = Resources::Require<AudioMixer>(AudioMixer::MAIN);
    const auto music = mixer->FindGroup("Music");
    ASSERT_TRUE(music->GivesWay());
    const auto [to, decibels, release] = *music->GivesWay();
    EXPECT_EQ(to, mixer->FindGroup("Effects"));
    auto& tune = SceneObject::Create("Music").AddComponent<AudioSource>();
    tune.SetOutput(music);
    tune.SetClip(m_tone);
    tune.SetLoop(true);
    tune.Play();
    m_source->SetLoop(true);

    m_source->Play();
    StepFrames(2);
    EXPECT_NEAR(music->Gain(), std::pow(10.0f, -decibels / 20), 1e-3f);
    m_source->SetVolume(0.5f);
    Step(release);
    EXPECT_NEAR(music->Gain(), std::pow(10.0f, -decibels / 40), 1e-3f)
        << "half as far down for an effect at half volume";
    m_source->Stop();
    Step(release / 4);
    EXPECT_THAT(music->Gain(), AllOf(Gt(std::pow(10.0f, -decibels / 40)), Lt(1)));
    Step(release);
    EXPECT_FLOAT_EQ(music->Gain(), 1);

    mixer->FindSnapshot("Music")->TransitionTo(0);
    m_source->Play();
    StepFrames(2);
    EXPECT_FLOAT_EQ(music->Gain(), 1);
}

TEST_F(Sound, AFaultyMixerNamesItsPlace) {
    const std::pair<const char*, const char*> cases[] = {
        {R"("giveWay": {"Drums": {"to": "Effects", "decibels": 10, "release": 0.4}})", "giveWay.Drums"},
        {R"("giveWay": {"Music": {"to": "Drums", "decibels": 10, "release": 0.4}})", "giveWay.Music.to"},
        {R"("giveWay": {"Music": {"to": "Master", "decibels": 10, "release": 0.4}})", "another branch"},
        {R"("giveWay": {"Music": {"to": "Effects", "decibels": -10, "release": 0.4}})", "decibels"},
        {R"("giveWay": {"Music": {"to": "Effects", "decibels": 10}})", "release"},
    };
    for (const auto& [json, part] : cases) {
        const std::string mixer =
            fmt::format(R"({{"groups": ["Master", "Music", "Effects"], {}, "snapshots": {{}}}})", json);
        EXPECT_THAT([&] { AudioMixer::FromData(Data::Parse(mixer, "Mixer.json")); },
                    ThrowsMessage<AssetError>(AllOf(StartsWith("Mixer.json"), HasSubstr(part))))
            << json;
    }
}

TEST_F(Sound, AFaultyRecipeNamesItsPlace) {
    const std::pair<const char*, const char*> cases[] = {
        {R"({"layers": []})", "needs notes"},
        {R"({"layers": [{"instrument": {"noise": 1}, "notes": "C4 H4"}]})", "notes: \"H4\""},
        {R"({"layers": [{"instrument": {"noise": 1}, "notes": "C99"}]})", "notes: \"C99\""},
        {R"({"layers": [{"instrument": {"noise": 1, "attack": -1}, "notes": "C4"}]})", "instrument.attack"},
        {R"({"layers": [{"instrument": "Sounds/Kazoo", "notes": "C4"}]})", "Sounds/Kazoo"},
        {R"({"step": 10, "layers": [{"instrument": {"noise": 1}, "notes": "C4", "repeat": 99}]})", "at most"},
    };
    for (const auto& [json, part] : cases) {
        EXPECT_THAT([&] { ClipOf(json); }, ThrowsMessage<AssetError>(AllOf(StartsWith("Test.json"), HasSubstr(part))));
    }
}

}  // namespace
