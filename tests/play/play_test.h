#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "drive/drive.h"
#include "support/engine_test.h"

namespace test {

/// The whole game, played by pointer alone. A step that cannot be taken throws, and says what was on the screen.
class PlayTest : public EngineTest {
protected:
    enum class Who { CULPRIT, INNOCENT };
    enum class File { PLAIN, SPECIAL };

    /// What the first case pays, and how much more each later one does.
    static constexpr int FIRST_REWARD = 100;
    static constexpr int REWARD_STEP = 10;

    PlayTest() { m_setup.startAtOnce = false; }

    /// Starts the game in this process.
    void Boot();
    /// One run of the game in a process of its own, on this test's data folder.
    void Session(const std::function<void()>& body);

    static drive::Look See() { return drive::Look::Now(); }
    static std::int64_t Money();
    void Press(std::string_view action) { Driver().Press(action); }
    void WaitUntil(std::string_view what, const std::function<bool(const drive::Look&)>& condition);
    void WaitForScreen(std::string_view name);
    void WaitForControl(std::string_view action);

    void ChooseOfficer();
    void OpenCase(File file = File::PLAIN);
    /// A level stroke on the pad, between fractions of its width, at a fraction of its height from the top.
    void Stroke(float fromX, float toX, float y, int frames = 10);
    /// Sketches something for each statement, until the row comes.
    void HearStatements();
    /// Drags along the row until that suspect is in the middle, and taps him.
    void Choose(Who who);
    /// Chooses, arrests and waits for the verdict.
    void Arrest(Who who);
    void SolveCase();
    void WatchVideo();
    /// Presses a button of the verdict, sits through whatever ad follows and waits for the jail.
    void TakeReward(std::string_view action = "LevelCompleteScreen.Collect");
    /// Declines every offer on the way, and every parole.
    void ReturnToStart();
    /// From the very first screen to the start screen.
    void PlayFirstCase();

private:
    void CloseAnyAd(const drive::Look& look);
};

}  // namespace test
