/*
 * Turns two fighters' talents and agility into a roll and a number to reach, and that pair into
 * "GOOD" or "BAD". A solo battle shifts only the number needed and leaves it unclamped until
 * diceResult, while an online one adjusts both numbers, clamps them and settles ties itself. Only
 * rollSoloDice draws a random number; multiplayerDice works from the rolls it is handed.
 */
#include "game/battle/FirstTurnDice.h"

#include "engine/core/Random.h"
#include "game/characters/GladiatorObject.h"
#include "game/tomes/TomeOfTalents.h"

#include <algorithm>

namespace game {

namespace {

bool hasTalent(const GladiatorObject& g, std::int64_t talent) {
    return g.myTalents && g.myTalents->checkForTalent(talent) > 0;
}

std::int64_t talentLevel(const GladiatorObject& g, std::int64_t talent) {
    // The cast drops any fraction, so an amount of 2.9 counts as 2.
    return static_cast<std::int64_t>(g.getTalentAmount(talent).first);
}

}  // namespace

std::int64_t soloNumberNeeded(const GladiatorObject& player, const GladiatorObject& opponent,
                              bool battleInProgress) {
    // At 11 a d20 succeeds on 11 to 20, half the time. With higher agility and a Combat Ready
    // amount of 1 against an opponent with neither talent, it becomes 11 - 2 - 1 = 8.
    std::int64_t needed = 11;
    if (battleInProgress) {
        if (hasTalent(player, TomeOfTalents::CATLIKE_REFLEXES)) needed -= 2;
        return needed;
    }
    if (hasTalent(player, TomeOfTalents::CATLIKE_REFLEXES)) needed -= 5;
    if (hasTalent(opponent, TomeOfTalents::CATLIKE_REFLEXES)) needed += 5;
    if (player.totalAgility > opponent.totalAgility) needed -= 2;
    if (player.totalAgility < opponent.totalAgility) needed += 2;
    needed -= talentLevel(player, TomeOfTalents::COMBAT_READY);
    needed += talentLevel(opponent, TomeOfTalents::COMBAT_READY);
    return needed;
}

DiceNumbers rollSoloDice(const GladiatorObject& player, const GladiatorObject& opponent, bool battleInProgress) {
    DiceNumbers dice;
    dice.roll = engine::rng().randInt(1, 20);
    dice.needed = soloNumberNeeded(player, opponent, battleInProgress);
    return dice;
}

DiceNumbers multiplayerDice(const GladiatorObject& player, const GladiatorObject& opponent, std::int64_t mydiceroll,
                            std::int64_t enemydiceroll, bool advantage) {
    DiceNumbers dice{mydiceroll, enemydiceroll};
    if (hasTalent(player, TomeOfTalents::CATLIKE_REFLEXES)) dice.roll += 5;
    if (hasTalent(opponent, TomeOfTalents::CATLIKE_REFLEXES)) dice.needed += 5;
    if (player.totalAgility > opponent.totalAgility) dice.roll += 2;
    if (player.totalAgility < opponent.totalAgility) dice.needed += 2;
    dice.needed -= talentLevel(player, TomeOfTalents::COMBAT_READY);
    dice.needed += talentLevel(opponent, TomeOfTalents::COMBAT_READY);
    // Clamping comes before the tie test because it can make ties: 24 against 23 becomes 20
    // against 20.
    dice.needed = std::clamp<std::int64_t>(dice.needed, 1, 20);
    dice.roll = std::clamp<std::int64_t>(dice.roll, 1, 20);
    if (dice.roll == dice.needed) {
        // An equal roll counts as "GOOD", so the side without advantage must be moved below. A tie
        // at 20 becomes 20 against 19 with advantage, 19 against 20 without; at 1 the other number
        // is raised instead, keeping both in range.
        if (advantage) {
            if (dice.needed == 1) ++dice.roll;
            else --dice.needed;
        } else {
            if (dice.roll == 1) ++dice.needed;
            else --dice.roll;
        }
    }
    return dice;
}

std::string_view diceResult(DiceNumbers dice) {
    // A needed 24 becomes 20, so a rolled 20 still succeeds; a needed -3 becomes 1, which any d20
    // roll reaches.
    const std::int64_t needed = std::clamp<std::int64_t>(dice.needed, 1, 20);
    return dice.roll >= needed ? "GOOD" : "BAD";
}

}  // namespace game
