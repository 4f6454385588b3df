/*
 * Makes a number on screen run toward its real value. SetValue sets the target, and a routine
 * started on enabling moves the shown number closer step by step, writing the text each time. The
 * subclasses bring the rest: they subscribe to the wallet or to the resources, pass new amounts to
 * SetValue and turn a number into text through Format. The text handle has to be bound before the
 * first SetValue, which writes at once.
 */
#include "gameplay_kit/wallet/counting_widgets.h"

#include "core/vornel.h"
#include "engine/base/saturate.h"
#include "engine/base/time.h"
#include "engine/scene/describe.h"
#include "engine/ui/text.h"
#include "gameplay_kit/helpers/number_format.h"
#include "gameplay_kit/wallet/resources_manager.h"
#include "gameplay_kit/wallet/simple_bank.h"

using namespace engine;

namespace VNHaptics::Haptics {

static EnumNames<HapticType> NamesOf(HapticType) {
    using enum HapticType;
    return {{"selection", SELECTION},       {"light", LIGHT},     {"medium", MEDIUM},   {"heavy", HEAVY},
            {"notification", NOTIFICATION}, {"success", SUCCESS}, {"warning", WARNING}, {"fail", FAIL}};
}

}  // namespace VNHaptics::Haptics

namespace VNGameplay {

PARADE_COMPONENT(CoinWidget);
PARADE_COMPONENT(ResourcesWidget);

// The text itself is left out here because each subclass binds it under a name of its own.
void CountingWidget::Describe(TypeBuilder<CountingWidget>& type) {
    type.Base<Component>()
        .Field("valueInterpSpeed", &CountingWidget::m_valueInterpSpeed)
        .Field("valueDelay", &CountingWidget::m_valueDelay)
        .Field("hapticsEnabled", &CountingWidget::m_hapticsEnabled)
        .Field("timeBetweenHaptics", &CountingWidget::m_timeBetweenHaptics)
        .Field("hapticType", &CountingWidget::m_hapticType);
}

void CountingWidget::SetValue(std::int64_t newValue, bool animate) {
    if (!animate) {
        m_followValue = newValue;
    } else if (newValue != m_value) {
        // A change during a running count jumps to the old target first: on the way from 0 to 100,
        // a new 150 shows 100 and counts on from there. Setting the same value again does not
        // disturb the count.
        m_followValue = m_value;
    }
    m_value = newValue;
    WriteText();
}

void CountingWidget::WriteText() const {
    m_text->SetText(Format(m_followValue));
}

// Being switched off ends the routine, and a screen is switched off whenever another one covers it.
void CountingWidget::OnEnable() {
    // The shown number is a member and outlives the routine, so an interrupted count goes on where
    // it stopped.
    StartRoutine(Count());
}

Routine CountingWidget::Count() {
    while (true) {
        if (m_followValue != m_value) {
            const std::int64_t remaining = SaturatingSubtract(m_value, m_followValue);
            // The division rounds toward zero, and the lower limit of 1 keeps it from dividing by
            // zero.
            const std::int64_t step = remaining / std::max(m_valueInterpSpeed, 1);
            // Once the share rounds to zero, a single unit in the right direction finishes the
            // way. At speed 4, going from 0 to 10 shows 2, 4, 5, 6, 7, 8, 9, 10. Counting down
            // works alike.
            m_followValue += step != 0 ? step : std::clamp<std::int64_t>(remaining, -1, 1);
            TickHaptics();
            WriteText();
        }
        // Waits even when there is nothing to count; otherwise the idle loop would never hand back
        // control.
        co_await Seconds(m_valueDelay);
    }
}

void CountingWidget::TickHaptics() {
    if (!m_hapticsEnabled) return;
    m_hapticTimer += Time::Delta();
    if (m_hapticTimer < m_timeBetweenHaptics) return;
    Vornel::TriggerHaptics(m_hapticType);
    // Subtracting keeps the surplus for the next tick: 0.25 against 0.2 leaves 0.05.
    m_hapticTimer -= m_timeBetweenHaptics;
}

void CoinWidget::Describe(TypeBuilder<CoinWidget>& type) {
    type.Base<CountingWidget>()
        .Field("currentMoney", &CoinWidget::m_text)
        .Field("currencySuffix", &CoinWidget::m_suffix)
        .Field("currencyPrefix", &CoinWidget::m_prefix)
        .Field("localised", &CoinWidget::m_localised);
}

void CoinWidget::OnStart() {
    SimpleBank::MoneyValueChanged.Subscribe(this, &CoinWidget::HandleMoneyEarned);
    // Shown at once, so that the balance does not count up from zero when the widget starts.
    SetValue(SimpleBank::Instance().Money(), false);
}

std::string CoinWidget::Format(std::int64_t amount) const {
    // The format is looked up at each write, and SetMoney can rewrite the text without a change of
    // value.
    if (m_localised) return FormatNumber(amount, Vornel::GetLocalisedText(MONEY_FORMAT));
    return m_prefix + std::to_string(amount) + m_suffix;
}

void ResourcesWidget::Describe(TypeBuilder<ResourcesWidget>& type) {
    type.Base<CountingWidget>()
        .Field("currentValue", &ResourcesWidget::m_text)
        .Field("resource", &ResourcesWidget::m_resource)
        .Field("resourceSuffix", &ResourcesWidget::m_suffix)
        .Field("resourcePrefix", &ResourcesWidget::m_prefix);
}

void ResourcesWidget::Init() {
    // An id not registered yet shows 0. Its registration raises the event, and the widget then
    // counts up to the stored amount.
    SetValue(ResourcesManager::Instance().GetResource(m_resource), false);
}

void ResourcesWidget::OnCreate() {
    ResourcesManager::ResourceValueChanged.Subscribe(this, &ResourcesWidget::HandleResourceChanged);
    Init();
}

void ResourcesWidget::HandleResourceChanged(const std::string& resource, std::int64_t newAmount) {
    // The event is shared by all resources, so those of other ids are dropped here.
    if (resource == m_resource) SetValue(newAmount, true);
}

std::string ResourcesWidget::Format(std::int64_t amount) const {
    return m_prefix + FormatNumber(amount) + m_suffix;
}

}  // namespace VNGameplay
