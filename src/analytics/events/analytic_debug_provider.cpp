/*
 * Turns analytics calls into lines of text and shows the recent ones on a canvas. The logging
 * hooks format a line and pass it to Show, which drops it while the display is off, removes
 * expired lines and rewrites the whole text.
 */
#include "analytics/events/analytic_debug_provider.h"

#include <fmt/core.h>

#include "engine/base/time.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/text.h"

using namespace engine;

namespace VNAnalytics::Analytics {

namespace {

constexpr auto CANVAS_NAME = "DebugPopupCanvas";
constexpr float FONT_SIZE = 16;

// An event "start" with a parameter "mode" of "easy" gives "start mode=easy". A value that has no
// text form appears as "?".
std::string Line(std::string_view eventName, const EventParameters& parameters) {
    std::string line(eventName);
    if (!parameters) return line;
    for (const auto& [name, value] : *parameters)
        line += fmt::format(" {}={}", name, ParameterText(value).value_or("?"));
    return line;
}

Text* CreateText() {
    const SceneObject* canvas = SceneObject::Find(CANVAS_NAME);
    if (!canvas) return nullptr;

    Text& text =
        SceneObject::Create(AnalyticDebugProvider::OBJECT_NAME, &canvas->GetTransform(), SceneObject::Kind::RECTANGLE)
            .AddComponent<Text>();
    // Anchors at opposite corners with no extra size make the text fill the canvas.
    text.GetRect().SetAnchors({0, 0}, {1, 1});
    text.GetRect().SetSizeDelta({0, 0});
    text.SetAlignment(Alignment::TOP_LEFT);
    text.SetFontSize(FONT_SIZE);
    return &text;
}

}  // namespace

void AnalyticDebugProvider::LogEventInternal(std::string_view eventName, const EventParameters& parameters) {
    Show(Line(eventName, parameters));
}

void AnalyticDebugProvider::LogAdEventInternal(std::string_view eventName) {
    Show(std::string(eventName));
}

void AnalyticDebugProvider::LogErrorEventInternal(std::string_view eventName, std::string_view errorDescription) {
    Show(fmt::format("ERROR EVENT: {} {}", eventName, errorDescription));
}

void AnalyticDebugProvider::StartTimedEventInternal(std::string_view eventName, const EventParameters& parameters) {
    Show("START TIMED EVENT: " + Line(eventName, parameters));
}

void AnalyticDebugProvider::StopTimedEventInternal(std::string_view eventName) {
    Show(fmt::format("STOP TIMED EVENT: {}", eventName));
}

void AnalyticDebugProvider::Show(std::string line) {
    if (!s_activeScreenDebug) return;

    const double now = Time::Now();
    m_firedEvents.push_back({std::move(line), now});
    // Lines expire only when a new one arrives. With lines from 0 and 4, one at 12 removes the
    // first, 12 old, and keeps the second, 8 old.
    std::erase_if(m_firedEvents, [now](const AnalyticEvent& event) { return now - event.timeStamp > VISIBLE_TIME; });

    if (!m_text) m_text = CreateText();
    // Without a canvas the lines are still kept, and creation is tried again at the next event.
    if (!m_text) return;
    std::string lines;
    for (const AnalyticEvent& event : m_firedEvents) lines += event.eventName + "\n";
    m_text->SetText(std::move(lines));
}

}  // namespace VNAnalytics::Analytics
