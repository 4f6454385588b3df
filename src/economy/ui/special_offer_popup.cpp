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
        .Action("OnCTAPressed", &SpecialOfferPopup::OnCTAPressed);
}

void SpecialOfferPopup::Initialise(OfferPtr offer, const Asset<Texture>& picture) {
    Market::OfferSchedule::RecordShowing(*offer);
    Arbor::Analytics()->SendEvent(Analytics::Events::SPECIAL_OFFER_POPUP, Analytics::Params::PRODUCT_ID,
                                  offer->productCode);
    CreateSchema();

    m_specialOffer = std::move(offer);
    m_titleText->SetText(MarketTexts::Localised(m_specialOffer->title));
    m_subtitleText->SetText(MarketTexts::Localised(m_specialOffer->subtitle));
    m_bodyText->SetText(MarketTexts::Localised(m_specialOffer->body));
    ShowPrices();
    ShowPicture(picture);

    ShowBalance();
    MarketEvents::BankFetched.Subscribe(this, &SpecialOfferPopup::ShowBalance);
    MarketEvents::CurrencyUpdated.Subscribe(this, &SpecialOfferPopup::ShowBalance);
}

ProductPtr SpecialOfferPopup::OfferedProduct() const {
    return Arbor::Market()->GetProductWithCode(m_specialOffer->productCode);
}

void SpecialOfferPopup::ShowPicture(const Asset<Texture>& picture) {
    if (picture) {
        m_mainImage->SetTexture(picture);
    } else if (const auto preview = m_previews.find(m_specialOffer->productCode); preview != m_previews.end()) {
        m_mainImage->Object().SetActive(false);
        preview->second->SetActive(true);
    }
}

void SpecialOfferPopup::ShowPrices() {
    const ProductPtr oldProduct = Arbor::Market()->GetProductWithCode(m_specialOffer->oldProductCode);
    m_offerText->Object().SetActive(oldProduct != nullptr);
    m_offerDescriptorText->Object().SetActive(oldProduct != nullptr);
    if (oldProduct) {
        m_offerText->SetText(oldProduct->localizedPrice);
        m_offerDescriptorText->SetText(MarketTexts::Localised(m_specialOffer->previousPricingDescriptor));
    }

    if (const ProductPtr product = OfferedProduct()) {
        m_cbaButtonText->SetText(MarketTexts::Localised(m_specialOffer->currentPricingDescriptor) + " " +
                                 product->localizedPrice);
    }
}

void SpecialOfferPopup::ShowBalance() {
    const ProductPtr product = OfferedProduct();
    const std::string currency = product ? VNServer::Requests::ProductExtensions::GetCostCurrency(*product) : "";
    m_balanceText->Object().SetActive(!currency.empty());
    m_cannotAfford->SetActive(!currency.empty() && !Arbor::Market()->CanAffordProduct(product));
    if (currency.empty()) return;

    const std::int64_t balance = Arbor::Market()->GetBalanceForCurrency(currency);
    m_balanceText->SetText(Vornel::GetLocalisedText(BALANCE_KEY, {MarketTexts::Amount(balance, currency)}));
}

void SpecialOfferPopup::OnCTAPressed() {
    if (IsClosing() || !m_specialOffer) return;

    Arbor::Audio()->PlayButtonNegative();
    if (auto* schema = GetSchema()) schema->SetCloseType("Purchase");
    if (!platform::Service<platform::Reachability>().IsReachable()) return Vornel::ShowPopUpInfo();
    Arbor::Market()->BuyProduct(OfferedProduct(), Bind(&SpecialOfferPopup::ProductPurchased));
}

void SpecialOfferPopup::ProductPurchased(const ProductPtr& /*product*/, PurchaseResult result) {
    if (result != PurchaseResult::SUCCESS) return;
    // What is left may be less than the price, which is no news for someone who has just paid it.
    m_cannotAfford->SetActive(false);
    Close();
}

}  // namespace VNMarket::UI
