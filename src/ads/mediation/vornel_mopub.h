#pragma once

#include <vector>

#include "platform/sdks/mediation_sdk.h"

/// Our mediation set-up.
struct VornelMoPub {
    /// Each with its keys from "ads.networks" of App.json.
    static std::vector<platform::MediationSdk::Network> GetMediatedNetworks();
};
