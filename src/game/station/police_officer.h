#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "game/game_fwd.h"

class CosmeticItem;

/// An officer's model, which wears the equipped cosmetic. It comes after the UIAnimator on its object.
class PoliceOfficer : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<PoliceOfficer>& type);

    void WearCosmetic(const std::string& clientID);
    /// Stands up from the chair pose that it starts in.
    void Idle();
    void Stepback();
    void StepForward();

private:
    void OnCreate() override;
    void OnStart() override;

    engine::Handle<engine::Transform> m_bodyParts;

    engine::Handle<VNCore::UI::UIAnimator> m_animator;
    std::vector<engine::Handle<CosmeticItem>> m_cosmetics;
};

/// One of the two officers of the gender screen, who steps forward when picked.
class ChooseGenderModel : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<ChooseGenderModel>& type);

private:
    void OnCreate() override;
    void OnStart() override;
    void HandlePick(bool female);

    bool m_female = false;

    engine::Handle<PoliceOfficer> m_policeOfficer;
    /// Whether this one has ever stepped forward.
    bool m_isFront = false;
};

/// Shows the officer of the chosen gender in the station, as soon as there is a choice.
class OfficerGender : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<OfficerGender>& type);

private:
    void OnStart() override;
    void Configure();

    engine::Handle<engine::SceneObject> m_male;
    engine::Handle<engine::SceneObject> m_female;
};
