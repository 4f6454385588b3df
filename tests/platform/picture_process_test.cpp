/*
 * Runs the decoder program through PictureProcess and checks what each picture comes back as:
 * pixels, a refusal, or the limit it ran into. DecodeNow blocks until there is an outcome, and
 * ProcessId tells whether the same process served two pictures or a new one took over. TryNext
 * makes the next decode misbehave on purpose, so the limits can be reached without a picture
 * crafted for each. Nearly every test uses the fixture's limits, whose long deadline leaves the
 * CPU limit to act first.
 */
#include "platform/desktop/picture_process.h"

#include <gmock/gmock.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <set>
#include <sstream>
#include <thread>

#include "engine/render/bitmap.h"
#include "platform/desktop/machine.h"
#include "support/temporary_folder.h"

using namespace platform;
using namespace testing;
using Outcome = PictureDecoder::Outcome;
using Trial = PictureProcess::Trial;

namespace {

// Twice as wide as high: drawn for a size of 256, the longer side fills it and the other keeps the
// proportion, so 8 by 4 becomes 256 by 128.
constexpr auto SMALL_SVG =
    R"(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="4"><rect width="8" height="4" fill="#f00"/></svg>)";
// The same shape upright, so that the height is the side that fills the size: 4 by 8 becomes 128
// by 256.
constexpr auto TALL_SVG =
    R"(<svg xmlns="http://www.w3.org/2000/svg" width="4" height="8"><rect width="4" height="8" fill="#00f"/></svg>)";
/// Well inside any budget of size or elements, and endless to draw: a line of a billion units dashed every thousandth.
constexpr auto ENDLESS_SVG = R"(<svg xmlns="http://www.w3.org/2000/svg" width="9" height="9">)"
                             R"(<path d="M0 0H1e9" stroke="#000" stroke-dasharray="1e-3"/></svg>)";

/// An 8 by 8 red JPEG.
std::string RedJpeg() {
    constexpr std::string_view HEX =
        "ffd8ffe000104a46494600010100000100010000ffdb004300030202020202030202020303030304060404040404080606050609080a0a"
        "09"
        "0809090a0c0f0c0a0b0e0b09090d110d0e0f101011100a0c12131210130f101010ffdb00430103030304030408040408100b090b101010"
        "10"
        "10101010101010101010101010101010101010101010101010101010101010101010101010101010101010101010ffc000110800080008"
        "03"
        "011100021101031101ffc40014000100000000000000000000000000000008ffc40014100100000000000000000000000000000000ffc4"
        "00"
        "1501010100000000000000000000000000000709ffc40014110100000000000000000000000000000000ffda000c03010002110311003f"
        "00"
        "3a03154dffd9";
    std::string bytes;
    // Two digits make one byte, so "ffd8" gives 0xff and then 0xd8. The digits must be even in
    // number, or the last byte would be read from one digit alone.
    for (std::size_t at = 0; at < HEX.size(); at += 2) {
        bytes += static_cast<char>(std::stoi(std::string(HEX.substr(at, 2)), nullptr, 16));
    }
    return bytes;
}

// Its sides differ, 3 by 5, so that a decoder that swapped width and height would be caught.
std::string GreenPng() {
    test::TemporaryFolder folder;
    const std::string path = folder.Path() + "/green.png";
    EXPECT_TRUE(engine::Bitmap::Filled(3, 5, engine::Colour(0, 1, 0, 1)).SavePng(path));
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

class PictureProcessTest : public Test {
protected:
    // 256 << 20 is 256 MiB of address space. One second of CPU time against a deadline of sixty
    // lets a busy decoder end by its CPU time and an idle one by its deadline.
    static PictureProcess::Limits Limits(double deadlineSeconds = 60) {
        return {.addressBytes = 256 << 20, .cpuSeconds = 1, .deadlineSeconds = deadlineSeconds};
    }

    // However busy the machine, no deadline passes before the CPU time has.
    PictureProcess m_process{Machine::ProgramFolder() + "/parade-decode", Limits()};
};

TEST_F(PictureProcessTest, OneProcessDecodesEachKindToPixelsOfItsSizeAndRefusesWhatIsNoPicture) {
    struct Case {
        std::string bytes;
        int width, height;
        std::uint8_t red, green, blue;
    };
    const Case cases[] = {
        {GreenPng(), 3, 5, 0, 255, 0},
        {RedJpeg(), 8, 8, 254, 0, 0},
        // An SVG is drawn as large as it is shown, whatever size it states.
        {SMALL_SVG, 256, 128, 255, 0, 0},
        {TALL_SVG, 128, 256, 0, 0, 255},
    };
    int process = 0;
    for (const Case& picture : cases) {
        const PictureDecoder::Result result = m_process.DecodeNow(picture.bytes, 256);
        ASSERT_EQ(result.outcome, Outcome::DECODED) << result.failure;
        EXPECT_EQ(result.width, picture.width);
        EXPECT_EQ(result.height, picture.height);
        // Four bytes a pixel, so the 3 by 5 PNG must give 60. It is an assertion that ends the
        // test, because the lines below index the first four bytes.
        ASSERT_EQ(result.pixels.size(), std::size_t(picture.width) * picture.height * 4);
        EXPECT_NEAR(result.pixels[0], picture.red, 2);
        EXPECT_NEAR(result.pixels[1], picture.green, 2);
        EXPECT_NEAR(result.pixels[2], picture.blue, 2);
        EXPECT_EQ(result.pixels[3], 255);
        // The id is taken after the first decode, and every later picture must find it unchanged.
        if (process == 0) process = m_process.ProcessId();
        EXPECT_EQ(m_process.ProcessId(), process);
    }
    for (const std::string text : {"<html>Please log in</html>", "", "GIF89a"}) {
        EXPECT_EQ(m_process.DecodeNow(text, 256).outcome, Outcome::NOT_A_PICTURE) << text;
    }
    // A refusal is an answer, not a crash: the process outlives all three texts.
    EXPECT_EQ(m_process.ProcessId(), process);
}

TEST_F(PictureProcessTest, IsKilledPastItsMemoryItsCpuTimeOrItsDeadlineAndStartsAgainForTheNextPicture) {
    struct Case {
        Trial trial;
        Outcome outcome;
        double deadline;
    };
    // Only the sleeper gets a short deadline. The other two keep sixty seconds, so that the
    // deadline does not end them before the limit under test.
    const Case cases[] = {
        {Trial::EAT_MEMORY, Outcome::PAST_MEMORY, 60},
        {Trial::SPIN, Outcome::PAST_CPU_TIME, 60},
        {Trial::SLEEP, Outcome::PAST_DEADLINE, 1},
    };
    for (const Case& wall : cases) {
        PictureProcess process(Machine::ProgramFolder() + "/parade-decode", Limits(wall.deadline));
        // An ordinary picture first, so that there is a running process whose id can be compared
        // with its successor's.
        ASSERT_EQ(process.DecodeNow(GreenPng(), 256).outcome, Outcome::DECODED);
        const int started = process.ProcessId();
        process.TryNext(wall.trial);
        const auto start = std::chrono::steady_clock::now();
        const PictureDecoder::Result result = process.DecodeNow(GreenPng(), 256);
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
        EXPECT_EQ(result.outcome, wall.outcome) << result.failure;
        EXPECT_THAT(result.pixels, IsEmpty());
        // Sleeping uses almost no CPU time, so nothing but the deadline may end it, and not before
        // its full second.
        if (wall.outcome == Outcome::PAST_DEADLINE) EXPECT_GE(took.count(), wall.deadline);

        EXPECT_EQ(process.DecodeNow(GreenPng(), 256).outcome, Outcome::DECODED);
        EXPECT_NE(process.ProcessId(), started) << "a new process decodes the next picture";
    }
}

// A billion units in steps of a thousandth are 1e12 dashes and gaps, far more than one CPU second
// can draw.
TEST_F(PictureProcessTest, AnSvgThatTakesForeverToDrawIsStoppedByItsCpuTime) {
    EXPECT_EQ(m_process.DecodeNow(ENDLESS_SVG, 1024).outcome, Outcome::PAST_CPU_TIME);
}

/// Of a running process, from the kernel's count.
double CpuSecondsOf(int process) {
    std::ifstream file("/proc/" + std::to_string(process) + "/stat");
    const std::string stat{std::istreambuf_iterator<char>(file), {}};
    // The second field is the program's name in brackets, which may itself hold spaces or
    // brackets. Reading therefore starts after the last ")" and the space behind it, at field 3.
    std::istringstream fields(stat.substr(stat.rfind(')') + 2));
    std::string field;
    double ticks = 0;
    for (int at = 3; at <= 15 && fields >> field; ++at) {
        // Fields 14 and 15 are the user and system time in clock ticks. At 100 ticks a second, 120
        // and 30 add up to 1.5 seconds.
        if (at >= 14) ticks += std::stod(field);
    }
    return ticks / static_cast<double>(sysconf(_SC_CLK_TCK));
}

TEST_F(PictureProcessTest, EveryPictureHasItsOwnCpuSecondsWhileOneProcessServesMany) {
    std::string slow = R"(<svg xmlns="http://www.w3.org/2000/svg" width="9" height="9">)";
    // Ten half-transparent circles on top of one another, drawn at 2048, make each picture costly
    // while keeping it within its own second.
    for (int circle = 0; circle < 10; ++circle) slow += R"(<circle cx="4" cy="4" r="4" fill-opacity="0.5"/>)";
    slow += "</svg>";
    ASSERT_EQ(m_process.DecodeNow(slow, 2048).outcome, Outcome::DECODED);
    const int process = m_process.ProcessId();
    // Until the one process has used more than one picture may.
    for (int picture = 1; CpuSecondsOf(process) < 1.5; ++picture) {
        // Ends the loop if the count hardly grows: 200 pictures reach 1.5 seconds at about 7.5 ms
        // each.
        ASSERT_LT(picture, 200);
        ASSERT_EQ(m_process.DecodeNow(slow, 2048).outcome, Outcome::DECODED) << "picture " << picture;
        ASSERT_EQ(m_process.ProcessId(), process);
    }
}

// A hostile picture would otherwise hold the game's exit until its deadline, and each one queued behind it as long.
TEST_F(PictureProcessTest, StoppingEndsTheDecodingUnderWayAndEveryLaterOne) {
    m_process.TryNext(Trial::SLEEP);
    // DecodeNow blocks this thread, so Stop has to come from another. The pause gives the decode
    // time to get under way first.
    std::thread stopper([this] {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        m_process.Stop();
    });
    const auto start = std::chrono::steady_clock::now();
    const PictureDecoder::Result result = m_process.DecodeNow(GreenPng(), 256);
    stopper.join();
    EXPECT_EQ(result.outcome, Outcome::FAILED);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(30)) << "long before its deadline";
    // Stop is final: no new process is started for a later picture, unlike after a limit was
    // passed.
    EXPECT_EQ(m_process.DecodeNow(GreenPng(), 256).outcome, Outcome::FAILED);
}

// Constructing with a path that does not exist is no error in itself. The failure arrives as the
// picture's outcome, with no pixels.
TEST_F(PictureProcessTest, AnUnstartableDecoderFailsItsPicturesAlone) {
    PictureProcess missing("/nonexistent/parade-decode");
    const PictureDecoder::Result result = missing.DecodeNow(GreenPng(), 256);
    EXPECT_EQ(result.outcome, Outcome::FAILED);
    EXPECT_THAT(result.pixels, IsEmpty());
}

}  // namespace
