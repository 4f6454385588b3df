/*
 * Keeps one shared list of players in order of rank. Players enter and leave it with their
 * component, and score changes only set a flag on the Ranking instance. OnLateUpdate then sorts
 * once, however many scores changed, and tells the listeners. The list is static and outlives that
 * instance, but without an instance a change request is dropped.
 */
#include "gameplay_kit/ranking/ranking.h"

#include "engine/base/saturate.h"
#include "engine/scene/describe.h"

using namespace engine;

namespace VNGameplay {

PARADE_COMPONENT(RankedPlayer);
PARADE_COMPONENT(Ranking);

void RankedPlayer::Describe(TypeBuilder<RankedPlayer>& type) {
    type.Base<Component>()
        .Field("points", &RankedPlayer::m_points)
        .Field("name", &RankedPlayer::m_name)
        .Field("isLocalPlayer", &RankedPlayer::m_isLocalPlayer);
}

void RankedPlayer::Init(std::string name, bool isLocalPlayer) {
    m_name = std::move(name);
    m_isLocalPlayer = isLocalPlayer;
    m_points = 0;
}

void RankedPlayer::AddPoints(int points) {
    SetPoints(SaturatingAdd(m_points, points));
}

void RankedPlayer::SetPoints(int points) {
    m_points = points;
    Ranking::ScoreChanged();
}

void RankedPlayer::OnCreate() {
    Ranking::RegisterElement(*this);
}

void RankedPlayer::OnDestroy() {
    Ranking::DeregisterElement(*this);
}

void Ranking::RegisterElement(RankedPlayer& player) {
    if (std::ranges::count(s_ranking, Handle(&player)) > 0) return;
    s_ranking.emplace_back(&player);
    ScoreChanged();
}

void Ranking::DeregisterElement(const RankedPlayer& player) {
    // Also clears out handles whose player is gone. The others keep their order, so no sort is
    // requested.
    std::erase_if(s_ranking, [&](const Handle<RankedPlayer>& listed) { return !listed || listed == &player; });
}

void Ranking::ScoreChanged() {
    if (Ranking* ranking = InstanceOrNull()) ranking->m_scoreChanged = true;
}

int Ranking::Compare(const RankedPlayer& x, const RankedPlayer& y) {
    if (x.Points() != y.Points()) return x.Points() > y.Points() ? -1 : 1;
    if (x.IsLocalPlayer() != y.IsLocalPlayer()) return x.IsLocalPlayer() ? -1 : 1;
    // The operands are swapped to put later names first: at equal points, "bob" ranks above
    // "Anna". Names that differ only in case are settled by the exact comparison below.
    const int ignoringCase = ToLower(y.Name()).compare(ToLower(x.Name()));
    return ignoringCase != 0 ? ignoringCase : y.Name().compare(x.Name());
}

void Ranking::OnLateUpdate() {
    // The flag is cleared before the event goes out, so a score changed by a listener is sorted in
    // a later update and not lost.
    if (!std::exchange(m_scoreChanged, false)) return;
    std::ranges::stable_sort(s_ranking, [](const auto& x, const auto& y) { return Compare(*x, *y) < 0; });
    SendRankingChangedEvent();
}

}  // namespace VNGameplay
