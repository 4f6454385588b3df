#pragma once

/// The names of the game's upgrades.
struct ProjectUpgrades {
    static constexpr const char* OFFICE = "Upgrades.Office";
};
