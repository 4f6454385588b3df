/*
 * Checks how catalogue records become items and products that can be looked up, bought and owned,
 * and how the events and controls of the market follow. The fixture connects first, a test then
 * replaces a catalogue with Serve, and Open boots the client that loads it; a catalogue served
 * after Open would come too late for that load. Purchases change the local holdings at once, while
 * what the backend receives is looked at after a further round trip. The last test builds on
 * EconomyTest directly, because it needs an earlier session before it connects.
 */
#include "economy/economy_test.h"
#include "economy/market_manager.h"
#include "settings/sections.h"
#include "support/market.h"
#include "support/scene_building.h"

using namespace testing;
using namespace VNMarket;

namespace test {
namespace {

// Joins the codes without a separator, so with codes of one letter a single comparison checks
// which records came, how many and in what order.
template <class Records>
std::string CodesOf(const Records& records) {
    std::string codes;
    for (const auto& record : records) codes += record->code;
    return codes;
}

class CatalogueTest : public EconomyTest {
protected:
    // Serve writes to the backend, so the backend has to exist before the body of a test begins.
    CatalogueTest() { Connect(); }

    // Returns the outcome straight after the call, so it relies on the callback running within
    // BuyProduct. NONE is also what remains if the callback does not run.
    static PurchaseResult Buy(const std::string& code) {
        auto outcome = PurchaseResult::NONE;
        Market().BuyProduct(Market().GetProductWithCode(code), [&](const ProductPtr& product, PurchaseResult result) {
            // The callback gets a product on success and null on every other result.
            EXPECT_EQ(product != nullptr, result == PurchaseResult::SUCCESS);
            outcome = result;
        });
        return outcome;
    }
};

TEST_F(CatalogueTest, ItemsAreFoundByEveryKeyAndFaultyRecordsAreSkipped) {
    // Of the two records with code "a" the first stays, and the ones with a null code or another
    // type are skipped. An unknown rarity such as "gone" does not cost an item its place.
    Serve("inventory-items", R"([
        {"object_type": "inventory_item", "code": "a", "client_id": "hat", "item_category_id": "c1", "item_rarity_id": "gone"},
        {"object_type": "inventory_item", "code": "a", "client_id": "twin", "item_category_id": "c1"},
        {"object_type": "inventory_item", "code": null, "client_id": "nameless"},
        {"object_type": "currency", "code": "x"},
        {"object_type": "inventory_item", "code": "b", "client_id": "hat", "item_rarity_id": "r2"},
        {"object_type": "inventory_item", "code": "c", "item_category_id": "c1", "item_rarity_id": "r1"}])",
          R"([
        {"object_type": "inventory_item_category", "object_id": "c1", "code": "clothes"},
        {"object_type": "inventory_item_category", "object_id": "c2", "code": "clothes"},
        {"object_type": "item_rarity", "object_id": "r1", "code": "rare"},
        {"object_type": "item_rarity", "object_id": "r2", "code": "rare"},
        {"object_type": "inventory_group", "object_id": "g1", "code": "set"}])");
    Open();

    EXPECT_EQ(Items().GetInventoryItemWithCode("a")->clientID, "hat");
    EXPECT_EQ(Items().GetInventoryItemWithClientID("hat")->code, "a");
    for (const char* skipped : {"twin", "nameless"}) EXPECT_FALSE(Items().GetInventoryItemWithClientID(skipped));
    // Items are listed by the code of the category, not its id: "a" and "c" belong to c1, while
    // "b" names no category.
    EXPECT_EQ(CodesOf(Items().GetInventoryItemsByCategory("clothes")), "ac");
    // r1 and r2 share the code "rare", and only the item of r2 is found; "c", which has r1, is
    // not.
    EXPECT_EQ(CodesOf(Items().GetInventoryItemsByRarity("rare")), "b");
    EXPECT_THAT(Items().GetInventoryItemsByCategory("none"), IsEmpty());
    EXPECT_THAT(Items().GetInventoryItemsByRarity("none"), IsEmpty());
    // An unknown category yields an empty string, which adds nothing to the sum.
    EXPECT_EQ(Items().GetInventoryCategoryCode("c1") + Items().GetInventoryCategoryCode("none"), "clothes");
    // Both "a" and "b" have the client id "hat". The rarity of "a" is unknown, so the r2 of "b" is
    // the answer, although the item lookup above gives "a".
    EXPECT_EQ(Items().GetInventoryItemRarietyWithClientID("hat")->objectID, "r2");
    EXPECT_EQ(Items().GetInventoryItemGroupWithGroupID("g1")->code, "set");

    // Owning an item without a client id does not make a subscriber when the settings name none.
    Items().DoInventoryTransaction(Items().GetInventoryItemWithCode("c"), 1);
    VNGameSettings::Sections::Current()->subscriptionSettings->subscriptionInventoryItemClientID = "";
    EXPECT_FALSE(Market().GetSubscribed());
}

