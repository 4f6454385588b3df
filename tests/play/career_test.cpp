#include <gmock/gmock.h>

#include <cstdlib>
#include <map>
#include <set>

#include "game/hooks/project_upgrades.h"
#include "game/levels/level_data.h"
#include "game/levels/level_manager.h"
#include "gameplay_kit/upgrades/upgrade_manager.h"
#include "play/seeded_play_test.h"

using drive::Look;

namespace {

constexpr std::size_t CATALOGUE = 41;
constexpr int SPECIAL_MULTIPLIER = 3;
constexpr int OFFICE_LEVELS = 10;
/// Whether the prisoner is still a crook, by the number of cases solved in the cycle.
const std::map<int, bool> HEARINGS = {{3, false}, {7, true},   {10, true},  {14, false},
                                      {17, true}, {21, false}, {24, false}, {28, true}};
constexpr int HEARING_CYCLE = 28;

/// A whole career takes seven minutes under the sanitisers, so there it is played only for a seed that is asked for.
std::size_t CasesToPlay() {
    constexpr std::size_t TWO_HEARINGS = 8;
    const bool isSanitised = __has_feature(address_sanitizer) || __has_feature(thread_sanitizer);
    return isSanitised && !std::getenv("PARADE_SEEDS") ? TWO_HEARINGS : CATALOGUE + 1;
}

/// Plays from the first screen to beyond the last case, and keeps accounts of its own.
class Career : public test::SeededPlayTest {
protected:
    static int OfficeLevel() { return VNGameplay::UpgradeManager::Instance().GetLevel(ProjectUpgrades::OFFICE); }
    static int Reward(int caseIndex) { return FIRST_REWARD + REWARD_STEP * caseIndex; }

    /// A pass ends when too few cases are left to fill the three files, so two must wait for the next one. The first
    /// two that it will offer are passed over for the third file, which is the special one.
    File NextFile() const {
        const auto& offered = LevelManager::Instance().GetLevelSelection();
        const bool isFirstPass = m_solved.size() < CATALOGUE - 2;
        return isFirstPass && offered.front()->Difficulty() > 0 ? File::SPECIAL : File::PLAIN;
    }

    void SolveAndCollect(File file) {
        const int reward = Reward(CasesSolved()) * (file == File::SPECIAL ? SPECIAL_MULTIPLIER : 1);
        m_solved.push_back(LevelManager::Instance().GetCurrentLevel()->name);
        SolveCase();
        ++m_prisoners;

        WaitForControl("LevelCompleteScreen.Collect");
        if (See().FindControl("LevelCompleteScreen.CollectTriple")) {
            TakeReward("LevelCompleteScreen.CollectTriple");
            m_money += reward * 3;
        } else if (CasesSolved() % 5 == 0) {
            TakeReward("LevelCompleteScreen.CollectDouble");
            m_money += reward * 2;
        } else {
            TakeReward();
            m_money += reward;
        }
    }

    /// Releases every other prisoner, whatever he deserves.
    void SitAnyHearing() {
        const auto hearing = HEARINGS.find((CasesSolved() - 1) % HEARING_CYCLE + 1);
        if (hearing == HEARINGS.end()) return;
        WaitUntil("a hearing", [&](const Look& look) {
            if (look.screen == "JailScreen") MakeAMove();
            return look.FindControl("ParoleSystem.Release") != nullptr;
        });
        const bool release = ++m_hearings % 2 == 1;
        const bool isRight = release != hearing->second;
        Press(release ? "ParoleSystem.Release" : "ParoleSystem.KeepInJail");
        Press(isRight ? "ParoleWidget.ClaimPressed" : "ParoleWidget.ContinuePressed");
        if (isRight) m_money += Reward(CasesSolved() - 1) / 2;
        if (release) --m_prisoners;
    }

    /// The level after the fourth is had for a video.
    void UpgradeIfAffordable() {
        const int level = OfficeLevel();
        const int price = 200 + 30 * level * level;
        if (level == OFFICE_LEVELS || m_money < price) return;
        Press("UpgradeButton.OnPressed");
        m_money -= price;
        if (level + 1 == 4) {
            Press("PopUpUpgradeOffice.OnVideoPressed");
            WatchVideo();
        } else if (level + 1 < OFFICE_LEVELS) {
            Press("PopUpUpgradeOffice.OnNoThanksPressed");
        }
        Step(3);
        EXPECT_EQ(OfficeLevel(), level + (level + 1 == 4 ? 2 : 1));
    }

    std::vector<std::string> m_solved;
    std::int64_t m_money = 0;
    std::size_t m_prisoners = 0;
    int m_hearings = 0;
};

// The seed chooses the ads.
PARADE_SEEDED_SUITE(Career, 1);

TEST_P(Career, EveryCaseIsSolvedTheCatalogueLoopsAndTheMoneyAddsUp) {
    NextSession([&] {
        ChooseOfficer();
        for (File file = File::PLAIN;;) {
            SolveAndCollect(file);
            SitAnyHearing();
            ReturnToStart();
            UpgradeIfAffordable();
            ASSERT_EQ(Money(), m_money) << "after " << m_solved.back() << ", case " << m_solved.size();
            ASSERT_EQ(LevelManager::Instance().CompletedLevels().size(), m_prisoners);
            if (m_solved.size() == CasesToPlay()) break;
            file = NextFile();
            OpenCase(file);
        }

        if (m_solved.size() < CATALOGUE) return;
        EXPECT_EQ(std::set(m_solved.begin(), m_solved.end() - 1).size(), CATALOGUE);
        EXPECT_EQ(LevelManager::Load(m_solved.back())->Difficulty(), 1) << "the loop leaves out the easiest cases";
        EXPECT_EQ(m_hearings, 12);
        EXPECT_EQ(OfficeLevel(), OFFICE_LEVELS);
    });
}

}  // namespace
