#pragma once

#include <string>

#include "drive/player.h"

namespace bench {

/// The real game at 540x960 on a data folder, with its first scene loaded, and a player who makes a career of it.
class Game : public drive::Player {
public:
    enum class PlugIns { WITH, WITHOUT };

    explicit Game(const std::string& folder, PlugIns plugIns = PlugIns::WITH);

    drive::Drive& Driver() override { return m_drive; }

    /// From the first statement to the start screen, and a better office if the money allows.
    void FinishCase();
    void PlayCase();
    int CasesSolved() const { return m_casesSolved; }

    /// From now on, draws a frame now and then: enough to fill the caches as real play does, in far less time.
    void DrawGlimpses();

private:
    drive::Drive m_drive;
    int m_casesSolved = 0;
};

/// Draws the screen as it is, and returns when the picture is complete.
void DrawAndFinish();

}  // namespace bench
