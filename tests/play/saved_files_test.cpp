/*
 * Runs the game again and again over one data folder, stops its disk, kills it or damages its
 * files, and checks what the next run finds. Each session notes the progress it reaches in a file
 * outside the data folder, and the next one calls ExpectNotedProgress() to find its own progress
 * among those lines. NoteSave() must come after that check, since it replaces the notes with the
 * present state. Results pass between sessions and the test through files, because a session may
 * end at any moment through EndChild().
 */
#include <fmt/ranges.h>
#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <map>

#include "backend/server_access.h"
#include "core/core_access.h"
#include "core/save_data/bucket_base.h"
#include "core/save_data/buckets.h"
#include "core/utils/compression.h"
#include "core/utils/json_serializer.h"
#include "core/vornel.h"
#include "engine/base/strings.h"
#include "game/director/pending_reward.h"
#include "game/hooks/bucket_gameplay.h"
#include "game/hooks/project_upgrades.h"
#include "gameplay_kit/upgrades/upgrade_manager.h"
#include "platform/flat_json.h"
#include "platform/preferences.h"
#include "play/seeded_play_test.h"
#include "support/child_process.h"
#include "support/temporary_folder.h"

namespace fs = std::filesystem;
using Fault = test::FaultyFiles::Fault;

namespace {

constexpr std::string_view UPGRADE = "UpgradeButton.OnPressed";
constexpr std::string_view OUTFIT = "PopUpProgressReward.OnRewardVideoClicked";

// Replaces what the file held. The stream is a temporary, so it is closed at the end of the
// statement and the bytes are out before a child can end.
void WriteFile(const fs::path& path, std::string_view bytes) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
}

/// Each run of the game notes the progress that the next one may find: that of its last pause, or any that it has had
/// since, because the game also saves by itself. A mixture of two is never right.
class SavedFiles : public test::SeededPlayTest {
protected:
    // A reward still owed counts as money: $300 with $200 pending reads $500, and still does once
    // the $200 is collected. All parts stand in one line, so that a mixture of two saves matches
    // no noted line.
    static std::string Progress() {
        return fmt::format("{} cases, ${}, office {}, prisoners {}", CasesSolved(), Money() + PendingReward::Amount(),
                           VNGameplay::UpgradeManager::Instance().GetLevel(ProjectUpgrades::OFFICE),
                           Vornel::GetList<std::string>(BucketGameplay::LEVEL_COMPLETED_LIST));
    }

    void NoteProgress() {
        const std::string progress = Progress();
        // This runs on every frame, so a state is added only when it differs from the last one
        // noted.
        if (!m_noted.empty() && m_noted.back() == progress) return;
        m_noted.push_back(progress);
        // The whole list is written anew, past Disk(), so a disk made to fail does not stop the
        // notes.
        WriteFile(NotesPath(), fmt::format("{}", fmt::join(m_noted, "\n")));
    }

    // After a completed save, falling back to anything earlier would be a loss, so the earlier
    // states are dropped.
    void NoteSave() {
        m_noted.clear();
        NoteProgress();
    }

    /// Waits for the first screen.
    void ExpectNotedProgress() {
        WaitUntil("a screen", [](const drive::Look& look) { return look.screen.has_value(); });
        // Before the first session has noted anything there is no file, and then nothing is
        // compared.
        if (const auto notes = platform::ReadWholeFile(NotesPath())) {
            EXPECT_THAT(engine::Split(*notes, '\n'), testing::Contains(Progress()));
        }
    }

    void PauseAndSave() {
        Pause();
        // If the disk failed, the save may or may not have got through, so the earlier states stay
        // allowed beside the new one.
        if (!Disk().HasFailed()) NoteSave();
        Resume();
    }

    /// Buys what can be bought, because that is when the game saves by itself.
    void PlayOn() {
        for (const std::string_view action : {UPGRADE, OUTFIT}) {
            // Looks again for each action, because the first tap can change what is on the screen.
            // A control that is not there is passed over.
            const drive::Look look = See();
            if (const auto* control = look.FindControl(action)) Driver().Tap(control->x, control->y);
        }
        if (See().ad) WatchVideo();
        MakeAMove();
        // About one move in 25 is followed by a pause, so most of the saves met in play are the
        // game's own.
        if (OneIn(25)) PauseAndSave();
    }

