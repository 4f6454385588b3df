/*
 * Puts the rate-us prompt through its life, from the play count that makes it due to the store
 * page or feedback mail that ends it. The fixture opens the prompt, taps stars by their place on
 * the screen and confirms. The tests then judge the result by what leaves the game: open pop-ups,
 * URLs handed to the opener and logged app events. Where an answer has to outlast a run, the test
 * uses two launches in a row.
 */
#include "analytics/analytics_test.h"
#include "backend/server_access.h"
#include "core/vornel.h"
#include "drive/drive.h"

namespace test {
namespace {

using namespace testing;
using drive::Look;

constexpr auto CONFIRM = "RatePopUp.OnConfirmPressed";

class Rating : public AnalyticsRestartTest {
protected:
    bool AskToRate() {
        Vornel::ShowRateUs();
        Step(1);
        return IsOpen();
    }

    // The overlay goes in between start and boot and asks for zero plays, so the prompt is due
    // without any recorded play.
    void OpenPrompt(std::string_view settings = "{}") {
        Start();
        OverlaySettings(R"({"ratingsSettings": {"showAfterXGames": 0}})");
        BootAndSettle(settings);
        ASSERT_TRUE(AskToRate());
    }

    void PressStar(int number) {
        // The stars share one action, so only their position tells them apart. Sorted by x, number
        // 3 is index 2 from the left.
        auto stars = Look::Now().controls;
        std::erase_if(stars, [](const Look::Control& control) { return control.action != "RatePopUp.OnStarPressed"; });
        std::ranges::sort(stars, {}, &Look::Control::x);
        Driver().Tap(stars.at(number - 1).x, stars.at(number - 1).y);
    }

    void Confirm() {
        Driver().Press(CONFIRM);
        Step(1);
    }

    static bool IsOpen() { return Look::Now().HasPopUp("RatePopUp"); }
    static Texts OpenedUrls() { return CallArguments("UrlOpener", "Open", "url"); }

    static Texts RatingsReported() {
        Texts ratings;
        for (const auto& call : platform::CallLog::Find("AppEventsSdk", "LogAppEvent")) {
            if (call.args.at("name") != "rate_us_pressed") continue;
            ratings.push_back(call.args.at("parameters").As<platform::CallArgument::TextTable>().at("rating"));
        }
        return ratings;
    }
};

TEST_F(Rating, ShowsOnceAfterEnoughPlays) {
    static constexpr auto SETTINGS = R"({"ratingsSettings": {"showAfterXGames": 2}})";
    Launch([&] {
        BootAndSettle(SETTINGS);
        Vornel::RecordNewPlay();
        EXPECT_FALSE(AskToRate());
        Vornel::RecordNewPlay();
        ASSERT_TRUE(AskToRate());
        EXPECT_TRUE(Look::Now().Shows("Enjoying Parade?"));
        Driver().Press("RatePopUp.OnNotNowPressed");
        // One refusal is final: it holds for the rest of this run and, as the second launch shows,
        // after a restart too.
        EXPECT_FALSE(AskToRate());
        EXPECT_EQ(TextOf(Records("player_popup").back(), "app_action_context"), "Not Now");
    });
    Launch([&] {
        BootAndSettle(SETTINGS);
        EXPECT_FALSE(AskToRate());
    });
}

TEST_F(Rating, NeverShowsToAPlayerWhoUpdated) {
    Start();
    BootAndSettle(R"({"ratingsSettings": {"showAfterXGames": 0}})");
    // With zero plays asked for, only the stored install version can hold the prompt back.
    Arbor::Core()->SetString("original_install_version", "1.0");
    EXPECT_FALSE(AskToRate());
}

TEST_F(Rating, AChangeOfMindToFiveStarsOpensTheStorePage) {
    OpenPrompt();
    // The 3 is replaced after one second and goes unreported, the 5 stands for two seconds and is
    // reported, and the 1 comes too late to add a report or change the page that opens.
    PressStar(3);
    Step(1);
    PressStar(5);
    Step(2);
    PressStar(1);
    EXPECT_THAT(RatingsReported(), ElementsAre("5"));

    Confirm();
    EXPECT_THAT(OpenedUrls(), ElementsAre("https://parade.example/store/android"));
    EXPECT_FALSE(IsOpen());
}

TEST_F(Rating, TwoStarsOpenAFeedbackMailOnceThereIsANetwork) {
    OpenPrompt();
    PressStar(2);
    Step(1.4);
    EXPECT_EQ(Look::Now().FindControl(CONFIRM), nullptr);

    SetReachable(false);
    Confirm();
    // Confirming offline opens no mail and keeps the prompt under the notice, so the same answer
    // can be confirmed again later.
    EXPECT_THAT(Look::Now().popups, UnorderedElementsAre("RatePopUp", "PopUpInfo"));
    SetReachable(true);
    Driver().Press(Look::Now().controls.at(0).action);
    Step(1);

    Confirm();
    EXPECT_THAT(
        OpenedUrls(),
        ElementsAre(AllOf(StartsWith("mailto:feedback+Parade@parade.example?subject=Feedback%20on%20Parade&body="),
                          EndsWith(Arbor::Server()->GetPlayerID()))));
    EXPECT_FALSE(IsOpen());
}

TEST_F(Rating, AStorePageThatCannotBeOpenedDoesNotLockTheGame) {
    OpenPrompt(R"({"links": {"appstoreAndroidURL": "file:///etc/passwd"}})");
    PressStar(4);
    Confirm();
    EXPECT_THAT(OpenedUrls(), IsEmpty());
    // The refused link must not keep the prompt open over the game.
    EXPECT_FALSE(IsOpen());
}

}  // namespace
}  // namespace test
