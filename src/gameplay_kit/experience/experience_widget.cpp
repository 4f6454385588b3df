/*
 * Shows the level labels and moves the progress bar in small steps. XPChanged sets a new target in
 * m_value, and the FollowValue routine brings m_followValue, the part shown, up to it. A level
 * gain goes through ShowValues instead, which sets both at once so the bar starts at the new
 * level's share without a climb.
 */
#include "gameplay_kit/experience/experience_widget.h"

#include "engine/scene/describe.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "gameplay_kit/experience/experience.h"

using namespace engine;

namespace VNGameplay {

PARADE_COMPONENT(ExperienceWidget);

void ExperienceWidget::Describe(TypeBuilder<ExperienceWidget>& type) {
    type.Field("levelText", &ExperienceWidget::m_levelText)
        .Field("nextLevelText", &ExperienceWidget::m_nextLevelText)
        .Field("progressImage", &ExperienceWidget::m_progressImage)
        .Field("prefix", &ExperienceWidget::m_prefix)
        .Field("suffix", &ExperienceWidget::m_suffix)
        .Field("valueInterpSpeed", &ExperienceWidget::m_valueInterpSpeed)
        .Field("valueDelay", &ExperienceWidget::m_valueDelay)
        .Field("stepValue", &ExperienceWidget::m_stepValue);
}

void ExperienceWidget::OnCreate() {
    ExperienceManager::XPChanged.Subscribe(this, &ExperienceWidget::HandleXPChanged);
    ExperienceManager::LevelUp.Subscribe(this, [this](int /*level*/, int /*reward*/) { ShowValues(); });
    ShowValues();
}

void ExperienceWidget::ShowValues() {
    const ExperienceManager& experience = ExperienceManager::Instance();
    const auto label = [this](int number) { return m_prefix + " " + std::to_string(number) + " " + m_suffix; };
    // Levels count from 0 inside, so level 0 reads as 1 here and as 2 for the next.
    if (m_levelText) m_levelText->SetText(label(experience.Level() + 1));
    if (m_nextLevelText) m_nextLevelText->SetText(label(experience.Level() + 2));
    m_followValue = m_value = experience.CurrentXPNormalized();
    m_progressImage->SetFillAmount(m_followValue);
}

void ExperienceWidget::HandleXPChanged(float normalisedXP) {
    // The climb starts from the previous target, even if the bar had not reached it yet. A
    // repeated value is ignored, such as the one sent right after a level gain.
    if (normalisedXP != m_value) m_followValue = std::exchange(m_value, normalisedXP);
}

Routine ExperienceWidget::FollowValue() {
    while (true) {
        const float remaining = m_value - m_followValue;
        // A fall makes the remainder negative, so with a positive step the bar drops at once. The
        // second test ends the climb when the step is 0.
        if (remaining < m_stepValue || Approximately(m_followValue, m_value)) {
            m_followValue = m_value;
        } else {
            // From 0.2 toward 0.6 with speed 4, the first step is 0.4 / 4 = 0.1 and later ones
            // shrink until m_stepValue takes over. The inner max prevents a division by zero.
            m_followValue += std::max(remaining / static_cast<float>(std::max(m_valueInterpSpeed, 1)), m_stepValue);
        }
        m_progressImage->SetFillAmount(m_followValue);
        co_await Seconds(m_valueDelay);
    }
}

}  // namespace VNGameplay
