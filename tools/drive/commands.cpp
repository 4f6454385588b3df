/*
 * Turns one line of text into an action on the game and one line of JSON. Execute hands the line
 * to Run, which finds the command by its first word, checks the number of arguments and calls its
 * handler. The handler reads its arguments from the same words, from left to right, and may add
 * fields to the answer. Whatever is wrong with a line is thrown as an exception, which Execute
 * turns into an answer with "ok" false and the message.
 */
#include "drive/commands.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <nlohmann/json.hpp>

#include "drive/drive.h"
#include "drive/player.h"
#include "engine/base/strings.h"
#include "platform/stand_ins/call_log.h"

namespace drive {
namespace {

using Json = nlohmann::ordered_json;

// One day, the most that a single step may ask for.
constexpr double LONGEST_STEP_SECONDS = 24 * 3600;
constexpr double FARTHEST_PIXEL = 100'000;
// About the year 5000, which keeps sums of times far from overflowing.
constexpr double LATEST_EPOCH_MILLISECONDS = 1e14;

/// The words of a line, taken from the left.
class Words {
public:
    // Holds a view and copies nothing, so the line has to outlive this object.
    explicit Words(std::string_view line) : m_rest(engine::Trim(line)) {}

    // Takes the first word off: "tap 10 20" gives "tap" and leaves "10 20". Once nothing is left
    // it returns an empty word, again and again.
    std::string_view Next() {
        const std::string_view word = m_rest.substr(0, m_rest.find_first_of(" \t"));
        m_rest = engine::Trim(m_rest.substr(word.size()));
        return word;
    }

    double Number(double lowest, double highest) {
        const std::optional<double> number = engine::ParseReal(Next());
        // Written as what is allowed, so NaN, for which both comparisons are false, is refused as
        // well.
        if (number && *number >= lowest && *number <= highest) return *number;
        throw std::runtime_error(fmt::format("expected a number from {} to {}", lowest, highest));
    }

    float Pixel() { return static_cast<float>(Number(-FARTHEST_PIXEL, FARTHEST_PIXEL)); }
    std::string_view Rest() const { return m_rest; }

    int Count() const {
        int count = 0;
        // Works on a copy, so counting uses up no words.
        for (Words rest = *this; !rest.Next().empty();) ++count;
        return count;
    }

private:
    std::string_view m_rest;
};

void AnswerLook(Json& answer) {
    const Look look = Look::Now();
    // With no screen the field is null rather than left out, as the pad is below, so a reader
    // finds the same fields in every look.
    answer["screen"] = look.screen ? Json(*look.screen) : Json();
    answer["popups"] = look.popups;
    answer["texts"] = look.texts;
    answer["controls"] = Json::array();
    for (const auto& [action, text, x, y] : look.controls) {
        answer["controls"].push_back(
            {{"action", action}, {"text", text}, {"x", std::lround(x)}, {"y", std::lround(y)}});
    }
    answer["pad"] = nullptr;
    if (look.pad) {
        const auto& [x, y, width, height] = *look.pad;
        answer["pad"] = {{"x", std::lround(x)},
                         {"y", std::lround(y)},
                         {"width", std::lround(width)},
                         {"height", std::lround(height)}};
    }
    answer["suspects"] = Json::array();
    for (const auto& [x, y, culprit, marked] : look.suspects) {
        answer["suspects"].push_back(
            {{"x", std::lround(x)}, {"y", std::lround(y)}, {"culprit", culprit}, {"marked", marked}});
    }
    answer["ad"] = look.ad;
}

void AnswerCalls(Json& answer) {
    answer["calls"] = Json::array();
    for (const platform::Call& call : platform::CallLog::Take()) {
        Json args = Json::object();
        for (const auto& [name, argument] : call.args) {
            // The visitor turns whichever type the argument holds into the matching JSON value, so
            // numbers do not become strings.
            args[name] = std::visit([](const auto& value) { return Json(value); }, argument.Value());
        }
        answer["calls"].push_back({{"service", call.service}, {"call", call.call}, {"args", std::move(args)}});
    }
}

/// The scripted player, on the driver's game.
class DrivenPlayer final : public Player {
public:
    // Borrows the drive. The handlers make a player for a single command, so whatever a player
    // remembers is gone by the next one.
    explicit DrivenPlayer(Drive& drive) : m_drive(drive) {}
    Drive& Driver() override { return m_drive; }

private:
    Drive& m_drive;
};

// The method is a template argument, not a captured value, so each instance is a plain function
// that fits the table's function pointer.
template <void (Drive::*Touch)(float, float)>
void RunPointer(Drive& drive, Words& words, Json&) {
    // Read in a statement of its own: the order in which a call's arguments are evaluated is not
    // fixed, and y could else take the first number.
    const float x = words.Pixel();
    (drive.*Touch)(x, words.Pixel());
}

void RunNetwork(Drive& drive, Words& words, Json&) {
    const std::string_view state = words.Next();
    if (state != "on" && state != "off") throw std::runtime_error("expected on or off");
    drive.SetNetwork(state == "on");
}

void RunChoose(Drive& drive, Words& words, Json&) {
    const std::string_view who = words.Next();
    // Refused here, since the choice below would take every word but "culprit" for the innocent.
    if (who != "culprit" && who != "innocent") throw std::runtime_error("expected culprit or innocent");
    DrivenPlayer(drive).Choose(who == "culprit" ? Player::Who::CULPRIT : Player::Who::INNOCENT);
}

void RunOpen(Drive& drive, Words& words, Json&) {
    const std::string_view file = words.Next();
    if (file != "plain" && file != "special") throw std::runtime_error("expected plain or special");
    DrivenPlayer(drive).OpenCase(file == "plain" ? Player::File::PLAIN : Player::File::SPECIAL);
}

void RunClock(Drive& drive, Words& words, Json&) {
    // The room shrinks as the clock advances: at 1.7e12 it is 9.83e13. The lower bound of 0 means
    // that the clock cannot be set back.
    const double room = LATEST_EPOCH_MILLISECONDS - static_cast<double>(drive.Clock().EpochMilliseconds());
    drive.Clock().JumpEpoch(std::llround(words.Number(0, room)));
}

struct Command {
    /// The name, and a word for each argument. A FILE is the rest of the line, blanks and all; [FILE] may be left out.
    std::string_view usage;
    void (*run)(Drive& drive, Words& words, Json& answer);

