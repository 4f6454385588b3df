/*
 * Lets the player switch between two officers and then fixes the choice once. Choose keeps the
 * current pick and turns on the confirm button, while Confirm writes the pick to the saved
 * settings, reports it to analytics and raises the event that ends the choice.
 */
#include "game/screens/choose_gender_screen.h"

#include "analytics/analytics_access.h"
#include "analytics/records/player_schemas.h"
#include "core/vornel.h"
#include "engine/scene/describe.h"
#include "engine/ui/controls.h"
#include "game/gameplay_events.h"
#include "game/hooks/bucket_gameplay.h"
#include "game/hooks/project_analytics_handler.h"

using namespace engine;

PARADE_COMPONENT(ChooseGenderScreen);

void ChooseGenderScreen::Describe(TypeBuilder<ChooseGenderScreen>& type) {
    type.Base<Screen>()
        .Field("confirmButton", &ChooseGenderScreen::m_confirmButton)
        .Action("ChooseMale", &ChooseGenderScreen::ChooseMale)
        .Action("ChooseFemale", &ChooseGenderScreen::ChooseFemale)
        .Action("Confirm", &ChooseGenderScreen::Confirm);
}

void ChooseGenderScreen::OnStart() {
    // Confirm does not test m_picked itself; it relies on its button staying off until a choice is
    // made.
    m_confirmButton->Object().SetActive(false);
}

void ChooseGenderScreen::Choose(bool female) {
    // m_female starts as false, so without m_picked a first choice of the male officer would pass
    // for a repeat and be ignored.
    if (m_picked && m_female == female) return;
    m_confirmButton->Object().SetActive(true);
    m_female = female;
    m_picked = true;
    (female ? GameplayEvents::SendPickFemaleEvent : GameplayEvents::SendPickMaleEvent)();
}

void ChooseGenderScreen::Confirm() {
    // Further presses return here, so the choice is saved and reported once for each screen.
    if (std::exchange(m_confirmed, true)) return;
    Vornel::SetBool(BucketGameplay::OFFICER_GENDER, m_female);
    const char* gender = m_female ? ProjectAnalyticsHandler::FEMALE_OFFICER : ProjectAnalyticsHandler::MALE_OFFICER;
    ProjectAnalyticsHandler::SendCosmeticChosenEvent(gender);
    SendAnalytics(gender);
    // Sent last, so that its listeners find the choice already saved.
    GameplayEvents::SendGenderChosedEvent();
}

void ChooseGenderScreen::SendAnalytics(const char* gender) {
    VNCore::Arbor::Analytics()->AddEvent(VNAnalytics::Analytics::GameItemSchema("character_type", 1, gender));
}
