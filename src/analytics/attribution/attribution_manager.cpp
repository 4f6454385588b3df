/*
 * Creates the AppsFlyer provider, initialises it and passes application pauses on to it; a pause
 * that comes before Initialise is ignored.
 */
#include "analytics/attribution/attribution_manager.h"

#include "analytics/attribution/apps_flyer_provider.h"

namespace VNAttribution::Attribution {

void AttributionManager::Initialise() {
    m_providerBase = std::make_unique<AppsFlyerProvider>();
    m_providerBase->Initialise();
}

void AttributionManager::DoOnApplicationPause(bool paused) {
    if (m_providerBase) m_providerBase->DoOnApplicationPause(paused);
}

}  // namespace VNAttribution::Attribution
