#pragma once

#include <vector>

#include "core/utils/base_behaviour.h"

namespace VNCore::UI {

/// A spinner that shows for as long as any request is pending.
class LoadingSpinnerWidget final : public Utils::BaseBehaviour {
public:
    static void Describe(engine::TypeBuilder<LoadingSpinnerWidget>& type);

    void AddRequest();
    void RemoveRequest();
    void Clear();

private:
    void OnCreate() override;
    void Refresh();

    std::vector<engine::Handle<engine::SceneObject>> m_turnOnObjects;
    int m_numPendingRequests = 0;
};

/// Stops game time for as long as one exists.
class PauseTimeScale final : public engine::Component {
private:
    void OnCreate() override;
    void OnDestroy() override;

    static inline int s_pauseCount = 0;
};

}  // namespace VNCore::UI
