#include "core/ui/core_ui.h"

#include "core/ui/connection_pop_ups.h"
#include "engine/scene/describe.h"
#include "engine/ui/canvas.h"

namespace VNCore::UI {

void CoreUI::ShowInfoPopUp(engine::Action closedCallback, const std::string& overrideBodyText) const {
    if (!m_delegate) return;
    if (auto* popUp = PopUpBase::ShowPopup<PopUpInfo>(m_delegate->GetInfoPopUp(), std::move(closedCallback))) {
        popUp->Init(overrideBodyText);
    }
}

}  // namespace VNCore::UI

namespace VNCore::Interface {

PARADE_COMPONENT(CoreUIInterface);

void CoreUIInterface::Describe(engine::TypeBuilder<CoreUIInterface>& type) {
    type.Field("prefabInfoPopUp", &CoreUIInterface::m_prefabInfoPopUp)
        .Field("prefabForceConnectionPopUp", &CoreUIInterface::m_prefabForceConnectionPopUp)
        .Field("prefabIDFA", &CoreUIInterface::m_prefabIDFA)
        .Field("prefabVornelIDFA", &CoreUIInterface::m_prefabVornelIDFA)
        .Field("canvas", &CoreUIInterface::m_canvas);
}

}  // namespace VNCore::Interface
