#pragma once

#include "backend/model/server_object.h"

namespace VNServer::Requests {

/// Something the shop sells: what it costs and what it grants.
struct Product : ServerObjectDocument {
    struct Cost : ServerObjectBase {
        std::int32_t value = 0;
        std::string relatedObjectType;
        std::string relatedCode;
        std::string id;

        void AddMappings() const override;
    };

    /// What buying the product grants.
    struct SideEffect : ServerObjectBase {
        std::int32_t quantity = 0;
        std::string relatedObjectType;
        std::string relatedCode;
        std::string relatedObjectID;

        void AddMappings() const override;
    };

    struct ExtraData : ServerObjectBase {
        std::string costUrl;
        bool costFacebookShare = false;
        bool costFacebookInvite = false;
        bool costFacebookLike = false;
        bool costTwitterFollow = false;
        std::int32_t costChallengeCount = 0;
        std::int32_t costPointCount = 0;
        std::int32_t costStarCount = 0;
        std::int32_t rewardVideoRequirement = 0;
        std::int32_t levelUnlockRequirement = 0;

        void AddMappings() const override;
    };

    struct Descriptions : ServerObjectBase {
        std::string description1;
        std::string description2;
        std::string description3;
        std::string description4;
        std::string bannerText1;
        std::string bannerText2;
        std::string rosetteText1;
        std::string rosetteText2;

        void AddMappings() const override;
    };

    std::string clientID;
    bool consumable = false;
    bool active = false;
    std::string code;
    std::string name;
    std::string imageUrl;
    std::string currencyCode;
    std::string priceCountry;
    std::string description;
    std::string description2;
    std::string description3;
    std::string category;
    std::string subcategory;
    std::string productType;
    std::int32_t order = 0;
    std::vector<Cost> costs;
    std::vector<SideEffect> sideEffects;
    std::shared_ptr<ExtraData> extraData;
    std::shared_ptr<Descriptions> descriptions;
    bool showInShop = false;
    /// Set by the client; it has no key.
    std::string localizedPrice;

    void AddMappings() const override;
};

struct ProductCategory : ServerObjectDocument {
    std::string name;
    std::string code;

    void AddMappings() const override;
};

/// A product that is offered at certain locations once its triggers hold.
struct ProductSpecialOffer : ServerObjectDocument {
    struct Trigger : ServerObjectBase {
        std::string conditionType;
        std::int64_t value = 0;

        void AddMappings() const override;
    };

    std::string productCode;
    std::string oldProductCode;
    std::string categoryID;
    std::string imageURL;
    std::string title;
    std::string subtitle;
    std::string body;
    std::string currentPricingDescriptor;
    std::string previousPricingDescriptor;
    std::vector<std::string> locations;
    std::vector<Trigger> triggers;
    std::int32_t repeatCount = 0;
    std::int64_t cooldownTimer = 0;
    std::int32_t cooldownSessions = 0;
    std::int32_t cooldownBoots = 0;

    void AddMappings() const override;
};

struct ProductExtensions {
    /// The first cost's value; -1 without one.
    static std::int32_t GetCost(const Product& product);
    /// The first cost's currency code; "" without one.
    static std::string GetCostCurrency(const Product& product);
    /// Whether its first cost and each of its grants are above 0. Otherwise buying it would cost nothing, pay the
    /// buyer, or take from him.
    static bool HasSoundTerms(const Product& product);
    static std::vector<std::string> GetInventoryItemCodes(const Product& product);
    /// How much of the currency the product grants in all.
    static std::int32_t GetCurrencyQuantity(const Product& product, std::string_view currencyCode);
};

}  // namespace VNServer::Requests
