/*
 * Registers the fields of a cosmetic under the names by which saved assets refer to them, so
 * renaming one breaks existing data.
 */
#include "gameplay_kit/cosmetics/cosmetic_data.h"

#include "engine/render/texture.h"
#include "engine/scene/describe.h"

namespace VNGameplay {

void CosmeticData::Describe(engine::TypeBuilder<CosmeticData>& type) {
    type.Field("clientID", &CosmeticData::clientID)
        .Field("localKey", &CosmeticData::localKey)
        .Field("gameObject", &CosmeticData::gameObject)
        .Field("displayImage", &CosmeticData::displayImage);
}

}  // namespace VNGameplay
