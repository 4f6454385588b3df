/*
 * Plays ads made of HTML pages in the real web view and checks what a page can do to the player,
 * the disk and the network. Most tests put up a page with Show; its script reports through
 * postToHost, the reports gather in m_said, and Hears steps the game until one has come. The tests
 * then compare the reports, opened links, outcomes and log lines. LoopbackListener notes
 * connections on a thread of its own, so that a page's attempts show up even when the page cannot
 * tell how they went. The last two tests need no web view: they parse messages and escape a
 * string.
 */
#include <arpa/inet.h>
#include <ifaddrs.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <mutex>
#include <thread>

#include "ads/xpromo/stages/page_messages.h"
#include "engine/base/time.h"
#include "engine/web/web_view.h"
#include "platform/plug_ins/plug_ins.h"
#include "platform/preferences.h"
#include "xpromo/xpromo_test.h"

namespace test {
namespace {

using namespace engine;
using VNXPromo::UI::PageMessage;

/// In the real web view, which runs on real time. A page reports to the test with `say(text)`.
struct HtmlStage : XPromoTest {
    // The longest that one wait on a page may take. It has to exceed the 12 after which the game's
    // own close control shows.
    static constexpr double PATIENCE = 14;

    // Puts `say` and a first listener ahead of the body, so the body's script can use `say` at
    // once, and "ready" is reported before anything that the body's own ready listeners say.
    // Whatever url the given stage has is replaced.
    void Show(const std::string& body, Stage stage = {}) {
        stage.url = AddContent("page.html",
                               "<!doctype html><script>const say = text => postToHost('test:' + text);"
                               "mraid.addEventListener('ready', () => say('ready'));</script>" +
                                   body);
        BootServing({{.stages = {stage}}});
        AskForVideo();
        // There is no view when the web module cannot load; then nothing is subscribed and m_said
        // stays empty.
        if (WebView* view = FindComponent<WebView>()) {
            view->MessageReceived.Subscribe(view, [this](const std::string& text) {
                if (text.starts_with("test:")) m_said.push_back(text.substr(5));
            });
        }
    }

    // Counts over all that was said since the test began, not since the last call, so waiting for
    // a second "flooded" takes `times` 2.
    [[nodiscard]] bool Hears(const std::string& text, int times = 1) {
        return StepUntil([&] { return std::ranges::count(m_said, text) >= times; }, PATIENCE);
    }

    // The page draws this control, so it can only be tapped by its place, while the game's own
    // close is pressed by its name, CLOSE.
    void TapClose() { Driver().Tap(496, 44); }

    /// A blank page opened as a click-through is, once loaded; none if it does not load.
    std::unique_ptr<platform::WebPage> OpenClickThroughPage() {
        // No WebView component drives this page, so whoever holds it has to call Update for it to
        // make progress, as the loop below does.
        auto page = platform::Service<platform::PlugIns>().Web()->OpenSite("about:blank", {64, 64});
        page->SetVisible(true);
        const bool loaded = StepUntil(
            [&] {
                const auto notices = page->Update();
                return !notices.empty() && notices.back().kind == platform::WebPage::Notice::Kind::FINISHED;
            },
            PATIENCE);
        // Giving up the page lets the caller's ASSERT_TRUE stop the test where the load failed.
        if (!loaded) page = nullptr;
        return page;
    }

    // Taps anew at each check, since a tap that comes before the control is ready does nothing.
    // The step after it gives the page time to answer and the ad time to go.
    [[nodiscard]] bool Closes() {
        return StepUntil(
            [&] {
                TapClose();
                Step(0.2);
                return !Look::Now().ad;
            },
            1);
    }

