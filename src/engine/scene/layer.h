#pragma once

#include <cstdint>
#include <string_view>

#include "engine/assets/asset.h"

namespace engine {

/// A named group of objects that cameras and ray queries can pick. The resource "Configs/Layers" lists the names; the
/// first is every object's default.
struct Layer {
    int index = 0;

    /// An unknown name throws AssetError.
    static Layer Named(std::string_view name);
    bool operator==(const Layer&) const = default;
};

/// A set of layers, at first all of them. Written as a list of names.
struct LayerMask {
    std::uint32_t bits = ~0u;

    static LayerMask Only(Layer layer) { return {1u << layer.index}; }
    bool Contains(Layer layer) const { return (bits >> layer.index & 1u) != 0; }
};

void ReadPlain(const Data& data, Layer& layer);
void ReadPlain(const Data& data, LayerMask& mask);

}  // namespace engine
