/*
 * Drives a button whose link and picture come from the links section of the settings. OnStart
 * either hides the object or requests the picture, and a press opens the link. The section is
 * looked up again at each use, so a press follows the link that the settings hold at that moment.
 */
#include "analytics/analytics_access.h"
#include "analytics/events/event_names.h"
#include "core/utils/base_behaviour.h"
#include "core/web/content_address.h"
#include "core/web/web_image.h"
#include "engine/scene/describe.h"
#include "engine/ui/image.h"
#include "platform/url_opener.h"
#include "settings/sections.h"

using namespace engine;
using namespace VNCore;
namespace Sections = VNGameSettings::Sections;

/// Opens the page about our other games. The settings name the page and a picture for the button; without a page the
/// button hides.
class PublishButton final : public Utils::BaseBehaviour {
public:
    static void Describe(TypeBuilder<PublishButton>& type);

    static std::string GetURL();
    void LoadImage();
    void OnPublishPressed();

private:
    static constexpr const char* CANCEL_KEY = "PublishingBanner";

    void OnStart() override;
    void ShowBanner(const Utils::ServerImage& image);

    // Filled under the name given in Describe. It must be set before a picture arrives, because
    // ShowBanner dereferences it.
    Handle<RawImage> m_banner;
};

PARADE_COMPONENT(PublishButton);

void PublishButton::Describe(TypeBuilder<PublishButton>& type) {
    type.Field("banner", &PublishButton::m_banner).Action("OnPublishPressed", &PublishButton::OnPublishPressed);
}

void PublishButton::OnStart() {
    if (GetURL().empty()) {
        Object().SetActive(false);
    } else {
        LoadImage();
    }
}

// A missing section gives the same empty string as a blank link, so callers need only one check.
std::string PublishButton::GetURL() {
    const auto links = Sections::Find(&Sections::Document::links);
    return links ? links->publishingLink : "";
}

void PublishButton::LoadImage() {
    const auto links = Sections::Find(&Sections::Document::links);
    // Without a picture address the button keeps the look it already has and still opens the link.
    if (!links || links->publishingBannerURI.empty()) return;
    ImageRequest(WebResources::ContentAddress(links->publishingBannerURI), Bind(&PublishButton::ShowBanner), {}, {},
                 CANCEL_KEY);
}

void PublishButton::ShowBanner(const Utils::ServerImage& image) {
    m_banner->SetTexture(image.texture);
}

void PublishButton::OnPublishPressed() {
    // Sent before the link is checked, so a press is counted even if the link has gone since
    // OnStart.
    Arbor::Analytics()->SendEvent(VNAnalytics::Analytics::Events::SETTINGS_PUBLISH_PRESSED);
    if (const std::string url = GetURL(); !url.empty()) platform::OpenUrl(url);
}
