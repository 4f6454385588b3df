/*
 * Answers each line of standard input with one line of output, flushed at once so that a program
 * on the other end of a pipe can wait for it.
 */
#include <iostream>

#include "app/options.h"
#include "drive/commands.h"
#include "drive/drive.h"
#include "platform/desktop/machine.h"

namespace {

void Serve(const app::Options& options) {
    drive::Drive drive(app::Host::Desktop(options), options.size);
    drive.LoadFirstScene();

    std::string line;
    // Quitting is checked before reading, or a finished game would still wait for another line.
    while (!drive.HasQuit() && !platform::Machine::WasAskedToQuit() && std::cout && std::getline(std::cin, line)) {
        std::cout << drive::Execute(drive, line) << '\n' << std::flush;
    }
    drive.Quit();
}

}  // namespace

int main(int argc, char** argv) {
    return app::RunProgram(argc, argv, "parade-drive",
                           "Runs the game off-screen, one command per line of standard input; see docs/drive.md.",
                           Serve);
}
