/*
 * Hands encoded pictures to a separate, resource-limited process and reads the pixels back over a
 * socket pair. Decode queues a worker task that calls Run, which starts the process if none is
 * running, sends a request and the bytes, receives an answer and then the pixels; the result goes
 * out through Completions. One mutex is held through a whole exchange, so the messages of two
 * pictures cannot mix on the stream. When an exchange breaks off, the process is killed or reaped,
 * and the next Run starts another.
 */
#include "platform/desktop/picture_process.h"

#include <poll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <mutex>
#include <thread>

#include "platform/completions.h"
#include "platform/log.h"
#include "platform/workers.h"

namespace platform {
namespace {

using Clock = std::chrono::steady_clock;
using decoding::Trial;

constexpr auto TASK = "decoding a picture";
/// How soon a wait notices Stop.
constexpr int STOP_MILLISECONDS = 50;

// How a step on the socket came out. ENDED means that the other end closed or the socket failed,
// and only then does Run ask Reap for the reason; after LATE and STOPPED it kills the process
// itself.
enum class Transfer { DONE, ENDED, LATE, STOPPED };

/// Waits at most until `deadline` for the socket to be ready.
Transfer AwaitReady(int socket, short events, Clock::time_point deadline, const std::atomic<bool>& stopped) {
    for (;;) {
        if (stopped) return Transfer::STOPPED;
        // Rounded up, so that a last 0.4 ms counts as 1 and is still waited for instead of being
        // reported as LATE.
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now()).count();
        if (left <= 0) return Transfer::LATE;
        pollfd ready{socket, events, 0};
        // Short waits let the loop look at `stopped` again: with 120 ms left it polls for 50, 50
        // and then about 20 ms.
        const int count = poll(&ready, 1, static_cast<int>(std::min<long long>(left, STOP_MILLISECONDS)));
        // A hang-up or socket error counts as ready too; the send or recv that follows then finds
        // out.
        if (count > 0) return Transfer::DONE;
        if (count < 0 && errno != EINTR) return Transfer::ENDED;
    }
}

Transfer Send(int socket, const void* from, std::size_t length, Clock::time_point deadline,
              const std::atomic<bool>& stopped) {
    const auto* at = static_cast<const char*>(from);
    while (length > 0) {
        if (const Transfer ready = AwaitReady(socket, POLLOUT, deadline, stopped); ready != Transfer::DONE)
            return ready;
        // Without MSG_NOSIGNAL, writing to a process that has died would raise SIGPIPE here.
        // MSG_DONTWAIT keeps a large picture from blocking past the deadline once the socket
        // buffer is full; the rest goes out in later rounds.
        const ssize_t put = send(socket, at, length, MSG_NOSIGNAL | MSG_DONTWAIT);
        if (put < 0 && (errno == EINTR || errno == EAGAIN)) continue;
        if (put <= 0) return Transfer::ENDED;
        at += put;
        length -= static_cast<std::size_t>(put);
    }
    return Transfer::DONE;
}

Transfer Receive(int socket, void* into, std::size_t length, Clock::time_point deadline,
                 const std::atomic<bool>& stopped) {
    auto* at = static_cast<char*>(into);
    while (length > 0) {
        if (const Transfer ready = AwaitReady(socket, POLLIN, deadline, stopped); ready != Transfer::DONE) return ready;
        const ssize_t got = recv(socket, at, length, MSG_DONTWAIT);
        if (got < 0 && (errno == EINTR || errno == EAGAIN)) continue;
        // Zero means that the other end was closed before all `length` bytes came, so a partial
        // message is never taken for a whole one.
        if (got <= 0) return Transfer::ENDED;
        at += got;
        length -= static_cast<std::size_t>(got);
    }
    return Transfer::DONE;
}

}  // namespace

// Shared by the PictureProcess and its queued tasks, so it lasts until the last of them is done.
// `mutex` guards everything that changes except `stopped`, which must be readable while a decode
// holds the lock. `pid` is 0 and `socket` is -1 whenever no process is running.
struct PictureProcess::Child {
    std::string program;
    Limits limits;

    std::atomic<bool> stopped = false;
    mutable std::mutex mutex;
    Trial trial = Trial::NONE;
    pid_t pid = 0;
    int socket = -1;
    pid_t lastPid = 0;

    ~Child() { Kill(); }

