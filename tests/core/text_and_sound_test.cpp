/*
 * Checks what the player hears, reads and feels: sound, translated text and vibration. The launch
 * tests run the whole framework, more than once where a setting has to outlive a restart, while
 * the language tests feed small JSON files to a manager of their own. The remaining tests boot the
 * core and compare sound levels, channel states and the log of haptic calls before and after an
 * event. Time moves only when a test steps it or renders audio, so each check holds for a definite
 * moment.
 */
#include <algorithm>

#include "ads/ad_events.h"
#include "core/audio/audio_access.h"
#include "core/audio/audio_interface.h"
#include "core/core_test.h"
#include "core/haptics/haptics_access.h"
#include "core/localisation/localisation_manager.h"
#include "core/ui/pop_up_settings.h"
#include "core/vornel.h"
#include "engine/audio/audio.h"
#include "engine/audio/audio_clip.h"
#include "engine/render/texture.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "platform/device.h"
#include "platform/service.h"
#include "platform/stand_ins/call_log.h"

namespace {

using namespace engine;
using namespace testing;
using drive::Look;
using VNAds::Ads::AdEvents;
using VNAudio::CHANNEL_SFX;
using VNCore::Arbor;
using VNLocalisation::Localisation::LocalisationManager;

constexpr const char* NOT_FOUND = "-KEY NOT FOUND-";

// Puts the settings button on the core canvas and presses it, then gives the pop-up half a second
// before a caller presses anything in it.
void OpenSettings(drive::Drive& driver) {
    Resources::Require<Prefab>("Prefabs/UI/SettingsButton")->Instantiate(&Arbor::Core()->GetCanvas()->GetTransform());
    driver.Press("SettingsButton.OnPress");
    driver.Step(0.5);
}

/// Plays both music and an effect, and gives the largest sample that comes out.
float Loudness(drive::Drive& driver) {
    Vornel::PlayMusic(Vornel::Sounds().MusicMain, 0, false, true);
    Vornel::PlaySFX(Vornel::Sounds().NewRecord);
    // A long clip is synthesised off the main thread first, and the output eases into a new volume.
    driver.StepFrames(2);
    // The first 0.05 s is rendered and dropped, so that the tail of an earlier volume cannot pass
    // for sound. Only the 0.3 s after it is measured.
    Audio::Render(0.05);
    return std::ranges::max(Audio::Render(0.3));
}

// Nothing starts by itself here: a test first changes m_setup if it needs to, then launches as
// often as it likes through LaunchFramework.
struct Launches : test::FrameworkTest {
    Launches() { m_setup.startAtOnce = false; }
};

TEST_F(Launches, TheSoundSwitchSilencesEverythingAndSurvivesARestart) {
    // Takes the state that the launch should begin in, checks it by ear and by icon, then flips
    // the switch and checks the opposite. The first launch therefore ends with the sound off, and
    // the second can only begin silent if that choice was kept.
    const auto flipSwitch = [&](bool wasOn) {
        ASSERT_TRUE(Audio::Open(Audio::Output::LOOPBACK));
        EXPECT_EQ(Loudness(Driver()) > 0, wasOn);
        OpenSettings(Driver());
        const auto speakerShows = [](bool on) {
            const auto* popUp = FindComponent<VNUserInterface::PopUpSettings>();
            const auto icon = popUp->GetTransform().Search("Sound/Icon")->Object().GetComponent<Image>();
            return icon->GetSprite() == Resources::Load<Texture>(on ? "Art/Icons/sound" : "Art/Icons/sound-off");
        };
        EXPECT_TRUE(speakerShows(wasOn));
        Driver().Press("PopUpSettings.OnSoundTogglePressed");
        EXPECT_EQ(Loudness(Driver()) > 0, !wasOn);
        EXPECT_TRUE(speakerShows(!wasOn));
    };
    LaunchFramework([&] { flipSwitch(true); });
    LaunchFramework([&] { flipSwitch(false); });
}

TEST_F(Launches, TemplatesSpeakTheDevicesLanguageOrElseEnglish) {
    // "es" has texts of its own, while "xx" stands for a language without any and must show the
    // English label.
    for (const auto& [language, label] : {std::pair{"es", "Sonido"}, {"xx", "Sound"}}) {
        m_setup.device.language = language;
        LaunchFramework([&] {
            OpenSettings(Driver());
            EXPECT_THAT(Look::Now().texts, Contains(label));
        });
    }
}

struct Languages : test::EngineTest {
    static void AddFile(const std::string& id, const std::string& json) {
        Resources::Add("Configs/Localisation/Localisation_" + id + ".txt", json);
    }

