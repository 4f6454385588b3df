/*
 * Checks which special offer a location gets, when it may show again, and what its buy button
 * does. Products and offers are JSON that answers the catalogue request made while the framework
 * starts, so they have to be served between Connect and Open. Most tests then ask for an offer at
 * a location and read the screen through Look. An open pop-up blocks the next offer, so the
 * helpers close pop-ups between questions.
 */
#include "core/vornel.h"
#include "drive/drive.h"
#include "economy/economy_test.h"
#include "economy/holdings/inventory_item_manager.h"
#include "economy/market_manager.h"
#include "economy/ui/special_offer_popup.h"
#include "engine/ui/text.h"
#include "game/hooks/project_special_offer_pop_up.h"
#include "platform/url.h"
#include "support/market.h"
#include "support/scene_building.h"

using namespace testing;
using drive::Look;
using engine::FindComponent;
using VNMarket::UI::SpecialOfferPopup;

namespace test {
namespace {

// Names the same control for Press and for looking up its position.
constexpr auto BUY = "SpecialOfferPopup.OnCTAPressed";
// Met from the first start on. An offer with no trigger is not shown, so tests about other rules
// need one that holds.
constexpr auto ALWAYS = R"("triggers": [{"condition_type": "boot_count", "value": 1}])";

// Hat, soup and car can be sold. Each of the others breaks one rule: a price below zero, a price
// of zero, a price one above the largest signed 64-bit number, no price at all, and a side effect
// that takes coins away.
constexpr auto PRODUCTS = R"([
    {"object_type": "product", "code": "hat", "costs": [{"value": 100, "related_code": "coin"}],
     "side_effects": [{"quantity": 1, "related_code": "hat"}]},
    {"object_type": "product", "code": "soup", "consumable": true, "costs": [{"value": 5, "related_code": "coin"}],
     "side_effects": [{"quantity": 1, "related_code": "soup"}]},
    {"object_type": "product", "code": "car", "costs": [{"value": 7, "related_code": "gem"}],
     "side_effects": [{"quantity": 1, "related_code": "car"}]},
    {"object_type": "product", "code": "refund", "costs": [{"value": -100, "related_code": "coin"}],
     "side_effects": [{"quantity": 1, "related_code": "refund"}]},
    {"object_type": "product", "code": "free", "costs": [{"value": 0, "related_code": "coin"}],
     "side_effects": [{"quantity": 1, "related_code": "free"}]},
    {"object_type": "product", "code": "huge", "costs": [{"value": 9223372036854775808, "related_code": "coin"}],
     "side_effects": [{"quantity": 1, "related_code": "huge"}]},
    {"object_type": "product", "code": "priceless", "side_effects": [{"quantity": 1, "related_code": "priceless"}]},
    {"object_type": "product", "code": "taker", "costs": [{"value": 5, "related_code": "coin"}],
     "side_effects": [{"quantity": -5, "related_code": "coin"}]}])";

// Builds the catalogue for each test and asks for offers the way a player would meet them.
class OffersTest : public EconomyTest {
protected:
    /// Each offer is the JSON members of one record. It is named "offer" and its number, and offers soup unless it
    /// names a product.
    void OpenWithOffers(const std::vector<std::string>& offers) {
        std::string list;
        for (std::size_t index = 0; index < offers.size(); ++index) {
            const std::string product =
                offers[index].find("product_code") != std::string::npos ? "" : R"("product_code": "soup", )";
            // The generated title comes before the given members. An offer that brings its own
            // title therefore holds two, and the test of long texts relies on the later one being
            // shown.
            list += std::string(index == 0 ? "" : ",") + R"({"object_type": "product_special_offer", "title": "offer)" +
                    std::to_string(index) + "\", " + product + offers[index] + "}";
        }
        // The order matters: Serve needs the backend that Connect starts, and Open sends the
        // request it answers. Pop-ups from the start are closed, as they would block the first
        // offer.
        Connect();
        Serve("products", PRODUCTS, "[" + list + "]");
        Open();
        ClosePopUps();
    }

    // Destroys at once, since the loop searches again right away and would otherwise find the same
    // pop-up.
    void ClosePopUps() {
        while (auto* popUp = FindComponent<VNCore::UI::PopUpBase>()) popUp->Object().DestroyNow();
    }

    /// The title of the offer that the location gets, which is declined; "" without one.
    std::string Offered(const std::string& location = "home") {
        // A pop-up left open would make the request fail and look like a location without an
        // offer.
        ClosePopUps();
        if (!Market().TryToShowSpecialOfferAtLocation(location, false)) return "";
        // Gives the pop-up time to appear before its texts are read. The title is the first of
        // them.
        Step(0.4);
        const std::string title = Look::Now().texts.front();
        ClosePopUps();
        return title;
    }

    void ShowHatOfferWith(int coins) {
        OpenWithOffers({std::string(R"("product_code": "hat", "old_product_code": "car",
            "current_pricing_descriptor": "Now", "previous_pricing_descriptor": "Was", )") +
                        ALWAYS});
        // Each balance in use is below the gift, so this is a spend and leaves at once: for 99 it
        // is 99 - 250 = -151. The step lets the backend take it before the offer opens.
        Change(coins - GIFT);
        Step(ROUND_TRIP);
        // A failure here leaves this helper but not the test that called it.
        ASSERT_TRUE(Market().TryToShowSpecialOfferAtLocation("home", false));
        Step(0.5);
    }
};

