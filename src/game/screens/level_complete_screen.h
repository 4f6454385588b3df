#pragma once

#include <cstdint>

#include "core/ui/screen.h"
#include "game/game_fwd.h"

class LevelData;

/// The verdict. After a right arrest it shows the reward, which the player collects, or doubles or triples for a video;
/// after a wrong one it brings up the PickAgainWidget of its template.
class LevelCompleteScreen : public VNUserInterface::Screen {
public:
    enum class AwardType { COLLECT, DOUBLE, TRIPLE };

    static constexpr int VIP_DOUBLE = 2;

    static void Describe(engine::TypeBuilder<LevelCompleteScreen>& type);

    /// For a solved case, before the first frame.
    void Init(engine::Asset<LevelData> currentLevel);

    void Collect();
    void CollectDouble();
    void CollectTriple();

private:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

    void FinishedGuiltyAnim();
    void ShowCollectButton();
    void ShowEarnings(std::int64_t amount) const;
    void CollectForVideo(AwardType award, const char* location);
    void DisableClaimButtons() { EnabledCollectButtons(false); }
    void EnabledCollectButtons(bool enabled);
    void AdFailed();
    void AwardMoney(AwardType award);

    // Animation events.
    void PlayLevelCompleteIntro();
    void UpdateTextToMultiplier();
    void AnimEvent_TriggerSparklesParticle();
    void AnimEvent_TriggerStarburstParticle();
    void AnimEvent_TriggerMultiplierParticle();
    void AnimEvent_HidCharacter() {}
    void AnimEvent_TriggerGuiltyHaptics();
    void AnimEvent_TriggerInnocentHaptics();

    engine::Handle<engine::SceneObject> m_sparkles;
    engine::Handle<engine::SceneObject> m_starburst;
    engine::Handle<engine::Text> m_earningText;
    engine::Handle<engine::Text> m_caseTitle;
    engine::Handle<engine::Button> m_claimButton;
    engine::Handle<engine::Button> m_doubleButton;
    engine::Handle<engine::Button> m_tripleButton;
    engine::Handle<engine::Transform> m_crossPromoContainer;
    engine::Handle<engine::SceneObject> m_multiplierParticle;
    engine::Handle<engine::Text> m_multiplierNumber;
    engine::Handle<engine::SceneObject> m_multiplierKind;

    engine::Handle<VNCore::UI::UIAnimator> m_animator;
    engine::Asset<LevelData> m_currentLevelData;
    /// Plain collects in a row.
    int m_numTimesSkippedRV = 0;
    bool m_wasSpecialLevel = false;
    bool m_guiltyAnimFinished = false;
    bool m_paid = false;
};
