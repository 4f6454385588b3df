// parade-refusal TITLE LINE: the message box of a game that will not start, in a process of its own, so that the game
// can end it at a quit request whatever the box does meanwhile. The game starts it in a process group of its own and
// ends the whole group. The desktop's message box may run in a further process of its own (a copy of this one, or a
// dialog program); none of them outlives this one.
#include <SDL.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <initializer_list>

namespace {

pid_t s_self = 0;

void EndAll(int) {
    // A copy of this process that shows the box has this handler too.
    if (getpid() != s_self) _exit(1);
    signal(SIGTERM, SIG_IGN);
    kill(0, SIGTERM);
    while (waitpid(-1, nullptr, 0) > 0 || errno == EINTR) {
    }
    _exit(1);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) return 2;
    s_self = getpid();
    struct sigaction action{};
    action.sa_handler = EndAll;
    for (const int signal : {SIGTERM, SIGINT, SIGHUP}) sigaction(signal, &action, nullptr);
    // The game passes its own id: once it has gone, whether by a kill or a crash, so does its box.
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    if (getppid() != static_cast<pid_t>(std::strtol(argv[1], nullptr, 10))) return 1;
    return SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, argv[2], argv[3], nullptr) == 0 ? 0 : 1;
}
