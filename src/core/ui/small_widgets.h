#pragma once

#include <string>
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

/// Catches every press for a moment after a full-screen ad closes, so that a finger still tapping the ad's close button
/// does not press whatever the screen beneath has in that place.
class AdTapShield final : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<AdTapShield>& type);

private:
    void OnCreate() override;
    void Raise(const std::string& location);
    engine::Routine Lower();

    /// Switched off, it covers the whole screen above every pop-up.
    engine::Handle<engine::SceneObject> m_shield;
    float m_seconds = 0.5f;
};

/// Stops game time for as long as one exists.
class PauseTimeScale final : public engine::Component {
private:
    void OnCreate() override;
    void OnDestroy() override;

    static inline int s_pauseCount = 0;
};

}  // namespace VNCore::UI