    // The usage text is also the rule. "tap X Y" takes exactly two arguments. "shot FILE" takes
    // one or more, since a path with blanks counts as several words, and "record [FILE]" takes
    // none or more.
    bool Accepts(int argumentCount) const {
        const int expected = Words(usage).Count() - 1;
        if (usage.ends_with("[FILE]")) return argumentCount >= expected - 1;
        return usage.ends_with("FILE") ? argumentCount >= expected : argumentCount == expected;
    }
};

// The first word of each usage is the name that Run looks for, and the words after it set the
// number of arguments, so a change to this text changes what is accepted.
constexpr auto COMMANDS = std::to_array<Command>({
    {"step SECONDS", [](Drive& drive, Words& words, Json&) { drive.Step(words.Number(0, LONGEST_STEP_SECONDS)); }},
    {"down X Y", RunPointer<&Drive::Down>},
    {"move X Y", RunPointer<&Drive::Move>},
    {"up", [](Drive& drive, Words&, Json&) { drive.Up(); }},
    {"tap X Y", RunPointer<&Drive::Tap>},
    {"press ACTION", [](Drive& drive, Words& words, Json&) { drive.Press(words.Next()); }},
    {"sketch", [](Drive& drive, Words&, Json&) { DrivenPlayer(drive).HearStatements(); }},
    {"open plain|special", RunOpen},
    {"choose culprit|innocent", RunChoose},
    {"act", [](Drive& drive, Words&, Json&) { DrivenPlayer(drive).MakeAMove(); }},
    {"play", [](Drive& drive, Words&, Json&) { DrivenPlayer(drive).FinishACase(); }},
    {"look", [](Drive&, Words&, Json& answer) { AnswerLook(answer); }},
    {"shot FILE", [](Drive& drive, Words& words, Json&) { drive.Shot(std::string(words.Rest())); }},
    {"record [FILE]", [](Drive& drive, Words& words, Json&) { drive.RecordSound(std::string(words.Rest())); }},
    {"pause", [](Drive& drive, Words&, Json&) { drive.Pause(); }},
    {"resume", [](Drive& drive, Words&, Json&) { drive.Resume(); }},
    {"network on|off", RunNetwork},
    {"clock MS", RunClock},
    {"calls", [](Drive&, Words&, Json& answer) { AnswerCalls(answer); }},
    {"quit", [](Drive& drive, Words&, Json&) { drive.Quit(); }},
});

Json Run(Drive& drive, Words words) {
    // Takes the name off, so that the count below covers the arguments alone. An empty line gives
    // an empty name, which no command has.
    const std::string_view name = words.Next();
    const auto* command =
        std::ranges::find(COMMANDS, name, [](const Command& each) { return Words(each.usage).Next(); });
    if (command == COMMANDS.end()) throw std::runtime_error(fmt::format("unknown command \"{}\"", name));
    // Checked before the handler runs, so a line with too few or too many words does nothing to
    // the game.
    if (!command->Accepts(words.Count())) throw std::runtime_error(fmt::format("usage: {}", command->usage));

    // Set before the handler adds its fields, and so it comes first, as this JSON type keeps the
    // order of insertion. If the handler throws, this answer is dropped whole.
    Json answer = {{"ok", true}};
    command->run(drive, words, answer);
    return answer;
}

}  // namespace

std::string Execute(Drive& drive, std::string_view line) {
    Json answer;
    try {
        answer = Run(drive, Words(line));
    } catch (const std::exception& error) {
        answer = {{"ok", false}, {"error", error.what()}};
    }
    // An indent of -1 keeps the answer on one line. Bytes that are not valid UTF-8, which an error
    // message may repeat from the line, are replaced; by default dump would throw, and this call
    // is outside the try block.
    return answer.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace drive
