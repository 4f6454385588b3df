/*
 * Reads the cached picture from disk while the screen is built, but leaves decoding to a callback
 * that fills in a hidden image and shows it. When the file is missing or cannot be decoded, the
 * player is offered the close button at once.
 */
#include "ads/xpromo/stages/image_state.h"

#include "core/core_access.h"
#include "engine/assets/outside_picture.h"
#include "engine/render/texture.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/image.h"
#include "platform/files.h"
#include "platform/picture_decoder.h"
#include "platform/service.h"

namespace VNXPromo::UI {

using namespace engine;

bool XPromoImageState::CreatePicture(SceneObject& screen) {
    const std::string path = CachedPath();
    auto bytes = path.empty()
                     ? std::nullopt
                     : platform::Service<platform::Files>().Read(path, platform::PictureDecoder::LARGEST_FILE_BYTES);
    if (!bytes) return false;

    SceneObject& holder = CreateStretched("Image URL GB", screen);
    Image& image = holder.AddComponent<Image>();
    image.SetKeepAspect(true);
    image.SetRaycastTarget(false);
    // It shows once decoded, in a later frame; one that cannot be is never shown, and the player may leave at once.
    holder.SetActive(false);
    // The image is held by handle, since its object may be destroyed before the decoder answers.
    const auto shown = Guard([this, image = Handle(&image)](Asset<Texture> picture) {
        if (!picture) {
            OfferCloseAtOnce();
        } else if (image) {
            image->SetSprite(std::move(picture));
            image->Object().SetActive(true);
        }
    });
    OutsidePicture::Decode(std::move(*bytes), [url = m_url, shown](Asset<Texture> picture, const std::string& failure) {
        // Uses a copy of the URL and not the stage, so the refusal does not depend on the stage
        // still being there.
        if (!picture) VNCore::Arbor::Core()->RefuseResource(url, failure);
        shown(std::move(picture));
    });
    return true;
}

}  // namespace VNXPromo::UI
