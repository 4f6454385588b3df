/*
 * Follows the special offers over several visits an hour apart: when they may appear, what buying
 * them gives, and where they sit on the screen. The offers come from the third visit on, so the
 * tests play two quiet visits first. The first offer removes the ads and, once it is bought, the
 * next visit brings the VIP one. Purchases and perks last from visit to visit within a test.
 */
#include "core/core_access.h"
#include "economy/ui/special_offer_popup.h"
#include "engine/render/display.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/screen_points.h"
#include "game/screens/start_screen.h"
#include "game/vip/vip_dog.h"
#include "gameplay_kit/cosmetics/cosmetic_manager.h"
#include "play/play_test.h"

using namespace engine;
using VNGameplay::CosmeticManager;

namespace {

// The same control is pressed twice in a full purchase: first to buy, then to dismiss the pop-up
// that says it is done.
constexpr std::string_view BUY = "SpecialOfferPopup.OnCTAPressed";
constexpr std::string_view BANNER = "StandInAd.Click";

class Offers : public test::PlayTest {
protected:
    /// One run of the game, an hour after the last.
    void Visit(const std::function<void()>& body) {
        // Moved on before the session starts, because the run takes its time from the setup.
        m_setup.epochMilliseconds += 3'600'000;
        Session(body);
    }

    /// At the third visit, with the special offer due, the player closes another pop-up on the start screen; then
    /// `afterwards` runs.
    void CloseAPopUpWhenTheOfferIsDue(const std::function<void()>& afterwards) {
        Visit([&] { PlayFirstCase(); });
        Visit([&] { WaitForControl("StartScreen.StartGame"); });
        Visit([&] {
            VNCore::Arbor::Core()->ShowPopUpInfo();
            WaitForScreen("StartScreen");
            // Long enough for the offer to come if it were going to ignore the pop-up already
            // open.
            Step(3);
            EXPECT_EQ(See().popups, std::vector<std::string>{"PopUpInfo"});
            Press("PopUpInfo.OnClosedPopUpPressed");
            // Runs inside the same visit, straight after the press, so the caller sees the very
            // moment of closing.
            afterwards();
        });
    }

    static bool HasDog() { return FindComponent<VIPDog>() != nullptr; }
    static std::string Outfit() { return CosmeticManager::Instance().GetClientIDOfCurrentCosmetic(); }
};

TEST_F(Offers, BothPerksAreHadInOrdinaryPlayAndLast) {
    Visit([&] { PlayFirstCase(); });
    Visit([&] {
        WaitForControl("StartScreen.StartGame");
        EXPECT_TRUE(See().popups.empty());
    });
    Visit([&] {
        WaitForControl(BANNER);
        Press(BUY);
        // The banner must go at once, not only at the next start.
        EXPECT_FALSE(See().FindControl(BANNER));
        EXPECT_TRUE(See().Shows("Done! No more ads")) << "the pop-up says that the purchase is done";
        Press(BUY);
        WaitUntil("the pop-up to go", [](const drive::Look& look) { return look.popups.empty(); });
    });
    Visit([&] {
        WaitForControl(BUY);
        EXPECT_FALSE(HasDog());
        Press(BUY);
        Step(0.5);
        EXPECT_TRUE(See().Shows("Done! The VIP badge"));
        Press(BUY);
        Step(0.5);
        EXPECT_TRUE(HasDog());
        EXPECT_EQ(Outfit(), "vip");

        const std::int64_t before = Money();
        OpenCase(File::SPECIAL);
        SolveCase();
        TakeReward();
        // This is the second case solved, so its plain reward is one step above the first, and the
        // VIP perk makes the special case pay it five times.
        EXPECT_EQ(Money() - before, 5 * (FIRST_REWARD + REWARD_STEP));
    });
    Visit([&] {
        // Offline, the perks have to come from what the phone has kept. The network then returns
        // for ten seconds, to give a banner every chance to appear before its absence is checked.
        SetReachable(false);
        WaitForControl("StartScreen.StartGame");
        EXPECT_TRUE(HasDog());
        EXPECT_EQ(Outfit(), "vip");
        SetReachable(true);
        Step(10);
        EXPECT_FALSE(See().FindControl(BANNER));
    });
}

TEST_F(Offers, OfferNobodyAskedForWaitsForTheScreenToBeFree) {
    CloseAPopUpWhenTheOfferIsDue([&] {
        Step(0.5);
        EXPECT_TRUE(See().popups.empty()) << "not the moment the other one closes";
        WaitForControl(BUY);
        EXPECT_EQ(See().popups, std::vector<std::string>{"SpecialOfferPopup"});
    });
}

TEST_F(Offers, OfferNobodyAskedForCountsOnlyThePauseThatWasSeen) {
    CloseAPopUpWhenTheOfferIsDue([&] {
        ASSERT_TRUE(StepUntil([] { return See().popups.empty(); }));
        // The screen hangs for two seconds just as the pop-up has gone.
        Clock().Advance(2);
        StepFrames(2);
        Step(0.5);
        EXPECT_TRUE(See().popups.empty()) << "the player saw the screen free for half a second";
        WaitForControl(BUY);
    });
}

TEST_F(Offers, OfferNobodyAskedForWaitsForTheConsentQuestion) {
    Visit([&] { PlayFirstCase(); });
    Visit([&] { WaitForControl("StartScreen.StartGame"); });
    // Where consent is asked, the question comes as the loading screen goes.
    m_setup.device.region = "DE";
    Visit([&] {
        WaitForScreen("StartScreen");
        Step(3);
        EXPECT_EQ(See().popups, std::vector<std::string>{"PopUpGDPR"});
        Press("PopUpGDPR.OnNoThanksPressed");
        WaitForControl(BUY);
        EXPECT_EQ(See().popups, std::vector<std::string>{"SpecialOfferPopup"});
    });
}

using test::Phone;

class OfferLayout : public Offers, public testing::WithParamInterface<Phone> {
protected:
    static constexpr float BANNER_HEIGHT = 90;

