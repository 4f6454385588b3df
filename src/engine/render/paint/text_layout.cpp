/*
 * Decodes a text into letters with their style and measures once, then breaks them into lines as
 * often as needed. Lines are ranges of indices into the letters, so wrapping copies no text and a
 * new width needs no font. Balancing starts from the lines of an earlier wrap and repeats it at
 * smaller widths.
 */
#include "engine/render/paint/text_layout.h"

#include <bit>

#include "engine/render/fonts/font.h"

namespace engine {
namespace {

constexpr float BALANCE_STEP = 0.1f;
constexpr char32_t NO_BREAK_SPACE = U'\u00A0';

// The text must not be empty. The leading ones of the first byte give the length: 0xC3 has two,
// its low five bits are 3, and with 0xA9 after it the result is 3 * 64 + 0x29 = 0xE9.
char32_t TakeCodePoint(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    const int length = std::countl_one(lead);
    if (length == 0) return lead;
    if (length == 1 || length > 4) return U'?';

    char32_t code = lead & (0x7Fu >> length);
    for (int index = 1; index < length; ++index) {
        // The byte that does not fit is left in the text, so it is read as the start of the next
        // letter.
        if (text.empty() || (text.front() & 0xC0) != 0x80) return U'?';
        code = code << 6 | static_cast<char32_t>(text.front() & 0x3F);
        text.remove_prefix(1);
    }
    return code;
}

bool TakeTag(std::string_view& text, std::string_view tag, bool& style, bool value) {
    if (!text.starts_with(tag)) return false;
    text.remove_prefix(tag.size());
    style = value;
    return true;
}

}  // namespace

TextLayout::TextLayout(Font& font, std::string_view text, bool tags) {
    Letter letter;
    while (!text.empty()) {
        if (tags && (TakeTag(text, "<b>", letter.bold, true) || TakeTag(text, "</b>", letter.bold, false) ||
                     TakeTag(text, "<i>", letter.italic, true) || TakeTag(text, "</i>", letter.italic, false))) {
            continue;
        }
        // The letter is reused from one turn to the next, which carries the style along and leaves
        // the previous code here. At the start that is 0, which has no kerning.
        const char32_t previous = letter.code;
        const char32_t code = TakeCodePoint(text);
        // Decided before a tab turns into a space, so a tab after a number can still be broken at.
        letter.joins = code == NO_BREAK_SPACE || (code == U' ' && previous >= U'0' && previous <= U'9');
        letter.code = font.StandInFor(code == NO_BREAK_SPACE ? U' ' : code);
        if (letter.code == U'\t') letter.code = U' ';
        if (letter.code < U' ' && letter.code != U'\n') continue;

        const bool printed = letter.code != U'\n';
        letter.advance = printed ? font.Advance(letter.code) : 0;
        letter.kerning = printed && previous >= U' ' ? font.Kerning(previous, letter.code) : 0;
        m_letters.push_back(letter);
    }
}

void TextLayout::Wrap(float width, bool breakWords) {
    m_lines.clear();
    for (std::size_t begin = 0; begin < m_letters.size();) {
        const std::size_t end = EndOfLine(begin, width, breakWords);
        AddLine(begin, end);
        // The space or newline at the break belongs to neither line, while a word that was cut
        // goes on with the very letter it was cut at.
        const bool endsAtGap = end < m_letters.size() && m_letters[end].code <= U' ';
        begin = endsAtGap ? end + 1 : end;
    }
}

void TextLayout::Balance() {
    const std::size_t lineCount = m_lines.size();
    if (lineCount < 2) return;
    std::vector<Line> best = m_lines;
    // Each try is a step narrower than the widest line so far, not than the last width, so it must
    // change something. It ends when a line is added or a word sticks out, and the last good lines
    // are kept.
    for (float width = Width() - BALANCE_STEP; width > 0; width = Width() - BALANCE_STEP) {
        Wrap(width, false);
        if (m_lines.size() != lineCount || Width() > width) break;
        best = m_lines;
    }
    m_lines = std::move(best);
}

std::size_t TextLayout::EndOfLine(std::size_t begin, float width, bool breakWords) const {
    // Equal to `begin` as long as there is nowhere to break, so a space at the very start does not
    // count.
    std::size_t lastSpace = begin;
    float used = 0;
    for (std::size_t index = begin; index < m_letters.size(); ++index) {
        const Letter& letter = m_letters[index];
        if (letter.code == U'\n') return index;
        if (letter.code == U' ' && !letter.joins) lastSpace = index;
        used += letter.kerning + letter.advance;
        // Spaces may hang over the width, as AddLine trims them from the end.
        if (used <= width || letter.code == U' ') continue;
        if (lastSpace > begin) return lastSpace;
        // At least one letter stays on the line, or Wrap would never advance.
        if (breakWords && index > begin) return index;
    }
    return m_letters.size();
}

void TextLayout::AddLine(std::size_t begin, std::size_t end) {
    while (end > begin && m_letters[end - 1].code == U' ') --end;
    Line line{begin, end};
    for (std::size_t index = begin; index < end; ++index) {
        line.width += m_letters[index].kerning + m_letters[index].advance;
    }
    m_lines.push_back(line);
}

float TextLayout::Width() const {
    float widest = 0;
    for (const Line& line : m_lines) widest = std::max(widest, line.width);
    return widest;
}

}  // namespace engine
