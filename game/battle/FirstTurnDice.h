#pragma once

// The d20 that decides who acts first, and the player's save at a chasm edge. "GOOD" always
// means the local player's side succeeded.

#include <cstdint>
#include <string_view>

namespace game {

class GladiatorObject;

struct DiceNumbers {
    std::int64_t roll = 1;
    std::int64_t needed = 11;
};

// The number the player needs in a solo battle, before the panel clamps it. The first-turn
// roll weighs both fighters' reflexes, agility and combat readiness; a chasm save only the
// player's reflexes.
[[nodiscard]] std::int64_t soloNumberNeeded(const GladiatorObject& player, const GladiatorObject& opponent,
                                            bool battleInProgress);

// A solo roll: a fresh d20 against the number needed.
[[nodiscard]] DiceNumbers rollSoloDice(const GladiatorObject& player, const GladiatorObject& opponent,
                                       bool battleInProgress);

// An online battle's roll, from the server's two d20s: both sides' reflexes, agility and combat
// readiness, both numbers kept within 1..20, and a tie broken for the side with the advantage.
// Each machine reckons from its own side, so exactly one of the two gets "GOOD".
[[nodiscard]] DiceNumbers multiplayerDice(const GladiatorObject& player, const GladiatorObject& opponent,
                                          std::int64_t mydiceroll, std::int64_t enemydiceroll, bool advantage);

// "GOOD" when the roll reaches the number needed, clamped to 1..20 as the panel shows it.
[[nodiscard]] std::string_view diceResult(DiceNumbers dice);

}  // namespace game
