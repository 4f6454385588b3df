#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/render/renderers.h"

namespace engine {

/// Rigid pieces that each follow one bone, such as a jacket's trunk and sleeves. Written as models by bone name; a key
/// may list several bones: {"Torso": ..., "ArmL, ArmR": ...}.
struct Skin {
    struct Piece {
        std::string bone;
        Asset<Model> model;
    };

    static Asset<Skin> FromData(const Data& data);

    std::vector<Piece> pieces;
};

/// Shows a skin on a skeleton, with one material for all its pieces.
class SkinnedMeshRenderer : public MeshRenderer {
public:
    using BoneList = std::vector<Handle<Transform>>;

    static void Describe(TypeBuilder<SkinnedMeshRenderer>& type);

    /// One for each piece; a piece whose bone is empty is not drawn. Unless they were set, they are the nearest objects
    /// of the pieces' names, looked for on first use so that clothes nobody wears cost nothing.
    const BoneList& Bones();
    void SetBones(BoneList bones) { m_bones = std::move(bones); }

    void Submit(DrawList& list) override;
    Bounds WorldBounds() override;
    void Check() const override;

private:
    Transform* FindBone(const std::string& name) const;
    void ForEachPiece(const std::function<void(const Model&, const Transform&)>& visit);

    Asset<Skin> m_skin;
    std::optional<BoneList> m_bones;
};

}  // namespace engine
