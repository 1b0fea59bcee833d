/*
 * Checks whether a fighter may use a skill and which reason is given when not. Several obstacles
 * can hold at once, and the first failing check decides the text, so the main table stacks
 * obstacles to fix the order of the checks. checkSkillUsable returns a bool and leaves the reason
 * in GlobalVars, where the tests read it back; a usable skill must leave that text alone. Two
 * further tests cover skills tied to an item, whose area and level are tested as well.
 */
#include "game/tomes/TomeOfSkills.h"

#include "RulesTestWorld.h"

#include "engine/core/Translation.h"

#include <gtest/gtest.h>

#include <functional>

namespace game {
namespace {

using S = TomeOfSkills;
using testing::RulesTestWorld;

// Gives a row's setup short ways to change the shared world and the fighter under test. It holds
// references only, so it must not outlive the gladiator, which the loop creates anew for each row.
struct World {
    RulesTestWorld& w;
    GladiatorObject& g;
    // Appends, so a row can put several rules in force at once.
    void rule(std::string_view r) { w.game().dailyArenaRules.push_back(std::string(r)); }
    void status(std::string_view k) { RulesTestWorld::addStatus(g, k); }
    void equip(std::int64_t id) { RulesTestWorld::equip(g, id); }
    void cooldown(int id, int rounds) {
        // The skill is added first so that the loop has an entry to mark; without a matching entry
        // no cooldown would be set and the row would prove nothing.
        g.mySkills->addSkill(id);
        for (auto& s : g.mySkills->skillsArray)
            if (s->skillID == id) s->cooldown = rounds;
    }
};

// One fighter, one skill and the outcome. The reason also carries the yes or no: an empty one
// means that the check must succeed.
struct UsableCase {
    int skill;
    std::function<void(World&)> setup;
    // Handed straight to the check, so these rows need no battle to answer for the distance.
    bool inMelee;
    // Empty: usable. Otherwise the translation key of the reason, or the whole reason text.
    std::string reason;
    const char* why;
};

// Builds the complete text for a refusal by an arena rule, including the two spaces after the
// colon. It is not a translation key, so the loop compares it as it stands.
std::string ruleReason(std::string_view rule) {
    return engine::tr("RULE_HEADING") + " :  " + engine::tr(rule);
}

TEST(TomeOfSkillsUsable, TheFirstFailingCheckNamesTheReason) {
    using R = ArenaRules::arenaRules;
    RulesTestWorld world;
    // Neighbouring rows often differ in one condition. The shove with a bow passes in melee range
    // and fails outside it, and first blood refuses a charge but not the quick attack. With one
    // round of potion cooldown left the reason takes the singular "|one" form, with two the
    // general one.
    const UsableCase cases[] = {
        {S::REST,
         [](World& x) {
             // Four obstacles together, two statuses, no essence and a rule, so that an exemption
             // covering only some of them would fail.
             x.status("frozen");
             x.status("impervious");
             x.g.currentEssence = 0;
             x.rule(R::RULE_NO_SPECIAL_SKILLS);
         },
         false, "", "rest is always usable"},
        {S::CHARGE,
         [](World& x) {
             // Both obstacles would refuse the charge on their own; the expected text shows which
             // is tested first.
             x.status("impervious");
             x.cooldown(S::CHARGE, 2);
         },
         true, "CANNOT_USE_IMPERVIOUS", "impervious comes before the cooldown"},
        {S::CHARGE,
         [](World& x) {
             // The next step of the same order: the cooldown now stands against the rule. Together
             // with the row above this gives impervious, then cooldown, then rule.
             x.cooldown(S::CHARGE, 2);
             x.rule(R::RULE_NO_SPECIAL_SKILLS);
         },
         true, "CANNOT_USE_COOLDOWN", "the cooldown comes before the rule"},
        {S::CHARGE, [](World& x) { x.rule(R::RULE_FIRST_BLOOD); }, true, ruleReason(R::RULE_NO_SPECIAL_SKILLS),
         "first blood refuses special skills"},
        {S::USE_SKILL, [](World& x) { x.rule(R::RULE_FIRST_BLOOD); }, true, ruleReason(R::RULE_NO_SPECIAL_SKILLS),
         "first blood refuses the skill phase"},
        {S::ATTACK_QUICK, [](World& x) { x.rule(R::RULE_FIRST_BLOOD); }, true, "", "but not the basic attacks"},
        {S::CHARGE,
         [](World& x) {
             // The rule alone would refuse the charge; the champion battle set next takes it out
             // of force.
             x.rule(R::RULE_NO_SPECIAL_SKILLS);
             x.w.game().setBattleType(GameData::LOCAL_CHAMPION_BATTLE);
         },
         true, "", "no arena rule holds in a champion battle"},
        {S::FIRE_BALL_1, [](World& x) { x.w.game().temperature = -0.6; }, false, "CANNOT_USE_FIRE_COLD",
         "fire in the cold, even at full essence"},
        {S::FROST_BOLT_1, [](World& x) { x.w.game().temperature = 0.6; }, false, "CANNOT_USE_COLD_HEAT",
         "frost in the heat"},
        {S::POISON_CLOUD_1, [](World& x) { x.w.game().weather = 4; }, false, "CANNOT_USE_POISON_RAIN",
         "poison in a storm"},
        {S::LIGHTNING_BOLT_1, [](World& x) { x.w.game().arenaData.isIndoors = true; }, false,
         "CANNOT_USE_LIGHTNING_INDOORS", "lightning indoors"},
        {S::THE_HUMAN_SPIRIT, [](World& x) { x.g.usedSpecialSkillThisBattle = true; }, false, "ONCE_PER_BATTLE",
         "a second species special"},
        {S::TAUNT, [](World& x) { x.g.lostHead = true; }, false, "CANNOT_USE_SONIC", "no head, no voice"},
        {S::THIS_IS_ZEZARIR, [](World& x) { x.g.lostFrontLeg = true; }, true, "CANNOT_USE_MISSING_LEGS",
         "the kick needs both legs"},
        {S::ATTACK_QUICK, [](World& x) { x.rule(R::RULE_NO_MELEE_ATTACKS); }, true,
         ruleReason(R::RULE_NO_MELEE_ATTACKS), "no melee attacks without a ranged weapon"},
        {S::SHOVE, [](World& x) { x.g.lostBothArms = true; }, true, "CANNOT_USE_MISSING_BOTH_ARMS",
         "no arms to shove with"},
        {S::CHARGE, [](World& x) { x.g.lostWeaponArm = true; }, true, "CANNOT_USE_MISSING_WEAPON_ARM",
         "a physical skill without the weapon arm"},
        {S::ATTACK_MEDIUM, [](World& x) { x.equip(testing::SHORT_BOW); }, true, "CANNOT_USE_TOO_CLOSE",
         "a bow standing close"},
        {S::ATTACK_MEDIUM, [](World& x) { x.equip(testing::DAGGER); }, false, "CANNOT_USE_TOO_FAR",
         "a dagger standing far"},
        {S::ARIA_OF_RESPITE, [](World& x) { x.status("essence_shield"); }, false,
         engine::format(engine::tr("CANNOT_USE_SKILL_WITH_ANOTHER"), {engine::tr("ESSENCE_SHIELD")}),
         "not beside an essence shield"},
        {S::SHIELD_BLOCK, [](World& x) { x.g.lostShieldArm = true; }, false, "CANNOT_USE_MISSING_SHIELD_ARM",
         "the shield arm first"},
        {S::SHIELD_BLOCK, {}, false, "CANNOT_USE_NO_SHIELD", "then the shield"},
        {S::USE_SKILL, [](World& x) { x.status("electrified"); }, false, "CANNOT_USE_ELECTRIFIED",
         "electrified fighters cannot open their skills"},
        {S::USE_ITEM, [](World&) { GameModes::get().setGameMode(GameModes::gameModes::MULTIPLAYER); }, false,
         "CANNOT_USE_MULTIPLAYER", "no items in multiplayer"},
        {S::USE_ITEM, [](World& x) { x.g.potionCooldown = 2; }, false,
         engine::format(engine::tr("CANNOT_USE_POTION_COOLDOWN"), {"2"}), "the potion cooldown with its rounds"},
        {S::USE_ITEM, [](World& x) { x.g.potionCooldown = 1; }, false,
         engine::format(engine::tr("CANNOT_USE_POTION_COOLDOWN|one"), {"1"}), "one round left: the singular form"},
        {S::CHARGE, [](World& x) { x.equip(testing::SHORT_BOW); }, false, "CANNOT_USE_IS_MELEE_SKILL",
         "no charge with a bow"},
        {S::CHARGE, [](World& x) { x.status("frozen"); }, true, "CANNOT_USE_FROZEN", "frozen fighters cannot charge"},
        {S::JUMP, [](World& x) { x.g.lostBothLegs = true; }, false, "CANNOT_USE_MISSING_LEGS", "no legs, no jump"},
        {S::THROW_WEAPON, [](World& x) { x.equip(testing::SHORT_BOW); }, false, "CANNOT_USE_THROW",
         "a bow is not thrown"},
        {S::THROW_WEAPON, {}, true, "CANNOT_USE_NO_MELEE_WEAPON", "empty hands have nothing to throw"},
        {S::THROW_WEAPON, [](World& x) { x.equip(testing::DAGGER); }, true, "", "a dagger is thrown"},
        {S::SWITCH_WEAPON,
         [](World& x) {
             // The lost weapon arm is a second obstacle, there to show that the game mode is
             // looked at before it.
             GameModes::get().setGameMode(GameModes::gameModes::MULTIPLAYER);
             x.g.lostWeaponArm = true;
         },
         false, "CANNOT_USE_MULTIPLAYER", "multiplayer before any weapon test"},
        {S::SWITCH_WEAPON, [](World& x) { x.equip(testing::DAGGER); }, false, "CANNOT_USE_NO_RANGED_WEAPON",
         "nothing to switch to"},
        {S::POWER_CHORD, {}, false, "CANNOT_USE_NO_SONIC_WEAPON", "chords need a sonic weapon"},
        {S::SHOVE, [](World& x) { x.equip(testing::SHORT_BOW); }, true, "", "a shove is allowed with a bow in hand"},
        {S::SHOVE, [](World& x) { x.equip(testing::SHORT_BOW); }, false, "CANNOT_USE_TOO_FAR",
         "but only in melee range"},
        {S::WARRIOR_STRIKE, {}, false, "CANNOT_USE_TOO_FAR", "a melee skill from afar"},
        {S::ATTACK_HEAD_RANGED, {}, false, "CANNOT_USE_IS_RANGED_SKILL", "a ranged skill without a ranged weapon"},
        {S::CHARGE, [](World& x) { x.status("demoralized"); }, true, "CANNOT_USE_DEMORALIZED",
         "demoralized fighters cannot use special skills"},
        {S::DRINK_SMALL_HEALTH_POTION, [](World& x) { x.rule(R::RULE_NO_ITEMS); }, false, ruleReason(R::RULE_NO_ITEMS),
         "an item skill under the no-items rule"},
        {S::DRINK_SMALL_HEALTH_POTION, [](World& x) { x.status("hopeless"); }, false, "CANNOT_USE_HOPELESS",
         "hopeless fighters cannot use items"},
        {S::DRINK_SMALL_HEALTH_POTION, [](World& x) { x.g.potionCooldown = 3; }, false,
         engine::format(engine::tr("CANNOT_USE_POTION_COOLDOWN"), {"3"}), "a potion itself waits out the potion cooldown"},
        {S::DRINK_SMALL_HEALTH_POTION, [](World& x) { x.g.potionCooldown = 0; }, false, "",
         "and is drunk again once it has run out"},
        {S::CHARGE, [](World& x) { x.g.currentEssence = 0; }, true,
         engine::tr("CANNOT_USE_NOT_ENOUGH_ESSENCE") + " (9)", "the cost is named"},
        {S::CHARGE,
         [](World& x) {
             // The row before proves that zero essence refuses this skill, which costs 9, so here
             // the status must be what lets it through.
             x.g.currentEssence = 0;
             x.status("boundless_energy");
         },
         true, "", "boundless energy waives the essence test"},
        {S::DEATH_BOLT_5,
         [](World& x) {
             // The spell costs more than 50 before the cap. Capped at the maximum it costs exactly
             // 50, and holding exactly the cost is enough.
             x.g.maxEssence = 50;
             x.g.currentEssence = 50;
         },
         false, "", "a cost above the maximum is the maximum"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        // Setups leave rules, weather, temperature, battle type or game mode changed in shared
        // state. The reset must undo them, or a row would be refused for the reason of an earlier
        // one.
        world.resetDay();
        auto g = RulesTestWorld::makeGladiator();
        World x{world, *g};
        if (c.setup) c.setup(x);
        SkillPtr skill = S::getSkillByID(c.skill);
        // Fatal, because the pointer is dereferenced below.
        ASSERT_TRUE(skill);
        // A marker that no refusal produces. It shows whether the check wrote a reason, and keeps
        // the text of the previous row from being mistaken for this one's.
        GlobalVars::get().reasonCannotUse = "unchanged";
        const bool usable = S::checkSkillUsable(*skill, *g, c.inMelee);
        EXPECT_EQ(usable, c.reason.empty());
        if (c.reason.empty()) {
            EXPECT_EQ(GlobalVars::get().reasonCannotUse, "unchanged") << "a usable skill leaves the reason";
            continue;
        }
        // A reason known to the table is a key and gets translated; anything else, such as a
        // formatted cooldown or a rule text, is already the final wording.
        const std::string reason = engine::translation().has(c.reason) ? engine::tr(c.reason) : c.reason;
        const std::string stored = GlobalVars::get().reasonCannotUse;
        // Only the end is compared. The stored text opens with a coloured part that closes in ")
        // [/color] ", and what that part says is left open here.
        EXPECT_TRUE(stored.ends_with(") [/color] " + reason)) << stored;
    }
}

TEST(TomeOfSkillsUsable, ItemSkillsKeepToTheirArea) {
    RulesTestWorld world;
    auto g = RulesTestWorld::makeGladiator();
    // This is the table's own row and not a copy, so the changes below reach the shared potion.
    SkillPtr potion = S::getSkillByID(S::DRINK_SMALL_HEALTH_POTION);
    ASSERT_TRUE(potion && potion->item);
    // The first four rows cross the two areas with the two places at item level 1, where the area
    // alone decides. The last two are in the right area with level 50, so that passing the area
    // test cannot hide the level test.
    const struct {
        std::string_view areaSpecial, areaType;
        std::int64_t itemLevel;
        std::string reason;
    } cases[] = {
        {"dungeon", GameData::areaTypes::ARENA, 1, "CANNOT_USE_DUNGEON_ONLY"},
        {"dungeon", GameData::areaTypes::DUNGEON, 1, ""},
        {"arena", GameData::areaTypes::DUNGEON, 1, "CANNOT_USE_ARENA_ONLY"},
        {"arena", GameData::areaTypes::ARENA, 1, ""},
        // The right area does not waive the level test.
        {"dungeon", GameData::areaTypes::DUNGEON, 50, "TOO_LOW_LEVEL"},
        {"arena", GameData::areaTypes::ARENA, 50, "TOO_LOW_LEVEL"},
    };
    // The item is shared, so its level is put back after the loop; left at 50, it would make the
    // potion refuse later tests.
    const std::int64_t keptLevel = potion->item->itemLevel;
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.areaSpecial) + " in " + std::string(c.areaType) + " at item level " +
                     std::to_string(c.itemLevel));
        potion->areaSpecial = std::string(c.areaSpecial);
        potion->item->itemLevel = c.itemLevel;
        world.game().setAreaType(c.areaType);
        EXPECT_EQ(S::checkSkillUsable(*potion, *g, false), c.reason.empty());
        if (!c.reason.empty()) {
            // The level message has places for the item's level and name, while the area messages
            // are translated as they are.
            const std::string reason =
                c.reason == "TOO_LOW_LEVEL"
                    ? engine::format(engine::tr("TOO_LOW_LEVEL"), {std::to_string(c.itemLevel), potion->item->itemName})
                    : engine::tr(c.reason);
            EXPECT_TRUE(GlobalVars::get().reasonCannotUse.ends_with(reason)) << GlobalVars::get().reasonCannotUse;
        }
    }
    potion->item->itemLevel = keptLevel;
}

// Uses the level from the item's own data, unlike the test above, which sets it. It relies on this
// potion being above the default player's level.
TEST(TomeOfSkillsUsable, AnItemAboveThePlayersLevelNamesLevelAndItem) {
    RulesTestWorld world;
    auto g = RulesTestWorld::makeGladiator();
    SkillPtr potion = S::getSkillByID(S::DRINK_SUPERIOR_STRENGTH_POTION);
    ASSERT_TRUE(potion && potion->item);
    EXPECT_FALSE(S::checkSkillUsable(*potion, *g, false));
    // Level first, then name: format fills the placeholders in the order of this list unless a
    // translation numbers them.
    const std::string expected = engine::format(engine::tr("TOO_LOW_LEVEL"),
                                                {std::to_string(potion->item->itemLevel), potion->item->itemName});
    EXPECT_TRUE(GlobalVars::get().reasonCannotUse.ends_with(expected)) << GlobalVars::get().reasonCannotUse;
}

}  // namespace
}  // namespace game