    /// By their path below the data folder.
    std::map<std::string, std::string> ReadSavedFiles() const {
        std::map<std::string, std::string> files;
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(DataFolder())) {
            if (!entry.is_regular_file()) continue;
            files[fs::relative(entry, DataFolder())] = platform::ReadWholeFile(entry.path()).value();
        }
        return files;
    }

    void RestoreSavedFiles(const std::map<std::string, std::string>& files) const {
        // Emptied first, or files that a former session added, such as the ones kept as damaged,
        // would mix with the restored ones.
        test::EmptyFolder(DataFolder());
        for (const auto& [name, bytes] : files) WriteFile(fs::path(DataFolder()) / name, bytes);
    }

    /// From the start screen, past whatever shows over it.
    void OpenNextCase() {
        // The condition also acts: it makes a move while a pop-up or an ad is in the way. It then
        // answers from the look taken before that move, so it comes true on a later look at the
        // earliest.
        WaitUntil("the next case", [&](const drive::Look& look) {
            if (look.screen != "StartScreen") return false;
            if (!look.popups.empty() || look.ad) MakeAMove();
            return look.popups.empty() && !look.ad && look.FindControl("StartScreen.StartGame");
        });
        OpenCase();
    }

    std::string ExpectedMoneyPath() const { return m_notesFolder.Path() + "/money"; }

private:
    std::string NotesPath() const { return m_notesFolder.Path() + "/progress"; }

    test::TemporaryFolder m_notesFolder;
    std::vector<std::string> m_noted;
};

PARADE_SEEDED_SUITE(SavedFiles, 1);

TEST_P(SavedFiles, AKillLeavesTheLastCompletedSave) {
    // Only the disk outlives a kill, so the moments that differ are those between two of its operations. Most of them
    // are the local backend's, so every other kill is aimed at a pause.
    for (int life = 0; life < 6; ++life) {
        const bool isAimed = life % 2 == 1;
        Disk().StopFailing();
        // Armed before the session begins, so the disk can already stop during the start. The
        // smaller limit of 40 holds for the first life, the one that finds no save.
        if (!isAimed) Disk().FailOperation(m_chance.Range(0, life == 0 ? 40 : 150), Fault::FROM_THEN_ON);
        NextSession([&] {
            ExpectNotedProgress();
            NoteSave();
            // Progress is noted before the disk is asked, so a save that got through in the very
            // frame of the failure is among the allowed states.
            EveryFrame([&] {
                NoteProgress();
                if (Disk().HasFailed()) test::EndChild();
            });
            // An unaimed life is meant to be ended by the callback above. If 2000 moves go by
            // without that, the disk was hardly used, and the assertion after the loop reports it.
            for (int moves = isAimed ? m_chance.Range(30, 80) : 2000; moves > 0; --moves) PlayOn();
            ASSERT_TRUE(isAimed) << "the game has stopped saving";

            // The upper limit is 0, 6 and 12 for lives 1, 3 and 5, so life 1 stops at the first
            // operation of the pause and later ones can get further into it.
            Disk().FailOperation(m_chance.Range(0, 3 * (life - 1)), Fault::FROM_THEN_ON);
            NoteProgress();
            PauseAndSave();
            test::EndChild();
        });
    }
    Disk().StopFailing();
    // The last start has a working disk, and the game must still be playable to the end of a case.
    NextSession([&] {
        ExpectNotedProgress();
        FinishACase();
    });
}

TEST_P(SavedFiles, ASolvedCaseOutlivesAKillAtAnyStepOfItsSave) {
    // A saved career comes first, so that every later session begins at the start screen with
    // notes to compare.
    NextSession([&] {
        FinishACase();
        PauseAndSave();
    });
    // The disk stops at each operation in turn from the arrest on, so a kill falls between every two of them, until
    // the turn at which the case's save is passed unharmed; then the case must be there.
    const std::string passed = ExpectedMoneyPath() + ".passed";
    // The child leaves the file as its signal, since a variable set in it would not reach this
    // loop. The limit of 40 ends the search if no turn passes unharmed.
    for (int operation = 0; operation < 40 && !fs::exists(passed); ++operation) {
        NextSession([&] {
            ExpectNotedProgress();
            NoteSave();
            OpenNextCase();
            HearStatements();
            Choose(Who::CULPRIT);
            Step(0.3);
            // Armed just before the press, so operations are counted from the arrest: turn 0 stops
            // at the first one, turn 1 at the second.
            Disk().FailOperation(operation, Fault::FROM_THEN_ON);
            // This callback only notes and does not end the child. The game plays on to the
            // verdict with its disk stopped, and nothing written after the fault can count.
            EveryFrame([&] { NoteProgress(); });
            Press("ChooseGuiltyWidget.ArrestPressed");
            WaitForScreen("LevelCompleteScreen");
            // A fault at the last step of the save leaves the new file in place.
            NoteProgress();
            if (Disk().HasFailed()) test::EndChild();
            // The save is through, so the states from before the arrest are no longer allowed: the
            // next session must find the case solved.
            NoteSave();
            WriteFile(passed, "");
            test::EndChild();
        });
    }
    ASSERT_TRUE(fs::exists(passed));

    // Doubled for a video, then killed in the jail: the doubled sum is kept, not the single one owed.
    Disk().StopFailing();
    NextSession([&] {
        ExpectNotedProgress();
        OpenNextCase();
        SolveCase();
        WaitForControl("LevelCompleteScreen.CollectDouble");
        // Worked out before the reward is taken, while the single sum is still pending: $500 with
        // $200 owed makes 500 + 2 * 200 = 900.
        WriteFile(ExpectedMoneyPath(), std::to_string(Money() + 2 * PendingReward::Amount()));
        TakeReward("LevelCompleteScreen.CollectDouble");
        // Ends with no pause after the reward, so the doubled sum must have been saved by the game
        // itself.
        test::EndChild();
    });
    NextSession([&] {
        WaitForScreen("StartScreen");
        const auto noted = platform::ReadWholeFile(ExpectedMoneyPath());
        ASSERT_TRUE(noted);
        // Money() is compared alone, because Progress() would count a reward still owed as if it
        // had been paid.
        EXPECT_EQ(std::to_string(Money()), *noted);
    });
}

