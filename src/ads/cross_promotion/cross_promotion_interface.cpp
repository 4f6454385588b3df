/*
 * Registers the component with the engine and describes its three prefab fields, each under the
 * member's name without the prefix, so that Describe is where a further template has to be listed
 * too.
 */
#include "ads/cross_promotion/cross_promotion_interface.h"

#include "engine/scene/describe.h"

namespace VNCrossPromotion::Interface {

PARADE_COMPONENT(CrossPromotionInterface);

void CrossPromotionInterface::Describe(engine::TypeBuilder<CrossPromotionInterface>& type) {
    type.Field("prefabCrossPromotionAmbient", &CrossPromotionInterface::m_prefabCrossPromotionAmbient);
    type.Field("prefabCrossPromotionInterstitial", &CrossPromotionInterface::m_prefabCrossPromotionInterstitial);
    type.Field("prefabCrossPromotionBanner", &CrossPromotionInterface::m_prefabCrossPromotionBanner);
}

}  // namespace VNCrossPromotion::Interface
