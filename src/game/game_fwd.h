#pragma once

// The engine and framework types that the game's components hold handles to.

namespace engine {
class Animator;
class Button;
class Camera;
class Canvas;
class CanvasGroup;
class Curve;
class Image;
class Material;
class RawImage;
class RenderTexture;
class Text;
class Texture;
class Timeline;
class VirtualCamera;
}  // namespace engine

namespace VNCore::UI {
class UIAnimator;
}
