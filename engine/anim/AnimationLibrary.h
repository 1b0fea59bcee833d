#pragma once

// Animations stored as data: one JSON file holds a set of named animations (a rig's poses, a
// panel's fades). Files under resources/animations/ are read once per run and shared.
//
//   {
//     "animations": {
//       "Swing": {
//         "length": 0.8,                      // seconds, > 0
//         "loop": false,                      // optional, default false
//         "tracks": [
//           { "path": "Hip/Torso/ArmR",       // node path from the player's root node
//             "property": "rotation_degrees", // a name known to AnimationBindings
//             "interpolation": "linear",      // or "nearest" (a step); default linear
//             "keys": [ { "time": 0, "value": -30 }, { "time": 0.4, "value": 60 } ] },
//           { "path": ".", "property": "modulate",
//             "keys": [ { "time": 0, "value": [1, 1, 1, 1] }, { "time": 0.8, "value": "#ffffff00" } ] },
//           { "path": ".", "type": "method",
//             "keys": [ { "time": 0.4, "method": "onSwingHit", "args": [1] } ] }
//         ]
//       }
//     }
//   }
//
// Values follow the property's kind: a number, [x, y], [r, g, b(, a)] in 0..1 or "#rrggbb(aa)",
// true/false. A broken file loads nothing and says why in one line; a bad track or key is
// skipped with a line naming the file, animation and track.

#include "engine/anim/Animation.h"

#include <cstddef>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class AnimationLibrary {
public:
    using Map = std::map<std::string, std::shared_ptr<const Animation>, std::less<>>;
    // Far above any rig's poses; a larger file is refused before it is read whole.
    static constexpr std::size_t MAX_FILE_BYTES = 8u * 1024u * 1024u;

    // `source` names the text in messages (usually the file name).
    [[nodiscard]] static std::optional<Map> parse(std::string_view text, std::string_view source);
    [[nodiscard]] static std::optional<Map> loadFile(const std::filesystem::path& path);
    // A file under the resources folder ("animations/rig.json"), read once and kept; null when
    // it cannot be used (the reason is printed once).
    [[nodiscard]] static std::shared_ptr<const Map> load(std::string_view resourcePath);
    static void clearCache();
};

}  // namespace engine
