/*
 * Fits root canvases to the screen, ranks canvases among all paintings and turns their item lists
 * into drawing. Mode, camera and scale are read from the outermost canvas, sorting from the
 * nearest canvas outwards that sorts by itself, so a nested canvas may hold values that have no
 * effect. OnEnable fits the rectangle before it joins the two rosters. Place then gives the sort
 * key, HidesEverything looks for a single item that covers the screen, and Paint draws what
 * ListCanvasItems gathers, with a painter and geometry that each canvas keeps between calls.
 */
#include "engine/ui/canvas.h"

#include <array>
#include <glm/geometric.hpp>

#include "engine/camera/camera.h"
#include "engine/render/display.h"
#include "engine/render/gl/objects.h"
#include "engine/render/paint/painter.h"
#include "engine/scene/describe.h"
#include "engine/scene/roster.h"
#include "engine/ui/canvas_items.h"
#include "engine/ui/graphic.h"

namespace engine {
namespace {

// Each layer owns 65536 neighbouring order values, half of them below zero. Layer 2 with order -5
// gives 2 * 65536 - 5 = 131067, still above every order of layer 1.
constexpr int ORDERS_PER_LAYER = 1 << 16;
constexpr float SMALLEST_VISIBLE_SCALE = 0.005f;

struct SortingLayers {
    std::vector<std::string> names;

