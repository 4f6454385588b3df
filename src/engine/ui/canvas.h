#pragma once

#include <memory>
#include <string>

#include "engine/render/painting.h"
#include "engine/scene/rect_transform.h"

namespace engine {

class Camera;

/// The rectangle of an interface component. Throws AssetError when its object has none.
RectTransform& RequireRect(const Component& component);

/// Draws the graphics on and below its object, and lets the pointer reach them. A root canvas on the screen or on a
/// camera keeps its rectangle over the whole screen, so the world position of anything on it is its screen position in
/// pixels. A canvas inside another is part of that one, and may sort by itself.
class Canvas : public Component, public Painting {
public:
    enum class Mode {
        /// Over everything that cameras draw.
        SCREEN,
        /// Over what its camera draws and under deeper cameras; like SCREEN while it has no camera.
        CAMERA,
        /// Where its transform is, for every camera that sees its layer.
        WORLD
    };

    Canvas();
    ~Canvas() override;

    static void Describe(TypeBuilder<Canvas>& type);

    RectTransform& GetRect() const;
    /// The outermost canvas around this one, whose mode, camera and scale hold for all inside it.
    const Canvas& Root() const;

    Mode GetMode() const { return Root().m_mode; }
    Camera* GetCamera() const;
    /// Screen pixels per design unit; 1 in the world.
    float ScaleFactor() const;

    void SetOverrideSorting(bool overrides) { m_overrideSorting = overrides; }
    /// Whether it is a root or overrides sorting. Any other canvas reports the sorting of the one around it.
    bool SortsByItself() const;
    int SortingOrder() const { return Sorter().m_sortingOrder; }
    void SetSortingOrder(int order) { m_sortingOrder = order; }
    /// The layer's place in the resource "Configs/SortingLayers". It counts before the order.
    int SortingLayerValue() const;
    /// An unknown name throws AssetError.
    void SetSortingLayer(std::string name);

    /// Lays a root canvas over the screen as it is now.
    void FitToScreen();

    Placement Place() const override;
    bool HidesEverything() const override;
    void Paint(const View& view) override;
    void Check() const override;

private:
    struct Easel;

    void OnEnable() override;
    void OnDisable() override;
    const Canvas* Outer() const;
    const Canvas& Sorter() const;

    Mode m_mode = Mode::SCREEN;
    Handle<Camera> m_camera;
    bool m_overrideSorting = false;
    std::string m_sortingLayer;
    int m_sortingOrder = 0;
    std::unique_ptr<Easel> m_easel;
};

/// Scales the root canvas beside it so that the reference size just fits the screen; one side grows to fill the rest.
/// Without it a design unit is a pixel.
class CanvasScaler : public Component {
public:
    static void Describe(TypeBuilder<CanvasScaler>& type);

    Vec2 ReferenceSize() const { return m_referenceSize; }
    float ScaleFor(Vec2 screenSize) const;

private:
    Vec2 m_referenceSize{540, 960};
};

/// Anchors its rectangle, whose parent covers the screen, to the part of the screen that no notch or system bar hides.
class SafeArea : public Component {
private:
    void OnEnable() override { OnUpdate(); }
    void OnUpdate() override;
};

}  // namespace engine
