/*
 * Tests which cross-promotion ads a location offers and when, and how their videos are cached on
 * disk. The first group boots with scripted places and asks the manager, the display or a location
 * directly. The second boots without places and drives a cache object of its own against the fake
 * network, disk and clock. Its tests look at both the cache's answers and the files left behind,
 * since the two can differ.
 */
#include <gmock/gmock.h>

#include "ads/cross_promotion/cross_promotion_test.h"
#include "backend/records/cross_promotion.h"
#include "core/core_access.h"
#include "core/utils/time_utils.h"
#include "core/web/download_budget.h"
#include "core/web/web_image.h"
#include "core/web/web_resources_manager.h"
#include "platform/url.h"
#include "support/market.h"
#include "support/settings_overlay.h"

using namespace testing;
using VNCore::Arbor;
using VNCore::Utils::TimeUtils;
using VNCore::WebResources::DownloadBudget;
using VNCore::WebResources::WebResourcesManager;
using VNCrossPromotion::CrossPromotion::CrossPromotionCache;

namespace {

using CrossPromotionLocations = test::CrossPromotionTest;

TEST_F(CrossPromotionLocations, EachAnswerRebuildsTheAdsButALocationKeepsItsFirstRecord) {
    // Of Ambient's four ads two count: "lost" names a location that was not served and "odd" is of
    // another type. The "b" after them is still taken.
    BootWith(
        {{"Ambient", {{"a"}, {"lost", {{"location_id", "nowhere"}}}, {"odd", {{"object_type", "product"}}}, {"b"}}},
         {"Banner", {{"c"}}},
         {"Feature", {{"d"}}, {}, {{"show_ads", false}}}});
    EXPECT_EQ(At("Ambient").AdsCount(), 2);
    EXPECT_TRUE(Manager().CanShowCrossPromotionAtLocation("Banner"));
    EXPECT_FALSE(Manager().CanShowCrossPromotionAtLocation("Feature"));
    EXPECT_FALSE(Manager().CanShowCrossPromotionAtLocation("Boot"));

    // Ambient gets its new ad but ignores the new show_ads, so it can still show. Banner is
    // missing from this answer: the location stays, without ads.
    Refetch({{"Ambient", {{"e"}}, {}, {{"show_ads", false}}}});
    EXPECT_EQ(At("Ambient").AdsCount(), 1);
    EXPECT_TRUE(At("Ambient").CanShow());
    EXPECT_FALSE(At("Banner").CanShow());
}

TEST_F(CrossPromotionLocations, TheIndexWrapsOnlyInALoopingListAndRestartsWhenTheAdsChange) {
    BootWith({{"Ambient", {{"a"}, {"b"}}, {{"loopList", true}}}, {"Banner", {{"a"}, {"b"}}}});
    for (const int expected : {1, 0, 1}) EXPECT_EQ(At("Ambient").BumpIndex(), expected);
    // Without looping, the index stops at 2, one past the last ad, and there is nothing to show.
    for (const int expected : {1, 2}) EXPECT_EQ(At("Banner").BumpIndex(), expected);
    // The ads are the same, so Init keeps the index at the end and does not start over.
    At("Banner").Init();
    EXPECT_FALSE(At("Banner").CanShow());

    Refetch({{"Banner", {{"c"}, {"d"}}}});
    // New ads alone do not move the index; the next Init notices the change and returns to 0.
    EXPECT_EQ(At("Banner").Index(), 2);
    At("Banner").Init();
    EXPECT_EQ(At("Banner").Index(), 0);

    // A stored index below zero must not be used to look up an ad.
    Arbor::Core()->SetInt("CrossPromotionLocIndex", -4, "Banner");
    At("Banner").Init();
    EXPECT_EQ(At("Banner").Index(), 0);
}

TEST_F(CrossPromotionLocations, BannersArePacedByTheOtherBannersShown) {
    BootWith({{"Banner", {{"a"}}, {{"adsBeforeFirst", 1}, {"adsBetween", 2}, {"minimumAdsBeforePerSession", 4}}}});
    std::string shown;
    for (int ask = 0; ask < 9; ++ask) shown += Display().CanShowCrossPromotionBanner() ? 'Y' : '-';
    // Each refusal stands for another banner shown. One refusal allows the first; the second waits
    // until four have been refused in all; after that two are enough.
    EXPECT_EQ(shown, "-Y---Y--Y");

    // Two more banners satisfy the pacing, so the refusal below is due to the purchase alone.
    for (int ad = 0; ad < 2; ++ad) At("Banner").IncreaseAdsBetweenCounter();
    test::BuyNoAds();
    EXPECT_FALSE(Display().CanShowCrossPromotionBanner());
}

TEST_F(CrossPromotionLocations, InterstitialsWaitForOtherAdsAndCoolDown) {
    BootWith({{"Interstitial", {{"a"}}, {{"adsBeforeFirst", 1}, {"coolDown", 60'000}}, {}}});
    EXPECT_FALSE(Display().CanShowCrossPromotionInterstitial());
    // The one other ad that adsBeforeFirst demands.
    Display().OtherInsterstitialShown();
    EXPECT_TRUE(Display().CanShowCrossPromotionInterstitial());

    EXPECT_FALSE(Display().IsCrossPromotionCoolingDown());
    Display().ShowCrossPromotionInterstitial({}, "test");
    // The cool-down is 60,000 ms: it still holds at 60 seconds and has ended at 61.
    Step(60);
    EXPECT_TRUE(Display().IsCrossPromotionCoolingDown());
    Step(1);
    EXPECT_FALSE(Display().IsCrossPromotionCoolingDown());
}

TEST_F(CrossPromotionLocations, OddValuesFromTheBackendDoNoHarm) {
    test::OverlaySettings(R"({"crossPromotionGlobalSettings": null})");
    BootWith({{"Ambient",
               {{"a", {{"backup_image_url", "@evil.test/a.png"}}}},
               {{"timeBefore", std::int64_t{1} << 40}, {"delayBeforeClose", "soon"}}},
              {"Interstitial", {{"b"}}, {{"delayBeforeClose", INT32_MAX}}}});
    EXPECT_EQ(platform::HostOf(At("Ambient").GetImage().value()), "cdn.test");
    // 1 << 40 does not fit in 32 bits; cut down to them it would be 0 and the wait would vanish.
    EXPECT_FALSE(At("Ambient").CanShow_TimeBefore());
    // A text where a number belongs counts as 0, and the largest 32-bit number below is held to
    // 30.
    EXPECT_EQ(At("Ambient").GetDelayBeforeClose(), 0);
    EXPECT_EQ(At("Interstitial").GetDelayBeforeClose(), 30);
    EXPECT_GT(Manager().MaxWaitTime(), 0);
}

class CrossPromotionVideos : public test::CrossPromotionTest {
protected:
    static constexpr auto URL = "https://cdn.test/v/b.promo.mp4";

    void SetUp() override {
        CrossPromotionTest::SetUp();
        test::OverlaySettings(R"({"crossPromotionGlobalSettings": null})");
        BootWith({});
    }

    std::string Download(const std::string& url) {
        Network().On(url, 200, "film");
        m_cache.CacheVideo(url);
        // Enough frames for the answer to arrive and the file to be written.
        StepFrames(3);
        return m_cache.GetCachedVideo(url).value();
    }

    std::vector<std::string> VideoFiles() {
        std::vector<std::string> names = Disk().List(Disk().PersistentFolder());
        // Leaves out the other files of that folder, so sizes and names below concern videos only.
        std::erase_if(names, [](const std::string& name) { return !name.starts_with("crossPromoCachedVideo"); });
        return names;
    }

    CrossPromotionCache m_cache;
};

// Hundreds of ads, each with a large video of its own, once filled the disk; and age alone emptied no cache.
TEST_F(CrossPromotionVideos, AllDownloadsShareOneDiskBudgetAndTheLeastRecentlyUsedGoFirst) {
    // A video may take up to 5000 bytes of it, a web file 2000 and a picture 1000.
    DownloadBudget::SetTotalBytes(8000);
    WebResourcesManager webFiles;
    const auto video = [&](const std::string& name, std::size_t bytes) {
        const std::string url = "https://cdn.test/v/" + name + ".mp4";
        Network().On(url, 200, std::string(bytes, 'v'));
        m_cache.CacheVideo(url);
        StepFrames(3);
        // Ten seconds between files give each its own time of use, so the order of removal is
        // certain.
        Clock().JumpEpoch(10'000);
        return url;
    };
    // The spaces bring the picture to 867 bytes, under its limit of 1000.
    const std::string picture = std::string(R"(<svg xmlns="http://www.w3.org/2000/svg" width="4" height="4">)") +
                                std::string(800, ' ') + "</svg>";
    Network().On("https://cdn.test/p.svg", 200, picture);
    Network().On("https://cdn.test/w.html", 200, std::string(1500, 'w'));
    const std::string picturePath = Disk().TemporaryFolder() + "/CACHE" +
                                    std::to_string(VNCore::Utils::WebImage::GetHashCodeInt64("https://cdn.test/p.svg"));

    const std::string first = video("first", 3000);
    webFiles.CacheResource("w.html", "ad", nullptr);
    StepFrames(3);
    Clock().JumpEpoch(10'000);
    VNCore::Utils::WebImage::Request("https://cdn.test/p.svg", {}, {}, {}, "test");
    StepFrames(3);
    ASSERT_TRUE(Disk().Exists(picturePath));
    Clock().JumpEpoch(10'000);

    // First, web file and picture take 3000 + 1500 + 867 = 5367 bytes. Another 3000 make 8367,
    // over the 8000, so the oldest has to go.
    const std::string second = video("second", 3000);
    EXPECT_FALSE(m_cache.GetCachedVideo(first)) << "the oldest goes first";
    // Asking counts as a use. It makes the web file newer than the picture, which was stored after
    // it.
    EXPECT_TRUE(webFiles.IsResourceCached("w.html", true));
    Clock().JumpEpoch(10'000);
    // Again 8367 bytes are needed; without the picture, now the least recently used, 7500 remain.
    const std::string third = video("third", 3000);
    EXPECT_FALSE(Disk().Exists(picturePath));
    EXPECT_TRUE(webFiles.GetCachedResource("w.html"));
    EXPECT_TRUE(m_cache.GetCachedVideo(second));
    EXPECT_TRUE(m_cache.GetCachedVideo(third));
    EXPECT_THAT(VideoFiles(), SizeIs(2));

    // One byte over the limit for a video. It is turned away without pushing out the two already
    // kept.
    const std::string huge = video("huge", 5001);
    EXPECT_FALSE(m_cache.GetCachedVideo(huge));
    EXPECT_THAT(TakeLog("is not kept: its 5001 bytes are more than the 5000"), SizeIs(1));
    EXPECT_THAT(VideoFiles(), SizeIs(2));
}

TEST_F(CrossPromotionVideos, OneDownloadRunsAtATimeAndOnlyAWholeOneCounts) {
    // No connection, an error status, a partial answer, an empty one, and a whole one that the
    // disk fails to save.
    const std::function<void(const test::FakeHttp::Exchange&)> failures[] = {
        [](const auto& exchange) { exchange.Fail(); },
        [](const auto& exchange) { exchange.Answer(404, "not here"); },
        [](const auto& exchange) { exchange.Answer(206, "fi"); },
        [](const auto& exchange) { exchange.Answer(200, ""); },
        [this](const auto& exchange) {
            Disk().FailOperation(0);
            exchange.Answer(200, "film");
        },
    };
    for (const auto& fail : failures) {
        m_cache.CacheVideo(URL);
        // The second call finds the first download still pending and adds no request. In the next
        // round, a new request shows that a failure does not block later attempts.
        m_cache.CacheVideo(URL);
        ASSERT_THAT(Network().Pending(URL), SizeIs(1));
        fail(Network().Pending(URL).front());
        StepFrames(3);
        EXPECT_FALSE(m_cache.GetCachedVideo(URL));
        EXPECT_THAT(VideoFiles(), IsEmpty());
    }

    EXPECT_EQ(Disk().Read(Download(URL)), "film");
    // Only the part after the last dot becomes the extension, though the address has
    // "b.promo.mp4".
    EXPECT_THAT(VideoFiles(), ElementsAre("crossPromoCachedVideo8817E2C1F4BFA757853F4DECC62013C2.mp4"));
}

TEST_F(CrossPromotionVideos, NeitherAUrlNorTheListLeadsOutOfTheDataFolder) {
    // The network would answer this address, so a file would appear if the cache accepted it.
    Network().On("passwd", 200, "secret");
    m_cache.CacheVideo("file:///etc/passwd");
    StepFrames(3);
    EXPECT_THAT(VideoFiles(), IsEmpty());
    // What follows the last dot here is "/up", which is no extension, so the file gets .bin.
    EXPECT_THAT(Download("https://cdn.test/v.x/../../up"), MatchesRegex(".*Video[0-9A-F]{32}\\.bin"));

    const std::string list = Disk().PersistentFolder() + CrossPromotionCache::LIST_PATH;
    // The 7 is no entry and must be skipped without losing the one after it. Of the odd format,
    // only json survives in the path.
    Disk().Replace(list, R"([7, {"URL": "u", "timeStamp": 1, "format": "x/../../preferences.json"}])");
    m_cache.LoadListFromDisk();
    EXPECT_THAT(m_cache.GetVideoPath("u").value(), MatchesRegex(".*Video[0-9A-F]{32}\\.json"));

    Disk().Replace(list, "{damaged");
    m_cache.LoadListFromDisk();
    EXPECT_FALSE(m_cache.GetVideoPath("u"));
    EXPECT_THAT(TakeLog("is damaged; it is kept as " + list + ".damaged"), SizeIs(1));
    // The unreadable text is kept beside the list, while the cache goes on with an empty one.
    EXPECT_EQ(Disk().Read(list + ".damaged"), "{damaged");

    Disk().CreateFolder(list);
    // A folder now stands where the list should be; the file inside would be lost if the cache
    // replaced it.
    Disk().Replace(list + "/inside", "kept");
    m_cache.LoadListFromDisk();
    EXPECT_THAT(TakeLog("cannot be read and is left as it is"), SizeIs(1));
    EXPECT_EQ(Disk().Read(list + "/inside"), "kept");
}

TEST_F(CrossPromotionVideos, CleaningKeepsWhatWasAskedForInTheLastThreeDays) {
    // The list still names this video after its file is gone; the entry has to go as well.
    Disk().Delete(Download("https://cdn.test/v/gone.mp4"));
    const std::string wanted = Download(URL);
    const std::string forgotten = Download("https://cdn.test/v/old.mp4");

    Pause();
    Step(2.9 * TimeUtils::DAY / TimeUtils::SECOND);
    m_cache.CleanOutDates();
    EXPECT_TRUE(Disk().Exists(forgotten));
    // Asking again renews the date without a new download. At the second cleaning this video is
    // 0.2 days old and the forgotten one 3.1.
    m_cache.CacheVideo(URL);
    Step(0.2 * TimeUtils::DAY / TimeUtils::SECOND);
    m_cache.CleanOutDates();

    // A second cache reads the list from disk, which shows that the cleaning was saved and not
    // just done in memory.
    CrossPromotionCache reloaded;
    reloaded.Init();
    EXPECT_FALSE(Disk().Exists(forgotten));
    EXPECT_FALSE(reloaded.GetVideoPath("https://cdn.test/v/gone.mp4"));
    EXPECT_EQ(reloaded.GetCachedVideo(URL), wanted);
}

TEST_F(CrossPromotionVideos, AVideoDatedFarAheadOfTheClockIsCleanedOut) {
    const std::string far = Download("https://cdn.test/v/far.mp4");
    // With the clock set back, the first video is dated two days ahead. After the next jump it is
    // two days and an hour ahead, the second only an hour, which is tolerated.
    Clock().JumpEpoch(-2 * TimeUtils::DAY);
    const std::string near = Download(URL);
    Clock().JumpEpoch(-TimeUtils::HOUR);
    m_cache.CleanOutDates();
    EXPECT_FALSE(Disk().Exists(far));
    EXPECT_TRUE(Disk().Exists(near));
}

}  // namespace
