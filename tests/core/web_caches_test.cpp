/*
 * Exercises the picture cache, the web resource cache and the byte budget of downloads against a
 * scripted network, a disk and a clock the test controls. A typical test scripts an answer, makes
 * a request, steps frames so that the callbacks can run, and then compares what was heard, what
 * the disk holds and how many requests were sent. The answer has to be scripted before the frames
 * are stepped, and the request counts run on through a whole test. Later runs of the program are
 * played by a second manager that reads the index the first one left on disk.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>
#include <sys/stat.h>

#include <deque>

#include "core/core_access.h"
#include "core/utils/base_behaviour.h"
#include "core/utils/coroutine_helper.h"
#include "core/utils/digests.h"
#include "core/utils/json_serializer.h"
#include "core/web/web_image.h"
#include "core/web/web_resources_manager.h"
#include "engine/render/bitmap.h"
#include "engine/render/texture.h"
#include "engine/scene/scene_object.h"
#include "platform/download.h"
#include "platform/stand_ins/call_log.h"
#include "support/framework_test.h"

namespace test {
namespace {

using namespace testing;
using namespace VNCore::Utils;
using VNCore::Arbor;
using VNCore::WebResources::WebResourcesManager;

constexpr auto PICTURE_URL = "https://cdn.test/a.svg";
constexpr auto PICTURE =
    R"(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="4"><rect width="8" height="4"/></svg>)";

/// Well inside any budget of size or elements, and endless to draw: a line of a billion units dashed every thousandth.
constexpr auto ENDLESS_PICTURE = R"(<svg xmlns="http://www.w3.org/2000/svg" width="9" height="9">)"
                                 R"(<path d="M0 0H1e9" stroke="#000" stroke-dasharray="1e-3"/></svg>)";

class WebImageTest : public FrameworkTest {
protected:
    /// What one request has heard. It holds the picture, as a component would.
    struct Heard {
        // Each ServerImage shares ownership of its texture, so these entries decide how long a
        // picture counts as held.
        std::vector<ServerImage> images;
        std::vector<std::string> errors;
        int reports = 0;

        // The callbacks capture this, so a Heard must stay at its address for as long as a request
        // may still answer.
        WebImage::SuccessCallback OnImage() {
            return [this](const ServerImage& image) { images.push_back(image); };
        }
        WebImage::FailedCallback OnError() {
            return [this](const std::string& error) { errors.push_back(error); };
        }
        WebImage::ProgressCallback OnProgress() {
            return [this](const ProgressResponse&) { ++reports; };
        }
    };

    // The reference returned stays good while further requests are added, but not past
    // m_heard.clear(). The timeout counts in the same unit as Step, as the test with a timeout of
    // 2 shows.
    Heard& Request(const std::string& url = PICTURE_URL, const std::string& owner = "owner", float timeout = -1) {
        Heard& heard = m_heard.emplace_back();
        WebImage::Request(url, heard.OnImage(), heard.OnError(), heard.OnProgress(), owner, timeout);
        return heard;
    }
    // Three frames are enough for a scripted answer to arrive and be decoded. Tests that expect an
    // answer within the call itself use Request alone.
    Heard& Fetch() {
        Heard& heard = Request();
        StepFrames(3);
        return heard;
    }

    std::size_t Downloads() { return Network().Sent("cdn.test").size(); }
    // Rebuilds the name the cache gives to PICTURE_URL, so that a test can plant a file before the
    // request or look for one after it.
    std::string CacheFile() {
        return Disk().TemporaryFolder() + "/CACHE" + std::to_string(WebImage::GetHashCodeInt64(PICTURE_URL));
    }

    // A deque, because emplace_back leaves its existing elements where they are; in a vector a
    // growing buffer would move them and leave the callbacks with dangling pointers.
    std::deque<Heard> m_heard;
};

TEST_F(WebImageTest, ComesFromMemoryWhileHeldThenFromDiskWhileFresh) {
    Network().On("cdn.test", 200, PICTURE);
    // Weak, so that the test can watch the texture without being the one that keeps it alive.
    const std::weak_ptr<engine::Texture> first = Fetch().images.at(0).texture;
    // Drawn as large as a picture is shown.
    EXPECT_EQ(first.lock()->Size(), engine::Vec2(1024, 512));
    // No frame is stepped in between: a picture still held is answered within the call, and
    // isCached is set.
    EXPECT_TRUE(Request().images.at(0).isCached);

    // Drops the only owners, the two requests above. That the weak pointer then expires shows that
    // the memory cache holds no strong reference of its own.
    m_heard.clear();
    EXPECT_TRUE(first.expired());
    // The default settings keep a picture for a day.
    const std::int64_t staleAt = Disk().LastWriteTime(CacheFile()).value() + 86'400'000;
    // JumpEpoch takes a difference, not a date. The clock lands on staleAt - 1, the last
    // millisecond at which the file is fresh.
    Clock().JumpEpoch(staleAt - 1 - Clock().EpochMilliseconds());
    Heard& fromDisk = Request();
    StepFrames(2);
    // isCached tells of memory only, so a picture read from disk has it false; the unchanged
    // download count is what proves that the disk served it.
    EXPECT_FALSE(fromDisk.images.at(0).isCached);
    EXPECT_EQ(Downloads(), 1u);

    // fromDisk still holds the texture, so without this the next request would be answered from
    // memory and the age of the file would not matter.
    WebImage::ClearCache();
    // One millisecond more brings the file to a full day, at which it is no longer fresh.
    Clock().JumpEpoch(1);
    EXPECT_THAT(Fetch().images, SizeIs(1));
    EXPECT_EQ(Downloads(), 2u);
}

TEST_F(WebImageTest, APictureDatedFarAheadOfTheClockIsFetchedAgain) {
    Network().On("cdn.test", 200, PICTURE);
    Fetch();
    // The jumps add up: after the first the file is dated one hour ahead and is still used, after
    // the second 49 hours ahead and is fetched again. The downloads are totals, so 1 and then 2.
    for (const auto& [back, downloads] : {std::pair{TimeUtils::HOUR, 1u}, {2 * TimeUtils::DAY, 2u}}) {
        // With the picture still held, memory would answer and the date of the file would never be
        // looked at.
        m_heard.clear();
        Clock().JumpEpoch(-back);
        Fetch();
        EXPECT_EQ(Downloads(), downloads) << "the clock set back by " << back << " ms";
    }
}

TEST_F(WebImageTest, BytesThatAreNoPictureFailAndAreNeitherKeptNorFetchedAgainInTheRun) {
    Network().On("cdn.test", 200, "<html>Please log in</html>");
    EXPECT_THAT(Fetch().errors, SizeIs(1));
    EXPECT_FALSE(Disk().Exists(CacheFile()));
    EXPECT_THAT(TakeLog("is not shown, kept or fetched again in this run: not a PNG"), SizeIs(1));
    // A good picture is now on offer, yet the URL stays barred: the error comes within the call
    // and no second download is sent.
    Network().On("cdn.test", 200, PICTURE);
    EXPECT_THAT(Request().errors, ElementsAre("not a picture"));
    EXPECT_EQ(Downloads(), 1u);

    // A damaged file of the cache goes, and the picture is fetched again.
    const std::string other = std::string(PICTURE_URL) + "?size=2";
    const std::string otherFile =
        Disk().TemporaryFolder() + "/CACHE" + std::to_string(WebImage::GetHashCodeInt64(other));
    // This URL differs from the barred one, so the damaged file leads to a fetch instead of a
    // refusal. The fetched bytes then replace it on disk.
    Disk().Replace(otherFile, "damaged");
    Heard& heard = Request(other);
    // One frame more than Fetch steps, since the file is read and found damaged before the
    // download starts.
    StepFrames(4);
    EXPECT_THAT(heard.images, SizeIs(1));
    EXPECT_EQ(Disk().Read(otherFile), PICTURE);
    EXPECT_EQ(Downloads(), 2u);
}

TEST_F(WebImageTest, APictureThatCannotBeDecodedInItsBoundsIsNeitherShownKeptNorFetchedAgainInTheRun) {
    // As an earlier run might have kept it.
    Disk().Replace(CacheFile(), ENDLESS_PICTURE);
    // The copy on disk and the download are both impossible to finish. The first only leads to a
    // fetch; it is the second that ends in the error and bars the URL, hence one download and one
    // log line.
    Network().On("cdn.test", 200, ENDLESS_PICTURE);
    Heard& heard = Request();
    // How many frames pass before the drawing is given up is not fixed, so the test waits for the
    // error instead of counting.
    ASSERT_TRUE(StepUntil([&] { return !heard.errors.empty(); }));
    EXPECT_THAT(heard.images, IsEmpty());
    EXPECT_THAT(TakeLog("is not shown, kept or fetched again in this run"), SizeIs(1));
    EXPECT_FALSE(Disk().Exists(CacheFile()));
    EXPECT_EQ(Downloads(), 1u);

    Network().On("cdn.test", 200, PICTURE);
    EXPECT_THAT(Request().errors, ElementsAre("not a picture"));
    // Gives a download started by mistake the time to show up in the count.
    StepFrames(3);
    EXPECT_EQ(Downloads(), 1u);
}

TEST_F(WebImageTest, AFileLargerThanAnyPictureIsNeitherFetchedNorReadFromTheCache) {
    // The spaces go between two tags, so the text is still a valid drawing and only its length can
    // be the reason to refuse it: it exceeds the limit by the length of PICTURE.
    const std::string padded =
        std::string(PICTURE).insert(std::string_view(PICTURE).find("<rect"), engine::Bitmap::LARGEST_FILE_BYTES, ' ');
    Network().On("cdn.test", 200, padded);
    EXPECT_THAT(Fetch().errors, SizeIs(1));
    EXPECT_FALSE(Disk().Exists(CacheFile()));

    Disk().Replace(CacheFile(), padded);
    // Unlike bytes that are no picture, a file that is too large does not bar its URL: the next
    // request skips the planted file, fetches again and overwrites it.
    Network().On("cdn.test", 200, PICTURE);
    EXPECT_THAT(Fetch().images, SizeIs(1));
    EXPECT_THAT(TakeLog(CacheFile() + " is larger than any file"), SizeIs(1));
    EXPECT_EQ(Disk().Read(CacheFile()), PICTURE);
}

TEST_F(WebImageTest, TimesOutAndRefusesOtherSchemes) {
    // No answer is scripted in this test, so the requests to the network stay open and only time
    // can end them.
    const Heard& slow = Request(PICTURE_URL, "owner", 2);
    const Heard& local = Request("file:///etc/passwd");
    const Heard& ownerless = Request(PICTURE_URL, "");
    Step(1.9);
    EXPECT_THAT(slow.errors, IsEmpty());
    // Brings the total to 2.1, just past the timeout of 2; at 1.9 nothing had been heard.
    Step(0.2);
    EXPECT_THAT(slow.errors, ElementsAre("timeout"));
    EXPECT_THAT(local.errors, SizeIs(1));
    // A request without an owner gets no progress reports, although one with an owner does, as the
    // test of cancelled owners shows.
    EXPECT_EQ(ownerless.reports, 0);
}

TEST_F(WebImageTest, ACancelledOwnerHearsNothingEvenWhenItsKeyIsUsedAgain) {
    Heard& cancelled = Request();
    WebImage::CancelRequest("owner");
    // Progress may already have been reported while the request was being made; only what comes
    // after the cancelling counts.
    cancelled.reports = 0;
    const Heard& later = Request();

    // The oldest open transfer is the cancelled one. Its bytes still go to the disk cache, though
    // nobody is told.
    Network().Pending("cdn.test").at(0).Answer(200, PICTURE);
    StepFrames(3);
    EXPECT_TRUE(Disk().Exists(CacheFile()));
    // The answered transfer has left the list, so index 0 is now the later request. Its failure
    // must reach later alone, though both share the owner key.
    Network().Pending("cdn.test").at(0).Fail();
    StepFrames(3);
    // FieldsAre matches by position, in the order in which Heard declares images, errors and
    // reports. A new member there breaks these lines.
    EXPECT_THAT(cancelled, FieldsAre(IsEmpty(), IsEmpty(), 0));
    EXPECT_THAT(later, FieldsAre(IsEmpty(), SizeIs(1), Gt(0)));
}

TEST_F(WebImageTest, ADestroyedComponentHearsNothing) {
    Network().On("cdn.test", 200, PICTURE);
    // The second round leaves the object inactive from the start: its component has to let go of
    // the request just as one that was switched on does.
    for (const bool wasEverOn : {true, false}) {
        auto& object = engine::SceneObject::Create("Poster");
        object.SetActive(wasEverOn);
        Heard& heard = m_heard.emplace_back();
        // Makes the URL differ between the rounds, so that nothing kept in the first can answer
        // the second.
        const std::string name = std::to_string(wasEverOn);
        object.AddComponent<BaseBehaviour>().ImageRequest(PICTURE_URL + name, heard.OnImage(), heard.OnError(), {},
                                                          name);
        // Destroyed before any frame is stepped, so the answer can only come when the component is
        // gone.
        object.DestroyNow();
        StepFrames(3);
        EXPECT_THAT(heard, FieldsAre(IsEmpty(), IsEmpty(), 0));
    }
}

TEST_F(WebImageTest, ReadsFiveFilesAFrame) {
    Disk().Replace(CacheFile(), PICTURE);
    Heard heard;
    for (int i = 0; i < 12; ++i)
        WebImage::LoadImageFromDisk("file://" + CacheFile(), heard.OnImage(), {}, std::to_string(i));
    // Leaves 11 of the 12 requests, each under an owner of its own, so the totals by frame should
    // pass through 5 and 10 and end at 11.
    WebImage::CancelRequest("11");
    EXPECT_THAT(heard.images, IsEmpty()) << "decoded in a later frame";
    std::vector<std::size_t> heardByFrame;
    for (int frame = 0; frame < 6; ++frame) {
        StepFrames(1);
        heardByFrame.push_back(heard.images.size());
    }
    // The totals are looked for anywhere in the list, because the frame in which the first
    // pictures come is not fixed. Six files a frame would give 6 and then 11 and miss both.
    EXPECT_THAT(heardByFrame, Contains(5));
    EXPECT_THAT(heardByFrame, Contains(10));
    EXPECT_EQ(heardByFrame.back(), 11u);
}

TEST_F(WebImageTest, TheSizeWatchReportsALargePictureOnceAndAbortsAHugeOne) {
    StepFrames(2);
    const auto transfer = platform::Download(PICTURE_URL);
    CoroutineHelper::Run(WebImage::UpdateImageProgress(transfer, PICTURE_URL, {}, false));
    // Exactly the limit is still allowed, so the transfer goes on.
    transfer->ReportProgress(0, WebImage::MAX_SIZE_BYTES);
    Step(0.2);
    EXPECT_FALSE(transfer->IsDone());
    // One byte over the limit in the first number must end the transfer even though the second is
    // 0.
    transfer->ReportProgress(WebImage::MAX_SIZE_BYTES + 1, 0);
    Step(0.2);
    EXPECT_TRUE(transfer->IsDone());
    // One event in all, although the watch saw two reports at or above the limit.
    EXPECT_THAT(platform::CallLog::Find("AppEventsSdk", "LogAppEvent"), SizeIs(1));
}

class WebResourcesTest : public FrameworkTest {
protected:
    static constexpr auto PAGE = "creatives/a/index.html";

    // Keeps the outcomes in the order in which they come, without telling which resource each
    // belongs to.
    struct Listener : WebResourcesManager::IDelegate {
        void GetWebResourceCacheFinished(const std::string& /*resourceId*/, bool succeeded) override {
            outcomes.push_back(succeeded);
        }

        std::vector<bool> outcomes;
    };

    WebResourcesTest() { m_setup.config = R"({"backend": {"contentUrl": "https://cdn.test/"}})"; }

    // The listener lives only as long as this call, so an outcome later than two frames is lost
    // and the result stays empty. True can mean downloaded or already kept; only the number of
    // requests tells them apart.
    std::vector<bool> Cache(WebResourcesManager& manager, const std::string& url = PAGE) {
        Listener listener;
        manager.CacheResource(url, "ad", &listener);
        StepFrames(2);
        return listener.outcomes;
    }

    std::string IndexFile() const { return DataFolder() + "/WebResourcesCachedList"; }
    // The file name is a hash of the URL, so no character of the URL itself reaches the path; only
    // the extension has to be kept harmless.
    std::string FileOf(const std::string& url, const std::string& extension) const {
        return DataFolder() + "/WebResourcesCachedData/" + Encryption::CalculateMD5Hash(url) + "." + extension;
    }
};

