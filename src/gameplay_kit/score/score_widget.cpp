/*
 * Shows the score and both records as text, in one of three roles. Every role refreshes on start,
 * on being enabled again and on a change of placement, while GAME also follows each score change.
 * The GAMEOVER role does more than display: its refresh marks broken records and then closes the
 * round in ScoreManager.
 */
#include "gameplay_kit/score/score_widget.h"

#include "core/vornel.h"
#include "engine/scene/describe.h"
#include "engine/ui/text.h"
#include "gameplay_kit/score/score_manager.h"

using namespace engine;

namespace VNGameplay {

PARADE_COMPONENT(ScoreWidget);

namespace {

void Show(const Handle<SceneObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

}  // namespace

EnumNames<ScoreWidget::TYPE> NamesOf(ScoreWidget::TYPE) {
    using enum ScoreWidget::TYPE;
    return {{"start", START}, {"game", GAME}, {"gameOver", GAMEOVER}};
}

void ScoreWidget::Describe(TypeBuilder<ScoreWidget>& type) {
    type.Field("where", &ScoreWidget::m_where)
        .Field("score", &ScoreWidget::m_score)
        .Field("bestScore", &ScoreWidget::m_bestScore)
        .Field("sessionBestScore", &ScoreWidget::m_sessionBestScore)
        .Field("suffix", &ScoreWidget::m_suffix)
        .Field("useUpdatedRecords", &ScoreWidget::m_useUpdatedRecords)
        .Field("bestTag", &ScoreWidget::m_bestTag)
        .Field("dailyBestTag", &ScoreWidget::m_dailyBestTag)
        .Field("toDisableOnBest", &ScoreWidget::m_toDisableOnBest)
        .Field("toDisableOnSessionBest", &ScoreWidget::m_toDisableOnSessionBest);
}

void ScoreWidget::OnStart() {
    if (m_where == TYPE::GAME) ScoreManager::ScoreChanged.Subscribe(this, [this](int score) { Write(m_score, score); });
    ScoreManager::PlacementChanged.Subscribe(this, &ScoreWidget::Initialise);
    Initialise();
    m_started = true;
}

void ScoreWidget::OnEnable() {
    // Enabling before OnStart does nothing, so the first refresh happens once. At game over a
    // second one would find the score already at 0 and take the record tags away.
    if (m_started) Initialise();
}

void ScoreWidget::Initialise() {
    ScoreManager& scores = ScoreManager::Instance();
    Write(m_score, m_where == TYPE::GAMEOVER ? scores.Score() : 0);
    Write(m_bestScore, scores.BestScore());
    Write(m_sessionBestScore, scores.BestSessionScore());
    if (m_where != TYPE::GAMEOVER) return;

    // The comparison must come before UpdateScores, which raises the records and clears the score.
    MarkRecords(scores.Score() > scores.BestScore(), scores.Score() > scores.BestSessionScore());
    scores.UpdateScores();
}

// One tag at most is shown. A score of 50 against a best of 40 shows the best tag alone; against a
// best of 60 and a session best of 30 it shows the daily tag.
void ScoreWidget::MarkRecords(bool newBest, bool newSessionBest) const {
    Show(m_bestTag, newBest);
    // The sound depends on the tag being set, so a widget without one stays silent.
    if (m_bestTag && newBest) Vornel::PlaySFX(Vornel::Sounds().NewRecord);
    Show(m_dailyBestTag, newSessionBest && !newBest);
    for (const auto& object : m_toDisableOnBest) Show(object, !newBest);
    for (const auto& object : m_toDisableOnSessionBest) Show(object, !newSessionBest);
}

void ScoreWidget::Write(const Handle<Text>& text, int number) const {
    if (text) text->SetText(std::to_string(number) + m_suffix);
}

}  // namespace VNGameplay
