#pragma once

// Computer gladiators as the game makes its opponents (class, statistics, talents, skills,
// armour, weapons and consumables for their level), with the species and class chosen. The
// records are drawn from the game's random source, reseeded with `seed`, so one seed always
// gives the same fighter. A game must be current.

#include "game/characters/GladiatorObject.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace harness {

struct FighterKind {
    std::int64_t level = 1;
    std::int64_t species = 1;   // TomeOfSpecies::species
    std::string className;      // "KNIGHT", "WARRIOR", "WIZARD", "ROGUE", "BARD" or "PRIEST"
};

[[nodiscard]] std::shared_ptr<game::GladiatorObject> makeComputerFighter(const FighterKind& kind, std::uint64_t seed);

}  // namespace harness
