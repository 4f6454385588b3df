#pragma once

#include <optional>

#include "engine/assets/asset.h"
#include "engine/base/handle.h"

namespace VNRating::Rating {

/// Shows the rating prompt once per install, after enough plays, and never hard on the heels of another pop-up.
class RatingsManager final : public engine::Tracked {
public:
    /// After another pop-up closes, in seconds of play, so that the prompt never reads as an answer to it.
    static constexpr double QUIET_AFTER_POP_UP = 10;

    struct IDelegate {
        virtual ~IDelegate() = default;
        virtual engine::Asset<engine::Prefab> GetRatingPrefabObject() const = 0;
    };

    /// Without a delegate the prompt never shows.
    void Initialise(const IDelegate* delegate);
    void TryShowRatingsPopUp();
    /// No pop-up is open, and none closed in the last QUIET_AFTER_POP_UP seconds.
    bool IsQuiet() const;

private:
    engine::Asset<engine::Prefab> m_popUpPrefab;
    std::optional<double> m_lastPopUpClosedAt;
};

}  // namespace VNRating::Rating