TEST_F(WebResourcesTest, AFileIsDownloadedOnceAndFoundAgainByTheNextRun) {
    Network().On("https://cdn.test/creatives/a/index.html", 200, "page");
    Listener listener;
    // The repeated and the empty request are refused at once, while the first is still under way.
    // That is why the two false outcomes come before the true one.
    for (const char* url : {PAGE, PAGE, ""}) Arbor::Core()->CacheResource(url, "ad", &listener);
    StepFrames(2);
    EXPECT_THAT(listener.outcomes, ElementsAre(false, false, true));
    EXPECT_EQ(Arbor::Core()->GetCachedResource(PAGE), FileOf(PAGE, "html"));
    EXPECT_EQ(Disk().Read(FileOf(PAGE, "html")), "page");

    // Knows only what the index on disk says, so finding PAGE without a second request proves that
    // the index was written.
    WebResourcesManager nextRun;
    nextRun.Initialise();
    EXPECT_THAT(Cache(nextRun), ElementsAre(true));
    EXPECT_THAT(Network().Sent("cdn.test"), SizeIs(1));

    nextRun.DeleteFromDisk(PAGE);
    EXPECT_EQ(nextRun.GetCachedResource(PAGE), std::nullopt);
    EXPECT_THAT(Disk().Read(IndexFile()), Optional(Not(HasSubstr(PAGE))));
}