    // Between fork and exec only calls that are safe in a child of a threaded process.
    bool Start() {
        int ends[2];
        if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0) return false;
        const auto address = static_cast<rlim_t>(limits.addressBytes);
        const auto cpu = static_cast<rlim_t>(limits.cpuSeconds);
        const rlimit memory{address, address};
        // Passing the first value brings SIGXCPU, passing the second SIGKILL; Reap takes both for
        // spent CPU time.
        const rlimit time{cpu, cpu * decoding::CPU_PICTURES};
        const rlimit none{0, 0};
        // Made before the fork, so that the child has nothing left to allocate.
        char* const arguments[] = {program.data(), nullptr};
        char* const environment[] = {nullptr};
        const pid_t started = fork();
        if (started == 0) {
            // The signal mask survives exec, so one inherited from the calling thread could keep
            // signals such as SIGXCPU blocked.
            sigset_t all;
            sigemptyset(&all);
            sigprocmask(SIG_SETMASK, &all, nullptr);
            // The copies made by dup2 lose close-on-exec and stay open across exec; everything
            // from descriptor 3 up is closed next.
            if (dup2(ends[1], STDIN_FILENO) < 0 || dup2(ends[1], STDOUT_FILENO) < 0) _exit(127);
            close_range(3, ~0U, 0);
            if (setrlimit(RLIMIT_AS, &memory) != 0 || setrlimit(RLIMIT_CPU, &time) != 0 ||
                setrlimit(RLIMIT_CORE, &none) != 0 || setrlimit(RLIMIT_FSIZE, &none) != 0) {
                _exit(127);
            }
            // Returns only on failure. Start has reported success by then, so a missing program
            // shows up in Run as ENDED, and Reap reports status 127.
            execve(arguments[0], arguments, environment);
            _exit(127);
        }
        // While this copy stayed open, the death of the child would not end the stream, and
        // Receive would wait until the deadline.
        close(ends[1]);
        if (started < 0) {
            close(ends[0]);
            return false;
        }
        pid = lastPid = started;
        socket = ends[0];
        return true;
    }

    /// How the process ended; reaps it. One that has closed its end but goes on gets a moment, then is killed.
    std::pair<Outcome, std::string> Reap() {
        constexpr auto GRACE = std::chrono::milliseconds(250);
        int status = 0;
        pid_t ended = 0;
        for (const auto until = Clock::now() + GRACE; ended == 0 && Clock::now() < until;) {
            ended = waitpid(pid, &status, WNOHANG);
            if (ended == 0) std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        // Remembered because a SIGKILL sent from here would otherwise look like the one for
        // passing the CPU limit.
        const bool isKilledHere = ended <= 0;
        if (isKilledHere) {
            kill(pid, SIGKILL);
            while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
            }
        }
        close(std::exchange(socket, -1));
        pid = 0;
        if (isKilledHere) return {Outcome::FAILED, "the decoder broke off its answer"};
        if (WIFEXITED(status) && WEXITSTATUS(status) == decoding::EXIT_PAST_MEMORY) {
            return {Outcome::PAST_MEMORY, "the decoder ran out of the memory that it is allowed"};
        }
        const bool pastCpu = (WIFEXITED(status) && WEXITSTATUS(status) == decoding::EXIT_PAST_CPU_TIME) ||
                             (WIFSIGNALED(status) && (WTERMSIG(status) == SIGXCPU || WTERMSIG(status) == SIGKILL));
        if (pastCpu) return {Outcome::PAST_CPU_TIME, "the decoder used up the CPU time that it is allowed"};
        if (WIFSIGNALED(status))
            return {Outcome::FAILED, fmt::format("the decoder died of signal {}", WTERMSIG(status))};
        return {Outcome::FAILED, fmt::format("the decoder ended with status {}", WEXITSTATUS(status))};
    }

    // Does nothing without a process, so it may be called repeatedly. Waiting for the killed
    // process leaves no zombie behind.
    void Kill() {
        if (pid <= 0) return;
        kill(pid, SIGKILL);
        while (waitpid(pid, nullptr, 0) < 0 && errno == EINTR) {
        }
        close(std::exchange(socket, -1));
        pid = 0;
    }

    Result Run(const std::string& bytes, int svgSide) {
        const std::lock_guard lock(mutex);
        // Taken before any early return, so it applies to one call even when that picture is
        // refused.
        const Trial misbehaviour = std::exchange(trial, Trial::NONE);
        if (stopped) {
            Kill();
            return {.failure = "the game is quitting"};
        }
        if (bytes.size() > LARGEST_FILE_BYTES) return {.outcome = Outcome::NOT_A_PICTURE, .failure = "too large"};
        if (pid <= 0 && !Start()) return {.failure = "the decoder could not start"};

        // One deadline covers both sends and both receives: if sending takes 2 of 5 seconds, 3 are
        // left for the answer and the pixels. Waiting for the mutex is not counted.
        const auto deadline = Clock::now() + std::chrono::duration_cast<Clock::duration>(
                                                 std::chrono::duration<double>(limits.deadlineSeconds));
        const decoding::Request request{.trial = misbehaviour,
                                        .svgSide = static_cast<std::uint32_t>(std::max(svgSide, 0)),
                                        .cpuSeconds = static_cast<std::uint32_t>(limits.cpuSeconds),
                                        .bytes = bytes.size()};
        decoding::Answer answer;
        Transfer transfer = Send(socket, &request, sizeof request, deadline, stopped);
        if (transfer == Transfer::DONE) transfer = Send(socket, bytes.data(), bytes.size(), deadline, stopped);
        if (transfer == Transfer::DONE) transfer = Receive(socket, &answer, sizeof answer, deadline, stopped);

        Result result;
        // The product is taken in 64 bits, so two large sides cannot wrap round to a small area.
        // This is settled before memory is set aside for the pixels.
        const bool fits = answer.width >= 1 && answer.height >= 1 && answer.width <= LARGEST_SIDE &&
                          answer.height <= LARGEST_SIDE && std::uint64_t{answer.width} * answer.height <= LARGEST_AREA;
        if (transfer == Transfer::DONE && answer.magic == decoding::ANSWERED &&
            answer.status == decoding::Status::DECODED && fits) {
            // Four bytes a pixel: 200 by 100 makes 80000 bytes.
            result.pixels.resize(std::size_t{answer.width} * answer.height * 4);
            transfer = Receive(socket, result.pixels.data(), result.pixels.size(), deadline, stopped);
        }
        if (transfer == Transfer::STOPPED) {
            Kill();
            return {.failure = "the game is quitting"};
        }
        if (transfer == Transfer::LATE) {
            Kill();
            return {.outcome = Outcome::PAST_DEADLINE, .failure = "the decoder took longer than it is allowed"};
        }
        if (transfer == Transfer::ENDED) {
            auto [outcome, failure] = Reap();
            return {.outcome = outcome, .failure = std::move(failure)};
        }
        // The stream can no longer be relied on to be at the start of a message, so the process is
        // not used for another picture.
        if (answer.magic != decoding::ANSWERED || (answer.status == decoding::Status::DECODED && !fits)) {
            Kill();
            return {.failure = "the decoder answered out of turn"};
        }
        // Comes before the status check, so the process is also replaced when its last picture was
        // refused.
        if (answer.isLast != 0) Kill();
        if (answer.status != decoding::Status::DECODED) {
            return {.outcome = Outcome::NOT_A_PICTURE, .failure = "not a PNG, JPEG or SVG picture that can be drawn"};
        }
        result.outcome = Outcome::DECODED;
        result.width = static_cast<int>(answer.width);
        result.height = static_cast<int>(answer.height);
        return result;
    }
};

