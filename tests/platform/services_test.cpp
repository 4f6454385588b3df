/*
 * Drives the platform services through their public calls and checks what reaches the other side:
 * life cycle notices, log lines, recorded calls of the opener and answers to requests. Cases on
 * the Services fixture step the frames by hand, and work done on other threads comes back to the
 * main thread when StepFrames or Completions::Run runs the queue. Notices are taken rather than
 * read, so a check sees just those since the last take. Cases that depend on PATH or the locale
 * set those variables themselves, for the whole process. The others build their own LifeCycle,
 * window or AppConfig and need no frames.
 */
#include <gmock/gmock.h>
#include <sys/stat.h>

#include <fmt/format.h>

#include <chrono>
#include <future>
#include <mutex>
#include <thread>

#include "platform/app_config.h"
#include "platform/completions.h"
#include "platform/desktop/curl_http.h"
#include "platform/desktop/desktop_services.h"
#include "platform/desktop/machine.h"
#include "platform/desktop/sdl_window.h"
#include "platform/download.h"
#include "platform/http_router.h"
#include "platform/life_cycle.h"
#include "platform/sdks/crash_reporter.h"
#include "platform/stand_ins/call_log.h"
#include "platform/url.h"
#include "platform/workers.h"
#include "support/engine_test.h"

using namespace platform;
using namespace testing;