    LocalisationManager manager;
};

TEST_F(Languages, KeysWalkGroupsAndArraysGoByTheirWholeKey) {
    // Before a language is set, a lookup gives the marker text instead of failing.
    EXPECT_EQ(manager.GetString("A.Name"), NOT_FOUND);
    EXPECT_EQ(manager.GetArrayRandomEntry("Tips"), NOT_FOUND);

    AddFile("fr", R"({"locale": "fr", "version": 1,
        "text": {"Tips": ["haut"], "A": {"Name": "nom", "First": {}, "B": {"Tips": ["un", "deux"]}}}})");
    // Only "fr" was added, so a regional id such as "fr_CA" has to find the file of its plain
    // language.
    manager.SetLanguage("fr_CA");
    EXPECT_EQ(manager.GetString("A.Name"), "nom");
    // None of these ends on a string: the empty key, a group, a step beyond a string, an empty
    // last part, a group that exists only inside "A", and an array.
    for (const char* key : {"", "A", "A.Name.More", "A.Name.", "B.Name", "Tips"}) {
        EXPECT_EQ(manager.GetString(key), NOT_FOUND) << key;
    }
    // ContainsKey answers for groups, so the key of a plain string gives false.
    EXPECT_TRUE(manager.ContainsKey("A"));
    EXPECT_FALSE(manager.ContainsKey("A.Name"));
    // With a single entry the random choice can have only one result.
    EXPECT_EQ(manager.GetArrayRandomEntry("Tips"), "haut");
    EXPECT_EQ(manager.GetArrayEntry("A.B.Tips", 1), "deux");
    EXPECT_EQ(manager.GetArrayEntry("A.B.Tips", 2), NOT_FOUND);
}

TEST_F(Languages, FaultyFilesAndIdsFallBackOnEnglish) {
    AddFile("de", R"({"locale": "nl", "version": 1, "text": {}})");
    AddFile("it", R"({"locale": "it", "version": "1", "text": {}})");
    AddFile("a/b", R"({"locale": "a/b", "version": 1, "text": {}})");
    // In turn: a locale that differs from the id, a version that is a string, an id with a slash,
    // an id with nothing before the underscore, and an empty id.
    for (const char* id : {"de", "it", "a/b", "_es", ""}) {
        // Spanish is set first each time, so an English title proves a real fallback and not
        // merely that the former language stayed.
        manager.SetLanguage("es");
        manager.SetLanguage(id);
        EXPECT_EQ(manager.GetString("PopUpSettings.Title"), "Settings") << id;
    }
    EXPECT_THAT(TakeLog("The text file is not in JSON format, "), SizeIs(1));
}

TEST_F(Languages, OnlyAHigherVersionReplacesALanguage) {
    // Version 2 brings "a", a second file of version 2 is ignored so "a" stays, and version 3
    // brings "c".
    for (const auto& [version, text, expected] : {std::tuple{"2", "a", "a"}, {"2", "b", "a"}, {"3", "c", "c"}}) {
        AddFile("fr", std::string(R"({"locale": "fr", "version": )") + version + R"(, "text": {"Before": ")" + text +
                          R"(", "Faulty": 1, "After": "x"}})");
        manager.SetLanguage("fr");
        EXPECT_EQ(manager.GetString("Before"), expected);
        // "Faulty" is a number where a string belongs. Reading ends there: "Before" is kept, and
        // "After" never gets in.
        EXPECT_EQ(manager.GetString("After"), NOT_FOUND);
    }
}

using Senses = test::CoreTest;

