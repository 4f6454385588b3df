/*
 * Supplies the ratings manager with its pop-up prefab through IDelegate, so the manager need not
 * know about scene components.
 */
#pragma once

#include "analytics/rating/ratings_manager.h"
#include "engine/scene/component.h"

namespace VNRating::Interface {

/// Where the designer names the rating pop-up.
class RatingInterface final : public engine::Component, public Rating::RatingsManager::IDelegate {
public:
    static void Describe(engine::TypeBuilder<RatingInterface>& type);

    engine::Asset<engine::Prefab> GetRatingPrefabObject() const override { return m_prefabRatingPopUp; }

private:
    // Left unset, it keeps the prompt from ever showing.
    engine::Asset<engine::Prefab> m_prefabRatingPopUp;
};

}  // namespace VNRating::Interface
