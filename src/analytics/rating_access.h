#pragma once

#include "core/arbor.h"
#include "engine/base/handle.h"

namespace VNRating::Rating {
class RatingsManager;
}

namespace VNCore {

/// The rating prompt.
class Arbor::RatingAccess {
public:
    explicit RatingAccess(VNRating::Rating::RatingsManager* ratingsManager);

    /// Shows the prompt if it is due; it shows once per install.
    void TryShowRatingPopUp();
    /// Whether the prompt is held back only until a pop-up that closed a moment ago is some seconds behind.
    bool IsWaitingForQuiet() const;

private:
    engine::Handle<VNRating::Rating::RatingsManager> m_ratingsManager;
};

}  // namespace VNCore