TEST_P(SavedFiles, AFullDiskStopsOnlyTheSaving) {
    // It fills during the very first start, and there is room again before the end.
    Disk().FailOperation(m_chance.Range(0, 30), Fault::FROM_THEN_ON);
    NextSession([&] {
        FinishACase();
        PauseAndSave();
        // Makes sure that the fault was met, or the session would have shown nothing about a full
        // disk.
        ASSERT_TRUE(Disk().HasFailed());
        Disk().StopFailing();
        // The pause above met a failed disk, yet only this progress is allowed from here on, so it
        // has to reach the disk once there is room.
        NoteSave();
    });

    // It fills during play, and stays full.
    Disk().StopFailing();
    NextSession([&] {
        ExpectNotedProgress();
        NoteSave();
        Disk().FailOperation(m_chance.Range(0, 60), Fault::FROM_THEN_ON);
        EveryFrame([this, isFull = false]() mutable {
            // The exchange gives the state of the frame before. If the disk fills in frame 10,
            // that frame is still noted, because its save may have got through, and from frame 11
            // on nothing is.
            if (!std::exchange(isFull, Disk().HasFailed())) NoteProgress();
        });
        for (int moves = 0; moves < 2000 && !Disk().HasFailed(); ++moves) PlayOn();
        // With the disk full, a case must still be playable to its end, though none of it needs to
        // be found later.
        FinishACase();
    });

    // Even the first operation of this start fails, and the progress saved earlier must show all
    // the same.
    Disk().FailOperation(0, Fault::FROM_THEN_ON);
    NextSession([&] { ExpectNotedProgress(); });
}

TEST_P(SavedFiles, ADamagedFileCostsOnlyWhatItHeld) {
    NextSession([&] {
        FinishACase();
        PauseAndSave();
    });
    const auto whole = ReadSavedFiles();
    ASSERT_THAT(whole, testing::Contains(testing::Key("preferences.json")));

    auto allDamaged = whole;
    bool isCut = OneIn(2);
    for (auto& [name, bytes] : allDamaged) {
        // Cuts and scrambles take turns from a random beginning, so both kinds occur in a run, and
        // another seed can swap which file gets which.
        isCut = !isCut;
        // Works on the entry of allDamaged itself, which thereby gathers every damage for the last
        // session. Each session in the loop gets a whole set with this one file replaced.
        isCut ? CutShort(bytes) : Scramble(bytes);
        SCOPED_TRACE(name + (isCut ? " cut short" : " scrambled"));
        auto files = whole;
        files[name] = bytes;
        RestoreSavedFiles(files);
        NextSession([&] {
            // The progress is read from the preferences, so with that file damaged the game only
            // has to be playable. Damage to another file must leave the progress as noted.
            if (name == "preferences.json") return FinishACase();
            ExpectNotedProgress();
            WaitForControl("StartScreen.StartGame");
            Step(2);
        });
    }
    RestoreSavedFiles(allDamaged);
    NextSession([&] { FinishACase(); });
}

