#pragma once

#include <string>

#include "engine/scene/component.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace VNGameplay {

/// Shows the experience level, counted from 1, and a bar that climbs toward the next.
class ExperienceWidget : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<ExperienceWidget>& type);

private:
    void OnCreate() override;
    void OnEnable() override { StartRoutine(FollowValue()); }

    void ShowValues();
    void HandleXPChanged(float normalisedXP);
    engine::Routine FollowValue();

    /// Both optional.
    engine::Handle<engine::Text> m_levelText;
    engine::Handle<engine::Text> m_nextLevelText;
    engine::Handle<engine::Image> m_progressImage;
    std::string m_prefix;
    std::string m_suffix;
    /// Each step covers one such part of the remaining way, and at least `m_stepValue`.
    int m_valueInterpSpeed = 4;
    float m_valueDelay = 0.03f;
    float m_stepValue = 0.02f;

    float m_value = 0;
    float m_followValue = 0;
};

}  // namespace VNGameplay