TEST_F(WebResourcesTest, EveryFailureIsAnsweredOnceAndTruthfully) {
    Step(3);
    WebResourcesManager manager;
    Network().On("cdn.test", 404, "missing");
    EXPECT_THAT(Cache(manager), ElementsAre(false));

    Network().On("cdn.test", 200, "page");
    // Fails the first disk operation in one round, the second in the next, and so on. The loop
    // ends with the first round that has fewer operations than the number chosen, as nothing fails
    // then. Round 0 needs its own condition, because nothing has failed before it.
    for (int operation = 0; operation == 0 || Disk().HasFailed(); ++operation) {
        // A fresh URL each round, or a file kept in an earlier one would answer without touching
        // the steps under test.
        const std::string url = std::to_string(operation) + ".html";
        Disk().FailOperation(operation);
        const auto outcomes = Cache(manager, url);
        // Either outcome is accepted, as long as exactly one comes and it agrees with what the
        // manager then says of the file.
        EXPECT_THAT(outcomes, ElementsAre(manager.IsResourceCached(url, false)));
    }
    Disk().StopFailing();

    auto gone = std::make_unique<Listener>();
    manager.CacheResource(PAGE, "ad", gone.get());
    // Frees the listener while the download is under way. The answer must not be delivered to it,
    // but the file is to be kept all the same.
    gone.reset();
    StepFrames(2);
    EXPECT_TRUE(manager.IsResourceCached(PAGE, false));
}

