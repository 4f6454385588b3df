/*
 * Reports that the upgrade popup was shown, and sends the player to the store when the action
 * OnUpgradePressed is triggered.
 */
#include "backend/ui/popup_force_upgrade.h"

#include "analytics/analytics_access.h"
#include "analytics/events/event_names.h"
#include "analytics/events/param_names.h"
#include "core/utils/application.h"
#include "engine/scene/describe.h"
#include "platform/url_opener.h"
#include "settings/sections.h"

using namespace engine;
using namespace VNCore;

namespace VNServer::UI {

PARADE_COMPONENT(PopupForceUpgrade);

void PopupForceUpgrade::Describe(TypeBuilder<PopupForceUpgrade>& type) {
    type.Base<PopUpBase>().Action("OnUpgradePressed", &PopupForceUpgrade::OnUpgradePressed);
}

void PopupForceUpgrade::OnCreate() {
    using namespace VNAnalytics::Analytics;
    // The override replaces the base's own set-up, so that has to be called by name.
    PopUpBase::OnCreate();
    Arbor::Analytics()->SendEvent(Events::FORCE_UPGRADE_SHOWN, Params::GAME_EDITION_VERSION,
                                  Utils::Application::GetApplicationVersion());
}

void PopupForceUpgrade::OnUpgradePressed() {
    namespace Sections = VNGameSettings::Sections;
    // Looked up at each press; without a links section nothing opens.
    if (const auto links = Sections::Find(&Sections::Document::links)) platform::OpenUrl(links->appstoreAndroidURL);
}

}  // namespace VNServer::UI