    static Asset<SortingLayers> FromData(const Data& data) {
        return std::make_shared<SortingLayers>(SortingLayers{Read<std::vector<std::string>>(data)});
    }
};

// A layer's value is its index in the configured list, so moving a name there changes the sorting.
// An empty name shares 0 with the first entry, and needs no resource.
int ValueOfLayer(const std::string& name) {
    if (name.empty()) return 0;
    const auto layers = Resources::Require<SortingLayers>("Configs/SortingLayers");
    const auto found = std::ranges::find(layers->names, name);
    if (found == layers->names.end()) throw AssetError("no sorting layer \"" + name + "\"");
    return static_cast<int>(found - layers->names.begin());
}

// Maps x from 0..width and y from 0..height to -1..1: on a screen 1080 wide, x = 540 gives 540 * 2
// / 1080 - 1 = 0. Depth is flattened to 0. The matrix is indexed by column, so matrix[3] is the
// translation.
Mat4 PixelsToClip() {
    Mat4 matrix{1};
    matrix[0][0] = 2 / Display::Size().x;
    matrix[1][1] = 2 / Display::Size().y;
    matrix[2][2] = 0;
    matrix[3] = {-1, -1, 0, 1};
    return matrix;
}

// Errs towards false: an item that is faded, masked or squashed never counts, even if it does
// cover the screen.
bool FillsScreen(const CanvasItem& item) {
    if (!item.graphic || item.opacity < 1 || !item.masks.empty() || item.warp != Mat4(1)) return false;
    const Rect solid = item.graphic->SolidArea();
    if (solid.width <= 0 || solid.height <= 0) return false;

    // The middles of the screen's corner pixels.
    const Vec2 low(0.5f);
    const Vec2 high = Display::Size() - 0.5f;
    // The solid area is convex, so when it holds all four corners it holds everything between
    // them.
    return std::ranges::all_of(std::array{low, Vec2(high.x, low.y), high, Vec2(low.x, high.y)}, [&](Vec2 corner) {
        return solid.Contains(Vec2(item.rect->InverseTransformPoint(Vec3(corner, 0))));
    });
}

// Applies one mask per call and recurses, so that every Clip is still alive on the stack when the
// graphic is painted at the deepest level.
void PaintItem(Painter& painter, const CanvasItem& item, std::size_t masksApplied, float pixelsPerWorldUnit) {
    if (masksApplied < item.masks.size()) {
        const CanvasItem::Mask& mask = item.masks[masksApplied];
        // The pen comes before the clip because the clip's rectangle is given in the mask's own
        // space.
        painter.SetPen({.transform = mask.warp * mask.rect->LocalToWorld()});
        const Painter::Clip clip(painter, mask.rect->LocalRect());
        return PaintItem(painter, item, masksApplied + 1, pixelsPerWorldUnit);
    }
    const Mat4& toWorld = item.rect->LocalToWorld();
    // The lengths of the first two columns are the scales along the rectangle's axes, whatever its
    // rotation. One collapsed axis is enough to skip the item: (1, 0.004) is not painted.
    const Vec2 scale = Vec2(glm::length(toWorld[0]), glm::length(toWorld[1])) * pixelsPerWorldUnit;
    if (!(std::min(scale.x, scale.y) > SMALLEST_VISIBLE_SCALE)) return;
    painter.SetPen({item.warp * toWorld, std::max(scale.x, scale.y), item.opacity, item.grey});
    item.graphic->Paint(painter);
}

}  // namespace

RectTransform& RequireRect(const Component& component) {
    RectTransform* rect = RectTransform::Of(component.Object());
    if (!rect) throw AssetError("\"" + component.Object().Name() + "\" needs a \"rect\"");
    return *rect;
}

// Defined here to keep the painter and the GL objects out of the header. The constructor and
// destructor must therefore stay in this file, where unique_ptr sees the complete type.
struct Canvas::Easel {
    Painter painter;
    gl::Geometry geometry;
};

PARADE_COMPONENT(Canvas);
PARADE_COMPONENT(CanvasScaler);
PARADE_COMPONENT(SafeArea);

EnumNames<Canvas::Mode> NamesOf(Canvas::Mode) {
    using enum Canvas::Mode;
    return {{"screen", SCREEN}, {"camera", CAMERA}, {"world", WORLD}};
}

Canvas::Canvas() : m_easel(std::make_unique<Easel>()) {}

Canvas::~Canvas() = default;

void Canvas::Describe(TypeBuilder<Canvas>& type) {
    type.Base<Component>()
        .Field("mode", &Canvas::m_mode)
        .Field("camera", &Canvas::m_camera)
        .Field("overrideSorting", &Canvas::m_overrideSorting)
        .Field("sortingLayer", &Canvas::m_sortingLayer)
        .Field("sortingOrder", &Canvas::m_sortingOrder);
}

// Both calls are made only for what they throw: a missing rectangle or an unknown sorting layer.
void Canvas::Check() const {
    GetRect();
    ValueOfLayer(m_sortingLayer);
}

void Canvas::OnEnable() {
    FitToScreen();
    Roster<Canvas>::Join(this);
    Roster<Painting>::Join(this);
}

void Canvas::OnDisable() {
    Roster<Canvas>::Leave(this);
    Roster<Painting>::Leave(this);
}

RectTransform& Canvas::GetRect() const {
    return RequireRect(*this);
}

// The search starts at the parent because GetComponentInParent also looks at the object itself and
// would find this canvas.
const Canvas* Canvas::Outer() const {
    const Transform* parent = GetTransform().Parent();
    return parent ? parent->Object().GetComponentInParent<Canvas>() : nullptr;
}

const Canvas& Canvas::Root() const {
    const Canvas* outer = Outer();
    return outer ? outer->Root() : *this;
}

// Outer() cannot be null in the second branch, as a canvas without an outer one sorts by itself.
const Canvas& Canvas::Sorter() const {
    return SortsByItself() ? *this : Outer()->Sorter();
}

bool Canvas::SortsByItself() const {
    return m_overrideSorting || !Outer();
}

int Canvas::SortingLayerValue() const {
    return ValueOfLayer(Sorter().m_sortingLayer);
}

void Canvas::SetSortingLayer(std::string name) {
    // Looked up before the assignment, so an unknown name throws and leaves the old layer in
    // place.
    ValueOfLayer(name);
    m_sortingLayer = std::move(name);
}

Camera* Canvas::GetCamera() const {
    return Root().m_camera.Get();
}

float Canvas::ScaleFactor() const {
    const auto* scaler = Root().Object().GetComponent<CanvasScaler>();
    return scaler && GetMode() != Mode::WORLD ? scaler->ScaleFor(Display::Size()) : 1;
}

// Does nothing for nested and world canvases. With a reference of 540x960 on a 1080x1920 screen
// the scale is 2, the size 540x960 and the centre (540, 960), so the scaled rectangle covers the
// screen exactly. The pivot must be the middle for that position to be right.
void Canvas::FitToScreen() {
    if (Outer() || m_mode == Mode::WORLD) return;
    const float scale = ScaleFactor();
    const Vec3 centre(Display::Size() / 2.0f, 0);
    RectTransform& rect = GetRect();
    rect.SetPivot(Vec2(0.5f));
    rect.SetSize(Display::Size() / scale);
    if (rect.LocalScale() != Vec3(scale)) rect.SetLocalScale(Vec3(scale));
    if (rect.Rotation() != Quat(1, 0, 0, 0)) rect.SetRotation(Quat(1, 0, 0, 0));
    if (rect.Position() != centre) rect.SetPosition(centre);
}

Painting::Placement Canvas::Place() const {
    // Clamped to -32768..32767, so that a huge order cannot spill into the next layer: 40000
    // counts as 32767.
    const int order = std::clamp(SortingOrder(), -ORDERS_PER_LAYER / 2, ORDERS_PER_LAYER / 2 - 1);
    Placement placement{.order = SortingLayerValue() * ORDERS_PER_LAYER + order,
                        .layer = Object().GetLayer(),
                        .position = GetTransform().Position()};
    // A camera canvas whose camera is missing or not running matches neither branch and keeps the
    // placement's default stage.
    if (GetMode() == Mode::WORLD) {
        placement.stage = Stage::WORLD;
    } else if (GetMode() == Mode::CAMERA && GetCamera() && GetCamera()->IsActiveAndEnabled()) {
        placement.stage = Stage::CAMERA;
        placement.camera = GetCamera();
    }
    return placement;
}

bool Canvas::HidesEverything() const {
    return SortsByItself() && std::ranges::any_of(ListCanvasItems(*this), FillsScreen);
}

void Canvas::Paint(const View& view) {
    // The items of such a canvas are already in the list of the canvas around it, so painting here
    // would draw them twice.
    if (!SortsByItself()) return;
    const bool inWorld = GetMode() == Mode::WORLD;
    // On the screen a world unit is a pixel. In the world the ratio is measured once, at the
    // canvas's position, and serves all its items.
    const float pixelsPerWorldUnit = inWorld ? view.PixelsPerUnit(GetTransform().Position()) : 1;

    Painter& painter = m_easel->painter;
    painter.Clear();
    for (const CanvasItem& item : ListCanvasItems(*this)) {
        // Controls are in the list too, but without a graphic.
        if (item.graphic && item.graphic->GetColour().a > 0) PaintItem(painter, item, 0, pixelsPerWorldUnit);
    }
    painter.List().Draw(m_easel->geometry, inWorld ? view.worldToClip : PixelsToClip());
}

void CanvasScaler::Describe(TypeBuilder<CanvasScaler>& type) {
    type.Base<Component>().Field("referenceSize", &CanvasScaler::m_referenceSize);
}

// The smaller ratio lets both sides fit. A 1080x2400 screen with a reference of 540x960 gives
// min(2, 2.5) = 2, so the canvas becomes 540x1200 units.
float CanvasScaler::ScaleFor(Vec2 screenSize) const {
    return std::min(screenSize.x / m_referenceSize.x, screenSize.y / m_referenceSize.y);
}

void SafeArea::OnUpdate() {
    const Rect safe = Display::SafeArea();
    // Anchors are fractions of the parent. If the safe part of a screen 2400 high ends at 2280,
    // the upper anchor is 0.95. Setting them on every update follows changes of the screen.
    RequireRect(*this).SetAnchors(safe.Min() / Display::Size(), safe.Max() / Display::Size());
}

}  // namespace engine