namespace {

using Services = test::EngineTest;
using enum LifeCycle::Notice;

// Query and fragment are cut off first, then the last dot of the last path segment counts, so
// "b.promo.mp4" gives "mp4" and "b./../../etc" has no dot left in "etc". An ending that is
// missing, empty, too long or holds a character such as '%' becomes "bin", while the case of a
// good one is kept.
TEST(Url, TheExtensionIsAlwaysSafeInAFileName) {
    const std::pair<const char*, const char*> cases[] = {
        {"https://a.example/b.promo.mp4", "mp4"},
        {"https://a.example/b.PNG?x=../../y.z#w.v", "PNG"},
        {"https://a.example", "bin"},
        {"https://a.example/b.c/d", "bin"},
        {"https://a.example/b./../../etc", "bin"},
        {"https://a.example/b.%2F", "bin"},
        {"https://a.example/b.toolong", "bin"},
        {"https://a.example/b.", "bin"},
        {"", "bin"},
    };
    for (const auto& [url, extension] : cases) EXPECT_EQ(SafeExtension(url), extension) << url;
}

TEST(Url, OnlyThisMachineIsLoopback) {
    for (const char* url : {"https://LOCALHOST:743/", "http://127.0.0.1/", "http://[::1]:80/x"}) {
        EXPECT_TRUE(IsLoopbackUrl(url)) << url;
    }
    for (const char* url : {"http://127.example.com/", "http://localhost@a.example/", "http://a.example/localhost"}) {
        EXPECT_FALSE(IsLoopbackUrl(url)) << url;
    }
}

TEST_F(Services, TheUrlGateOpensHttpsStorePagesAndTheGamesOwnMailOnly) {
    AllowMailTo("feedback@parade.example");
    // A mail program may attach a file that a link names, and a store's query may hold anything.
    for (const char* url :
         {"file:///etc/passwd", "javascript:alert(1)", "--help", "/bin/sh", "", ":", "https:", " https://a.example",
          "https://a.example/\nx", "http://a.example/", "mailto:a@b.example?subject=c&body=d",
          "mailto:feedback@parade.example", "mailto:feedback@parade.example?subject=c&body=d&attach=/etc/passwd",
          "mailto:feedback@parade.example?subject=c&subject=d&body=e",
          "mailto:feedback@parade.example,a@b.example?subject=c&body=d", "market://details?id=d",
          "itms-apps://apps.example/app#x", "market:", "market://"}) {
        EXPECT_FALSE(OpenUrl(url)) << url;
    }
    // A refusal must come before anything else happens: no opener is called and the game is not
    // paused for a page that never appears.
    EXPECT_THAT(CallLog::Find("UrlOpener"), IsEmpty());
    EXPECT_THAT(Service<LifeCycle>().TakeNotices(), IsEmpty());

    // The scheme may be in any case, and a mail must name the allowed address with exactly one
    // subject and one body, in either order and possibly empty.
    for (const char* url :
         {"HTTPS://a.example", "mailto:feedback@parade.example?subject=c%20d&body=e",
          "mailto:feedback@parade.example?body=e&subject=", "market://details/d", "itms-apps://apps.example/app/id1"}) {
        EXPECT_TRUE(OpenUrl(url)) << url;
        EXPECT_EQ(CallLog::Find("UrlOpener", "Open").back().args.at("url"), url);
        // Opening a page yields one PAUSE and one RESUME. Taking them in every round keeps the
        // notices of one URL out of the check of the next.
        EXPECT_THAT(Service<LifeCycle>().TakeNotices(), ElementsAre(PAUSE, RESUME));
    }
}

TEST_F(Services, NoShellReadsAnOpenedUrl) {
    const std::string opener = DataFolder() + "/xdg-open";
    const std::string seen = DataFolder() + "/seen";
    Disk().Replace(opener, "#!/bin/sh\nprintf '%s|%s.' \"$#\" \"$1\" >" + seen + "\n");
    chmod(opener.c_str(), S_IRWXU);
    setenv("PATH", DataFolder().c_str(), 1);
    Provide<UrlOpener>(std::make_shared<XdgUrlOpener>());

    // The blank, quotes, backquotes, "$(...)" and '&' would each split or change the text if a
    // shell parsed it. Passed as one argument it arrives unchanged, and the script reports "1|"
    // before it.
    const std::string url = "https://a.example/$(true); 'x' `y` &";
    ASSERT_TRUE(OpenUrl(url));
    // OpenUrl does not wait for the program to end, so the file is polled, 1000 times 10 ms or
    // about ten seconds at most.
    for (int wait = 0; wait < 1000 && !Disk().Read(seen).value_or("").ends_with('.'); ++wait) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_EQ(Disk().Read(seen), "1|" + url + ".");

    setenv("PATH", "/nowhere", 1);
    // The added fragment makes this another URL than the one just opened. The same URL would count
    // as a double tap and return true without looking for xdg-open at all.
    EXPECT_FALSE(OpenUrl(url + "#again"));
}

TEST_F(Services, ThreadsOfTheirOwnThatCannotStartFailOnlyTheirTask) {
    // The text names the task whose thread is refused, and the same text comes back in the error
    // and in the log line.
    Workers::RefuseStartsOf("carrying HTTP transfers");
    CurlHttp http;
    const auto transfer = http.Send({.url = "http://127.0.0.1:1/"});
    // A transfer whose thread never started must not count as running, or this wait would use up
    // its time and return false.
    EXPECT_TRUE(http.WaitUntilIdle(0.1));
    // No frame is stepped here, so the queue is run by hand to deliver the failure to the
    // transfer.
    Completions::Run();
    ASSERT_TRUE(transfer->IsDone());
    EXPECT_EQ(transfer->Response().error, "no thread could start for carrying HTTP transfers");
    EXPECT_THAT(TakeLog("no thread could start for carrying HTTP transfers"), SizeIs(1));

    // The browser opens all the same; only nothing waits for it to end.
    const std::string opener = DataFolder() + "/xdg-open";
    Disk().Replace(opener, "#!/bin/sh\n");
    chmod(opener.c_str(), S_IRWXU);
    setenv("PATH", DataFolder().c_str(), 1);
    Provide<UrlOpener>(std::make_shared<XdgUrlOpener>());
    Workers::RefuseStartsOf("waiting for xdg-open");
    EXPECT_TRUE(OpenUrl("https://a.example/"));
    EXPECT_THAT(TakeLog("no thread could start for waiting for xdg-open"), SizeIs(1));
}

// The second call returns true although it opens nothing, because for the caller the page is open.
// The comparison is with the URL opened last: a, a, b, a makes three openings, since b stands
// between the two visits to a.
TEST_F(Services, TheUrlGateOpensTheSameUrlOnceForADoubleTap) {
    ASSERT_TRUE(OpenUrl("https://a.example/"));
    EXPECT_TRUE(OpenUrl("https://a.example/"));
    EXPECT_THAT(CallLog::Find("UrlOpener", "Open"), SizeIs(1));

    ASSERT_TRUE(OpenUrl("https://b.example/"));
    ASSERT_TRUE(OpenUrl("https://a.example/"));
    EXPECT_THAT(CallLog::Find("UrlOpener", "Open"), SizeIs(3));
    // Enough game time passes here for the same URL to count as a new wish, so the fourth opening
    // is recorded.
    Step(2);
    ASSERT_TRUE(OpenUrl("https://a.example/"));
    EXPECT_THAT(CallLog::Find("UrlOpener", "Open"), SizeIs(4));
}

TEST_F(Services, CompletionsRunInOrderAtTheStartOfAFrameAndFailAlone) {
    std::string order;
    // Posted first but run last: after the 29 frames stepped up to the check for "abc" it is not
    // yet due, and one more step brings it in.
    Completions::PostAfter(0.5, [&] { order += "late"; });
    Completions::Post([&] {
        order += "a";
        // Posted while the queue is being run, so it waits for a later run. That is why the
        // worker's b, already in the queue, comes before c.
        Completions::Post([&] { order += "c"; });
        // The exception ends this completion alone. It costs neither the b behind it nor the c it
        // has already posted, and it is logged once.
        throw std::runtime_error("on purpose");
    });
    ASSERT_TRUE(Workers::Start("a test", [&] {
        // The worker posts 30 ms late, yet its b must be there after the next StepFrames, which
        // therefore cannot just run what is queued at the moment of the call.
        std::this_thread::sleep_for(std::chrono::milliseconds(30));
        Completions::Post([&] { order += "b"; });
    }));

    StepFrames();
    EXPECT_EQ(order, "ab");
    EXPECT_THAT(TakeLog("threw: on purpose"), SizeIs(1));
    StepFrames(28);
    EXPECT_EQ(order, "abc");
    StepFrames();
    EXPECT_EQ(order, "abclate");
}

TEST_F(Services, RoutedUrlsStayInTheProcessAndNothingPassesWhileOffline) {
    // The cast to a reference throws std::bad_cast if the fixture's Http service is not a router,
    // so a wrong set-up fails here and not in a later check.
    dynamic_cast<HttpRouter&>(Service<Http>()).Route("https://local.example/", [](const HttpRequest& request) {
        if (request.url.ends_with("throw")) throw std::runtime_error("on purpose");
        return HttpResponse{.status = 200, .body = "local"};
    });
    // The empty text matches whatever URL gets as far as the network, so the body tells which way
    // a request went: "local" or "network".
    Network().On("", 200, "network");
    const auto fetch = [&](std::string url, DownloadLimits limits = {}) {
        const auto transfer = Download(std::move(url), {}, limits);
        // No outcome is there before the call returns, not even a refusal, so callers have one
        // path to handle: the answer comes with a later frame.
        EXPECT_FALSE(transfer->IsDone());
        StepFrames();
        return transfer->Response().error.value_or(transfer->Response().body);
    };

    EXPECT_EQ(fetch("https://local.example/a"), "local");
    EXPECT_EQ(fetch("https://local.example.org/a"), "network");
    // The body "local" has 5 bytes, one more than the limit. Routed answers obey the same limits
    // as those from the network.
    EXPECT_EQ(fetch("https://local.example/a", {.maxBytes = 4}), HttpTransfer::TOO_LARGE);
    EXPECT_EQ(fetch("https://local.example/throw"), "HTTP status 500");
    EXPECT_THAT(TakeLog("threw: on purpose"), SizeIs(1));
    EXPECT_EQ(fetch("file:///etc/passwd"), "not an http or https URL");
    SetReachable(false);
    EXPECT_EQ(fetch("https://local.example/a?token=t1"), "the network is unreachable");
    // Of all the fetches just the one to local.example.org was sent out. Routed, refused and
    // offline ones leave no trace in the network.
    EXPECT_THAT(Network().Sent(), SizeIs(1));
    // Each refusal is told once, without the query.
    EXPECT_THAT(TakeLog("the download of "),
                ElementsAre(HasSubstr("local.example/a failed: " + std::string(HttpTransfer::TOO_LARGE)),
                            HasSubstr("/throw failed: HTTP status 500"), HasSubstr("file:///etc/passwd failed"),
                            EndsWith("https://local.example/a failed: the network is unreachable")));
}

TEST_F(Services, AThreadThatCannotStartFailsOnlyItsOwnTask) {
    dynamic_cast<HttpRouter&>(Service<Http>()).Route("https://local.example/", [](const HttpRequest&) {
        return HttpResponse{.status = 200, .body = "local"};
    });
    Network().On("", 200, "network");
    // The refusal is set before the downloads, since the router starts its thread when a request
    // is sent.
    Workers::RefuseStartsOf("answering a request in the process");
    const auto routed = Download("https://local.example/a", {}, {});
    const auto other = Download("https://elsewhere.example/a", {}, {});
    StepFrames();
    ASSERT_TRUE(routed->IsDone());
    EXPECT_EQ(routed->Response().error, "no thread could start to answer it");
    EXPECT_EQ(other->Response().body, "network");
    // The failed request must be taken off the count of running ones, or every later wait for
    // idleness would run into its time limit.
    EXPECT_TRUE(Service<Http>().WaitUntilIdle(0.1));
    EXPECT_THAT(TakeLog("no thread could start for answering a request in the process"), SizeIs(1));

    Workers::RefuseStartsOf("the crash reporter's check");
    std::optional<CrashReporter::DependencyStatus> status;
    Service<CrashReporter>().CheckDependencies([&](CrashReporter::DependencyStatus answer) { status = answer; });
    StepFrames();
    // The callback still comes, with an answer that lets the game go on without the reporter,
    // instead of leaving the caller waiting.
    EXPECT_EQ(status, CrashReporter::DependencyStatus::MISSING);
}

// What a handler writes to disk must hold up no frame: the first request here waits until the test, on the main thread,
// lets it go, which it could not do if the handler ran inside the send.
TEST_F(Services, RoutedRequestsAreAnsweredOnAWorkerInTheOrderSent) {
    std::promise<void> letGo;
    // A shared future can be waited on by every call of the handler, where a plain one gives its
    // result once.
    const std::shared_future<void> released = letGo.get_future().share();
    std::mutex lock;
    std::vector<std::string> answered;
    const auto mainThread = std::this_thread::get_id();
    dynamic_cast<HttpRouter&>(Service<Http>()).Route("https://local.example/", [&](const HttpRequest& request) {
        // The five seconds bound the damage of a failure: a handler run inside Download would
        // block the main thread, time out here and answer 500, not hang the test.
        const bool wasLetGo = released.wait_for(std::chrono::seconds(5)) == std::future_status::ready;
        // Locked only after the wait, so a blocked handler holds nothing that another would need.
        // It guards the list of names.
        const std::lock_guard guard(lock);
        answered.push_back(request.url.substr(request.url.rfind('/') + 1));
        const bool offMain = std::this_thread::get_id() != mainThread;
        return HttpResponse{.status = wasLetGo && offMain ? 200 : 500, .body = answered.back()};
    });

    std::vector<std::shared_ptr<HttpTransfer>> transfers;
    for (const char* name : {"a", "b", "c"})
        transfers.push_back(Download(fmt::format("https://local.example/{}", name)));
    // All three requests are queued by now. Releasing them together would let parallel workers
    // answer in any order, so a, b, c shows that they are taken one after another.
    letGo.set_value();
    StepFrames();
    for (const auto& transfer : transfers) {
        ASSERT_TRUE(transfer->IsDone());
        EXPECT_EQ(transfer->Response().status, 200);
    }
    EXPECT_THAT(answered, ElementsAre("a", "b", "c"));
}

TEST(LifeCycle, PauseAndResumeAlternateAndQuitComesLast) {
    LifeCycle lifeCycle;
    lifeCycle.SetFocused(true);
    lifeCycle.SetVisible(true);
    // A new life cycle counts as running, so gaining focus and visibility for the first time
    // announces nothing.
    EXPECT_THAT(lifeCycle.TakeNotices(), IsEmpty());

    lifeCycle.SetFocused(false);
    lifeCycle.SetVisible(false);
    lifeCycle.Interrupt();
    lifeCycle.SetFocused(true);
    // Losing focus pauses. Being hidden and interrupted while paused adds nothing, and focus alone
    // does not resume as long as the window is hidden.
    EXPECT_THAT(lifeCycle.TakeNotices(), ElementsAre(PAUSE));

    lifeCycle.SetVisible(true);
    lifeCycle.RequestQuit();
    lifeCycle.RequestQuit();
    lifeCycle.SetFocused(true);
    // Becoming visible resumes, as focus is already back. The first quit then pauses before it
    // announces QUIT, so saving on PAUSE happens at the end too, and whatever follows is ignored.
    EXPECT_THAT(lifeCycle.TakeNotices(), ElementsAre(RESUME, PAUSE, QUIT));
}

TEST(Window, AWideOneIsPillarBoxedAndHasOneFinger) {
    EXPECT_EQ(OffscreenWindow({540, 960}).Viewport(), (PixelRect{0, 0, 540, 960}));
    OffscreenWindow window({1000, 800});
    // At a height of 800 the view is at most 600 wide, a ratio of 3 to 4. The remaining 400 pixels
    // are split into bars of 200 on each side.
    EXPECT_EQ(window.Viewport(), (PixelRect{200, 0, 600, 800}));

    using enum PointerEvent::Kind;
    float x = 0;
    // The events carry x from 1 to 5. MOVE 1 and UP 2 fall away because no finger is down, DOWN 3
    // counts, DOWN 4 is a second finger and falls away, MOVE 5 counts.
    for (const auto kind : {MOVE, UP, DOWN, DOWN, MOVE}) window.PushPointerEvent({kind, ++x, 0});
    // Lifting adds an UP at the last known place, x = 5. The second call finds no finger down and
    // adds nothing.
    window.LiftPointer();
    window.LiftPointer();
    EXPECT_THAT(window.TakePointerEvents(),
                ElementsAre(FieldsAre(DOWN, 3, 0), FieldsAre(MOVE, 5, 0), FieldsAre(UP, 5, 0)));
}

TEST(AppConfig, AnOverlayChangesSingleMembersAndIsChecked) {
    AppConfig config(R"({"a": {"url": "{backend}x", "count": 1, "list": ["{backend}"]}, "free": {}})");
    // The count is replaced while its neighbours url and list stay. An object that is empty in the
    // base, like "free", takes members of any name; elsewhere an unknown name is an error.
    config.Overlay(R"({"a": {"count": 2.5}, "free": {"anything": true}})", "mine.json");
    config.SetBackendUrl("http://b/");
    EXPECT_EQ(config.Text("a.url"), "http://b/x");
    EXPECT_EQ(config.Number("a.count"), 2.5);
    EXPECT_THAT(config.TextList("a.list"), ElementsAre("http://b/"));
    EXPECT_TRUE(config.Flag("free.anything"));
    // A path that leads through a number is simply absent, whereas reading a member as the wrong
    // kind throws.
    EXPECT_FALSE(config.Has("a.count.deeper"));
    EXPECT_THROW(config.Text("a.count"), ConfigError);

    // The list gets 1 + 60000 values, above the limit of 50000, while its name and kind are right,
    // so the count alone is at fault.
    std::string manyValues = R"({"a": {"list": [1)";
    for (int value = 0; value < 60'000; ++value) manyValues += ",1";
    manyValues += "]}}";
    const std::pair<std::string, const char*> faults[] = {
        {R"({"a": {"cuont": 1}})", "mine.json: unknown member \"a.cuont\""},
        {R"({"a": {"count": "1"}})", "mine.json: \"a.count\" must be a JSON number"},
        {"[]", "mine.json: not a JSON object"},
        {"{\n,", "mine.json: parse error at line 2"},
        {std::string(100'000, '['), "mine.json: nested too deeply"},
        {manyValues, "mine.json: more than 50000 values"},
    };
    for (const auto& [json, message] : faults) {
        // Only the beginning is compared, which leaves room for details after it. The file name
        // given to Overlay leads each message, so a user knows which file to mend.
        EXPECT_THAT([&] { config.Overlay(json, "mine.json"); }, ThrowsMessage<ConfigError>(StartsWith(message)));
    }
}

TEST(Machine, LanguageAndRegionComeFromTheLocale) {
    const std::array<const char*, 3> cases[] = {
        {"", "es_MX.UTF-8", "es MX"}, {"de_DE@euro", "es_MX", "de DE"}, {"", "fr", "fr "}, {"C.UTF-8", "es_MX", "en "},
        {"", "POSIX", "en "},         {"", "../x_\"y", "en "},
    };
    // LC_ALL goes before LANG, and an empty one counts as not set. Encoding and modifier are cut
    // off, so "de_DE@euro" gives "de DE". C, POSIX and malformed names fall back to "en" without a
    // region, hence the trailing blank.
    for (const auto& [all, lang, expected] : cases) {
        setenv("LC_ALL", all, 1);
        setenv("LANG", lang, 1);
        const Device device = Machine::DescribeDevice("/data");
        EXPECT_EQ(device.language + " " + device.region, expected);
    }
}

}  // namespace
