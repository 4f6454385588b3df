#pragma once

#include <utility>

namespace VNCore {

/// The service hub through which modules reach each other. Each access is a thin facade, defined beside its module in
/// a file named after it, and is null until start-up has registered it. The first registration wins and lasts for the
/// life of the process. Main thread only.
class Arbor {
public:
    class AdsAccess;
    class AnalyticsAccess;
    class AudioAccess;
    class CoreAccess;
    class CrossPromotionAccess;
    class GameCoreAccess;
    class GameSettingsAccess;
    class GDPRAccess;
    class HapticsAccess;
    class LegacyAccess;
    class LocalisationAccess;
    class MarketAccess;
    class RatingAccess;
    class ServerAccess;

    static AdsAccess* Ads() { return s_slot<AdsAccess>; }
    static AnalyticsAccess* Analytics() { return s_slot<AnalyticsAccess>; }
    static AudioAccess* Audio() { return s_slot<AudioAccess>; }
    static CoreAccess* Core() { return s_slot<CoreAccess>; }
    static CrossPromotionAccess* CrossPromotion() { return s_slot<CrossPromotionAccess>; }
    static GameCoreAccess* GameCore() { return s_slot<GameCoreAccess>; }
    static GameSettingsAccess* GameSettings() { return s_slot<GameSettingsAccess>; }
    static GDPRAccess* GDPR() { return s_slot<GDPRAccess>; }
    static HapticsAccess* Haptics() { return s_slot<HapticsAccess>; }
    static LocalisationAccess* Localisation() { return s_slot<LocalisationAccess>; }
    static MarketAccess* Market() { return s_slot<MarketAccess>; }
    static RatingAccess* Rating() { return s_slot<RatingAccess>; }
    static ServerAccess* Server() { return s_slot<ServerAccess>; }

private:
    template <class Access>
    static inline Access* s_slot = nullptr;

    /// Fills a slot, if it is empty, with an access made from the module's objects.
    template <class Access>
    struct Registration {
        template <class... Modules>
        void operator()(Modules&&... modules) const {
            if (!s_slot<Access>) s_slot<Access> = new Access(std::forward<Modules>(modules)...);
        }
    };

public:
    static constexpr Registration<AdsAccess> InitialiseAdsArbor{};
    static constexpr Registration<AnalyticsAccess> InitialiseAnalyticsArbor{};
    static constexpr Registration<AudioAccess> InitialiseAudioArbor{};
    static constexpr Registration<CoreAccess> InitialiseCoreArbor{};
    static constexpr Registration<CrossPromotionAccess> InitialiseCrossPromotionArbor{};
    static constexpr Registration<GameCoreAccess> InitialiseGameCoreArbor{};
    static constexpr Registration<GameSettingsAccess> InitialiseGameSettingsArbor{};
    static constexpr Registration<GDPRAccess> InitialiseGDPRArbor{};
    static constexpr Registration<HapticsAccess> InitialiseHapticsArbor{};
    static constexpr Registration<LocalisationAccess> InitialiseLocalisationArbor{};
    static constexpr Registration<MarketAccess> InitialiseMarketArbor{};
    static constexpr Registration<RatingAccess> InitialiseRatingArbor{};
    static constexpr Registration<ServerAccess> InitialiseServerArbor{};
};

}  // namespace VNCore
