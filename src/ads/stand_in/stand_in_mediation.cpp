/*
 * Plays the part of the mediation SDK without an ad network: it records the calls, waits for
 * configured delays and answers with the SDK's notices. An interstitial or a video goes through a
 * slot, where Load stores an impression and a later Show takes it out and opens the ad. Banners
 * skip the slots and appear as soon as they load. One handle to the full-screen ad is shared by
 * both slots and by banner clicks, and it holds back loads and shows while that ad is open. Start
 * has to come first, because it sets the receiver of the notices.
 */
#include "ads/stand_in/stand_in_mediation.h"

#include <fmt/core.h>

#include "ads/stand_in/stand_in_ad.h"
#include "ads/stand_in/stand_in_impressions.h"
#include "core/utils/json_serializer.h"
#include "engine/assets/resources.h"
#include "engine/scene/prefab.h"
#include "platform/app_config.h"
#include "platform/completions.h"
#include "platform/log.h"
#include "platform/reachability.h"
#include "platform/sdks/mediation_sdk.h"
#include "platform/service.h"
#include "platform/stand_ins/call_log.h"

namespace VNAds::StandIn {

namespace {

using namespace engine;
using namespace platform;
using Kind = MediationSdk::Notice::Kind;
using enum Kind;

constexpr const char* SERVICE = "MediationSdk";

struct FormatInfo {
    /// Its member of "ads.standIn".
    const char* name;
    // Goes into the impression's format field, and follows "Parade " in its unit name.
    const char* impressionFormat;
};

constexpr FormatInfo INTERSTITIAL{"interstitial", "Interstitial"};
constexpr FormatInfo VIDEO{"rewardedVideo", "Rewarded Video"};
constexpr FormatInfo BANNER{"banner", ImpressionData::BANNER_FORMAT};

/// One full-screen format: the notices that it sends, and the ad that it has ready.
struct Slot {
    FormatInfo format;
    const char* prefab;
    // The two failures may share one kind, as they do for interstitials; a receiver then has only
    // the text to tell them apart.
    Kind dataLoaded, loaded, failedToLoad, failedToPlay, shown, clicked, closed;
    // Set by Load and emptied by Show, so one load allows one show.
    std::optional<std::string> readyImpression = {};
};

// "startSeconds" reads "ads.standIn.startSeconds", and "banner.revenue" reads
// "ads.standIn.banner.revenue".
double Setting(std::string_view name) {
    return Service<AppConfig>().Number(fmt::format("ads.standIn.{}", name));
}

// The fault is a single text, so a format has at most one at a time.
bool HasFault(const FormatInfo& format, std::string_view fault) {
    return Service<AppConfig>().Text(fmt::format("ads.standIn.{}.fault", format.name)) == fault;
}

std::optional<std::string> LoadError(const FormatInfo& format) {
    // Tested first, so a missing connection hides any configured fault.
    if (!Service<Reachability>().IsReachable()) return "No connection";
    if (HasFault(format, "failsToLoad")) return "The ad could not be loaded";
    if (HasFault(format, "noFill")) return "No fill";
    return std::nullopt;
}

std::string NewImpression(const FormatInfo& format, const std::string& adUnitId) {
    return MakeImpressionJson(adUnitId, format.impressionFormat, Setting(fmt::format("{}.revenue", format.name)));
}

// The prefab has to carry a StandInAd, because the component is dereferenced without a check. The
// object outlives scene changes and stays until it is destroyed explicitly.
StandInAd& PutOnScreen(std::string_view prefab) {
    SceneObject& object = Resources::Require<Prefab>(prefab)->Instantiate();
    object.KeepAcrossLoads();
    return *object.GetComponent<StandInAd>();
}

class StandInMediation final : public MediationSdk, public Tracked {
    void Start(const Configuration& configuration, Receiver receiver) override {
        CallLog::Record(SERVICE, "Start",
                        {{"networks", configuration.mediatedNetworks.size()},
                         {"logging", configuration.logging},
                         {"allowLegitimateInterest", configuration.allowLegitimateInterest}});
        m_logging = configuration.logging;
        m_receiver = std::move(receiver);
        After(Setting("startSeconds"), [this, adUnitId = configuration.adUnitId] { Notify(STARTED, adUnitId); });
    }

    void EnableLocationSupport(bool enabled) override {
        CallLog::Record(SERVICE, "EnableLocationSupport", {{"enabled", enabled}});
    }
    void GrantConsent() override { CallLog::Record(SERVICE, "GrantConsent"); }
    void RevokeConsent() override { CallLog::Record(SERVICE, "RevokeConsent"); }

