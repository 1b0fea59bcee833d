#pragma once

// What animation tracks can reach on a node: properties by name (with a fixed value kind each)
// and methods by name, registered per node type. The engine registers the usual ones
// ("position", "position:x", "position:y", "rotation", "rotation_degrees", "scale", "scale:x",
// "scale:y", "modulate", "modulate:a", "self_modulate", "self_modulate:a", "visible",
// "z_index", "frame", "flip_h", "flip_v", "offset"); the game adds its own at start-up, e.g.
//   AnimationBindings::registerProperty<Eye>("openness", &Eye::getOpenness, &Eye::setOpenness);
// A name keeps one value kind across node types, so files can be checked when they load.

#include "engine/anim/AnimValue.h"
#include "engine/core/Json.h"
#include "engine/core/Node.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

namespace engine {

struct PropertyAccess {
    AnimValueKind kind = AnimValueKind::FLOAT;
    std::function<bool(const Node&)> accepts;
    std::function<AnimValue(const Node&)> get;
    std::function<void(Node&, const AnimValue&)> set;
};

class AnimationBindings {
public:
    template <typename V>
    static constexpr AnimValueKind kindFor() {
        if constexpr (std::is_same_v<V, bool>) return AnimValueKind::BOOL;
        else if constexpr (std::is_same_v<V, int>) return AnimValueKind::INT;
        else if constexpr (std::is_same_v<V, float>) return AnimValueKind::FLOAT;
        else if constexpr (std::is_same_v<V, Vec2>) return AnimValueKind::VEC2;
        else {
            static_assert(std::is_same_v<V, Color>, "animated values are bool, int, float, Vec2 or Color");
            return AnimValueKind::COLOR;
        }
    }

    // False (with a console line) when the name is already taken with another kind.
    template <typename N, typename V>
        requires std::derived_from<N, Node>
    static bool registerProperty(std::string name, std::function<V(const N&)> get, std::function<void(N&, V)> set) {
        PropertyAccess a;
        a.kind = kindFor<V>();
        a.accepts = [](const Node& n) {
        if constexpr (std::is_same_v<N, Node>) return true;
        else return dynamic_cast<const N*>(&n) != nullptr;
    };
        a.get = [get](const Node& n) { return AnimValue{get(static_cast<const N&>(n))}; };
        a.set = [set](Node& n, const AnimValue& v) {
            if (auto* p = std::get_if<V>(&v)) set(static_cast<N&>(n), *p);
        };
        return addProperty(std::move(name), std::move(a));
    }
    template <typename N, typename V, typename Owner>
        requires std::derived_from<N, Node> && std::derived_from<N, Owner>
    static bool registerProperty(std::string name, V (Owner::*getter)() const, void (Owner::*setter)(V)) {
        return registerProperty<N, V>(
            std::move(name), [getter](const N& n) { return (n.*getter)(); },
            [setter](N& n, V v) { (n.*setter)(v); });
    }

    // The accessor for this node, trying the most recent registration for its type first.
    [[nodiscard]] static const PropertyAccess* findProperty(const Node& node, std::string_view name);
    [[nodiscard]] static std::optional<AnimValueKind> propertyKind(std::string_view name);

    template <typename N>
        requires std::derived_from<N, Node>
    static void registerMethod(std::string name, std::function<void(N&, const Json&)> fn) {
        addMethod(std::move(name),
                  [](const Node& n) {
                      if constexpr (std::is_same_v<N, Node>) return true;
                      else return dynamic_cast<const N*>(&n) != nullptr;
                  },
                  [fn](Node& n, const Json& args) { fn(static_cast<N&>(n), args); });
    }
    // The node's own MethodTarget answer first, then the per-type methods. False when no one
    // knows the name.
    static bool callMethod(Node& node, std::string_view method, const Json& args);

private:
    static bool addProperty(std::string name, PropertyAccess access);
    static void addMethod(std::string name, std::function<bool(const Node&)> accepts,
                          std::function<void(Node&, const Json&)> call);
};

}  // namespace engine
