/*
 * Registers the component and binds its two prefab fields to the names under which scene data can
 * fill them.
 */
#include "ads/ads_interface.h"

#include "engine/scene/describe.h"

namespace VNAds::Interface {

PARADE_COMPONENT(AdsInterface);

void AdsInterface::Describe(engine::TypeBuilder<AdsInterface>& type) {
    type.Field("prefabRewardAdBlocker", &AdsInterface::m_prefabRewardAdBlocker)
        .Field("prefabInterstitialClear", &AdsInterface::m_prefabInterstitialClear);
}

}  // namespace VNAds::Interface
