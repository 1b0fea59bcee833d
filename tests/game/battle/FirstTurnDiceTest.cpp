/*
 * Checks the roll for the first turn in its three steps. soloNumberNeeded works out a target from
 * both fighters' records, rollSoloDice pairs it with a roll, and diceResult compares the two. The
 * target is left unclamped until that comparison, so the steps can be checked apart.
 */
#include "../characters/CharacterTestWorld.h"

#include "game/battle/FirstTurnDice.h"
#include "game/characters/RecordContext.h"
#include "game/tomes/TomeOfTalents.h"

namespace game::test {

using FirstTurnDiceTest = CharacterTestWorld;
using T = TomeOfTalents::talents;

TEST_F(FirstTurnDiceTest, ResultAgainstTheClampedNumberNeeded) {
    struct Case {
        std::int64_t roll, needed;
        std::string_view result;
        const char* why;
    };
    // A target of 27 is compared as 20, so 19 fails and 20 succeeds; a target of -6 is compared as
    // 1, which even the lowest roll reaches.
    const Case cases[] = {
        {11, 11, "GOOD", "reaching the number is enough"},
        {10, 11, "BAD", "one short"},
        {20, 11, "GOOD", "top roll"},
        {1, 11, "BAD", "bottom roll"},
        {1, 1, "GOOD", "needed 1: every roll succeeds"},
        {1, -6, "GOOD", "needed below 1 counts as 1"},
        {19, 20, "BAD", "needed 20: only a natural 20"},
        {20, 27, "GOOD", "needed above 20 counts as 20"},
        {19, 27, "BAD", "needed above 20 counts as 20"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(diceResult({c.roll, c.needed}), c.result);
    }
}

TEST_F(FirstTurnDiceTest, NumberNeededWeighsBothFighters) {
    struct Case {
        double playerAgility, opponentAgility;
        std::int64_t playerCatlike, opponentCatlike, playerReady, opponentReady;
        bool inBattle;
        std::int64_t needed;
        const char* why;
    };
    // From a base of 11, each point of agility ahead takes off 1, a level of reflexes 5 and a
    // level of readiness 1, and the opponent's add the same. Readiness 2 against 1 gives 11 - 2 +
    // 1 = 10. In a chasm save the player's level of reflexes takes off 2, so 9.
    const Case cases[] = {
        {10, 10, 0, 0, 0, 0, false, 11, "equal and without talents: 11 or more goes first"},
        {12, 10, 0, 0, 0, 0, false, 9, "the quicker player needs 2 less"},
        {8, 10, 0, 0, 0, 0, false, 13, "the slower player needs 2 more"},
        {10, 10, 1, 0, 0, 0, false, 6, "the player's reflexes"},
        {10, 10, 0, 1, 0, 0, false, 16, "the opponent's reflexes"},
        {10, 10, 0, 0, 2, 1, false, 10, "combat readiness, one a level each side"},
        {8, 10, 1, 1, 2, 2, true, 9, "a chasm save counts the player's reflexes only"},
        {8, 10, 0, 1, 0, 2, true, 11, "a chasm save ignores the rest"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        auto player = bareRecord(true);
        auto opponent = bareRecord(false);
        player->totalAgility = c.playerAgility;
        opponent->totalAgility = c.opponentAgility;
        const auto give = [](GladiatorObject& g, std::int64_t talent, std::int64_t level) {
            // The table is set before the early return, so a record without the talent can still
            // be asked for it.
            g.myTalents->talentsData = RecordContext::talentsTable();
            if (level <= 0) return;
            g.myTalents->addTalent(talent, level, TalentSystem::ORIGINAL_ARRAY);
            // Merges the added level into the combined talents; adding it fills only the original
            // array.
            g.myTalents->combineOriginalAndBonusTalents();
        };
        give(*player, T::CATLIKE_REFLEXES, c.playerCatlike);
        give(*opponent, T::CATLIKE_REFLEXES, c.opponentCatlike);
        give(*player, T::COMBAT_READY, c.playerReady);
        give(*opponent, T::COMBAT_READY, c.opponentReady);
        EXPECT_EQ(soloNumberNeeded(*player, *opponent, c.inBattle), c.needed);
    }
}

TEST_F(FirstTurnDiceTest, SoloRollIsAD20) {
    auto player = bareRecord(true);
    auto opponent = bareRecord(false);
    std::set<std::int64_t> seen;
    for (int i = 0; i < 2000; ++i) {
        const DiceNumbers dice = rollSoloDice(*player, *opponent, false);
        ASSERT_GE(dice.roll, 1);
        ASSERT_LE(dice.roll, 20);
        EXPECT_EQ(dice.needed, soloNumberNeeded(*player, *opponent, false));
        // The set drops repeats, so with the bounds above a size of 20 means each face came up. In
        // 2000 fair rolls a missing face is practically impossible.
        seen.insert(dice.roll);
    }
    EXPECT_EQ(seen.size(), 20U) << "both ends and everything between";
}

}  // namespace game::test
