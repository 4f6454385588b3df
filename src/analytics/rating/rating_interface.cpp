/*
 * Binds the scene field "prefabRatingPopUp" to the member that GetRatingPrefabObject hands out.
 */
#include "analytics/rating/rating_interface.h"

#include "engine/scene/describe.h"

namespace VNRating::Interface {

PARADE_COMPONENT(RatingInterface);

void RatingInterface::Describe(engine::TypeBuilder<RatingInterface>& type) {
    type.Field("prefabRatingPopUp", &RatingInterface::m_prefabRatingPopUp);
}

}  // namespace VNRating::Interface
