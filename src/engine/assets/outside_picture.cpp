/*
 * Passes a picture's bytes to the platform's decoder and wraps the returned pixels in a Texture
 * for the caller.
 */
#include "engine/assets/outside_picture.h"

#include "engine/render/texture.h"
#include "platform/completions.h"
#include "platform/picture_decoder.h"
#include "platform/service.h"

namespace engine::OutsidePicture {

void Decode(std::string bytes, Done done) {
    platform::PictureDecoder* decoder = platform::FindService<platform::PictureDecoder>();
    if (!decoder) {
        // Posted, not called directly, to keep the promise that `done` does not run inside this
        // call.
        platform::Completions::Post([done = std::move(done)] { done(nullptr, "no picture decoder"); });
        return;
    }
    decoder->Decode(std::move(bytes), SVG_SIDE, [done = std::move(done)](platform::PictureDecoder::Result result) {
        // A failed decoding gives a null picture with the decoder's reason; a successful one
        // leaves the reason empty.
        if (result.outcome != platform::PictureDecoder::Outcome::DECODED) {
            done(nullptr, std::move(result.failure));
            return;
        }
        Asset<Texture> picture =
            std::make_shared<Texture>(Bitmap{result.width, result.height, std::move(result.pixels)});
        done(std::move(picture), {});
    });
}

}  // namespace engine::OutsidePicture
