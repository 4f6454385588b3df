#pragma once

#include <string>
#include <vector>

#include "engine/assets/reflection.h"
#include "engine/scene/component.h"

namespace engine {
class Text;
}

namespace VNGameplay {

/// Shows the score and the records. On the game-over screen it also marks a new record and ends the round. Every text
/// and tag is optional.
class ScoreWidget : public engine::Component {
public:
    enum class TYPE { START, GAME, GAMEOVER };

    static void Describe(engine::TypeBuilder<ScoreWidget>& type);

private:
    using Objects = std::vector<engine::Handle<engine::SceneObject>>;

    void OnStart() override;
    void OnEnable() override;

    void Initialise();
    void MarkRecords(bool newBest, bool newSessionBest) const;
    void Write(const engine::Handle<engine::Text>& text, int number) const;

    TYPE m_where = TYPE::START;
    engine::Handle<engine::Text> m_score;
    engine::Handle<engine::Text> m_bestScore;
    engine::Handle<engine::Text> m_sessionBestScore;
    std::string m_suffix;
    /// Either way, the texts show the records as they stood before this round.
    bool m_useUpdatedRecords = false;
    engine::Handle<engine::SceneObject> m_bestTag;
    engine::Handle<engine::SceneObject> m_dailyBestTag;
    Objects m_toDisableOnBest;
    Objects m_toDisableOnSessionBest;

    bool m_started = false;
};

engine::EnumNames<ScoreWidget::TYPE> NamesOf(ScoreWidget::TYPE);

}  // namespace VNGameplay
