/*
 * Fills the case files from the level selection and starts the game with the one that the player
 * opens. PickCaseWidget::OnStart pairs buttons with levels by index and gives each button its
 * level through Configure. A press then leads to PickCase, directly for an ordinary file and by
 * way of a video for the special one.
 */
#include "game/screens/pick_case_widget.h"

#include "core/vornel.h"
#include "engine/scene/describe.h"
#include "engine/ui/text.h"
#include "game/director/game_manager.h"
#include "game/director/pending_reward.h"
#include "game/hooks/ad_locations.h"
#include "game/levels/level_data.h"
#include "game/levels/level_manager.h"

using namespace engine;

PARADE_COMPONENT(FileButton);
PARADE_COMPONENT(PickCaseWidget);

void FileButton::Describe(TypeBuilder<FileButton>& type) {
    type.Field("specialCase", &FileButton::m_specialCase)
        .Field("title", &FileButton::m_title)
        .Action("OnPressed", &FileButton::OnPressed);
}

void FileButton::Configure(Asset<LevelData> level) {
    m_levelData = std::move(level);
    m_title->SetText(m_levelData->GetDescriptionText());
    // The offer counts when the file is laid out, not when it is pressed.
    if (m_specialCase) Vornel::IncreaseRewardAdOfferedCount();
}

void FileButton::OnPressed() {
    Vornel::TriggerHaptics(Vornel::HapticType::LIGHT);
    if (m_specialCase) {
        Vornel::ShowRewardAd(AdLocations::Reward::SPECIAL_CASE, Bind(&FileButton::StartSpecialCase));
    } else {
        PickCase(false);
    }
}

void FileButton::PickCase(bool special) {
    // Another file may have been opened while the video was awaited.
    if (!m_levelData || LevelManager::Instance().GetCurrentLevel()) return;
    // Written for an ordinary case too, so that a flag left from an earlier pick does not carry
    // over.
    m_levelData->SetSpecial(special);
    LevelManager::Instance().ChooseLevel(m_levelData);
    GameManager::Instance().StartGame();
}

void PickCaseWidget::Describe(TypeBuilder<PickCaseWidget>& type) {
    type.Field("multiplierText", &PickCaseWidget::m_multiplierText).Field("buttons", &PickCaseWidget::m_buttons);
}

void PickCaseWidget::OnCreate() {
    m_multiplierText->SetText("X" + std::to_string(PendingReward::SpecialCaseMultiplier()));
}

void PickCaseWidget::OnStart() {
    const auto& selection = LevelManager::Instance().GetLevelSelection();
    for (std::size_t i = 0; i < m_buttons.size(); ++i) {
        // With three buttons and two levels the third button is hidden; levels beyond the last
        // button are not shown.
        if (i < selection.size()) {
            m_buttons[i]->Configure(selection[i]);
        } else {
            m_buttons[i]->Object().SetActive(false);
        }
    }
}
