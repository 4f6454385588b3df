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
#include "platform/desktop/posix_files.h"
#include "platform/preferences.h"
#include "platform/service.h"
#include "support/engine_test.h"
#include "support/faulty_files.h"

namespace {

using namespace VNCore;
using namespace VNCore::SaveData;

constexpr const char* KEY = "AB_TEST_GROUP";
constexpr const char* BUCKET = "BUCKET_CLIENT_AB";

struct SaveDataTest : test::EngineTest, SaveDataManager::IDelegate {
    void SetUp() override {
        EngineTest::SetUp();
        Load();
    }
    void CreateProjectBuckets(BucketList& buckets) override { buckets = std::exchange(projectBuckets, {}); }

    void Load() {
        data = std::make_unique<SaveDataManager>();
        data->Initialise(this);
    }
    void SaveAndLoad() {
        data->SaveToDisk();
        Load();
    }
    /// As a new start would: everything flushed, the store opened again from its files.
    void Restart() {
        data->Save();
        platform::Provide(std::make_shared<platform::Preferences>(Disk(), StorePath()));
        Load();
    }
    std::string StorePath() { return Disk().PersistentFolder() + "/preferences.json"; }
    static platform::Preferences& Store() { return platform::Service<platform::Preferences>(); }

    BucketList projectBuckets;
    std::unique_ptr<SaveDataManager> data;
};

struct ProjectBucket : BucketBase {
    ProjectBucket(const char* bucketKey, const char* key) : BucketBase(bucketKey, {key}) {}
};

TEST_F(SaveDataTest, EveryKindOfValueSurvivesARestart) {
    const std::vector<std::string> names{"añil", "\"quoted\"", ""};
    const std::map<std::int64_t, float> scores{{INT64_MAX, 0.1f}, {-1, 3}};
    data->SetInt(KEY, "int", INT32_MIN);
    data->SetFloat(KEY, "float", 0.1f);
    data->SetFloat(KEY, "whole", 3);
    data->SetBool(KEY, "bool", false);
    data->SetLong(KEY, "long", INT64_MAX);
    data->SetString(KEY, "text", "😀\n");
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
    EXPECT_TRUE(data->GetBucketForKey(KEY)->GetData().Contains("AB_TEST_GROUPint"));
}

/// The bytes that a damaged record or entry of the test's bucket was kept under, as the log names them.
std::optional<std::string> KeptCopy(const std::vector<std::string>& log) {
    constexpr std::string_view KEPT = "kept as ";
    if (log.size() != 1 || log[0].find(KEPT) == std::string::npos) return std::nullopt;
    return platform::ReadWholeFile(log[0].substr(log[0].find(KEPT) + KEPT.size()));
}

TEST_F(SaveDataTest, WhatIsUnownedReadsAsTheDefault) {
    data->SetInt("COLOR_BLIND_ON", "", 1);
    EXPECT_EQ(data->GetInt("COLOR_BLIND_ON", "", 7), 7);
    data->SetInt(KEY, "two", 2);
    EXPECT_FALSE(data->GetBool(KEY, "two", true));
}

TEST_F(SaveDataTest, AnEntryOfTheWrongKindIsKeptAsideAndReadsAsAbsent) {
    // Each load makes a new store.
    const auto core = [&] {
        return Arbor::CoreAccess(data.get(), nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
    };
    using Read = std::function<std::string()>;
    const auto number = [](auto value) { return fmt::format("{}", value); };
    const struct {
        const char* what;
        Value stored;
        Read read;
        std::string first;
        std::string later;
    } damages[] = {
        {"text read as an int", "text", [&] { return number(data->GetInt(KEY, "e", 7)); }, "7", "7"},
        {"text read as a float", "text", [&] { return number(data->GetFloat(KEY, "e", 7)); }, "7", "7"},
        {"a bool read as an int", true, [&] { return number(data->GetInt(KEY, "e", 7)); }, "7", "7"},
        {"text that is no number read as a long", "text", [&] { return number(data->GetLong(KEY, "e", 7)); }, "0", "7"},
        {"a number read as text", 5, [&] { return *data->GetString(KEY, "e", "default"); }, "default", "default"},
        {"a list that is no JSON", "[", [&] { return number(core().GetList<std::string>(KEY, "e").size()); }, "0", "0"},
        {"a holder without a list", R"({"savedList": 5})",
         [&] { return number(core().GetList<std::string>(KEY, "e").size()); }, "0", "0"},
        {"a dictionary of more keys than values", R"({"key": ["a", "b"], "value": [1]})",
         [&] { return number((core().GetDictionary<std::string, int>(KEY, "e").size())); }, "1", "1"},
    };
    for (const auto& [what, stored, read, first, later] : damages) {
        SCOPED_TRACE(what);
        data->SetInt(KEY, "good", 3);
        data->SetValue(KEY, "e", stored);
        SaveAndLoad();
        EXPECT_EQ(read(), first);
        EXPECT_EQ(KeptCopy(TakeLog("AB_TEST_GROUPe of BUCKET_CLIENT_AB is damaged")),
                  Utils::JsonSerializer::JsonEncode(Table{{"AB_TEST_GROUPe", stored}}));
        SaveAndLoad();
        EXPECT_EQ(read(), later);
        EXPECT_THAT(TakeLog("damaged"), testing::IsEmpty());
        EXPECT_EQ(data->GetInt(KEY, "good", 0), 3);
    }
}

/// A line of preferences.json as the store writes it, with its value replaced.
std::string WithEntry(std::string file, std::string_view key, std::string_view value) {
    const std::string name = fmt::format("\"{}\": ", key);
    const std::size_t start = file.find(name) + name.size();
    const std::size_t end = file.find_first_of(",\n", file.find('"', file.find('"', start) + 1) + 1);
    return file.replace(start, end - start, value);
}

TEST_F(SaveDataTest, DamageWhereverItLandsIsTakenBackFromTheGenerationBefore) {
    const auto core = [&] {
        return Arbor::CoreAccess(data.get(), nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
    };
    const auto saveCareer = [&](int level, std::int64_t money) {
        data->SetInt(KEY, "level", level);
        data->SetLong(KEY, "money", money);
        core().SetList<std::string>(KEY, {"default", "detective"}, "outfits");
        data->SetString(KEY, "worn", "detective");
        data->Save();
    };
    const auto packed = [](std::string_view entries) {
        return Utils::JsonSerializer::JsonEncode(
                   Table{{"compressed", true}, {"data", Utils::Compression::CompressStringGZip(entries)}})
            .value();
    };
    std::string badCheck = Utils::Compression::GZip(R"({"AB_TEST_GROUPlevel":1})");
    badCheck[badCheck.size() - 6] ^= 1;
    const std::string badCheckRecord =
        Utils::JsonSerializer::JsonEncode(Table{{"compressed", true}, {"data", Utils::ToBase64(badCheck)}}).value();
    const std::string older = packed(R"({"AB_TEST_GROUPlevel":2,"AB_TEST_GROUPmoney":"210"})");

    using Damage = std::function<std::string(const std::string&)>;
    const auto entry = [](std::string value) {
        return Damage([value](const std::string& file) { return WithEntry(file, BUCKET, value); });
    };
    const auto record = [&](const std::string& stored) {
        return entry(Utils::JsonSerializer::JsonEncode(Value(stored)).value());
    };
    // The whole career, with one entry as given.
    const auto career = [&](std::string_view level, std::string_view money, std::string_view outfits,
                            std::string_view worn) {
        return packed(fmt::format(R"({{"AB_TEST_GROUPlevel":{},"AB_TEST_GROUPmoney":{},"AB_TEST_GROUPoutfits":{},)"
                                  R"("AB_TEST_GROUPworn":{}}})",
                                  level, money, outfits, worn));
    };
    const std::string outfits = R"("{\"savedList\":[\"default\",\"detective\"]}")";
    // The generation before holds level 2 and $210, this one level 8 and $1,160.
    const struct {
        const char* what;
        Damage damage;
        int level;
        std::int64_t money;
    } damages[] = {
        {"a flipped bit of the gzip check", record(badCheckRecord), 2, 210},
        {"bad Base64", record(R"({"compressed":true,"data":"@@@@"})"), 2, 210},
        {"a bad UTF-8 byte", [](const std::string& file) { return WithEntry(file, BUCKET, "\"{\xFF}\""); }, 2, 210},
        {"a number", entry("1160"), 2, 210},
        {"true", entry("true"), 2, 210},
        {"null", entry("null"), 2, 210},
        {"a list", entry("[1]"), 2, 210},
        {"the record twice, an older one last",
         [&](const std::string& file) {
             const std::size_t line = file.find(fmt::format("\"{}\"", BUCKET));
             const std::size_t end = file.find('\n', line);
             const bool hasComma = file[end - 1] == ',';
             const std::string copy =
                 fmt::format("\"{}\": {}", BUCKET, Utils::JsonSerializer::JsonEncode(Value(older)).value());
             return file.substr(0, hasComma ? end - 1 : end) + ",\n  " + copy + (hasComma ? "," : "") +
                    file.substr(end);
         },
         8, 1160},
        {"an entry twice in the record, an older one last",
         record(packed(R"({"AB_TEST_GROUPlevel":8,"AB_TEST_GROUPlevel":2,"AB_TEST_GROUPmoney":"1160",)"
                       R"("AB_TEST_GROUPoutfits":"{\"savedList\":[\"default\",\"detective\"]}",)"
                       R"("AB_TEST_GROUPworn":"detective"})")),
         8, 1160},
        {"a level of no kind it can have", record(career("true", "\"1160\"", outfits, "\"detective\"")), 2, 1160},
        {"money of no kind it can have", record(career("8", "[1]", outfits, "\"detective\"")), 8, 210},
        {"a list that is no list", record(career("8", "\"1160\"", R"("{\"savedList\":5}")", "\"detective\"")), 8, 1160},
        {"a list that is no JSON", record(career("8", "\"1160\"", R"("{\"savedList\":[")", "\"detective\"")), 8, 1160},
        {"the worn outfit of another kind", record(career("8", "\"1160\"", outfits, "true")), 8, 1160},
        {"the worn outfit as null", record(career("8", "\"1160\"", outfits, "null")), 8, 1160},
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
        Disk().Replace(StorePath(), damage(good));
        for (int start = 0; start < 3; ++start) {
            Restart();
            EXPECT_EQ(data->GetCount(KEY, "level", 0), level);
            EXPECT_EQ(data->GetLong(KEY, "money", 0), money);
            EXPECT_THAT(core().GetList<std::string>(KEY, "outfits"), testing::ElementsAre("default", "detective"));
            EXPECT_EQ(data->GetText(KEY, "worn", "default"), "detective");
        }
        EXPECT_THAT(TakeLog("damaged"), testing::Not(testing::IsEmpty()));
    }
}

TEST_F(SaveDataTest, ValuesAreReadByTheirMeaningAndAListLosesOnlyItsBadElements) {
    const auto core = [&] {
        return Arbor::CoreAccess(data.get(), nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
    };
    const struct {
        Value stored;
        std::int64_t asLong;
        int asInt;
    } numbers[] = {{1160, 1160, 1160}, {" 1160", 1160, 1160}, {"8", 8, 8}, {8.0, 8, 8}, {"8.0", 8, 8}};
    for (const auto& [stored, asLong, asInt] : numbers) {
        SCOPED_TRACE(Utils::JsonSerializer::JsonEncode(stored).value_or("?"));
        data->SetValue(KEY, "n", stored);
        SaveAndLoad();
        EXPECT_EQ(data->GetLong(KEY, "n", 0), asLong);
        EXPECT_EQ(data->GetInt(KEY, "n", 0), asInt);
        EXPECT_EQ(data->GetFloat(KEY, "n", 0), static_cast<float>(asInt));
    }
    EXPECT_THAT(TakeLog("damaged"), testing::IsEmpty());

    data->SetValue(KEY, "outfits", R"({"savedList":["default","detective",5]})");
    data->SetValue(KEY, "dictionary", R"({"key":["a",2,"c"],"value":[1,2,"x"]})");
    SaveAndLoad();
    EXPECT_THAT(core().GetList<std::string>(KEY, "outfits"), testing::ElementsAre("default", "detective"));
    EXPECT_EQ((core().GetDictionary<std::string, int>(KEY, "dictionary")), (std::map<std::string, int>{{"a", 1}}));
    EXPECT_THAT(TakeLog("is damaged; it is kept as"), testing::SizeIs(2));
    SaveAndLoad();
    EXPECT_THAT(core().GetList<std::string>(KEY, "outfits"), testing::ElementsAre("default", "detective"));
    EXPECT_THAT(TakeLog("damaged"), testing::IsEmpty());
}

TEST_F(SaveDataTest, AnEntryOfTheWrongKindStaysUntilItsCopyCanBeWritten) {
    data->SetValue(KEY, "e", "text");
    SaveAndLoad();
    Disk().FailOperation(0, test::FaultyFiles::Fault::FROM_THEN_ON);
    EXPECT_EQ(data->GetInt(KEY, "e", 7), 7);
    EXPECT_THAT(TakeLog("stays as it is"), testing::SizeIs(1));
    Disk().StopFailing();
    SaveAndLoad();
    EXPECT_EQ(data->GetInt(KEY, "e", 7), 7);
    EXPECT_EQ(KeptCopy(TakeLog("kept as")), R"({"AB_TEST_GROUPe":"text"})");
}

TEST_F(SaveDataTest, AnEntryThatCannotBeReadBackCostsOnlyItself) {
    data->SetFloat(KEY, "nan", std::numeric_limits<float>::quiet_NaN());
    data->SetFloat(KEY, "infinity", std::numeric_limits<float>::infinity());
    data->SetValue(KEY, "exponent", 1e16);
    data->SetInt(KEY, "good", 5);
    SaveAndLoad();
    EXPECT_TRUE(data->GetBucketForKey(KEY)->GetData() == (Table{{"AB_TEST_GROUPgood", 5}}));
}

TEST_F(SaveDataTest, OlderRecordsLoadAndDamagedOnesLeaveTheBucketEmpty) {
    const auto packed = [](const char* flag, const char* json) {
        return std::string("{\"compressed\":") + flag + ",\"data\":\"" + Utils::Compression::CompressStringGZip(json) +
               "\"}";
    };
    const std::pair<std::string, int> cases[] = {
        {packed("true", R"({"AB_TEST_GROUP":1})"), 1},
        {R"({"AB_TEST_GROUP":2})", 2},
        {R"({"compressed":false, "AB_TEST_GROUP":3})", 3},
        {packed("1", R"({"AB_TEST_GROUP":1})"), -1},
        {packed("true", "[1]"), -1},
        {R"({"compressed":true, "data":"aGVsbG8="})", -1},
        {R"({"compressed":true})", -1},
        {R"({"AB_TEST_GROUP":2)", -1},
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
    std::string badCheck = Compression::GZip(R"({"AB_TEST_GROUP":1})");
    badCheck[badCheck.size() - 6] ^= 1;
    std::string manyValues = "[";
    for (int value = 0; value < 300'000; ++value) manyValues += "0,";
    const std::pair<const char*, std::string> damages[] = {
        {"not Base64", record("@@@@")},
        {"a damaged gzip check", record(Utils::ToBase64(badCheck))},
        {"not JSON", record(Compression::CompressStringGZip(R"({"AB_TEST_GROUP":)"))},
        {"a bomb", record(Compression::CompressStringGZip(R"({"AB_TEST_GROUP":")" + std::string(64 << 20, ' ')))},
        {"too many values", record(Compression::CompressStringGZip(R"({"AB_TEST_GROUP":)" + manyValues + "]}"))},
        {"too deep", record(Compression::CompressStringGZip(std::string(200, '[') + std::string(200, ']')))},
        {"a number", "5"},
    };
    for (const auto& [damage, stored] : damages) {
        SCOPED_TRACE(damage);
        if (stored == "5") {
            Store().SetInt(BUCKET, 5);
        } else {
            Store().SetString(BUCKET, stored);
        }
        Load();
        EXPECT_EQ(data->GetInt(KEY, "", -1), -1);
        EXPECT_EQ(KeptCopy(TakeLog("BUCKET_CLIENT_AB is damaged")), stored);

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
    EXPECT_EQ(Store().GetString(BUCKET), damaged);

    Disk().StopFailing();
    SaveAndLoad();
    EXPECT_EQ(KeptCopy(TakeLog("kept as")), damaged);
    EXPECT_EQ(data->GetInt(KEY, "", -1), 1);
}

TEST_F(SaveDataTest, AMissingEntryFallsBackOnTheOlderPreference) {
    Store().SetInt(KEY, 4);
    EXPECT_EQ(data->GetInt(KEY, "any", 0), 4);
    EXPECT_EQ(data->GetLong(KEY, "", 9), 9);
    data->SetInt(KEY, "", 5);
    EXPECT_EQ(data->GetInt(KEY, "", 0), 5);
    data->DeleteKey(KEY, "");
    EXPECT_EQ(data->GetInt(KEY, "", 0), 4);
    data->DeleteKey(KEY);
    EXPECT_EQ(data->GetInt(KEY, "", 0), 0);
}

TEST_F(SaveDataTest, OnlyChangedBucketsAreWritten) {
    data->SetInt(KEY, "", 1);
    data->DeleteKey(KEY, "missing");
    data->SaveToDisk();
    EXPECT_TRUE(Store().HasKey(BUCKET));
    EXPECT_FALSE(Store().HasKey("Audio"));

    Store().SetString(BUCKET, "untouched");
    data->SaveToDisk();
    EXPECT_EQ(Store().GetString(BUCKET), "untouched");

    data->DeleteAll();
    EXPECT_FALSE(Store().HasKey(BUCKET));
    EXPECT_EQ(data->GetInt(KEY, "", 0), 0);
}

TEST_F(SaveDataTest, BucketsAndKeysHaveOneOwner) {
    projectBuckets.push_back(std::make_unique<ProjectBucket>("Mine", "first"));
    projectBuckets.push_back(std::make_unique<ProjectBucket>("Mine", "second"));
    Load();
    EXPECT_NE(data->GetBucketForKey("first"), nullptr);
    EXPECT_EQ(data->GetBucketForKey("second"), nullptr);

    projectBuckets.push_back(std::make_unique<ProjectBucket>("Mine", KEY));
    EXPECT_THROW(Load(), std::logic_error);
}

TEST_F(SaveDataTest, MergingTakesOnlyWhatIsMissingOrGreater) {
    BucketClientAB ours;
    BucketClientAB theirs;
    ours.SetValue("a", 1);
    ours.SetValue("b", 9);
    for (const char* key : {"a", "b", "c"}) theirs.SetValue(key, 5);

    ours.HandleServerData(theirs.GetCompressedData());
    EXPECT_TRUE(ours.GetData() == (Table{{"a", 1}, {"b", 9}, {"c", 5}}));
    for (const char* key : {"a", "b"}) ours.CompareKeysGreater(theirs.GetData(), key, "");
    EXPECT_TRUE(ours.GetData() == (Table{{"a", 5}, {"b", 9}, {"c", 5}}));
}

}  // namespace
