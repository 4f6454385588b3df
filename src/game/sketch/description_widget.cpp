/*
 * Shows a witness statement on a card with its place in the series, and plays the card in and out.
 */
#include "game/sketch/description_widget.h"

#include <fmt/core.h>

#include "core/ui/ui_animator.h"
#include "engine/scene/describe.h"
#include "engine/ui/text.h"
#include "game/gameplay_events.h"

using namespace engine;

namespace {

constexpr const char* ANIM_INTRO = "Intro";
constexpr const char* ANIM_OUTRO = "Outro";

}  // namespace

PARADE_COMPONENT(DescriptionWidget);

void DescriptionWidget::Describe(TypeBuilder<DescriptionWidget>& type) {
    type.Field("count", &DescriptionWidget::m_count);
}

void DescriptionWidget::OnCreate() {
    m_animator = Object().GetComponent<VNCore::UI::UIAnimator>();
    // This takes the first text found, so in the hierarchy the count must not come before the
    // statement.
    m_maintext = Object().GetComponentInChildren<Text>();
}

void DescriptionWidget::Intro(std::string text, int number, int total) {
    m_maintext->SetText(std::move(text));
    m_count->SetText(fmt::format("{}/{}", number, total));
    // The end of the intro is announced as a game event, whereas Outro reports only to its
    // caller's callback.
    m_animator->PlayAnimation(ANIM_INTRO, GameplayEvents::SendDecisionIntroComplete);
}

void DescriptionWidget::Outro(Action callback) {
    m_animator->PlayAnimation(ANIM_OUTRO, std::move(callback));
}