TEST_F(Senses, AnAdSilencesTheGameUntilItEnds) {
    ASSERT_TRUE(Audio::Open(Audio::Output::LOOPBACK));
    Boot();
    // Music goes off before the ad, so that the end of the ad can be seen to bring back the
    // effects without bringing back the music.
    Arbor::Audio()->SetMusicEnabled(false);
    EXPECT_THAT(Records("Audio Music"), SizeIs(1));

    AdEvents::SendAdStartedShowEvent();
    EXPECT_EQ(Loudness(Driver()), 0);
    AdEvents::SendAdShownEvent("test");
    // The sound heard here is the effect alone, since the music group still has a gain of 0.
    EXPECT_GT(Loudness(Driver()), 0);
    EXPECT_EQ(Resources::Require<AudioMixer>(AudioMixer::MAIN)->FindGroup("Music")->Gain(), 0);
}

TEST_F(Senses, AChannelKeepsItsClipUnlessForcedAndFades) {
    Boot();
    // A second manager, separate from that of the booted game, drives the same audio interface
    // found in the scene.
    VNAudio::AudioManager audio;
    audio.Initialise(FindComponent<VNAudio::Interface::AudioInterface>());
    const AudioSource& source = *audio.GetAudioSourceForChannel(CHANNEL_SFX);
    const auto& clip = Vornel::Sounds().NewRecord;

    int endings = 0;
    audio.Play(clip, CHANNEL_SFX, 0, true, true, [&] { ++endings; }, 1);
    // This request is not forced and the channel is taken, so it is turned down and its callback
    // must never run.
    audio.Play(Vornel::Sounds().Talk, CHANNEL_SFX, 0, false, false, [] { ADD_FAILURE(); }, 1);
    // Three clip lengths pass, yet the end is reported just once.
    Step(clip.audioClip->Length() * 3);
    EXPECT_EQ(source.Clip(), clip.audioClip);
    EXPECT_EQ(endings, 1);

    // The fade lasts 1 s: after 0.5 s the volume is about half, and at 1.1 s the source has
    // stopped.
    audio.PauseChannel(CHANNEL_SFX, 1);
    Step(0.5);
    EXPECT_NEAR(source.Volume(), 0.5, 0.05);
    Step(0.6);
    EXPECT_FALSE(source.IsPlaying());
    audio.UnpauseChannel(CHANNEL_SFX, 2);
    Step(2.1);
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_EQ(source.Volume(), 1);

    // Numbers on either side of the valid channels are ignored, and asking for their source gives
    // null.
    for (const int channel : {-1, 3}) {
        audio.SetChannelVolumeInTime(channel, 0, 1);
        audio.PauseChannel(channel, 0);
        EXPECT_EQ(audio.GetAudioSourceForChannel(channel), nullptr);
    }
}

TEST_F(Senses, PressesAndBurstsVibrateUntilThePlayerSwitchesThatOff) {
    const auto vibrations = [] { return platform::CallLog::Find("Haptics").size(); };
    // 1024 here and 1023 in the next test lie on the two sides of the limit for vibration.
    platform::Service<platform::Device>().memoryMegabytes = 1024;
    BootAndLoad();
    Tap({5, 5});
    OpenSettings(Driver());
    // The tap and the button press together give one vibration; the burst of three then brings the
    // total to 4.
    EXPECT_EQ(vibrations(), 1u);
    Vornel::TriggerHapticsBurst(3, 0.5f);
    Step(1.5);
    EXPECT_EQ(vibrations(), 4u);

    Driver().Press("PopUpSettings.OnHapticTogglePressed");
    // The log is emptied after the switch is pressed, so the count of 0 below covers only the
    // burst and the closing press.
    platform::CallLog::Take();
    Vornel::TriggerHapticsBurst();
    Driver().Press("PopUpSettings.OnClosePressed");
    EXPECT_EQ(vibrations(), 0u);
    EXPECT_THAT(NamedEvents("haptic_toggled"), ElementsAre(R"(haptic_toggled {"status":"off"})"));
}

TEST_F(Senses, ADeviceWithLittleMemoryHasNoVibration) {
    platform::Service<platform::Device>().memoryMegabytes = 1023;
    BootAndLoad();
    OpenSettings(Driver());
    EXPECT_TRUE(Look::Now().HasPopUp("PopUpSettings"));
    // The settings still open, but without the vibration label, as there is nothing to switch.
    EXPECT_FALSE(Look::Now().Shows("Vibration"));
    EXPECT_THAT(platform::CallLog::Find("Haptics"), IsEmpty());
}

}  // namespace
