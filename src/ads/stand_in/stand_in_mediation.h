#pragma once

namespace VNAds::StandIn {

/// Installs what plays the mediation SDK. It shows station notices over the game, behaves as "ads.standIn" of App.json
/// says at that moment, and records its calls in the CallLog as "MediationSdk", without ad units or keys.
void ProvideMediationStandIn();

}  // namespace VNAds::StandIn