    static Rect AreaOf(Transform& within, std::string_view name) {
        Transform* found = within.Search(name);
        // Records the failure and goes on with an empty rectangle; ASSERT can't be used in a
        // function that returns a value.
        EXPECT_TRUE(found) << name;
        return found ? ScreenRectOf(*RectTransform::Of(found->Object())) : Rect{};
    }

    static bool Overlap(const Rect& one, const Rect& other) {
        // Edges that only touch don't count: spans 0 to 10 and 10 to 20 fail at 10 < 10.
        return one.x < other.Max().x && other.x < one.Max().x && one.y < other.Max().y && other.y < one.Max().y;
    }

    /// With every line that the offer can show, its card, ribbon and close button leave the top bar in sight and stay
    /// clear of the banner.
    void ExpectClearOfTheBars() {
        auto* popUp = FindComponent<VNMarket::UI::SpecialOfferPopup>();
        ASSERT_TRUE(popUp);
        Transform& offer = popUp->GetTransform();
        // Forces the extra line on, so that the card is measured with all its text. The frames
        // after it let the layout settle.
        offer.Search("CannotAfford")->Object().SetActive(true);
        StepFrames(2);
        Transform& start = FindComponent<StartScreen>()->GetTransform();
        // Scales from a 540 by 960 layout. At 360 by 640 the unit is 2/3, so the banner takes 60
        // pixels of the 90.
        const float unit = std::min(Display::Size().x / 540, Display::Size().y / 960);
        for (const char* part : {"Card", "Ribbon", "Close"}) {
            SCOPED_TRACE(part);
            const Rect area = AreaOf(offer, part);
            EXPECT_FALSE(Overlap(area, AreaOf(start, "Wallet")));
            EXPECT_FALSE(Overlap(area, AreaOf(start, "Settings")));
            // The rectangle's y is its lower edge, measured from the bottom, where the banner
            // lies.
            EXPECT_GE(area.y, BANNER_HEIGHT * unit);
        }
    }
};

TEST_P(OfferLayout, LeavesTheWalletInSight) {
    m_setup.size = GetParam().size;
    m_setup.device.language = GetParam().language;
    Visit([&] { PlayFirstCase(); });
    Visit([&] { WaitForControl("StartScreen.StartGame"); });
    Visit([&] {
        WaitForControl(BUY);
        Step(1);
        ExpectClearOfTheBars();
        // Buying the first offer makes the next visit show the second, so both are measured.
        Press(BUY);
    });
    Visit([&] {
        WaitForControl(BUY);
        Step(1);
        ExpectClearOfTheBars();
    });
}

INSTANTIATE_TEST_SUITE_P(On, OfferLayout, testing::Values(Phone{{360, 640}, "en"}, Phone{{540, 960}, "es"}));

}  // namespace
