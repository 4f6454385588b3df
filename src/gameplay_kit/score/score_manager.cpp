/*
 * Keeps the round's score in memory and saves bests through Vornel, filed by placement. Listeners
 * learn of changes through the two static events.
 */
#include "gameplay_kit/score/score_manager.h"

#include "core/vornel.h"
#include "engine/base/saturate.h"
#include "engine/scene/describe.h"

namespace VNGameplay {

PARADE_COMPONENT(ScoreManager);

namespace {

constexpr auto BEST_SCORE_KEY = "best_score";

}  // namespace

int ScoreManager::BestSessionScore() const {
    // A lookup with find leaves no entry behind for a placement without a record.
    const auto best = m_sessionScoreSave.find(m_scorePlacement);
    return best == m_sessionScoreSave.end() ? 0 : best->second;
}

int ScoreManager::GetBestScore(const std::optional<std::string>& placement) const {
    return Vornel::GetInt(BEST_SCORE_KEY, 0, placement.value_or(m_scorePlacement));
}

void ScoreManager::ChangePlacement(const std::string& newPlacement) {
    // Choosing the current placement again keeps the running score.
    if (newPlacement == m_scorePlacement) return;
    m_scorePlacement = newPlacement;
    m_score = 0;
    PlacementChanged.Send();
}

void ScoreManager::AddScore(int addScore) {
    m_score = engine::SaturatingAdd(m_score, addScore);
    ScoreChanged.Send(m_score);
}

void ScoreManager::SetScore(int newScore) {
    if (std::exchange(m_score, newScore) != newScore) ScoreChanged.Send(newScore);
}

void ScoreManager::UpdateScores() {
    // Ties write nothing, and since a missing record reads as 0, a score must be positive to
    // enter. The reset has to follow both comparisons.
    if (m_score > BestScore()) Vornel::SetInt(BEST_SCORE_KEY, m_score, m_scorePlacement);
    if (m_score > BestSessionScore()) m_sessionScoreSave[m_scorePlacement] = m_score;
    m_score = 0;
}

}  // namespace VNGameplay
