/*
 * Registers Probe under the names that the tests' JSON uses, and turns such JSON into live
 * objects.
 */
#include "engine/probe.h"

using namespace engine;

namespace test {

PARADE_COMPONENT(Probe);

void Probe::Describe(TypeBuilder<Probe>& type) {
    type.Field("number", &Probe::number)
        .Field("colour", &Probe::colour)
        .Field("other", &Probe::other)
        .Field("spawn", &Probe::spawn)
        .Field("link", &Probe::link)
        .Field("perFrame", &Probe::perFrame)
        .Action("Ping", &Probe::Ping);
}

void Probe::OnUpdate() {
    if (perFrame) Note("Update");
    // This comes after the note, so the entry is there even if the action throws.
    if (onUpdate) onUpdate();
}

void Probe::OnLateUpdate() {
    if (perFrame) Note("Late");
}

// "Test.json" is the file name that the expected error messages quote.
SceneObject& Make(const std::string& json, Transform* parent) {
    return Prefab::FromData(Data::Parse(json, "Test.json"))->Instantiate(parent);
}

}  // namespace test