TEST_F(WebResourcesTest, AFileIsKeptAsItCameWhateverItsBytesLookLike) {
    // A creative whose inline drawing states no size, and one that its sniffed bytes would take for a huge picture.
    const std::string page = R"(<!doctype html><svg viewBox="0 0 9 9"><circle r="4"/></svg>)";
    Network().On("cdn.test", 200, page);
    WebResourcesManager manager;
    EXPECT_THAT(Cache(manager), ElementsAre(true));
    EXPECT_EQ(Disk().Read(FileOf(PAGE, "html")), page);
    EXPECT_THAT(TakeLog("costs too much"), IsEmpty());
}

TEST_F(WebResourcesTest, NeitherAUrlNorTheIndexCanNameAFileOutsideTheCache) {
    Network().On("cdn.test", 200, "page");
    WebResourcesManager manager;
    // What follows the last dot is "/preferences". As an extension it would add a folder to the
    // path, so the file gets "bin" instead.
    constexpr auto HOSTILE = "a./../../preferences";
    Cache(manager, HOSTILE);
    EXPECT_EQ(manager.GetCachedResource(HOSTILE), FileOf(HOSTILE, "bin"));

    // The format is reduced to what follows its last dot, "json". No file was ever stored for "a":
    // GetResourcePath goes by the index alone.
    Disk().Replace(IndexFile(), R"({"a": {"url": "a", "timeStamp": 1, "format": "/../../preferences.json"}})");
    manager.LoadListFromDisk();
    EXPECT_EQ(manager.GetResourcePath("a"), FileOf("a", "json"));
}