PictureProcess::PictureProcess(std::string program, Limits limits) : m_child(std::make_shared<Child>()) {
    m_child->program = std::move(program);
    m_child->limits = limits;
}

// Does not wait for decoding under way: each task holds the Child too, and the last holder to let
// go kills the process.
PictureProcess::~PictureProcess() = default;

void PictureProcess::Decode(std::string bytes, int svgSide, Done done) {
    // Held by the task and by this function, so that `done` can still be called when no worker
    // takes the task.
    auto deliver = std::make_shared<Done>(std::move(done));
    const bool started = Workers::Start(TASK, [child = m_child, bytes = std::move(bytes), svgSide, deliver] {
        Completions::Post([deliver, result = child->Run(bytes, svgSide)]() mutable { (*deliver)(std::move(result)); });
    });
    if (!started) Completions::Post([deliver] { (*deliver)({.failure = "no thread could decode it"}); });
}

// Takes no lock, since Run may hold it for a whole decode. A wait in progress sees the flag and
// kills the process; pictures still queued are refused. The flag is not cleared again.
void PictureProcess::Stop() {
    m_child->stopped = true;
}

void PictureProcess::TryNext(Trial trial) {
    const std::lock_guard lock(m_child->mutex);
    m_child->trial = trial;
}

PictureDecoder::Result PictureProcess::DecodeNow(const std::string& bytes, int svgSide) {
    return m_child->Run(bytes, svgSide);
}

// Waits for a decode under way. Reads `lastPid`, which keeps its value after the process is gone,
// while `pid` goes back to 0.
int PictureProcess::ProcessId() const {
    const std::lock_guard lock(m_child->mutex);
    return m_child->lastPid;
}

}  // namespace platform
