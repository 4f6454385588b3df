/*
 * Puts the preferences, the credential stores and the file layer below them through cuts, damage,
 * failing operations and foreign things at their names, and checks what the next start reads. A
 * store is opened on files in a temporary folder, changed in memory and written by a flush, which
 * also looks after a previous generation beside the file. Opening merges the two: what the file
 * has lost comes from the generation before, and damaged bytes are kept under names ending in
 * ".damaged". FaultyFiles makes a chosen file operation fail, counted from the call that arms it,
 * so a test arms it right before the step it means.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <set>

#include "platform/clock.h"
#include "platform/desktop/desktop_credentials.h"
#include "platform/log.h"
#include "platform/preferences.h"
#include "platform/service.h"
#include "support/faulty_files.h"
#include "support/temporary_folder.h"

using namespace platform;
using test::FaultyFiles;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

class Storage : public testing::Test {
protected:
    // Reads the files afresh, so a second store opened beside the first shows what a new start of
    // the game would find, without anything still unflushed.
    Preferences Open() { return {m_files, m_path}; }
    Preferences Open(const std::string& path) { return {m_files, path}; }

    // Must stay the first member: the initializers below use its path, and being destroyed last it
    // outlives the files object that works in it.
    test::TemporaryFolder m_folder;
    FaultyFiles m_files{m_folder.Path(), m_folder.Path()};
    std::string m_path = m_folder.Path() + "/preferences.json";
    std::string m_previousPath = m_path + ".previous";
};

TEST_F(Storage, PreferencesKeepTheirKindsAndLastOnlyOnceFlushed) {
    Preferences preferences = Open();
    preferences.SetInt("int", -7);
    preferences.SetFloat("whole", 3);
    preferences.SetFloat("tenth", 0.1f);
    // JSON has no number for NaN or infinity. They are stored as 0 and as the largest float, so
    // that one odd value cannot make the whole file unreadable.
    preferences.SetFloat("nan", std::nanf(""));
    preferences.SetFloat("infinite", std::numeric_limits<float>::infinity());
    preferences.SetString("text", "año \"1\"\n");
    preferences.SetString("not UTF-8", "a\xFF");
    preferences.SetInt("deleted", 1);
    preferences.DeleteKey("deleted");
    // Nothing has been flushed yet, so a new start does not see the change.
    EXPECT_FALSE(Open().HasKey("int"));
    ASSERT_TRUE(preferences.Flush());

    const Preferences again = Open();
    EXPECT_EQ(again.GetInt("int"), -7);
    // An integer can be read as a float, but not as a string, where the fallback is returned.
    EXPECT_EQ(again.GetFloat("int"), -7);
    EXPECT_EQ(again.GetString("int", "fallback"), "fallback");
    // A number by its meaning: 3.0 is 3, 0.1 is no integer.
    EXPECT_EQ(again.GetInt("whole", 99), 3);
    EXPECT_EQ(again.GetInt("tenth", 99), 99);
    EXPECT_EQ(again.GetFloat("tenth"), 0.1f);
    // The fallback of 1 is not used: the entry exists and its value is 0.
    EXPECT_EQ(again.GetFloat("nan", 1), 0);
    EXPECT_EQ(again.GetFloat("infinite"), std::numeric_limits<float>::max());
    EXPECT_EQ(again.GetString("text"), "año \"1\"\n");
    // The text had a byte that is not valid UTF-8, yet the entry survives writing and reading, and
    // the entries around it do too.
    EXPECT_TRUE(again.HasKey("not UTF-8"));
    EXPECT_FALSE(again.HasKey("deleted"));

    preferences.DeleteAll();
    preferences.Flush();
    // DeleteAll also works in memory first. If the flush let the generation before fill the gaps
    // again, the deleted key would return here.
    EXPECT_FALSE(Open().HasKey("int"));
}

TEST_F(Storage, HugeNumbersInThePreferencesSaturate) {
    // The first number is the largest 64-bit unsigned one, the second is below the range of an
    // int, and 1e300 is far above the largest float. A plain conversion would wrap or be
    // undefined, so each stops at the nearest limit.
    m_files.Replace(m_path, R"({"high": 18446744073709551615, "low": -99999999999, "real": 1e300})");
    const Preferences preferences = Open();
    EXPECT_EQ(preferences.GetInt("high"), std::numeric_limits<int>::max());
    EXPECT_EQ(preferences.GetInt("low"), std::numeric_limits<int>::min());
    EXPECT_EQ(preferences.GetFloat("real"), std::numeric_limits<float>::max());
}

TEST_F(Storage, EveryEscapeOfAHandWrittenFileReadsAsMeant) {
    m_files.Replace(m_path, R"({"text": "\"\\\/\b\f\n\r\t\u00e9\ud83d\ude00", "bad": "\x"})");
    const Preferences preferences = Open();
    EXPECT_EQ(preferences.GetString("text"), "\"\\/\b\f\n\r\t\u00e9\U0001F600");
    // JSON knows no escape \x, so this entry is dropped as damaged while the one before it stays.
    EXPECT_FALSE(preferences.HasKey("bad"));
}

TEST_F(Storage, FailingEachOperationOfAFlushLeavesTheOldOrTheNewContentWhole) {
    // Write, sync, rename, sync of the folder: first for the generation before, which may fail alone, then the file.
    const std::pair<FaultyFiles::Fault, std::vector<std::string>> expected[] = {
        {FaultyFiles::Fault::ONCE, {"newnew", "newnew", "newnew", "newnew", "oldold", "oldold", "oldold", "newnew"}},
        {FaultyFiles::Fault::FROM_THEN_ON,
         {"oldold", "oldold", "oldold", "oldold", "oldold", "oldold", "oldold", "newnew"}},
    };
    for (const auto& [fault, expectedSurvivors] : expected) {
        std::vector<std::string> survivors;
        // The loop needs no count of operations: it ends with the first number that the flush
        // never reaches, when HasFailed stays false.
        for (int operation = 0;; ++operation) {
            // Each round writes the old content again first, so a survivor can only be this
            // round's old or new state.
            Preferences start = Open();
            start.SetString("a", "old");
            start.SetString("b", "old");
            ASSERT_TRUE(start.Flush());
            Preferences preferences = Open();
            preferences.SetString("a", "new");
            preferences.SetString("b", "new");

            m_files.FailOperation(operation, fault);
            const bool flushed = preferences.Flush();
            m_files.StopFailing();
            if (!m_files.HasFailed()) break;
            survivors.push_back(Open().GetString("a") + Open().GetString("b"));
            // A single failure among the first four costs just the generation before, and the
            // flush still succeeds. Failing at 7 leaves the new content in place, as the rename is
            // done, but reports false because its lasting is not assured.
            EXPECT_EQ(flushed, fault == FaultyFiles::Fault::ONCE && operation < 4);

            // A failed flush must leave the store able to try again, and the retry must leave no
            // draft behind in the folder.
            EXPECT_TRUE(preferences.Flush());
            EXPECT_EQ(Open().GetString("b"), "new");
            EXPECT_THAT(m_files.List(m_folder.Path()), ElementsAre("preferences.json", "preferences.json.previous"));
        }
        EXPECT_EQ(survivors, expectedSurvivors);
        std::filesystem::remove(m_path);
        std::filesystem::remove(m_previousPath);
    }
}

TEST_F(Storage, ADamagedEntryCostsOnlyItselfAndIsKeptAside) {
    struct Case {
        const char* damage;
        std::string content;
        std::vector<std::string> kept;
        // Part of the bytes that must turn up in the copy beside the file, so a person can still
        // recover them.
        const char* setAside;
    };
    // In each case one entry between or after sound ones is damaged. The brackets inside the
    // quoted "]}" must not end the nested value early. The 12 at the cut is refused as well, for
    // it may be the beginning of a longer number.
    const std::vector<Case> cases = {
        {"a value of the wrong kind", R"({"a": 1, "GDPR": true, "b": "x"})", {"a", "b"}, R"("GDPR": true)"},
        {"a nested value", R"({"a": 1, "GDPR": {"c": [1, "]}"]}, "b": "x"})", {"a", "b"}, R"("c": [1, "]}"])"},
        {"bad UTF-8 in a text", "{\"a\": 1, \"GDPR\": \"x\xFFy\", \"b\": \"x\"}", {"a", "b"}, "\"x\xFFy\""},
        {"bad UTF-8 in a name", "{\"a\": 1, \"GD\xC0PR\": 2, \"b\": \"x\"}", {"a", "b"}, "\"GD\xC0PR\": 2"},
        {"a lone surrogate", R"({"a": 1, "GDPR": "\ud800", "b": "x"})", {"a", "b"}, R"("\ud800")"},
        {"a damaged byte between entries",
         "{\n  \"a\": 1,\n  \"GDPR\" 7,\n  \"b\": \"x\"\n}",
         {"a", "b"},
         "\"GDPR\" 7"},
        {"a damaged byte in a number",
         "{\n  \"a\": 1,\n  \"GDPR\": 1x2,\n  \"b\": \"x\"\n}",
         {"a", "b"},
         "\"GDPR\": 1x2"},
        {"a cut after a number", R"({"a": 1, "b": "x", "GDPR": 12)", {"a", "b"}, R"("GDPR": 12)"},
    };
    for (const Case& damaged : cases) {
        SCOPED_TRACE(damaged.damage);
        test::EmptyFolder(m_folder.Path());
        m_files.Replace(m_path, damaged.content);

        Preferences preferences = Open();
        EXPECT_EQ(preferences.GetInt("a"), 1);
        EXPECT_EQ(preferences.GetString("b"), "x");
        EXPECT_FALSE(preferences.HasKey("GDPR"));
        EXPECT_THAT(m_files.Read(m_path + ".damaged").value_or(""), HasSubstr(damaged.setAside));

        preferences.SetInt("fresh", 1);
        // The flush writes a whole file again, so the next opening finds no damage and has no
        // reason for a second copy.
        ASSERT_TRUE(preferences.Flush());
        EXPECT_EQ(Open().GetString("b"), "x");
        EXPECT_FALSE(m_files.Exists(m_path + ".damaged-2"));
    }
}

TEST_F(Storage, AFileCutAnywhereKeepsEveryWholeEntryBeforeTheCut) {
    Preferences written = Open();
    written.SetInt("a", -12);
    written.SetString("b", "t\u00e9xt, \"quoted\"\n");
    written.SetFloat("c", 0.25f);
    written.SetInt("d", 40);
    ASSERT_TRUE(written.Flush());
    const std::string whole = m_files.Read(m_path).value();
    std::filesystem::remove(m_previousPath);

    // Every cut that loses at least three bytes is tried, from the empty file on. In all of them d
    // lacks its end, so it must never appear, not even as 4 instead of 40.
    for (std::size_t length = 0; length < whole.size() - 2; ++length) {
        SCOPED_TRACE(whole.substr(0, length));
        test::EmptyFolder(m_folder.Path());
        m_files.Replace(m_path, whole.substr(0, length));
        const Preferences cut = Open();
        const std::string_view before(whole.data(), length);
        // An entry is whole once the comma after it is there; a number cut short would read as another.
        EXPECT_EQ(cut.HasKey("a"), before.find("-12,") != std::string_view::npos);
        // A text shows its own end, so the closing quote is enough, without the comma that a
        // number needs.
        EXPECT_EQ(cut.HasKey("b"), before.find("\\n\"") != std::string_view::npos);
        EXPECT_EQ(cut.HasKey("c"), before.find("0.25,") != std::string_view::npos);
        EXPECT_FALSE(cut.HasKey("d"));
        // An entry that is present must have its full value. Cut to "-1", the first would still
        // parse, but as another number.
        if (cut.HasKey("a")) EXPECT_EQ(cut.GetInt("a"), -12);
        if (cut.HasKey("b")) EXPECT_EQ(cut.GetString("b"), "t\u00e9xt, \"quoted\"\n");
        if (cut.HasKey("c")) EXPECT_EQ(cut.GetFloat("c"), 0.25f);
    }
}

TEST_F(Storage, ThePreviousGenerationServesWhenNothingOfTheFileCanBeRead) {
    // In turn: an empty file, a root that is no object, a bad byte at the start, nesting deep
    // enough to exhaust a recursive reader, and an object cut after its first entry.
    for (const std::string& content : {std::string(), std::string("[1]"), std::string("\xFF{}"),
                                       std::string(100'000, '['), std::string(R"({"a": 2, )")}) {
        SCOPED_TRACE(content.substr(0, 10));
        test::EmptyFolder(m_folder.Path());
        // The second round reads what the first wrote, so the file then holds both "only in"
        // names, and the generation before it just the first.
        for (const int generation : {1, 2}) {
            Preferences preferences = Open();
            preferences.SetInt("a", generation);
            preferences.SetInt(fmt::format("only in {}", generation), 1);
            ASSERT_TRUE(preferences.Flush());
        }
        m_files.Replace(m_path, content);

        Preferences preferences = Open();
        // The cut object still gives its own a, 2. From the other contents nothing can be read, so
        // a is 1, from the generation before.
        EXPECT_EQ(preferences.GetInt("a"), content.empty() || content[0] != '{' ? 1 : 2);
        // Missing from all five contents, so it comes from the generation before, even beside the
        // a = 2 of the cut file. The name "only in 2" was in the replaced file alone and is lost.
        EXPECT_TRUE(preferences.HasKey("only in 1"));
        EXPECT_FALSE(preferences.HasKey("only in 2"));
        preferences.SetInt("fresh", 1);
        ASSERT_TRUE(preferences.Flush());
        // A cut after a comma loses no byte of any entry, so there is nothing to keep.
        const bool isCutAfterAnEntry = content.starts_with('{');
        EXPECT_EQ(m_files.Read(m_path + ".damaged"), isCutAfterAnEntry ? std::nullopt : std::optional(content));
        EXPECT_EQ(Open().GetInt("fresh"), 1);
    }
}

TEST_F(Storage, AFileOfFarMoreEntriesThanTheGameWritesIsNotTrusted) {
    // After two flushes the file holds 2 and the generation before it 1, so the value read below
    // tells which one served.
    for (const int generation : {1, 2}) {
        Preferences preferences = Open();
        preferences.SetInt("a", generation);
        ASSERT_TRUE(preferences.Flush());
    }
    // Each name twice, as a careless merge would leave them. The game never writes that, so the first counts.
    const auto entries = [](int count) {
        std::string text = "{\n";
        for (int entry = 0; entry < count; ++entry)
            text += fmt::format("\"k{}\": 0,\n\"k{}\": {},\n", entry, entry, entry);
        return text + "\"a\": 3\n}";
    };
    m_files.Replace(m_path, entries(20'000));
    EXPECT_EQ(Open().GetInt("k19999"), 0);

    // This makes 2 * 50001 + 1 = 100003 entries. The file is well formed, so its size in entries
    // is the one reason to reject it.
    const std::string tooMany = entries(50'001);
    m_files.Replace(m_path, tooMany);
    // Then the generation before the last flush serves.
    Preferences preferences = Open();
    // Neither the a = 3 nor any k of the file is taken over: past the limit the file is dropped as
    // a whole, not read up to the limit.
    EXPECT_EQ(preferences.GetInt("a"), 1);
    EXPECT_FALSE(preferences.HasKey("k1"));
    // The repeats of the first file are the first copy of damage, this the latest.
    EXPECT_TRUE(m_files.Read(m_path + ".damaged-2") == tooMany);
}

TEST_F(Storage, AnyDamagedEntryComesFromThePreviousGeneration) {
    // The setting is cut, lacks its colon, has the wrong kind three times and holds a bad byte.
    // The a beside it is sound in each text.
    const char* const damages[] = {
        R"({"a": 2, "GDPR": "ne)",      "{\n  \"a\": 2,\n  \"GDPR\" \"new\",\n  \"b\": 2\n}",
        R"({"a": 2, "GDPR": false})",   R"({"a": 2, "GDPR": null})",
        R"({"a": 2, "GDPR": ["new"]})", "{\"a\": 2, \"GDPR\": \"n\xFFw\"}",
    };
    for (const char* content : damages) {
        SCOPED_TRACE(content);
        test::EmptyFolder(m_folder.Path());
        for (const char* generation : {"old", "new"}) {
            Preferences preferences = Open();
            preferences.SetString("GDPR", generation);
            ASSERT_TRUE(preferences.Flush());
        }
        m_files.Replace(m_path, content);
        Preferences preferences = Open();
        // The a comes from the damaged file and the setting from the generation before. The rescue
        // works entry by entry, so one loss does not turn the other values back.
        EXPECT_EQ(preferences.GetInt("a"), 2);
        EXPECT_EQ(preferences.GetString("GDPR", "absent"), "old");
        EXPECT_TRUE(preferences.Flush());
        // The rescued value is part of what the flush writes, so it no longer depends on the older
        // file at the next start.
        EXPECT_EQ(Open().GetString("GDPR", "absent"), "old");
    }

    // With nothing further back, a damaged value is absent. Of a repeated name the first entry stands.
    for (const auto& [content, expected] :
         {std::pair{R"({"GDPR": false})", "absent"}, std::pair{R"({"GDPR": "first", "GDPR": "later"})", "first"}}) {
        test::EmptyFolder(m_folder.Path());
        m_files.Replace(m_path, content);
        EXPECT_EQ(Open().GetString("GDPR", "absent"), expected) << content;
    }
}

TEST_F(Storage, ADamagedGenerationBeforeIsKeptBeforeAFlushReplacesIt) {
    // Both generations are damaged: the file is cut within a name, and the one before it is not an
    // object.
    m_files.Replace(m_path, R"({"a": 1, "b)");
    m_files.Replace(m_previousPath, "[1]");
    Preferences preferences = Open();
    preferences.SetInt("fresh", 1);
    ASSERT_TRUE(preferences.Flush());
    EXPECT_EQ(platform::ReadWholeFile(m_previousPath + ".damaged"), "[1]");
    // Since the loaded file was damaged, it does not become the generation before. That place gets
    // the new content too, which is why "fresh" is found there.
    EXPECT_EQ(Open(m_previousPath).GetInt("fresh"), 1);
}

TEST_F(Storage, AFlushThatFindsTheDiskFullTriesOnceMoreWhenRoomIsMade) {
    // The round without room comes first, so its reopened store finds no file at all and reads 0.
    // Swapped, it would read the 3 of the other round.
    for (const bool makesRoom : {false, true}) {
        SCOPED_TRACE(makesRoom);
        Preferences preferences = Open();
        int asked = 0;
        // The owner is asked when a write finds the disk full, and its answer decides: true brings
        // one more try, false gives up. It is asked once per flush, so a disk that stays full
        // cannot cause an endless loop.
        preferences.OnDiskFull([&] {
            ++asked;
            if (makesRoom) m_files.StopFailing();
            return makesRoom;
        });
        preferences.SetInt("cases", 3);
        // From the first operation on every one fails with "no space", until the callback lifts
        // the fault.
        m_files.FailOperation(0, FaultyFiles::Fault::FROM_THEN_ON, ENOSPC);
        EXPECT_EQ(preferences.Flush(), makesRoom);
        EXPECT_EQ(asked, 1);
        m_files.StopFailing();
        EXPECT_EQ(Open().GetInt("cases"), makesRoom ? 3 : 0);
    }
}

TEST_F(Storage, NumbersAreReadByTheirMeaning) {
    // Texts that spell a number count as that number, blanks around it included. With 8.5 and
    // "eight" there is no integer to be had, so the fallback is returned and nothing is rounded.
    m_files.Replace(m_path, R"({"text": "8", "real": 8.0, "spaced": " 1160 ", "fraction": 8.5, "word": "eight"})");
    const Preferences preferences = Open();
    EXPECT_EQ(preferences.GetInt("text"), 8);
    EXPECT_EQ(preferences.GetInt("real"), 8);
    EXPECT_EQ(preferences.GetInt("spaced"), 1160);
    EXPECT_EQ(preferences.GetFloat("spaced"), 1160);
    EXPECT_EQ(preferences.GetInt("fraction", -1), -1);
    EXPECT_EQ(preferences.GetInt("word", -1), -1);
}

TEST_F(Storage, OnlyAFileThatPassedInFullBecomesTheGenerationBefore) {
    for (const char* generation : {"good", "damaged"}) {
        Preferences preferences = Open();
        preferences.SetString("record", generation);
        ASSERT_TRUE(preferences.Flush());
    }
    // An owner that finds its record damaged as the store opens, and mends it from the generation before.
    {
        Preferences preferences = Open();
        // The generation before stays within reach after opening, as a pointer to the stored
        // entry, or null if there was none.
        ASSERT_NE(preferences.StoredBefore("record"), nullptr);
        EXPECT_EQ(std::get<std::string>(*preferences.StoredBefore("record")), "good");
        preferences.SetEntry("record", *preferences.StoredBefore("record"));
        // To the store the file looked whole, as just the owner can judge the record. Without this
        // call the flush would make the bad file the generation before and so push out the last
        // good record. It has to come before the flush.
        preferences.SetLoadedDamaged();
        ASSERT_TRUE(preferences.Flush());
    }
    EXPECT_EQ(Open(m_previousPath).GetString("record"), "good");
    EXPECT_EQ(Open().GetString("record"), "good");
    // A file that passed rotates as ever.
    Preferences preferences = Open();
    preferences.SetInt("other", 2);
    ASSERT_TRUE(preferences.Flush());
    // The file as it was before this flush has moved back one place: it holds the mended record,
    // but not yet "other".
    EXPECT_FALSE(Open(m_previousPath).HasKey("other"));
    EXPECT_EQ(Open(m_previousPath).GetString("record"), "good");
}

TEST_F(Storage, OfTheDamageOfAFileTheFirstAndTheLatestAreKeptAndTheSameBytesOnce) {
    // The empty file comes first and keeps its place in ".damaged". Each later damage replaces the
    // one in ".damaged-2", so after the last "[1]", equal to the copy already there, two files
    // remain and not six.
    const std::vector<std::string> damaged = {"", R"({"a": 1, "b)", "[1]", R"({"a": 1, "b": {}})", "[1]", "[1]"};
    for (const std::string& content : damaged) {
        m_files.Replace(m_path, content);
        // Opening finds the damage, and the flush then writes a sound file, so the next round
        // damages a healthy store again.
        Preferences preferences = Open();
        preferences.SetInt("fresh", 1);
        EXPECT_TRUE(preferences.Flush());
    }
    EXPECT_EQ(m_files.Read(m_path + ".damaged"), damaged[0]);
    EXPECT_EQ(m_files.Read(m_path + ".damaged-2"), "[1]");
    EXPECT_FALSE(m_files.Exists(m_path + ".damaged-3"));

    // Nor does a start that is killed before its first save keep another copy of the same damage.
    for (int start = 0; start < 3; ++start) {
        m_files.Replace(m_path, R"({"a": 1, "b": {}})");
        // Opening alone makes the copy, without any flush. Three starts on the same bytes leave
        // one copy, in place of the latest.
        const Preferences killed = Open();
    }
    EXPECT_THAT(m_files.Read(m_path + ".damaged-2").value_or(""), HasSubstr(R"("b": {})"));
    EXPECT_FALSE(m_files.Exists(m_path + ".damaged-3"));
}

TEST_F(Storage, ADamagedFileThatCannotBeSetAsideIsNotOverwritten) {
    m_files.Replace(m_path, "damaged");
    // The copy fails while the store is being opened. Opening still succeeds, but the copy remains
    // owed.
    m_files.FailOperation(0);
    Preferences preferences = Open();
    preferences.SetInt("fresh", 1);

    m_files.FailOperation(0);
    // The flush tries the copy again before it touches the file. As that fails too, it refuses to
    // write, since these bytes exist nowhere else.
    EXPECT_FALSE(preferences.Flush());
    EXPECT_EQ(m_files.Read(m_path), "damaged");

    // With no fault left the same call first makes the copy and then saves. The change made in
    // memory was kept through the refusal.
    EXPECT_TRUE(preferences.Flush());
    EXPECT_EQ(m_files.Read(m_path + ".damaged"), "damaged");
}

TEST_F(Storage, WhatIsNotAPlainFileIsNeitherReadNorWrittenNorDeleted) {
    const std::string outside = m_folder.Path() + "/outside";
    ASSERT_TRUE(m_files.Replace(outside, "outside"));
    // Links are included because following one would read or overwrite a file elsewhere, and a
    // pipe because opening it can block until somebody writes to it.
    const std::pair<const char*, std::function<void()>> plants[] = {
        {"a folder", [&] { m_files.CreateFolder(m_path) && m_files.Replace(m_path + "/inside", "inside"); }},
        {"a pipe", [&] { mkfifo(m_path.c_str(), 0600); }},
        {"a link", [&] { symlink(outside.c_str(), m_path.c_str()); }},
        {"a link to nowhere", [&] { symlink((m_folder.Path() + "/nowhere").c_str(), m_path.c_str()); }},
    };
    for (const auto& [kind, plant] : plants) {
        SCOPED_TRACE(kind);
        plant();
        const auto before = m_files.KindOf(m_path);
        EXPECT_NE(before, Files::Kind::FILE);
        EXPECT_EQ(m_files.ReadContent(m_path).failure, Files::ReadFailure::NOT_A_FILE);
        // The store refuses to open instead of starting empty, since an empty start would look to
        // the player like lost progress.
        EXPECT_THROW(Open(), std::runtime_error);
        EXPECT_FALSE(m_files.Replace(m_path, "{}"));
        EXPECT_FALSE(m_files.Delete(m_path));
        m_files.Replace(m_path + ".new", "{}");
        // A rename replaces a link or a pipe without complaint on POSIX systems, so the file layer
        // has to look at the target's kind itself.
        EXPECT_FALSE(m_files.Rename(m_path + ".new", m_path));

        EXPECT_EQ(m_files.KindOf(m_path), before);
        EXPECT_EQ(m_files.Read(outside), "outside");
        // A refused Replace leaves no draft either.
        EXPECT_FALSE(m_files.Exists(m_path + ".tmp"));
        if (before == Files::Kind::FOLDER) EXPECT_EQ(m_files.Read(m_path + "/inside"), "inside");
        // Removes a link itself and not what it points to, so "outside" is still there for the
        // next round.
        std::filesystem::remove_all(m_path);
    }

    // Nor is a link a folder of the game's own.
    const test::TemporaryFolder elsewhere;
    const std::string folder = m_folder.Path() + "/folder";
    symlink(elsewhere.Path().c_str(), folder.c_str());
    // A link to a folder is refused even though the folder exists, since files made below it would
    // land somewhere else. Missing parents, on the other hand, are made along the way.
    EXPECT_FALSE(m_files.CreateFolder(folder));
    EXPECT_TRUE(m_files.CreateFolder(m_folder.Path() + "/made/below"));
}

TEST_F(Storage, WhatIsPutAtTheStoresNamesWhileItIsOpenIsMovedAsideWholeAndSavingGoesOn) {
    const std::string outside = m_folder.Path() + "/outside";
    // The same kinds of things stop a store that finds them on opening. Here they appear while it
    // is open, when there is unsaved progress to rescue.
    const std::pair<const char*, std::function<void(const std::string&)>> plants[] = {
        {"a folder", [&](const std::string& path) { m_files.Replace(path + "/inside", "inside"); }},
        {"a pipe", [](const std::string& path) { mkfifo(path.c_str(), 0600); }},
        {"a link", [&](const std::string& path) { symlink(outside.c_str(), path.c_str()); }},
        {"a link to nowhere", [&](const std::string& path) { symlink("nowhere", path.c_str()); }},
    };
    int value = 0;
    for (const auto& [kind, plant] : plants) {
        for (const std::string& path : {m_path, m_previousPath}) {
            SCOPED_TRACE(fmt::format("{} at {}", kind, path));
            test::EmptyFolder(m_folder.Path());
            ASSERT_TRUE(m_files.Replace(outside, "outside"));
            Preferences preferences = Open();
            // The value grows with each save across all rounds, so an older one left anywhere
            // cannot pass for the one just written.
            preferences.SetInt("a", ++value);
            ASSERT_TRUE(preferences.Flush());

            std::filesystem::remove(path);
            // The folder has to exist before the plant can write its file inside; the other plants
            // need the name to be free.
            if (std::string_view(kind) == "a folder") m_files.CreateFolder(path);
            plant(path);
            const Files::Kind planted = m_files.KindOf(path);
            preferences.SetInt("a", ++value);
            EXPECT_TRUE(preferences.Flush());
            EXPECT_EQ(Open().GetInt("a"), value);
            // What was planted keeps its kind, and a folder its content, so it was moved and not
            // copied. A copy of a link would have been the content of its target.
            EXPECT_EQ(m_files.KindOf(path + ".damaged"), planted);
            EXPECT_EQ(m_files.Read(outside), "outside");
            if (planted == Files::Kind::FOLDER) EXPECT_EQ(m_files.Read(path + ".damaged/inside"), "inside");
        }
    }
}

TEST_F(Storage, AStoreWhoseFilesAreDeletedWhileItIsOpenWritesThemAgainAtTheNextFlush) {
    Preferences preferences = Open();
    EXPECT_TRUE(preferences.Flush());
    // A flush without any change succeeds and makes no file.
    EXPECT_FALSE(m_files.Exists(m_path)) << "nothing was there to keep";
    preferences.SetInt("a", 1);
    ASSERT_TRUE(preferences.Flush());
    std::filesystem::remove(m_path);
    std::filesystem::remove(m_previousPath);
    // Nothing has changed since the last flush, so a store that looked only at its own changes
    // would skip the writing. It has to notice that its files are gone.
    EXPECT_TRUE(preferences.Flush());
    EXPECT_EQ(Open().GetInt("a"), 1);

    FileCredentials credentials(m_files);
    ASSERT_TRUE(credentials.Set("key", "secret"));
    const std::string file = m_folder.Path() + "/credentials.json";
    std::filesystem::remove(file);
    std::filesystem::remove(file + ".previous");
    // For credentials Keep takes the part of the flush: it writes again what is held in memory,
    // without a new value being set.
    credentials.Keep();
    EXPECT_EQ(FileCredentials(m_files).Get("key"), "secret");
}

TEST_F(Storage, AFileThatMayNotBeReadStopsTheStoreAndIsLeftAlone) {
    m_files.Replace(m_path, R"({"a": 1})");
    chmod(m_path.c_str(), 0);
    // The owner of everything reads any file, so it must become somebody else for this.
    const bool isOwnerOfAll = geteuid() == 0;
    constexpr uid_t NOBODY = 65534;
    // Permissions do not bind the superuser, so without this step the file would be read after
    // all. Only the effective user changes, which lets the process return to 0 afterwards.
    if (isOwnerOfAll) ASSERT_EQ(seteuid(NOBODY), 0);
    const Files::ReadFailure failure = m_files.ReadContent(m_path).failure;
    // The outcome is held in variables until the user is restored. A check that left the test in
    // between would leave the rest of the run without its rights.
    bool hasThrown = false;
    try {
        Open();
    } catch (const std::runtime_error& error) {
        hasThrown = std::string_view(error.what()).find("may not be read") != std::string_view::npos;
    }
    if (isOwnerOfAll) ASSERT_EQ(seteuid(0), 0);
    EXPECT_EQ(failure, Files::ReadFailure::NOT_ALLOWED);
    EXPECT_TRUE(hasThrown);
    chmod(m_path.c_str(), 0600);
    EXPECT_EQ(m_files.Read(m_path), R"({"a": 1})");
    // A file that may not be read is not a damaged one: no copy is made, no draft and no
    // generation before.
    EXPECT_THAT(m_files.List(m_folder.Path()), ElementsAre("preferences.json"));
}

TEST_F(Storage, ADraftIsAlwaysANewPrivateFileWhateverWasAtItsName) {
    // With no mask the system takes no permission away, so the 0600 found below can only come from
    // the file layer itself.
    umask(0);
    const std::string draft = m_path + ".tmp";
    const std::string outside = m_folder.Path() + "/outside";
    // Writing through the name of the draft would keep a stale file's rights, overwrite the link's
    // target, or create a file where the link points.
    const std::pair<const char*, std::function<void()>> plants[] = {
        {"a stale draft", [&] { std::ofstream(draft) << "stale"; }},
        {"a link to a file", [&] { symlink(outside.c_str(), draft.c_str()); }},
        {"a link to where a file would go", [&] { symlink((m_folder.Path() + "/made").c_str(), draft.c_str()); }},
    };
    for (const auto& [kind, plant] : plants) {
        SCOPED_TRACE(kind);
        std::filesystem::remove(m_path);
        std::ofstream(outside) << "outside";
        chmod(outside.c_str(), 0644);
        plant();
        ASSERT_TRUE(m_files.Replace(m_path, "secret"));
        EXPECT_EQ(m_files.Read(m_path), "secret");
        EXPECT_EQ(m_files.Read(outside), "outside");
        EXPECT_FALSE(m_files.Exists(m_folder.Path() + "/made"));
        EXPECT_FALSE(m_files.Exists(draft));
        struct stat status{};
        ASSERT_EQ(stat(m_path.c_str(), &status), 0);
        // Owner read and write alone. The rename keeps the draft's rights, so they must be right
        // before the secret is written.
        EXPECT_EQ(status.st_mode & 0777, 0600);
    }

    // A folder or a pipe at any of its names is nothing of the game's own: it is moved aside whole, and the saving
    // goes on.
    m_files.CreateFolder(draft);
    m_files.Replace(draft + "/inside", "inside");
    // With the folder at ".tmp" and the pipes at "-2" to "-8" all eight draft names are taken, so
    // moving on to the next name does not help.
    for (int copy = 2; copy <= 8; ++copy) ASSERT_EQ(mkfifo(fmt::format("{}-{}", draft, copy).c_str(), 0600), 0);
    EXPECT_TRUE(m_files.Replace(m_path, "new"));
    EXPECT_EQ(m_files.Read(m_path), "new");
    EXPECT_EQ(m_files.Read(draft + ".damaged/inside"), "inside");
    EXPECT_TRUE(m_files.Replace(m_path, "newer"));
    // The second save succeeds as well, so the first did not use up a last free name.
    EXPECT_EQ(m_files.Read(m_path), "newer");

    // A draft that a crash left is removed when the store opens; what is no plain file stays.
    for (const std::string& stale : {draft, draft + "-5"}) std::filesystem::remove(stale);
    for (const std::string& stale : {draft, draft + "-5"}) std::ofstream(stale) << "stale";
    // Opening clears away the two stale drafts, as they are plain files under draft names. The
    // pipe at "-2" is left standing.
    Open();
    EXPECT_FALSE(m_files.Exists(draft));
    EXPECT_FALSE(m_files.Exists(draft + "-5"));
    EXPECT_EQ(m_files.KindOf(draft + "-2"), Files::Kind::OTHER);
}

TEST_F(Storage, WhatTheGameMakesIsTheUsersAloneWhateverTheUmask) {
    // 0000 takes nothing away and would leave rights for others, while 0777 takes away everything,
    // so even the owner could not enter a new folder. The rights must therefore be set explicitly
    // in both directions.
    for (const mode_t mask : {0000, 0022, 0777}) {
        SCOPED_TRACE(fmt::format("umask {:o}", mask));
        test::EmptyFolder(m_folder.Path());
        const mode_t before = umask(mask);
        const std::string made = m_folder.Path() + "/made/data";
        bool isMade = false;
        {
            PosixFiles files(made, made + "/cache");
            isMade = files.CreateFolder(made + "/below/further") && files.Replace(made + "/below/file", "x");
        }
        // Restored before the first check, so a failure cannot leave the mask behind for other
        // tests.
        umask(before);
        EXPECT_TRUE(isMade);
        // Folders made on the way, such as "made" itself, count as much as the one asked for: 0700
        // each.
        for (const std::string folder : {"made", "made/data", "made/data/cache", "made/data/below/further"}) {
            EXPECT_EQ(std::filesystem::status(m_folder.Path() + "/" + folder).permissions(),
                      std::filesystem::perms::owner_all)
                << folder;
        }
        EXPECT_EQ(std::filesystem::status(made + "/below/file").permissions(),
                  std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    }
}

TEST_F(Storage, AFileLargerThanAnyTheGameWritesIsNotReadButSetAside) {
    {
        Preferences preferences = Open();
        preferences.SetInt("a", 1);
        ASSERT_TRUE(preferences.Flush());
    }
    // Truncating to a greater length extends the file with zero bytes, so one byte above the limit
    // is reached without writing that much.
    ASSERT_EQ(truncate(m_path.c_str(), Files::MAX_READ_BYTES + 1), 0);
    EXPECT_EQ(m_files.ReadContent(m_path).failure, Files::ReadFailure::TOO_LARGE);
    // One flush was enough for this: the file is not read, so the 1 can only come from the
    // generation before, which the first flush had written too.
    EXPECT_EQ(Open().GetInt("a"), 1);
    EXPECT_TRUE(m_files.Exists(m_path + ".damaged"));
}

TEST_F(Storage, TheDataFolderIsTheOneOpenedWhereverItIsMovedAndIsNeverMadeAgain) {
    Preferences preferences = Open();
    preferences.SetInt("a", 1);
    ASSERT_TRUE(preferences.Flush());

    const std::string moved = m_folder.Path() + "-moved";
    ASSERT_EQ(std::rename(m_folder.Path().c_str(), moved.c_str()), 0);
    // From here to the rename back the results are just collected. The folder has to have its old
    // name again before the checks and before the fixture removes it.
    preferences.SetInt("a", 2);
    const bool isSaved = preferences.Flush();
    // The path names the old place, but the folder is made in the moved one, because the files
    // object works from the folder it opened and not from its name.
    const bool isFolderMade = m_files.CreateFolder(m_folder.Path() + "/below");
    const bool isOldNameFree = !std::filesystem::exists(m_folder.Path());
    ASSERT_EQ(std::rename(moved.c_str(), m_folder.Path().c_str()), 0);
    EXPECT_TRUE(isSaved);
    EXPECT_TRUE(isFolderMade);
    EXPECT_TRUE(isOldNameFree);
    EXPECT_EQ(Open().GetInt("a"), 2);
    EXPECT_EQ(m_files.KindOf(m_folder.Path() + "/below"), Files::Kind::FOLDER);

    // Made again, it would hold this run's preferences without the rest of the game's files.
    const test::TemporaryFolder removed;
    FaultyFiles files(removed.Path(), removed.Path() + "/cache");
    Preferences lost(files, removed.Path() + "/preferences.json");
    lost.SetInt("a", 1);
    std::filesystem::remove_all(removed.Path());
    // With its folder removed the store reports failure for the flush, and the cache below is not
    // made again either.
    EXPECT_FALSE(lost.Flush());
    EXPECT_FALSE(files.CreateFolder(removed.Path() + "/cache/below"));
    EXPECT_FALSE(files.Replace(removed.Path() + "/cache/file", "x"));
    EXPECT_FALSE(std::filesystem::exists(removed.Path()));
}

TEST_F(Storage, FilesAreDatedByTheClock) {
    // Far from the real time, so the date found below cannot come from the system's own stamping
    // of the file.
    Provide<Clock>(std::make_shared<SteppedClock>(1'234'567));
    ASSERT_TRUE(m_files.Replace(m_path, "x"));
    EXPECT_EQ(m_files.LastWriteTime(m_path), 1'234'567);
    EXPECT_EQ(m_files.LastWriteTime(m_path + ".missing"), std::nullopt);
    EXPECT_EQ(m_files.Read(m_folder.Path()), std::nullopt);
}

TEST_F(Storage, SecretsKeptTogetherAreNeverFoundApart) {
    // Reads both secrets through a new store, as a later start would, and shows a missing one as
    // an empty text.
    const auto pair = [this] {
        FileCredentials credentials(m_files);
        return credentials.Get("id").value_or("") + "+" + credentials.Get("key").value_or("");
    };
    std::set<std::string> seen;
    for (int operation = 0;; ++operation) {
        // Every round begins with the old pair on an empty folder, then lets the writing of the
        // new pair fail from one operation further on.
        test::EmptyFolder(m_folder.Path());
        ASSERT_TRUE(FileCredentials(m_files).SetTogether({{"id", "old"}, {"key", "old"}}));
        FileCredentials credentials(m_files);
        m_files.FailOperation(operation, FaultyFiles::Fault::FROM_THEN_ON);
        credentials.SetTogether({{"id", "new"}, {"key", "new"}});
        m_files.StopFailing();
        // Inserted before the check for the end, because the last round, in which nothing fails,
        // is sure to give "new+new".
        seen.insert(pair());
        if (!m_files.HasFailed()) break;
    }
    // An "old+new" would be an id with the key of another, which is worse than either whole pair.
    EXPECT_THAT(seen, testing::UnorderedElementsAre("old+old", "new+new"));
}

TEST_F(Storage, WithoutAKeyringCredentialsGoToAFileOnlyTheUserCanRead) {
    // The address names a socket that does not exist, so the keyring cannot be reached even on a
    // machine that has one.
    setenv("DBUS_SESSION_BUS_ADDRESS", ("unix:path=" + m_folder.Path() + "/no-bus").c_str(), 1);
    umask(0);
    KeyringCredentials unreachable(m_files);
    EXPECT_EQ(unreachable.Get("key"), std::nullopt);
    // A keyring that cannot be reached says nothing of what it holds.
    EXPECT_FALSE(unreachable.IsReadable());
    EXPECT_EQ(unreachable.Get("other"), std::nullopt);
    EXPECT_TRUE(unreachable.Set("key", "secret"));
    KeyringCredentials later(m_files);
    EXPECT_EQ(later.Get("key"), "secret");
    // Now the value was found in the file, so the answer is reliable without a keyring.
    EXPECT_TRUE(later.IsReadable());

    struct stat status{};
    ASSERT_EQ(stat((m_folder.Path() + "/credentials.json").c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 0777, 0600);

    KeyringCredentials(m_files).Delete("key");
    // The deletion must reach the generation before as well, or the next start would take the key
    // for a lost entry and bring it back.
    EXPECT_EQ(KeyringCredentials(m_files).Get("key"), std::nullopt);
}

TEST_F(Storage, WithoutAKeyringOnlyAStartWhoseFileHoldsNothingSaysSo) {
    setenv("DBUS_SESSION_BUS_ADDRESS", ("unix:path=" + m_folder.Path() + "/no-bus").c_str(), 1);
    std::vector<std::string> warnings;
    // Keeps warnings and worse, so ordinary lines do not disturb the exact counts below.
    Log::SetSink([&](Log::Level level, std::string_view line) {
        if (level >= Log::Level::WARNING) warnings.emplace_back(line);
    });
    {
        KeyringCredentials first(m_files);
        EXPECT_EQ(first.Get("token"), std::nullopt);
        EXPECT_TRUE(first.Set("key", "secret"));
    }
    // One warning for the whole first start, although both a read and a write had to do without
    // the keyring.
    EXPECT_THAT(warnings, ElementsAre(HasSubstr("keyring")));
    warnings.clear();
    // The file now holds a secret, so the fallback is known to work. Even the missing "token"
    // brings no warning, at this start or the next.
    for (int start = 0; start < 2; ++start) {
        KeyringCredentials later(m_files);
        EXPECT_THAT(later.Generations("key"), ElementsAre("secret"));
        EXPECT_EQ(later.Get("token"), std::nullopt);
    }
    // The sink refers to the local list above, so it has to be taken out before the list is gone.
    Log::SetSink({});
    EXPECT_THAT(warnings, testing::IsEmpty());
}

}  // namespace

namespace {

TEST_F(Storage, AnEmptySecretIsDamageAndTheGenerationBeforeServes) {
    const std::string path = m_folder.Path() + "/credentials.json";
    for (int write = 0; write < 2; ++write) {
        ASSERT_TRUE(FileCredentials(m_files).SetTogether({{"id", "player"}, {"key", "secret"}}));
    }
    // Well-formed JSON of the right kind, so the parser has no complaint. It is the credential
    // store that counts an empty secret as damage.
    ASSERT_TRUE(m_files.Replace(path, R"({"id": "player", "key": ""})"));
    FileCredentials credentials(m_files);
    // Taken from the generation before, while the id, still whole, comes from the file.
    EXPECT_EQ(credentials.Get("key"), "secret");
    EXPECT_EQ(credentials.Get("id"), "player");
    // Just the damaged entry is copied, so the secrets that are whole do not end up in one more
    // file.
    EXPECT_EQ(m_files.Read(path + ".damaged"), "{\"key\":\"\"}\n");
    EXPECT_EQ(FileCredentials(m_files).Get("key"), "secret");
}

}  // namespace
