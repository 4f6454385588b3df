#pragma once

#include <vector>

#include "core/utils/mono_singleton.h"
#include "engine/base/event.h"

namespace VNGameplay {

/// A designer's table of experience levels, from level 0.
struct ExpData {
    struct LevelData {
        static void Describe(engine::TypeBuilder<LevelData>& type);

        /// What it takes to leave this level.
        int nextLevelXP = 0;
        int reward = 0;
    };

    static void Describe(engine::TypeBuilder<ExpData>& type);

    std::vector<LevelData> levelData;
};

/// A level and the experience gathered toward the next.
class Experience : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<Experience>& type);

    /// A level outside the table becomes the nearest one in it.
    void Init(int level, int currentXP);
    /// Whether a level was gained; one call gains one at most. On the table's last level experience stops at its
    /// target.
    bool GiveXP(int xp);

    int Level() const { return m_level; }
    int CurrentXP() const { return m_currentXP; }
    /// The number of levels in the table.
    int MaxLevel() const;
    /// The share of this level's way that is done.
    float CurrentXPNormalized() const;
    int GetReward(int level) const { return Entry(level).reward; }

private:
    ExpData::LevelData Entry(int level) const;

    engine::Asset<ExpData> m_xpData;
    /// Whether experience keeps growing across levels, or starts each one from what was left over.
    bool m_accumulativeXP = true;

    int m_level = 0;
    int m_currentXP = 0;
};

/// Announces, and if asked saves, the changes of the Experience on its object.
class ExperienceManager : public VNCore::Utils::MonoSingleton<ExperienceManager> {
public:
    using FloatDelegate = engine::Event<float>;
    using LevelUpDelegate = engine::Event<int, int>;

    /// With the normalised experience.
    static inline FloatDelegate XPChanged;
    static constexpr engine::Sender SendXPChangedEvent{XPChanged};
    /// With the new level and its reward.
    static inline LevelUpDelegate LevelUp;
    static constexpr engine::Sender SendLevelUpEvent{LevelUp};

    static void Describe(engine::TypeBuilder<ExperienceManager>& type);

    void GiveXP(int xp);

    int Level() const { return m_xp->Level(); }
    int CurrentXP() const { return m_xp->CurrentXP(); }
    int MaxLevel() const { return m_xp->MaxLevel(); }
    float CurrentXPNormalized() const { return m_xp->CurrentXPNormalized(); }

private:
    void Init() override;

    bool m_saveBetweenBoots = false;
    engine::Handle<Experience> m_xp;
};

}  // namespace VNGameplay