/// The entries of a bucket's record in a preference file.
VNCore::Table RecordIn(const std::string& file, std::string_view bucket) {
    // The record is a text of JSON inside the file's JSON, and its data is compressed again. A
    // bucket that is absent, is no text or does not unpack gives an empty table.
    for (const auto& [key, value] : platform::ReadFlatObject(file).entries) {
        const auto* text = std::get_if<std::string>(&value);
        if (key != bucket || !text) continue;
        const VNCore::Value record = VNCore::Utils::JsonSerializer::JsonDecode(*text);
        const auto* table = record.As<VNCore::Table>();
        return table ? VNCore::SaveData::BucketBase::BuildDecompressedData(*table).value_or(VNCore::Table())
                     : VNCore::Table();
    }
    return {};
}

TEST_P(SavedFiles, ACareerDamagedNowAndGoodBeforeOutlivesTwoStartsThatReachNoCase) {
    using VNCore::Table;
    using VNCore::Value;
    using VNCore::Utils::JsonSerializer;
    NextSession([&] {
        FinishACase();
        FinishACase();
        // Twice, so that both generations hold the career.
        PauseAndSave();
        PauseAndSave();
    });
    const std::string path = DataFolder() + "/preferences.json";
    const auto good = ReadSavedFiles();
    const char* buckets[] = {"BUCKET_GAMEPLAY", "BUCKET_GAMEPLAYSUBMODULE"};
    for (const char* bucket : buckets) {
        // The comparisons at the end expect the same career in both generations, so they must
        // agree from the beginning.
        ASSERT_TRUE(RecordIn(good.at("preferences.json"), bucket) ==
                    RecordIn(good.at("preferences.json.previous"), bucket));
    }
    // Each of these is valid JSON, so the file parses and the record unpacks. Only the values
    // themselves can show that the career is damaged.
    for (const Value& damage : {Value(nullptr), Value(VNCore::List{}), Value(Table{}), Value(-1)}) {
        SCOPED_TRACE(JsonSerializer::JsonEncode(damage).value_or("?"));
        RestoreSavedFiles(good);
        {
            platform::Preferences file(Disk(), path);
            for (const char* bucket : buckets) {
                Table career = RecordIn(good.at("preferences.json"), bucket);
                // Walks a copy, because the loop changes the table.
                for (const auto& entry : Table(career)) career.Set(entry.key, damage);
                const std::string entries = JsonSerializer::JsonEncode(career).value();
                file.SetString(bucket, JsonSerializer::JsonEncode(
                                           Table{{"compressed", true},
                                                 {"data", VNCore::Utils::Compression::CompressStringGZip(entries)}})
                                           .value());
            }
            // Its generation before is the good file.
            ASSERT_TRUE(file.Flush());
        }
        // Each start saves once. After one save the good file could still be there as the previous
        // generation, but a second would push it out if the damaged career were taken for good.
        for (int start = 0; start < 2; ++start) {
            NextSession([&] {
                WaitUntil("a screen", [](const drive::Look& look) { return look.screen.has_value(); });
                PauseAndSave();
            });
        }
        const auto after = ReadSavedFiles();
        // Without the hint's count of the office upgrade, which each start raises by itself.
        const auto career = [](const std::string& file, const char* bucket) {
            Table entries = RecordIn(file, bucket);
            for (const auto& entry : Table(entries)) {
                if (entry.key.starts_with("upgrade_afford_cost")) entries.Remove(entry.key);
            }
            return JsonSerializer::JsonEncode(entries);
        };
        for (const char* bucket : buckets) {
            SCOPED_TRACE(bucket);
            const auto expected = career(good.at("preferences.json"), bucket);
            // The career must be back in both generations, so that the next save does not lose it
            // either.
            EXPECT_EQ(career(after.at("preferences.json"), bucket), expected);
            EXPECT_EQ(career(after.at("preferences.json.previous"), bucket), expected);
        }
    }
}

