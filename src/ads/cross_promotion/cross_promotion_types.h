#pragma once

namespace VNCrossPromotion::CrossPromotion {

/// The names of the locations, as the backend has them.
struct CrossPromotionTypes {
    static constexpr const char* AMBIENT = "Ambient";
    static constexpr const char* INTERSTITIAL = "Interstitial";
    static constexpr const char* BANNER = "Banner";
    static constexpr const char* BOOT_INTERS = "Boot";
    static constexpr const char* FEATURED = "Feature";
    static constexpr const char* SETTINGS = "Settings Popup";
};

}  // namespace VNCrossPromotion::CrossPromotion
