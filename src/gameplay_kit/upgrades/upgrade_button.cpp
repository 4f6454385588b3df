#include "gameplay_kit/upgrades/upgrade_button.h"

#include "core/localisation/localisation_access.h"
#include "core/ui/ui_animator.h"
#include "core/vornel.h"
#include "engine/base/random.h"
#include "engine/scene/describe.h"
#include "engine/ui/controls.h"
#include "engine/ui/text.h"
#include "game/gameplay_events.h"
#include "gameplay_kit/components/small_components.h"
#include "gameplay_kit/helpers/number_format.h"
#include "gameplay_kit/upgrades/upgrade_manager.h"
#include "gameplay_kit/wallet/simple_bank.h"

using namespace engine;

namespace VNGameplay {

PARADE_COMPONENT(UpgradeButton);

namespace {

// Saved for each upgrade: how often its button started affordable since the last purchase, how often in a row it
// started unaffordable, and whether it was ever bought with coins.
constexpr auto AFFORDABLE_COUNT_KEY = "upgrade_afford_cost";
constexpr auto UNAFFORDABLE_COUNT_KEY = "upgrade_unafford_cost";
constexpr auto PURCHASED_KEY = "upgrade_purchased";

constexpr int NEVER_HINT_AGAIN = -1;

UpgradeManager& Upgrades() {
    return UpgradeManager::Instance();
}

}  // namespace

void UpgradeButton::Describe(TypeBuilder<UpgradeButton>& type) {
    type.Base<Component>()
        .Field("type", &UpgradeButton::m_type)
        .Field("name", &UpgradeButton::m_name)
        .Field("level", &UpgradeButton::m_level)
        .Field("cost", &UpgradeButton::m_cost)
        .Field("value", &UpgradeButton::m_value)
        .Field("button", &UpgradeButton::m_button)
        .Field("FTUEUpgradeArrow", &UpgradeButton::m_FTUEUpgradeArrow)
        .Field("uiBlocker", &UpgradeButton::m_uiBlocker)
        .Field("uiAnimator", &UpgradeButton::m_uiAnimator)
        .Field("onPressVFX", &UpgradeButton::m_onPressVFX)
        .Field("costValueFormat", &UpgradeButton::m_costValueFormat)
        .Field("levelString", &UpgradeButton::m_levelString)
        .Action("OnPressed", &UpgradeButton::OnPressed);
}

void UpgradeButton::OnCreate() {
    SimpleBank::MoneyValueChanged.Subscribe(this, [this](std::int64_t /*balance*/) { Redraw(); });
    UpgradeManager::UpgradeUpgraded.Subscribe(this, &UpgradeButton::HandleUpgraded);
    GameplayEvents::GameStarted.Subscribe(this, &UpgradeButton::HandleGameStarted);
}

void UpgradeButton::OnEnable() {
    Redraw();
}

void UpgradeButton::OnStart() {
    m_hasStarted = true;
    if (m_name) m_name->SetText(Upgrades().GetName(m_type));
    if (const int order = Upgrades().GetOrder(m_type); order >= 0) GetTransform().SetSiblingIndex(order);
    if (Upgrades().Localised()) m_levelString = Vornel::GetLocalisedText(m_levelString);
    if (IsAffordable()) Vornel::IncrementAndSetInt(AFFORDABLE_COUNT_KEY, m_type);
    SetUpVideoOffer();
    Redraw();
}

void UpgradeButton::HandleUpgraded(const std::string& name) {
    if (name == m_type) Redraw();
}

void UpgradeButton::HandleGameStarted() {
    if (m_costType == CostType::VIDEO && !Upgrades().GetAdPersists(m_type)) {
        Vornel::SetInt(UNAFFORDABLE_COUNT_KEY, 0, m_type);
    }
}

bool UpgradeButton::IsAffordable() const {
    return SimpleBank::Instance().CanAfford(Upgrades().GetCost(m_type));
}

bool UpgradeButton::IsAtCap() const {
    return Upgrades().IsAtLevelCap(m_type);
}

void UpgradeButton::OnPressed() {
    if (m_costType == CostType::VIDEO) {
        Vornel::ShowRewardAd(Upgrades().GetCostAdLocation(m_type), Bind(&UpgradeButton::OnVideoRewarded),
                             Bind(&UpgradeButton::Redraw));
    } else if (IsAtCap() || !SimpleBank::Instance().Purchase(Upgrades().GetCost(m_type))) {
        m_button->SetInteractable(false);
    } else {
        Buy();
    }
}

void UpgradeButton::Buy() {
    Vornel::PlayOneShotSFX(Vornel::Sounds().UpgradeButton);
    Vornel::SetInt(AFFORDABLE_COUNT_KEY, 0, m_type);
    Vornel::SetInt(UNAFFORDABLE_COUNT_KEY, 0, m_type);
    Vornel::SetBool(PURCHASED_KEY, true, m_type);
    SpawnPressEffect();
    Upgrades().Upgrade(m_type, false);

    if (IsAtCap() || IsAffordable() || !Upgrades().GetFreeUpgradeAfterUpgrading(m_type)) return;
    const int draw = Random::Range(0, UpgradeManager::MAX_CHANCE_FREE_UPGRADE);
    if (draw < Upgrades().GetFreeUpgradeAfterUpgradingChance(m_type) && !Upgrades().GetCostAdLocation(m_type).empty()) {
        OfferVideo();
    }
}

void UpgradeButton::OnVideoRewarded() {
    m_costType = CostType::MONEY;
    if (IsAtCap()) return;
    Vornel::SetInt(UNAFFORDABLE_COUNT_KEY, 0, m_type);
    Upgrades().Upgrade(m_type, true);
    SpawnPressEffect();
}

void UpgradeButton::SetUpVideoOffer() {
    if (IsAtCap() || Upgrades().GetCostAdLocation(m_type).empty()) return;
    const int plays = VNCore::Arbor::Core()->GetUseStats()->GetNumberOfPlaysThisBoot();
    if (plays < Upgrades().GetGamesPlayedThisBootForVideoReward(m_type)) return;

    if (IsAffordable()) {
        Vornel::SetInt(UNAFFORDABLE_COUNT_KEY, 0, m_type);
        return;
    }
    const int timesUnaffordable = Vornel::IncrementAndSetInt(UNAFFORDABLE_COUNT_KEY, m_type);
    const int target = Upgrades().GetCantAffordVideoRewardTarget(m_type);
    if (target >= 0 && timesUnaffordable >= target) OfferVideo();
}

void UpgradeButton::OfferVideo() {
    m_costType = CostType::VIDEO;
    ShowLook();
    Vornel::IncreaseRewardAdOfferedCount();
}

void UpgradeButton::Redraw() {
    if (!m_hasStarted) return;
    if (m_value) m_value->SetText(Upgrades().GetValueFormatted(m_type));
    if (IsAtCap()) {
        m_costType = CostType::MONEY;
        const std::string maximum = Vornel::GetLocalisedText("UpgradeButtons.Max");
        m_cost->SetText(maximum);
        if (m_level) m_level->SetText(maximum);
    } else {
        // The designer may name a pattern of the language files, such as the one all money is written in.
        const std::string format = m_costValueFormat.empty() ? std::string(GROUPED_NUMBER)
                                   : VNCore::Arbor::Localisation()->HasText(m_costValueFormat)
                                       ? Vornel::GetLocalisedText(m_costValueFormat)
                                       : m_costValueFormat;
        m_cost->SetText(Upgrades().GetCostFormatted(m_type, UpgradeManager::CURRENT_LEVEL, format));
        const std::int64_t shownLevel = std::int64_t{Upgrades().GetLevel(m_type)} + 1;
        if (m_level) m_level->SetText(FormatPattern(m_levelString, {std::to_string(shownLevel)}));
    }
    RedrawHint();
    ShowLook();
}

void UpgradeButton::RedrawHint() {
    if (!m_FTUEUpgradeArrow) return;
    const int attempts = Upgrades().GetAttemptsWhilstAvailableBeforeUpgradeHint(m_type);
    if (IsAtCap() || !IsAffordable()) {
        SetHint(false);
    } else if (attempts == NEVER_HINT_AGAIN || Vornel::GetInt(AFFORDABLE_COUNT_KEY, 0, m_type) < attempts) {
        SetHint(!Vornel::GetBool(PURCHASED_KEY, false, m_type));
    } else if (m_costType == CostType::MONEY) {
        SetHint(true);
    }
}

void UpgradeButton::SetHint(bool shown) {
    Upgrades().SetUpgradeHintActive(m_type, shown);
    m_FTUEUpgradeArrow->SetActive(shown);
    if (m_uiBlocker && Upgrades().GetForceUpdateOnHint(m_type)) m_uiBlocker->SetActive(Upgrades().AreAllHintsActive());
}

void UpgradeButton::ShowLook() {
    const bool offersVideo = m_costType == CostType::VIDEO;
    m_button->SetInteractable(!IsAtCap() && (offersVideo || IsAffordable()));
    if (!m_uiAnimator) return;

    const char* look = IsAffordable() ? ANIM_DEFAULT : ANIM_DISABLED;
    if (offersVideo) look = ANIM_VIDEOREWARD;
    if (IsAtCap()) look = ANIM_MAX;
    m_uiAnimator->PlayAnimation(look);
}

void UpgradeButton::PlayPressAnimation() {
    if (m_uiAnimator) m_uiAnimator->PlayAnimation(ANIM_PRESS, Bind(&UpgradeButton::ShowLook));
}

void UpgradeButton::SpawnPressEffect() const {
    if (!m_onPressVFX) return;
    SceneObject& effect = m_onPressVFX->Instantiate(&GetTransform());
    effect.SetActive(true);
    KillMePlease::DestroyAfter(effect, VFX_PRESS_SPAWN_TIME);
}

}  // namespace VNGameplay
