/*
 * Shows a message piece by piece with a routine. SetText stops the running routine, empties the
 * display, stores the message and starts TypeText, which appends what NextPiece cuts off, then
 * pauses. What has been typed so far lives in the text component itself, while m_message keeps the
 * whole, so FinishMessage can show it at any moment.
 */
#include "gameplay_kit/widgets/text_writer.h"

#include "core/vornel.h"
#include "engine/scene/describe.h"
#include "engine/ui/text.h"

using namespace engine;

namespace VNGameplay {

PARADE_COMPONENT(TextWriter);

namespace {

bool ContinuesCharacter(char byte) {
    // In UTF-8 the later bytes of a character have 10 as their top bits. The two bytes C3 A9, for
    // example, are one letter, and A9 masked with C0 gives 80.
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

/// What one step types of the text that is left: a tagged span, or one UTF-8 character.
std::string_view NextPiece(std::string_view rest, bool richText) {
    // "<b>Hi</b> you" gives "<b>Hi</b>" as one piece and then a space. Without the closing tag,
    // the "<" is typed as an ordinary character.
    if (richText && rest.size() > 2 && rest[0] == '<' && rest[2] == '>') {
        const std::string closingTag{'<', '/', rest[1], '>'};
        const std::size_t closing = rest.find(closingTag);
        if (closing != std::string_view::npos) return rest.substr(0, closing + closingTag.size());
    }
    // Starting at 1 makes sure that the caller moves on, even when the text begins with a stray
    // continuation byte.
    std::size_t length = 1;
    while (length < rest.size() && ContinuesCharacter(rest[length])) ++length;
    return rest.substr(0, length);
}

}  // namespace

void TextWriter::Describe(TypeBuilder<TextWriter>& type) {
    type.Field("letterPause", &TextWriter::m_letterPause)
        .Field("message", &TextWriter::m_message)
        .Field("textComp", &TextWriter::m_textComp)
        .Field("sound", &TextWriter::m_sound)
        .Action("FinishMessage", &TextWriter::FinishMessage)
        .Action("ClearMessage", &TextWriter::ClearMessage);
}

void TextWriter::OnCreate() {
    ClearMessage();
}

Text& TextWriter::Display() {
    if (!m_textComp) m_textComp = Object().GetComponent<Text>();
    return *m_textComp;
}

void TextWriter::SetText(std::string text, Action callback) {
    // Must come before the new message is stored, or the old routine would go on typing from it.
    StopAllRoutines();
    ClearMessage();
    m_message = std::move(text);
    StartRoutine(TypeText(std::move(callback)));
}

void TextWriter::FinishMessage() {
    StopAllRoutines();
    Display().SetText(m_message);
}

void TextWriter::ClearMessage() {
    Display().SetText({});
}

Routine TextWriter::TypeText(Action callback) {
    for (std::size_t typed = 0; typed < m_message.size();) {
        const std::string piece(NextPiece(std::string_view(m_message).substr(typed), Display().IsRichText()));
        // Appends to what is shown, so after a ClearMessage in mid-typing just the later pieces
        // appear.
        Display().SetText(Display().GetText() + piece);
        typed += piece.size();

        if (m_sound) Vornel::PlaySFX(Vornel::Sounds().Talk);
        // SetText does not reset this, so the alternation carries on from one message to the next.
        m_sound = !m_sound;
        co_await Seconds(m_letterPause);
    }
    // Reached when the loop has run to its end. An empty message gets here at once, without a
    // pause.
    if (callback) callback();
}

}  // namespace VNGameplay
