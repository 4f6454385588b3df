/*
 * Decides when the rating prompt may appear. Initialise must run first: it fetches the prefab and
 * starts noting when pop-ups close, which IsQuiet later compares with the current time. Each
 * attempt checks everything afresh, so one that comes too early costs nothing.
 */
#include "analytics/rating/ratings_manager.h"

#include "analytics/rating/rate_pop_up.h"
#include "core/core_access.h"
#include "core/events/core_events.h"
#include "core/save_data/buckets.h"
#include "core/ui/pop_up_base.h"
#include "engine/base/time.h"
#include "settings/sections.h"

namespace VNRating::Rating {

using VNCore::Arbor;
using VNCore::SaveData::BucketRating;
namespace Sections = VNGameSettings::Sections;

void RatingsManager::Initialise(const IDelegate* delegate) {
    m_popUpPrefab = delegate ? delegate->GetRatingPrefabObject() : nullptr;
    VNCore::Events::UIEvents::PopUpClosed.Subscribe(
        this, [this](int /*stillOpen*/) { m_lastPopUpClosedAt = engine::Time::UnscaledNow(); });
}

bool RatingsManager::IsQuiet() const {
    if (VNCore::UI::PopUpBase::IsTherePopupActive()) return false;
    // If no pop-up has closed yet, it is quiet. After one closes at 100 s, quiet returns at 110 s.
    return !m_lastPopUpClosedAt || engine::Time::UnscaledNow() - *m_lastPopUpClosedAt >= QUIET_AFTER_POP_UP;
}

void RatingsManager::TryShowRatingsPopUp() {
    if (Arbor::Core()->GetBool(BucketRating::RATING_SHOWN, false)) return;

    const auto settings = Sections::Get(&Sections::Document::ratingsSettings);
    const auto& useStats = *Arbor::Core()->GetUseStats();
    // The play count is inclusive: with showAfterXGames at 5, the prompt is due from 5 plays on.
    const bool isDue = settings->enabled && !useStats.GetHasBeenUpdated() &&
                       useStats.GetTotalNumberOfPlays() >= settings->showAfterXGames;
    if (!isDue || !m_popUpPrefab || !IsQuiet()) return;

    VNCore::UI::PopUpBase::ShowPopup<UI::RatePopUp>(m_popUpPrefab);
    // Set only once the prompt is really shown. An attempt held back above leaves the flag clear,
    // so a later call can still succeed.
    Arbor::Core()->SetBool(BucketRating::RATING_SHOWN, true);
}

}  // namespace VNRating::Rating
