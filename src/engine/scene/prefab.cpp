/*
 * Turns a parsed template into scene objects in stages. Build first makes the whole dormant tree
 * and collects its components, then binds their fields, so that a reference can point to an object
 * that comes later in the template. Instantiate wakes the result, while Check inspects it and
 * destroys it unwoken.
 */
#include "engine/scene/prefab.h"

#include "engine/base/frame_costs.h"
#include "engine/scene/prefab_node.h"
#include "engine/scene/rect_transform.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

using Node = Prefab::Node;

// A component waiting for its fields. The part belongs to the template node, which has to outlive
// the list.
struct Unbound {
    Component* component;
    const Node::Part* part;
};

void Place(RectTransform& transform, const Node::Rectangle& rectangle) {
    transform.SetAnchors({rectangle.anchors.x, rectangle.anchors.y}, {rectangle.anchors.z, rectangle.anchors.w});
    transform.SetPivot(rectangle.pivot);
    transform.SetAnchoredPosition(rectangle.position);
    transform.SetSizeDelta(rectangle.size);
    // Comes last because it replaces position and size and needs the pivot already set. An inset
    // is left, bottom, right, top, measured inwards: (10, 20, 30, 40) gives the offsets (10, 20)
    // and (-30, -40).
    if (const auto& inset = rectangle.inset) transform.SetOffsets({inset->x, inset->y}, {-inset->z, -inset->w});
}

SceneObject& MakeObjects(const Node& node, Transform* parent, std::vector<Unbound>& unbound) {
    const auto kind = node.rectangle ? SceneObject::Kind::RECTANGLE : SceneObject::Kind::PLAIN;
    SceneObject& object = World::CreateDormant(node.name, parent, kind, node.active);
    object.SetTag(node.tag);
    if (node.layer) object.SetLayer(*node.layer);

    Transform& transform = object.GetTransform();
    transform.SetLocalPosition(node.position);
    transform.SetLocalRotation(node.rotation);
    transform.SetLocalScale(node.scale);
    if (node.rectangle) {
        Place(*RectTransform::Of(object), *node.rectangle);
        // Place has overwritten the x and y set above, so the node's position is added again as a
        // shift from the anchored layout. The z was kept and must not be added twice.
        transform.SetLocalPosition(transform.LocalPosition() + Vec3(node.position.x, node.position.y, 0));
    }

    for (const Node::Part& part : node.components)
        unbound.push_back({&World::Attach(object, part.type->create()), &part});
    // Children are made in template order, and CheckObjects pairs them with their nodes by index.
    for (const Node& child : node.children) MakeObjects(child, &transform, unbound);
    return object;
}

void BindFields(Component& component, const Node::Part& part, const Transform& top) {
    const Binder binder(component.Object(), top);
    for (const Data& field : part.fields->Members()) {
        // The switch belongs to Component itself, so it is not looked up among the type's declared
        // fields.
        if (field.Key() == "enabled") {
            component.SetEnabled(field.Bool());
        } else {
            part.type->info().ReadField(dynamic_cast<void*>(&component), field, &binder);
        }
    }
}

void CheckObjects(const Node& node, const SceneObject& object) {
    for (std::size_t i = 0; i < node.components.size(); ++i) {
        try {
            object.Components()[i]->Check();
        } catch (const AssetError& error) {
            // Raised again through the component's own data, which ties the message to its part of
            // the template.
            node.components[i].fields->Fail(error.what());
        }
    }
    for (std::size_t i = 0; i < node.children.size(); ++i) {
        CheckObjects(node.children[i], object.GetTransform().Children()[i]->Object());
    }
}

using Scrap = std::unique_ptr<SceneObject, decltype([](SceneObject* object) { object->DestroyNow(); })>;

}  // namespace

SceneObject& Node::Build(Transform* parent) const {
    std::vector<Unbound> unbound;
    // Destroys the tree if binding a field throws; release gives up that ownership once all fields
    // are bound.
    Scrap unlessBound(&MakeObjects(*this, parent, unbound));
    for (const auto& [component, part] : unbound) BindFields(*component, *part, unlessBound->GetTransform());
    return *unlessBound.release();
}

void Node::Check() const {
    const Scrap copy(&Build(nullptr));
    CheckObjects(*this, *copy);
}

Asset<Prefab> Prefab::FromFile(const AssetFile& file) {
    const Data data = Data::Parse(file.bytes, file.path);
    Node root = Node::Parse(data);
    // The file's name also replaces a name inherited from a base template, unless this file sets
    // one itself.
    if (!data.Find("name")) root.name = file.name;
    return std::make_shared<Prefab>(std::make_shared<Node>(std::move(root)));
}

Asset<Prefab> Prefab::FromData(const Data& data) {
    return std::make_shared<Prefab>(std::make_shared<Node>(Node::Parse(data)));
}

SceneObject& Prefab::Instantiate(Transform* parent) const {
    const FrameCosts::Timer timer(FrameCosts::Kind::INSTANTIATE);
    SceneObject& copy = m_root->Build(parent);
    // Hooks can run from here on, so this has to follow the binding of the whole copy.
    World::Wake(copy);
    return copy;
}

std::vector<const TypeInfo*> Prefab::RootTypes() const {
    std::vector<const TypeInfo*> types;
    types.reserve(m_root->components.size());
    for (const Node::Part& part : m_root->components) types.push_back(&part.type->info());
    return types;
}

void Prefab::Check() const {
    m_root->Check();
}

}  // namespace engine
