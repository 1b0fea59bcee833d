/*
 * Pins the numbers and orderings the skill rules produce: identifiers, essence costs, damage,
 * displayed amounts, hit chances, the body area an animation aims at, and the skill lists. The
 * larger tests are tables in which a row gives a skill, a setup that changes a fighter or the game
 * state, and the expected value; the loop builds new gladiators for each row before it calls
 * TomeOfSkills. Answers that depend on the surroundings come from RulesTestWorld or from query
 * functions in RecordContext, which the tests install and clear again.
 */
#include "game/tomes/TomeOfSkills.h"

#include "RulesTestWorld.h"
#include "game/characters/RecordContext.h"
#include "game/tomes/TomeOfTalents.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>

namespace game {
namespace {

using S = TomeOfSkills;
using T = TomeOfTalents;
using testing::RulesTestWorld;

// Copies the row out of the skill table. An unknown id records a failure with its number but still
// yields an empty Skill, so the calling test runs on instead of dereferencing null. A fatal ASSERT
// would not compile in a function that returns a value.
Skill row(int id) {
    SkillPtr s = S::getSkillByID(id);
    EXPECT_TRUE(s != nullptr) << id;
    return s ? *s : Skill{};
}

TEST(TomeOfSkills, IdentifiersRunConsecutivelyInTheirBlocks) {
    EXPECT_EQ(S::allSkillKeys().size(), 164u);
    // Pinned as plain numbers, so a skill inserted or dropped ahead of one of these in its
    // consecutive block shows up here.
    EXPECT_EQ(S::RELOAD, 118);
    EXPECT_EQ(S::SURRENDER, 1031);
    EXPECT_EQ(S::FROST_BOLT_1, 1032);
    EXPECT_EQ(S::DEATH_BOLT_5, 1056);
    EXPECT_EQ(S::HEAVENLY_LIGHT, 1080);
    EXPECT_EQ(S::FLAME_HANDS, 1112);
    EXPECT_EQ(S::DETONATE, 1219);
    EXPECT_EQ(S::UNHOLY_SMITE, 1303);
    EXPECT_EQ(S::DRINK_SUPERIOR_DEFENCE_POTION, 3028);
    // 1033 comes straight after FROST_BOLT_1, so the next id is rank 1 of another spell, not rank
    // 2 of the same one.
    EXPECT_EQ(S::skillKey(1033), "FIRE_BALL_1");
    EXPECT_EQ(S::arcaneSkills().size(), 39u);
    EXPECT_EQ(S::warfareSkills().size(), 26u);
    EXPECT_EQ(S::theatricsSkills().size(), 28u);
}

// An empty setup keeps the default gladiator; the loop tests for it because calling an empty
// std::function throws. A negative expected value is essence gained.
struct CostCase {
    int id;
    std::function<void(GladiatorObject&, GameData&)> setup;
    int expected;
    const char* why;
};

TEST(TomeOfSkills, EssenceCost) {
    // Costs round up after the last factor. Gale comes to 67.145, so 68, and necrotized makes that
    // 134.29, so 135; doubling the rounded 68 would give 136. Fire Ball comes to 100.425, so 101,
    // and 5 percent less is 95.4, so 96. The walk fits the same rule, since -13.5 rounded up is
    // -13.
    const CostCase cases[] = {
        {S::REST, {}, -60, "rest gains stamina x 6"},
        {S::REST, [](GladiatorObject&, GameData& gd) { gd.temperature = -0.6; }, -120, "a gain doubles in the cold"},
        {S::SUNDER_ARMOUR, [](GladiatorObject& g, GameData&) { g.characterLevel = 10; }, 38,
         "physical warfare tier 3 at level 10: ceil(3 x 18 x 1.35 x 1.3 x 0.4)"},
        {S::THE_HUMAN_SPIRIT, [](GladiatorObject&, GameData& gd) { gd.temperature = -0.6; }, 0,
         "a once-a-battle skill is free even in the cold"},
        {S::SURRENDER, {}, 0, "surrender is free"},
        {S::ATTACK_QUICK, {}, 9, "5 + attack x 0.25 x 1.3, rounded up"},
        {S::SHOVE, {}, 15, "vitality x 1.3 x 1.5, then survival x 0.75"},
        {S::GALE, {}, 68, "non-physical tier 2: 25 x 2 x 1.033 x 1.3"},
        {S::GALE, [](GladiatorObject& g, GameData&) { RulesTestWorld::addStatus(g, "necrotized"); }, 135,
         "necrotized doubles a spell's cost"},
        {S::LETHARGY, {}, 68, "lethargy's own halving is replaced by the spell rule"},
        {S::FIRE_BALL_1, {}, 101, "rank 1: damage 103 x 1.3 x 0.75"},
        {S::FIRE_BALL_1, [](GladiatorObject& g, GameData&) { RulesTestWorld::addTalent(g, T::WISE_MAGI, 1); }, 96,
         "wise magi takes 5 percent off"},
        {S::WALK_FORWARD, [](GladiatorObject& g, GameData&) { g.totalStamina = 4.5; }, -13,
         "a gain of 13.5 rounds towards zero"},
        {S::HEAVENLY_LIGHT, [](GladiatorObject& g, GameData&) { g.maxEssence = 100; }, 90, "90 percent of the maximum"},
        {S::NEUTRON_COLLISION, {}, 0, "once a battle"},
        {S::USE_SKILL, {}, 0, "opening the skill bar is free"},
        {S::DRINK_MEDIUM_ESSENCE_POTION, [](GladiatorObject&, GameData& gd) { gd.temperature = -0.6; }, 0,
         "a potion costs nothing to drink"},
        {S::GRAVITY_PLUNGE, {}, 0, "once a battle"},
        {S::DEATH_BOLT_5, [](GladiatorObject& g, GameData&) { g.maxEssence = 100; }, 100, "capped at the maximum"},
    };
    RulesTestWorld world;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        // Rows share one world and some change its temperature, so the reset has to come before
        // the row's own setup.
        world.resetDay();
        auto g = RulesTestWorld::makeGladiator();
        // High enough that the cap at the maximum stays out of the way. It is set before the setup
        // runs, so a row about the maximum can lower it to 100.
        g->maxEssence = 1000;
        if (c.setup) c.setup(*g, world.game());
        EXPECT_EQ(S::getEssenceCost(row(c.id), *g), c.expected);
    }
}

// Holds the Skill by value because some rows use a made-up skill that has no id in the table. The
// setup receives the attacker first and the defender second.
struct DamageCase {
    Skill skill;
    std::function<void(GladiatorObject&, GladiatorObject&)> setup;
    // When false the call gets a null defender, although the setup is still handed one.
    bool withDefender;
    int expected;
    const char* why;
};

// Builds a skill with nothing but an element, so the damage shows the element's attribute bonus
// and the modifiers without a table row's own numbers.
Skill custom(int id, std::string element) {
    Skill s;
    s.ID = s.skillID = id;
    s.skillName = "CUSTOM";
    s.element = std::move(element);
    return s;
}

TEST(TomeOfSkills, Damage) {
    RulesTestWorld world;
    // The three medium attacks belong together: 20 is the plain result, and the 20 percent for a
    // sword against no armour makes it 24. The quick attack halves its strength bonus twice, 60 to
    // 30 to 15.
    const DamageCase cases[] = {
        {row(S::FIRE_BALL_1), {}, false, 103, "(1 + 18) x 0.9 x (1 + 50 x 0.1) = 102.6"},
        {row(S::ATTACK_QUICK), [](GladiatorObject& g, GladiatorObject&) { g.totalStrength = 15; }, false, 15,
         "strength bonus 60, halved for the quick attack and again for physical"},
        {row(S::ATTACK_MEDIUM), {}, true, 24, "unarmed counts as a sword: +20 percent against no armour"},
        {row(S::ATTACK_MEDIUM), [](GladiatorObject&, GladiatorObject& e) { e.currentArmourTotal = 5; }, true, 20,
         "no sword bonus against armour"},
        {row(S::FROST_BOLT_1),
         [](GladiatorObject& g, GladiatorObject&) {
             // Overload compares the element cast last with the skill's own, so frost after frost
             // lifts 103 to 119.
             g.lastElement = "frost";
             RulesTestWorld::addTalent(g, T::OVERLOAD, 2);
         },
         false, 119, "a second frost spell gains overload's 16 percent"},
        {row(S::FROST_BOLT_1),
         [](GladiatorObject& g, GladiatorObject&) {
             // Same talent and same skill as the row before; the differing last element alone
             // takes the bonus away.
             g.lastElement = "fire";
             RulesTestWorld::addTalent(g, T::OVERLOAD, 2);
         },
         false, 103, "after another element nothing is gained"},
        {row(S::HOLY_SMITE),
         [](GladiatorObject& g, GladiatorObject& e) {
             // The resistance and the status are there to disturb the result if a general modifier
             // ever reached the holy amount, which must stay 10 + 26 = 36.
             g.alignmentValue = 20;
             e.sonicResist = 90;
             RulesTestWorld::addStatus(g, "necrotized");
         },
         true, 36, "the holy amount ceil(10 + 26), untouched by anything else"},
        {custom(0, "frost"),
         [](GladiatorObject& g, GladiatorObject& e) {
             // No intellect leaves no bonus, and the resistance takes 90 percent of what remains,
             // so the floor of 1 decides.
             g.totalIntellect = 0;
             e.frostResist = 90;
         },
         true, 1, "never below 1 against 90 percent resistance"},
        {custom(0, "sonic"),
         [](GladiatorObject& g, GladiatorObject&) {
             // Charisma 2.5 is worth 10, as the full health row below shows; 150 percent on top
             // adds 15 and gives 25.
             g.totalCharisma = 2.5;
             g.currentHealth = 50;
             RulesTestWorld::addTalent(g, T::CORNERED_ANIMAL, 1);
         },
         false, 25, "cornered at half health: 10 plus 150 percent"},
        {custom(0, "sonic"),
         [](GladiatorObject& g, GladiatorObject&) {
             g.totalCharisma = 2.5;
             RulesTestWorld::addTalent(g, T::CORNERED_ANIMAL, 1);
         },
         false, 10, "cornered at full health adds nothing"},
        {custom(0, "none"), {}, false, 1, "no element and no addend"},
        {custom(0, "psychic"), {}, false, 1, "psychic without an addend"},
        {row(S::ARCANE_BLAST), {}, false, 80, "1 + 29 + intellect bonus 50"},
        {row(S::ATTACK_MEDIUM),
         [](GladiatorObject&, GladiatorObject& e) {
             // Armour of 5 removes the sword bonus, so the plain 20 remains and a species bonus
             // granted without its talent would stand out.
             e.speciesNum = TomeOfSpecies::SPECIES_UNDEAD;
             e.currentArmourTotal = 5;
         },
         true, 20, "undead bane needed for the undead bonus"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        auto g = RulesTestWorld::makeGladiator();
        auto e = RulesTestWorld::makeGladiator();
        if (c.setup) c.setup(*g, *e);
        EXPECT_EQ(S::getSkillDamage(c.skill, *g, c.withDefender ? e.get() : nullptr), c.expected);
    }
}

TEST(TomeOfSkills, Amounts) {
    RulesTestWorld world;
    // getSkillAmount takes no fighter, so the test changes the world's player instead. The second
    // slot is 0 for a skill with a single amount.
    auto& p = world.player();
    p.maxHealth = 120;
    // The subclass sets the share of maximum health: a cleric heals the full 120, a chaplain half
    // of it.
    p.characterSubClassName = "CLERIC";
    EXPECT_EQ(S::getSkillAmount(S::CURE_WOUNDS), (std::array<int, 2>{120, 0}));
    p.characterSubClassName = "CHAPLAIN";
    EXPECT_EQ(S::getSkillAmount(S::CURE_WOUNDS), (std::array<int, 2>{60, 0}));
    EXPECT_EQ(S::getSkillAmount(S::FIRE_BALL_1), (std::array<int, 2>{103, 0})) << "damage without a defender";
    EXPECT_EQ(S::getSkillAmount(S::PHALANX), (std::array<int, 2>{8, 5}));
    EXPECT_EQ(S::getSkillAmount(S::INTIMIDATE), (std::array<int, 2>{3, 0})) << "the row's duration";
    EXPECT_EQ(S::getSkillAmount(S::DRINK_SUPERIOR_AGILITY_POTION), (std::array<int, 2>{20, 10}));
}

TEST(TomeOfSkills, HitChance) {
    RulesTestWorld world;
    auto g = RulesTestWorld::makeGladiator();
    auto champion = RulesTestWorld::makeGladiator();
    g->characterLevel = 5;
    champion->characterLevel = 20;
    champion->championID = 3;
    Skill limb = row(S::LIMB_FROM_LIMB);
    // Fatal on purpose: the sum below starts from 60, so a changed table value is reported here
    // and not as a puzzling total.
    ASSERT_EQ(limb.baseHitChance, 60);
    auto [chance, text] = S::getSkillHitChance(limb, *g, champion.get());
    EXPECT_EQ(chance, 20) << "60 - 10 + 10 - 40";
    EXPECT_NE(text.find("[color=#cd0000]-10[/color]"), std::string::npos);

    // The same pair of fighters as above, yet the base chance comes back unchanged, so the
    // deductions do not extend to this skill.
    Skill heal = row(S::HOLY_HEAL);
    EXPECT_EQ(S::getSkillHitChance(heal, *g, champion.get()).first, heal.baseHitChance) << "other once-a-battle skills";

    Skill phalanx = row(S::PHALANX);
    const auto self = S::getSkillHitChance(phalanx, *g, champion.get());
    EXPECT_EQ(self.first, 1) << "a self-targeted skill without an area reports 1";
    EXPECT_TRUE(self.second.empty());
}

TEST(TomeOfSkills, AnimationArea) {
    RulesTestWorld world;
    EXPECT_EQ(S::getAnimName("head"), "Head");
    EXPECT_EQ(S::getAnimName("legs"), "Legs");
    std::set<std::string> drawn;
    // If the four areas are about equally likely, the odds that 200 draws miss one are negligible,
    // so the random test does not fail by chance.
    for (int i = 0; i < 200; ++i) drawn.insert(S::getAnimName("none"));
    EXPECT_EQ(drawn, (std::set<std::string>{"Head", "Torso", "Arms", "Legs"}));

    // In multiplayer both machines read the shared dice.
    GameModes::get().setGameMode(GameModes::gameModes::MULTIPLAYER);
    // The rolls sit on the edges of four bands of 25: 25 and 26 part legs from arms, 75 and 76
    // part torso from head.
    const struct {
        int dice;
        const char* area;
    } cases[] = {{1, "Legs"}, {25, "Legs"}, {26, "Arms"}, {50, "Arms"}, {75, "Torso"}, {76, "Head"}, {100, "Head"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.dice);
        // The lambda keeps a reference to the table row, which is valid while the array lives; the
        // query is therefore cleared before the test returns.
        RecordContext::world().commonDiceQuery = ([&c] { return c.dice; });
        EXPECT_EQ(S::getAnimName("none"), c.area);
    }
    RecordContext::world().commonDiceQuery = (nullptr);
}

TEST(TomeOfSkills, UsabilityAsksTheBattleForTheDistance) {
    RulesTestWorld world;
    auto g = RulesTestWorld::makeGladiator();
    Skill strike = row(S::WARRIOR_STRIKE);
    EXPECT_FALSE(S::checkSkillUsable(strike, *g)) << "outside a battle nobody stands in melee range";
    // The two-argument check has no distance of its own and asks this query. It is cleared
    // afterwards because the context is shared with other tests.
    RecordContext::world().meleeRangeQuery = ([](const GladiatorObject&) { return true; });
    EXPECT_TRUE(S::checkSkillUsable(strike, *g));
    RecordContext::world().meleeRangeQuery = (nullptr);
}

TEST(TomeOfSkills, SkillList) {
    RulesTestWorld world;
    const auto shop = S::getAllSkills("", false, true);
    ASSERT_FALSE(shop.empty());
    double lastTier = 0;
    for (const auto& s : shop) {
        SCOPED_TRACE(s->skillName);
        EXPECT_TRUE(s->availableInShop);
        EXPECT_LE(s->skillLevel, 6) << "a level-1 player sees tiers 1 and 2 only";
        EXPECT_GE(s->skillTier, lastTier) << "ordered by tier";
        lastTier = s->skillTier;
    }
    bool sawUniversal = false;
    // "all" leaves out the universal and special trees, while an empty tree name, used next, lets
    // universal skills through.
    for (const auto& s : S::getAllSkills("all")) EXPECT_TRUE(s->talentTree != "universal" && s->talentTree != "special");
    for (const auto& s : S::getAllSkills("")) sawUniversal = sawUniversal || s->talentTree == "universal";
    EXPECT_TRUE(sawUniversal);
    for (const auto& s : S::getAllSkills("warfare")) EXPECT_EQ(s->talentTree, "warfare");

    // NO_SKILL has a row in the table, since row() finds one, but isSkill must still turn it down.
    EXPECT_FALSE(S::isSkill(row(S::NO_SKILL)));
    EXPECT_FALSE(S::isSkill(nullptr));
    EXPECT_TRUE(S::isSkill(row(S::REST)));
    EXPECT_EQ(S::getSkillByID(424242), nullptr);
}

}  // namespace
}  // namespace game
