#pragma once

#include <functional>
#include <string_view>

#include "drive/drive.h"

namespace drive {

/// Whether a stand-in video has yet to earn its reward.
bool IsAdCountingDown();

/// Knows how to play the game by pointer alone. A step that cannot be taken throws, and says what was on the screen.
class Player {
public:
    enum class Who { CULPRIT, INNOCENT };
    enum class File { PLAIN, SPECIAL };

    virtual ~Player() = default;
    virtual Drive& Driver() = 0;

    static Look See() { return Look::Now(); }
    static int CasesSolved();
    void Press(std::string_view action) { Driver().Press(action); }
    void WaitUntil(std::string_view what, const std::function<bool(const Look&)>& condition);
    void WaitForScreen(std::string_view name);
    void WaitForControl(std::string_view action);

    void ChooseOfficer();
    void OpenCase(File file = File::PLAIN);
    /// The first screen's choice before any case is solved, or else the plain case file.
    void StartCase();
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

    /// One sensible move, or a short wait, in whatever state the game is.
    void MakeAMove();
    /// From any state to the start screen, with one more case solved.
    void FinishACase();

protected:
    /// Looking takes longer than a frame does, so a player with far to go may look less often while he waits.
    int m_framesPerLook = 1;

private:
    /// Drags the row toward him. Once he is in the middle it taps him instead, and gives true.
    bool Approach(const Look::Suspect& suspect);
    void CloseAnyAd(const Look& look);
};

}  // namespace drive
