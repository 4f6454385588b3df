/*
 * Fills a pop-up with one offer's texts, picture, prices and balance, and turns it into a
 * thank-you once the product is bought. Initialise stores the offer that the other methods read,
 * so it has to run before them. The balance then follows the market's events, while a press of the
 * button goes through BuyProduct and comes back in ProductPurchased. On success ShowBought stops
 * the balance updates and sets m_bought, which makes the next press close the pop-up. Offer texts
 * go through ShowWithin, which shortens them until they fit.
 */
#include "economy/ui/special_offer_popup.h"

#include "analytics/analytics_access.h"
#include "analytics/events/event_names.h"
#include "analytics/events/param_names.h"
#include "analytics/records/player_schemas.h"
#include "backend/records/products.h"
#include "core/audio/audio_access.h"
#include "core/vornel.h"
#include "economy/market_access.h"
#include "economy/market_events.h"
#include "economy/offers/offer_schedule.h"
#include "economy/products/market_texts.h"
#include "engine/render/texture.h"
#include "engine/scene/describe.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "platform/reachability.h"
#include "platform/service.h"

using namespace engine;
using VNCore::Arbor;
using VNMarket::Events::MarketEvents;
namespace Analytics = VNAnalytics::Analytics;

namespace VNMarket::UI {

PARADE_COMPONENT(SpecialOfferPopup);

namespace {

constexpr const char* BALANCE_KEY = "SpecialOffer.Balance";
constexpr const char* DONE_KEY = "SpecialOffer.Done";
constexpr const char* THANKS_KEY = "SpecialOffer.Thanks";

/// "SpecialOffer.NoAdsTitle" has its own word of thanks in "SpecialOffer.NoAdsDone"; any other offer the general one.
std::string DoneText(const std::string& titleKey) {
    constexpr std::string_view TITLE = "Title";
    if (titleKey.ends_with(TITLE)) {
        // Five letters come off, so "SpecialOffer.NoAdsTitle" becomes "SpecialOffer.NoAds" and
        // then "SpecialOffer.NoAdsDone".
        const std::string key = titleKey.substr(0, titleKey.size() - TITLE.size()) + "Done";
        const std::string text = MarketTexts::Localised(key);
        // Localised gives back the key itself when there is no text for it, so an equal result
        // means this offer has no words of its own.
        if (text != key) return text;
    }
    return MarketTexts::Localised(DONE_KEY);
}

/// The first `length` bytes of `text`, not splitting a character, and back to the last space when there is one.
std::string_view Cut(std::string_view text, std::size_t length) {
    // Also keeps text[length] below within the text.
    if (length >= text.size()) return text;
    while (length > 0 && (static_cast<unsigned char>(text[length]) & 0xC0) == 0x80) --length;
    // For "Remove all ads" and 9, the first 9 bytes are "Remove al", the last space in them is at
    // 6, and "Remove" is returned. A space at 0 is passed over, because cutting there would leave
    // nothing.
    const std::size_t space = text.substr(0, length).rfind(' ');
    return text.substr(0, space == std::string_view::npos || space == 0 ? length : space);
}

/// A text of the offer's, which the backend may make of any length, and then `after` whole: the text is cut where it
/// would leave its box, so that it covers nothing else, with "..." where it was cut. No box holds more than LONGEST
/// bytes, so a longer text is not laid out whole.
void ShowWithin(Text& box, const std::string& text, const std::string& after = "") {
    constexpr std::size_t LONGEST = 600;
    constexpr auto CUT = "...";
    // A text of 1000 bytes starts at 600. If Cut goes back to a space at 597 and the box still
    // overflows, the next try keeps 597 * 3 / 4 = 447.
    std::size_t kept = std::min(text.size(), LONGEST);
    for (;;) {
        const std::string_view shown = Cut(text, kept);
        // `after` is added behind the dots on each try, so shortening takes bytes from `text`
        // alone.
        box.SetText((shown.size() == text.size() ? text : std::string(shown) + CUT) + after);
        // Ends even when nothing fits: each try is shorter than the one before, and an empty cut
        // is accepted as it is.
        if (shown.empty() || !box.Overflows()) return;
        kept = shown.size() * 3 / 4;
    }
}

}  // namespace

void SpecialOfferPopup::Describe(TypeBuilder<SpecialOfferPopup>& type) {
    type.Base<PopUpBase>()
        .Field("titleText", &SpecialOfferPopup::m_titleText)
        .Field("subtitleText", &SpecialOfferPopup::m_subtitleText)
        .Field("bodyText", &SpecialOfferPopup::m_bodyText)
        .Field("offerText", &SpecialOfferPopup::m_offerText)
        .Field("offerDescriptorText", &SpecialOfferPopup::m_offerDescriptorText)
        .Field("cbaButtonText", &SpecialOfferPopup::m_cbaButtonText)
        .Field("mainImage", &SpecialOfferPopup::m_mainImage)
        .Field("previews", &SpecialOfferPopup::m_previews)
        .Field("balanceText", &SpecialOfferPopup::m_balanceText)
        .Field("cannotAfford", &SpecialOfferPopup::m_cannotAfford)
        .Field("priceIcon", &SpecialOfferPopup::m_priceIcon)
        .Field("boughtSprite", &SpecialOfferPopup::m_boughtSprite)
        .Field("hideWhenBought", &SpecialOfferPopup::m_hideWhenBought)
        .Action("OnCTAPressed", &SpecialOfferPopup::OnCTAPressed);
}

void SpecialOfferPopup::Initialise(OfferPtr offer, const Asset<Texture>& picture) {
    // The offer is dereferenced here, so it must not be null.
    Market::OfferSchedule::RecordShowing(*offer);
    Arbor::Analytics()->SendEvent(Analytics::Events::SPECIAL_OFFER_POPUP, Analytics::Params::PRODUCT_ID,
                                  offer->productCode);
    CreateSchema();

    // Moved only after the event above has read the product code, and before the calls below,
    // which read m_specialOffer.
    m_specialOffer = std::move(offer);
    ShowWithin(*m_titleText, MarketTexts::Localised(m_specialOffer->title));
    ShowWithin(*m_subtitleText, MarketTexts::Localised(m_specialOffer->subtitle));
    ShowWithin(*m_bodyText, MarketTexts::Localised(m_specialOffer->body));
    ShowPrices();
    ShowPicture(picture);

    // Called once by hand, because the events report later changes and not the present balance.
    ShowBalance();
    MarketEvents::BankFetched.Subscribe(this, &SpecialOfferPopup::ShowBalance);
    MarketEvents::CurrencyUpdated.Subscribe(this, &SpecialOfferPopup::ShowBalance);
}

ProductPtr SpecialOfferPopup::OfferedProduct() const {
    // Looked up on each call instead of being kept, so the price and balance go by the product the
    // market has at that moment. Callers must expect null.
    return Arbor::Market()->GetProductWithCode(m_specialOffer->productCode);
}

void SpecialOfferPopup::ShowPicture(const Asset<Texture>& picture) {
    if (picture) {
        // The offer's own picture wins over a preview. With neither, the image stays as the prefab
        // has it.
        m_mainImage->SetTexture(picture);
    } else if (const auto preview = m_previews.find(m_specialOffer->productCode); preview != m_previews.end()) {
        m_mainImage->Object().SetActive(false);
        preview->second->SetActive(true);
    }
}

void SpecialOfferPopup::ShowPrices() {
    const ProductPtr oldProduct = Arbor::Market()->GetProductWithCode(m_specialOffer->oldProductCode);
    // Without an earlier product there is no price to compare with, so both texts go.
    m_offerText->Object().SetActive(oldProduct != nullptr);
    m_offerDescriptorText->Object().SetActive(oldProduct != nullptr);
    if (oldProduct) {
        m_offerText->SetText(oldProduct->localizedPrice);
        ShowWithin(*m_offerDescriptorText, MarketTexts::Localised(m_specialOffer->previousPricingDescriptor));
    }

    if (const ProductPtr product = OfferedProduct()) {
        // The price is passed as `after`, so long wording is cut and the price stays whole, as in
        // "Remove all... 100 medals". With no product, the button keeps the text it had.
        ShowWithin(*m_cbaButtonText, MarketTexts::Localised(m_specialOffer->currentPricingDescriptor),
                   " " + product->localizedPrice);
    }
}

void SpecialOfferPopup::ShowBalance() {
    const ProductPtr product = OfferedProduct();
    // No product and a product without a cost currency end alike: an empty string, which hides
    // both the balance and the cannot-afford note.
    const std::string currency = product ? VNServer::Requests::ProductExtensions::GetCostCurrency(*product) : "";
    m_balanceText->Object().SetActive(!currency.empty());
    // A currency that is not empty implies a product, so CanAffordProduct is not asked about null.
    m_cannotAfford->SetActive(!currency.empty() && !Arbor::Market()->CanAffordProduct(product));
    if (currency.empty()) return;

    const std::int64_t balance = Arbor::Market()->GetBalanceForCurrency(currency);
    m_balanceText->SetText(Vornel::GetLocalisedText(BALANCE_KEY, {MarketTexts::Amount(balance, currency)}));
}

void SpecialOfferPopup::OnCTAPressed() {
    // Presses during closing, or before Initialise has stored an offer, do nothing.
    if (IsClosing() || !m_specialOffer) return;
    if (m_bought) {
        Arbor::Audio()->PlayButtonPositive();
        Close();
        return;
    }

    Arbor::Audio()->PlayButtonNegative();
    if (auto* schema = GetSchema()) schema->SetCloseType("Purchase");
    // Without a connection an information pop-up is shown and no purchase is started.
    if (!platform::Service<platform::Reachability>().IsReachable()) return Vornel::ShowPopUpInfo();
    Arbor::Market()->BuyProduct(OfferedProduct(), Bind(&SpecialOfferPopup::ProductPurchased));
}

void SpecialOfferPopup::ProductPurchased(const ProductPtr& /*product*/, PurchaseResult result) {
    // After a refusal the offer stays as it was, and the button can be pressed again.
    if (result != PurchaseResult::SUCCESS) return;
    ShowBought();
}

void SpecialOfferPopup::ShowBought() {
    // From here on OnCTAPressed closes the pop-up instead of buying again.
    m_bought = true;
    // What is left may be less than the price, which is no news for someone who has just paid it.
    MarketEvents::BankFetched.Unsubscribe(this, &SpecialOfferPopup::ShowBalance);
    // A later ShowBalance would also switch the balance text, hidden below, back on.
    MarketEvents::CurrencyUpdated.Unsubscribe(this, &SpecialOfferPopup::ShowBalance);
    m_cannotAfford->SetActive(false);
    m_balanceText->Object().SetActive(false);
    m_offerText->Object().SetActive(false);
    m_offerDescriptorText->Object().SetActive(false);
    for (const Handle<SceneObject>& object : m_hideWhenBought) object->SetActive(false);
    // Both are optional; if either is missing, the icon keeps its sprite.
    if (m_priceIcon && m_boughtSprite) m_priceIcon->SetSprite(m_boughtSprite);
    ShowWithin(*m_bodyText, DoneText(m_specialOffer->title));
    // Replaces the whole button text, and the price at its end with it.
    ShowWithin(*m_cbaButtonText, MarketTexts::Localised(THANKS_KEY));
}

}  // namespace VNMarket::UI