TEST_F(CatalogueTest, ShopListsAndSellsByTheFirstCost) {
    // The player starts with 250 coins: "a" costs exactly that, "b" one more, and "c" has no cost
    // at all. The second cost of "a", in gems, is not charged.
    Serve("products", R"([
        {"object_type": "product", "code": "a", "show_in_shop": true, "active": true, "category_id": "c1",
         "costs": [{"value": 250, "related_code": "coin"}, {"value": 9, "related_code": "gem"}],
         "side_effects": [{"quantity": 2, "related_code": "no_ads"}, null, {"quantity": 1},
                          {"quantity": 1, "related_code": "subscription"}]},
        {"object_type": "product", "code": "b", "show_in_shop": true, "category_id": "c1",
         "costs": [{"value": 251, "related_code": "coin"}]},
        {"object_type": "product", "code": "c", "show_in_shop": true, "active": true, "category_id": "unknown"},
        {"object_type": "product", "code": "d", "active": true, "category_id": "c1"}])",
          R"([{"object_type": "product_category", "object_id": "c1", "code": "perks"}])");
    int purchases = 0;
    MarketEvents::ProductPurchased.Subscribe([&] { ++purchases; });
    Open();
    // "b" is not marked active, so it shows only when inactive products are asked for. "c" has an
    // unknown category and "d" is not meant for the shop, so neither is listed.
    EXPECT_EQ(CodesOf(Market().Deprecated().GetAllShopProducts("perks", false)), "a");
    EXPECT_EQ(CodesOf(Market().Deprecated().GetAllShopProducts("perks", true)), "ab");

    EXPECT_EQ(Buy("missing"), PurchaseResult::NONE);
    EXPECT_EQ(Buy("b"), PurchaseResult::CANNOT_AFFORD);
    EXPECT_EQ(Buy("c"), PurchaseResult::CANNOT_AFFORD);
    // Comes last because it spends every coin; before it, "b" is refused for being a single coin
    // too dear.
    EXPECT_EQ(Buy("a"), PurchaseResult::SUCCESS);
    EXPECT_EQ(purchases, 1);
    EXPECT_EQ(Coins(), 0);
    EXPECT_TRUE(Market().HasPurchasedProduct(Market().GetProductWithCode("a")));
    EXPECT_FALSE(Market().HasPurchasedProduct(Market().GetProductWithCode("b")));
    Step(ROUND_TRIP);
    // The whole purchase travels in one request, items first and the price last. The null effect
    // and the one without a code are left out.
    EXPECT_EQ(Sent().back(), "1:no_ads+2 2:subscription+1 3:coin-250");

    // A consumed item is gone at once, and with it a product that needs all its items.
    Items().DoInventoryTransaction(Items().GetInventoryItemWithCode("subscription"), -1);
    EXPECT_FALSE(Market().GetSubscribed());
    EXPECT_FALSE(Market().HasPurchasedProduct(Market().GetProductWithCode("a")));
}

// A price or a grant of 0 or less, or one too large to read, would buy without paying, pay the buyer or take from him.
TEST_F(CatalogueTest, SellsNothingWhosePriceOrGrantIsNotAboveZero) {
    // 2147483648 is one more than a signed 32-bit integer can hold. "empty" also grants a hat,
    // which shows that one bad grant bars the whole product.
    Serve("products", R"([
        {"object_type": "product", "code": "free", "costs": [{"value": 0, "related_code": "coin"}],
         "side_effects": [{"quantity": 1, "related_code": "no_ads"}]},
        {"object_type": "product", "code": "paid", "costs": [{"value": -100, "related_code": "coin"}],
         "side_effects": [{"quantity": 1, "related_code": "no_ads"}]},
        {"object_type": "product", "code": "huge", "costs": [{"value": 2147483648, "related_code": "coin"}],
         "side_effects": [{"quantity": 1, "related_code": "no_ads"}]},
        {"object_type": "product", "code": "taking", "costs": [{"value": 10, "related_code": "coin"}],
         "side_effects": [{"quantity": -5, "related_code": "no_ads"}]},
        {"object_type": "product", "code": "empty", "costs": [{"value": 10, "related_code": "coin"}],
         "side_effects": [{"quantity": 0, "related_code": "no_ads"}, {"quantity": 1, "related_code": "hat"}]}])");
    Open();
    const std::int64_t coins = Coins();
    // With more than 100 coins in hand, "taking" and "empty" at 10 coins cannot be refused for
    // lack of money.
    ASSERT_GT(coins, 100);
    for (const char* code : {"free", "paid", "huge", "taking", "empty"}) {
        EXPECT_FALSE(Market().CanAffordProduct(Market().GetProductWithCode(code))) << code;
        EXPECT_EQ(Buy(code), PurchaseResult::CANNOT_AFFORD) << code;
    }
    EXPECT_EQ(Coins(), coins);
    EXPECT_FALSE(Market().HasPurchasedNoAds());
    Step(ROUND_TRIP);
    EXPECT_THAT(Sent(), IsEmpty());
    // Each product was asked about twice, by CanAffordProduct and by Buy, yet is logged once.
    EXPECT_THAT(TakeLog("is not sold"), SizeIs(5));
}

