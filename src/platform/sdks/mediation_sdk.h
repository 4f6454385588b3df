#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/sdks/ad_impression.h"

namespace platform {

/// The ad mediation SDK: it auctions each ad unit among the mediated networks and shows the winner over the game. It
/// answers through notices, on the main thread and never inside the call that caused them.
class MediationSdk {
public:
    enum class Format { INTERSTITIAL, REWARDED_VIDEO, BANNER };
    enum class BannerPosition { TOP_CENTRE, BOTTOM_CENTRE };

    struct BannerSize {
        int width = 0;
        int height = 0;
    };

    struct Network {
        /// The SDK's own name for a network that it knows, else empty.
        std::string predefinedName;
        /// For any other network.
        std::string adapterClass;
        /// Holds secrets.
        std::map<std::string, std::string> configuration;
    };

    struct Configuration {
        /// Any one of the game's ad units.
        std::string adUnitId;
        bool logging = false;
        std::vector<Network> mediatedNetworks;
        bool allowLegitimateInterest = false;
    };

    struct Notice {
        enum class Kind {
            STARTED,
            /// The text is the impression's JSON.
            IMPRESSION_TRACKED,

            INTERSTITIAL_LOADED,
            /// The text is a JSON array of texts; the first is the impression's JSON.
            INTERSTITIAL_DATA_LOADED,
            /// To load, or to show. The text of every failure is its error.
            INTERSTITIAL_FAILED,
            INTERSTITIAL_SHOWN,
            INTERSTITIAL_CLICKED,
            INTERSTITIAL_DISMISSED,
            INTERSTITIAL_EXPIRED,

            VIDEO_LOADED,
            VIDEO_DATA_LOADED,
            VIDEO_FAILED_TO_LOAD,
            VIDEO_FAILED_TO_PLAY,
            VIDEO_SHOWN,
            VIDEO_CLICKED,
            /// Comes before the close. The text is the reward's label, the number its amount.
            VIDEO_REWARDED,
            VIDEO_CLOSED,

            /// The number is the banner's height.
            BANNER_LOADED,
            BANNER_FAILED,
            BANNER_CLICKED,
            BANNER_EXPANDED,
            BANNER_COLLAPSED,
        };

        Kind kind = Kind::STARTED;
        std::string adUnitId;
        std::string text;
        float number = 0;
    };

    using Receiver = std::function<void(const Notice&)>;

    virtual ~MediationSdk() = default;

    /// `receiver` hears STARTED, and every later notice.
    virtual void Start(const Configuration& configuration, Receiver receiver) = 0;
    virtual void EnableLocationSupport(bool enabled) = 0;
    virtual void GrantConsent() = 0;
    virtual void RevokeConsent() = 0;
    virtual void LoadAdapters(Format format, const std::vector<std::string>& adUnitIds) = 0;

    virtual void RequestInterstitial(const std::string& adUnitId) = 0;
    virtual void ShowInterstitial(const std::string& adUnitId) = 0;
    virtual void RequestRewardedVideo(const std::string& adUnitId) = 0;
    virtual void ShowRewardedVideo(const std::string& adUnitId) = 0;
    /// A banner shows as soon as it has loaded, in place of the last one.
    virtual void RequestBanner(const std::string& adUnitId, BannerPosition position, BannerSize size) = 0;
    /// Also drops a request that is under way.
    virtual void DestroyBanner(const std::string& adUnitId) = 0;

    /// Nothing for a text that is no impression's JSON.
    virtual std::optional<ImpressionData> ParseImpression(std::string_view json) const = 0;
    /// A line for the SDK's debug log, if the configuration has switched that on.
    virtual void Log(std::string_view line) = 0;
};

}  // namespace platform
