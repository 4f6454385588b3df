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
        {"a number read as a long", 5, [&] { return number(data->GetLong(KEY, "e", 7)); }, "7", "7"},
        {"a number read as text", 5, [&] { return *data->GetString(KEY, "e", "default"); }, "default", "default"},
        {"a list that is no JSON", "[", [&] { return number(core().GetList<std::string>(KEY, "e").size()); }, "0", "0"},
        {"a holder without a list", R"({"savedList": 5})",
         [&] { return number(core().GetList<std::string>(KEY, "e").size()); }, "0", "0"},
        {"a list of mixed elements", R"({"savedList": ["a", 1]})",
         [&] { return number(core().GetList<std::string>(KEY, "e").size()); }, "0", "0"},
        {"a dictionary of more keys than values", R"({"key": ["a", "b"], "value": [1]})",
         [&] { return number((core().GetDictionary<std::string, int>(KEY, "e").size())); }, "0", "0"},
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
