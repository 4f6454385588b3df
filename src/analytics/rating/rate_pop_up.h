#pragma once

#include "core/ui/pop_up_base.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace VNRating::UI {

/// Asks for stars. Many lead to the store page; few lead to a feedback mail, so that unhappy players write to us.
class RatePopUp final : public VNCore::UI::PopUpBase {
public:
    static void Describe(engine::TypeBuilder<RatePopUp>& type);

    /// The first star is number 1.
    void OnStarPressed(int number);
    void OnConfirmPressed();
    void OnNotNowPressed();
    void OpenReviewPage();

private:
    void OnCreate() override;
    void OnStart() override;
    void OnApplicationPause(bool paused) override;

    void FillStars();
    engine::Routine FillStar(std::size_t index);
    engine::Routine ShowFeedbackButtonLater();
    /// Makes the rating final.
    void ShowButton(const char* textKey);
    bool IsLowRating() const;

    /// Each is on the object of its button.
    std::vector<engine::Handle<VNCore::UI::UIAnimator>> m_stars;
    engine::Handle<engine::Text> m_title;
    engine::Handle<engine::Text> m_content;
    engine::Handle<engine::Text> m_buttonText;
    engine::Handle<engine::Button> m_button;
    engine::Handle<engine::SceneObject> m_lockInputLayer;

    engine::RoutineHandle m_showButtonsCoroutine;
    int m_rating = 0;
    bool m_rated = false;
    bool m_leftFeedback = false;
};

}  // namespace VNRating::UI
