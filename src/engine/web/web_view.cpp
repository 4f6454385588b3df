/*
 * Connects a plug-in's web page to the scene: its pixels go into an image, pointer input goes to
 * the page, and its notices become events. OnUpdate drives it all and also advances the fade,
 * which works without a page. m_loadingSeconds holds the time spent on a load and is empty
 * otherwise; a load that takes too long is reported as a failure. The picture, group and spinner
 * must be set, while the toolbar may be missing.
 */
#include "engine/web/web_view.h"

#include <cmath>

#include "engine/base/time.h"
#include "engine/input/input.h"
#include "engine/render/texture.h"
#include "engine/scene/describe.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/screen_points.h"
#include "platform/files.h"
#include "platform/plug_ins/plug_ins.h"
#include "platform/service.h"

namespace engine {

using platform::WebPage;
using TouchKind = platform::PointerEvent::Kind;

namespace {

constexpr float LONGEST_LOAD_SECONDS = 15;

platform::WebPlugIn* PlugIn() {
    return platform::Service<platform::PlugIns>().Web();
}

}  // namespace

PARADE_COMPONENT(WebView);

void WebView::Describe(TypeBuilder<WebView>& type) {
    type.Field("picture", &WebView::m_picture)
        .Field("group", &WebView::m_group)
        .Field("spinner", &WebView::m_spinner)
        .Field("toolbar", &WebView::m_toolbar)
        .Action("RequestClose", &WebView::RequestClose);
}

bool WebView::LoadFile(const std::string& path, const std::vector<std::string>& scripts) {
    auto html = platform::Service<platform::Files>().Read(path);
    // Checked before m_page is replaced, so a false result leaves the current page running.
    if (!html || !PlugIn()) return false;
    m_page = PlugIn()->OpenDocument(std::move(*html), scripts, PageSize());
    SetLoading(true);
    return true;
}

bool WebView::LoadUrl(const std::string& url) {
    if (!PlugIn()) return false;
    m_page = PlugIn()->OpenSite(url, PageSize());
    SetLoading(true);
    return true;
}

void WebView::Reload() {
    if (m_page) m_page->Reload();
}

void WebView::Evaluate(const std::string& script) {
    if (m_page) m_page->Evaluate(script);
}

platform::PixelSize WebView::PageSize() const {
    const Rect area = ScreenRectOf(m_picture->GetRect());
    // At least one pixel a side, so a collapsed rectangle still gives the page a valid size.
    const auto side = [](float pixels) { return std::max(static_cast<int>(std::lround(pixels)), 1); };
    return {side(area.width), side(area.height)};
}

void WebView::OnUpdate() {
    Fade(Time::UnscaledDelta());
    if (!m_page) return;

    m_page->Resize(PageSize());
    m_page->SetVisible(m_shown);
    // The view hears only of press and release, so moves are found by comparing positions. Touch
    // stores the new one, so a resting finger sends nothing.
    if (m_finger && m_finger != Input::PointerPosition()) Touch(TouchKind::MOVE, Input::PointerPosition());
    if (m_loadingSeconds) *m_loadingSeconds += Time::UnscaledDelta();

    // Notices and picture are both taken before any event is sent, because a listener may load
    // another page and so replace m_page.
    std::vector<WebPage::Notice> notices = m_page->Update();
    if (auto picture = m_page->TakePicture()) Draw(std::move(*picture));
    for (const WebPage::Notice& notice : notices) {
        // A listener may destroy the view.
        if (!Object().IsDoomed()) Pass(notice);
    }
    // An empty optional compares as less than any number, so this is false when nothing loads.
    // Passing the failure empties it, so it is reported once.
    if (m_loadingSeconds > LONGEST_LOAD_SECONDS && !Object().IsDoomed()) {
        Pass({WebPage::Notice::Kind::FAILED, "it takes too long to load"});
    }
}

void WebView::Pass(const WebPage::Notice& notice) {
    using Kind = WebPage::Notice::Kind;
    // Comes before the event, so that a listener who starts a new load does not have its loading
    // state cleared afterwards. Messages leave the state alone.
    if (notice.kind != Kind::MESSAGE) SetLoading(notice.kind == Kind::STARTED);
    switch (notice.kind) {
        case Kind::STARTED:
            return PageStarted.Send();
        case Kind::FINISHED:
            return PageFinished.Send();
        case Kind::FAILED:
            return PageFailed.Send(notice.text);
        case Kind::MESSAGE:
            return MessageReceived.Send(notice.text);
    }
}

// A load that starts before the last one has ended gets no more time.
void WebView::SetLoading(bool loading) {
    // If a second load starts 6 seconds into the first, it counts on from 6 and has 9 seconds
    // left.
    m_loadingSeconds = loading ? std::optional(m_loadingSeconds.value_or(0)) : std::nullopt;
    m_spinner->SetActive(loading);
}

void WebView::Draw(WebPage::Picture picture) {
    Bitmap bitmap{picture.size.width, picture.size.height, std::move(picture.pixels)};
    if (m_picture->GetTexture()) {
        m_picture->GetTexture()->SetPixels(std::move(bitmap));
    } else {
        m_picture->SetTexture(std::make_shared<Texture>(std::move(bitmap)));
    }
}

void WebView::OnPointerDown(const PointerEvent& event) {
    Touch(TouchKind::DOWN, event.position);
    Pressed.Send();
}

void WebView::OnPointerUp(const PointerEvent& event) {
    Touch(TouchKind::UP, event.position);
}

void WebView::Touch(TouchKind kind, Vec2 screenPoint) {
    // Kept up to date even without a page, so a finger lifted meanwhile is not taken for one still
    // down.
    m_finger = kind == TouchKind::UP ? std::nullopt : std::optional(screenPoint);
    const Rect area = ScreenRectOf(m_picture->GetRect());
    if (!m_page) return;
    // The page counts down from its top edge, the screen up from the bottom. With the area's left
    // at 100 and top at 800, the point (150, 750) becomes (50, 50).
    m_page->Touch(kind, static_cast<int>(screenPoint.x - area.x), static_cast<int>(area.Max().y - screenPoint.y));
}

void WebView::Show(float seconds) {
    FadeTo(true, seconds);
}

void WebView::Hide(float seconds) {
    FadeTo(false, seconds);
}

void WebView::ShowToolbar() {
    if (m_toolbar) m_toolbar->SetActive(true);
}

void WebView::FadeTo(bool shown, float seconds) {
    m_shown = shown;
    m_fadeSeconds = seconds;
    // Changes at once, not when the fade ends, so a view that is fading out no longer catches
    // presses.
    m_group->SetBlocksRaycasts(shown);
    // With no fade time this finishes the change now; otherwise the step is 0 and only the
    // position is set.
    Fade(0);
}

void WebView::Fade(float seconds) {
    const float step = m_fadeSeconds > 0 ? seconds / m_fadeSeconds : 1;
    // Goes on from the present alpha, so a fade reversed halfway does not jump.
    m_group->SetAlpha(Clamp01(m_group->Alpha() + (m_shown ? step : -step)));
    RectTransform& rect = RequireRect(*this);
    // Showing slides up as it fades in: at alpha 0.25 a view 800 high sits at -600. Hiding fades
    // in place.
    rect.SetAnchoredPosition({0, m_shown ? (m_group->Alpha() - 1) * rect.Size().y : 0});
}

}  // namespace engine
