// The class tome's questions put to a record: its best stat and a computer fighter's class.

#include "game/tomes/TomeOfCharacterClasses.h"

#include "game/characters/GladiatorObject.h"
#include "game/utils/JEXUtils.h"

#include <string>

namespace game {

std::string TomeOfCharacterClasses::setNPCCharacterClass(GladiatorObject& g, bool bestStatOnly) {
    if (bestStatOnly) return getGladiatorBestStat(g);
    const auto all = getAllClasses();
    return all[static_cast<std::size_t>(JEXUtils::get().randomBetween(0, 5))];
}

std::string TomeOfCharacterClasses::getGladiatorBestStat(GladiatorObject& g) {
    return getBestStatOf({static_cast<int>(g.baseAgility), static_cast<int>(g.baseStrength),
                          static_cast<int>(g.baseDefence), static_cast<int>(g.baseIntellect),
                          static_cast<int>(g.baseCharisma), static_cast<int>(g.baseVitality),
                          static_cast<int>(g.baseStamina), static_cast<int>(g.baseAttack)});
}

}  // namespace game
