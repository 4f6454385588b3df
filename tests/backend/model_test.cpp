/*
 * Checks the path from JSON text to typed records and back. Json::Decode turns text into values,
 * ParseResponse moves them into the fields that a record maps, and GenerateHashTable or
 * GenerateFields writes the fields out again. Two small records defined here, one nested in the
 * other, stand for the kinds of field, and the last tests use real records and the lookups that
 * read them. No client or server is started; the tests call the model directly.
 */
#include "backend/client_test.h"
#include "backend/model/server_object_factory.h"
#include "backend/records/cross_promotion.h"
#include "backend/records/holdings.h"
#include "backend/records/products.h"
#include "backend/records/xpromo_extensions.h"

using namespace VNCore;
using namespace VNServer;
using namespace VNServer::Requests;
using test::TableOf;
using testing::ElementsAre;

namespace {

// Nested record with defaults other than zero, so that a default part can be told from one filled
// with zeros.
struct Part : ServerObjectBase {
    int size = 1;
    int weight = 2;

    void AddMappings() const override {
        AddMapping("size", size, UPLOADABLE);
        // Without UPLOADABLE the field is read from answers but left out of
        // GenerateHashTable(true).
        AddMapping("weight", weight);
    }
};

// The defaults are values that the tests do not send, so a field that still holds one was not
// written by the parse.
struct Sample : ServerObjectBase {
    int count = -1;
    int shadowed = -1;
    std::int64_t time = -1;
    float ratio = -1;
    bool flag = false;
    std::string text = "unset";
    std::shared_ptr<Part> part;
    std::vector<Part> parts;
    std::optional<std::vector<int>> numbers;
    std::vector<std::vector<int>> grid;
    std::map<std::string, int> totals;

