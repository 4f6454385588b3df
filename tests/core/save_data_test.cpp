/*
 * Saves values through SaveDataManager, harms what was stored, starts again and checks what is
 * read, logged and kept aside. Each bucket has one record in the preferences store, a JSON text
 * whose entries are usually gzipped and in Base64. The store lives in preferences.json, with the
 * generation before it in a second file. Some tests go only as far as the store's records, by
 * SaveToDisk and a new manager; those about generations also open the store again from its files.
 * TakeLog removes the lines it returns, so a later look sees only what was logged since.
 */
#include <gmock/gmock.h>

#include <fmt/core.h>

#include <functional>
#include <limits>

#include "core/core_access.h"
#include "core/save_data/buckets.h"
#include "core/save_data/save_data_manager.h"
#include "core/utils/compression.h"
#include "core/utils/encoding.h"
#include "core/utils/json_serializer.h"
#include "core/web/download_budget.h"
#include "platform/desktop/posix_files.h"
#include "platform/preferences.h"
#include "platform/service.h"
#include "support/engine_test.h"
#include "support/faulty_files.h"

namespace {

using namespace VNCore;
using namespace VNCore::SaveData;

// A key of no declared kind, and a career whose values are declared.
constexpr const char* KEY = "test_";
// Names of the buckets' records in the store, not keys of values.
constexpr const char* BUCKET = "BUCKET_TEST";
constexpr const char* CAREER = "BUCKET_CAREER";

// Owns one key and declares no kind for it, so whatever is set under that key is taken as it
// comes. An entry is named by key and sub-key together: KEY with "int" is stored as test_int.
struct TestBucket : BucketBase {
    TestBucket() : BucketBase(BUCKET, {KEY}) {}
};

// Declares a kind for each value, and a stored value that does not fit counts as damage. A count
// may not be negative, `progress` must lie from 0 to 100, and `worn` may not be null. `money` is
// stored as a text such as "210", and `outfits` as a text that itself holds JSON.
struct CareerBucket : BucketBase {
    CareerBucket()
        : BucketBase(CAREER, {SavedValue::Count("level"), SavedValue::Long("money"),
                              SavedValue::ListOf("outfits", SavedValue::Kind::TEXT), SavedValue::Text("worn"),
                              SavedValue::Float("progress", 0, 100), SavedValue::Bool("female"),
                              SavedValue::OptionalText("group")}) {}
};

// The fixture is its own delegate: Initialise calls back into CreateProjectBuckets, so each Load
// gets freshly made buckets.
struct SaveDataTest : test::EngineTest, SaveDataManager::IDelegate {
    void SetUp() override {
        EngineTest::SetUp();
        Load();
    }
    void CreateProjectBuckets(BucketList& buckets) override {
        buckets.push_back(std::make_unique<TestBucket>());
        buckets.push_back(std::make_unique<CareerBucket>());
        // Takes the extra buckets and leaves the member empty, so they serve the next Load only. A
        // test has to add them before it calls Load.
        for (auto& bucket : std::exchange(projectBuckets, {})) buckets.push_back(std::move(bucket));
    }

    void Load() {
        // A new manager starts with nothing in memory, so all that is read afterwards comes from
        // the store. Nothing is saved here; a caller that wants its changes kept saves first.
        data = std::make_unique<SaveDataManager>();
        data->Initialise(this);
    }
    // The store object stays the same, so this tests the records but never reads preferences.json
    // again.
    void SaveAndLoad() {
        data->SaveToDisk();
        Load();
    }
    /// As a new start would: everything flushed, the store opened again from its files.
    void Restart() {
        // The order matters: changes must be flushed before a new store reads the files, and that
        // store must be in place before the new manager loads from it.
        data->Save();
        platform::Provide(std::make_shared<platform::Preferences>(Disk(), StorePath(),
                                                                  platform::Preferences::Contents::ANY, "player"));
        Load();
    }
    std::string StorePath() { return Disk().PersistentFolder() + "/preferences.json"; }
    /// As damage would: the career's record in the store with `entry` as given, past the checks of a write.
    void PutInCareer(const std::string& entry, const Value& value) {
        // Saving first brings the record up to date and leaves no pending change that could later
        // be written over the damage.
        data->SaveToDisk();
        Table career = data->GetBucketForKey("level")->GetData();
        career.Set(entry, value);
        const auto entries = Utils::JsonSerializer::JsonEncode(career).value();
        // Written straight to the store, behind the manager's back: its bucket still has the old
        // value, so the damage shows only after the next Load.
        Store().SetString(CAREER,
                          Utils::JsonSerializer::JsonEncode(
                              Table{{"compressed", true}, {"data", Utils::Compression::CompressStringGZip(entries)}})
                              .value());
    }
    // Looked up at each call because Restart puts a new store in place; a reference kept from
    // before would be to the old one.
    static platform::Preferences& Store() { return platform::Service<platform::Preferences>(); }

