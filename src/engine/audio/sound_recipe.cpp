/*
 * Turns parsed sound data into instruments and recipes, checking ranges on the way.
 * SoundRecipe::Read takes the settings first, then has AddLayer append each layer and stretch the
 * recipe's length to the latest end. AddLayer feeds its text lines to a NoteWriter, which counts
 * steps and yields timed notes in hertz. The echo comes last, since its tail is added to the
 * finished length. Code after a Data::Fail counts on it not returning.
 */
#include "engine/audio/sound_recipe.h"

#include <fmt/core.h>

#include <cmath>

#include "engine/assets/resources.h"
#include "engine/base/strings.h"

namespace engine {
namespace {

constexpr float LONGEST_SECONDS = 120;
constexpr double LOWEST_FREQUENCY = 20;
constexpr double HIGHEST_FREQUENCY = 16000;

float InRange(const Data& data, float lowest, float highest) {
    const auto number = static_cast<float>(data.Number());
    if (number < lowest || number > highest) data.Fail(fmt::format("must be from {} to {}", lowest, highest));
    return number;
}

// The fallback is not checked against the range, so it can be a value that data cannot ask for:
// decay falls back to 0, which means no decay, while the least accepted is 0.001.
float Member(const Data& object, std::string_view key, float fallback, float lowest, float highest) {
    const Data* member = object.Find(key);
    return member ? InRange(*member, lowest, highest) : fallback;
}

Instrument::Partial ReadPartial(const Data& data) {
    const std::span<const Data> items = data.Items();
    if (items.size() < 2 || items.size() > 3) data.Fail("expected [ratio, volume] or [ratio, volume, damping]");
    return {InRange(items[0], 0.1f, 32), InRange(items[1], 0, 1), items.size() == 3 ? InRange(items[2], 0, 100) : 1};
}

/// "A4", "F#5", "Bb3", or hertz as a number.
std::optional<double> ParsePitch(std::string_view text) {
    // A letter's index is its semitone above C, with spaces for the sharps between. A is 9, so A4
    // gives 4 * 12 + 9 = 57 and exactly 440 hertz; Bb3 gives 36 + 11 - 1 = 46, eleven semitones
    // lower, about 233 hertz.
    constexpr std::string_view SCALE = "C D EF G A B";
    constexpr double SEMITONES_TO_A4 = 57;
    constexpr double A4_HERTZ = 440;

    const std::size_t letter = text.empty() ? std::string_view::npos : SCALE.find(text.front());
    if (letter == std::string_view::npos) return ParseReal(text);
    text.remove_prefix(1);
    auto semitone = static_cast<double>(letter);
    if (text.starts_with('#') || text.starts_with('b')) {
        semitone += text.front() == '#' ? 1 : -1;
        text.remove_prefix(1);
    }
    const std::optional<std::int64_t> octave = ParseInteger(text);
    if (!octave) return std::nullopt;
    return A4_HERTZ * std::exp2((static_cast<double>(*octave) * 12 + semitone - SEMITONES_TO_A4) / 12);
}

/// Lays the steps of a layer out in time.
class NoteWriter {
public:
    NoteWriter(float start, float step) : m_start(start), m_step(step) {}

    // Steps run on across lines, so a "-" that opens a line holds the chord of the line before.
    // With a step of 0.1 from 0, "A4 - . C5" gives A4 held for 0.2, C5 at 0.3, and an End of 0.4.
    void WriteLine(const Data& line) {
        for (const std::string_view token : Split(line.Text(), ' ')) {
            if (token.empty() || token == "|") continue;
            if (token == "-") {
                HoldChord();
            } else {
                StartChord(token, line);
            }
            ++m_stepCount;
        }
    }

    // Multiplied afresh rather than summed, so that rounding errors do not pile up over a long
    // tune.
    float End() const { return m_start + static_cast<float>(m_stepCount) * m_step; }
    const std::vector<SoundRecipe::Note>& Notes() const { return m_notes; }

private:
    void HoldChord() {
        for (std::size_t note = m_chordStart; note < m_notes.size(); ++note) m_notes[note].held += m_step;
    }