    void AddMappings() const override {
        AddMapping("count", count);
        // A second mapping of a key that is already taken. The first one wins, so this field has
        // to stay -1 whatever "count" brings.
        AddMapping("count", shadowed);
        AddMapping("time", time);
        AddMapping("ratio", ratio);
        AddMapping("flag", flag);
        AddMapping("text", text);
        AddMapping("part", part, UPLOADABLE);
        AddMapping("parts", parts);
        AddMapping("numbers", numbers);
        AddMapping("grid", grid);
        AddMapping("totals", totals);
    }
};

// Parses onto a fresh record, so keys absent from the text leave the defaults. The text must hold
// a JSON object, because TableOf dereferences the decoded table unchecked.
template <class T>
T Filled(std::string_view json) {
    T record;
    record.ParseResponse(TableOf(json));
    return record;
}

// Whole numbers become int, or int64 when larger, and a point or exponent makes a float. The int
// range is symmetric here: -2147483648 would fit an int but is read as int64. Numbers beyond
// int64, such as 9223372036854775808, or beyond float, such as 1e39, become null instead of
// failing the decode.
TEST(BackendJson, ReadsNumbersAsTheKindThatTheirTextImplies) {
    const std::pair<const char*, Value> cases[] = {
        {"7", 7},
        {"2147483647", 2147483647},
        {"-2147483647", -2147483647},
        {"2147483648", std::int64_t{2147483648}},
        {"-2147483648", std::int64_t{-2147483648}},
        {"7.0", 7.0f},
        {"1e2", 100.0f},
        {"9223372036854775808", nullptr},
        {"99999999999999999999999", nullptr},
        {"1e39", nullptr},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(Json::Decode(text).value().Content(), expected.Content()) << text;
}

// The cases are empty text, an unclosed object, text after the end, a comment, and 100,000 open
// brackets, which must be refused without exhausting the stack.
TEST(BackendJson, RefusesMalformedAndBottomlessText) {
    for (const std::string& text : {std::string(), {"{"}, {"{} x"}, {"// note\n{}"}, std::string(100'000, '[')}) {
        EXPECT_FALSE(Json::Decode(text)) << text.substr(0, 20);
    }
}

TEST(BackendJson, ReadsNoMoreValuesThanItsBound) {
    // The list itself is one of them.
    std::string list = "[0";
    // Starts at 2 because the list and its first 0 already count. With a bound of 5 the loop adds
    // three zeros, giving four numbers and the list; one more zero goes over.
    for (std::size_t value = 2; value < Json::MAX_VALUES; ++value) list += ",0";
    EXPECT_TRUE(Json::Decode(list + "]"));
    EXPECT_FALSE(Json::Decode(list + ",0]"));
    EXPECT_FALSE(Json::DecodeAsset(list + ",0]"));
}

// Keys keep the order of insertion, so "z" comes before "a". The float 2.0 keeps its point and so
// reads back as a float, an invalid UTF-8 byte becomes the replacement character, and NaN, which
// JSON cannot express, becomes null.
TEST(BackendJson, WritesAsciiInTableOrder) {
    const Table table{{"z", "é\"\n"}, {"a", List{1, 2.0f, 0.1, nullptr, true}}, {"bad", "\xFF"}, {"nan", NAN}};
    EXPECT_EQ(Json::Encode(table), R"({"z":"\u00e9\"\n","a":[1,2.0,0.1,null,true],"bad":"\ufffd","nan":null})");
}

// Halves round to the even neighbour: 2.5 gives 2 and 3.5 gives 4. Text may fill a number if it
// has the right form, so " +12 " is an int but "1.5" is not. Values out of range, such as 3e9 for
// an int, leave the default. A bool field takes neither 1 nor "true", and a text field takes a
// number but not a bool.
TEST(RecordModel, ConvertsScalarsThatFitAndKeepsTheFieldOtherwise) {
    const struct {
        const char* key;
        const char* json;
        Value expected;
    } cases[] = {
        {"count", R"(" +12 ")", 12},
        {"count", "2.5", 2},
        {"count", "3.5", 4},
        {"count", R"("1.5")", -1},
        {"count", "3000000000", -1},
        {"count", "3e9", -1},
        {"count", "true", -1},
        {"count", "null", -1},
        {"time", "5", std::int64_t{5}},
        {"time", "1e19", std::int64_t{-1}},
        {"ratio", "7", 7.0f},
        {"ratio", R"("2.5e1")", 25.0f},
        {"ratio", R"("nan")", -1.0f},
        {"flag", "1", false},
        {"flag", R"("true")", false},
        {"text", "12", "12"},
        {"text", "true", "unset"},
        {"text", "[]", "unset"},
    };
    for (const auto& [key, json, expected] : cases) {
        auto sample = Filled<Sample>(std::string("{\"") + key + "\":" + json + "}");
        // Reading back through the generated table lets one loop check fields of different types
        // by key.
        EXPECT_EQ(sample.GenerateHashTable(false).Get(key), expected) << key << " from " << json;
        EXPECT_EQ(sample.shadowed, -1);
    }
}

TEST(RecordModel, MergesRecordsAndMapsAndReplacesLists) {
    auto sample = Filled<Sample>(R"({"part":{"size":5},"parts":[{"size":3},null,7,{}],"numbers":[],
                                     "grid":[[1,"2"],[],[true]],"totals":{"a":1,"bad":[]}})");
    // Four elements give three parts: the null is dropped, while 7 becomes a part with default
    // values.
    ASSERT_EQ(sample.parts.size(), 3u);
    EXPECT_EQ(sample.parts[0].size, 3);
    EXPECT_EQ(sample.parts[1].size, 1);
    // An ordinary parse ignores an empty list, so the optional stays unset.
    EXPECT_FALSE(sample.numbers);
    // Inside a list an element that cannot be converted still holds its place: true becomes 0.
    EXPECT_EQ(sample.grid, (std::vector<std::vector<int>>{{1, 2}, {}, {0}}));

    // The part keeps size 5 and gains weight 9, and totals gains "b" beside "a". The list of parts
    // is replaced, from three to one, but the empty grid leaves the three old rows.
    sample.ParseResponse(TableOf(R"({"part":{"weight":9},"parts":[{}],"grid":[],"totals":{"b":2}})"));
    EXPECT_EQ(sample.part->size, 5);
    EXPECT_EQ(sample.part->weight, 9);
    EXPECT_EQ(sample.parts.size(), 1u);
    EXPECT_EQ(sample.grid.size(), 3u);
    EXPECT_EQ(sample.totals, (std::map<std::string, int>{{"a", 1}, {"b", 2}}));

    // With true as the second argument an empty list counts, so the optional now holds an empty
    // vector instead of being unset.
    sample.ParseResponseInternal(TableOf(R"({"numbers":[]})"), true);
    EXPECT_EQ(sample.numbers, std::vector<int>());
}

TEST(RecordModel, ReadsAnyOtherValueWhereARecordOrAListBelongsAsAnEmptyOne) {
    const auto made = Filled<Sample>(R"({"part":[1]})");
    ASSERT_TRUE(made.part);
    EXPECT_EQ(made.part->size, 1);

    auto sample = Filled<Sample>(R"({"part":{"size":5},"parts":[{}],"numbers":[1],"totals":{"a":1}})");
    // Each wrong kind acts like an empty record, list or map, and an ordinary parse changes
    // nothing for those.
    sample.ParseResponse(TableOf(R"({"part":"x","parts":"x","numbers":{},"totals":3})"));
    EXPECT_EQ(sample.part->size, 5);
    EXPECT_EQ(sample.parts.size(), 1u);
    EXPECT_EQ(sample.numbers, std::vector<int>{1});
    EXPECT_EQ(sample.totals.size(), 1u);

    // The same wrong values now clear the lists, because this form of the parse lets an empty list
    // through.
    sample.ParseResponseInternal(TableOf(R"({"parts":"x","numbers":false})"), true);
    EXPECT_TRUE(sample.parts.empty());
    EXPECT_EQ(sample.numbers, std::vector<int>());
}

TEST(RecordModel, GeneratesEachForm) {
    auto sample = Filled<Sample>(R"({"part":{"size":5}})");
    // Only "part" and its "size" are marked UPLOADABLE, so the other fields of both records are
    // absent.
    EXPECT_EQ(sample.GenerateHashTable(true), TableOf(R"({"part":{"size":5}})"));

    Sample blank;
    // In this form an unset record is written as an empty table, whereas an unset optional list is
    // null.
    EXPECT_EQ(blank.GenerateHashTable(false).Get("part"), Value(Table()));
    EXPECT_TRUE(blank.GenerateHashTable(false).Get("numbers").IsNull());

    // A snapshot does record that the part is unset, so restoring it removes the part that sample
    // already had instead of merging into it.
    sample.FillFields(blank.GenerateFields(Fields::Form::SNAPSHOT), Fields::FillMode::RESTORE);
    EXPECT_FALSE(sample.part);
}

TEST(RecordModel, LazyParseTakesTheDocumentKeysFirst) {
    Bank bank;
    // Passing false puts off the rest of the record: "updated_on" is readable at once, but the
    // balances stay empty until Populate() runs.
    bank.ParseResponse(TableOf(R"({"updated_on":4,"balances":{"gold":3}})"), false);
    EXPECT_EQ(bank.updatedOn, 4);
    EXPECT_TRUE(bank.balances.empty());
    bank.Populate();
    EXPECT_EQ(bank.balances["gold"], 3);
}

TEST(ObjectFactory, KeepsTheFirstClassOfANameAndMatchesExactly) {
    using Factory = Server::ServerObjectFactory;
    struct Vault : Bank {};
    Factory::RegisterType<Bank>("bank");
    // The name is taken, so this registration has no effect in either direction: "bank" still
    // means Bank, and Vault gets no name.
    Factory::RegisterType<Vault>("bank");

    EXPECT_TRUE(std::dynamic_pointer_cast<Bank>(Factory::CreateInstance("bank")));
    EXPECT_FALSE(Factory::CreateInstance("Bank"));
    EXPECT_EQ(Factory::GetObjectType(typeid(Bank)), "bank");
    EXPECT_FALSE(Factory::GetObjectType(typeid(Vault)));
}

// The cost and its currency come from the first entry, so 9 is ignored. Quantities of one code are
// added up, 2 + 3 = 5 for "gem", while the list of codes keeps order and duplicates. A product
// without costs gives -1.
TEST(RecordLookups, ReadProducts) {
    const auto product = Filled<Product>(R"({"costs":[{"value":5,"related_code":"gold"},{"value":9}],"side_effects":[
        {"quantity":2,"related_code":"gem"},null,{"quantity":1,"related_code":"hat"},{"quantity":3,"related_code":"gem"}]})");
    EXPECT_EQ(ProductExtensions::GetCost(product), 5);
    EXPECT_EQ(ProductExtensions::GetCostCurrency(product), "gold");
    EXPECT_EQ(ProductExtensions::GetCurrencyQuantity(product, "gem"), 5);
    EXPECT_THAT(ProductExtensions::GetInventoryItemCodes(product), ElementsAre("gem", "hat", "gem"));
    EXPECT_EQ(ProductExtensions::GetCost(Product()), -1);
}

// Codes are compared with their case: "ML" falls back to DISABLED, and the timer key "Skip" is not
// found as SKIP, which gives -1. A creative without an ad type counts as BANNER.
TEST(RecordLookups, ReadPromotionCodesExactly) {
    using Campaigns = XPromoCampaignExtensions;
    using Creatives = XPromoCreativeExtensions;
    EXPECT_EQ(Campaigns::GetCampaignType(Filled<XPromoCampaign>(R"({"campaign_type":"boost"})")),
              Campaigns::CampaignType::BOOST);
    EXPECT_EQ(Campaigns::GetCampaignType(Filled<XPromoCampaign>(R"({"campaign_type":"ML"})")),
              Campaigns::CampaignType::DISABLED);

    const auto creative = Filled<XPromoCreative>(
        R"({"ad_type":"rv","stages":[{"asset_type":"mp4","timers":[{"key":"Skip","value":1},{"key":"close","value":2}]}]})");
    EXPECT_EQ(Creatives::GetAdType(creative), Creatives::AdType::REWARD);
    EXPECT_EQ(Creatives::GetAdType(XPromoCreative()), Creatives::AdType::BANNER);
    EXPECT_EQ(Creatives::GetAssetType(creative.stages.at(0)), Creatives::AssetType::MP4);
    EXPECT_EQ(Creatives::GetTimerValue(creative.stages.at(0), Creatives::TimerType::CLOSE), 2);
    EXPECT_EQ(Creatives::GetTimerValue(creative.stages.at(0), Creatives::TimerType::SKIP), -1);
    const auto endless = Filled<XPromoCreative>(
        R"({"stages":[{"timers":[{"key":"close","value":2147483647},{"key":"skip","value":-5}]}]})");
    // Large timer values are capped at 30,000, but negative ones pass unchanged, so a caller
    // cannot take -1 as the only negative result.
    EXPECT_EQ(Creatives::GetTimerValue(endless.stages.at(0), Creatives::TimerType::CLOSE), 30'000);
    EXPECT_EQ(Creatives::GetTimerValue(endless.stages.at(0), Creatives::TimerType::SKIP), -5);

    const auto location = Filled<CrossPromotionLocationInfo>(R"({"custom_settings":{"boots":3,"gone":null}})");
    EXPECT_EQ(CrossPromotionLocationExtension::GetParam(location, "boots", 0), 3);
    // A null setting is treated like a missing one and gives the caller's default.
    EXPECT_EQ(CrossPromotionLocationExtension::GetParam(location, "gone", 8), 8);
    EXPECT_TRUE(CrossPromotionLocationExtension::GetParam(location, "boots", true));
}

}  // namespace
