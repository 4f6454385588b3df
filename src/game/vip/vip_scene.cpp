/*
 * Builds a separate stage for a pop-up, puts an officer on it, dresses the model and sets the
 * camera's shape. VIPPopUpScene creates the stage and removes it again, while the other components
 * each do their own part when they are created or started.
 */
#include "game/vip/vip_scene.h"

#include "core/ui/ui_animator.h"
#include "core/vornel.h"
#include "engine/camera/camera.h"
#include "engine/scene/describe.h"
#include "game/cosmetics/cosmetic_item.h"
#include "game/hooks/bucket_gameplay.h"
#include "gameplay_kit/helpers/transform_extensions.h"

using namespace engine;

namespace {

constexpr Vec3 SPAWN_POS{100, 100, 100};
constexpr float ROTATION = -90;
constexpr const char* ANIM_CHARACTER_VIP_POSE = "Character_VIP_Pose";

}  // namespace

PARADE_COMPONENT(VIPPopUpScene);
PARADE_COMPONENT(VIPScene);
PARADE_COMPONENT(VIPSceneUnlock);
PARADE_COMPONENT(VIPSceneCamera);

void VIPPopUpScene::Describe(TypeBuilder<VIPPopUpScene>& type) {
    type.Field("scene", &VIPPopUpScene::m_scene);
}

void VIPPopUpScene::OnCreate() {
    m_spawnedScene = &m_scene->Instantiate();
    m_spawnedScene->GetTransform().SetPosition(SPAWN_POS);
    m_spawnedScene->GetTransform().SetLocalEuler({0, ROTATION, 0});
}

void VIPPopUpScene::OnDestroy() {
    // The stage was created without a parent, so it has to be destroyed explicitly. The check
    // covers a stage that is already gone.
    if (m_spawnedScene) m_spawnedScene->Destroy();
}

void VIPScene::Describe(TypeBuilder<VIPScene>& type) {
    type.Field("male", &VIPScene::m_male).Field("female", &VIPScene::m_female).Field("spawn", &VIPScene::m_spawn);
}

void VIPScene::OnStart() {
    // The flag defaults to false, which picks the male prefab.
    const Asset<Prefab>& officer = Vornel::GetBool(BucketGameplay::OFFICER_GENDER, false) ? m_female : m_male;
    // A local position of zero puts the officer exactly on the spawn point, whatever offset the
    // prefab has.
    officer->Instantiate(m_spawn.Get()).GetTransform().SetLocalPosition(Vec3(0));
}

void VIPSceneUnlock::Describe(TypeBuilder<VIPSceneUnlock>& type) {
    type.Field("bodyParts", &VIPSceneUnlock::m_bodyParts);
}

void VIPSceneUnlock::OnCreate() {
    Idle();
    // Clears the body parts before the outfit is chosen; in the reverse order this could hide what
    // WearCosmetic has just shown.
    VNGameplay::TransformExtensions::DisableAllChildren(*m_bodyParts);
    WearCosmetic(VIP_COSMETIC);
}

void VIPSceneUnlock::Idle() {
    const Handle<VNCore::UI::UIAnimator> animator = Object().GetComponent<VNCore::UI::UIAnimator>();
    animator->PlayAnimation(ANIM_CHARACTER_VIP_POSE);
}

void VIPSceneUnlock::WearCosmetic(const std::string& clientID) {
    CosmeticItem::ShowOnly(CosmeticItem::AllBelow(Object()), clientID);
}

void VIPSceneCamera::Describe(TypeBuilder<VIPSceneCamera>& type) {
    type.Field("aspectRatio", &VIPSceneCamera::m_aspectRatio);
}

void VIPSceneCamera::OnCreate() {
    const Handle<Camera> camera = Object().GetComponent<Camera>();
    camera->SetAspect(m_aspectRatio);
}
