/*
 * Builds the list of ad networks for the mediation SDK from a fixed table, in the table's order,
 * and fills in each network's settings from the app's configuration.
 */
#include "ads/mediation/vornel_mopub.h"

#include <fmt/core.h>

#include "platform/app_config.h"
#include "platform/service.h"

using platform::MediationSdk;

namespace {

enum class Adapter { PREDEFINED, BY_CLASS_NAME };

struct NetworkEntry {
    const char* name;
    Adapter adapter;
    /// Spelt as the network's adapter reads them.
    std::vector<const char*> keys;
};

}  // namespace

std::vector<MediationSdk::Network> VornelMoPub::GetMediatedNetworks() {
    using enum Adapter;
    const NetworkEntry entries[] = {
        {"AppLovin", PREDEFINED, {"sdk_key"}},
        {"Facebook", PREDEFINED, {}},
        {"AdMob", PREDEFINED, {"appid"}},
        {"IronSource", PREDEFINED, {"applicationKey"}},
        {"Tapjoy", PREDEFINED, {"sdkKey"}},
        {"EngineAds", PREDEFINED, {"gameId"}},
        {"Vungle", PREDEFINED, {"appId"}},
        {"Verizon", PREDEFINED, {"siteId"}},
        {"AdColony", PREDEFINED, {"appId", "allZoneIds"}},
        {"Chartboost", PREDEFINED, {"appId", "appSignature"}},
        {"Snap", PREDEFINED, {"appId"}},
        {"Pangle", PREDEFINED, {"app_id"}},
        {"Ogury", BY_CLASS_NAME, {"asset_key"}},
        {"InMobi", BY_CLASS_NAME, {"accountid"}},
        {"Fyber", BY_CLASS_NAME, {"appID"}},
        {"MyTarget", BY_CLASS_NAME, {}},
        {"Mintegral", BY_CLASS_NAME, {"appId", "appKey"}},
    };

    const auto& config = platform::Service<platform::AppConfig>();
    std::vector<MediationSdk::Network> networks;
    for (const NetworkEntry& entry : entries) {
        // The reference holds only until the vector grows again, so it is not kept beyond this
        // pass.
        MediationSdk::Network& network = networks.emplace_back();
        if (entry.adapter == PREDEFINED) {
            network.predefinedName = entry.name;
        } else {
            // "Ogury" gives "com.mopub.mobileads.OguryAdapterConfiguration", so the name's
            // capitals matter.
            network.adapterClass = fmt::format("com.mopub.mobileads.{}AdapterConfiguration", entry.name);
        }
        for (const char* key : entry.keys) {
            // AppLovin's value is read from "ads.networks.AppLovin.sdk_key" and stored under
            // "sdk_key". One spelling serves both, so changing a key or a name in the table also
            // changes where its value is looked up.
            network.configuration[key] = config.Text(fmt::format("ads.networks.{}.{}", entry.name, key));
        }
    }
    return networks;
}