// A page or a video player handed a pipe or a device would wait on it for good.
TEST_F(WebResourcesTest, AFileThatIsNoLongerAPlainFileIsNoLongerCachedAndIsLeftAlone) {
    Network().On("cdn.test", 200, "page");
    WebResourcesManager manager;
    ASSERT_THAT(Cache(manager), ElementsAre(true));
    const std::string file = FileOf(PAGE, "html");
    Disk().Delete(file);
    // The index still lists the path, but a pipe now stands there. Opening a pipe to read it
    // blocks until someone writes, so the kind has to be checked without opening it.
    ASSERT_EQ(mkfifo(file.c_str(), 0600), 0);
    EXPECT_EQ(manager.GetCachedResource(PAGE), std::nullopt);
    EXPECT_THAT(TakeLog(file + " is not a plain file, so it is not shown"), SizeIs(1));
    EXPECT_EQ(Disk().KindOf(file), platform::Files::Kind::OTHER);
    EXPECT_THAT(Disk().Read(IndexFile()), Optional(Not(HasSubstr(PAGE))));
}

TEST_F(WebResourcesTest, ADamagedIndexIsKeptAsideAndAFolderInItsPlaceIsLeftAlone) {
    Network().On("cdn.test", 200, "page");
    constexpr auto DAMAGED = R"({"a": {"url": "a", "timeSt)";
    Disk().Replace(IndexFile(), DAMAGED);
    WebResourcesManager manager;
    manager.LoadListFromDisk();
    EXPECT_THAT(
        TakeLog("is damaged, so the web resources start a new index; it is kept as " + IndexFile() + ".damaged"),
        SizeIs(1));
    EXPECT_EQ(Disk().Read(IndexFile() + ".damaged"), DAMAGED);
    // The damaged index is moved, not copied, which frees its name for the new one.
    EXPECT_FALSE(Disk().Exists(IndexFile()));
    EXPECT_THAT(Cache(manager), ElementsAre(true));

    Disk().Delete(IndexFile());
    Disk().CreateFolder(IndexFile());
    // Something inside the folder shows afterwards whether the manager has cleared it to make way
    // for its index.
    Disk().Replace(IndexFile() + "/inside", "kept");
    WebResourcesManager nextRun;
    nextRun.LoadListFromDisk();
    EXPECT_THAT(TakeLog("cannot be read and is left as it is"), SizeIs(1));
    EXPECT_EQ(nextRun.GetResourcePath(PAGE), std::nullopt);
    // The resource is cached for this run although its index cannot be written over the folder.
    EXPECT_THAT(Cache(nextRun), ElementsAre(true));
    EXPECT_EQ(Disk().Read(IndexFile() + "/inside"), "kept");
}

