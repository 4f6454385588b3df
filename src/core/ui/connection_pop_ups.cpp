/*
 * Two pop-ups: one can replace its template's body text, the other checks airplane mode once per
 * CHECK_TIME and closes itself when it is off.
 */
#include "core/ui/connection_pop_ups.h"

#include "core/core_access.h"
#include "engine/base/time.h"
#include "engine/scene/describe.h"
#include "engine/ui/text.h"

namespace VNCore::UI {

PARADE_COMPONENT(PopUpInfo);
PARADE_COMPONENT(PopUpForceConnection);

void PopUpInfo::Describe(engine::TypeBuilder<PopUpInfo>& type) {
    type.Base<PopUpBase>().Field("bodyText", &PopUpInfo::m_bodyText);
}

void PopUpInfo::Init(const std::string& overrideBodyText) {
    if (m_bodyText && !overrideBodyText.empty()) m_bodyText->SetText(overrideBodyText);
}

void PopUpForceConnection::OnUpdate() {
    m_timer -= engine::Time::Delta();
    if (m_timer > 0) return;
    // Restarting from the full interval drops any overshoot, so a long frame leads to one check,
    // not several.
    m_timer = CHECK_TIME;
    if (!Arbor::Core()->IsAirplaneMode()) Close();
}

}  // namespace VNCore::UI
