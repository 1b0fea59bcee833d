/*
 * Pins the computer fighter's choices by fixing its dice. A case prepares the record and the
 * arena; then decide looks for a seed whose first draws are the wanted dice, reseeds the shared
 * generator, runs one decision and returns the skill of the first action the arena logged for the
 * enemy. The seed has to be set after the preparation and right before the decision, or another
 * draw could shift the dice. The tables rebuild the world for each case, save the confused
 * fighter's, which clears what the last case left behind.
 */
#include "BattleTestWorld.h"

#include "engine/core/Random.h"
#include "game/battle/ComputerOpponent.h"
#include "game/characters/InventorySystem.h"
#include "game/characters/SkillSystem.h"
#include "game/characters/StatusEffectSystem.h"
#include "game/tomes/TomeOfSkills.h"
#include "game/tomes/TomeOfSpecies.h"
#include "game/tomes/TomeOfStatusEffects.h"
#include "game/tomes/TomeOfTalents.h"

#include <functional>

namespace game::test {

namespace {

using S = TomeOfSkills::skills;
using SE = TomeOfStatusEffects::statusEffectTypes;

// One draw the decision will make: a whole number lo..hi that must come out as `want`, or (real)
// a coin flip in [0, 1) that must come out below `want`.
struct Draw {
    // Both ends are included: a d8 is 1..8.
    std::int64_t lo, hi;
    // For a whole number this is the exact result, and it has to lie within lo..hi; for a real
    // draw it is an upper limit that is itself excluded.
    double want;
    bool real = false;
};

// A seed whose first draws come out as asked, so a decision sees the dice a case wants.
std::uint64_t seedFor(const std::vector<Draw>& draws) {
    // The search has no upper end, so a draw that cannot come out as asked would keep it running
    // for ever. Two d8 need about 64 tries on average; a 1..250 draw and a coin flip on top raise
    // that to about 32,000.
    for (std::uint64_t seed = 1;; ++seed) {
        // Each seed gets its own generator, so the draws are replayed from the start and the
        // shared generator is not touched.
        engine::Random r(seed);
        bool ok = true;
        for (const Draw& d : draws) {
            // Either branch takes one draw, in the order of the list. {1, 8, 3} passes only on a
            // 3, and {0, 0, 0.5, true} passes on anything below 0.5 and ignores its range.
            if (d.real ? !(r.randReal() < d.want) : r.randInt(d.lo, d.hi) != static_cast<std::int64_t>(d.want)) {
                ok = false;
                break;
            }
        }
        if (ok) return seed;
    }
}

}  // namespace

// The enemy is the computer here; the hero stands 600 away, out of reach.
class ComputerOpponentTest : public BattleTestWorld {
protected:
    void SetUp() override {
        BattleTestWorld::SetUp();
        cpu().isMultiplayerEnemy = false;
        cpu().characterClassName = "WARRIOR";
        // With a maximum of 100, the essence a case writes reads as a percentage: 20 is 20 %.
        cpu().currentEssence = cpu().maxEssence = 100;
        standOpposite(arena);
        enemy->isActiveGladiator = true;
        // Skill and potion steps only where a case asks for them.
        enemy->aggressiveness = 9;
        // The dice end at 8, so a threshold of 9 is out of reach; a case lowers it to 8 to open
        // the step.
        enemy->potionAggressiveness = 9;
        // The d100 of the round is a field here, not a draw. At 50 it lies below table C's leap
        // chance of 70 and table B's of 60, so a leap succeeds unless a case raises it.
        enemy->diceRoll2 = 50;
    }

    GladiatorObject& cpu() { return *enemy->myGladiatorObject; }
    // Moves the enemy only; the hero stays where standOpposite put it.
    void closeIn() { enemy->setPosition({450, 620}); }

