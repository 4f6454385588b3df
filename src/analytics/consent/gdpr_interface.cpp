/*
 * Binds the consent component's two asset fields to the names under which scene data fills them.
 */
#include "analytics/consent/gdpr_interface.h"

#include "engine/scene/describe.h"

namespace VNGDPR::Interface {

PARADE_COMPONENT(GDPRInterface);

void GDPRInterface::Describe(engine::TypeBuilder<GDPRInterface>& type) {
    type.Field("gdprData", &GDPRInterface::m_gdprData).Field("prefabGDPR", &GDPRInterface::m_prefabGDPR);
}

}  // namespace VNGDPR::Interface