class DoubleTapTest : public OffersTest, public WithParamInterface<int> {};

// Triggers the purchase three times, by control name, by a tap at its position and by a direct
// call, with no step in between. Two round trips later, one price is gone and one hat has arrived
// on both sides.
TEST_P(DoubleTapTest, BuysOnce) {
    ShowHatOfferWith(GetParam());
    // Taken before the first press, so the tap still has a position to aim at if that press
    // removes the button.
    const Look look = Look::Now();
    // The price follows its descriptor in one text. Coins are shown as medals, while gem appears
    // under its own code.
    EXPECT_THAT(look.texts, IsSupersetOf({"Now 100 medals", "Was", "7 gem"}));
    EXPECT_TRUE(look.Shows("You have " + std::to_string(GetParam()) + " medals"));
    EXPECT_TRUE(ProjectSpecialOfferPopUp::IsEnabled());

    Driver().Press(BUY);
    Driver().Tap(look.FindControl(BUY)->x, look.FindControl(BUY)->y);
    FindComponent<SpecialOfferPopup>()->OnCTAPressed();
    EXPECT_FALSE(Look::Now().Shows("not enough"));
    Step(2 * ROUND_TRIP);
    EXPECT_EQ(Coins(), GetParam() - 100);
    EXPECT_EQ(OnBackend("coin"), GetParam() - 100);
    EXPECT_EQ(OnBackend("hat"), 1);
    EXPECT_FALSE(ProjectSpecialOfferPopUp::IsEnabled());
}

// With twice the price, only the pop-up stands in the way of a second purchase.
INSTANTIATE_TEST_SUITE_P(Balances, DoubleTapTest, Values(100, 200));

// With 99 of 100 coins the press sends nothing and shows a message. One more coin removes the
// message without a step. Offline, the press opens an info pop-up over the offer and the 100 coins
// stay.
TEST_F(OffersTest, OneShortOrOfflineBuysNothingAndSaysWhy) {
    ShowHatOfferWith(99);
    const Sends before = Sent();
    Driver().Press(BUY);
    Step(ROUND_TRIP);
    EXPECT_EQ(Sent(), before);
    EXPECT_EQ(Coins(), 99);
    EXPECT_TRUE(Look::Now().Shows("not enough"));

    Change(1);
    EXPECT_FALSE(Look::Now().Shows("not enough"));
    SetReachable(false);
    Driver().Press(BUY);
    EXPECT_THAT(Look::Now().popups, UnorderedElementsAre("SpecialOfferPopup", "PopUpInfo"));
    EXPECT_EQ(Coins(), 100);
}

