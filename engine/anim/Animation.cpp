/*
 * Builds tracks and samples them. Both add methods insert in time order, and valueAt depends on
 * that order for its binary search. Animation finds its tracks by linear search and appends a new
 * one when none matches.
 */
#include "engine/anim/Animation.h"

#include <algorithm>

namespace engine {

PropertyTrack& PropertyTrack::add(double time, AnimValue value) {
    auto it = std::lower_bound(keys.begin(), keys.end(), time,
                               [](const PropertyKey& k, double t) { return k.time < t; });
    // Equal times overwrite, so no two keys added here share a time.
    if (it != keys.end() && it->time == time) it->value = std::move(value);
    else keys.insert(it, PropertyKey{time, std::move(value)});
    return *this;
}

std::optional<AnimValue> PropertyTrack::valueAt(double time) const {
    if (keys.empty()) return std::nullopt;
    // These two returns leave only times strictly between the first and last key, so next below is
    // never begin or end.
    if (time <= keys.front().time) return keys.front().value;
    if (time >= keys.back().time) return keys.back().value;
    // The first key after `time`; there is one before it too.
    auto next = std::upper_bound(keys.begin(), keys.end(), time,
                                 [](double t, const PropertyKey& k) { return t < k.time; });
    auto prev = next - 1;
    if (interpolation == Interpolation::NEAREST) return prev->value;
    double span = next->time - prev->time;
    // Keys at 1.0 and 3.0 sampled at 1.5 give 0.5 / 2.0 = 0.25.
    float t = span > 0.0 ? static_cast<float>((time - prev->time) / span) : 1.0f;
    return interpolate(prev->value, next->value, t);
}

MethodTrack& MethodTrack::add(double time, std::string method, Json args) {
    // Goes after keys of equal time, so calls at the same moment keep the order they were added
    // in.
    auto it = std::upper_bound(keys.begin(), keys.end(), time,
                               [](double t, const MethodKey& k) { return t < k.time; });
    keys.insert(it, MethodKey{time, std::move(method), std::move(args)});
    return *this;
}

// The interpolation counts only when the track is made; an existing track keeps its own. The
// reference points into a vector, so making another property track may invalidate it.
PropertyTrack& Animation::track(std::string_view path, std::string_view property, Interpolation interpolation) {
    for (auto& t : propertyTracks_)
        if (t.path == path && t.property == property) return t;
    PropertyTrack t;
    t.path = std::string(path);
    t.property = std::string(property);
    t.interpolation = interpolation;
    propertyTracks_.push_back(std::move(t));
    return propertyTracks_.back();
}

MethodTrack& Animation::methodTrack(std::string_view path) {
    for (auto& t : methodTracks_)
        if (t.path == path) return t;
    MethodTrack t;
    t.path = std::string(path);
    methodTracks_.push_back(std::move(t));
    return methodTracks_.back();
}

}  // namespace engine
