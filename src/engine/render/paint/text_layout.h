#pragma once

#include <string_view>
#include <vector>

#include "engine/base/math.h"

namespace engine {

class Font;

/// A text broken into lines. Every measure is in multiples of the font size.
class TextLayout {
public:
    struct Letter {
        char32_t code = 0;
        bool bold = false;
        bool italic = false;
        /// Its own width, and the adjustment to the letter before it.
        float advance = 0;
        float kerning = 0;
        /// A space that a line does not break at: a no-break space, or one after a number, which keeps its unit.
        bool joins = false;
    };

    struct Line {
        std::size_t begin = 0;
        std::size_t end = 0;
        float width = 0;
    };

    TextLayout() = default;
    /// `text` is UTF-8; a damaged sequence shows as a question mark. With `tags`, <b> and <i> set the style.
    TextLayout(Font& font, std::string_view text, bool tags);

    /// Breaks at newlines, and at spaces that do not join to stay within `width`. A word that is wider by itself sticks
    /// out, unless `breakWords` lets it be cut.
    void Wrap(float width, bool breakWords);
    /// Breaks the same number of lines as evenly as they go, so that no word is left alone on the last.
    void Balance();

    const std::vector<Letter>& Letters() const { return m_letters; }
    const std::vector<Line>& Lines() const { return m_lines; }
    float Width() const;

private:
    std::size_t EndOfLine(std::size_t begin, float width, bool breakWords) const;
    void AddLine(std::size_t begin, std::size_t end);

    std::vector<Letter> m_letters;
    std::vector<Line> m_lines;
};

}  // namespace engine