// Each case gets a location of its own, so no other offer can answer for it. A wrong result points
// to its case through the number in the title.
TEST_F(OffersTest, EachRuleDecides) {
    const auto trigger = [](const std::string& type, int value) {
        return R"({"condition_type": ")" + type + R"(", "value": )" + std::to_string(value) + "}";
    };
    const auto triggers = [](const std::string& list) { return R"("triggers": [)" + list + "]"; };
    const auto with = [](const std::string& members) { return members + ", " + ALWAYS; };
    // The order counts for the first two cases. No offer has been shown when the first is asked,
    // so even a very long time since the last one has passed. That offer then starts the wait, and
    // 60,000 has not passed for the second. With several triggers, one that fails is enough to
    // hold the offer back.
    const std::pair<std::string, bool> cases[] = {
        {triggers(trigger("time_since_last_offer", 2'000'000'000)), true},
        {triggers(trigger("time_since_last_offer", 60'000)), false},
        {R"("repeat_count": 0)", false},
        {triggers(""), false},
        {triggers(trigger("boot_count", 2)), false},
        {triggers(trigger("session_count", 5)), false},
        {triggers(trigger("interstitials_watched", 0)), true},
        {triggers(trigger("interstitials_watched", 1)), false},
        {triggers(trigger("time_since_install", 1000) + "," + trigger("time_since_session_start", 1000)), true},
        {triggers(trigger("boot_count", 1) + "," + trigger("time_since_install", 600'000)), false},
        {triggers(trigger("boot_count", 1) + "," + trigger("moon", 1)), true},
        {triggers(trigger("moon", 0) + "," + trigger("boot_count", 1)), false},
        {with(R"("product_code": "hat")"), false},
        {with(R"("product_code": "soup")"), true},
        {with(R"("product_code": "car", "old_product_code": "hat")"), false},
        {with(R"("product_code": "hat", "old_product_code": "soup")"), true},
        {with(R"("product_code": "hat", "old_product_code": "car")"), false},
        {with(R"("image_url": "no-ads.svg")"), true},
        {with(R"("image_url": "no-ads.svg")"), true},
        {with(R"("image_url": "missing.png")"), false},
        // Only a product that can be sold is offered.
        {with(R"("product_code": "")"), false},
        {with(R"("product_code": "unknown")"), false},
        {with(R"("product_code": "refund")"), false},
        {with(R"("product_code": "free")"), false},
        {with(R"("product_code": "huge")"), false},
        {with(R"("product_code": "priceless")"), false},
        {with(R"("product_code": "taker")"), false},
    };
    std::vector<std::string> offers;
    for (const auto& [members, valid] : cases) {
        offers.push_back(members + R"(, "locations": ["place)" + std::to_string(offers.size()) + "\"]");
    }
    OpenWithOffers(offers);
    // Together these cost 105 of the 250 coins. The hat is owned from here on and is not offered
    // again by itself, while the soup is consumable and still is.
    for (const char* code : {"hat", "soup"}) Market().BuyProduct(Market().GetProductWithCode(code), {});

    for (std::size_t index = 0; index < offers.size(); ++index) {
        const std::string number = std::to_string(index);
        EXPECT_EQ(Offered("place" + number), cases[index].second ? "offer" + number : "") << offers[index];
    }
}

// The first offer belongs to game_over and may show 1 + 1 = 2 times. The second names no location,
// has no limit, and needs both an hour and a new session between showings.
TEST_F(OffersTest, FirstValidOfferShowsItsRepeatCountPlusOneTimesBetweenCoolDowns) {
    const std::string always = ALWAYS;
    OpenWithOffers({R"("locations": ["game_over"], "repeat_count": 1, )" + always,
                    R"("repeat_count": -1, "cooldown_timer": 3600000, "cooldown_sessions": 1, )" + always});
    const auto newSession = [&] {
        Pause();
        Resume();
    };

    SetReachable(false);
    // A request made offline shows nothing and uses up no showing, since offer0 still appears
    // twice afterwards.
    EXPECT_EQ(Offered("game_over"), "");
    SetReachable(true);
    ASSERT_TRUE(Market().TryToShowSpecialOfferAtLocation("game_over", false));
    // Refused because the pop-up is still open. This does not count as a showing either.
    EXPECT_FALSE(Market().TryToShowSpecialOfferAtLocation("game_over", false));
    EXPECT_EQ(Offered("game_over"), "offer0");
    EXPECT_EQ(Offered("game_over"), "offer1");

    // The session has changed but the hour has not passed, so nothing shows. After the second jump
    // it is the other way round: the hour is over, but the session is the same.
    newSession();
    EXPECT_EQ(Offered(), "");
    Clock().JumpEpoch(3'600'000);
    EXPECT_EQ(Offered(), "offer1");
    Clock().JumpEpoch(3'600'000);
    EXPECT_EQ(Offered(), "");
    newSession();
    EXPECT_EQ(Offered(), "offer1");
}

TEST_F(OffersTest, OfferCanShowOnlyWhileNoPopUpIsOpen) {
    OpenWithOffers({});
    auto offer = std::make_shared<VNServer::Requests::ProductSpecialOffer>();
    // The second fetch of the catalogue finds the backend's own.
    offer->productCode = "no_ads";
    offer->triggers.emplace_back().conditionType = "boot_count";
    VNMarket::Market::InventoryItemManager inventory;
    VNMarket::Market::ProductManager products;
    VNMarket::Market::SpecialOfferManager offers;
    // Without the second argument the manager can judge an offer but has nothing to build a pop-up
    // from, which separates CanShow from TryShow below.
    offers.Initialise(products, nullptr);
    products.Initialise(inventory, offers);
    Step(2 * ROUND_TRIP);
    ASSERT_NE(products.GetProductWithCode("no_ads"), nullptr);
    // Set after the catalogue has arrived. The null entry has to be passed over without hiding the
    // offer behind it.
    offers.SetSpecialOffers({nullptr, offer});

    EXPECT_TRUE(offers.CanShowSpecialOfferAtLocation("home"));
    EXPECT_FALSE(offers.TryShowSpecialOfferAtLocation("home", true)) << "There is no template";
    Vornel::ShowPopUpInfo();
    EXPECT_FALSE(offers.CanShowSpecialOfferAtLocation("home"));
}

// Both calls ask for the same offer at the same location while the info pop-up stays open. Only
// the entry point decides.
TEST_F(OffersTest, TheFacadeShowsAnOfferOverAnOpenPopUp) {
    OpenWithOffers({ALWAYS});
    Vornel::ShowPopUpInfo();
    EXPECT_FALSE(Market().TryToShowSpecialOfferAtLocation("home", false));
    EXPECT_TRUE(Vornel::TryToShowSpecialOfferAtLocation("home"));
}

TEST_F(OffersTest, ShippedOffersFollowTheirTriggersAndCoolDownsAcrossStarts) {
    // One string for each start, an hour apart. The second question within a start gets nothing,
    // even where the first got an offer.
    for (const std::string expected : {"", "", "No ads", "VIP badge", "", "No ads"}) {
        Session([&] {
            EXPECT_EQ(Offered(), expected);
            EXPECT_EQ(Offered(), "");
        });
    }
    Session([&] {
        BuySubscription();
        EXPECT_EQ(Offered(), "");
    });
}

TEST_F(OffersTest, PicturePathCannotChangeTheHost) {
    // Has to be set before OpenWithOffers, which starts the application.
    m_setup.config = R"({"economy": {"offerImageUrl": "https://pictures.example"}})";
    std::vector<std::string> offers;
    // Placed directly behind the base address, a leading @ would turn its host into a user name,
    // and a leading dot would extend it into another host's name. The last two are complete
    // addresses of their own.
    for (const std::string path :
         {"@evil.example/a", ".evil.example/b", "//evil.example/c", "https://evil.example/d"}) {
        offers.push_back(R"("image_url": ")" + path + "\"");
    }
    OpenWithOffers(offers);

    // The count comes first, because the loop would also pass if no picture had been requested.
    const auto downloads = Network().Sent("evil.example");
    EXPECT_EQ(downloads.size(), offers.size());
    for (const auto& download : downloads) EXPECT_EQ(platform::HostOf(download.request.url), "pictures.example");
}

// The backend may make an offer's texts of any length; each is cut at a word where it would leave its box.
TEST_F(OffersTest, TextsOfAnyLengthStayInTheirBoxes) {
    // Adds whole pieces, so no escape or tag is split at the end. The size counts the JSON source:
    // 300 gives ten pieces of 31 bytes, which shrink to 23 each once the two escapes are decoded.
    const auto repeated = [](std::size_t bytes) {
        std::string text;
        while (text.size() < bytes) text += "Wide \\u00e9t\\u00e9 <b>word</b> ";
        return text;
    };
    const std::string longest = repeated(2'000'000);
    OpenWithOffers({R"("product_code": "hat", "old_product_code": "car", "title": ")" + repeated(5000) +
                    R"(", "subtitle": ")" + repeated(300) + R"(", "body": ")" + longest +
                    R"(", "current_pricing_descriptor": ")" + longest + R"(", "previous_pricing_descriptor": ")" +
                    longest + R"(", )" + ALWAYS});
    Step(ROUND_TRIP);
    ASSERT_TRUE(Market().TryToShowSpecialOfferAtLocation("home", false));
    Step(0.4);

    // Counts the title, the subtitle, the body and both descriptors, each of which starts with the
    // repeated piece and must have been shortened.
    int cut = 0;
    for (const engine::Text* text :
         FindComponent<SpecialOfferPopup>()->Object().GetComponentsInChildren<engine::Text>()) {
        EXPECT_FALSE(text->Overflows()) << text->GetText().substr(0, 40);
        EXPECT_LE(text->GetText().size(), 600u);
        if (text->GetText().starts_with("Wide \u00e9t\u00e9 <b>word</b>") &&
            text->GetText().find("...") != std::string::npos) {
            ++cut;
        }
    }
    EXPECT_EQ(cut, 5);
    // The cut falls in the descriptor, so the price behind it stays readable.
    EXPECT_TRUE(std::ranges::any_of(Look::Now().texts,
                                    [](const std::string& text) { return text.ends_with("... 100 medals"); }));
}

}  // namespace
}  // namespace test