    void LoadAdapters(Format format, const std::vector<std::string>& /*adUnitIds*/) override {
        // Indexed by the value of Format, so the order here has to match the order of its
        // enumerators.
        constexpr FormatInfo FORMATS[] = {INTERSTITIAL, VIDEO, BANNER};
        CallLog::Record(SERVICE, "LoadAdapters", {{"format", FORMATS[static_cast<std::size_t>(format)].name}});
    }

    void RequestInterstitial(const std::string& adUnitId) override {
        CallLog::Record(SERVICE, "RequestInterstitial");
        Load(m_interstitial, adUnitId);
    }

    void ShowInterstitial(const std::string& adUnitId) override {
        CallLog::Record(SERVICE, "ShowInterstitial");
        // Whether an ad is ready is decided when the delay ends, not at the call.
        After(Setting("showSeconds"), [this, adUnitId] { Show(m_interstitial, adUnitId); });
    }

    void RequestRewardedVideo(const std::string& adUnitId) override {
        CallLog::Record(SERVICE, "RequestRewardedVideo");
        Load(m_video, adUnitId);
    }

    void ShowRewardedVideo(const std::string& adUnitId) override {
        CallLog::Record(SERVICE, "ShowRewardedVideo");
        After(Setting("showSeconds"), [this, adUnitId] {
            StandInAd* ad = Show(m_video, adUnitId);
            // Show has already sent the failure notice.
            if (!ad) return;
            // The reward comes only when the countdown ends, so a video closed early sends its
            // closed notice without one.
            ad->Rewarded.Subscribe(this, [this, adUnitId] { Notify(VIDEO_REWARDED, adUnitId, "reward", 1); });
            ad->PlayVideo(static_cast<float>(Setting("rewardedVideo.seconds")));
        });
    }

    void RequestBanner(const std::string& adUnitId, BannerPosition position, BannerSize size) override {
        const bool atTop = position == BannerPosition::TOP_CENTRE;
        CallLog::Record(SERVICE, "RequestBanner",
                        {{"position", atTop ? "top" : "bottom"}, {"width", size.width}, {"height", size.height}});
        // Each request takes a new number and compares it after the delay. If request 2 arrives
        // while 1 is waiting, 1 finds 2 in the member and ends without a notice.
        After(Setting("loadSeconds"), [this, adUnitId, atTop, size, request = ++m_bannerRequest] {
            if (request != m_bannerRequest) return;
            // A failure leaves a banner that is already on screen in place.
            if (const auto error = LoadError(BANNER)) {
                Notify(BANNER_FAILED, adUnitId, *error);
                return;
            }
            ShowBanner(adUnitId, atTop);
            Notify(IMPRESSION_TRACKED, adUnitId, NewImpression(BANNER, adUnitId));
            // The number is the requested height, not one measured from the prefab.
            Notify(BANNER_LOADED, adUnitId, "", static_cast<float>(size.height));
        });
    }

    void DestroyBanner(const std::string& /*adUnitId*/) override {
        CallLog::Record(SERVICE, "DestroyBanner");
        // Makes a request that is still waiting out of date, so its banner can't appear after this
        // call.
        ++m_bannerRequest;
        RemoveBanner();
    }

    std::optional<ImpressionData> ParseImpression(std::string_view json) const override {
        return ParseImpressionJson(json);
    }

    void Log(std::string_view line) override {
        // Lines are dropped until Start has switched logging on.
        if (m_logging) platform::Log::Info("{}", line);
    }

    void After(double seconds, Action action) const { Completions::PostAfter(seconds, Guard(std::move(action))); }

    void Notify(Kind kind, const std::string& adUnitId, std::string text = "", float number = 0) const {
        m_receiver({kind, adUnitId, std::move(text), number});
    }

    void Load(Slot& slot, const std::string& adUnitId) {
        // The slot is captured by reference because it is a member of this object; the ad unit's
        // id is copied because the caller's text may be gone by then.
        After(Setting("loadSeconds"), [this, &slot, adUnitId] {
            // The records of the ad on screen carry the id of the last one loaded, so the next waits for its close.
            if (m_fullScreenAd) {
                // Starts the whole delay again, and repeats until the ad has closed. With a delay
                // of 2 seconds, an ad that closes 1 second after this check is followed by the
                // next attempt 1 second later.
                Load(slot, adUnitId);
            } else if (const auto error = LoadError(slot.format)) {
                Notify(slot.failedToLoad, adUnitId, *error);
            } else {
                // Loading twice without a show replaces the first impression.
                slot.readyImpression = NewImpression(slot.format, adUnitId);
                // The impression's JSON becomes a text inside an array, the form that MoPubManager
                // unpacks.
                const auto args = VNCore::Utils::JsonSerializer::JsonEncode(VNCore::List{slot.readyImpression});
                // The data goes out before the loaded notice, so a receiver knows the impression
                // by the time it hears that the ad is ready.
                Notify(slot.dataLoaded, adUnitId, args.value_or(""));
                Notify(slot.loaded, adUnitId);
            }
        });
    }

