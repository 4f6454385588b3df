#pragma once

// Listed once, for the enumeration and for its names. Keep it in alphabetical order.
#define PARADE_SHARED_SYSTEMS                                                                                        \
    ADS, ADS_BANNER, ADS_INTERSTITIAL, ADS_REWARD, ANALYTICS, ANALYTICS_STREAM, ANIMATION, ATTRIBUTION, AUDIO, BANK, \
        BOOTSTRAP, CAMERA, CLIENT_AB, COSMETICS, CROSS_PROMOTION, DEVICE_SETTINGS, GAMEPLAY, GAME_SETTINGS, GDPR,    \
        HAPTICS, HTTP_REQUEST, IDFA, INPUT, INVENTORY, LEVELS, LOADING, MARKET, MUTATION_HISTORY, NATIVE_MESSAGES,   \
        NETWORK, NOTIFICATIONS, PHYSICS, PLAYER, POPUP_MANAGER, PRIZE_BOX, PRODUCTS, PROGRESS, RATING, SAVE_DATA,    \
        SCREEN_MANAGER, SERVER, SERVER_CACHE, SPECIAL_OFFERS, TEXT_MANAGER, UI, UPGRADES, USE_STATS, WEB_IMAGE,      \
        WEB_RESOURCES, XPROMO

namespace VNCore::Debugging {

/// The parts of the framework and the kit that have a logging switch each.
struct SharedSystems {
    enum class Systems { PARADE_SHARED_SYSTEMS };
};

}  // namespace VNCore::Debugging
