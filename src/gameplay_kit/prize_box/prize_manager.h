#pragma once

#include "core/utils/mono_singleton.h"

namespace VNGameplay {

/// The prize box's manager.
class PrizeManager : public VNCore::Utils::MonoSingleton<PrizeManager> {
public:
    /// By the remote settings; false without their section.
    bool IsEnabled() const;
};

}  // namespace VNGameplay
