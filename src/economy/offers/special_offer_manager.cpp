/*
 * Takes the catalogue's offers, requests their pictures and, when the game asks at a location,
 * opens a pop-up for the first valid offer in list order. Validity is worked out afresh at each
 * request from the product, the player's ownership, the location, the picture and the schedule. An
 * offer with a picture is held back until that picture has arrived, so the pop-up never has to
 * wait for it. Initialise must run before offers are looked for, since the checks go through the
 * product manager.
 */
#include "economy/offers/special_offer_manager.h"

#include "backend/records/products.h"
#include "core/web/web_image.h"
#include "economy/market_access.h"
#include "economy/offers/offer_schedule.h"
#include "economy/products/product_manager.h"
#include "economy/ui/special_offer_popup.h"
#include "platform/app_config.h"
#include "platform/reachability.h"
#include "platform/service.h"

using platform::Service;
using VNCore::Arbor;
using VNCore::UI::PopUpBase;
using VNCore::Utils::WebImage;
using VNServer::Requests::ProductExtensions;

namespace VNMarket::Market {

namespace {

constexpr const char* IMAGE_CANCEL_KEY = "SpecialOfferManager";

/// The slash ends the host's name, so that a path such as "@elsewhere.example/a.png" cannot continue it.
std::string ImageUrlOf(const std::string& path) {
    std::string base = Service<platform::AppConfig>().Text("economy.offerImageUrl");
    if (!base.ends_with('/')) base += '/';
    // One leading slash is dropped, so "img/" and "/a.png" give "img/a.png" and not "img//a.png".
    return base + (path.starts_with('/') ? path.substr(1) : path);
}

}  // namespace

void SpecialOfferManager::Initialise(ProductManager& productManager, const MarketDelegate* del) {
    m_productManager = &productManager;
    // Kept as a plain pointer and not owned, so the delegate has to live as long as offers may be
    // shown.
    m_delegate = del;
}

void SpecialOfferManager::SetSpecialOffers(std::vector<OfferPtr> offers) {
    m_specialOffers = std::move(offers);
    // The loops over the list dereference each offer without a test, so nulls must go before the
    // pictures are loaded.
    std::erase(m_specialOffers, nullptr);
    LoadImages();
}

void SpecialOfferManager::LoadImages() {
    for (const OfferPtr& offer : m_specialOffers) {
        if (!offer->imageURL.empty()) LoadImage(*offer);
    }
}

void SpecialOfferManager::LoadImage(const Offer& offer) {
    // Offers may share a picture, and only one of the requests for it is answered.
    const auto store = Guard([this, path = offer.imageURL](const WebImage::ServerImage& image) {
        // Searches the list as it is when the answer comes, which may no longer be the one that
        // made the request. This is why the path is captured by copy and not the offer.
        for (const OfferPtr& user : AllWith(m_specialOffers, &Offer::imageURL, path)) {
            m_specialOfferTextures[user->objectID] = image.texture;
        }
    });
    WebImage::Request(ImageUrlOf(offer.imageURL), store, {}, {}, IMAGE_CANCEL_KEY);
}

bool SpecialOfferManager::TryShowSpecialOfferAtLocation(const std::string& location, bool allowOverOtherPopup) {
    if (PopUpBase::IsTherePopupActive() && !allowOverOtherPopup) return false;
    // Without a delegate or a prefab the search is skipped, since nothing could be opened.
    const auto prefab = m_delegate ? m_delegate->GetSpecialOfferPrefab() : nullptr;
    const OfferPtr offer = prefab ? FindValidSpecialOfferAtLocation(location) : nullptr;
    if (!offer) return false;

    auto* popUp = PopUpBase::ShowPopup<UI::SpecialOfferPopup>(prefab, Bind(&SpecialOfferManager::PopupClosed));
    if (!popUp) return false;
    // The lookup with at() cannot miss: IsValid only passes an offer whose picture is stored or
    // which names none, and the latter gets null here.
    popUp->Initialise(offer, offer->imageURL.empty() ? nullptr : m_specialOfferTextures.at(offer->objectID));
    return true;
}

bool SpecialOfferManager::CanShowSpecialOfferAtLocation(const std::string& location) const {
    return !PopUpBase::IsTherePopupActive() && FindValidSpecialOfferAtLocation(location);
}

OfferPtr SpecialOfferManager::FindValidSpecialOfferAtLocation(const std::string& location) const {
    if (!Service<platform::Reachability>().IsReachable()) return nullptr;
    // The order of the list is the priority: if the second and third offers are valid, the second
    // is shown.
    for (const OfferPtr& offer : m_specialOffers) {
        if (IsValid(*offer, location)) return offer;
    }
    return nullptr;
}

bool SpecialOfferManager::IsValid(const Offer& offer, const std::string& location) const {
    // An offer that lists no locations may be shown at any.
    const bool belongsHere = offer.locations.empty() || std::ranges::count(offer.locations, location) > 0;
    const bool hasItsPicture = offer.imageURL.empty() || m_specialOfferTextures.contains(offer.objectID);
    // The schedule comes last, so the save data is only read for offers that pass the other tests.
    return IsForSale(offer) && !IsAlreadyOwned(offer) && belongsHere && hasItsPicture &&
           OfferSchedule::MayRepeat(offer) && OfferSchedule::IsTriggered(offer);
}

// Otherwise the pop-up would ask a price of nothing, of less, or of more than any count, and its button would only log.
bool SpecialOfferManager::IsForSale(const Offer& offer) const {
    const ProductPtr product = m_productManager->GetProductWithCode(offer.productCode);
    // The product is null for a code that the catalogue does not hold, and must be tested before
    // it is dereferenced.
    return product && !ProductExtensions::GetCostCurrency(*product).empty() &&
           ProductExtensions::HasSoundTerms(*product);
}

/// The old product decides if the player has it, else the offered one. A consumable can always be bought again.
bool SpecialOfferManager::IsAlreadyOwned(const Offer& offer) const {
    for (const std::string& code : {offer.oldProductCode, offer.productCode}) {
        const ProductPtr product = m_productManager->GetProductWithCode(code);
        // Owning a lasting old product gives true and hides the offer. Owning a consumable old one
        // gives false at once, without a look at the offered product. A product that is not owned,
        // or not found, leaves the question to the next code.
        if (Arbor::Market()->HasPurchasedProduct(product)) return !product->consumable;
    }
    return false;
}

}  // namespace VNMarket::Market
