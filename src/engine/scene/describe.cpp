/*
 * Keeps the registry of component types and turns a template's text references into objects and
 * actions. Register fills two maps, by name and by C++ type, which the Find overloads of
 * ComponentType read. ResolveAction goes through Resolve when the text names an object, and
 * Resolve through Binder's Find; a reference that leads nowhere fails at its own place in the
 * data.
 */
#include "engine/scene/describe.h"

#include <fmt/core.h>

#include <map>
#include <typeindex>
#include <unordered_map>

namespace engine {
namespace {

struct Registry {
    std::map<std::string, ComponentType, std::less<>> byName;
    // Points into byName, whose entries keep their address when others are added.
    std::unordered_map<std::type_index, const ComponentType*> byType;
};

Registry& TheRegistry() {
    // Built on first use, because registrations run from static initialisers in other source
    // files, in no fixed order.
    static Registry registry;
    return registry;
}

}  // namespace

bool ComponentType::Register(const std::type_info& type, Describer info, Factory create) {
    const auto [entry, isNew] = TheRegistry().byName.try_emplace(BareNameOf(type), ComponentType{info, create});
    if (!isNew) throw std::logic_error("two component types are named " + entry->first);
    TheRegistry().byType[type] = &entry->second;
    return true;
}

const ComponentType* ComponentType::Find(std::string_view name) {
    const auto entry = TheRegistry().byName.find(name);
    return entry == TheRegistry().byName.end() ? nullptr : &entry->second;
}

const ComponentType* ComponentType::Find(const std::type_info& type) {
    const auto entry = TheRegistry().byType.find(type);
    return entry == TheRegistry().byType.end() ? nullptr : entry->second;
}

const Binder& Binder::Require(const Binder* binder, const Data& data) {
    if (!binder) data.Fail("only a template or a scene can refer to objects");
    return *binder;
}

SceneObject* Binder::Find(std::string_view path) const {
    Transform* const own = &m_object.GetTransform();
    if (path == ".") return &m_object;
    // The top of the copy gives null even when it hangs below another object.
    if (path == "..") return own == &m_top ? nullptr : &own->Parent()->Object();

    const std::size_t slash = path.find('/');
    for (Transform* at = own; !path.empty(); at = at->Parent()) {
        if (Transform* match = at->Search(path)) return &match->Object();
        // The object itself is tried after those below it: from an object named "Header", the path
        // "Header/Title" can match its own "Title".
        if (at->Object().Name() == path.substr(0, slash)) {
            Transform* match = slash == std::string_view::npos ? at : at->Find(path.substr(slash + 1));
            if (match) return &match->Object();
        }
        // Tested after the search, so the top is still looked at but nothing above it.
        if (at == &m_top) break;
    }
    return nullptr;
}

SceneObject& Binder::Resolve(std::string_view path, const Data& place) const {
    SceneObject* object = Find(path);
    if (!object) place.Fail(fmt::format("no object \"{}\" in reach of \"{}\"", path, m_object.Name()));
    return *object;
}

ActionLink Binder::ResolveAction(const Data& reference) const {
    const std::string_view text = reference.Text();
    const std::size_t colon = text.rfind(':');
    // Without a colon, npos + 1 wraps to 0 and the whole text is the name. "FrontDoor:Door.Open"
    // has its colon at 9, which leaves "Door.Open".
    const std::string_view name = text.substr(colon + 1);
    const std::size_t dot = name.find('.');
    if (dot == std::string_view::npos) reference.Fail(R"(expected "Type.Action" or "Object:Type.Action")");
    const std::string_view typeName = name.substr(0, dot);

    Component* target = nullptr;
    if (colon != std::string_view::npos) {
        target = Resolve(text.substr(0, colon), reference).GetComponent(typeName);
    } else {
        for (const Transform* at = &m_object.GetTransform(); !target; at = at->Parent()) {
            target = at->Object().GetComponent(typeName);
            if (at == &m_top) break;
        }
    }
    if (!target) reference.Fail(fmt::format("no {} in reach of \"{}\"", typeName, m_object.Name()));

    Action call = target->FindAction(name.substr(dot + 1));
    if (!call) reference.Fail(fmt::format("{} is not a declared action", name));
    return {std::string(name), std::move(call)};
}

}  // namespace engine
