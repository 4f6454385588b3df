#pragma once

#include <memory>

#include "engine/base/handle.h"

namespace VNAttribution::Attribution {

/// One service that tells which campaign brought an install.
class ProviderBase : public engine::Tracked {
public:
    virtual void Initialise() = 0;
    virtual void DoOnApplicationPause(bool /*paused*/) {}
};

/// Owns the attribution provider.
class AttributionManager {
public:
    void Initialise();
    void DoOnApplicationPause(bool paused);

private:
    std::unique_ptr<ProviderBase> m_providerBase;
};

}  // namespace VNAttribution::Attribution
