/*
 * Ties products, their categories and special offers to their backend keys, and answers questions
 * about a product's price and grants. The parts nested in a product map themselves, so Product
 * names just the key of each part. The helpers in ProductExtensions read a product without
 * changing it: costs gives the price, of which only the first entry counts, and sideEffects gives
 * the grants, all of which count.
 */
#include "backend/records/products.h"

#include <algorithm>

#include "engine/base/saturate.h"

namespace VNServer::Requests {

void Product::AddMappings() const {
    ServerObjectDocument::AddMappings();
    AddMapping("client_id", clientID);
    AddMapping("consumable", consumable);
    AddMapping("active", active);
    AddMapping("code", code);
    AddMapping("name", name);
    AddMapping("image_url", imageUrl);
    // This key and the next are in camel case, unlike their neighbours; respelling them to match
    // would leave the fields unfilled.
    AddMapping("currencyCode", currencyCode);
    AddMapping("priceCountry", priceCountry);
    AddMapping("description", description);
    // Separate from the key of the same name inside Descriptions, which fills another object.
    AddMapping("description_2", description2);
    AddMapping("description_3", description3);
    AddMapping("category_id", category);
    AddMapping("sub_category", subcategory);
    AddMapping("product_type", productType);
    AddMapping("order", order);
    AddMapping("costs", costs);
    AddMapping("side_effects", sideEffects);
    // Held by pointer, as descriptions is, and null by default, so test both before use.
    AddMapping("extra_data", extraData);
    AddMapping("descriptions", descriptions);
    AddMapping("show_in_shop", showInShop);
}

void Product::Cost::AddMappings() const {
    AddMapping("value", value);
    AddMapping("related_object_type", relatedObjectType);
    AddMapping("related_code", relatedCode);
    AddMapping("id", id);
}

void Product::SideEffect::AddMappings() const {
    AddMapping("quantity", quantity);
    AddMapping("related_object_type", relatedObjectType);
    AddMapping("related_code", relatedCode);
    AddMapping("related_object_id", relatedObjectID);
}

void Product::ExtraData::AddMappings() const {
    AddMapping("cost_url", costUrl);
    AddMapping("cost_facebook_share", costFacebookShare);
    AddMapping("cost_facebook_invite", costFacebookInvite);
    AddMapping("cost_facebook_like", costFacebookLike);
    AddMapping("cost_twitter_follow", costTwitterFollow);
    AddMapping("cost_challenge_count", costChallengeCount);
    AddMapping("cost_point_count", costPointCount);
    AddMapping("cost_star_count", costStarCount);
    // The last two keys are in camel case, unlike the rest of this block.
    AddMapping("rewardVideoRequirement", rewardVideoRequirement);
    AddMapping("levelUnlockRequirement", levelUnlockRequirement);
}

void Product::Descriptions::AddMappings() const {
    AddMapping("description_1", description1);
    AddMapping("description_2", description2);
    AddMapping("description_3", description3);
    AddMapping("description_4", description4);
    AddMapping("banner_text_1", bannerText1);
    AddMapping("banner_text_2", bannerText2);
    AddMapping("rosette_text_1", rosetteText1);
    AddMapping("rosette_text_2", rosetteText2);
}

void ProductCategory::AddMappings() const {
    ServerObjectDocument::AddMappings();
    AddMapping("name", name);
    AddMapping("code", code);
}

void ProductSpecialOffer::AddMappings() const {
    ServerObjectDocument::AddMappings();
    AddMapping("product_code", productCode);
    AddMapping("old_product_code", oldProductCode);
    AddMapping("category_id", categoryID);
    AddMapping("image_url", imageURL);
    AddMapping("title", title);
    AddMapping("subtitle", subtitle);
    AddMapping("body", body);
    AddMapping("current_pricing_descriptor", currentPricingDescriptor);
    AddMapping("previous_pricing_descriptor", previousPricingDescriptor);
    AddMapping("locations", locations);
    AddMapping("triggers", triggers);
    AddMapping("repeat_count", repeatCount);
    AddMapping("cooldown_timer", cooldownTimer);
    AddMapping("cooldown_sessions", cooldownSessions);
    AddMapping("cooldown_boots", cooldownBoots);
}

void ProductSpecialOffer::Trigger::AddMappings() const {
    AddMapping("condition_type", conditionType);
    AddMapping("value", value);
}

std::int32_t ProductExtensions::GetCost(const Product& product) {
    // -1 keeps a product without a cost apart from one whose cost is 0.
    return product.costs.empty() ? -1 : product.costs.front().value;
}

std::string ProductExtensions::GetCostCurrency(const Product& product) {
    // An empty result can also come from a first cost that has no code, so use GetCost to tell
    // whether there is a cost.
    return product.costs.empty() ? "" : product.costs.front().relatedCode;
}

bool ProductExtensions::HasSoundTerms(const Product& product) {
    // Above 0 rules out both a cost of 0 and the -1 for no cost. A grant without a code passes
    // whatever its quantity, and a product without grants passes too. At a cost of 100, grants of
    // 5 "gem" and 0 of "" pass, while -5 "gem" fails.
    return GetCost(product) > 0 && std::ranges::all_of(product.sideEffects, [](const Product::SideEffect& grant) {
               return grant.relatedCode.empty() || grant.quantity > 0;
           });
}

std::vector<std::string> ProductExtensions::GetInventoryItemCodes(const Product& product) {
    std::vector<std::string> codes;
    codes.reserve(product.sideEffects.size());
    // One code for each side effect, in the same order; empty and repeated codes stay, so an index
    // here fits sideEffects as well.
    for (const Product::SideEffect& effect : product.sideEffects) codes.push_back(effect.relatedCode);
    return codes;
}

std::int32_t ProductExtensions::GetCurrencyQuantity(const Product& product, std::string_view currencyCode) {
    std::int32_t sum = 0;
    for (const Product::SideEffect& effect : product.sideEffects) {
        // Several side effects may grant the same currency: 50 "gem", 1 "key" and 25 "gem" give 75
        // for "gem", and a code that nothing grants gives 0. The saturating sum stops at the limit
        // of the type, where a plain one would overflow.
        if (effect.relatedCode == currencyCode) sum = engine::SaturatingAdd(sum, effect.quantity);
    }
    return sum;
}

}  // namespace VNServer::Requests
