/*
 * Gives each layer the index of its name in the "Configs/Layers" list, for code through Named and
 * for data through ReadPlain.
 */
#include "engine/scene/layer.h"

#include <algorithm>

#include "engine/assets/resources.h"

namespace engine {
namespace {

struct LayerNames {
    std::vector<std::string> names;

    static Asset<LayerNames> FromData(const Data& data) {
        // An index is also a bit position in the 32-bit LayerMask, so 31 is the highest that can
        // be shifted to.
        if (data.Items().size() > 32) data.Fail("there can be 32 layers at most");
        return std::make_shared<LayerNames>(LayerNames{Read<std::vector<std::string>>(data)});
    }
};

std::optional<Layer> FindLayer(std::string_view name) {
    const auto layers = Resources::Require<LayerNames>("Configs/Layers");
    const auto found = std::ranges::find(layers->names, name);
    if (found == layers->names.end()) return std::nullopt;
    return Layer{static_cast<int>(found - layers->names.begin())};
}

}  // namespace

Layer Layer::Named(std::string_view name) {
    const auto layer = FindLayer(name);
    if (!layer) throw AssetError("Configs/Layers: no layer \"" + std::string(name) + "\"");
    return *layer;
}

void ReadPlain(const Data& data, Layer& layer) {
    const auto found = FindLayer(data.Text());
    if (!found) data.Fail("no layer \"" + data.Text() + "\"");
    layer = *found;
}

void ReadPlain(const Data& data, LayerMask& mask) {
    // A mask starts with all bits set, so it is cleared first. An empty list then selects no
    // layer, and the layers 0 and 3 give 1 | 8 = 9.
    mask.bits = 0;
    for (const Data& item : data.Items()) mask.bits |= LayerMask::Only(Read<Layer>(item)).bits;
}

}  // namespace engine
