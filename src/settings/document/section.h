#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "backend/model/server_object.h"

namespace VNGameSettings::GameSettings {

/// Base of the parts of the settings document. Durations are milliseconds unless a name says otherwise. A text or list
/// that the document lacks is empty, and a section that it lacks is null.
using Section = VNServer::Requests::ServerObjectBase;

/// What a number from the document is clamped to, so that no value keeps the player waiting, overflows its reader or
/// stops a count from ever being reached. docs/backend-protocol.md lists which key has which.
namespace Within {

using VNServer::Fields::Bounds;

/// Milliseconds that a player sits through on a screen.
inline constexpr Bounds PLAYER_WAIT{0, 30'000};
/// Milliseconds between ads or before the game does something unasked: a day at most.
inline constexpr Bounds PACING{0, 86'400'000};
/// Milliseconds that caches keep, notifications wait and time away counts: 90 days at most.
inline constexpr Bounds LIFETIME{0, 7'776'000'000};
inline constexpr Bounds HOURS{0, 100'000};
/// Boots, sessions, games, levels and events.
inline constexpr Bounds COUNT{0, 10'000};
/// The same, where -1 means never.
inline constexpr Bounds COUNT_OR_NEVER{-1, 10'000};
inline constexpr Bounds MULTIPLIER{0, 100};
inline constexpr Bounds PERCENTAGE{0, 100};
/// Money that the game pays out: a negative amount would take it away from a player who has earned it.
inline constexpr Bounds AMOUNT{0, 0x1p63};
/// A share of the drawing pad's width.
inline constexpr Bounds FRACTION{0, 1};

}  // namespace Within

}  // namespace VNGameSettings::GameSettings
