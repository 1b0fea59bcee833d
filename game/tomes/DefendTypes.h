#pragma once

// The shorter defence table, without blocking. Nothing in the game reads it; DamageTypes'
// defendTypes is the one in use.

#include <string_view>

namespace game {

class DefendTypes {
public:
    struct defendTypes {
        static constexpr std::string_view PARRY = "parry";
        static constexpr std::string_view DODGE = "dodge";
        static constexpr std::string_view RESIST = "resist";
        static constexpr std::string_view IGNORE = "ignore";
    };
};

}  // namespace game
