/*
 * Passes the player's choice of gender and height to the GameManager and makes the figure and
 * buttons agree with it. Each button action ends in one of the two Choose overloads, which
 * disables the button of the current choice and enables its alternatives.
 */
#include "game/sketch/height_gender_widget.h"

#include "core/ui/ui_animator.h"
#include "engine/scene/describe.h"
#include "engine/ui/controls.h"
#include "game/director/game_manager.h"

using namespace engine;
using ConfigEnums::Gender;
using ConfigEnums::Height;

PARADE_COMPONENT(HeightGenderWidget);

void HeightGenderWidget::Describe(TypeBuilder<HeightGenderWidget>& type) {
    type.Field("maleSilouette", &HeightGenderWidget::m_maleSilouette)
        .Field("femakeSilouette", &HeightGenderWidget::m_femakeSilouette)
        .Field("sizeAnim", &HeightGenderWidget::m_sizeAnim)
        .Field("tallButton", &HeightGenderWidget::m_tallButton)
        .Field("mediumbutton", &HeightGenderWidget::m_mediumbutton)
        .Field("smallButton", &HeightGenderWidget::m_smallButton)
        .Field("maleButton", &HeightGenderWidget::m_maleButton)
        .Field("femaleButton", &HeightGenderWidget::m_femaleButton)
        .Action("MaleButtonPressed", &HeightGenderWidget::MaleButtonPressed)
        .Action("FemaleButtonPressed", &HeightGenderWidget::FemaleButtonPressed)
        .Action("TallButtonPressed", &HeightGenderWidget::TallButtonPressed)
        .Action("MediumButtonPressed", &HeightGenderWidget::MediumButtonPressed)
        .Action("SmallButtonPressed", &HeightGenderWidget::SmallButtonPressed);
}

// Starts from male and medium through the same path as a press, so the GameManager, the figure and
// the buttons agree before the player touches anything. Creating the widget again overwrites an
// earlier choice with these two.
void HeightGenderWidget::OnCreate() {
    MaleButtonPressed();
    MediumButtonPressed();
}

void HeightGenderWidget::Choose(Gender gender) {
    GameManager::Instance().ChooseGender(gender);
    const bool female = gender == Gender::FEMALE;
    m_maleSilouette->SetActive(!female);
    m_femakeSilouette->SetActive(female);
    m_maleButton->SetInteractable(female);
    m_femaleButton->SetInteractable(!female);
}

// The pose is passed separately and must belong to the height, since nothing here checks the pair.
// For TALL, the tall button goes dead and the other two can be pressed.
void HeightGenderWidget::Choose(Height height, const char* pose) {
    GameManager::Instance().ChooseHeight(height);
    m_tallButton->SetInteractable(height != Height::TALL);
    m_mediumbutton->SetInteractable(height != Height::MEDIUM);
    m_smallButton->SetInteractable(height != Height::SMALL);
    m_sizeAnim->PlayAnimation(pose);
}
