#pragma once

/// The place for systems that the game shares with the maker's other games. It has none.
class SharedSystems {};
