#pragma once

#include <cstdint>
#include <functional>
#include <ostream>

#include "drive/player.h"
#include "gameplay_kit/wallet/simple_bank.h"
#include "support/engine_test.h"

namespace test {

/// A screen size and a language to play in.
struct Phone {
    platform::PixelSize size;
    const char* language;
};

inline void PrintTo(const Phone& phone, std::ostream* out) {
    *out << phone.size.width << "x" << phone.size.height << "_" << phone.language;
}

/// The whole game, in the hands of the scripted player.
class PlayTest : public EngineTest, public drive::Player {
public:
    drive::Drive& Driver() override { return EngineTest::Driver(); }

protected:
    /// What the first case pays, and how much more each later one does.
    static constexpr int FIRST_REWARD = 100;
    static constexpr int REWARD_STEP = 10;

    PlayTest() { m_setup.startAtOnce = false; }

    /// Starts the game in this process.
    void Boot() {
        Start();
        Driver().LoadFirstScene();
    }

    /// One run of the game in a process of its own, on this test's data folder.
    void Session(const std::function<void()>& body) {
        Launch([&] {
            Driver().LoadFirstScene();
            body();
        });
    }

    static std::int64_t Money() { return VNGameplay::SimpleBank::Instance().Money(); }
};

}  // namespace test