    BucketList projectBuckets;
    std::unique_ptr<SaveDataManager> data;
};

// An extra bucket with one undeclared key, for the tests of ownership.
struct ProjectBucket : BucketBase {
    ProjectBucket(const char* bucketKey, const char* key) : BucketBase(bucketKey, {key}) {}
};

TEST_F(SaveDataTest, EveryKindOfValueSurvivesARestart) {
    const std::vector<std::string> names{"añil", "\"quoted\"", ""};
    const std::map<std::int64_t, float> scores{{INT64_MAX, 0.1f}, {-1, 3}};
    // This number is spelled with eleven characters, which the JSON reader takes as 64 bits;
    // GetInt must still give it back as an int.
    data->SetInt(KEY, "int", INT32_MIN);
    data->SetFloat(KEY, "float", 0.1f);
    data->SetFloat(KEY, "whole", 3);
    data->SetBool(KEY, "bool", false);
    data->SetLong(KEY, "long", INT64_MAX);
    data->SetString(KEY, "text", "😀\n");
    // A stored null is a value of its own: it reads as null below and not as the default.
    data->SetString(KEY, "null", std::nullopt);
    data->SetList(KEY, "list", PackList(names));
    data->SetDictionary(KEY, "dictionary", PackDictionary(scores));
    SaveAndLoad();

    EXPECT_EQ(data->GetInt(KEY, "int", 0), INT32_MIN);
    EXPECT_EQ(data->GetFloat(KEY, "float", 0), 0.1f);
    EXPECT_EQ(data->GetFloat(KEY, "whole", 0), 3);
    EXPECT_FALSE(data->GetBool(KEY, "bool", true));
    EXPECT_EQ(data->GetLong(KEY, "long", 0), INT64_MAX);
    EXPECT_EQ(data->GetString(KEY, "text", ""), "😀\n");
    EXPECT_EQ(data->GetString(KEY, "null", "default"), std::nullopt);
    EXPECT_EQ(UnpackList<std::string>(data->GetList(KEY, "list")), names);
    EXPECT_EQ((UnpackDictionary<std::int64_t, float>(data->GetDictionary(KEY, "dictionary"))), scores);
    EXPECT_TRUE(data->GetBucketForKey(KEY)->GetData().Contains("test_int"));
}

/// The bytes that a damaged record or entry of the test's bucket was kept under, as the log names them.
std::optional<std::string> KeptCopy(const std::vector<std::string>& log) {
    // Gives null unless exactly one line names a kept file, so a copy that was kept twice fails a
    // comparison just as a missing one does. The path is all that follows the marker.
    constexpr std::string_view KEPT = "kept as ";
    if (log.size() != 1 || log[0].find(KEPT) == std::string::npos) return std::nullopt;
    return platform::ReadWholeFile(log[0].substr(log[0].find(KEPT) + KEPT.size()));
}

TEST_F(SaveDataTest, WhatIsUnownedReadsAsTheDefault) {
    // No bucket owns this key, so the write goes nowhere and the read gives its default.
    data->SetInt("COLOR_BLIND_ON", "", 1);
    EXPECT_EQ(data->GetInt("COLOR_BLIND_ON", "", 7), 7);
    // The value is there but is no truth value: it reads as false, not as the default of true.
    data->SetInt(KEY, "two", 2);
    EXPECT_FALSE(data->GetBool(KEY, "two", true));
}

TEST_F(SaveDataTest, AnEntryThatFailsItsDeclarationIsKeptAsideOnceAndReadsAsItsDefault) {
    // Made anew for each read, because Load replaces the manager and an access object kept from
    // before would point to the old one.
    const auto core = [&] {
        return Arbor::CoreAccess(data.get(), nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
    };
    using Read = std::function<std::string()>;
    const auto number = [](auto value) { return fmt::format("{}", value); };
    const Read level = [&] { return number(data->GetInt("level", "", 7)); };
    const Read money = [&] { return number(data->GetLong("money", "", 7)); };
    const Read outfits = [&] { return number(core().GetList<std::string>("outfits").size()); };
    const Read worn = [&] { return data->GetText("worn", "", "default"); };
    const Read progress = [&] { return number(data->GetFloat("progress", "", 7)); };
    // Read as a number, so that the default of 7 cannot be mistaken for a stored 0 or 1.
    const Read female = [&] { return number(data->GetInt("female", "", 7)); };
    const Read group = [&] { return data->GetString("group", "", "none").value_or("null"); };
    // Each row has one stored value that breaks its entry's declaration and what a read must then
    // give. A level of 8.5 is damage as it is not whole, and so is true, which is not taken for 1.
    const struct {
        const char* entry;
        Value stored;
        Read read;
        std::string expected;
    } damages[] = {
        {"level", "text", level, "7"},
        {"level", true, level, "7"},
        {"level", nullptr, level, "7"},
        {"level", List{1}, level, "7"},
        {"level", Table{{"a", 1}}, level, "7"},
        {"level", -1, level, "7"},
        {"level", 8.5, level, "7"},
        {"money", "1160 dollars", money, "7"},
        {"money", nullptr, money, "7"},
        {"outfits", "[", outfits, "0"},
        {"outfits", R"({"savedList": 5})", outfits, "0"},
        {"outfits", "", outfits, "0"},
        {"outfits", nullptr, outfits, "0"},
        {"worn", nullptr, worn, "default"},
        {"worn", 5, worn, "default"},
        {"progress", 150, progress, "7"},
        {"progress", -1, progress, "7"},
        {"progress", "much", progress, "7"},
        {"female", 2, female, "7"},
        {"group", 5, group, "none"},
    };
    for (const auto& [entry, stored, read, expected] : damages) {
        SCOPED_TRACE(fmt::format("{} = {}", entry, Utils::JsonSerializer::JsonEncode(stored).value_or("?")));
        // Lies in the other bucket, to show that damage in the career does not spread.
        data->SetInt(KEY, "good", 3);
        PutInCareer(entry, stored);
        Load();
        EXPECT_EQ(read(), expected);
        EXPECT_THAT(TakeLog(fmt::format("{} is damaged: {} (", CAREER, entry)), testing::SizeIs(1));
        // The copy holds just the bad entry under its name, such as {"level":"text"}, and not the
        // whole record.
        EXPECT_EQ(KeptCopy(TakeLog("kept as")), Utils::JsonSerializer::JsonEncode(Table{{entry, stored}}));
        // The save drops the bad entry from the record, so the second start still gives the
        // default but has nothing more to report.
        SaveAndLoad();
        EXPECT_EQ(read(), expected);
        EXPECT_THAT(TakeLog("damaged"), testing::IsEmpty());
        EXPECT_EQ(data->GetInt(KEY, "good", 0), 3);
    }
}

/// A line of preferences.json as the store writes it, with its value replaced.
std::string WithEntry(std::string file, std::string_view key, std::string_view value) {
    const std::string name = fmt::format("\"{}\": ", key);
    const std::size_t start = file.find(name) + name.size();
    // The value is taken to be a text. The search for the comma or line end that closes it begins
    // after the second quote from its start, so a comma between those quotes does not cut it
    // short.
    const std::size_t end = file.find_first_of(",\n", file.find('"', file.find('"', start) + 1) + 1);
    return file.replace(start, end - start, value);
}

// Each case saves two generations, damages the newer file and starts three times. Where the whole
// record is lost, level and money both come from the generation before; where one entry is bad,
// only that entry does, as with level 2 beside money 1160.
TEST_F(SaveDataTest, DamageWhereverItLandsIsTakenBackFromTheGenerationBefore) {
    const auto core = [&] {
        return Arbor::CoreAccess(data.get(), nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
    };
    const auto saveCareer = [&](int level, std::int64_t money) {
        data->SetInt("level", "", level);
        data->SetLong("money", "", money);
        core().SetList<std::string>("outfits", {"default", "detective"});
        data->SetString("worn", "", "detective");
        // Each save makes a generation: the file written by the save before becomes the previous
        // one.
        data->Save();
    };
    const auto packed = [](std::string_view entries) {
        return Utils::JsonSerializer::JsonEncode(
                   Table{{"compressed", true}, {"data", Utils::Compression::CompressStringGZip(entries)}})
            .value();
    };
    std::string badCheck = Utils::Compression::GZip(R"({"level":1})");
    // A gzip stream ends in eight bytes, four of checksum and four of length. The sixth from the
    // end belongs to the checksum, so the data still unpacks but no longer matches it.
    badCheck[badCheck.size() - 6] ^= 1;
    const std::string badCheckRecord =
        Utils::JsonSerializer::JsonEncode(Table{{"compressed", true}, {"data", Utils::ToBase64(badCheck)}}).value();
    const std::string older = packed(R"({"level":2,"money":"210"})");

    using Damage = std::function<std::string(const std::string&)>;
    const auto entry = [](std::string value) {
        return Damage([value](const std::string& file) { return WithEntry(file, CAREER, value); });
    };
    const auto record = [&](const std::string& stored) {
        // Encoded once more, because the record is JSON that the file holds as a text, with its
        // own quotes escaped.
        return entry(Utils::JsonSerializer::JsonEncode(Value(stored)).value());
    };
    // The whole career, with one entry as given.
    const auto career = [&](std::string_view level, std::string_view money, std::string_view outfits,
                            std::string_view worn) {
        // The arguments go in as they are, so a caller that means a text has to bring its quotes
        // along: "\"1160\"" is a text, "1160.0" a number.
        return packed(fmt::format(R"({{"level":{},"money":{},"outfits":{},)"
                                  R"("worn":{}}})",
                                  level, money, outfits, worn));
    };
    const std::string outfits = R"("{\"savedList\":[\"default\",\"detective\"]}")";
    // The generation before holds level 2 and $210, this one level 8 and $1,160.
    const struct {
        // When a record or an entry stands twice, the newer one in front must win, although
        // JsonDecode by itself keeps the last of two equal keys. A level of 2147483647 counts as
        // damage like one below 0, so the older level 2 is taken.
        const char* what;
        Damage damage;
        int level;
        std::int64_t money;
    } damages[] = {
        {"a flipped bit of the gzip check", record(badCheckRecord), 2, 210},
        {"bad Base64", record(R"({"compressed":true,"data":"@@@@"})"), 2, 210},
        {"a bad UTF-8 byte", [](const std::string& file) { return WithEntry(file, CAREER, "\"{\xFF}\""); }, 2, 210},
        {"a number", entry("1160"), 2, 210},
        {"an empty text", entry("\"\""), 2, 210},
        {"true", entry("true"), 2, 210},
        {"null", entry("null"), 2, 210},
        {"a list", entry("[1]"), 2, 210},
        {"the record twice, an older one last",
         [&](const std::string& file) {
             // Puts a second line for the career right behind the first. A comma that ended the
             // first line moves to the end of the copy, so the file stays well formed wherever the
             // line stands.
             const std::size_t line = file.find(fmt::format("\"{}\"", CAREER));
             const std::size_t end = file.find('\n', line);
             const bool hasComma = file[end - 1] == ',';
             const std::string copy =
                 fmt::format("\"{}\": {}", CAREER, Utils::JsonSerializer::JsonEncode(Value(older)).value());
             return file.substr(0, hasComma ? end - 1 : end) + ",\n  " + copy + (hasComma ? "," : "") +
                    file.substr(end);
         },
         8, 1160},
        {"an entry twice in the record, an older one last",
         record(packed(R"({"level":8,"level":2,"money":"1160",)"
                       R"("outfits":"{\"savedList\":[\"default\",\"detective\"]}",)"
                       R"("worn":"detective"})")),
         8, 1160},
        {"a level of no kind it can have", record(career("true", "\"1160\"", outfits, "\"detective\"")), 2, 1160},
        {"money of no kind it can have", record(career("8", "[1]", outfits, "\"detective\"")), 8, 210},
        {"a list that is no list", record(career("8", "\"1160\"", R"("{\"savedList\":5}")", "\"detective\"")), 8, 1160},
        {"a list that is no JSON", record(career("8", "\"1160\"", R"("{\"savedList\":[")", "\"detective\"")), 8, 1160},
        {"the worn outfit of another kind", record(career("8", "\"1160\"", outfits, "true")), 8, 1160},
        {"the worn outfit as null", record(career("8", "\"1160\"", outfits, "null")), 8, 1160},
        {"a level saved as a real, which is no damage", record(career("8.0", "1160.0", outfits, "\"detective\"")), 8,
         1160},
        {"a level below 0", record(career("-5", "\"1160\"", outfits, "\"detective\"")), 2, 1160},
        {"the lowest level there is", record(career("-2147483648", "\"1160\"", outfits, "\"detective\"")), 2, 1160},
        {"the highest level there is", record(career("2147483647", "\"1160\"", outfits, "\"detective\"")), 2, 1160},
    };
    for (const auto& [what, damage, level, money] : damages) {
        SCOPED_TRACE(what);
        test::EmptyFolder(Disk().PersistentFolder());
        Restart();
        saveCareer(2, 210);
        saveCareer(8, 1160);
        const std::string good = Disk().Read(StorePath()).value();
        // Done after the last change: Restart saves before it opens the file, and with nothing
        // changed that save leaves the damage in place to be found.
        Disk().Replace(StorePath(), damage(good));
        // More than one start, because what was recovered must also last through the saves and
        // loads that follow.
        for (int start = 0; start < 3; ++start) {
            Restart();
            EXPECT_EQ(data->GetInt("level", "", 0), level);
            EXPECT_EQ(data->GetLong("money", "", 0), money);
            EXPECT_THAT(core().GetList<std::string>("outfits", ""), testing::ElementsAre("default", "detective"));
            EXPECT_EQ(data->GetText("worn", "", "default"), "detective");
        }
        EXPECT_THAT(TakeLog("damaged"), testing::Not(testing::IsEmpty()));
    }
}

/// The career's entries as the file at `path` holds them.
Table CareerIn(platform::Files& disk, const std::string& path) {
    // Opens a store of its own on the path, so either generation can be looked at without touching
    // the one in use.
    const auto text = platform::Preferences(disk, path).GetString(CAREER);
    const Value record = Utils::JsonSerializer::JsonDecode(text);
    const Table* table = record.As<Table>();
    // A record that is no table, or that cannot be unpacked, gives an empty table.
    return table ? BucketBase::BuildDecompressedData(*table).value_or(Table()) : Table();
}

/// The file's text with one entry of the career's record replaced.
std::string WithCareerEntry(platform::Files& disk, const std::string& path, const std::string& entry,
                            const Value& value) {
    // Works on a copy and returns the new text; the caller decides which file to replace with it.
    Table career = CareerIn(disk, path);
    career.Set(entry, value);
    const std::string record =
        Utils::JsonSerializer::JsonEncode(
            Table{{"compressed", true},
                  {"data", Utils::Compression::CompressStringGZip(Utils::JsonSerializer::JsonEncode(career).value())}})
            .value();
    return WithEntry(disk.Read(path).value(), CAREER, Utils::JsonSerializer::JsonEncode(Value(record)).value());
}

// Adds a career that stands complete in both generations, so that a test can damage either file
// and know what the other holds.
struct CareerTest : SaveDataTest {
    std::string PreviousPath() { return StorePath() + ".previous"; }
    /// Two generations of the same career, so that each holds it whole.
    void SaveTwoGenerations() {
        test::EmptyFolder(Disk().PersistentFolder());
        Restart();
        // Marks whose data this is; the store was opened with "player" as its last argument, and a
        // generation of another player is not used for repairs.
        Store().SetString("player", "p-1");
        data->SetInt("level", "", 2);
        data->SetLong("money", "", 210);
        data->SetList("outfits", "", PackList(std::vector<std::string>{"default", "detective"}));
        data->SetString("worn", "", "detective");
        data->SetBool("female", "", true);
        data->SetFloat("progress", "", 40);
        data->Save();
        // Changes the other bucket only: the second save then has something to write, while the
        // career in both files stays the same.
        data->SetInt(KEY, "run", 1);
        data->Save();
    }
    // The entries as they are stored, not as they are read: money as text, the list as JSON inside
    // a text with the encoder's space after the comma, and true as 1.
    const Table good{{"level", 2},          {"money", "210"}, {"outfits", R"({"savedList":["default", "detective"]})"},
                     {"worn", "detective"}, {"female", 1},    {"progress", 40.0f}};
};

// Repair must not wait for a read. The run touches only KEY, yet its save has to leave the career
// good in both files; otherwise the damaged file would move on to be the previous generation and
// the last good value would be gone.
TEST_F(CareerTest, AValueDamagedNowAndNeverReadIsGoodInBothGenerationsAfterAFlush) {
    const struct {
        const char* entry;
        Value damage;
    } damages[] = {
        {"level", nullptr},   {"level", List{}},      {"level", Table{}}, {"level", -1},
        {"level", ""},        {"money", nullptr},     {"money", "x"},     {"outfits", ""},
        {"outfits", nullptr}, {"outfits", List{"a"}}, {"worn", nullptr},  {"worn", 5},
        {"female", 2},        {"female", nullptr},    {"progress", -1},   {"progress", Table{}},
    };
    for (const auto& [entry, damage] : damages) {
        SCOPED_TRACE(fmt::format("{} = {}", entry, Utils::JsonSerializer::JsonEncode(damage).value_or("?")));
        SaveTwoGenerations();
        Disk().Replace(StorePath(), WithCareerEntry(Disk(), StorePath(), entry, damage));
        // A run that reads nothing of the career, and flushes.
        Restart();
        // Gives the save a change to write; without one the files could stay as they are.
        data->SetInt(KEY, "run", 2);
        data->Save();
        // Compared as text, so the entries must also agree in order and spelling.
        const auto json = [](const Table& career) { return Utils::JsonSerializer::JsonEncode(career); };
        EXPECT_EQ(json(CareerIn(Disk(), StorePath())), json(good));
        EXPECT_EQ(json(CareerIn(Disk(), PreviousPath())), json(good));
        EXPECT_THAT(TakeLog(fmt::format("{} (", entry)), testing::SizeIs(1));
        TakeLog("kept as");
        // And the next start finds nothing wrong.
        Restart();
        EXPECT_EQ(data->GetInt("level", "", 0), 2);
        EXPECT_THAT(TakeLog("damaged"), testing::IsEmpty());
    }
}

// With a bad level in both files there is nothing to repair it from, so it falls to its default of
// 0, while money is good and stays 210. The values -7 and -8 differ so that each copy can be
// traced to its file.
TEST_F(CareerTest, OfTwoDamagedGenerationsACopyOfEachIsKept) {
    SaveTwoGenerations();
    Disk().Replace(PreviousPath(), WithCareerEntry(Disk(), PreviousPath(), "level", -7));
    Disk().Replace(StorePath(), WithCareerEntry(Disk(), StorePath(), "level", -8));
    Restart();
    EXPECT_EQ(data->GetInt("level", "", 0), 0);
    EXPECT_EQ(data->GetLong("money", "", 0), 210);
    const auto before = TakeLog("The previous generation of the saved data of BUCKET_CAREER is damaged: level (");
    ASSERT_THAT(before, testing::SizeIs(1));
    // The 8 is the length of "kept as ", so the path starts right after it.
    const std::string keptBefore = platform::ReadWholeFile(before[0].substr(before[0].find("kept as ") + 8)).value();
    EXPECT_TRUE(
        BucketBase::BuildDecompressedData(*Utils::JsonSerializer::JsonDecode(keptBefore).As<Table>())->Get("level") ==
        Value(-7));
    // Of the newer generation only the bad entry is copied, whereas the copy checked above is a
    // whole record that first has to be unpacked.
    EXPECT_EQ(KeptCopy(TakeLog("damaged saved data of BUCKET_CAREER is kept as")), R"({"level":-8})");
    TakeLog("damaged");
    data->Save();
    // After the save not even the previous generation holds the bad level, so a later start cannot
    // take it from there.
    EXPECT_FALSE(CareerIn(Disk(), PreviousPath()).Contains("level"));
}

TEST_F(CareerTest, TheGenerationBeforeOfAnotherPlayerStandsInForNothing) {
    SaveTwoGenerations();
    // The player changes between the two saves, so the previous file is p-1's with level 2 and the
    // current one p-2's with level 8.
    Store().SetString("player", "p-2");
    data->SetInt("level", "", 8);
    data->Save();
    // The generation before is now p-1's, this one p-2's.
    Disk().Replace(StorePath(), WithCareerEntry(Disk(), StorePath(), "level", nullptr));
    Restart();
    // The default, and not the 2 of p-1: progress must never pass from one player to another, even
    // when it is the only good value left.
    EXPECT_EQ(data->GetInt("level", "", 0), 0);
    EXPECT_THAT(TakeLog("is of player p-1, not of player p-2"), testing::SizeIs(1));
    TakeLog("damaged");
    // This save would replace p-1's generation, so that file is first kept aside; afterwards both
    // generations are p-2's.
    data->Save();
    EXPECT_THAT(TakeLog("is of another player; it is kept as"), testing::SizeIs(1));
    EXPECT_EQ(platform::Preferences(Disk(), PreviousPath()).GetString("player"), "p-2");
}

TEST_F(SaveDataTest, ValuesAreReadByTheirMeaningAndAListLosesOnlyItsBadElements) {
    const auto core = [&] {
        return Arbor::CoreAccess(data.get(), nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
    };
    // Texts and reals that spell a whole number count as that number, with a leading space or a
    // ".0" as well.
    const struct {
        Value stored;
        std::int64_t asLong;
        int asInt;
    } numbers[] = {{1160, 1160, 1160}, {" 1160", 1160, 1160}, {"8", 8, 8}, {8.0, 8, 8}, {"8.0", 8, 8}};
    for (const auto& [stored, asLong, asInt] : numbers) {
        SCOPED_TRACE(Utils::JsonSerializer::JsonEncode(stored).value_or("?"));
        // SetValue stores the value in the kind given, where the typed setters would turn it into
        // their own.
        data->SetValue(KEY, "n", stored);
        // Declared values too: a whole number saved as a real is that number, not damage.
        data->SetValue("level", "", stored);
        data->SetValue("money", "", stored);
        SaveAndLoad();
        EXPECT_EQ(data->GetLong(KEY, "n", 0), asLong);
        EXPECT_EQ(data->GetInt(KEY, "n", 0), asInt);
        EXPECT_EQ(data->GetFloat(KEY, "n", 0), static_cast<float>(asInt));
        EXPECT_EQ(data->GetInt("level", "", 0), asInt);
        EXPECT_EQ(data->GetLong("money", "", 0), asLong);
    }
    EXPECT_THAT(TakeLog("damaged"), testing::IsEmpty());

    // A bad element of a list costs itself alone, and is kept aside once.
    data->SetValue(KEY, "dictionary", R"({"key":["a",2,"c"],"value":[1,2,"x"]})");
    // PutInCareer saves before it writes, so the dictionary set just above reaches the store too.
    PutInCareer("outfits", R"({"savedList":["default","detective",5]})");
    Load();
    EXPECT_THAT(core().GetList<std::string>("outfits"), testing::ElementsAre("default", "detective"));
    // Keys and values pair up by position: 2 is no text and "x" is no number, so of the three
    // pairs only "a" with 1 is left.
    EXPECT_EQ((core().GetDictionary<std::string, int>(KEY, "dictionary")), (std::map<std::string, int>{{"a", 1}}));
    EXPECT_THAT(TakeLog("damaged: outfits (1 of its 3 elements are of another kind; the rest stands)"),
                testing::SizeIs(1));
    // Exactly one copy, that of the declared list: the dictionary lies under a key of no declared
    // kind, and its lost pairs are not kept aside.
    EXPECT_EQ(KeptCopy(TakeLog("kept as")), R"({"outfits":"{\"savedList\":[\"default\",\"detective\",5]}"})");
    SaveAndLoad();
    EXPECT_THAT(core().GetList<std::string>("outfits"), testing::ElementsAre("default", "detective"));
    EXPECT_THAT(TakeLog("damaged"), testing::IsEmpty());
}

TEST_F(SaveDataTest, AnEntryThatFailsItsDeclarationStaysUntilItsCopyCanBeWritten) {
    PutInCareer("level", "text");
    // From the next disk operation on every one fails, so the copy of the bad entry cannot be
    // written.
    Disk().FailOperation(0, test::FaultyFiles::Fault::FROM_THEN_ON);
    Load();
    EXPECT_EQ(data->GetInt("level", "", 7), 7);
    EXPECT_THAT(TakeLog("stays as it is"), testing::SizeIs(1));
    data->SaveToDisk();
    // The record must still be in the store: dropping the entry before its copy exists would lose
    // the only trace of it.
    EXPECT_THAT(Store().GetString(CAREER), testing::Not(testing::IsEmpty()));
    Disk().StopFailing();
    // Now that the disk works again the copy can be made, and only then does the entry go.
    SaveAndLoad();
    EXPECT_EQ(data->GetInt("level", "", 7), 7);
    EXPECT_EQ(KeptCopy(TakeLog("kept as")), R"({"level":"text"})");
    TakeLog("damaged");
}

TEST_F(SaveDataTest, AnEntryThatCannotBeReadBackCostsOnlyItself) {
    // NaN and infinity have no JSON form, and 1e16 is written with an exponent but no decimal
    // point, which the reader refuses. Each could fail the whole record, so the bucket has to
    // leave them out one by one.
    data->SetFloat(KEY, "nan", std::numeric_limits<float>::quiet_NaN());
    data->SetFloat(KEY, "infinity", std::numeric_limits<float>::infinity());
    data->SetValue(KEY, "exponent", 1e16);
    data->SetInt(KEY, "good", 5);
    SaveAndLoad();
    EXPECT_TRUE(data->GetBucketForKey(KEY)->GetData() == (Table{{"test_good", 5}}));
}

TEST_F(SaveDataTest, OlderRecordsLoadAndDamagedOnesLeaveTheBucketEmpty) {
    // The flag goes in as it is spelled, so a case can also give one that is not a truth value.
    const auto packed = [](const char* flag, const char* json) {
        return std::string("{\"compressed\":") + flag + ",\"data\":\"" + Utils::Compression::CompressStringGZip(json) +
               "\"}";
    };
    // Records without the flag, or with it false, hold their entries directly and must still load.
    // The number is what a read gives, -1 being the default that shows an empty bucket. A flag of
    // 1 is not taken for true.
    const std::pair<std::string, int> cases[] = {
        {packed("true", R"({"test_":1})"), 1},
        {R"({"test_":2})", 2},
        {R"({"compressed":false, "test_":3})", 3},
        {packed("1", R"({"test_":1})"), -1},
        {packed("true", "[1]"), -1},
        {R"({"compressed":true, "data":"aGVsbG8="})", -1},
        {R"({"compressed":true})", -1},
        {R"({"test_":2)", -1},
    };
    for (const auto& [record, expected] : cases) {
        Store().SetString(BUCKET, record);
        Load();
        EXPECT_EQ(data->GetInt(KEY, "", -1), expected) << record;
    }
}

TEST_F(SaveDataTest, ADamagedRecordIsKeptAsideBeforeAnythingReplacesIt) {
    using Utils::Compression;
    const auto record = [](std::string_view data) {
        return R"({"compressed":true, "data":")" + std::string(data) + "\"}";
    };
    std::string badCheck = Compression::GZip(R"({"test_":1})");
    badCheck[badCheck.size() - 6] ^= 1;
    std::string manyValues = "[";
    for (int value = 0; value < 300'000; ++value) manyValues += "0,";
    // Each breaks another step on the way in: Base64, the gzip check, the JSON, the size once
    // unpacked, the number of values, the depth, and the kind of the preference itself. The bomb
    // is 64 MiB of spaces, which pack into very little.
    const std::pair<const char*, std::string> damages[] = {
        {"not Base64", record("@@@@")},
        {"a damaged gzip check", record(Utils::ToBase64(badCheck))},
        {"not JSON", record(Compression::CompressStringGZip(R"({"test_":)"))},
        {"a bomb", record(Compression::CompressStringGZip(R"({"test_":")" + std::string(64 << 20, ' ')))},
        {"too many values", record(Compression::CompressStringGZip(R"({"test_":)" + manyValues + "]}"))},
        {"too deep", record(Compression::CompressStringGZip(std::string(200, '[') + std::string(200, ']')))},
        {"a number", "5"},
    };
    for (const auto& [damage, stored] : damages) {
        SCOPED_TRACE(damage);
        // Stored as a number and not as the text "5", so that the preference is of the wrong kind;
        // its copy still reads 5.
        if (stored == "5") {
            Store().SetInt(BUCKET, 5);
        } else {
            Store().SetString(BUCKET, stored);
        }
        Load();
        EXPECT_EQ(data->GetInt(KEY, "", -1), -1);
        EXPECT_THAT(TakeLog("BUCKET_TEST is damaged: the record"), testing::SizeIs(1));
        // When the record itself cannot be read the copy is all of it, byte for byte, not a single
        // entry as with a failed declaration.
        EXPECT_EQ(KeptCopy(TakeLog("kept as")), stored);

        // Kept once: the next save replaces it, changed or not.
        SaveAndLoad();
        EXPECT_THAT(TakeLog("damaged"), testing::IsEmpty());
        data->SetInt(KEY, "", 1);
        SaveAndLoad();
        EXPECT_EQ(data->GetInt(KEY, "", -1), 1);
    }
}

TEST_F(SaveDataTest, ADamagedRecordStaysInPlaceUntilItsCopyCanBeWritten) {
    const std::string damaged = R"({"compressed":true, "data":"@@@@"})";
    Store().SetString(BUCKET, damaged);
    Disk().FailOperation(0, test::FaultyFiles::Fault::FROM_THEN_ON);
    Load();
    EXPECT_THAT(TakeLog("stays as it is"), testing::SizeIs(1));

    data->SetInt(KEY, "", 1);
    data->SaveToDisk();
    // Even a changed bucket may not be written over a damaged record while there is no copy of it.
    EXPECT_EQ(Store().GetString(BUCKET), damaged);

    Disk().StopFailing();
    SaveAndLoad();
    EXPECT_EQ(KeptCopy(TakeLog("kept as")), damaged);
    // The value set while the disk failed was held in memory and is saved once the copy exists.
    EXPECT_EQ(data->GetInt(KEY, "", -1), 1);
}

TEST_F(SaveDataTest, AMissingEntryFallsBackOnTheOlderPreference) {
    // Written directly into the store under the key itself, outside any bucket.
    Store().SetInt(KEY, 4);
    // The fallback goes by the key alone, so any sub-key finds the 4.
    EXPECT_EQ(data->GetInt(KEY, "any", 0), 4);
    // Reading as a long does not fall back on the older int and gives its own default.
    EXPECT_EQ(data->GetLong(KEY, "", 9), 9);
    data->SetInt(KEY, "", 5);
    EXPECT_EQ(data->GetInt(KEY, "", 0), 5);
    // With a sub-key, even an empty one, only the bucket's entry goes and the older preference
    // shows through again. Without one, as below, the older preference is deleted too.
    data->DeleteKey(KEY, "");
    EXPECT_EQ(data->GetInt(KEY, "", 0), 4);
    data->DeleteKey(KEY);
    EXPECT_EQ(data->GetInt(KEY, "", 0), 0);
}

TEST_F(SaveDataTest, OnlyChangedBucketsAreWritten) {
    data->SetInt(KEY, "", 1);
    // Deletes an entry that was never there.
    data->DeleteKey(KEY, "missing");
    data->SaveToDisk();
    EXPECT_TRUE(Store().HasKey(BUCKET));
    // A bucket that nobody has changed gets no record at all.
    EXPECT_FALSE(Store().HasKey("Audio"));

    // Puts a marker in the record's place, which a second save without changes has to leave alone.
    Store().SetString(BUCKET, "untouched");
    data->SaveToDisk();
    EXPECT_EQ(Store().GetString(BUCKET), "untouched");

    data->DeleteAll();
    EXPECT_FALSE(Store().HasKey(BUCKET));
    EXPECT_EQ(data->GetInt(KEY, "", 0), 0);
}

TEST_F(SaveDataTest, BucketsAndKeysHaveOneOwner) {
    projectBuckets.push_back(std::make_unique<ProjectBucket>("Mine", "first"));
    // The same bucket name again: this second one is dropped together with its key, while the
    // first stays.
    projectBuckets.push_back(std::make_unique<ProjectBucket>("Mine", "second"));
    Load();
    EXPECT_NE(data->GetBucketForKey("first"), nullptr);
    EXPECT_EQ(data->GetBucketForKey("second"), nullptr);

    // The career already owns "level". A key with two owners is an error in the program and
    // throws, where a repeated bucket name is only passed over.
    projectBuckets.push_back(std::make_unique<ProjectBucket>("Mine", "level"));
    EXPECT_THROW(Load(), std::logic_error);
}

/// Downloaded files that the disk has no room for besides the save.
struct FullDiskCache : WebResources::DownloadBudget::Cache {
    // Returns a copy, so files can be let go while the caller still walks through the list.
    std::vector<WebResources::DownloadBudget::File> KeptFiles() const override { return files; }
    void LetGo(const std::string& id) override {
        std::erase_if(files, [&](const auto& file) { return file.id == id; });
        // The disk recovers only with the last file gone, so a save that gave up after the first
        // would fail.
        if (files.empty()) disk->StopFailing();
    }
    test::FaultyFiles* disk = nullptr;
    std::vector<WebResources::DownloadBudget::File> files{{"video", 600'000, 1}, {"page", 300'000, 2}};
};

TEST_F(SaveDataTest, ASaveThatFindsTheDiskFullMakesRoomFromTheCachesFirst) {
    FullDiskCache cache;
    cache.disk = &Disk();
    WebResources::DownloadBudget::Join(cache, WebResources::DownloadBudget::Share::VIDEOS);
    data->SetInt("level", "", 3);
    // ENOSPC is the system's error for a full disk.
    Disk().FailOperation(0, test::FaultyFiles::Fault::FROM_THEN_ON, ENOSPC);
    data->Save();
    EXPECT_THAT(cache.files, testing::IsEmpty());
    EXPECT_THAT(TakeLog("2 downloaded files are let go to make room for a save"), testing::SizeIs(1));
    // Starting again from the files shows that the save went through in the end and did not just
    // stay in memory.
    Restart();
    EXPECT_EQ(data->GetInt("level", "", 0), 3);
}

TEST_F(SaveDataTest, MergingTakesOnlyWhatIsMissingOrGreater) {
    BucketClientAB ours;
    BucketClientAB theirs;
    ours.SetValue("a", 1);
    ours.SetValue("b", 9);
    for (const char* key : {"a", "b", "c"}) theirs.SetValue(key, 5);

    // Merging adds only entries that are missing here: c comes over as 5, while a stays 1 although
    // the other side has more.
    ours.HandleServerData(theirs.GetCompressedData());
    EXPECT_TRUE(ours.GetData() == (Table{{"a", 1}, {"b", 9}, {"c", 5}}));
    // Taking the greater value is a separate step, key by key: a rises from 1 to 5, and b keeps
    // its 9 against 5.
    for (const char* key : {"a", "b"}) ours.CompareKeysGreater(theirs.GetData(), key, "");
    EXPECT_TRUE(ours.GetData() == (Table{{"a", 5}, {"b", 9}, {"c", 5}}));
}

}  // namespace