    void StartChord(std::string_view token, const Data& place) {
        // Moved even for a rest, so that a "-" after "." finds no notes to lengthen.
        m_chordStart = m_notes.size();
        if (token == ".") return;
        for (const std::string_view pitch : Split(token, '+')) {
            const double frequency = ParsePitch(pitch).value_or(0);
            // The negated test also rejects NaN; text that does not parse arrives here as 0 and
            // fails too.
            if (!(frequency >= LOWEST_FREQUENCY && frequency <= HIGHEST_FREQUENCY)) {
                place.Fail(fmt::format("\"{}\" is not a pitch that can be heard", pitch));
            }
            m_notes.push_back({End(), m_step, static_cast<float>(frequency)});
        }
    }

    float m_start;
    float m_step;
    int m_stepCount = 0;
    std::size_t m_chordStart = 0;
    std::vector<SoundRecipe::Note> m_notes;
};

void AddLayer(SoundRecipe& recipe, const Data& data, float defaultStep) {
    data.AllowOnly({"instrument", "notes", "at", "step", "repeat", "volume"});
    const auto instrument = engine::Read<Asset<Instrument>>(data["instrument"]);
    if (!instrument) data.Fail("a layer needs an instrument");

    NoteWriter writer(Member(data, "at", 0, 0, LONGEST_SECONDS), Member(data, "step", defaultStep, 0.001f, 10));
    const Data& notes = data["notes"];
    // A fraction is cut off, so 2.7 plays the lines twice.
    const auto repeats = static_cast<int>(Member(data, "repeat", 1, 1, 256));
    for (int round = 0; round < repeats; ++round) {
        for (const Data& line : notes.IsList() ? notes.Items() : std::span(&notes, 1)) writer.WriteLine(line);
    }
    recipe.layers.push_back({instrument, Member(data, "volume", 1, 0, 10), writer.Notes()});
    // A loop gets no extra time for the release, because synthesis carries what runs over the end
    // round to the start.
    recipe.length = std::max(recipe.length, writer.End() + (recipe.loop ? 0 : instrument->release));
}

}  // namespace

// Attack, release and resonance must stay above zero, since synthesis divides by them.
Asset<Instrument> Instrument::FromData(const Data& data) {
    data.AllowOnly({"partials", "noise", "resonance", "attack", "decay", "release", "glide"});
    auto instrument = std::make_shared<Instrument>(Instrument{
        .noise = Member(data, "noise", 0, 0, 10),
        .resonance = Member(data, "resonance", 1, 0.3f, 50),
        .attack = Member(data, "attack", 0.003f, 0.0005f, 10),
        .decay = Member(data, "decay", 0, 0.001f, 10),
        .release = Member(data, "release", 0.03f, 0.002f, 10),
        .glide = Member(data, "glide", 0, -48, 48),
    });
    if (const Data* partials = data.Find("partials")) {
        for (const Data& partial : partials->Items()) instrument->partials.push_back(ReadPartial(partial));
    }
    if (instrument->partials.empty() && instrument->noise <= 0) data.Fail("an instrument needs partials or noise");
    return instrument;
}

SoundRecipe SoundRecipe::Read(const Data& data) {
    data.AllowOnly({"layers", "level", "peak", "step", "loop", "echo"});
    // The loop flag has to be set before the layers are read, as AddLayer's length depends on it.
    SoundRecipe recipe{.level = Member(data, "level", -20, -60, -6),
                       .peak = Member(data, "peak", -6.5, -30, -3),
                       .loop = ReadOr(data, "loop", false)};
    const float step = Member(data, "step", 0.1f, 0.001f, 10);
    for (const Data& layer : data["layers"].Items()) AddLayer(recipe, layer, step);
    // Checked before the echo is added, so the limit covers notes and releases but not the echo's
    // tail.
    if (recipe.length <= 0 || recipe.length > LONGEST_SECONDS) {
        data.Fail(fmt::format("a sound needs notes and lasts at most {} seconds", LONGEST_SECONDS));
    }
    if (const Data* echo = data.Find("echo")) {
        echo->AllowOnly({"delay", "volume"});
        recipe.echoDelay = InRange((*echo)["delay"], 0.005f, 2);
        recipe.echoVolume = InRange((*echo)["volume"], 0, 0.7f);
        if (!recipe.loop) recipe.length += recipe.echoDelay * ECHO_COUNT;
    }
    return recipe;
}

}  // namespace engine
