#pragma once

#include <functional>
#include <span>
#include <string_view>

#include "engine/assets/asset.h"
#include "engine/render/model/mesh.h"
#include "engine/render/model/outline.h"

namespace engine::shapes {

/// A shape whose measures were read and checked, and whose mesh is made only on demand.
using Recipe = std::function<Mesh(Detail)>;

/// Reads a node that has a "shape". Members that are neither that shape's nor among `others` are faults.
Recipe ReadShape(const Data& node, std::span<const std::string_view> others);

/// Fails on the first member that is in neither list.
void AllowOnly(const Data& node, std::span<const std::string_view> own, std::span<const std::string_view> others);

}  // namespace engine::shapes