TEST_F(CatalogueTest, LocalGrantIsOwnedWithoutTheBackendUnlessItIsConsumable) {
    Open();
    // A ledger and a manager apart from those of Market(), so that the balance checked below can
    // only come from the grants made here.
    Market::MutationHistoryManager ledger;
    Market::InventoryItemManager inventory;
    inventory.Initialise(ledger);
    // A copy, because the test changes its consumable flag and the record in the catalogue must
    // stay as it is.
    const auto product = std::make_shared<VNServer::Requests::Product>(*Market().GetProductWithCode("no_ads"));

    inventory.AddProductSideEffectsToPlayerInventory(product);
    EXPECT_TRUE(inventory.HasPurchasedProduct(product));
    // The item counts as owned although the ledger has no entry for it: a local grant is kept
    // apart from what the backend is told.
    EXPECT_EQ(ledger.GetInventoryItemBalance("no_ads"), 0);
    // Takes the first grant back, or the product would still count as owned in the second check.
    inventory.RemoveProductSideEffectsFromPlayerInventory(product);
    product->consumable = true;
    inventory.AddProductSideEffectsToPlayerInventory(product);
    EXPECT_FALSE(inventory.HasPurchasedProduct(product));
}

TEST_F(CatalogueTest, NoAdsControlsFollowThePurchase) {
    Open();
    const auto spawn = [](const std::string& component) { return &Spawn("{\"components\": {" + component + "}}"); };
    // The four cover both settings of both components. Before the purchase only the second and
    // fourth show, giving "-x-x"; buying no-ads flips each of them, while a subscription changes
    // none.
    const engine::SceneObject* controls[] = {
        spawn(R"("NoAdsController": {"enableOnPurchase": true})"),
        spawn(R"("NoAdsController": {})"),
        spawn(R"("PurchasedNoAdsControlsActive": {})"),
        spawn(R"("PurchasedNoAdsControlsActive": {"noAdsWillTurnOff": true})"),
    };
    const auto shown = [&] {
        std::string marks;
        for (const auto* control : controls) marks += control->IsActiveSelf() ? 'x' : '-';
        return marks;
    };
    StepFrames();
    EXPECT_EQ(shown(), "-x-x");
    BuySubscription();
    EXPECT_EQ(shown(), "-x-x");
    BuyNoAds();
    EXPECT_EQ(shown(), "x-x-");
}

TEST_F(EconomyTest, CachedAnswersFillTheManagersAndOnlyFreshOnesReportTheHoldings) {
    // Leaves behind the stored answers and the subscription that the second start has to find.
    Session([&] {
        BuySubscription();
        Step(ROUND_TRIP);
    });
    std::map<std::string, int> raised;
    MarketEvents::ProductsFetched.Subscribe([&] { ++raised["products"]; });
    MarketEvents::InventoryItemsFetched.Subscribe([&] { ++raised["items"]; });
    MarketEvents::InventoryFetched.Subscribe([&] { ++raised["inventory"]; });
    MarketEvents::BankFetched.Subscribe([&] { ++raised["bank"]; });
    MarketEvents::CurrencyUpdated.Subscribe([&] { ++raised["currency"]; });

    // The time has to be set before Connect, which starts the framework with it.
    m_setup.epochMilliseconds += 60'000;
    Connect();
    // Boot alone, without the round trips of Open, so that the checks below see only what the
    // stored answers have filled in.
    Boot();
    EXPECT_TRUE(Market().GetSubscribed());
    EXPECT_EQ(Coins(), GIFT - 150);
    // Stored answers raise no bank or inventory event, although the coins and the subscription are
    // already in place.
    EXPECT_EQ(raised, (decltype(raised){{"products", 1}, {"items", 1}, {"currency", 1}}));
    // The fresh answers now arrive: the first three events come a second time, and the bank and
    // the inventory are reported once.
    Step(ROUND_TRIP);
    EXPECT_EQ(raised,
              (decltype(raised){{"products", 2}, {"items", 2}, {"currency", 2}, {"bank", 1}, {"inventory", 1}}));
}

}  // namespace
}  // namespace test
