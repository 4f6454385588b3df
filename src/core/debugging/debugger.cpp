/*
 * Turns nested tables and lists into indented, JSON-like text and supplies the colour codes for
 * log output. Render and ServerObjectAsString call each other, going one level deeper for each
 * nested container. Values that are neither table nor list go through the JSON encoder.
 */
#include "core/debugging/debugger.h"

#include <algorithm>
#include <array>

#include "core/debugging/debugger_settings.h"
#include "core/utils/json_serializer.h"
#include "engine/assets/resources.h"

namespace VNCore::Debugging {
namespace {

// The order must match the Colour enumeration, whose values are used as indexes.
constexpr std::array COLOUR_TEXTS{Debugger::WHITE, Debugger::RED,    Debugger::BLUE,
                                  Debugger::GREEN, Debugger::YELLOW, Debugger::BLACK};

// At size 1 the text is just the opening bracket, so the first member gets no comma before it.
void AppendLine(std::string& text, int level, const std::string& line) {
    text += (text.size() > 1 ? ",\n" : "\n") + Debugger::GetTabs(level) + line;
}

std::string Render(const Value& value, int level) {
    if (const auto* table = value.As<Table>()) return Debugger::ServerObjectAsString(*table, level);
    const auto* list = value.As<List>();
    // A value that the encoder cannot write appears as NaN.
    if (!list) return Utils::JsonSerializer::JsonEncode(value).value_or("NaN");

    std::string text = "[";
    for (const Value& element : *list) AppendLine(text, level + 1, Render(element, level + 1));
    return text + "\n" + Debugger::GetTabs(level) + "]";
}

}  // namespace

void Debugger::Init(const std::vector<System>& /*gameSystems*/) {
    engine::Resources::Load<DebuggerSettingsScriptable>(DebuggerSettingsScriptable::RESOURCE_PATH);
}

std::string_view Debugger::GetColour(Colour colour) {
    const auto index = static_cast<std::size_t>(colour);
    // A negative value turns into a huge index in the cast, so this one comparison covers both
    // ends.
    return COLOUR_TEXTS[index < COLOUR_TEXTS.size() ? index : 0];
}

std::string Debugger::GetTabs(int level) {
    return std::string(static_cast<std::size_t>(std::max(level, 0)), '\t');
}

// A table with "a" set to 1 gives an opening brace, a line with one tab and "a": 1, and a closing
// brace. An empty table still takes two lines.
std::string Debugger::ServerObjectAsString(const Table& table, int level) {
    std::string text = "{";
    for (const auto& [key, value] : table)
        AppendLine(text, level + 1, Render(key, 0) + ": " + Render(value, level + 1));
    return text + "\n" + GetTabs(level) + "}";
}

}  // namespace VNCore::Debugging
