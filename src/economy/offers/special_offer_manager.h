#pragma once

#include <map>
#include <string>
#include <vector>

#include "economy/market_delegate.h"
#include "economy/market_types.h"
#include "engine/base/handle.h"

namespace engine {
class Texture;
}

namespace VNMarket::Market {

class ProductManager;

/// Keeps the offers that came with the catalogue, fetches their pictures, and shows the first one that is valid where
/// the game asks for one. An offer is valid only for a product that can be sold.
class SpecialOfferManager final : public engine::Tracked {
public:
    static constexpr const char* TRIGGER_TYPE_BOOT_COUNT = "boot_count";
    static constexpr const char* TRIGGER_TYPE_SESSION_COUNT = "session_count";
    static constexpr const char* TRIGGER_TYPE_TIME_SINCE_INSTALL = "time_since_install";
    static constexpr const char* TRIGGER_TYPE_TIME_SINCE_LAST_OFFER = "time_since_last_offer";
    static constexpr const char* TRIGGER_TYPE_TIME_SINCE_SESSION_START = "time_since_session_start";
    static constexpr const char* TRIGGER_INTERSTITIALS_WATCHED = "interstitials_watched";

    /// The delegate may be null.
    void Initialise(ProductManager& productManager, const MarketDelegate* del);
    void SetSpecialOffers(std::vector<OfferPtr> offers);

    bool TryShowSpecialOfferAtLocation(const std::string& location, bool allowOverOtherPopup);
    /// Whether there is a valid offer and no pop-up in its way.
    bool CanShowSpecialOfferAtLocation(const std::string& location) const;
    /// Null while offline.
    OfferPtr FindValidSpecialOfferAtLocation(const std::string& location) const;

private:
    using Offer = VNServer::Requests::ProductSpecialOffer;

    void LoadImages();
    void LoadImage(const Offer& offer);
    /// Whether the catalogue has the offered product on sound terms: a price above 0 in a currency, and grants above 0.
    bool IsForSale(const Offer& offer) const;
    bool IsAlreadyOwned(const Offer& offer) const;
    bool IsValid(const Offer& offer, const std::string& location) const;
    void PopupClosed() {}

    std::vector<OfferPtr> m_specialOffers;
    /// By the offer's object id.
    std::map<std::string, engine::Asset<engine::Texture>> m_specialOfferTextures;
    engine::Handle<ProductManager> m_productManager;
    const MarketDelegate* m_delegate = nullptr;
};

}  // namespace VNMarket::Market
