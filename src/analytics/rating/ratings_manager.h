#pragma once

#include "engine/assets/asset.h"
#include "engine/base/handle.h"

namespace VNRating::Rating {

/// Shows the rating prompt once per install, after enough plays.
class RatingsManager final : public engine::Tracked {
public:
    struct IDelegate {
        virtual ~IDelegate() = default;
        virtual engine::Asset<engine::Prefab> GetRatingPrefabObject() const = 0;
    };

    /// Without a delegate the prompt never shows.
    void Initialise(const IDelegate* delegate);
    void TryShowRatingsPopUp();

private:
    engine::Asset<engine::Prefab> m_popUpPrefab;
};

}  // namespace VNRating::Rating
