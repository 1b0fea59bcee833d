/*
 * Maps property and method names to code that reads, writes or calls them on a node. One registry,
 * created on first use with the built-in properties, serves the whole program. Each name holds a
 * list of entries, and each entry has a test for the nodes it handles; lookups walk the list from
 * the newest and take the first that accepts the node. A property name has a single value kind
 * across all its entries, so the kind can be told without a node. Nothing here locks or removes
 * entries.
 */
#include "engine/anim/AnimationBindings.h"

#include "engine/anim/MethodTarget.h"
#include "engine/core/Log.h"
#include "engine/render/CanvasItem.h"
#include "engine/render/Node2D.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Control.h"

#include <deque>
#include <map>
#include <vector>

namespace engine {

namespace {

struct MethodEntry {
    std::function<bool(const Node&)> accepts;
    std::function<void(Node&, const Json&)> call;
};

// The std::less<> comparison lets find take a string_view without making a string. Method entries
// can sit in a plain vector because no pointer to them is handed out.
struct Registry {
    // Deques keep accessor addresses stable for the players that cache them.
    std::map<std::string, std::deque<PropertyAccess>, std::less<>> properties;
    std::map<std::string, std::vector<MethodEntry>, std::less<>> methods;
};

void addBuiltIns(Registry& r);

Registry& registry() {
    // The built-ins go in before any caller sees the registry, so everything registered later is
    // newer and wins. They are added through the parameter, because calling registry() in here
    // would re-enter the initialisation of this same static.
    static Registry r = [] {
        Registry fresh;
        addBuiltIns(fresh);
        return fresh;
    }();
    return r;
}

// Wraps a typed getter and setter for node type N and value type V as a PropertyAccess that works
// on plain nodes and AnimValues.
template <typename N, typename V>
void builtIn(Registry& r, const std::string& name, std::function<V(const N&)> get, std::function<void(N&, V)> set) {
    PropertyAccess a;
    a.kind = AnimationBindings::kindFor<V>();
    a.accepts = [](const Node& n) {
        if constexpr (std::is_same_v<N, Node>) return true;
        else return dynamic_cast<const N*>(&n) != nullptr;
    };
    // The cast is unchecked, so get and set may only be used on a node that accepts has passed, as
    // findProperty makes sure.
    a.get = [get](const Node& n) { return AnimValue{get(static_cast<const N&>(n))}; };
    a.set = [set](Node& n, const AnimValue& v) {
        // A value of another kind is ignored and the node keeps what it had.
        if (auto* p = std::get_if<V>(&v)) set(static_cast<N&>(n), *p);
    };
    // This skips the kind check in addProperty, so built-ins that share a name must use the same
    // V.
    r.properties[name].push_back(std::move(a));
}

// Written once for node types with the same placement methods but separate entries. The
// single-axis forms read the other axis back first: setting position:x to 5 at (10, 20) gives (5,
// 20).
template <typename N>
void placement(Registry& r) {
    builtIn<N, Vec2>(r, "position", [](const N& n) { return n.getPosition(); }, [](N& n, Vec2 v) { n.setPosition(v); });
    builtIn<N, float>(r, "position:x", [](const N& n) { return n.getPosition().x; },
                      [](N& n, float v) { n.setPosition({v, n.getPosition().y}); });
    builtIn<N, float>(r, "position:y", [](const N& n) { return n.getPosition().y; },
                      [](N& n, float v) { n.setPosition({n.getPosition().x, v}); });
    builtIn<N, float>(r, "rotation", [](const N& n) { return n.getRotation(); }, [](N& n, float v) { n.setRotation(v); });
    // The node works in radians, so a key of 90 is set as about 1.571 and read back as degrees.
    builtIn<N, float>(r, "rotation_degrees", [](const N& n) { return radToDeg(n.getRotation()); },
                      [](N& n, float v) { n.setRotation(degToRad(v)); });
    builtIn<N, Vec2>(r, "scale", [](const N& n) { return n.getScale(); }, [](N& n, Vec2 v) { n.setScale(v); });
    builtIn<N, float>(r, "scale:x", [](const N& n) { return n.getScale().x; },
                      [](N& n, float v) { n.setScale({v, n.getScale().y}); });
    builtIn<N, float>(r, "scale:y", [](const N& n) { return n.getScale().y; },
                      [](N& n, float v) { n.setScale({n.getScale().x, v}); });
}

void addBuiltIns(Registry& r) {
    builtIn<Node, bool>(r, "visible", [](const Node& n) { return n.isVisible(); }, [](Node& n, bool v) { n.setVisible(v); });

    builtIn<CanvasItem, Color>(r, "modulate", [](const CanvasItem& n) { return n.getModulate(); },
                               [](CanvasItem& n, Color c) { n.setModulate(c); });
    // Changes only the alpha and keeps the current red, green and blue, so a fade does not undo a
    // tint.
    builtIn<CanvasItem, float>(r, "modulate:a", [](const CanvasItem& n) { return n.getModulate().a; },
                               [](CanvasItem& n, float a) { n.setModulate(n.getModulate().withAlpha(a)); });
    builtIn<CanvasItem, Color>(r, "self_modulate", [](const CanvasItem& n) { return n.getSelfModulate(); },
                               [](CanvasItem& n, Color c) { n.setSelfModulate(c); });
    builtIn<CanvasItem, float>(r, "self_modulate:a", [](const CanvasItem& n) { return n.getSelfModulate().a; },
                               [](CanvasItem& n, float a) { n.setSelfModulate(n.getSelfModulate().withAlpha(a)); });
    builtIn<CanvasItem, int>(r, "z_index", [](const CanvasItem& n) { return n.getZIndex(); },
                             [](CanvasItem& n, int z) { n.setZIndex(z); });

    // Both calls register the same names; the type test in accepts picks the entry that fits the
    // node.
    placement<Node2D>(r);
    placement<Control>(r);

    builtIn<Sprite, int>(r, "frame", [](const Sprite& s) { return s.getFrame(); }, [](Sprite& s, int f) { s.setFrame(f); });
    builtIn<Sprite, bool>(r, "flip_h", [](const Sprite& s) { return s.isFlippedH(); }, [](Sprite& s, bool f) { s.setFlipH(f); });
    builtIn<Sprite, bool>(r, "flip_v", [](const Sprite& s) { return s.isFlippedV(); }, [](Sprite& s, bool f) { s.setFlipV(f); });
    builtIn<Sprite, Vec2>(r, "offset", [](const Sprite& s) { return s.getOffset(); }, [](Sprite& s, Vec2 o) { s.setOffset(o); });
}

}  // namespace

bool AnimationBindings::addProperty(std::string name, PropertyAccess access) {
    auto& r = registry();
    auto it = r.properties.find(name);
    // Comparing with the first entry is enough, since each later one had to match it to get in.
    if (it != r.properties.end() && !it->second.empty() && it->second.front().kind != access.kind) {
        log("AnimationBindings: property \"" + name + "\" is already a " +
            std::string(kindName(it->second.front().kind)) + "; not registered again as " +
            std::string(kindName(access.kind)));
        return false;
    }
    r.properties[std::move(name)].push_back(std::move(access));
    return true;
}

// The pointer stays good as more properties are registered, so a player may keep it, but only for
// nodes it was found for. Null means that the name is unknown or that no entry accepts this node.
const PropertyAccess* AnimationBindings::findProperty(const Node& node, std::string_view name) {
    auto& r = registry();
    auto it = r.properties.find(name);
    if (it == r.properties.end()) return nullptr;
    // Newest first, so a game type can take over a name for its own nodes.
    for (auto a = it->second.rbegin(); a != it->second.rend(); ++a)
        if (a->accepts(node)) return &*a;
    return nullptr;
}

std::optional<AnimValueKind> AnimationBindings::propertyKind(std::string_view name) {
    auto& r = registry();
    auto it = r.properties.find(name);
    if (it == r.properties.end() || it->second.empty()) return std::nullopt;
    return it->second.front().kind;
}

// Unlike properties, methods have no kind to agree on, so any number may share a name and the
// newest that accepts the node is called.
void AnimationBindings::addMethod(std::string name, std::function<bool(const Node&)> accepts,
                                  std::function<void(Node&, const Json&)> call) {
    registry().methods[std::move(name)].push_back({std::move(accepts), std::move(call)});
}

// The node's own callMethod has first say. If it returns false, or the node is not a MethodTarget,
// the registry is tried. A false result tells the caller that nothing handled the call.
bool AnimationBindings::callMethod(Node& node, std::string_view method, const Json& args) {
    if (auto* target = dynamic_cast<MethodTarget*>(&node)) {
        if (target->callMethod(method, args)) return true;
    }
    auto& r = registry();
    auto it = r.methods.find(method);
    if (it == r.methods.end()) return false;
    for (auto m = it->second.rbegin(); m != it->second.rend(); ++m) {
        if (m->accepts(node)) {
            m->call(node, args);
            // Stops at the first match, so an older entry for the same node type does not run as
            // well.
            return true;
        }
    }
    return false;
}

}  // namespace engine
