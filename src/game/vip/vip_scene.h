#pragma once

#include "engine/scene/component.h"

// The little stage on which a pop-up shows the officer in the VIP outfit.

/// Sits on a pop-up, and keeps the stage standing, far from the station, for as long as the pop-up exists.
class VIPPopUpScene : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<VIPPopUpScene>& type);

private:
    void OnCreate() override;
    void OnDestroy() override;

    engine::Asset<engine::Prefab> m_scene;

    engine::Handle<engine::SceneObject> m_spawnedScene;
};

/// The stage, which puts up the officer of the player's gender.
class VIPScene : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<VIPScene>& type);

private:
    void OnStart() override;

    engine::Asset<engine::Prefab> m_male;
    engine::Asset<engine::Prefab> m_female;
    engine::Handle<engine::Transform> m_spawn;
};

/// An officer's model that poses in the VIP outfit, whatever the player has equipped.
class VIPSceneUnlock : public engine::Component {
public:
    static constexpr const char* VIP_COSMETIC = "vip";

    static void Describe(engine::TypeBuilder<VIPSceneUnlock>& type);

    void Idle();
    void WearCosmetic(const std::string& clientID);

private:
    void OnCreate() override;

    engine::Handle<engine::Transform> m_bodyParts;
};

/// Gives the camera beside it the shape of the frame that shows its picture.
class VIPSceneCamera : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<VIPSceneCamera>& type);

private:
    void OnCreate() override;

    float m_aspectRatio = 1.5f;
};
