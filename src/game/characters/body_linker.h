#pragma once

#include "engine/scene/component.h"

/// Shows another object for as long as this component runs. A T-shirt uses it to bring out the bare arms.
class BodyLinker : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<BodyLinker>& type);

private:
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;
    void ShowLink(bool shown);

    engine::Handle<engine::SceneObject> m_bodyLink;
    bool m_started = false;
};