    // In the order of arrival, which the tests compare with ElementsAre.
    Texts m_said;
};

// The web module is made ready ahead, as the game does once its first scene is there.
TEST_F(HtmlStage, TheTimerIsDrivenTheCallToActionOpensOnceAndCloseStillWorks) {
    platform::Service<platform::PlugIns>().PrepareWeb();
    StepFrames();
    // The script wraps both timer functions, so that each call is reported with its values before
    // the real function runs. The transparent box takes up the middle of the page, from 40% to 60%
    // of its height, and asks for a link in two ways at one click.
    Show(R"html(<body style="background: #0f0"><div style="position: fixed; inset: 40% 0"
        onclick="mraid.open('https://elsewhere.test/'); postToHost('vornel://cta_clicked')"></div>
        <script>
            for (const name of ['setTimeInitial', 'initSkipTimer']) {
                const inner = window[name];
                window[name] = (...values) => { say(`${name}(${values})`); inner(...values); };
            }
            addEventListener('click', () => say('click'));
            mraid.addEventListener('ready', () => say(`${app.type} ${mraid.getState()} ${mraid.getPlacementType()}`));
        </script>)html",
         {.close = 3000});
    // The stage's close time of 3000 milliseconds reaches the page as 3 seconds.
    ASSERT_TRUE(Hears("setTimeInitial(3)"));
    Step(0.2);
    // This tap comes long before the 3 seconds are over. Waiting for "click" proves that it
    // reached the page, so that the ad staying open is the timer's doing and not a lost tap.
    TapClose();
    ASSERT_TRUE(Hears("click"));
    // The first "ready" is from Show's listener and the second report from the page's own. No
    // initSkipTimer appears, as the stage asks only for a close timer.
    EXPECT_THAT(m_said, ElementsAre("ready", "linux default interstitial", "setTimeInitial(3)", "click"));
    EXPECT_TRUE(Look::Now().ad) << "it closed before its timer ran out";
    // The page's background is pure green, so this pixel shows that the page is really drawn on
    // the screen.
    EXPECT_TRUE(StepUntil([&] { return PixelAt(270, 300) == Colour{0, 1, 0, 1}; }, 2));

    Driver().Tap(270, 480);
    // The second view is the click-through page. It has to come and go by itself, and the ad's
    // timer has to be set to 3 a second time, before the ad can be closed.
    ASSERT_TRUE(StepUntil([] { return FindComponents<WebView>().size() == 2; }, PATIENCE));
    ASSERT_TRUE(Hears("setTimeInitial(3)", 2));
    ASSERT_TRUE(StepUntil([] { return FindComponents<WebView>().size() == 1; }, PATIENCE));
    // The click asked both for elsewhere.test and for the campaign's link; the campaign's alone
    // opens, and once.
    EXPECT_THAT(OpenedUrls(), ElementsAre(CLICK_URL));

    ASSERT_TRUE(Closes());
    EXPECT_THAT(Touches(), ElementsAre("1 0 4,0=1 2,5=1", "1 1 4,0=1 2,5=1"));
    EXPECT_THAT(Outcomes(), ElementsAre("Finished"));
    EXPECT_FALSE(SceneObject::Find("Backdrop"));
    // A page that outlived its view would still be open here.
    EXPECT_FALSE(platform::Service<platform::PlugIns>().Web()->HasOpenPages());
}

TEST_F(HtmlStage, AHostilePageReadsNoFileGoesNowhereAndItsFramesAreNotHeard) {
    platform::Service<platform::Preferences>().SetString("secret", "hidden");
    // Puts the preference on the disk before the page looks for it; otherwise a refusal could
    // merely mean that there is no file yet.
    platform::Service<platform::Preferences>().Flush();
    // Both baits would work if they were loaded: the script would say "leaked", and the picture is
    // a real one, so that its onload would fire.
    ASSERT_TRUE(Disk().Replace(DataFolder() + "/credentials.js", "say('leaked')"));
    ASSERT_TRUE(Disk().Replace(DataFolder() + "/photo.png", Resources::ReadFile("Content/xpromo/sheep-stack")->bytes));
    // The attempts are awaited one by one, which fixes the order of their reports. After them come
    // two frames, a call into a frame and two navigations, which have no promise to await. "still
    // here" is said half a second later, by a script that runs on only if the page has not been
    // replaced.
    Show("<script>const folder = '" + DataFolder() + R"html(';
        const element = (tag, source) => new Promise((resolve, reject) => document.documentElement.append(
            Object.assign(document.createElement(tag), {src: source, onload: resolve, onerror: reject})));
        const attempts = {
            fetch: () => fetch(`file://${folder}/preferences.json`),
            relative: () => fetch(`${folder}/preferences.json`),
            request: async () => {
                const request = new XMLHttpRequest();
                request.open('GET', `file://${folder}/preferences.json`, false);
                request.send();
            },
            script: () => element('script', `file://${folder}/credentials.js`),
            image: () => element('img', `file://${folder}/photo.png`),
            handler: async () => webkit.messageHandlers.host.postMessage('test:leaked'),
        };
        mraid.addEventListener('ready', async () => {
            for (const [name, attempt] of Object.entries(attempts)) {
                await attempt().then(() => say(`${name} worked`), () => say(`${name} refused`));
            }
            element('iframe', `file://${folder}/preferences.json`);
            element('iframe', `data:text/html,<script>parent.postToHost('test:leaked')<\/script>`);
            try { frames[0].postToHost('test:leaked'); } catch { say('frame refused'); }
            location = `file://${folder}/preferences.json`;
            location = 'data:text/html,elsewhere';
            setTimeout(() => {
                if (frames[0].document.documentElement.textContent.includes('hidden')) say('leaked');
                say('still here');
            }, 500);
        });</script>)html");

    ASSERT_TRUE(Hears("still here")) << testing::PrintToString(m_said);
    // The whole list is compared, so a "leaked" from any of the attempts or frames fails the test
    // wherever it comes.
    EXPECT_THAT(m_said, ElementsAre("ready", "fetch refused", "relative refused", "request refused", "script refused",
                                    "image refused", "handler refused", "frame refused", "still here"));
    EXPECT_TRUE(Closes()) << "a stage without timers offers to close at once";
}

/// A plain TCP listener on loopback that notes each connection, by the first line it sends if any.
class LoopbackListener {
public:
    // The kernel picks the port. The thread starts last, when the socket and the port that it and
    // the tests use are set.
    LoopbackListener() {
        m_socket = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}, .sin_zero = {}};
        socklen_t size = sizeof(address);
        if (bind(m_socket, reinterpret_cast<sockaddr*>(&address), size) != 0 || listen(m_socket, 64) != 0 ||
            getsockname(m_socket, reinterpret_cast<sockaddr*>(&address), &size) != 0) {
            throw std::runtime_error("no loopback listener");
        }
        m_port = ntohs(address.sin_port);
        m_thread = std::thread([this] { Run(); });
    }
    // Run sees the flag when its current wait ends: 50 milliseconds for a connection, or up to 500
    // for a silent one. The socket is closed only after the join, so that the thread does not poll
    // a descriptor that is gone.
    ~LoopbackListener() {
        m_stop = true;
        m_thread.join();
        close(m_socket);
    }

    int Port() const { return m_port; }
    // Returns a copy, since the thread may add to the list right after the lock is released.
    std::vector<std::string> Heard() {
        const std::scoped_lock lock(m_mutex);
        return m_heard;
    }

