#include "engine/render/gl/loan.h"

#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>

#include "engine/render/gl/driver.h"
#include "engine/render/gl/objects.h"
#include "engine/render/rendering.h"
#include "platform/log.h"
#include "platform/service.h"
#include "platform/window.h"
#include "platform/workers.h"

namespace engine::gl {
namespace {

using namespace unguarded;

constexpr std::size_t CHANNELS = 4;

/// The context lent for work on another thread, until it is taken back.
struct Loan {
    std::mutex mutex;
    std::condition_variable ended;
    bool hasEnded = false;
    /// What the borrower could not do with the context, if anything.
    std::string failure;
    /// Asks the work to return after its step.
    std::atomic<bool> stop = false;
};

/// The main thread's alone; the borrower never reads it.
std::shared_ptr<Loan> s_loan;
thread_local bool t_isBorrower = false;

/// The picture that the stand-in shows, in the stand-in's own objects.
struct StandInPicture {
    GLuint texture = 0;
    GLuint framebuffer = 0;
    int width = 0;
    int height = 0;
};
StandInPicture s_standInPicture;

/// Once the context is lent: the stand-in's copy of what `shown` holds, read while the game's context was current.
void CopyForStandIn(const std::vector<std::uint8_t>& pixels, int width, int height) {
    glGenTextures(1, &s_standInPicture.texture);
    glBindTexture(GL_TEXTURE_2D, s_standInPicture.texture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    glGenFramebuffers(1, &s_standInPicture.framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, s_standInPicture.framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, s_standInPicture.texture, 0);
    s_standInPicture.width = width;
    s_standInPicture.height = height;
}

/// Takes the context back from whatever holds it, or failing that makes a new one, whose names all start empty.
/// Says whether the old one was had back; `failure` says why not.
bool TakeBack(std::string& failure) noexcept {
    auto& window = platform::Service<platform::Window>();
    // The stand-in's objects go with its context.
    s_standInPicture = {};
    if (window.TakeBackGraphics(failure)) return true;
    ForgetContext();
    try {
        window.RecreateGraphics();
        failure += ", so they were made anew";
    } catch (const std::exception& error) {
        // This runs inside destructors too, which must not throw; RequireContext tries again.
        failure += std::string(", nor could they be made anew, ") + error.what();
    }
    return false;
}

}  // namespace

void Guard() noexcept {
    if (!t_isBorrower && s_loan) TakeContextBack();
}

bool LendContext(std::function<void(const std::atomic<bool>& stop)> work, const Target* shown) {
    RequireContext();
    std::vector<std::uint8_t> picture;
    const int width = shown ? static_cast<int>(shown->Area().width) : 0;
    const int height = shown ? static_cast<int>(shown->Area().height) : 0;
    if (shown && width > 0 && height > 0) {
        picture.resize(static_cast<std::size_t>(width) * height * CHANNELS);
        glBindFramebuffer(GL_READ_FRAMEBUFFER, shown->Id());
        glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, picture.data());
    }
    auto& window = platform::Service<platform::Window>();
    std::string failure;
    // Nothing borrowed them, so nothing is waited for.
    const auto fail = [&] {
        std::string takeBackFailure;
        const bool isBack = TakeBack(takeBackFailure);
        // The workers have said already that no thread could start.
        if (isBack && failure.empty()) return false;
        platform::Log::Error("the graphics could not be lent to another thread, {}{}",
                             failure.empty() ? "as no thread could start" : failure,
                             isBack ? "" : "; taking them back, " + takeBackFailure);
        return false;
    };
    if (!window.LendGraphics(failure)) return failure.empty() ? false : fail();
    if (!picture.empty()) CopyForStandIn(picture, width, height);

    const auto loan = std::make_shared<Loan>();
    s_loan = loan;
    const bool started = platform::Workers::Start(Rendering::WARM_UP_ASIDE, [loan, &window, work = std::move(work)] {
        // Whatever `work` throws, the context is let go and the lender hears of it.
        struct Ending {
            Loan& loan;
            platform::Window& window;
            bool isCurrent = false;

            ~Ending() {
                std::string failure;
                if (isCurrent) {
                    glFinish();
                    if (!window.UseLentGraphics(false, failure)) failure = "the thread that borrowed them, " + failure;
                }
                t_isBorrower = false;
                {
                    const std::lock_guard lock(loan.mutex);
                    loan.hasEnded = true;
                    if (loan.failure.empty()) loan.failure = std::move(failure);
                }
                loan.ended.notify_all();
            }
        } ending{*loan, window};
        t_isBorrower = true;
        std::string failure;
        if (!window.UseLentGraphics(true, failure)) {
            const std::lock_guard lock(loan->mutex);
            loan->failure = "the thread that borrowed them, " + failure;
            return;
        }
        ending.isCurrent = true;
        work(loan->stop);
    });
    if (started) return true;
    s_loan.reset();
    return fail();
}

bool IsContextLent() {
    return !t_isBorrower && s_loan;
}

bool HasLentWorkEnded() {
    if (!IsContextLent()) return true;
    const std::lock_guard lock(s_loan->mutex);
    return s_loan->hasEnded;
}

bool TakeContextBack() noexcept {
    if (!IsContextLent()) return true;
    std::string failure;
    s_loan->stop = true;
    {
        std::unique_lock lock(s_loan->mutex);
        s_loan->ended.wait(lock, [] { return s_loan->hasEnded; });
        failure = std::move(s_loan->failure);
    }
    s_loan.reset();
    std::string takeBackFailure;
    const bool isBack = TakeBack(takeBackFailure);
    if (failure.empty() && isBack) return true;
    if (failure.empty()) failure = "the work that borrowed them ended";
    platform::Log::Error("the graphics lent to another thread failed at {}{}", failure,
                         isBack ? "" : "; taking them back, " + takeBackFailure);
    return false;
}

void ShowStandIn(const Colour& colour, const platform::PixelRect& to) {
    if (!IsContextLent()) return;
    // The stand-in's context is current on this thread, and the guard would take the game's back.
    glDisable(GL_SCISSOR_TEST);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glClearColor(colour.r, colour.g, colour.b, colour.a);
    glClear(GL_COLOR_BUFFER_BIT);
    if (!s_standInPicture.framebuffer) return;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, s_standInPicture.framebuffer);
    glBlitFramebuffer(0, 0, s_standInPicture.width, s_standInPicture.height, to.x, to.y, to.x + to.width,
                      to.y + to.height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

void FinishDrawing() {
    // While the context is lent, what this thread draws is the stand-in's.
    glFinish();
}

std::vector<std::uint8_t> ReadWindow(int x, int y, int width, int height) {
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(width) * height * CHANNELS);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    glReadPixels(x, y, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    return pixels;
}

}  // namespace engine::gl
