#pragma once

#include "core/arbor.h"

namespace VNRating::Rating {
class RatingsManager;
}

namespace VNCore {

/// The rating prompt.
class Arbor::RatingAccess {
public:
    explicit RatingAccess(VNRating::Rating::RatingsManager* ratingsManager) : m_ratingsManager(ratingsManager) {}

    /// Shows the prompt if it is due; it shows once per install.
    void TryShowRatingPopUp();

private:
    VNRating::Rating::RatingsManager* m_ratingsManager;
};

}  // namespace VNCore
