#pragma once

// What the parts of InventorySystem's implementation (the InventorySystem*.cpp files) share:
// the record and tables they read and the two kind tests every part makes. Private to those files.

#include "game/characters/GladiatorObject.h"
#include "game/characters/InventorySystem.h"
#include "game/characters/RecordContext.h"
#include "game/tomes/ArenaRules.h"
#include "game/tomes/TomeOfArtefacts.h"
#include "game/tomes/TomeOfBlueprints.h"
#include "game/tomes/TomeOfRunes.h"
#include "game/tomes/TomeOfSkills.h"
#include "game/tomes/TomeOfTalents.h"

#include "engine/core/Log.h"

namespace game {

using RC = RecordContext;

inline bool isWeapon(const InventoryItem& i) { return i.itemType == "weapon"; }
inline bool isArmour(const InventoryItem& i) { return i.itemType == "armour"; }

}  // namespace game