    // The enemy decides with the first dice it draws; the first action it performs.
    std::int64_t decide(std::int64_t d1, std::int64_t d2, std::vector<Draw> more = {}) {
        // The decision draws its first die and then its second before anything else, so they lead
        // the list; more has to follow in the order in which the decision draws. Whatever is drawn
        // after the list is simply what the found seed gives.
        std::vector<Draw> draws{{1, 8, static_cast<double>(d1)}, {1, 8, static_cast<double>(d2)}};
        draws.insert(draws.end(), more.begin(), more.end());
        // Lines from an earlier action in the same world would otherwise be taken for this
        // decision's answer.
        arena.logged.clear();
        engine::resetRng(seedFor(draws));
        routines::doAILogic(*enemy);
        world->stepFrames(4);  // a jump's draws take three frames
        // The log is shared by both fighters, so lines of the hero are passed over.
        for (const auto& l : arena.logged) {
            if (l.fighter == enemy) return l.skillID;
        }
        // No logged action gives 0, which cases expect when the enemy walks without a log line or
        // hands over to its partner.
        return 0;
    }
};

TEST_F(ComputerOpponentTest, CascadeChoosesByDiceAndState) {
    struct Case {
        std::int64_t d1, d2;
        // Runs after the world has been rebuilt. The lambdas hold only the fixture and look up the
        // record and the fighters when called, because TearDown replaces those.
        std::function<void()> setup;
        std::int64_t expected;
        const char* why;
    };
    const auto none = [] {};
    const auto close = [this] { closeIn(); };
    const auto potion = [this] {
        (void)cpu().myInventory->addItemToInventoryByID(11001);
    };
    // The columns are first die, second die, preparation, expected skill. The dice are the drawn
    // ones: at low health the decision counts the second die one lower, so {3, 8} at 20 health
    // acts on a 7, and that is still enough for the healing potion. At 35 health the potion row
    // needs the 8 itself.
    const Case cases[] = {
        {3, 5, none, S::WALK_BACKWARD, "a second die of 5 out of reach walks back; the tables are not read"},
        {3, 2, none, S::ATTACK_LEAP, "table C: leap chance 70 with the round's d100 at 50"},
        {3, 2, [this] { enemy->diceRoll2 = 90; }, S::WALK_FORWARD, "table C: the leap draw fails"},
        {3, 7, none, S::JUMP, "table C: a second die of 7 jumps forward"},
        {8, 2, none, S::REST, "table C: first die 8, second 1..3 rests"},
        {8, 8, none, S::WALK_BACKWARD, "table C: both dice 8 walk back"},
        {4, 3, [this] { cpu().currentEssence = 20; }, S::REST, "table A: low essence rests"},
        {8, 3, [this] { cpu().currentEssence = 20; }, S::WALK_FORWARD, "table A: 7..8 walks forward"},
        {2, 1, close, S::ATTACK_POWER, "in reach: second die 1..2 a power attack"},
        {2, 4, close, S::ATTACK_MEDIUM, "in reach: 3..6 a medium attack"},
        {2, 7, close, S::ATTACK_QUICK, "in reach: 7..8 a quick attack"},
        {8, 6, close, S::WALK_BACKWARD, "in reach, first die 8: a 6 walks back"},
        {8, 8, close, S::REST, "in reach, first die 8: an 8 rests"},
        {8, 4, [this] { closeIn(); cpu().currentHealth = 20; }, S::JUMP,
         "in reach at low health: first die 8 jumps back"},
        {3, 3, [this] { cpu().currentEssence = 0; cpu().currentHealth = 10; (void)cpu().myInventory->addItemToInventoryByID(11001); },
         S::REST, "no essence rests even with a potion at hand"},
        {4, 3, [this] { closeIn(); bear(cpu(), SE::CONFUSED); }, S::ATTACK_QUICK,
         "confused: a first die of 4 is a quick attack"},
        {2, 1, [this] { closeIn(); enemy->actionsExhausted = 49; }, S::REST,
         "the 50th decision of a round rests"},
        {3, 8, [this] { cpu().currentHealth = 20; (void)cpu().myInventory->addItemToInventoryByID(11001); },
         S::DRINK_SMALL_HEALTH_POTION, "low health and a 7 or more reaches for the healing potion"},
        {3, 8, potion, S::JUMP, "a potion at full health stays in the backpack: table C jumps forward"},
        {6, 3, [this] { enemy->nearSpikes = true; arena.spikesUp = true; cpu().currentHealth = 10; },
         S::JUMP, "raised spikes close by: jump away before anything else"},
        {5, 5, [this] { cpu().setCharacterSpecies(TomeOfSpecies::SPECIES_GUNTERIAN); cpu().currentEssence = cpu().maxEssence = 100; },
         S::ANCESTRAL_WARCRY, "a gunterian with both dice above 4 cries its warcry"},
        {5, 5, [this] { cpu().setCharacterSpecies(TomeOfSpecies::SPECIES_GUNTERIAN); cpu().currentEssence = cpu().maxEssence = 100; cpu().usedSpecialSkillThisBattle = true; },
         S::WALK_BACKWARD, "once per battle only"},
        {2, 3, [this] { closeIn(); enemy->nextToChasm = true; hero->nextToChasm = true; }, S::ATTACK_POWER,
         "both at the chasm's edge and no skill to push with: a power attack"},
        {3, 4, [this] { enemy->nextToChasm = true; }, 0,
         "at the chasm's edge it walks forward, away from it, straight into the walk: no log line"},
        {2, 6, [this] { cpu().characterClassName = "PRIEST"; cpu().currentHealth = 20; cpu().addSkill(S::CURE_WOUNDS, true); },
         S::CURE_WOUNDS, "a priest at low health cures its wounds"},
        {2, 7, [this] { cpu().currentHealth = 20; }, S::REST, "table B at low health: a first die of 1..3 rests"},
        {4, 7, [this] { cpu().currentHealth = 20; }, S::ATTACK_LEAP, "table B: 4..5 leaps below a d100 of 60"},
        {4, 7, [this] { cpu().currentHealth = 20; enemy->diceRoll2 = 65; }, S::WALK_FORWARD,
         "table B's leap chance is 60, where table C's is 70"},
        {8, 8, [this] { cpu().currentHealth = 35; enemy->potionAggressiveness = 8;
                        (void)cpu().myInventory->addItemToInventoryByID(11001);
                        (void)cpu().myInventory->addItemToInventoryByID(11013); },
         S::DRINK_STRENGTH_POTION, "a first die at the potion aggressiveness takes the misc consumable instead"},
        {8, 8, [this] { cpu().currentHealth = 35; enemy->potionAggressiveness = 8;
                        (void)cpu().myInventory->addItemToInventoryByID(11001);
                        (void)cpu().myInventory->addItemToInventoryByID(11010); },
         S::WALK_BACKWARD, "a purification with nothing to purify is dropped: the tables decide"},
        {3, 8, [this] { cpu().currentHealth = 35; (void)cpu().myInventory->addItemToInventoryByID(11001); },
         S::DRINK_SMALL_HEALTH_POTION, "at 40 % health or less an 8 reaches for the healing potion"},
        {3, 8, [this] { cpu().currentHealth = cpu().maxHealth * 0.4; (void)cpu().myInventory->addItemToInventoryByID(11001); },
         S::DRINK_SMALL_HEALTH_POTION, "exactly 40 % health still reaches for the healing potion"},
        {3, 8, [this] { cpu().currentHealth = cpu().maxHealth * 0.41; (void)cpu().myInventory->addItemToInventoryByID(11001); },
         S::JUMP, "at 41 % the healing potion stays in the backpack: table C jumps forward"},
        {4, 8, [this] { cpu().currentEssence = cpu().maxEssence * 0.4; (void)cpu().myInventory->addItemToInventoryByID(11005); },
         S::DRINK_SMALL_ESSENCE_POTION, "exactly 40 % essence reaches for the essence potion with a 4 or more"},
        {3, 8, [this] { cpu().currentEssence = cpu().maxEssence * 0.4; (void)cpu().myInventory->addItemToInventoryByID(11005); },
         S::JUMP, "a first die of 3 leaves the essence potion"},
        {3, 8, [this] { cpu().currentHealth = 20; cpu().addSkill(S::HOLY_HEAL, true); }, S::HOLY_HEAL,
         "low health and the holy heal learned: it heals before any potion"},
        {3, 6, [this] { cpu().characterClassName = "KNIGHT"; cpu().currentSpirit = -60; cpu().addSkill(S::KNIGHTLY_RESOLVE, true); },
         S::KNIGHTLY_RESOLVE, "a knight in low spirit steels itself"},
        {3, 6, [this] { cpu().characterClassName = "BARD"; }, S::TAUNT, "a bard with a 6 or more taunts"},
        {2, 5, [this] { closeIn(); auto& h = *hero->myGladiatorObject; h.currentArmourTotal = 27;
                        // The areas are written directly, so the total is set by hand to their
                        // sum: 10 + 10 + 2 + 5 = 27. The legs have the least, 2, and become the
                        // target.
                        h.currentArmourHead = 10; h.currentArmourTorso = 10; h.currentArmourLegs = 2; h.currentArmourArms = 5; },
         S::ATTACK_LEGS, "a focused attack aims at the least armoured area"},
        {2, 5, close, S::ATTACK_MEDIUM, "no armour on the enemy: a 5 is a medium attack"},
        {3, 3, [this] { closeIn(); enemy->nearSpikes = true; arena.spikesUp = true; cpu().addSkill(S::GRAPPLE, true); },
         S::GRAPPLE, "at the spikes, in reach with a 3 or less: a grab"},
        {3, 3, [this] { closeIn(); enemy->nearSpikes = true; arena.spikesUp = true; cpu().addSkill(S::GRAPPLE, true);
                        // A running cooldown makes the skill refuse although it is learned and the
                        // dice ask for it.
                        cpu().mySkills->getSkill(S::GRAPPLE)->cooldown = 5; },
         S::JUMP, "a grab refused at the spikes still jumps clear"},
        {4, 3, [this] { hero->nextToChasm = true; cpu().addSkill(S::GALE, true); }, S::GALE,
         "the enemy at the chasm's edge and a 4 or less: a gale to blow it over"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        TearDown();
        SetUp();
        // The preparation comes after SetUp, whose defaults for dice, essence and aggressiveness
        // it may override.
        c.setup();
        EXPECT_EQ(decide(c.d1, c.d2), c.expected);
    }
}

TEST_F(ComputerOpponentTest, ASecondDieAtTheAggressivenessTriesACombatSkillFirst) {
    struct Case {
        std::int64_t aggressiveness;
        // Says only that some combat skill is chosen, not which one: two are learned, and the pick
        // between them is left open.
        bool combatSkill;
        const char* why;
    };
    const Case cases[] = {
        {6, true, "a second die of 6 at aggressiveness 6 reaches for a combat skill before the tables"},
        {7, false, "below the aggressiveness the tables decide: table C leaps"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        TearDown();
        SetUp();
        cpu().addSkill(S::BARBARIAN_STORM, true);
        cpu().addSkill(S::CHARGE, true);
        enemy->aggressiveness = c.aggressiveness;
        // The dice stay at 3 and 6 in both cases and only the threshold moves: 6 reaches 6 but not
        // 7. In the second case table C then leaps, as the d100 of 50 is below 70.
        const std::int64_t chosen = decide(3, 6);
        if (c.combatSkill) {
            const SkillPtr skill = cpu().mySkills->getSkill(chosen);
            // The chosen number may be 0 or a skill the record does not hold; the check stops the
            // test before the pointer is read.
            ASSERT_TRUE(skill) << chosen;
            EXPECT_NE(skill->talentTree, TomeOfTalents::talentTrees::UNIVERSAL) << "one of its combat skills";
        } else {
            EXPECT_EQ(chosen, S::ATTACK_LEAP);
        }
    }
}

TEST_F(ComputerOpponentTest, ShieldBlockNeedsHighDice) {
    closeIn();
    auto shield = cpu().myInventory->addItemToInventoryByID(7001);
    ASSERT_TRUE(shield);
    cpu().myInventory->equipItem(shield);
    // Adding the shield to the backpack is not enough: it has to be equipped before the block can
    // be chosen.
    ASSERT_TRUE(cpu().myInventory->hasShieldEquipped());
    cpu().addSkill(S::SHIELD_BLOCK, true);
    EXPECT_EQ(decide(7, 7), S::SHIELD_BLOCK);
    // The first decision has already acted in this world, so the second starts in a new one, and
    // shield and skill have to be given to the new record again.
    TearDown();
    SetUp();
    closeIn();
    shield = cpu().myInventory->addItemToInventoryByID(7001);
    cpu().myInventory->equipItem(shield);
    cpu().addSkill(S::SHIELD_BLOCK, true);
    // Without the block the table for fighters in reach decides, where a second die of 3..6 is a
    // medium attack.
    EXPECT_EQ(decide(7, 6), S::ATTACK_MEDIUM) << "dice 7 and 6 do not block";
}

TEST_F(ComputerOpponentTest, LowHealthLowersTheSecondDie) {
    struct Case {
        std::int64_t drawn, expected;
    };
    // One is taken off, but never below 1: a 2 and a 1 both end at 1, and an 8 becomes a 7.
    for (const Case& c : {Case{1, 1}, Case{2, 1}, Case{5, 4}, Case{8, 7}}) {
        SCOPED_TRACE(c.drawn);
        TearDown();
        SetUp();
        cpu().currentHealth = 29;
        (void)decide(3, c.drawn);
        // The fighter keeps the die it acted on, so the lowered value can be read here whatever
        // action came of it.
        EXPECT_EQ(enemy->secondaryAction, c.expected);
    }
}

TEST_F(ComputerOpponentTest, BeatenFightersSurrenderLateAndOnlyByChance) {
    struct Case {
        std::int64_t species;
        double health;
        std::int64_t drawn;
        bool surrenders;
        const char* why;
    };
    // With 31 turns passed, a drawn 30 is below 31 and the fighter gives up, while a drawn 31 is
    // not.
    const Case cases[] = {
        {TomeOfSpecies::SPECIES_HUMAN, 30, 30, true, "turn 31, 30 % against 71 %, drawn below the turns"},
        {TomeOfSpecies::SPECIES_HUMAN, 30, 31, false, "the drawn number must stay below the turns passed"},
        {TomeOfSpecies::SPECIES_HUMAN, 34, 5, false, "34 % is not beaten"},
        {TomeOfSpecies::SPECIES_UNDEAD, 30, 5, false, "the undead never give up"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        TearDown();
        SetUp();
        cpu().speciesNum = c.species;
        cpu().currentHealth = c.health;
        hero->myGladiatorObject->currentHealth = 71;
        ai->turnsPassed = 31;
        ai->battleInProgress = true;
        // The surrender takes two draws after the dice: a number from 1 to 250, and a coin flip
        // that has to fall below a half. The undead case asks for no such draws, so its seed is
        // chosen by the two dice alone.
        const std::vector<Draw> tail{{1, 250, static_cast<double>(c.drawn)}, {0, 0, 0.5, true}};
        (void)decide(3, 3, c.species == TomeOfSpecies::SPECIES_UNDEAD ? std::vector<Draw>{} : tail);
        EXPECT_EQ(enemy->surrendered, c.surrenders);
        // Giving up also ends the battle, and ends it once.
        EXPECT_EQ(arena.battlesOver, c.surrenders ? 1 : 0);
    }
}

TEST_F(ComputerOpponentTest, TagTeamHandsOverOnAnEightAndALowRoll) {
    auto partner = addActor(false, "Partner");
    partner->skinGladiator(makeRecord());
    // The handover needs a partner with a record of its own and an arena that says it is a tag
    // team battle; both are set before the decision.
    enemy->myTeamMateGladiator = partner;
    arena.isTagTeamBattle = true;
    // 10 is the highest roll that still hands over; the second half repeats the same dice with 11.
    enemy->diceRoll2 = 10;
    EXPECT_EQ(decide(8, 4), 0) << "no action of its own";
    EXPECT_TRUE(enemy->tagging);
    EXPECT_EQ(arena.tagIns, 1);

    TearDown();
    SetUp();
    // TearDown took the first partner with it, so the variable is filled again from the new world.
    partner = addActor(false, "Partner");
    partner->skinGladiator(makeRecord());
    enemy->myTeamMateGladiator = partner;
    arena.isTagTeamBattle = true;
    enemy->diceRoll2 = 11;
    EXPECT_NE(decide(8, 4), 0) << "a d100 above 10 fights on";
    EXPECT_EQ(arena.tagIns, 0);
}

TEST_F(ComputerOpponentTest, ConfusedFightersFollowTheirFirstDie) {
    closeIn();
    struct Case {
        std::int64_t die, roll;
        bool multiplayer;
        std::int64_t expected;
    };
    // On a die of 1 the d100 splits the choice: 59 is a power attack, 60 a leap. A die of 4 rests
    // in multiplayer, while against the computer the cascade above shows it as a quick attack.
    const Case cases[] = {
        {1, 59, false, S::ATTACK_POWER}, {1, 60, false, S::ATTACK_LEAP}, {3, 50, false, S::ATTACK_MEDIUM},
        {6, 50, false, S::REST},         {7, 50, false, S::WALK_BACKWARD}, {4, 50, true, S::REST},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.die);
        arena.logged.clear();
        arena.multiplayer = c.multiplayer;
        // The cases share one world, so the finished round of the last case is reopened here, just
        // as the log is emptied above.
        enemy->roundCompleteFlag = false;
        // Die and roll are written straight into the fighter, so this test needs no seed.
        enemy->primaryAction = c.die;
        enemy->diceRoll2 = c.roll;
        routines::doConfusedAction(*enemy);
        // Reading the front of an empty log is undefined, so the test stops here if nothing was
        // done.
        ASSERT_FALSE(arena.logged.empty());
        EXPECT_EQ(arena.logged.front().skillID, c.expected);
        // Lets the action run out before the next case starts another with the same fighter.
        world->stepFrames(200);
    }
}

TEST_F(ComputerOpponentTest, TrainingDummyOnlyEndsItsRound) {
    cpu().isTrainingDummy = true;
    int reports = 0;
    enemy->roundComplete.connect(enemy, [&reports](bool) { ++reports; });
    routines::doAILogic(*enemy);
    // 29 frames fall just short of the half second; the 20 after them carry the wait past its end.
    world->stepFrames(29);
    EXPECT_EQ(reports, 0) << "it waits half a second first";
    world->stepFrames(20);
    // Exactly one report: a second would end a round that is not the dummy's.
    EXPECT_EQ(reports, 1);
    EXPECT_TRUE(arena.logged.empty()) << "no action";
}

TEST_F(ComputerOpponentTest, RefusedChoicesDecideAgain) {
    // An attack the fighter cannot pay for is refused, and the refusal leads straight to a new
    // decision with new dice: the round still gets exactly one action.
    closeIn();
    cpu().currentEssence = 1;  // too little for any attack
    // In reach, a 2 and a 1 choose the power attack, which an essence of 1 cannot pay for. Only
    // these first dice are fixed; the next decision takes whatever the seed gives after them.
    engine::resetRng(seedFor({{1, 8, 2}, {1, 8, 1}}));
    routines::doAILogic(*enemy);
    world->stepFrames(4);
    // A refused attack leaves no line, so the one line is the action that was carried out in the
    // end.
    ASSERT_EQ(arena.logged.size(), 1U);
    // The counter goes up with each decision, not with each action. It is also what forces a rest
    // at the fiftieth.
    EXPECT_GT(enemy->actionsExhausted, 1) << "the attack was refused and the fighter decided again";
}

}  // namespace game::test
