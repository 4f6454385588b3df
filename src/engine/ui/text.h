#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/ui/alignment.h"
#include "engine/ui/graphic.h"

namespace engine {

class Font;

/// A text in a rectangle. It wraps, and shrinks until it fits. Presses pass through it unless it says otherwise.
class Text : public Graphic {
public:
    /// Gives the player's text for a key, or nothing for an unknown key.
    using Translator = std::function<std::optional<std::string>(std::string_view key)>;

    Text();
    ~Text() override;

    static void Describe(TypeBuilder<Text>& type);

    /// Call it again when the language changes. Until there is one, keys are shown as they are and are not checked.
    static void SetTranslator(Translator translator);

    /// What is shown: the key's translation while there is a key.
    const std::string& GetText() const;
    /// Also drops the key.
    void SetText(std::string text);
    const std::string& Key() const { return m_key; }
    void SetKey(std::string key);

    /// The largest size, in design units.
    float FontSize() const { return m_fontSize; }
    void SetFontSize(float size) { m_fontSize = size; }
    void SetAlignment(Alignment alignment) { m_align = alignment; }
    /// Whether <b> and <i> tags style the text instead of being shown.
    bool IsRichText() const { return m_richText; }
    void SetRichText(bool rich) { m_richText = rich; }

    /// The room that the text takes at its largest size and the rectangle's width.
    Vec2 PreferredSize() const;
    /// The size that it has shrunk to.
    float FittedFontSize() const;
    /// Whether it is too large for its rectangle even at its smallest size.
    bool Overflows() const;
    /// Gives the rectangle the text's height or width, if the designer asked for that.
    void FitRectangle();

    void Paint(Painter& painter) const override;
    void Check() const override;

private:
    struct Cache;

    void OnEnable() override;
    void OnDisable() override;
    Font& GetFont() const;
    const Cache& LaidOut() const;

    std::string m_key;
    std::string m_text;
    Asset<Font> m_font;
    float m_fontSize = 28;
    float m_minFontSize = 12;
    Alignment m_align = Alignment::CENTRE;
    bool m_wrap = true;
    bool m_richText = false;
    bool m_fitHeight = false;
    bool m_fitWidth = false;
    float m_lineSpacing = 1;
    float m_outline = 0;
    Colour m_outlineColour{0.12f, 0.16f, 0.27f, 1};
    Vec2 m_shadowOffset{0};
    Colour m_shadowColour{0.07f, 0.1f, 0.2f, 0.35f};
    bool m_underline = false;
    std::unique_ptr<Cache> m_cache;
};

}  // namespace engine