TEST_F(WebResourcesTest, ADamagedEntryOfTheIndexCostsItselfAloneAndANameTwiceKeepsItsFirst) {
    Network().On("https://cdn.test/creatives/a/index.html", 200, "page");
    Listener listener;
    Arbor::Core()->CacheResource(PAGE, "ad", &listener);
    StepFrames(2);
    ASSERT_THAT(listener.outcomes, ElementsAre(true));
    const VNCore::Value index = VNCore::Utils::JsonSerializer::JsonDecode(Disk().Read(IndexFile()).value());
    // The real stamp is reused so that the rewritten entry is as fresh as before, and a refusal
    // could only come from how the number is written.
    const auto stamp = index.As<VNCore::Table>()->Get(PAGE).As<VNCore::Table>()->Get("timeStamp").AsInteger().value();
    // The time stamp as a real, an entry of no kind, and the page again with other fields, last.
    Disk().Replace(IndexFile(),
                   fmt::format(R"({{"{0}": {{"url": "{0}", "timeStamp": {1}.0, "format": "html"}},)"
                               R"( "creatives/b/x.png": 5, "{0}": {{"url": "{0}", "timeStamp": 1, "format": "exe"}}}})",
                               PAGE, stamp));
    WebResourcesManager nextRun;
    nextRun.Initialise();
    // The 5 is the damaged entry and the second PAGE the repeated name; a stamp ending in .0
    // counts as neither.
    EXPECT_THAT(TakeLog("1 damaged entries are dropped, and 1 named twice keep their first"), SizeIs(1));
    EXPECT_EQ(nextRun.GetCachedResource(PAGE), FileOf(PAGE, "html"));
    EXPECT_THAT(Network().Sent("cdn.test"), SizeIs(1));
}

