#pragma once

#include <string>
#include <vector>

#include "core/utils/mono_singleton.h"
#include "engine/base/event.h"

namespace VNGameplay {

/// A player who is in the Ranking for as long as this component exists.
class RankedPlayer : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<RankedPlayer>& type);

    /// Also takes the points back to 0.
    void Init(std::string name, bool isLocalPlayer);
    void ChangeName(std::string name) { m_name = std::move(name); }
    const std::string& GetName() const { return m_name; }
    const std::string& Name() const { return m_name; }
    bool IsLocalPlayer() const { return m_isLocalPlayer; }

    int Points() const { return m_points; }
    void AddPoints(int points);
    void SetPoints(int points);
    /// Back to 0 points, without a new sort.
    void Reset() { m_points = 0; }

private:
    void OnCreate() override;
    void OnDestroy() override;

    int m_points = 0;
    std::string m_name;
    bool m_isLocalPlayer = false;
};

/// The registered players, best first. They are sorted at the end of a frame in which a score changed.
class Ranking : public VNCore::Utils::MonoSingleton<Ranking> {
public:
    using BasicDelegate = engine::Event<>;

    static inline BasicDelegate RankingChanged;
    static constexpr engine::Sender SendRankingChangedEvent{RankingChanged};

    static const std::vector<engine::Handle<RankedPlayer>>& RankedPlayers() { return s_ranking; }
    static void RegisterElement(RankedPlayer& player);
    static void DeregisterElement(const RankedPlayer& player);
    static void Clear() { s_ranking.clear(); }
    static void ScoreChanged();

    /// Negative when `x` ranks higher: by more points, then the local player, then the name that sorts later.
    static int Compare(const RankedPlayer& x, const RankedPlayer& y);

private:
    void OnLateUpdate() override;

    static inline std::vector<engine::Handle<RankedPlayer>> s_ranking;
    bool m_scoreChanged = false;
};

}  // namespace VNGameplay
