/*
 * Shows a skin as whole models that each follow one bone, with no blending of vertices between
 * bones. The bones are looked up by name at first use and kept in the order of the skin's pieces,
 * and drawing and bounds both walk the two lists together. The plain model of the base class, if
 * set, is shown as well.
 */
#include "engine/render/skinned_mesh_renderer.h"

#include "engine/render/model/model.h"
#include "engine/scene/describe.h"

namespace engine {

PARADE_COMPONENT(SkinnedMeshRenderer);

// One key may name several bones: "left, right" makes two pieces that share a model.
Asset<Skin> Skin::FromData(const Data& data) {
    auto skin = std::make_shared<Skin>();
    for (const Data& member : data.Members()) {
        const auto model = Read<Asset<Model>>(member);
        if (!model) member.Fail("needs a model");
        for (const std::string_view bone : Split(member.Key(), ','))
            skin->pieces.push_back({std::string(Trim(bone)), model});
    }
    return skin;
}

void SkinnedMeshRenderer::Describe(TypeBuilder<SkinnedMeshRenderer>& type) {
    type.Base<MeshRenderer>().Field("skin", &SkinnedMeshRenderer::m_skin);
}

// A bone that is not found keeps its empty place, or later pieces would follow the wrong bones.
const SkinnedMeshRenderer::BoneList& SkinnedMeshRenderer::Bones() {
    if (m_bones) return *m_bones;
    m_bones.emplace();
    if (m_skin) {
        for (const Skin::Piece& piece : m_skin->pieces) m_bones->emplace_back(FindBone(piece.bone));
    }
    return *m_bones;
}

// Asks this object first and then each ancestor, so the nearest match wins when names repeat.
Transform* SkinnedMeshRenderer::FindBone(const std::string& name) const {
    for (Transform* above = &GetTransform(); above; above = above->Parent()) {
        if (Transform* bone = above->Search(name)) return bone;
    }
    return nullptr;
}

void SkinnedMeshRenderer::ForEachPiece(const std::function<void(const Model&, const Transform&)>& visit) {
    if (!m_skin) return;
    const BoneList& bones = Bones();
    for (std::size_t index = 0; index < std::min(bones.size(), m_skin->pieces.size()); ++index) {
        if (bones[index]) visit(*m_skin->pieces[index].model, *bones[index]);
    }
}

void SkinnedMeshRenderer::Submit(DrawList& list) {
    MeshRenderer::Submit(list);
    ForEachPiece([&](const Model& model, const Transform& bone) { SubmitModel(list, model, bone); });
}

Bounds SkinnedMeshRenderer::WorldBounds() {
    Bounds bounds = MeshRenderer::WorldBounds();
    ForEachPiece(
        [&](const Model& model, const Transform& bone) { bounds.Include(model.GetBounds(), bone.LocalToWorld()); });
    return bounds;
}

// Looks every bone up afresh and leaves the kept list alone. Drawing merely skips a piece without
// a bone; this reports it.
void SkinnedMeshRenderer::Check() const {
    if (!m_skin) throw AssetError("a skinned mesh needs a skin");
    for (const Skin::Piece& piece : m_skin->pieces) {
        if (!FindBone(piece.bone)) throw AssetError("there is no bone \"" + piece.bone + "\"");
    }
}

}  // namespace engine