TEST_F(WebResourcesTest, AskingForAFileKeepsItFromExpiring) {
    Network().On("cdn.test", 200, "page");
    WebResourcesManager manager;
    Cache(manager, "wanted.png");
    Cache(manager, "forgotten.png");
    // Puts both files one second past the shortest time they are kept.
    Clock().JumpEpoch((WebResourcesManager::MIN_EXPIRE_TIME_SECONDS + 1) * 1000);
    // Renews the stamp of this file alone. It has to come before the removal, which would
    // otherwise take both.
    Cache(manager, "wanted.png");
    manager.RemoveExpiredResources();
    EXPECT_TRUE(manager.IsResourceCached("wanted.png", false));
    EXPECT_FALSE(manager.IsResourceCached("forgotten.png", false));
}

TEST_F(WebResourcesTest, AFileDatedFarAheadOfTheClockExpires) {
    Network().On("cdn.test", 200, "page");
    WebResourcesManager manager;
    Cache(manager, "far.png");
    Clock().JumpEpoch(-2 * TimeUtils::DAY);
    Cache(manager, "near.png");
    // The clock is now 49 hours behind the stamp of far.png and one hour behind that of near.png,
    // so only the first is too far ahead to be believed.
    Clock().JumpEpoch(-TimeUtils::HOUR);
    manager.RemoveExpiredResources();
    EXPECT_FALSE(manager.IsResourceCached("far.png", false));
    EXPECT_TRUE(manager.IsResourceCached("near.png", false));
}

}  // namespace
}  // namespace test

namespace {

// An index on disk may say anything of a file's size; one that no kept file could have counts as the most it may be.
TEST(DownloadBudgetTest, ASizeInAnIndexThatNoKeptFileCouldHaveCountsAsTheLargestItMayBe) {
    using VNCore::WebResources::DownloadBudget;
    struct Index final : DownloadBudget::Cache {
        std::vector<DownloadBudget::File> kept;
        std::vector<std::string> letGo;
        std::vector<DownloadBudget::File> KeptFiles() const override { return kept; }
        // Erases the entry as well as noting it, so that KeptFiles no longer reports a file that
        // was let go.
        void LetGo(const std::string& id) override {
            letGo.push_back(id);
            std::erase_if(kept, [&](const DownloadBudget::File& file) { return file.id == id; });
        }
    };
    // Each file of the cache may take 5000 of the 8000 bytes.
    DownloadBudget::SetTotalBytes(8000);
    for (const std::int64_t size : {std::int64_t{-5000}, std::int64_t{1} << 62, std::int64_t{5001}}) {
        SCOPED_TRACE(size);
        Index index;
        // Counted as 5000, the damaged file makes 100 + 5000 + 3000 = 8100, and letting the older
        // one go leaves exactly 8000. Taken as it stands, -5000 would free nothing, while 5001
        // would leave 8001 and cost the second file too.
        index.kept = {{"older", 100, 1}, {"damaged", size, 2}};
        DownloadBudget::Join(index, DownloadBudget::Share::VIDEOS);
        EXPECT_TRUE(DownloadBudget::MakeRoom(index, 3000, "a video"));
        EXPECT_THAT(index.letGo, testing::ElementsAre("older"));
    }
    // The total is shared by the whole process, so it is put back for the tests that follow.
    DownloadBudget::SetTotalBytes(DownloadBudget::DEFAULT_TOTAL_BYTES);
}

}  // namespace
