#include "settings/document/game_settings.h"

#include "settings/document/attribution_sections.h"
#include "settings/document/gameplay_sections.h"
#include "settings/document/upgrade_sections.h"

namespace VNGameSettings::GameSettings {

bool GameSettings::IsNewer(const ServerObjectBase* other) const {
    return gameID == GAME_ID && ServerObjectDocument::IsNewer(other);
}

std::int64_t GameSettings::GetInterstitialGlobalCoolDown() const {
    return adSettings ? adSettings->interstitialGlobalCoolDown : 0;
}

void GameSettings::AddMappings() const {
    ServerObjectDocument::AddMappings();
    AddMapping("adPlacementProviderWaterfall", adPlacementProviderWaterfall);
    AddMapping("adSettings", adSettings);
    AddMapping("abGroup", abGroup);
    AddMapping("analyticsSampling", analitycsSamplingSettings);
    AddMapping("crossPromotionGlobalSettings", crossPromotionSettings);
    AddMapping("firehoseSettings", firehoseSettings);
    AddMapping("forceConnectionSettings", forceConnectionSettings);
    AddMapping("gdpr", gdpr);
    AddMapping("gameID", gameID);
    AddMapping("idfaSettings", idfaSettings);
    AddMapping("tolvaSettings", tolvaSettings);
    AddMapping("links", links);
    AddMapping("marketSettings", marketSettings);
    AddMapping("mutationHistorySettings", mutationHistorySettings);
    AddMapping("pushNotificationInfos", pushNotificationInfos);
    AddMapping("pushNotificationSettings", pushNotificationSettings);
    AddMapping("ratingsSettings", ratingsSettings);
    AddMapping("subscriptionSettings", subscriptionSettings);
    AddMapping("webImageSettings", webImageSettings);
    AddMapping("tenjinAttributionSettings", tenjinAttributionSettings);
    AddMapping("appsFlyerAttributionSettings", appsFlyerAttributionSettings);
    AddMapping("xPromoSettings", xPromoSettings);
    AddMapping("loadGameSettings", loadGameSettings);
    ProjectAddMappings();
}

void GameSettings::ProjectAddMappings() const {
    AddMapping("gameplaySettings", gameplaySettings);
    AddMapping("upgrades", upgrades);
}

}  // namespace VNGameSettings::GameSettings
