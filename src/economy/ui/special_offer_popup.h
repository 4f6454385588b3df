#pragma once

#include <map>
#include <vector>

#include "core/ui/pop_up_base.h"
#include "economy/market_types.h"

namespace engine {
class Image;
class RawImage;
class Text;
class Texture;
}  // namespace engine

namespace VNMarket::UI {

/// Shows one special offer, with its price and what the player has to pay it with, and sells its product once.
class SpecialOfferPopup final : public VNCore::UI::PopUpBase {
public:
    static constexpr const char* PREFAB_NAME = "Prefabs/Popups/SpecialOfferPopup";

    static void Describe(engine::TypeBuilder<SpecialOfferPopup>& type);

    /// Counts as a showing of the offer. The picture may be null.
    void Initialise(OfferPtr offer, const engine::Asset<engine::Texture>& picture);
    void OnCTAPressed();

private:
    ProductPtr OfferedProduct() const;
    void ShowPicture(const engine::Asset<engine::Texture>& picture);
    void ShowPrices();
    void ShowBalance();
    void ProductPurchased(const ProductPtr& product, PurchaseResult result);
    /// Says that the purchase is done, and what it brought; the button then closes the pop-up.
    void ShowBought();

    engine::Handle<engine::Text> m_titleText;
    engine::Handle<engine::Text> m_subtitleText;
    engine::Handle<engine::Text> m_bodyText;
    /// The earlier price, and the words before it.
    engine::Handle<engine::Text> m_offerText;
    engine::Handle<engine::Text> m_offerDescriptorText;
    engine::Handle<engine::Text> m_cbaButtonText;
    engine::Handle<engine::RawImage> m_mainImage;
    /// Optional, by product code: what takes the place of the picture in an offer that brings none.
    std::map<std::string, engine::Handle<engine::SceneObject>> m_previews;
    engine::Handle<engine::Text> m_balanceText;
    /// Shown while the balance is below the price.
    engine::Handle<engine::SceneObject> m_cannotAfford;

    /// Once bought, the price's icon gives way to a tick, and what speaks of paying goes.
    engine::Handle<engine::Image> m_priceIcon;
    engine::Asset<engine::Texture> m_boughtSprite;
    std::vector<engine::Handle<engine::SceneObject>> m_hideWhenBought;

    OfferPtr m_specialOffer;
    bool m_bought = false;
};

}  // namespace VNMarket::UI
