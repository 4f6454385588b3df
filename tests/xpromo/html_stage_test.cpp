#include "ads/xpromo/stages/page_messages.h"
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
    static constexpr double PATIENCE = 14;

    void Show(const std::string& body, Stage stage = {}) {
        stage.url = AddContent("page.html",
                               "<!doctype html><script>const say = text => postToHost('test:' + text);"
                               "mraid.addEventListener('ready', () => say('ready'));</script>" +
                                   body);
        BootServing({{.stages = {stage}}});
        AskForVideo();
        if (WebView* view = FindComponent<WebView>()) {
            view->MessageReceived.Subscribe(view, [this](const std::string& text) {
                if (text.starts_with("test:")) m_said.push_back(text.substr(5));
            });
        }
    }

    [[nodiscard]] bool Hears(const std::string& text, int times = 1) {
        return StepUntil([&] { return std::ranges::count(m_said, text) >= times; }, PATIENCE);
    }

    void TapClose() { Driver().Tap(496, 44); }

    [[nodiscard]] bool Closes() {
        return StepUntil(
            [&] {
                TapClose();
                Step(0.2);
                return !Look::Now().ad;
            },
            1);
    }

    Texts m_said;
};

TEST_F(HtmlStage, TheTimerIsDrivenTheCallToActionOpensOnceAndCloseStillWorks) {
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
    ASSERT_TRUE(Hears("setTimeInitial(3)"));
    Step(0.2);
    TapClose();
    ASSERT_TRUE(Hears("click"));
    EXPECT_THAT(m_said, ElementsAre("ready", "linux default interstitial", "setTimeInitial(3)", "click"));
    EXPECT_TRUE(Look::Now().ad) << "it closed before its timer ran out";
    EXPECT_TRUE(StepUntil([&] { return PixelAt(270, 300) == Colour{0, 1, 0, 1}; }, 2));

    Driver().Tap(270, 480);
    ASSERT_TRUE(StepUntil([] { return FindComponents<WebView>().size() == 2; }, PATIENCE));
    ASSERT_TRUE(Hears("setTimeInitial(3)", 2));
    ASSERT_TRUE(StepUntil([] { return FindComponents<WebView>().size() == 1; }, PATIENCE));
    EXPECT_THAT(OpenedUrls(), ElementsAre(CLICK_URL));

    ASSERT_TRUE(Closes());
    EXPECT_THAT(Touches(), ElementsAre("1 0 4,0=1 2,5=1", "1 1 4,0=1 2,5=1"));
    EXPECT_THAT(Outcomes(), ElementsAre("Finished"));
    EXPECT_FALSE(SceneObject::Find("Backdrop"));
    EXPECT_FALSE(platform::Service<platform::PlugIns>().Web()->HasOpenPages());
}

TEST_F(HtmlStage, AHostilePageReadsNoFileGoesNowhereAndItsFramesAreNotHeard) {
    platform::Service<platform::Preferences>().SetString("secret", "hidden");
    platform::Service<platform::Preferences>().Flush();
    ASSERT_TRUE(Disk().Replace(DataFolder() + "/credentials.js", "say('leaked')"));
    ASSERT_TRUE(Disk().Replace(DataFolder() + "/photo.png", Resources::ReadFile("Content/xpromo/sheep-stack")->bytes));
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
    EXPECT_THAT(m_said, ElementsAre("ready", "fetch refused", "relative refused", "request refused", "script refused",
                                    "image refused", "handler refused", "frame refused", "still here"));
    EXPECT_TRUE(Closes()) << "a stage without timers offers to close at once";
}

TEST_F(HtmlStage, APageOpensALinkAgainOnlyAfterThePlayerHasPressedIt) {
    Show(R"html(<script>
        const flood = () => {
            for (let count = 0; count < 20; ++count) postToHost('vornel://info_clicked');
            say('flooded');
        };
        mraid.addEventListener('ready', flood);
        onclick = flood;</script>)html");
    ASSERT_TRUE(Hears("flooded"));
    EXPECT_THAT(OpenedUrls(), SizeIs(1));

    Step(0.5);
    Driver().Tap(270, 480);
    ASSERT_TRUE(Hears("flooded", 2));
    EXPECT_THAT(OpenedUrls(), SizeIs(2));
}

// Only the first frame: while it plays, the software video output of Debian 12's WebKit now and then crashes the page.
TEST_F(HtmlStage, APageCanDecodeItsOwnVideo) {
    const std::string video = VNCore::Utils::ToBase64(Resources::ReadFile("Content/xpromo/comet-cat")->bytes);
    Show("<video preload=auto muted src='data:video/mp4;base64," + video +
         "' onloadeddata=\"if (videoWidth > 0) say('decoded')\"></video>");
    EXPECT_TRUE(Hears("decoded"));
}

TEST_F(HtmlStage, APageThatNeverLoadsFailsTheAdAndTheBannerReturns) {
    Show("<script>for (;;);</script>");
    for (int tenths = 0; tenths < 160; ++tenths) {
        Clock().Advance(0.1);
        StepFrames();
    }
    EXPECT_THAT(Outcomes(), ElementsAre("Failed"));
    EXPECT_TRUE(StepUntil(ShowsBanner));
}

TEST_F(HtmlStage, APageThatHangsLaterFailsTheAd) {
    Show("<script>onmousedown = () => { for (;;); };</script>");
    ASSERT_TRUE(Hears("ready"));
    Driver().Tap(270, 480);
    EXPECT_TRUE(StepUntil([] { return !Look::Now().ad; }, PATIENCE));
    EXPECT_THAT(Outcomes(), ElementsAre("Failed"));
}

TEST_F(HtmlStage, TheClickThroughPageHasNoBridge) {
    auto& web = *platform::Service<platform::PlugIns>().Web();
    const auto page = web.OpenSite("about:blank", {64, 64});
    page->SetVisible(true);
    ASSERT_TRUE(StepUntil(
        [&] {
            const auto notices = page->Update();
            return !notices.empty() && notices.back().kind == platform::WebPage::Notice::Kind::FINISHED;
        },
        PATIENCE));

    page->Evaluate(
        "document.body.style.background = window.postToHost || window.webkit?.messageHandlers ? 'red' : 'blue'");
    std::vector<std::uint8_t> pixel{255, 255, 255};
    ASSERT_TRUE(StepUntil(
        [&] {
            page->Update();
            if (const auto picture = page->TakePicture()) pixel.assign(&picture->pixels[0], &picture->pixels[3]);
            return pixel[1] == 0 && pixel[0] != pixel[2];
        },
        PATIENCE));
    EXPECT_THAT(pixel, ElementsAre(0, 0, 255));
}

TEST_F(HtmlStage, APlugInThatCannotLoadFailsTheAd) {
    ASSERT_TRUE(Disk().Replace(DataFolder() + "/parade-web-view.so", "no module"));
    platform::Provide(std::make_shared<platform::PlugIns>(DataFolder()));
    Show("");
    EXPECT_THAT(Outcomes(), ElementsAre("Failed"));
    EXPECT_FALSE(Look::Now().ad);
    EXPECT_TRUE(StepUntil(ShowsBanner));
}

TEST(PageMessages, OnlyKnownAndWellFormedOnesAreRead) {
    using enum PageMessage::Kind;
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
