#include "game/characters/body_linker.h"

#include "engine/scene/describe.h"

using namespace engine;

PARADE_COMPONENT(BodyLinker);

void BodyLinker::Describe(TypeBuilder<BodyLinker>& type) {
    type.Field("bodyLink", &BodyLinker::m_bodyLink);
}

// Not before the start: the rig switches all its body parts off when it is created.
void BodyLinker::OnStart() {
    m_started = true;
    ShowLink(true);
}

void BodyLinker::OnEnable() {
    ShowLink(true);
}

void BodyLinker::OnDisable() {
    ShowLink(false);
}

void BodyLinker::ShowLink(bool shown) {
    if (m_started && m_bodyLink) m_bodyLink->SetActive(shown);
}
