#pragma once

#include "gameplay_kit/cosmetics/cosmetic_data.h"

/// The game's cosmetics add nothing to the kit's. This is no subclass because an asset is shared only among those who
/// load it as the same type, and the kit must see the pictures that the game assigns.
using ProjectCosmeticData = VNGameplay::CosmeticData;
