/*
 * Guards the ratings manager for callers elsewhere: without one, nothing is shown and nothing is
 * waiting.
 */
#include "analytics/rating_access.h"

#include "analytics/rating/ratings_manager.h"

namespace VNCore {

Arbor::RatingAccess::RatingAccess(VNRating::Rating::RatingsManager* ratingsManager)
    : m_ratingsManager(ratingsManager) {}

void Arbor::RatingAccess::TryShowRatingPopUp() {
    if (m_ratingsManager) m_ratingsManager->TryShowRatingsPopUp();
}

// Looks at pop-ups alone: it is also true while one is open, and does not tell whether the prompt
// is due.
bool Arbor::RatingAccess::IsWaitingForQuiet() const {
    return m_ratingsManager && !m_ratingsManager->IsQuiet();
}

}  // namespace VNCore