TEST_P(SavedFiles, ADamagedPreferenceOrCredentialCostsOnlyThatEntryAndNeverThePlayer) {
    NextSession([&] {
        FinishACase();
        FinishACase();
        PauseAndSave();
    });
    const auto whole = ReadSavedFiles();
    // The same, but for a sound setting saved as a text.
    NextSession([&] {
        ExpectNotedProgress();
        // Past the checks of a write, as damage on disk would be.
        using VNCore::Utils::JsonSerializer;
        const std::string entries = JsonSerializer::JsonEncode(VNCore::Table{{"MUSIC_ENABLED", "on"}}).value();
        platform::Service<platform::Preferences>().SetString(
            "Audio",
            JsonSerializer::JsonEncode(
                VNCore::Table{{"compressed", true}, {"data", VNCore::Utils::Compression::CompressStringGZip(entries)}})
                .value());
        PauseAndSave();
    });
    const auto withTextForSound = ReadSavedFiles();
    // Gives an empty text if the file has no such entry, which the assertion below rules out for
    // the undamaged credentials.
    const auto idIn = [](const std::string& credentials) {
        for (const auto& [key, value] : platform::ReadFlatObject(credentials).entries) {
            if (key == "authPlayerId") return std::get<std::string>(value);
        }
        return std::string();
    };
    const std::string playerId = idIn(whole.at("credentials.json"));
    ASSERT_FALSE(playerId.empty());

    using Files = std::map<std::string, std::string>;
    // Fails if the text is not found, since the damage would then do nothing unnoticed. In the
    // first damage the old text of GDPR moves to a key "was", so the file stays valid JSON and
    // only the kind of that one entry is wrong.
    const auto replaceIn = [](std::string& bytes, const std::string& from, const std::string& to) {
        const std::size_t at = bytes.find(from);
        ASSERT_NE(at, std::string::npos) << from;
        bytes.replace(at, from.size(), to);
    };
    const auto cut = [](std::string& bytes, double fraction) { bytes.resize(bytes.size() * fraction); };
    const std::string playerFile = "local_backend/players/" + playerId + ".json";
    // What each damage costs, and the name under which it is kept, if that is a name of its own.
    const std::tuple<const char*, std::function<void(Files&)>, bool, std::string> damages[] = {
        {"a preference of the wrong kind",
         [&](Files& files) { replaceIn(files["preferences.json"], R"("GDPR": ")", R"("GDPR": true, "was": ")"); }, true,
         ""},
        {"bad UTF-8 in a preference",
         [&](Files& files) {
             // The byte FF occurs nowhere in valid UTF-8, while the JSON around it stays whole.
             replaceIn(files["preferences.json"], R"("authInstallId": ")", "\"authInstallId\": \"\xFF");
         },
         true, ""},
        {"the preferences cut at a tenth", [&](Files& files) { cut(files["preferences.json"], 0.1); }, true, ""},
        {"the preferences cut at a half", [&](Files& files) { cut(files["preferences.json"], 0.5); }, true, ""},
        {"the preferences cut near their end", [&](Files& files) { cut(files["preferences.json"], 0.95); }, true, ""},
        {"the credentials cut", [&](Files& files) { cut(files["credentials.json"], 0.5); }, true, ""},
        {"the credentials and their previous generation cut within the key",
         [&](Files& files) {
             for (const char* name : {"credentials.json", "credentials.json.previous"}) {
                 std::string& bytes = files[name];
                 // The name with its quotes takes 17 of the 30 bytes, so 13 are left after it and
                 // the file ends inside the value. Both generations are cut alike, so neither can
                 // stand in for the other.
                 bytes.resize(bytes.find("\"authCreationKey\"") + 30);
             }
         },
         false, ""},
        {"a sound setting of the wrong kind", [&](Files& files) { files = withTextForSound; }, true,
         "Audio.bucket.damaged"},
        {"the response cache cut", [&](Files& files) { cut(files["tolva_cache.dat.gz1"], 0.5); }, true,
         "tolva_cache.dat.gz1.damaged"},
        {"the backend's record of the player cut", [&](Files& files) { cut(files[playerFile], 0.5); }, true,
         playerFile + ".damaged"},
    };
    for (const auto& [what, damage, keepsPlayer, kept] : damages) {
        SCOPED_TRACE(what);
        auto files = whole;
        damage(files);
        RestoreSavedFiles(files);
        // Every draft name leads elsewhere, where nothing may be written.
        const test::TemporaryFolder elsewhere;
        for (const auto& [name, bytes] : whole) {
            const std::string target = elsewhere.Path() + "/" + fs::path(name).filename().string();
            WriteFile(target, "elsewhere");
            fs::create_symlink(target, fs::path(DataFolder()) / (name + ".tmp"));
        }
        NextSession([&] {
            ExpectNotedProgress();
            // The id has to change for the one damage that spoils both generations of the
            // credentials. The progress above must be found even then.
            EXPECT_EQ(VNCore::Arbor::Server()->GetPlayerID() == playerId, keepsPlayer);
            FinishACase();
        });
        for (const auto& entry : fs::directory_iterator(elsewhere.Path())) {
            // Had the game written a draft through one of the links, its target would hold other
            // bytes now.
            EXPECT_EQ(platform::ReadWholeFile(entry.path()), "elsewhere") << entry.path();
        }
        if (!kept.empty()) EXPECT_TRUE(fs::is_regular_file(fs::path(DataFolder()) / kept)) << kept;
    }
}

}  // namespace