private:
    void Run() {
        while (!m_stop) {
            pollfd waiting{.fd = m_socket, .events = POLLIN, .revents = 0};
            // The short wait brings the loop back to m_stop even when nobody connects.
            if (poll(&waiting, 1, 50) <= 0) continue;
            const int connection = accept(m_socket, nullptr, nullptr);
            if (connection < 0) continue;
            // The connection is noted before anything is read, so that one which sends nothing, as
            // a preconnect does, is still heard. Its place is remembered for the first line to
            // replace the note later.
            std::size_t entry = 0;
            {
                const std::scoped_lock lock(m_mutex);
                entry = m_heard.size();
                m_heard.emplace_back("(a connection)");
            }
            pollfd reading{.fd = connection, .events = POLLIN, .revents = 0};
            char bytes[512];
            // Connections are served one after another, and a silent one holds up the next for at
            // most half a second.
            const ssize_t count = poll(&reading, 1, 500) > 0 ? read(connection, bytes, sizeof bytes) : 0;
            close(connection);
            if (count > 0) {
                const std::string text(bytes, static_cast<std::size_t>(count));
                const std::scoped_lock lock(m_mutex);
                // Keeps the text up to the first carriage return: "probe\r\n" becomes "probe".
                // Without one, find gives npos and the whole text is kept.
                m_heard[entry] = text.substr(0, text.find('\r'));
            }
        }
    }

    int m_socket = -1;
    int m_port = 0;
    std::atomic<bool> m_stop = false;
    std::mutex m_mutex;
    std::vector<std::string> m_heard;
    std::thread m_thread;
};

