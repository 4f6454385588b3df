/*
 * Pairs a garment's bones with the target skin's bones by name, then hands the garment the new
 * list in a single step at the end.
 */
#include "game/characters/clothing_fix.h"

#include <map>

#include "engine/render/skinned_mesh_renderer.h"
#include "engine/scene/describe.h"
#include "platform/log.h"

using namespace engine;

PARADE_COMPONENT(ClothingFix);

namespace {

std::string NameOf(const Handle<Transform>& bone) {
    return bone ? bone->Object().Name() : "";
}

void LogBones(std::string message, const SkinnedMeshRenderer::BoneList& bones) {
    for (const Handle<Transform>& bone : bones) message += NameOf(bone) + "\n";
    platform::Log::Info("{}", message);
}

}  // namespace

void ClothingFix::Describe(TypeBuilder<ClothingFix>& type) {
    type.Field("targetSkin", &ClothingFix::targetSkin).Action("Fix", &ClothingFix::Fix);
}

void ClothingFix::Fix() {
    std::map<std::string, Handle<Transform>> targetBones;
    // If two target bones share a name, the later one wins.
    for (const Handle<Transform>& bone : targetSkin->Bones()) targetBones[NameOf(bone)] = bone;
    LogBones("Get Bones\n", targetSkin->Bones());

    const Handle<SkinnedMeshRenderer> garment = Object().GetComponent<SkinnedMeshRenderer>();
    SkinnedMeshRenderer::BoneList rebound;
    for (const Handle<Transform>& bone : garment->Bones()) {
        // Indexing the map yields an empty handle for an unknown name. It must stay in the list,
        // because skin weights refer to bones by position and leaving one out would shift those
        // after it.
        rebound.push_back(targetBones[NameOf(bone)]);
        if (!rebound.back()) platform::Log::Info("Unable to map bone \"{}\" to target skeleton.", NameOf(bone));
    }
    LogBones("Add Bones\n", garment->Bones());
    garment->SetBones(std::move(rebound));
}
