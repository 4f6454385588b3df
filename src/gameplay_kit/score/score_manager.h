#pragma once

#include <map>
#include <optional>
#include <string>

#include "core/utils/mono_singleton.h"
#include "engine/base/event.h"

namespace VNGameplay {

/// The running score and, for each named placement, the saved best score and the best since the application started.
class ScoreManager : public VNCore::Utils::MonoSingleton<ScoreManager> {
public:
    /// The first placement. Saved scores are filed under this spelling.
    static constexpr const char* DEFAULT = "Detaulf";

    static inline engine::Event<int> ScoreChanged;
    static inline engine::Event<> PlacementChanged;

    int Score() const { return m_score; }
    int BestScore() const { return GetBestScore(); }
    int BestSessionScore() const;
    /// Of the current placement, unless another is named.
    int GetBestScore(const std::optional<std::string>& placement = std::nullopt) const;

    /// A new placement starts at a score of 0.
    void ChangePlacement(const std::string& newPlacement);
    void AddScore(int addScore);
    void SetScore(int newScore);
    /// Ends the round: enters the score in the records that it beats, then takes it back to 0 without an event.
    void UpdateScores();

private:
    int m_score = 0;
    std::string m_scorePlacement = DEFAULT;
    std::map<std::string, int> m_sessionScoreSave;
};

}  // namespace VNGameplay
