#pragma once

// The facts of the world that the skill rules read: weather extremes, storms, indoor arenas,
// time of day, the shared dice of a multiplayer round and the distance between the fighters.
// Kept in one place so the rules read them the same way everywhere.

#include <functional>

namespace game {

class GladiatorObject;

class SkillRulesWorld {
public:
    [[nodiscard]] static bool isExtremeCold();
    [[nodiscard]] static bool isExtremeHeat();
    [[nodiscard]] static bool isStormy();
    [[nodiscard]] static bool isIndoors();
    [[nodiscard]] static bool isDaytime();
    // The round's shared dice number, 1 to 100.
    [[nodiscard]] static int commonDiceRoll();
    // Whether the fighter of this record stands in melee range of its opponent; false outside
    // a battle.
    [[nodiscard]] static bool inMeleeRange(const GladiatorObject& g);

    // The battle screen answers the distance while it runs (and clears the query when it
    // closes); the game-server client answers the shared dice in multiplayer. The rules read
    // them only through the two functions above.
    static void setMeleeRangeQuery(std::function<bool(const GladiatorObject&)> query);
    static void setCommonDiceQuery(std::function<int()> query);
};

}  // namespace game
