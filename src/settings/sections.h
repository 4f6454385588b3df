#pragma once

#include <memory>

#include "settings/document/attribution_sections.h"
#include "settings/document/game_settings.h"
#include "settings/document/gameplay_sections.h"
#include "settings/document/upgrade_sections.h"

/// Reads one section of the current settings. A fetched document may lack any of them, so a reader either tests for
/// that with Find, or takes the default document's section in its place with Get:
///
///     if (const auto links = Sections::Find(&Sections::Document::links)) Open(links->publishingLink);
///     const auto ads = Sections::Get(&Sections::Document::adSettings);
///     const bool offerSecondPick = Sections::Gameplay()->pickAgain;
///
/// Read at the moment of use. The pointer keeps its section alive when a newer document arrives.
namespace VNGameSettings::Sections {

using Document = GameSettings::GameSettings;

/// Before start-up has reached the settings, both are a document without optional sections.
std::shared_ptr<const Document> Current();
std::shared_ptr<const Document> Default();

namespace detail {

template <class Parent, class Child, class... Rest>
auto Follow(const Parent* parent, std::shared_ptr<Child> Parent::* member, Rest... rest) {
    std::shared_ptr<const Child> child = parent ? parent->*member : nullptr;
    if constexpr (sizeof...(rest) == 0) {
        return child;
    } else {
        return Follow(child.get(), rest...);
    }
}

}  // namespace detail

/// The section at the end of a path of members, or null.
template <class... Members>
auto Find(Members... path) {
    return detail::Follow(Current().get(), path...);
}

/// Never null: the current document's section, else the default document's, else a blank one.
template <class... Members>
auto Get(Members... path) {
    auto section = Find(path...);
    if (!section) section = detail::Follow(Default().get(), path...);
    if (!section) section = std::make_shared<typename decltype(section)::element_type>();
    return section;
}

// Get, for the game's own sections.
std::shared_ptr<const Document::GameplaySettings> Gameplay();
std::shared_ptr<const GameSettings::RewardSettings> Rewards();
std::shared_ptr<const Document::PrizeBoxSettings> PrizeBox();
std::shared_ptr<const Document::CosmeticSettings> Cosmetics();
std::shared_ptr<const Document::ProgressRewardSettings> ProgressReward();
std::shared_ptr<const Document::UpgradeSettings> OfficeUpgrade();

}  // namespace VNGameSettings::Sections
