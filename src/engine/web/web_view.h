#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/event.h"
#include "engine/scene/component.h"
#include "engine/ui/pointer_handlers.h"
#include "platform/plug_ins/web_page.h"

namespace engine {

class CanvasGroup;
class RawImage;

/// Runs a web page in the web view plug-in, draws it into an image and passes the pointer on to it. The page always has
/// the image's size in screen pixels. It is hidden until it is shown.
///
/// Fields: "picture", the image; "group", which fades it all; "spinner", shown while a page loads; and perhaps
/// "toolbar". Action: "RequestClose".
class WebView : public Component, public PointerDownHandler, public PointerUpHandler {
public:
    static void Describe(TypeBuilder<WebView>& type);

    Event<> PageStarted;
    Event<> PageFinished;
    /// With the reason: it did not load, took too long to, crashed or hangs.
    Event<const std::string&> PageFailed;
    Event<const std::string&> MessageReceived;
    /// The player has put a finger on the page. The page cannot fake it.
    Event<> Pressed;
    /// The player asks for the view to be closed.
    Event<> CloseRequested;

    /// Shows that one HTML file, which may send messages; `scripts` run first on every load. False when the file or
    /// the plug-in is missing.
    [[nodiscard]] bool LoadFile(const std::string& path, const std::vector<std::string>& scripts);
    /// Browses from an http or https URL on, with no messages. False when the plug-in is missing.
    [[nodiscard]] bool LoadUrl(const std::string& url);
    void Reload();
    void Evaluate(const std::string& script);

    /// Fades in from the bottom edge, or appears at once.
    void Show(float seconds = 0);
    /// Fades out. Presses pass through from now on.
    void Hide(float seconds = 0);
    void ShowToolbar();

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

private:
    void OnCreate() override { Hide(); }
    void OnUpdate() override;
    void OnDestroy() override { m_page = nullptr; }

    void RequestClose() { CloseRequested.Send(); }
    platform::PixelSize PageSize() const;
    void Pass(const platform::WebPage::Notice& notice);
    void SetLoading(bool loading);
    void Touch(platform::PointerEvent::Kind kind, Vec2 screenPoint);
    void Draw(platform::WebPage::Picture picture);
    void FadeTo(bool shown, float seconds);
    void Fade(float seconds);

    Handle<RawImage> m_picture;
    Handle<CanvasGroup> m_group;
    Handle<SceneObject> m_spinner;
    Handle<SceneObject> m_toolbar;

    std::unique_ptr<platform::WebPage> m_page;
    /// Only while a page loads.
    std::optional<float> m_loadingSeconds;
    /// Only while the page is pressed.
    std::optional<Vec2> m_finger;
    bool m_shown = false;
    float m_fadeSeconds = 0;
};

}  // namespace engine
