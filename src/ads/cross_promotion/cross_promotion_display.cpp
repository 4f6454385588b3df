/*
 * Chooses whether a cross-promotion may appear, and builds its view from the delegate's templates.
 * Initialise must run first, because the location names and the manager are used without a test.
 * Each format then looks up its location in the manager, asks that location's rules and hands it
 * to the new view. Interstitials also store the time of showing, from which the cool-down is
 * worked out, and at most one banner is held at a time.
 */
#include "ads/cross_promotion/cross_promotion_display.h"

#include "ads/cross_promotion/cross_promotion_manager.h"
#include "ads/cross_promotion/cross_promotion_types.h"
#include "ads/cross_promotion/ui/cross_promotion_ambient.h"
#include "ads/cross_promotion/ui/cross_promotion_banner.h"
#include "ads/cross_promotion/ui/cross_promotion_interstitial_popup.h"
#include "core/core_access.h"
#include "core/save_data/buckets.h"
#include "core/utils/time_utils.h"
#include "economy/market_access.h"
#include "engine/base/saturate.h"
#include "engine/scene/prefab.h"
#include "engine/ui/canvas.h"
#include "platform/reachability.h"
#include "platform/service.h"
#include "settings/sections.h"

namespace VNCrossPromotion::CrossPromotion {

using namespace engine;
using VNCore::Arbor;
using VNCore::Utils::TimeUtils;
using Keys = VNCore::SaveData::BucketCrossPromotion;
namespace Sections = VNGameSettings::Sections;

namespace {

constexpr const char* AMBIENT_ANALYTICS_LOCATION = "demo_loc";
constexpr const char* BOOT_ANALYTICS_LOCATION = "boot";

bool IsOnline() {
    return platform::Service<platform::Reachability>().IsReachable();
}

bool HasBoughtOffBootAds() {
    const auto settings = Sections::Find(&Sections::Document::crossPromotionSettings);
    // An owner of the no-ads item still gets boot ads when noAdsGivesBootAds is set. If no
    // settings are found, the purchase alone turns them off.
    return Arbor::Market()->HasPurchasedNoAds() && !(settings && settings->noAdsGivesBootAds);
}

}  // namespace

void CrossPromotionDisplay::Initialise(const IDelegate* del, CrossPromotionManager& manager) {
    m_delegate = del;
    m_crossPromotionManager = &manager;

    const auto nameFrom = [del](std::string (IDelegate::*getter)() const, const char* usualName) {
        // A missing delegate gives an empty name too, so both cases end at the usual one.
        const std::string name = del ? (del->*getter)() : "";
        return name.empty() ? usualName : name;
    };
    m_crossPromotionInterstitialLocation =
        nameFrom(&IDelegate::GetCrossPromotionInterstitialLocation, CrossPromotionTypes::INTERSTITIAL);
    m_crossPromotionBootInterstitialLocation =
        nameFrom(&IDelegate::GetCrossPromotionBootInterstitialLocation, CrossPromotionTypes::BOOT_INTERS);
    m_crossPromotionBannerLocation = nameFrom(&IDelegate::GetCrossPromotionBannerLocation, CrossPromotionTypes::BANNER);
}

Asset<Prefab> CrossPromotionDisplay::Template(TemplateGetter getter) const {
    return m_delegate ? (*m_delegate.*getter)() : nullptr;
}

CrossPromotionLocation* CrossPromotionDisplay::InterstitialLocation() const {
    return m_crossPromotionManager->GetLocationSettings(m_crossPromotionInterstitialLocation);
}

bool CrossPromotionDisplay::TryShowBootPromotionInterstitial(Action onFinish) {
    // These tests come before the flag is set, so being offline, for example, does not use up the
    // run's one attempt.
    if (!Template(&IDelegate::GetPrefabCrossPromotionInterstitial) || !IsOnline() || HasBoughtOffBootAds())
        return false;
    // Sets the flag and reads its old value in one step: the first call gets false and goes on,
    // later ones stop here. The attempt is now spent, even if a test below refuses.
    if (std::exchange(m_bootCrossPromoInterstititalRequested, true)) return false;
    // Nobody asked for it, so it never covers another pop-up; the next launch may try again.
    if (VNCore::UI::PopUpBase::IsTherePopupActive()) return false;

    CrossPromotionLocation* boot =
        m_crossPromotionManager->GetLocationSettings(m_crossPromotionBootInterstitialLocation);
    // When the boot rule refuses, onFinish is dropped without running.
    return boot && boot->CanShow_BootsBetween() &&
           ShowCrossPromotionInterstitial(std::move(onFinish), BOOT_ANALYTICS_LOCATION);
}

bool CrossPromotionDisplay::ShowCrossPromotionInterstitial(Action onFinish, const std::string& analitycsLocation) {
    CrossPromotionLocation* location = InterstitialLocation();
    if (!location) return false;
    auto* popUp = VNCore::UI::PopUpBase::ShowPopup<UI::CrossPromotionInterstitialPopup>(
        Template(&IDelegate::GetPrefabCrossPromotionInterstitial), std::move(onFinish));
    // Leaving here keeps the time stamp as it was, so a pop-up that did not open starts no
    // cool-down.
    if (!popUp) return false;

    popUp->Init(*location, analitycsLocation);
    // Boot pop-ups pass through here as well, so they start the same cool-down as other
    // interstitials.
    Arbor::Core()->SetLong(Keys::INTERSTITIAL_SHOWN_TIMESTAMP, TimeUtils::GetEpochTimeSeconds());
    return true;
}

bool CrossPromotionDisplay::CanShowCrossPromotionInterstitial() {
    CrossPromotionLocation* location = InterstitialLocation();
    // The location is asked last, because its yes counts as a showing and must not be spent while
    // offline.
    return IsOnline() && location && location->CanShow() && location->CanShow_AdsBetween();
}

void CrossPromotionDisplay::OtherInsterstitialShown() {
    if (CrossPromotionLocation* location = InterstitialLocation()) location->IncreaseAdsBetweenCounter();
}

bool CrossPromotionDisplay::IsCrossPromotionCoolingDown() const {
    const CrossPromotionLocation* location = InterstitialLocation();
    if (!location) return false;
    // Milliseconds become seconds to match the time stamps: a parameter of 30,000 gives 30.
    const int coolDown = location->GetIntParam(CrossPromotionLocation::EXTRAPARAM_COOLDOWN) / TimeUtils::SECOND;
    const std::int64_t lastShown = Arbor::Core()->GetLong(Keys::INTERSTITIAL_SHOWN_TIMESTAMP, 0);
    // The end is included: with a cool-down of 30, it still holds 30 seconds after the showing and
    // is over at 31. A pop-up that was never shown has the stamp 0, so the time since then is far
    // longer than usual cool-downs. Saturation keeps an extreme saved stamp from overflowing.
    return coolDown >= SaturatingSubtract(TimeUtils::GetEpochTimeSeconds(), lastShown);
}

bool CrossPromotionDisplay::TryShowCrossPromotionAmbient(Transform& containerTransform) {
    const Asset<Prefab> prefab = Template(&IDelegate::GetPrefabCrossPromotionAmbient);
    // Asked before the slot is made, so a refusal here puts nothing into the container.
    if (!prefab || !m_crossPromotionManager->CanShowCrossPromotionAtLocation(CrossPromotionTypes::AMBIENT))
        return false;
    auto* slot = prefab->Instantiate<UI::CrossPromotionAmbient>(&containerTransform);
    return slot && TryShowCrossPromotionAmbient(*slot);
}

bool CrossPromotionDisplay::TryShowCrossPromotionAmbient(UI::CrossPromotionAmbient& ambientBehaviour) {
    // The delegate has no name for an ambient location, so the type's own name is used.
    CrossPromotionLocation* location = m_crossPromotionManager->GetLocationSettings(CrossPromotionTypes::AMBIENT);
    if (!location || !location->CanShow()) return false;
    ambientBehaviour.Init(location, AMBIENT_ANALYTICS_LOCATION, {});
    return true;
}

bool CrossPromotionDisplay::CanShowCrossPromotionBanner() {
    CrossPromotionLocation* location = m_crossPromotionManager->GetLocationSettings(m_crossPromotionBannerLocation);
    // These refusals return before the counter, so being offline or owning the no-ads item does
    // not move the location forward.
    if (!IsOnline() || Arbor::Market()->HasPurchasedNoAds() || !location) return false;
    if (location->CanShow() && location->CanShow_AdsBetween()) return true;
    location->IncreaseAdsBetweenCounter();
    return false;
}

void CrossPromotionDisplay::ShowCrossPromotionBanner(Action callback, Action failCallback) {
    // The old banner goes first, even if no new one can be made below.
    BannerDestroy();
    const Asset<Prefab> prefab = Template(&IDelegate::GetPrefabCrossPromotionBanner);
    const Canvas* canvas = Arbor::Core()->GetCanvas();
    // Neither callback runs when the template or the canvas is missing.
    if (!prefab || !canvas) return;

    m_crossPromotionBanner = prefab->Instantiate<UI::CrossPromotionBanner>(&canvas->GetTransform());
    if (!m_crossPromotionBanner) return;
    m_crossPromotionBanner->Init(m_crossPromotionManager->GetLocationSettings(m_crossPromotionBannerLocation),
                                 std::move(callback), std::move(failCallback));
}

void CrossPromotionDisplay::BannerDestroy() {
    // The handle is cleared before the object is destroyed, so a repeated call finds nothing and
    // does nothing.
    if (const auto banner = std::exchange(m_crossPromotionBanner, nullptr)) banner->Object().Destroy();
}

}  // namespace VNCrossPromotion::CrossPromotion
