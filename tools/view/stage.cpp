#include "stage.h"

#include <stdexcept>

#include "engine/animation/animator.h"
#include "engine/camera/camera.h"
#include "engine/camera/virtual_camera.h"
#include "engine/engine.h"
#include "engine/render/material.h"
#include "engine/render/model/model.h"
#include "engine/render/renderers.h"
#include "engine/render/rendering.h"
#include "engine/render/texture.h"
#include "engine/scene/prefab_node.h"
#include "engine/scene/roster.h"
#include "engine/scene/world.h"
#include "platform/clock.h"
#include "platform/service.h"

using namespace engine;

namespace view {
namespace {

constexpr double FRAME = 1.0 / 60;
constexpr Colour BACKDROP{0.80f, 0.86f, 0.92f, 1};

/// The game's components stay, so that references and animation events still find them.
void MuteGame(SceneObject& root) {
    root.Visit(Inactive::INCLUDE, [](SceneObject& object) {
        for (Component* component : object.GetComponents<Component>()) {
            if (!FullNameOf(typeid(*component)).starts_with("engine.")) World::Mute(*component);
        }
        return true;
    });
}

SceneObject& Load(const std::string& path) {
    const std::optional<AssetFile> file = Resources::ReadFile(path);
    if (!file) throw std::runtime_error(path + ": no such resource");
    const Data data = Data::Parse(file->bytes, file->path);
    if (data.Find("shape") || data.Find("shapes") || data.Find("model")) {
        SceneObject& object = SceneObject::Create(file->name);
        object.AddComponent<MeshRenderer>().SetModel(Resources::Require<Model>(path));
        return object;
    }

    Prefab::Node node;
    if (const Data* objects = data.Find("objects")) {
        for (const Data& object : objects->Items()) node.children.push_back(Prefab::Node::Parse(object));
    } else {
        node = Resources::Require<Prefab>(path)->Root();
    }
    node.active = true;
    SceneObject& root = node.Build(nullptr);
    MuteGame(root);
    World::Wake(root);
    return root;
}

void Add(const std::string& addition) {
    const std::vector<std::string_view> sides = Split(addition, '@');
    Vec4 place(0);
    const std::vector<std::string_view> numbers = Split(sides.back(), ',');
    if (sides.size() != 2 || numbers.size() < 3 || numbers.size() > 4) {
        throw std::runtime_error(addition + ": expected RESOURCE@X,Y,Z[,HEADING]");
    }
    for (std::size_t index = 0; index < numbers.size(); ++index) {
        place[static_cast<int>(index)] = static_cast<float>(ParseReal(numbers[index]).value_or(0));
    }
    Transform& transform = Load(std::string(sides.front())).GetTransform();
    transform.SetPosition(Vec3(place));
    transform.SetLocalEuler({0, place.w, 0});
}

std::vector<SceneObject*> Named(std::string_view path) {
    const std::size_t slash = path.find('/');
    std::vector<SceneObject*> found;
    const auto visit = [&](SceneObject& object) {
        if (object.Name() != path.substr(0, slash)) return true;
        Transform& transform = object.GetTransform();
        if (Transform* match = slash == path.npos ? &transform : transform.Search(path.substr(slash + 1))) {
            found.push_back(&match->Object());
        }
        return true;
    };
    for (const SceneObject* root : SceneObject::Roots()) root->Visit(Inactive::INCLUDE, visit);
    if (found.empty()) throw std::runtime_error("no object \"" + std::string(path) + "\"");
    return found;
}

void Switch(const Arrangement& arrangement) {
    for (const std::string& path : arrangement.only) {
        for (SceneObject* object : Named(path)) {
            if (const Transform* parent = object->GetTransform().Parent()) {
                for (Transform* sibling : parent->Children()) sibling->Object().SetActive(&sibling->Object() == object);
            }
        }
    }
    for (const auto& [paths, active] : {std::pair(&arrangement.on, true), std::pair(&arrangement.off, false)}) {
        for (const std::string& path : *paths) {
            for (SceneObject* object : Named(path)) object->SetActive(active);
        }
    }
}

void Paint(const std::string& paint) {
    const std::vector<std::string_view> sides = Split(paint, '=');
    const Asset<Material> material = Resources::Require<Material>(sides.back());
    for (SceneObject* object : Named(sides.front())) {
        for (Renderer* renderer : object->GetComponentsInChildren<Renderer>()) renderer->SetMaterial(material);
    }
}

void Play(const std::string& state) {
    bool played = false;
    for (Animator* animator : FindComponents<Animator>()) {
        for (int layer = 0; layer < animator->LayerCount(); ++layer) {
            if (!animator->HasState(state, layer)) continue;
            animator->Play(state, layer);
            played = true;
        }
    }
    if (!played) throw std::runtime_error("no running animator has the state \"" + state + "\"");
}

Bounds MeasureWorld() {
    Bounds bounds;
    for (MeshRenderer* renderer : FindComponents<MeshRenderer>()) bounds.Include(renderer->WorldBounds());
    if (bounds.IsEmpty()) bounds = {Vec3(-1), Vec3(1)};
    return bounds;
}

/// The scene's main camera, so that its settings show, or else a new one. No other camera is left running.
Camera& TakeCamera() {
    Camera* camera = Camera::Main();
    if (!camera) {
        camera = &SceneObject::Create("Viewer").AddComponent<Camera>();
        camera->SetBackground(BACKDROP);
        camera->SetHoldWidthBelow(9.0f / 16);
    }
    for (Camera* other : FindComponents<Camera>()) other->SetEnabled(other == camera);
    return *camera;
}

void Aim(Camera& camera, const Viewpoint& viewpoint, float turnDegrees) {
    Transform& transform = camera.GetTransform();
    if (!viewpoint.camera.empty()) {
        const SceneObject& object = *Named(viewpoint.camera).front();
        const CameraPose place{object.GetTransform().Position(), object.GetTransform().Rotation()};
        transform.SetPosition(place.position);
        transform.SetRotation(place.rotation);
        if (const auto* rig = object.GetComponent<VirtualCamera>()) camera.SetFieldOfView(rig->Pose().fieldOfView);
        if (const auto* real = object.GetComponent<Camera>()) camera.SetFieldOfView(real->FieldOfView());
        return;
    }

    constexpr float MARGIN = 1.04f;
    camera.SetFieldOfView(viewpoint.fieldOfView);
    const Bounds bounds = MeasureWorld();
    const Vec3 at = viewpoint.at.value_or(bounds.Centre());
    const float width = glm::length(Vec2(bounds.Size().x, bounds.Size().z));
    const Vec2 distances = Vec2(width, bounds.Size().y) * MARGIN / camera.ExtentAt(1);
    const Vec3 framing = FromEuler({-viewpoint.orbit.y, viewpoint.orbit.x, 0}) * FORWARD *
                         (std::max(distances.x, distances.y) + width / 4);
    transform.SetPosition(at + FromEuler({0, turnDegrees, 0}) * (viewpoint.from ? *viewpoint.from - at : framing));
    transform.LookAt(at);
}

}  // namespace

void Arrange(const Arrangement& arrangement) {
    const auto clock = std::make_shared<platform::SteppedClock>(0);
    platform::Provide<platform::Clock>(clock);

    Load(arrangement.subject);
    for (const std::string& addition : arrangement.additions) Add(addition);
    Switch(arrangement);
    for (const std::string& paint : arrangement.paints) Paint(paint);
    Engine::RunFrame(Engine::Draw::NO);
    for (const std::string& state : arrangement.states) Play(state);
    for (long frames = std::lround(arrangement.seconds / FRAME); frames > 0; --frames) {
        clock->Advance(FRAME);
        Engine::RunFrame(Engine::Draw::NO);
    }
}

Bitmap Photograph(const Viewpoint& viewpoint) {
    Camera& camera = TakeCamera();
    std::vector<Bitmap> pictures;
    for (int turn = 0; turn < viewpoint.turns; ++turn) {
        Aim(camera, viewpoint, 360.0f * static_cast<float>(turn) / static_cast<float>(viewpoint.turns));
        pictures.push_back(Rendering::Screenshot());
    }

    Bitmap strip{pictures.front().width * viewpoint.turns, pictures.front().height};
    const std::ptrdiff_t pitch = std::ptrdiff_t{pictures.front().width} * 4;
    for (int row = 0; row < strip.height; ++row) {
        for (const Bitmap& picture : pictures) {
            const auto start = picture.pixels.begin() + row * pitch;
            strip.pixels.insert(strip.pixels.end(), start, start + pitch);
        }
    }
    return strip;
}

}  // namespace view
