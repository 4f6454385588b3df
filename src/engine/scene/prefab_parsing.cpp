/*
 * Reads template data into a tree of nodes. Parse starts from a default node or from a copy of the
 * base template's root, and Apply lays the data over it, so a key that is absent keeps its
 * inherited value. Overrides find an inherited object by path and run Apply on it again, while new
 * children go through Parse and may have base templates of their own.
 */
#include <algorithm>

#include "engine/scene/prefab_node.h"

namespace engine {
namespace {

using Node = Prefab::Node;

// Each value is min x, min y, max x, max y. "fill-top" runs from (0, 1) to (1, 1), the full width
// along the upper edge.
constexpr std::pair<std::string_view, Vec4> ANCHORS[] = {
    {"centre", {0.5f, 0.5f, 0.5f, 0.5f}}, {"top", {0.5f, 1, 0.5f, 1}},
    {"bottom", {0.5f, 0, 0.5f, 0}},       {"left", {0, 0.5f, 0, 0.5f}},
    {"right", {1, 0.5f, 1, 0.5f}},        {"top-left", {0, 1, 0, 1}},
    {"top-right", {1, 1, 1, 1}},          {"bottom-left", {0, 0, 0, 0}},
    {"bottom-right", {1, 0, 1, 0}},       {"fill", {0, 0, 1, 1}},
    {"fill-top", {0, 1, 1, 1}},           {"fill-bottom", {0, 0, 1, 0}},
    {"fill-x", {0, 0.5f, 1, 0.5f}},       {"fill-left", {0, 0, 0, 1}},
    {"fill-right", {1, 0, 1, 1}},         {"fill-y", {0.5f, 0, 0.5f, 1}},
};

Vec4 ReadAnchors(const Data& data) {
    if (data.IsText()) {
        for (const auto& [name, anchors] : ANCHORS) {
            if (name == data.Text()) return anchors;
        }
        data.Fail("unknown anchor \"" + data.Text() + "\"");
    }
    // Two numbers are one point used for both corners: [0.5, 1] becomes (0.5, 1, 0.5, 1), the same
    // as "top".
    if (data.Items().size() != 2) return Read<Vec4>(data);
    const auto point = Read<Vec2>(data);
    return {point, point};
}

void ApplyRectangle(Node::Rectangle& rectangle, const Data& data) {
    data.AllowOnly({"anchor", "pivot", "position", "size", "inset"});
    if (const Data* anchor = data.Find("anchor")) rectangle.anchors = ReadAnchors(*anchor);
    rectangle.pivot = ReadOr(data, "pivot", rectangle.pivot);
    rectangle.position = ReadOr(data, "position", rectangle.position);
    rectangle.size = ReadOr(data, "size", rectangle.size);
    // An inherited inset would override the new position or size when the object is placed, so it
    // is dropped. An inset in the same data is read afterwards and still wins.
    if (data.Find("position") || data.Find("size")) rectangle.inset.reset();
    rectangle.inset = ReadOr(data, "inset", rectangle.inset);
}

void ApplyComponent(Node& node, const Data& data) {
    // "Door#left" looks up "Door". The whole key, label included, decides below whether the
    // component is already there.
    const ComponentType* type = ComponentType::Find(data.Key().substr(0, data.Key().find('#')));
    if (!type) data.Fail("unknown component type");

    const auto existing = std::ranges::find(node.components, data.Key(), &Node::Part::key);
    if (existing == node.components.end()) {
        // Null removes an inherited component, so for one that is not there it is refused here.
        if (!data.IsObject()) data.Fail("expected an object of fields");
        node.components.push_back({type, data.Key(), std::make_shared<Data>(data)});
    } else if (data.IsNull()) {
        node.components.erase(existing);
    } else {
        // Merged into new data, because the old may be shared with the base template and its other
        // users.
        existing->fields = std::make_shared<Data>(existing->fields->OverlaidWith(data));
    }
}

Node* FindNode(Node& top, std::string_view path) {
    const std::size_t slash = path.find('/');
    for (Node& child : top.children) {
        if (child.name != path.substr(0, slash)) continue;
        // If the rest of the path fails below one child, the loop goes on, so a later sibling of
        // the same name can still match.
        if (Node* match = slash == std::string_view::npos ? &child : FindNode(child, path.substr(slash + 1))) {
            return match;
        }
    }
    return nullptr;
}

/// As Transform::Search.
Node* SearchNode(Node& top, std::string_view path) {
    // Breadth first, so a match nearer the top wins. The pointers stay valid because no child list
    // changes during the search.
    std::vector<Node*> queue{&top};
    for (std::size_t i = 0; i < queue.size(); ++i) {
        Node& next = *queue[i];
        if (Node* match = FindNode(next, path)) return match;
        for (Node& child : next.children) queue.push_back(&child);
    }
    return nullptr;
}

void Apply(Node& node, const Data& data) {
    data.AllowOnly({"template", "name", "active", "layer", "tag", "position", "rotation", "scale", "rect", "components",
                    "children", "overrides"});
    node.name = ReadOr(data, "name", node.name);
    node.tag = ReadOr(data, "tag", node.tag);
    node.layer = ReadOr(data, "layer", node.layer);
    node.active = ReadOr(data, "active", node.active);
    node.position = ReadOr(data, "position", node.position);
    node.scale = ReadOr(data, "scale", node.scale);
    if (const Data* rotation = data.Find("rotation")) node.rotation = FromEuler(Read<Vec3>(*rotation));
    if (const Data* rectangle = data.Find("rect")) {
        // An inherited plain object becomes a rectangle here; an existing rectangle changes just
        // in the given keys.
        if (!node.rectangle) node.rectangle = Node::Rectangle{};
        ApplyRectangle(*node.rectangle, *rectangle);
    }

    if (const Data* components = data.Find("components")) {
        for (const Data& component : components->Members()) ApplyComponent(node, component);
    }
    // Runs before this data's own "children" are added, so an override path cannot reach them.
    if (const Data* overrides = data.Find("overrides")) {
        for (const Data& changes : overrides->Members()) {
            Node* target = SearchNode(node, changes.Key());
            if (!target) changes.Fail("the template has no such object");
            // Apply accepts this key but does not act on it, so without the check it would be
            // ignored silently.
            if (changes.Find("template")) changes.Fail("an override cannot change an object's template");
            Apply(*target, changes);
        }
    }
    if (const Data* children = data.Find("children")) {
        for (const Data& child : children->Items()) node.children.push_back(Node::Parse(child));
    }
}

}  // namespace

Node Node::Parse(const Data& data) {
    Node node;
    if (const Data* base = data.Find("template")) {
        const auto prefab = Read<Asset<Prefab>>(*base);
        if (!prefab) base->Fail("expected a template");
        // A copy, so the changes below leave the loaded template as it was.
        node = prefab->Root();
    }
    Apply(node, data);
    return node;
}

}  // namespace engine
