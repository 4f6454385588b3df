/*
 * Checks the core's helpers for digests, compression, encoding, versions, dates, files and
 * threaded tasks. Those that are plain functions are compared with fixed results, including
 * damaged input that has to give nothing or throw. The tests on the engine fixture need its clock
 * offset, data folder, log or frames: a threaded task, for instance, may finish early, but the
 * waiting routine goes on only when a frame is stepped.
 */
#include <gmock/gmock.h>

#include <thread>

#include "core/debugging/debugger.h"
#include "core/debugging/debugger_settings.h"
#include "core/utils/application.h"
#include "core/utils/compression.h"
#include "core/utils/coroutine_helper.h"
#include "core/utils/digests.h"
#include "core/utils/encoding.h"
#include "core/utils/file_utils.h"
#include "core/utils/time_utils.h"
#include "core/utils/wait_for_threaded_task.h"
#include "engine/base/random.h"
#include "platform/workers.h"
#include "support/engine_test.h"

namespace {

using namespace engine;
using namespace VNCore::Utils;

// Reads two hex digits for each byte, so "b0" becomes the single byte 176. The text must have an
// even number of digits.
std::string FromHex(const std::string& hex) {
    std::string bytes;
    for (std::size_t i = 0; i < hex.size(); i += 2)
        bytes += static_cast<char>(std::stoi(hex.substr(i, 2), nullptr, 16));
    return bytes;
}

TEST(Digests, MatchTheVectorsOfRfc1321AndRfc4231) {
    EXPECT_EQ(Encryption::CalculateMD5Hash(""), "D41D8CD98F00B204E9800998ECF8427E");
    EXPECT_EQ(Encryption::CalculateMD5Hash("abc"), "900150983CD24FB0D6963F7D28E17F72");
    EXPECT_EQ(Encryption::CalculateMD5Hash("message digest"), "F96B697D7CB7938D525A2F31AAF161D0");

    EXPECT_EQ(FromBase64(Crypto::GetHMAC(std::string(20, '\x0b'), "Hi There")),
              FromHex("b0344c61d8db38535ca8afceaf0bf12b881dc200c9833da726e9376c2e32cff7"));
    EXPECT_EQ(Crypto::GetHMAC("Jefe", "what do ya want for nothing?"), "W9zBRr9gdU5qBCQmCJV1x1oAPwidJzmDnexYuWTsOEM=");

    // A character outside ASCII is hashed as one question mark, even where UTF-8 needs two bytes
    // for it, so different texts can share a digest.
    EXPECT_EQ(Encryption::CalculateMD5Hash("café"), Encryption::CalculateMD5Hash("caf?"));
    EXPECT_EQ(Crypto::GetHMAC("é", "ñ"), Crypto::GetHMAC("?", "?"));
}

TEST(Compression, GivesBackAnyTextAndNothingOfADamagedOne) {
    std::string noise;
    // The fixed seed gives the same noise on every run.
    Generator generator(1);
    while (noise.size() < 200'000) noise += static_cast<char>(generator.Next());
    for (const std::string& text : {std::string(), std::string("añil 😀"), std::string(1'000'000, 'a'), noise}) {
        // Comparing inside EXPECT_TRUE keeps a failure from printing the whole text; the size is
        // enough to tell which one it was.
        EXPECT_TRUE(Compression::DecompressStringGZip(Compression::CompressStringGZip(text)) == text) << text.size();
    }
    // A byte order mark at the front does not come back.
    EXPECT_EQ(Compression::DecompressStringGZip(Compression::CompressStringGZip("\xEF\xBB\xBFtext")), "text");

    const std::string stream = Compression::GZip(std::string(1000, 'a'));
    // A stream short of its last byte gives nothing rather than the part that could be read.
    EXPECT_EQ(Compression::GUnzip(stream.substr(0, stream.size() - 1)), std::nullopt);
    // The text has 1000 bytes, one more than the limit passed here.
    EXPECT_EQ(Compression::GUnzip(stream, 999), std::nullopt);
    // A stream of a few kilobytes that would fill the memory.
    const std::string bomb = Compression::CompressStringGZip(std::string(Compression::MAX_INFLATED_SIZE + 1, 'a'));
    EXPECT_EQ(Compression::DecompressStringGZip(bomb), std::nullopt);
    // The last of these is valid base 64, but what it holds is not a gzip stream.
    for (const char* text : {"", "not base 64!", "aGVsbG8="}) EXPECT_FALSE(Compression::DecompressStringGZip(text));
    // Padding must be exact. These have none where it is needed, some in the middle, too much, and
    // some after a complete group.
    for (const char* text : {"aGVsbG8", "aG=sbG8=", "a===", "aGVs="}) EXPECT_FALSE(FromBase64(text)) << text;
}

TEST(Encoding, MailFieldsCannotBreakOutOfTheUrl) {
    // The "&cc=x" would start a field of its own if it were left as it is. As %26cc%3Dx it stays
    // part of the subject, and é becomes its two UTF-8 bytes.
    EXPECT_EQ(MailtoUrl("a@b.example", "1 + 1&cc=x", "é\n"),
              "mailto:a@b.example?subject=1%20%2B%201%26cc%3Dx&body=%C3%A9%0A");
}

TEST(Application, VersionsCompareByNumber) {
    // Asking for no parts still gives the first one.
    EXPECT_EQ(Application::GetApplicationVersion(0), "1");
    EXPECT_EQ(Application::GetApplicationVersion(6), "1.3.8.1767.0.0");
    EXPECT_TRUE(Application::PrecedesVersion("1.3.8", "1.4.0"));
    EXPECT_TRUE(Application::PrecedesVersion("1.3", "1.3.1"));
    // As text "1.10.0" would come before "1.9.0"; as numbers 10 is greater than 9.
    EXPECT_FALSE(Application::PrecedesVersion("1.10.0", "1.9.0"));
    EXPECT_FALSE(Application::PrecedesVersion("1.3.8", "1.3"));
    EXPECT_THROW(Application::PrecedesVersion("1.x", "1.2"), std::invalid_argument);
}

TEST(Debugger, ANewAssetNamesEverySystemInOrder) {
    const VNCore::Debugging::DebuggerSettingsScriptable asset;
    std::vector<std::string_view> names;
    for (const auto& setting : asset.Settings()) names.push_back(setting.SystemName());
    EXPECT_TRUE(std::ranges::is_sorted(names));
    // The value in the enum is also the index into the settings, so the two must keep the same
    // order.
    EXPECT_EQ(names.at(static_cast<std::size_t>(VNCore::Debugging::SharedSystems::Systems::SAVE_DATA)), "SAVE_DATA");
}

TEST(Debugger, RendersNestedTables) {
    using namespace VNCore;
    EXPECT_EQ(Debugging::Debugger::ServerObjectAsString({{"a", "x"}, {"b", List{1, Table{{"c", nullptr}}}}}),
              "{\n\t\"a\": \"x\",\n\t\"b\": [\n\t\t1,\n\t\t{\n\t\t\t\"c\": null\n\t\t}\n\t]\n}");
}

struct CoreUtils : test::EngineTest {
    // An offset of three and a half hours behind UTC would turn midnight on 7 March into the
    // evening of the 6th if local time slipped into a date.
    CoreUtils() { m_setup.utcOffsetSeconds = -(3 * 3600 + 1800); }
};

TEST_F(CoreUtils, DatesAreUtc) {
    constexpr std::int64_t MARCH_7_2021 = 1'615'075'200'000;
    EXPECT_EQ(TimeUtils::GetDateStringFromEpochTime(MARCH_7_2021), "7 March 2021");
    EXPECT_EQ(TimeUtils::GetDateStringAsNumberFormatFromEpochTime(MARCH_7_2021), "7.03.21");
    // One millisecond before the epoch has to borrow through every field, down to the year.
    EXPECT_EQ(TimeUtils::GetDateTimeFromEpochTime(-1), (DateTime{1969, 12, 31, 23, 59, 59, 999}));
    // A time too large for the calendar stops at the year 9999.
    EXPECT_EQ(TimeUtils::GetDateTimeFromEpochTime(INT64_MAX).year, 9999);
    // The half millisecond is cut off, not rounded up.
    EXPECT_EQ(TimeUtils::ConvertDateTimeToEpochTime({2021, 3, 7, 0, 0, 0, 2.5}), MARCH_7_2021 + 2);
    // The result lies one second past midnight, and a date before the epoch gives 0.
    EXPECT_EQ(TimeUtils::GetTimeMills(1970, 1, 2), TimeUtils::DAY + TimeUtils::SECOND);
    EXPECT_EQ(TimeUtils::GetTimeMills(1969, 12, 31), 0);
    // -3.5 hours is cut towards zero.
    EXPECT_EQ(TimeUtils::GetUTCOffsetHours(), -3);
    EXPECT_EQ(TimeUtils::GetDayOfTheWeek(-3), 6);
    EXPECT_EQ(TimeUtils::GetDayOfTheWeek(5), 0);
}

TEST_F(CoreUtils, TextFilesFallBackOnTxtAndReportFailure) {
    const std::string folder = DataFolder() + "/a/b";
    // Neither "a" nor "b" exists yet, so the write has to make the folders. The number is stored
    // as text, and the read below finds it without the ".txt".
    FileUtils::CreateWriteTextFile(folder, "note.txt", std::int64_t{42});
    EXPECT_EQ(FileUtils::ReadTextFile(folder + "/note"), "42");
    EXPECT_EQ(FileUtils::ReadTextFile(folder + "/other"), std::nullopt);
    // The folder named here is already a file, so nothing can be made inside it.
    EXPECT_THROW(FileUtils::CreateWriteTextFile(folder + "/note.txt", "inside", "x"), std::runtime_error);
}

// The pointers are shared and taken by value, so the task and the routine can still write through
// them after the caller has moved on.
Routine AwaitFailingTask(std::shared_ptr<std::thread::id> worker, std::shared_ptr<bool> resumed) {
    co_await WaitForThreadedTask([worker] {
        *worker = std::this_thread::get_id();
        throw std::runtime_error("the task broke");
    });
    *resumed = true;
}

TEST_F(CoreUtils, ATaskThatThrowsStillEndsTheWait) {
    // Starting with this thread's own id means the later inequality can only hold if the task ran
    // elsewhere.
    const auto worker = std::make_shared<std::thread::id>(std::this_thread::get_id());
    const auto resumed = std::make_shared<bool>(false);
    CoroutineHelper::Run(AwaitFailingTask(worker, resumed));
    // The routine never goes on within Run itself, even if the task is already over.
    EXPECT_FALSE(*resumed);
    StepFrames(2);
    EXPECT_TRUE(*resumed);
    EXPECT_NE(*worker, std::this_thread::get_id());
    EXPECT_THAT(TakeLog("the task broke"), testing::SizeIs(1));
}

TEST_F(CoreUtils, ATaskWithNoThreadToRunOnIsDoneAtOnceAndStillEndsTheWait) {
    platform::Workers::RefuseStartsOf("a threaded task");
    // This id starts out empty, so the equality below proves that the task ran on the calling
    // thread, before Run returned.
    const auto worker = std::make_shared<std::thread::id>();
    const auto resumed = std::make_shared<bool>(false);
    CoroutineHelper::Run(AwaitFailingTask(worker, resumed));
    EXPECT_EQ(*worker, std::this_thread::get_id());
    EXPECT_FALSE(*resumed);
    // A single frame is enough here, as the task was over before the wait began.
    StepFrames();
    EXPECT_TRUE(*resumed);
    EXPECT_THAT(TakeLog("no thread could start for a threaded task"), testing::SizeIs(1));
    EXPECT_THAT(TakeLog("the task broke"), testing::SizeIs(1));
}

struct Counter : MonoSingleton<Counter> {
    static inline int s_inits = 0;
    void Init() override { ++s_inits; }
};

TEST_F(CoreUtils, ASingletonIsMadeOnceAndNotAfterQuit) {
    Counter& first = Counter::Instance();
    // Instance() found no counter in the scene and made one itself, which the flag records.
    EXPECT_TRUE(Counter::isTemporaryInstance);

    SceneObject& other = SceneObject::Create("Other");
    // The second component is removed again, while the object that it was added to lives on.
    other.AddComponent<Counter>();
    EXPECT_TRUE(other.IsAlive());
    EXPECT_EQ(other.GetComponent<Counter>(), nullptr);
    EXPECT_EQ(&Counter::Instance(), &first);
    EXPECT_EQ(Counter::s_inits, 1);

    Quit();
    // After quitting, the lookup gives null instead of making a new instance.
    EXPECT_EQ(CoroutineHelper::InstanceOrNull(), nullptr);
}

}  // namespace
