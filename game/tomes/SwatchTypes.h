/*
 * Gives each appearance picker a string key, grouped in a nested struct so that callers write
 * SwatchTypes::swatchTypes::EYE_COLOR.
 */
#pragma once

// The kinds of appearance picker in character creation.

#include <string_view>

namespace game {

class SwatchTypes {
public:
    // Colour pickers and type pickers have separate keys, so hair uses both HAIR_COLOR and
    // HAIR_TYPE.
    struct swatchTypes {
        static constexpr std::string_view EYE_COLOR = "eyeColor";
        static constexpr std::string_view HAIR_COLOR = "hairColor";
        static constexpr std::string_view SKIN_COLOR = "skinColor";
        static constexpr std::string_view HAIR_TYPE = "hairType";
        static constexpr std::string_view BEARD_TYPE = "beardType";
        static constexpr std::string_view FEATURES_TYPE = "featuresType";
        static constexpr std::string_view CHAMPION_TYPE = "championType";
    };
};

}  // namespace game
