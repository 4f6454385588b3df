/*
 * Pins down the JSON dialect of JsonSerializer from both sides: which loose spellings it reads,
 * which it refuses, and the exact text it writes. Decoding reports through a flag besides the
 * value, and encoding gives null when a value has no JSON form. Saved data passes through the same
 * code, so a change in these cases changes which records can be read back.
 */
#include <gtest/gtest.h>

#include <limits>

#include "core/utils/json_serializer.h"

namespace {

using namespace VNCore;
using Utils::JsonSerializer;

TEST(JsonSerializer, ReadsLenientlyAndChoosesNumberKindsBySpelling) {
    // Length counts as well as size: -2147483648 would fit an int yet is read as 64 bits, and so
    // is 1 written with twelve digits. Commas may be missing or doubled, text after the first
    // value is ignored, and of two equal keys the last one wins. Bad UTF-8 becomes U+FFFD byte by
    // byte, so the keys a\xff and a\xfe turn into one key, which holds 2.
    const std::pair<std::string_view, Value> cases[] = {
        {"999999999", 999999999},
        {"2147483647", 2147483647},
        {"2147483648", std::int64_t{2147483648}},
        {"-999999999", -999999999},
        {"-2147483648", std::int64_t{-2147483648}},
        {"000000000001", std::int64_t{1}},
        {"1.5", 1.5f},
        {"1.0e5", 100000.0f},
        {"3.40282346638529E+38", std::numeric_limits<float>::max()},
        {"[,1,,2,]", List{1, 2}},
        {"[1 truefalse null]", List{1, true, false, nullptr}},
        {R"({,"a":1 "b":[],,"a":2,})", Table{{"a", 2}, {"b", List()}}},
        {R"({1a":1})", Table{{"a", 1}}},
        {"{} and more", Table()},
        {R"("\u00e9\ud83d\uDE00\/\t")", "é😀/\t"},
        {"\"a\\qb\\é\nc\"", "ab\nc"},
        {"{\"a\xff\":1, \"a\xfe\":2, \"\xf0\x9f\x98\":3}", Table{{"a\uFFFD", 2}, {"\uFFFD\uFFFD\uFFFD", 3}}},
    };
    for (const auto& [json, expected] : cases) {
        // Starts as the opposite of what is expected, so the decoder has to set it.
        bool success = false;
        EXPECT_TRUE(JsonSerializer::JsonDecode(json, success) == expected) << json;
        EXPECT_TRUE(success) << json;
    }

    // The overload for bytes turns each byte beyond ASCII into a question mark, and é has two. The
    // span also takes in the literal's closing zero, which comes after the end of the value and
    // does no harm.
    EXPECT_TRUE(JsonSerializer::JsonDecode(std::as_bytes(std::span("\"é\""))) == Value("??"));
}

TEST(JsonSerializer, RejectsFaultyAndHostileText) {
    const std::string deepList(100'000, '[');
    std::string deepObject;
    for (int i = 0; i < 100'000; ++i) deepObject += "{\"a\":";
    // Short on the disk, and each too costly to hold in memory.
    std::string longList = "[";
    // Counts from 1, so the list gets one zero fewer than MAX_VALUES and is still accepted; the
    // one more zero in `tooMany` is refused.
    for (std::size_t value = 1; value < JsonSerializer::MAX_VALUES; ++value) longList += "0,";
    const std::string tooLong = "\"" + std::string(JsonSerializer::MAX_TEXT_BYTES, ' ') + "\"";
    bool fits = false;
    EXPECT_TRUE(JsonSerializer::JsonDecode(longList + "]", fits).Is<List>());
    EXPECT_TRUE(fits);
    const std::string tooMany = longList + "0]";

    for (const std::string_view json : std::initializer_list<std::string_view>{"",
                                                                               "]",
                                                                               "[1",
                                                                               "[1}",
                                                                               "{\"a\" 1}",
                                                                               "{\"a\":}",
                                                                               "[1e5]",
                                                                               "[1.0e39]",
                                                                               "[99999999999999999999]",
                                                                               "\"open",
                                                                               "\"\\",
                                                                               R"("\u12)",
                                                                               R"("\u-123")",
                                                                               R"("\ud83d)",
                                                                               R"("\ud83d\ude0)",
                                                                               R"("\ud83d\u0041")",
                                                                               R"("\ude00")",
                                                                               deepList,
                                                                               deepObject,
                                                                               tooMany,
                                                                               tooLong}) {
        bool success = true;
        // The message is cut to 30 characters because some of these texts are huge.
        EXPECT_TRUE(JsonSerializer::JsonDecode(json, success).IsNull()) << json.substr(0, 30);
        EXPECT_FALSE(success) << json.substr(0, 30);
    }

    bool success = true;
    // A faulty number at the top gives 0 and not null, so only the flag tells failure for certain.
    EXPECT_TRUE(JsonSerializer::JsonDecode("1e5", success) == Value(0));
    EXPECT_FALSE(success);
}

TEST(JsonSerializer, WritesItsExactForm) {
    const std::pair<Value, std::string_view> cases[] = {
        {Table{{"b", 1}, {"a", List{true, nullptr}}}, R"({"b":1, "a":[true, null]})"},
        {"é😀/\"\n\x01\x7f", R"("\u00e9\ud83d\ude00/\"\n\u0001\u007f")"},
        {"\xff", R"("\ufffd")"},
        {0.1f, "0.100000001490116"},
        {0.0001, "0.0001"},
        {0.00005, "5E-05"},
        {std::int64_t{1630673487169}, "1630673487169"},
        {std::int64_t{10'000'000'000'000'000}, "1E+16"},
    };
    for (const auto& [value, json] : cases) EXPECT_EQ(JsonSerializer::JsonEncode(value), json);

    // Indented output sorts keys without regard to case, so "a" comes before "B"; a table inside a
    // list stays on one line in its own order, z before y.
    const Table tree{{"B", Table{{"c", List{1, Table{{"z", 1}, {"y", 2}}}}}}, {"a", Table()}};
    EXPECT_EQ(JsonSerializer::JsonEncode(tree, true),
              "{\n   \"a\": {\n\n   },\n   \"B\": {\n      \"c\": [1, {\"z\":1, \"y\":2}]\n   }\n}");
    // One value without a JSON form fails the whole text, not just its own element.
    EXPECT_EQ(JsonSerializer::JsonEncode(List{1, std::numeric_limits<float>::quiet_NaN()}), std::nullopt);
}

}  // namespace