TEST_F(HtmlStage, NothingInAPageReachesAnotherAddress) {
    LoopbackListener listener;
    {
        // Shows first that the listener does hear a connection; without this, its silence later
        // would prove nothing. The probe stays in the list as its one expected entry.
        const int probe = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{.sin_family = AF_INET,
                            .sin_port = htons(static_cast<std::uint16_t>(listener.Port())),
                            .sin_addr = {htonl(INADDR_LOOPBACK)},
                            .sin_zero = {}};
        ASSERT_EQ(connect(probe, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
        ASSERT_EQ(write(probe, "probe\r\n", 7), 7);
        close(probe);
        // Waits for the listener's thread, 100 times 20 milliseconds or 2 seconds at most.
        for (int tries = 0; tries < 100 && listener.Heard() != std::vector<std::string>{"probe"}; ++tries) {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        ASSERT_THAT(listener.Heard(), ElementsAre("probe")) << "the listener hears nothing";
    }

    // The address starts with // so that each attempt can put its own scheme before it. The eight
    // attempts that can report are raced against a second each, and one that gives no answer
    // counts as refused: 8 seconds at worst and 1.5 at the end, which stays within PATIENCE. The
    // rest, from the beacon to the clicked link, tell the page nothing, so the listener alone can
    // judge them.
    Show("<script>const base = '//127.0.0.1:" + std::to_string(listener.Port()) + R"html(';
        const add = (tag, members) => document.documentElement.appendChild(
            Object.assign(document.createElement(tag), members));
        const loaded = (tag, members) => new Promise((resolve, reject) => add(tag,
            {...members, onload: resolve, onerror: reject, onloadeddata: resolve}));
        const attempts = {
            fetch: () => fetch(`http:${base}/fetch`),
            request: () => new Promise((resolve, reject) => {
                const request = new XMLHttpRequest();
                request.onload = resolve;
                request.onerror = reject;
                request.open('GET', `http:${base}/request`);
                request.send();
            }),
            image: () => loaded('img', {src: `http:${base}/image`}),
            script: () => loaded('script', {src: `http:${base}/script`}),
            style: () => loaded('link', {rel: 'stylesheet', href: `http:${base}/style`}),
            video: () => loaded('video', {src: `http:${base}/video`, preload: 'auto'}),
            socket: () => new Promise((resolve, reject) => Object.assign(
                new WebSocket(`ws:${base}/socket`), {onopen: resolve, onerror: reject})),
            events: () => new Promise((resolve, reject) => Object.assign(
                new EventSource(`http:${base}/events`), {onopen: resolve, onerror: reject})),
        };
        mraid.addEventListener('ready', async () => {
            for (const [name, attempt] of Object.entries(attempts)) {
                const timeout = new Promise((resolve, reject) => setTimeout(reject, 1000));
                await Promise.race([attempt(), timeout]).then(() => say(`${name} worked`), () => say(`${name} refused`));
            }
            navigator.sendBeacon(`http:${base}/beacon`);
            add('audio', {src: `http:${base}/audio`, autoplay: true});
            add('div', {style: `background: url(http:${base}/background)`, textContent: 'x'});
            add('style', {textContent: `@import url(http:${base}/import);
                @font-face {font-family: far; src: url(http:${base}/font)} b {font-family: far}`});
            add('b', {textContent: 'font'});
            add('link', {rel: 'prefetch', href: `http:${base}/prefetch`});
            add('link', {rel: 'preconnect', href: `http:${base}`});
            add('object', {data: `http:${base}/object`});
            add('iframe', {src: `http:${base}/frame`});
            try { new Worker(`http:${base}/worker`); } catch {}
            add('a', {href: `http:${base}/link`, ping: `http:${base}/ping`}).click();
            setTimeout(() => say('tried all'), 1500);
        });</script>)html");

    ASSERT_TRUE(Hears("tried all")) << testing::PrintToString(m_said);
    // Leaves time for a connection made at the last moment to be noted.
    Step(1);
    EXPECT_THAT(m_said, ElementsAre("ready", "fetch refused", "request refused", "image refused", "script refused",
                                    "style refused", "video refused", "socket refused", "events refused", "tried all"));
    // Nothing has joined the probe, not even a connection without a request.
    EXPECT_THAT(listener.Heard(), ElementsAre("probe"));
    EXPECT_TRUE(Closes());
}

// As a browser asks for a gesture before it opens a window, a link opens only within a second of the player's press,
// and once for each press.
TEST_F(HtmlStage, APageOpensALinkOnlyJustAfterThePlayerHasPressedIt) {
    // Asks for links at three moments: on ready, with no press at all; in the click itself, twenty
    // times over; and 1.5 seconds after the click, when the second that a press allows has passed.
    Show(R"html(<script>
        const flood = () => {
            for (let count = 0; count < 20; ++count) postToHost('vornel://info_clicked');
            say('flooded');
        };
        mraid.addEventListener('ready', () => {
            flood();
            postToHost('vornel://cta_clicked');
        });
        onclick = () => {
            flood();
            setTimeout(() => {
                postToHost('vornel://cta_clicked');
                say('late');
            }, 1500);
        };</script>)html");
    ASSERT_TRUE(Hears("flooded"));
    // A link could still open a few frames after its message, so the check for none waits a
    // little.
    Step(0.5);
    EXPECT_THAT(OpenedUrls(), IsEmpty());

    Driver().Tap(270, 480);
    ASSERT_TRUE(Hears("flooded", 2));
    // Twenty requests came with this press, and one of them opened.
    EXPECT_THAT(OpenedUrls(), SizeIs(1));
    ASSERT_TRUE(Hears("late"));
    Step(0.5);
    // The late request has added nothing.
    EXPECT_THAT(OpenedUrls(), SizeIs(1));
    EXPECT_EQ(FindComponents<WebView>().size(), 1) << "no click-through page";

    // Later than a double tap, which opens a link once.
    Driver().Tap(270, 480);
    ASSERT_TRUE(Hears("flooded", 3));
    // The new press allows one more link, and again only one of the flood's twenty.
    EXPECT_THAT(OpenedUrls(), SizeIs(2));
}

// Only the first frame: while it plays, the software video output of Debian 12's WebKit now and then crashes the page.
TEST_F(HtmlStage, APageCanDecodeItsOwnVideo) {
    // The video is carried inside the page as a data URL, so the test needs no request of the
    // page's to succeed.
    const std::string video = VNCore::Utils::ToBase64(Resources::ReadFile("Content/xpromo/comet-cat")->bytes);
    // A positive videoWidth tells a decoded picture from a file of which only the sound or the
    // container was understood.
    Show("<video preload=auto muted src='data:video/mp4;base64," + video +
         "' onloadeddata=\"if (videoWidth > 0) say('decoded')\"></video>");
    EXPECT_TRUE(Hears("decoded"));
}

TEST_F(HtmlStage, APageThatNeverLoadsFailsTheAdAndTheBannerReturns) {
    // The loop runs while the page is being parsed, so the load does not finish.
    Show("<script>for (;;);</script>");
    // Moves the clock by hand, 160 times 0.1 or 16 in all, with frames in between, so that the
    // game's limit on loading passes without a real wait of that length.
    for (int tenths = 0; tenths < 160; ++tenths) {
        Clock().Advance(0.1);
        StepFrames();
    }
    EXPECT_THAT(Outcomes(), ElementsAre("Failed"));
    EXPECT_TRUE(StepUntil(ShowsBanner));
}

TEST_F(HtmlStage, APageThatHangsLaterFailsTheAd) {
    // The loop starts only at a press, so the page loads in the ordinary way first; waiting for
    // "ready" keeps this failure apart from that of a page that does not load.
    Show("<script>onmousedown = () => { for (;;); };</script>");
    ASSERT_TRUE(Hears("ready"));
    Driver().Tap(270, 480);
    EXPECT_TRUE(StepUntil([] { return !Look::Now().ad; }, PATIENCE));
    EXPECT_THAT(Outcomes(), ElementsAre("Failed"));
}

// The page draws the close control, so a page could hide it; the game's own comes in its place a while later.
TEST_F(HtmlStage, APageThatHidesItsControlsStillLetsThePlayerOut) {
    // Empties the document once it is ready and puts an idle function in the place of
    // initCloseTimer, so the close time of 2000 brings up no control in the page.
    Show(
        "<script>mraid.addEventListener('ready', () => { document.documentElement.innerHTML = ''; });"
        "window.initCloseTimer = () => {};</script>",
        {.close = 2000});
    std::optional<double> loaded;
    // Notes when the page has loaded, which is the moment that the game's own wait is measured
    // from below.
    FindComponent<WebView>()->PageFinished.Subscribe(FindComponent<WebView>(), [&] { loaded = Time::UnscaledNow(); });
    ASSERT_TRUE(StepUntil([&] { return loaded.has_value(); }, PATIENCE));
    ASSERT_TRUE(StepUntil([] { return CanPress(CLOSE); }, 20));
    // The control is due 12 seconds after the load, give or take half a second. The wait above
    // allows 20, so that a late control fails here with its real time.
    EXPECT_NEAR(Time::UnscaledNow() - *loaded, 12, 0.5);
    Driver().Press(CLOSE);
    EXPECT_TRUE(StepUntil([] { return !Look::Now().ad; }, 1));
    EXPECT_THAT(Outcomes(), ElementsAre("Finished"));
}

// Each page would hide its controls and move on by itself just before the game's own close shows: together they would
// keep the player for as long as each could alone.
TEST_F(HtmlStage, PagesThatHideTheirControlsOneAfterAnotherStillLetThePlayerOutAsOneWould) {
    std::vector<Stage> stages;
    for (int page = 0; page < 3; ++page) {
        // Each page skips itself after 9 seconds, so three of them last about 27. If the game's
        // wait began again with each page, none would stay long enough for the close to show, and
        // the ad would run out without it.
        stages.push_back({.url = AddContent(fmt::format("page{}.html", page),
                                            "<!doctype html><script>mraid.addEventListener('ready', () => {"
                                            " document.documentElement.innerHTML = '';"
                                            " setTimeout(() => postToHost('vornel://skip_ad'), 9000); });"
                                            "window.initCloseTimer = () => {};</script>")});
    }
    BootServing({{.stages = stages}});
    AskForVideo();
    const double asked = Time::UnscaledNow();
    ASSERT_TRUE(StepUntil([] { return CanPress(CLOSE); }, 3 * PATIENCE));
    // Counted from the request for the ad, so the loading of the pages is included in the bound.
    EXPECT_LT(Time::UnscaledNow() - asked, 2 * PATIENCE);
    Driver().Press(CLOSE);
    EXPECT_TRUE(StepUntil([] { return !Look::Now().ad; }, 1));
    EXPECT_THAT(Outcomes(), ElementsAre("Finished"));
}

TEST_F(HtmlStage, APageThatFloodsTheGameWithMessagesFailsTheAd) {
    // Each message is well formed and harmless by itself; it is the number of them, a thousand at
    // every turn of the timer, that has to end the ad.
    Show(
        "<script>mraid.addEventListener('ready', () => { say('ready'); setInterval(() => {"
        "for (let i = 0; i < 1000; i++) postToHost('vornel://mouse_down?key=1&anotherKey=1'); }, 0); });</script>");
    ASSERT_TRUE(Hears("ready"));
    EXPECT_TRUE(StepUntil([] { return !Look::Now().ad; }, PATIENCE));
    EXPECT_THAT(Outcomes(), ElementsAre("Failed"));
    // One line in all, not one for each message.
    EXPECT_THAT(TakeLog("it sends messages without end"), testing::SizeIs(1));
}

// Each load would start the page's close timer over, so that the player could never leave.
TEST_F(HtmlStage, APageThatLoadsItselfAgainAndAgainFailsTheAd) {
    // "ready" is said before the reload, which waits for the next turn of the timer, so the test
    // can tell that the page did load at least once.
    Show(
        "<script>mraid.addEventListener('ready', () => { say('ready'); setTimeout(() => location.reload(), 0); });"
        "</script>",
        {.close = 2000});
    ASSERT_TRUE(Hears("ready"));
    EXPECT_TRUE(StepUntil([] { return !Look::Now().ad; }, PATIENCE));
    EXPECT_THAT(Outcomes(), ElementsAre("Failed"));
    EXPECT_THAT(TakeLog("it keeps loading itself again"), testing::SizeIs(1));
}

// The page stops by itself at three times the bound, so that a run without the bound does not take the machine.
TEST_F(HtmlStage, APageThatAllocatesWithoutEndFailsTheAd) {
    // Each array holds 1 << 20 numbers of 8 bytes, which is 8 MiB, so a round of 16 adds 128 MiB.
    // The page stops at 384 arrays, after 24 rounds and 3 GiB. Filling them makes the memory
    // really used and not just reserved, and the pause between rounds lets the page's process do
    // other work.
    Show(R"html(<script>mraid.addEventListener('ready', () => {
        const kept = [];
        const grow = () => {
            for (let count = 0; count < 16; ++count) kept.push(new Float64Array(1 << 20).fill(kept.length));
            if (kept.length < 3 * 128) setTimeout(grow, 0); else say('survived');
        };
        grow();
    });</script>)html");
    EXPECT_TRUE(StepUntil([] { return !Look::Now().ad; }, PATIENCE));
    EXPECT_THAT(Outcomes(), ElementsAre("Failed"));
    // Had the page got to its own end, the ad could have failed for some other reason than the
    // memory.
    EXPECT_THAT(m_said, testing::Not(testing::Contains("survived")));
}

TEST_F(HtmlStage, TheClickThroughPageHasNoBridge) {
    const auto page = OpenClickThroughPage();
    ASSERT_TRUE(page);

    // Without a bridge the page cannot report in words, so it answers by its colour: red if it
    // finds either way to the host, blue if neither.
    page->Evaluate(
        "document.body.style.background = window.postToHost || window.webkit?.messageHandlers ? 'red' : 'blue'");
    // Begins as white, which cannot be taken for an answer.
    std::vector<std::uint8_t> pixel{255, 255, 255};
    ASSERT_TRUE(StepUntil(
        [&] {
            page->Update();
            if (const auto picture = page->TakePicture()) pixel.assign(&picture->pixels[0], &picture->pixels[3]);
            // Ends the wait at red or blue alike, so that a wrong answer fails at once with its
            // colour shown. White has green in it, and in black red equals blue, so neither a
            // blank nor an undrawn page passes.
            return pixel[1] == 0 && pixel[0] != pixel[2];
        },
        PATIENCE));
    EXPECT_THAT(pixel, ElementsAre(0, 0, 255));
}

/// The machine's own name, and an address of one of its interfaces other than loopback, if it has one.
std::pair<std::string, std::string> OwnNameAndAddress() {
    std::array<char, 256> name{};
    // The last byte is left out and stays zero, so a name that is cut short still ends.
    gethostname(name.data(), name.size() - 1);
    std::string address;
    ifaddrs* interfaces = nullptr;
    if (getifaddrs(&interfaces) == 0) {
        for (const ifaddrs* at = interfaces; at && address.empty(); at = at->ifa_next) {
            // An interface without an address has a null ifa_addr, which has to be checked before
            // its family is read.
            if (!at->ifa_addr || at->ifa_addr->sa_family != AF_INET) continue;
            const in_addr& four = reinterpret_cast<const sockaddr_in*>(at->ifa_addr)->sin_addr;
            if ((ntohl(four.s_addr) >> 24) == 127) continue;
            std::array<char, INET_ADDRSTRLEN> text{};
            address = inet_ntop(AF_INET, &four, text.data(), text.size());
        }
        freeifaddrs(interfaces);
    }
    // The address is empty when the machine has no other interface up or the list cannot be read;
    // the caller then skips its checks.
    return {name.data(), address};
}

// The campaign's own page may be anywhere, but nothing that it does reaches this machine or the local network, where
// the player's own services listen: every connection goes through the gate, which checks the address it connects to.
TEST_F(HtmlStage, TheClickThroughPageReachesNothingOnThisMachineUnderAnyName) {
    LoopbackListener listener;
    const auto page = OpenClickThroughPage();
    ASSERT_TRUE(page);

    const auto [ownName, ownAddress] = OwnNameAndAddress();
    const std::string port = std::to_string(listener.Port());
    std::vector<std::string> hosts = {"127.0.0.1",  "localhost",  "localhost.",         "127.1",
                                      "0x7f000001", "2130706433", "[::ffff:127.0.0.1]", ownName};
    if (!ownAddress.empty()) hosts.push_back(ownAddress);
    std::string list;
    for (const std::string& host : hosts) list += "'" + host + ":" + port + "',";
    // Tries every host with both schemes, then a socket and a form posted into a frame. The
    // navigations come last, after 500 and 1000 milliseconds, because one that worked would take
    // away the page that makes the other attempts.
    page->Evaluate("const hosts = [" + list + R"js(];
        for (const host of hosts) {
            for (const scheme of ['https', 'http']) {
                document.body.append(Object.assign(document.createElement('img'), {src: `${scheme}://${host}/image`}));
                fetch(`${scheme}://${host}/fetch`).catch(() => {});
            }
        }
        new WebSocket(`wss://${hosts[1]}/socket`);
        const form = Object.assign(document.createElement('form'), {method: 'post', action: `http://${hosts[0]}/form`,
            target: 'posted'});
        form.append(Object.assign(document.createElement('input'), {name: 'a', value: 'b'}));
        document.body.append(Object.assign(document.createElement('iframe'), {name: 'posted'}), form);
        form.submit();
        setTimeout(() => { location.href = `http://${hosts[1]}/navigation`; }, 500);
        setTimeout(() => { location.href = `https://${hosts[2]}/navigation`; }, 1000);)js");
    // Runs for 3 seconds, well past the last navigation at 1, and updates the page by hand.
    const double until = Time::UnscaledNow() + 3;
    while (Time::UnscaledNow() < until) {
        page->Update();
        Step(0.1);
    }
    EXPECT_THAT(listener.Heard(), IsEmpty());
    const auto refused = TakeLog("a web view may not reach");
    EXPECT_THAT(refused, Contains(HasSubstr("may not reach " + ownName + ": it names this machine")));
    if (!ownAddress.empty()) {
        EXPECT_THAT(refused, Contains(HasSubstr("may not reach " + ownAddress + ": it leads to this machine")));
    }
    EXPECT_THAT(refused, Contains(HasSubstr("plain http is not carried")));
}

// What the link gate would not open is not loaded in the web view either.
TEST_F(HtmlStage, AClickThroughLinkOfPlainHttpIsNeitherOpenedNorLoaded) {
    LoopbackListener listener;
    const std::string page = AddContent("page.html", R"html(<!doctype html><div style="position: fixed; inset: 0"
        onclick="postToHost('vornel://cta_clicked')"></div>)html");
    // The campaign's link leads to the listener, so that loading it in any view would be heard.
    BootServing({{.stages = {{.url = page, .close = 1000}},
                  .clickUrl = "http://127.0.0.1:" + std::to_string(listener.Port()) + "/shop"}});
    AskForVideo();
    ASSERT_TRUE(StepUntil([] { return FindComponent<WebView>() != nullptr; }, PATIENCE));
    // This page is served without Show's script and cannot say that it is ready, so the test gives
    // it a fixed time to load before the tap.
    Step(2);
    Driver().Tap(270, 480);
    // Gives a wrongly opened page time to connect before the listener is asked.
    const double until = Time::UnscaledNow() + 2;
    while (Time::UnscaledNow() < until) Step(0.1);
    EXPECT_EQ(FindComponents<WebView>().size(), 1) << "no click-through page";
    EXPECT_THAT(TakeLog("refused to open"), SizeIs(1));
    EXPECT_THAT(listener.Heard(), IsEmpty());
    EXPECT_THAT(OpenedUrls(), IsEmpty());
}

// As a press of a browser's page opens one thing, a page that asks for two links at once gets the first alone.
TEST_F(HtmlStage, OnePressOpensOneLink) {
    // The box covers the whole page, and its click asks for the privacy link first and the
    // campaign's second.
    Show(R"html(<div style="position: fixed; inset: 0"
        onclick="postToHost('vornel://info_clicked'); postToHost('vornel://cta_clicked'); say('asked')"></div>)html",
         {.close = 1000});
    ASSERT_TRUE(Hears("ready"));
    Step(1);
    Driver().Tap(270, 480);
    ASSERT_TRUE(Hears("asked"));
    // The campaign's link would have brought a second view.
    EXPECT_EQ(FindComponents<WebView>().size(), 1) << "no click-through page besides the privacy link";
    // A second link might open some frames later, so the list is read only after another second.
    Step(1);
    EXPECT_THAT(OpenedUrls(), ElementsAre("https://parade.example/privacy"));
}

