#pragma once

#include "core/core_access.h"

/// The game's short way to the input gate.
struct VNInput {
    static bool GetMouseButtonDown(int fingerIndex) { return VNCore::Arbor::Core()->GetMouseButtonDown(fingerIndex); }
    static bool GetMouseButton(int fingerIndex) { return VNCore::Arbor::Core()->GetMouseButton(fingerIndex); }
    static bool GetMouseButtonUp(int fingerIndex) { return VNCore::Arbor::Core()->GetMouseButtonUp(fingerIndex); }
};
