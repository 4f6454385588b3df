#pragma once

#include <functional>
#include <string>

#include "engine/assets/asset.h"

namespace engine {

class Texture;

/// A picture that came from outside the game: an offer's, an ad's, any downloaded one. Its bytes are decoded only in
/// the system's bounded decoding process (platform::PictureDecoder), never in this one.
namespace OutsidePicture {

/// The longer side of an SVG's raster: as large as a picture is shown on the phone's screen.
constexpr int SVG_SIDE = 1024;

/// With no picture, `failure` says why.
using Done = std::function<void(Asset<Texture> picture, const std::string& failure)>;

/// `done` runs on the main thread in a later frame, never inside this call; the main thread never waits for the
/// decoding.
void Decode(std::string bytes, Done done);

}  // namespace OutsidePicture
}  // namespace engine