    /// Null when it fails to play.
    StandInAd* Show(Slot& slot, const std::string& adUnitId) {
        // Taken out before the checks, so a show that fails uses up the ad too, and another needs
        // a new load.
        const auto impression = std::exchange(slot.readyImpression, std::nullopt);
        if (!impression || m_fullScreenAd || HasFault(slot.format, "failsToPlay")) {
            Notify(slot.failedToPlay, adUnitId, "The ad could not be played");
            return nullptr;
        }
        StandInAd& ad = OpenFullScreen(slot.prefab, slot.closed, adUnitId);
        ad.Clicked.Subscribe(this, [this, &slot, adUnitId] { Notify(slot.clicked, adUnitId); });
        // The shown notice precedes the impression's, and for a video both precede the start of
        // the countdown.
        Notify(slot.shown, adUnitId);
        Notify(IMPRESSION_TRACKED, adUnitId, *impression);
        return &ad;
    }

    StandInAd& OpenFullScreen(std::string_view prefab, Kind closed, const std::string& adUnitId) {
        StandInAd& ad = PutOnScreen(prefab);
        // Interstitials, videos and expanded banners share this counter, so the notices take turns
        // across them.
        ad.ShowNotice(m_noticesShown++);
        ad.Closed.Subscribe(this, [this, closed, adUnitId] { Notify(closed, adUnitId); });
        // Nothing resets this handle, so the checks in Load and Show rely on it reading as empty
        // once the ad's object is destroyed.
        m_fullScreenAd = &ad;
        return ad;
    }

    void ShowBanner(const std::string& adUnitId, bool atTop) {
        // The old banner goes first, so two are never up together.
        RemoveBanner();
        m_banner = &PutOnScreen(atTop ? "Prefabs/Ads/StandInTopBanner" : "Prefabs/Ads/StandInBanner");
        m_banner->Clicked.Subscribe(this, [this, adUnitId] {
            Notify(BANNER_CLICKED, adUnitId);
            // Borrows only the interstitial's prefab: a loaded interstitial stays ready, and
            // closing this ad sends the banner's collapsed notice instead of the interstitial's
            // dismissed one.
            OpenFullScreen(m_interstitial.prefab, BANNER_COLLAPSED, adUnitId);
            Notify(BANNER_EXPANDED, adUnitId);
        });
    }

    void RemoveBanner() {
        // Does nothing when no banner is up, as before the first request.
        if (m_banner) m_banner->Object().DestroyNow();
    }

    Receiver m_receiver;
    bool m_logging = false;

    Slot m_interstitial{.format = INTERSTITIAL,
                        .prefab = "Prefabs/Ads/StandInInterstitial",
                        .dataLoaded = INTERSTITIAL_DATA_LOADED,
                        .loaded = INTERSTITIAL_LOADED,
                        .failedToLoad = INTERSTITIAL_FAILED,
                        .failedToPlay = INTERSTITIAL_FAILED,
                        .shown = INTERSTITIAL_SHOWN,
                        .clicked = INTERSTITIAL_CLICKED,
                        .closed = INTERSTITIAL_DISMISSED};
    Slot m_video{.format = VIDEO,
                 .prefab = "Prefabs/Ads/StandInVideo",
                 .dataLoaded = VIDEO_DATA_LOADED,
                 .loaded = VIDEO_LOADED,
                 .failedToLoad = VIDEO_FAILED_TO_LOAD,
                 .failedToPlay = VIDEO_FAILED_TO_PLAY,
                 .shown = VIDEO_SHOWN,
                 .clicked = VIDEO_CLICKED,
                 .closed = VIDEO_CLOSED};
    Handle<StandInAd> m_fullScreenAd;
    std::size_t m_noticesShown = 0;

    Handle<StandInAd> m_banner;
    /// Only the newest request counts.
    int m_bannerRequest = 0;
};

}  // namespace

void ProvideMediationStandIn() {
    Provide<MediationSdk>(std::make_shared<StandInMediation>());
}

}  // namespace VNAds::StandIn
