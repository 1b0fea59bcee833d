#pragma once

// One named animation's data: a length, a loop flag and tracks on node paths (relative to the
// player's root node). Property tracks hold timed values; method tracks hold timed calls.
// Once handed to a player it is shared and read-only, so rigs that play the same animations
// (a fighter and its shadow) hold one copy.

#include "engine/anim/AnimValue.h"
#include "engine/core/Json.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {

// NEAREST holds the last key at or before the time (a step); LINEAR blends between keys.
enum class Interpolation : std::uint8_t { NEAREST, LINEAR };

struct PropertyKey {
    double time = 0.0;
    AnimValue value;
};

struct PropertyTrack {
    std::string path;
    std::string property;
    Interpolation interpolation = Interpolation::LINEAR;
    std::vector<PropertyKey> keys;  // in time order

    // Keeps the keys in time order; a key at the same time as another replaces it.
    PropertyTrack& add(double time, AnimValue value);
    // Before the first key: the first value; after the last: the last. Nullopt without keys.
    [[nodiscard]] std::optional<AnimValue> valueAt(double time) const;
};

struct MethodKey {
    double time = 0.0;
    std::string method;
    Json args = Json::array();
};

struct MethodTrack {
    std::string path;
    std::vector<MethodKey> keys;  // in time order

    MethodTrack& add(double time, std::string method, Json args = Json::array());
};

class Animation {
public:
    explicit Animation(double length = 1.0, bool loop = false) : length_(length), loop_(loop) {}

    void setLength(double seconds) { length_ = seconds > 0.0 ? seconds : 0.0; }
    [[nodiscard]] double getLength() const { return length_; }
    // The default; a player keeps its own flag per animation.
    void setLoop(bool loop) { loop_ = loop; }
    [[nodiscard]] bool isLoop() const { return loop_; }

    // The track for this node path and property, made on first use.
    PropertyTrack& track(std::string_view path, std::string_view property,
                         Interpolation interpolation = Interpolation::LINEAR);
    MethodTrack& methodTrack(std::string_view path);

    [[nodiscard]] const std::vector<PropertyTrack>& propertyTracks() const { return propertyTracks_; }
    [[nodiscard]] const std::vector<MethodTrack>& methodTracks() const { return methodTracks_; }

private:
    double length_;
    bool loop_;
    std::vector<PropertyTrack> propertyTracks_;
    std::vector<MethodTrack> methodTracks_;
};

}  // namespace engine
