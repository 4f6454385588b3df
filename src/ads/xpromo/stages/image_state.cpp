#include "ads/xpromo/stages/image_state.h"

#include "engine/render/bitmap.h"
#include "engine/render/texture.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/image.h"
#include "platform/files.h"
#include "platform/service.h"

namespace VNXPromo::UI {

using namespace engine;

Asset<Texture> XPromoImageState::LoadPNG(const std::string& filePath) {
    const auto bytes = platform::Service<platform::Files>().Read(filePath, Bitmap::LARGEST_FILE_BYTES);
    return bytes ? Texture::Decode(*bytes) : nullptr;
}

bool XPromoImageState::CreatePicture(SceneObject& screen) {
    Asset<Texture> picture = LoadPNG(CachedPath());
    if (!picture) return false;

    Image& image = CreateStretched("Image URL GB", screen).AddComponent<Image>();
    image.SetSprite(std::move(picture));
    image.SetKeepAspect(true);
    image.SetRaycastTarget(false);
    return true;
}

}  // namespace VNXPromo::UI
