#pragma once

#include <cstdint>
#include <string>

#include "core/ui/screen.h"
#include "game/game_fwd.h"

/// The screen of a parole hearing, which shows its outcome and pays for a right decision. Each outcome's callback runs
/// once, when the player moves on.
class ParoleWidget : public VNUserInterface::Screen {
public:
    static constexpr int VIP_MULT = 2;

    static void Describe(engine::TypeBuilder<ParoleWidget>& type);

    void PlayReleaseCorrect(std::int64_t money, engine::Action callback);
    void PlayKeepInJailCorrect(std::int64_t money, engine::Action callback);
    void PlayReleaseWrong(engine::Action callback);
    void PlayKeepInJailWrong(engine::Action callback);

    void ClaimPressed();
    void ContinuePressed();

private:
    void OnCreate() override;
    void Play(const char* outcome, engine::Action callback);
    void Offer(std::int64_t money, const char* context);
    void ShowMoney(std::int64_t money) const;
    std::int64_t Earnings() const;
    void AnimEvent_TryShowMult();
    void AnimEvent_UpdateEarnings();

    engine::Handle<engine::Text> m_moneyEarned;
    engine::Handle<engine::SceneObject> m_mult;

    engine::Handle<VNCore::UI::UIAnimator> m_animator;
    engine::Action m_buttonCallback;
    std::int64_t m_moneyToEarn = 0;
    std::string m_moneyAnalytics;
    int m_earningMult = 1;
};
