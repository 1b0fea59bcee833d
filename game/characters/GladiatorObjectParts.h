#pragma once

// What the parts of GladiatorObject's implementation (the GladiatorObject*.cpp files) share:
// the tables their rules read, the short names they use for them, and the champions some rules
// single out. Private to those files.

#include "game/characters/GladiatorObject.h"
#include "game/characters/RecordContext.h"
#include "game/globals/GameData.h"
#include "game/tomes/ArenaRules.h"
#include "game/tomes/TomeOfSkills.h"
#include "game/tomes/TomeOfSpecies.h"
#include "game/tomes/TomeOfStatusEffects.h"
#include "game/tomes/TomeOfTalents.h"

#include <cstdint>

namespace game {

using S = TomeOfSkills::skills;
using SP = TomeOfSpecies::species;
using T = TomeOfTalents::talents;
using SE = TomeOfStatusEffects::statusEffectTypes;
using Rules = ArenaRules::arenaRules;
using RC = RecordContext;

// Champion numbers (championID).
inline constexpr std::int64_t THE_FEARFUL_PRISONER = 3;
inline constexpr std::int64_t THE_YETI_PROJECT = 8;
inline constexpr std::int64_t ULTRATUS_OMEGA = 26;

}  // namespace game
