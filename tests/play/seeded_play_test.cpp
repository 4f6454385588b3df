/*
 * Gives whole-game tests mishaps that come from one generator, m_chance, started from the test's
 * parameter. The helpers that damage bytes draw from it directly, while a session first replaces
 * it and then seeds the engine's own randomness from it, before the first scene loads. The order
 * of draws is therefore part of what a seed means: one more draw shifts those after it.
 */
#include "play/seeded_play_test.h"

#include <array>
#include <cstdlib>
#include <filesystem>

#include "core/utils/coroutine_helper.h"
#include "engine/base/strings.h"
#include "platform/desktop/machine.h"
#include "platform/plug_ins/plug_ins.h"

namespace test {

namespace {

engine::Routine Repeat(std::function<void()> action) {
    while (true) {
        action();
        co_await engine::NextFrame();
    }
}

}  // namespace

SeededPlayTest::SeededPlayTest() {
    m_framesPerLook = 6;
    const std::string video = "/parade-video.so";
    std::filesystem::create_symlink(platform::Machine::ProgramFolder() + video, m_plugInFolder.Path() + video);
}

testing::internal::ParamGenerator<int> SeededPlayTest::Seeds(int count) {
    const char* chosen = std::getenv("PARADE_SEEDS");
    if (!chosen) return testing::Range(1, count + 1);
    // A lone "7" has the same front and back, so the range is 7 up to but not including 8, one
    // seed.
    const auto ends = engine::Split(chosen, '-');
    const auto seed = [](std::string_view text) { return static_cast<int>(engine::ParseInteger(text).value()); };
    return testing::Range(seed(ends.front()), seed(ends.back()) + 1);
}

void SeededPlayTest::CutShort(std::string& bytes) {
    if (bytes.empty()) return;
    // The remainder stays below the old size, so at least one byte goes: 10 bytes become 0 to 9.
    bytes.resize(OneIn(5) ? 0 : m_chance.Next() % bytes.size());
}

void SeededPlayTest::Scramble(std::string& bytes) {
    if (bytes.empty()) return;
    for (int left = AnyOf(std::array{1, 1, 4, 500}); left > 0; --left) {
        // A letter leaves a text file readable more often, and so gets further.
        const int byte = OneIn(2) ? m_chance.Range('a', 'z') : m_chance.Range(0, 256);
        bytes[m_chance.Next() % bytes.size()] = static_cast<char>(byte);
    }
}

void SeededPlayTest::NextSession(const std::function<void()>& body, const std::function<void()>& prepare) {
    // What a child process draws does not come back, so each would otherwise draw the same.
    m_chance = engine::Generator(m_chance.Next());
    Launch([&] {
        engine::Entropy::Replay(m_chance.Next());
        platform::Provide(std::make_shared<platform::PlugIns>(m_plugInFolder.Path()));
        if (prepare) prepare();
        Driver().LoadFirstScene();
        body();
    });
}

void SeededPlayTest::EveryFrame(std::function<void()> action) {
    VNCore::Utils::CoroutineHelper::Run(Repeat(std::move(action)));
}

}  // namespace test