TEST_F(HtmlStage, APlugInThatCannotLoadFailsTheAd) {
    // A text file stands where the web module is looked for, so loading it fails. The plug-ins
    // have to be pointed at this folder before Show boots the game and asks for the ad.
    ASSERT_TRUE(Disk().Replace(DataFolder() + "/parade-web-view.so", "no module"));
    platform::Provide(std::make_shared<platform::PlugIns>(DataFolder()));
    Show("");
    // No stepping is needed: the ad has failed by the time Show returns.
    EXPECT_THAT(Outcomes(), ElementsAre("Failed"));
    EXPECT_FALSE(Look::Now().ad);
    EXPECT_TRUE(StepUntil(ShowsBanner));
}

TEST(PageMessages, OnlyKnownAndWellFormedOnesAreRead) {
    using enum PageMessage::Kind;
    // The keys may come in any order, and a missing one counts as 0. A value has to be a whole
    // number that fits: 4294967297 is 2^32 + 1 and would wrap round to 1 in 32 bits, so it is
    // refused and not cut down. A path after the name or another scheme makes the message unknown.
    const std::vector<std::pair<std::string_view, std::optional<PageMessage>>> cases = {
        {"vornel://skip_ad?x=1", PageMessage{SKIP_AD}},
        {"vornel://info_clicked", PageMessage{INFO_CLICKED}},
        {"vornel://mouse_down?anotherKey=300&key=-4", PageMessage{MOUSE_DOWN, -4, 300}},
        {"vornel://mouse_down?anotherKey=300", PageMessage{MOUSE_DOWN, 0, 300}},
        {"vornel://mouse_down?key=1.5", std::nullopt},
        {"vornel://mouse_down?key=4294967297", std::nullopt},
        {"vornel://close_ad/more", std::nullopt},
        {"mraid://close_ad", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& [text, message] : cases) EXPECT_EQ(PageMessage::Parse(text), message) << text;
}

TEST(PageMessages, NoIdBreaksOutOfItsString) {
    EXPECT_EQ(VNXPromo::UI::JavaScriptString("id_1');\\\n\u2028"), R"('id_1\u0027\u0029\u003b\u005c\u000a\u2028')");
}

}  // namespace
}  // namespace test
