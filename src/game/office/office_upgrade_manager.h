#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace engine {
class AudioSource;
}

/// A piece of the office that belongs to a range of its levels.
class UpgradeItem : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<UpgradeItem>& type);

    /// Shows or hides the item. The effect, if any, plays on an item that this very level unlocks.
    void Configure(int level, const engine::Prefab* effect);

private:
    int m_unlockLevel = 0;
    /// Below 1 for never.
    int m_hideAtLevel = -1;
};

/// Furnishes the office for its level, from the UpgradeItems below it.
class OfficeUpgradeManager : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<OfficeUpgradeManager>& type);

    static inline engine::Handle<OfficeUpgradeManager> Instance;

    void Config() { ConfigWithVFX(nullptr); }
    void Unlock();

    /// Whether the next upgrade may be followed by the offer of another for a video.
    bool AllowFreePopUp() const { return m_allowFreePopUp; }
    void SetAllowFreePopUp(bool allow) { m_allowFreePopUp = allow; }

private:
    void OnCreate() override;
    void UpgradeUpgraded(const std::string& name);
    void ConfigWithVFX(const engine::Prefab* effect);

    engine::Asset<engine::Prefab> m_unlockVFX;
    engine::Handle<engine::AudioSource> m_unlockSound;
    std::vector<engine::Handle<UpgradeItem>> m_officeObjects;
    bool m_allowFreePopUp = true;
};
