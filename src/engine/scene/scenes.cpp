/*
 * Turns a scene file into live root objects and takes them away again by scene name. Load builds
 * the file's objects below a temporary holder, clears the old roots in SINGLE mode, moves the
 * holder's children out as roots and only then wakes them together. The set of loaded names is
 * kept apart from the objects, whose roots carry the scene name that RootsOf compares.
 */
#include "engine/scene/scenes.h"

#include <set>

#include "engine/scene/prefab_node.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

/// A scene's objects are built under one stand-in parent, so that they can refer to each other.
struct SceneFile {
    Prefab::Node holder;

    static Asset<SceneFile> FromData(const Data& data) {
        data.AllowOnly({"objects"});
        auto scene = std::make_shared<SceneFile>();
        for (const Data& object : data["objects"].Items())
            scene->holder.children.push_back(Prefab::Node::Parse(object));
        return scene;
    }
};

/// In lower case.
std::set<std::string> s_loaded;

std::string PathOf(std::string_view name) {
    return "Scenes/" + std::string(name);
}

}  // namespace

bool Scenes::Exists(std::string_view name) {
    return Resources::Exists(PathOf(name));
}

void Scenes::Load(std::string_view name, Mode mode) {
    const std::string scene(name);
    const auto file = Resources::Require<SceneFile>(PathOf(scene));
    // Reading and building come before any destruction, so an exception here leaves the old scene
    // standing.
    SceneObject& holder = file->holder.Build(nullptr);

    if (mode == Mode::SINGLE) {
        // Roots returns a copy, which DestroyNow cannot disturb while it edits the world's list.
        for (SceneObject* root : SceneObject::Roots()) {
            if (root != &holder && !World::IsKept(*root)) root->DestroyNow();
        }
        s_loaded.clear();
        World::SetActiveScene(scene);
    }
    s_loaded.insert(ToLower(scene));

    std::vector<SceneObject*> roots;
    for (Transform* child : std::vector(holder.GetTransform().Children())) {
        World::Link(*child, nullptr);
        // Link gives the child the holder's scene, so the right name must be set after it.
        World::PlaceInScene(child->Object(), scene);
        roots.push_back(&child->Object());
    }
    holder.DestroyNow();
    World::Wake(roots);
    Loaded.Send(scene);
}

void Scenes::Unload(std::string_view name, Action finished) {
    for (SceneObject* root : RootsOf(name)) root->Destroy();
    // IsLoaded turns false at once, although the objects live until RunDestruction.
    s_loaded.erase(ToLower(name));
    if (finished) World::AfterDestruction(std::move(finished));
}

bool Scenes::IsLoaded(std::string_view name) {
    return s_loaded.contains(ToLower(name));
}

std::vector<SceneObject*> Scenes::RootsOf(std::string_view name) {
    std::vector<SceneObject*> roots = SceneObject::Roots();
    std::erase_if(roots, [wanted = ToLower(name)](const SceneObject* root) {
        return World::IsKept(*root) || ToLower(World::SceneOf(*root)) != wanted;
    });
    return roots;
}

const std::string& Scenes::Active() {
    return World::ActiveScene();
}

void Scenes::Check(std::string_view name) {
    Resources::Require<SceneFile>(PathOf(name))->holder.Check();
}

}  // namespace engine
