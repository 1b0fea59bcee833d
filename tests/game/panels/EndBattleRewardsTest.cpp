/*
 * Checks the static functions of EndBattlePanel that turn a battle's outcome into gold,
 * experience, stars, a text key and a picture, without building a panel. The tests start from one
 * plain solo win, change a few facts and compare the result. computeRewards feeds rewardLine,
 * which formats the line from the computed result, while outcomePicture and xpBarOutcome work
 * straight from flags. The tables also pin the order in which caps, multipliers, bonuses and
 * rounding apply. The text test replaces the shared translation table and clears it when it ends.
 */
#include "game/panels/EndBattlePanel.h"

#include "engine/core/Translation.h"

#include <gtest/gtest.h>

namespace game::test {

namespace {

using Facts = EndBattlePanel::RewardFacts;

// A solo win over an equal at level 10: purse 500, experience 40 of a 100 requirement.
Facts soloWin() {
    // Facts not named here keep their defaults, so this win is slain rather than spared, and solo
    // rather than multiplayer.
    Facts f;
    f.playerWon = true;
    f.winnerLevel = 10;
    f.loserLevel = 10;
    f.winnerNextXP = 100;
    f.winnerPurse = 500;
    f.winXP = 40;
    return f;
}

}  // namespace

// Amounts are expected after rounding, so the order of the steps matters: a case may fail by one
// unit if a bonus is applied before a round-up instead of after it.
TEST(EndBattleRewardsTest, RewardCases) {
    struct Case {
        Facts facts;
        std::int64_t gold, xp, stars;
        const char* lineKey;
        const char* why;
    };
    // Builds a row from a fresh soloWin with a few facts changed, so rows cannot affect each
    // other. The parameter is auto because each lambda has its own type.
    const auto with = [](auto change) {
        Facts f = soloWin();
        change(f);
        return f;
    };
    // The choice raises one side only: slain gives 500 x 1.1 = 550 gold with 40 experience, spared
    // gives 500 gold with 40 x 1.1 = 44. A purse of 600000 is first cut to 500000 and then raised
    // to 550000.
    const Case cases[] = {
        {soloWin(), 550, 40, 3, "END_BATTLE_REWARD_SUB", "a slain loser raises the gold by 10 %"},
        {with([](Facts& f) { f.spared = true; }), 500, 44, 3, "END_BATTLE_REWARD_SUB",
         "a spared loser raises the experience by 10 %"},
        {with([](Facts& f) { f.winXP = 300; }), 550, 100, 3, "END_BATTLE_REWARD_SUB",
         "experience is capped at the next-level requirement"},
        {with([](Facts& f) { f.winnerPurse = 600000; }), 550000, 40, 3, "END_BATTLE_REWARD_SUB",
         "the gold cap comes before the choice bonus, which may pass it"},
        {with([](Facts& f) {
             // The cap comes first: 600000 is cut to 500000, doubled to 1000000, then raised by 10
             // % to 1100000. The experience is the winner's whole requirement of 100, not the 40
             // of winXP.
             f.winnerPurse = 600000;
             f.loserIsArenaChampion = true;
         }),
         1100000, 100, 3, "END_BATTLE_REWARD_SUB", "an arena champion doubles the capped gold and gives a level"},
        {with([](Facts& f) {
             // Level 17 against 10 is a gap of 7. Half of 200 is 100 experience, and sparing makes
             // it 110. The gold is 300 x 2 = 600 without a bonus, as that went to the experience.
             f.loserIsArenaChampion = true;
             f.winnerLevel = 17;
             f.winnerNextXP = 200;
             f.winnerPurse = 300;
             f.spared = true;
         }),
         600, 110, 3, "END_BATTLE_REWARD_SUB", "a champion 7 levels below: half a level, raised 10 % when spared"},
        {with([](Facts& f) {
             // Level 22 against 10 is a gap of 12, at which even the champion's level share is
             // gone. The gold still follows the usual steps: 500 x 2 x 1.1 = 1100.
             f.loserIsArenaChampion = true;
             f.winnerLevel = 22;
         }),
         1100, 0, 3, "END_BATTLE_REWARD_SUB_LOW_LEVEL", "a champion 12 levels below: doubled gold, no experience"},
        {with([](Facts& f) { f.winnerLevel = 15; }), 550, 0, 3, "END_BATTLE_REWARD_SUB_LOW_LEVEL",
         "a regular opponent 5 levels below gives no experience"},
        {with([](Facts& f) { f.winnerLevel = 14; }), 550, 40, 3, "END_BATTLE_REWARD_SUB",
         "4 levels below still gives experience"},
        {with([](Facts& f) { f.winnerCanLevelUp = true; }), 550, 40, 3, "END_BATTLE_REWARD_SUB_NO_XP",
         "a winner who can already level up reads the gold only"},
        {with([](Facts& f) { f.winnerPurse = 3; }), 10, 40, 3, "END_BATTLE_REWARD_SUB",
         "the gold of a win is at least 10"},
        {with([](Facts& f) {
             // 333 x 0.6 = 199.8 becomes 200 before the 20 % bonus makes it 240. 77 x 0.8 = 61.6
             // becomes 62. The requirement of 1000 keeps the experience cap out of the way.
             f.multiplayer = true;
             f.winnerPurse = 333;
             f.winXP = 77;
             f.winnerNextXP = 1000;
         }),
         240, 62, 3, "END_BATTLE_REWARD_SUB", "multiplayer: gold x 0.6, experience x 0.8, each rounded up, 20 %"},
        {with([](Facts& f) {
             // The gold is cut by 0.6 twice, 333 to 200 to 120, and gets no bonus because the
             // loser is spared. The experience has shrunk to 38 by then, and 38 x 1.2 = 45.6
             // rounds up to 46.
             f.multiplayer = true;
             f.botFight = true;
             f.winnerPurse = 333;
             f.winXP = 77;
             f.winnerNextXP = 1000;
             f.spared = true;
         }),
         120, 46, 3, "END_BATTLE_REWARD_SUB", "a bot fight multiplies twice; 38 raised by 20 % is 46"},
        {with([](Facts& f) {
             // Six levels apart, so the experience falls to 0 while the gold runs its course: 500
             // to 300 to 180, then x 1.2 = 216.
             f.multiplayer = true;
             f.botFight = true;
             f.winnerLevel = 16;
         }),
         216, 0, 3, "END_BATTLE_REWARD_SUB_LOW_LEVEL", "a bot fight keeps the low-level rule"},
        {with([](Facts& f) {
             // The same six levels as the bot fight above, yet 40 x 0.8 = 32 experience is paid.
             // The gold is 500 x 0.6 x 1.2 = 360.
             f.multiplayer = true;
             f.winnerLevel = 16;
         }),
         360, 32, 3, "END_BATTLE_REWARD_SUB", "real multiplayer has no low-level rule"},
        {with([](Facts& f) { f.peoplesChampion = 2; }), 550, 40, 5, "END_BATTLE_REWARD_SUB",
         "the people's champion adds its level in stars"},
        {with([](Facts& f) {
             // One base star plus champion level 1 gives 2, where the other builds would start
             // from 3.
             f.mobile = true;
             f.peoplesChampion = 1;
         }),
         550, 40, 2, "END_BATTLE_REWARD_SUB", "mobile builds start at one star"},
        {with([](Facts& f) { f.forfeitedXP = true; }), 550, 0, 3, "XP_FORFEITED",
         "forfeited experience leaves the gold"},
        {with([](Facts& f) {
             // The defeat reads consolationPurse and not winnerPurse: 401 / 4 = 100.25, rounded up
             // to 101.
             f.playerWon = false;
             f.consolationPurse = 401;
             f.playerNextXP = 155;
         }),
         101, 0, 0, "END_BATTLE_REWARD_SUB_NO_XP", "a solo defeat: a quarter purse rounded up"},
        {with([](Facts& f) {
             // The tenth is taken from the player's own requirement: 155 / 10 = 15.5, rounded up
             // to 16. The winner's 100 plays no part.
             f.playerWon = false;
             f.multiplayer = true;
             f.consolationPurse = 400;
             f.playerNextXP = 155;
         }),
         100, 16, 1, "END_BATTLE_REWARD_SUB_NO_XP", "a multiplayer defeat: a tenth of a level and one star"},
        {with([](Facts& f) {
             f.playerWon = false;
             f.multiplayer = true;
             f.botFight = true;
             f.consolationPurse = 400;
             f.playerNextXP = 155;
         }),
         100, 0, 1, "END_BATTLE_REWARD_SUB_NO_XP", "a bot defeat: one star, no experience"},
        {with([](Facts& f) {
             // 50 / 3 = 16.67, rounded up to 17. playerWon is still true here, so training has to
             // be decided before the ordinary win rewards, or 550 gold would be paid.
             f.training = true;
             f.winnerNextXP = 50;
         }),
         0, 17, 0, "END_BATTLE_BEAT_TRAINING_DUMMY", "training pays a third of a level, rounded up"},
        {with([](Facts& f) { f.simulacrum = true; }), 0, 0, 0, "END_BATTLE_SIMULATION_OVER",
         "a simulacrum pays nothing"},
        {with([](Facts& f) {
             f.stalemate = true;
             f.timeLimitRule = true;
             f.playerWon = false;
         }),
         0, 0, 0, "BATTLE_DEFEAT_TIME_LIMIT", "a time-limit stalemate pays nothing"},
    };
    for (const Case& c : cases) {
        // Adds the row's reason to any failure inside the loop, since the line number alone does
        // not tell the rows apart.
        SCOPED_TRACE(c.why);
        const auto r = EndBattlePanel::computeRewards(c.facts);
        EXPECT_EQ(r.gold, c.gold);
        EXPECT_EQ(r.xp, c.xp);
        EXPECT_EQ(r.stars, c.stars);
        EXPECT_EQ(r.lineKey, c.lineKey);
    }
}

// The show flags are separate from the amounts: they decide whether the panel displays stars and
// gold at all.
TEST(EndBattleRewardsTest, DisplaysFollowTheBattle) {
    Facts win = soloWin();
    EXPECT_TRUE(EndBattlePanel::computeRewards(win).showStars);
    Facts defeat = win;
    defeat.playerWon = false;
    EXPECT_FALSE(EndBattlePanel::computeRewards(defeat).showStars) << "no stars after a solo defeat";
    // The same defeat with one fact changed, so the stars return because of multiplayer alone.
    defeat.multiplayer = true;
    EXPECT_TRUE(EndBattlePanel::computeRewards(defeat).showStars);
    // Copied from the win, so playerWon stays true and training alone has to switch both displays
    // off.
    Facts training = win;
    training.training = true;
    EXPECT_FALSE(EndBattlePanel::computeRewards(training).showStars);
    EXPECT_FALSE(EndBattlePanel::computeRewards(training).showGold);
}

TEST(EndBattleRewardsTest, ThePanelsPictureTellsTheOutcome) {
    struct Case {
        bool classic, won, spared, stalemate, training;
        std::string_view picture;
        const char* why;
    };
    // The stalemate and training rows keep won set to true, which proves that those flags are
    // looked at before the winner. Spared changes the picture on both sides of the outcome.
    const Case cases[] = {
        {false, true, false, false, false, "graphics/ui/battle/outcome_victory.png", "a win, the loser slain"},
        {false, true, true, false, false, "graphics/ui/battle/outcome_mercy.png", "a win, the loser spared"},
        {false, false, false, false, false, "graphics/ui/battle/outcome_defeat.png", "a defeat"},
        {false, false, true, false, false, "graphics/ui/battle/outcome_spared.png", "a defeat, the player spared"},
        {false, true, false, true, false, "graphics/ui/battle/outcome_stalemate.png", "a stalemate, whoever is named winner"},
        {false, true, false, false, true, "graphics/ui/battle/outcome_training.png", "the training dummy"},
        {true, true, false, false, false, "graphics/shopkeepers/organizer_bot/mini_organizer_bot_retro.png",
         "the classic set keeps its organiser"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(EndBattlePanel::outcomePicture(c.classic, c.won, c.spared, c.stalemate, c.training), c.picture);
    }
}

TEST(EndBattleRewardsTest, RewardLineFillsItsNumbers) {
    engine::translation().clear();
    // A small table of its own keeps the expected sentences independent of the shipped
    // translations.
    ASSERT_TRUE(engine::translation().loadCsv(
        "key,en\nEND_BATTLE_REWARD_SUB,+%s gold and +%s XP\nEND_BATTLE_REWARD_SUB_NO_XP,+%s gold\nXP,XP\n", "test"));
    Facts win = soloWin();
    EXPECT_EQ(EndBattlePanel::rewardLine(EndBattlePanel::computeRewards(win)), "+550 gold and +40 XP");
    // Level 10 against 10 counts as close. 400 / 4 gives the 100 gold and 155 / 10, rounded up,
    // the 16 experience.
    Facts close = win;
    close.playerWon = false;
    close.multiplayer = true;
    close.consolationPurse = 400;
    close.playerNextXP = 155;
    EXPECT_EQ(EndBattlePanel::rewardLine(EndBattlePanel::computeRewards(close)), "+16 XP | +100 gold")
        << "a close multiplayer defeat names the experience first";
    // The loser stays at level 10, so the winner is now six levels below and the experience drops
    // out of the line.
    close.winnerLevel = 4;
    EXPECT_EQ(EndBattlePanel::rewardLine(EndBattlePanel::computeRewards(close)), "+100 gold")
        << "a much weaker winner: the gold only";
    engine::translation().clear();
}

TEST(EndBattleRewardsTest, ExperienceBarOutcome) {
    struct Case {
        bool maxLevel, readyForChampion, canLevelUp, survival;
        const char* key;
        bool adds;
        const char* why;
    };
    // The first row sets two flags to see which wins: the highest level hides the waiting
    // champion. The last two rows differ in survival alone, which changes the text but still adds
    // no experience.
    const Case cases[] = {
        {true, true, false, false, "YOU_ARE_AT_MAX_LEVEL", false, "the highest level comes first"},
        {false, true, false, false, "NO_XP_UNTIL_CHAMPION_DEFEATED", false, "the champion waits"},
        {false, false, false, false, "END_BATTLE_LEVEL_UP", true, "the experience is added"},
        {false, false, true, false, "END_BATTLE_CANNOT_LEVEL_UP", false, "already able to level up"},
        {false, false, true, true, "END_BATTLE_LEVEL_UP", false, "a survival run says level up"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        const auto o = EndBattlePanel::xpBarOutcome(c.maxLevel, c.readyForChampion, c.canLevelUp, c.survival);
        EXPECT_EQ(o.key, c.key);
        EXPECT_EQ(o.addsXP, c.adds);
    }
}

}  // namespace game::test
