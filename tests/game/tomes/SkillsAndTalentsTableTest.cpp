// The game-data skills and talents tables checked against the rules that read them, and the
// English texts of every key the rules compose.

#include "game/tomes/TomeOfSkills.h"

#include "RulesTestWorld.h"
#include "game/tomes/Animations.h"
#include "game/tomes/ArenaRules.h"
#include "game/tomes/TomeOfCharacterClasses.h"
#include "game/tomes/TomeOfSpecies.h"
#include "game/tomes/TomeOfStatusEffects.h"
#include "game/tomes/TomeOfTalents.h"

#include "engine/core/Translation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

namespace game {
namespace {

using S = TomeOfSkills;
using T = TomeOfTalents;

// The loader has checked every field's kind (the world loads the file strictly); these check values.
bool oneOf(const std::string& v, std::initializer_list<std::string_view> allowed) {
    // Whole texts are compared and case counts, so "Warfare" would fail against "warfare". An
    // empty text fails as well, since no caller lists it as allowed.
    return std::find(allowed.begin(), allowed.end(), v) != allowed.end();
}

// Both ends are allowed: with 0 and 12, buttons 0 and 12 pass while -1 and 13 fail.
bool within(std::int64_t v, std::int64_t lo, std::int64_t hi) { return v >= lo && v <= hi; }

// Equal sizes together with a row found for each key mean the table has neither a gap nor a row
// the rules don't know. Adding a skill therefore needs both a key in the rules and a row in the
// data.
TEST(SkillsTable, EveryIdentifierHasOneWellFormedRow) {
    testing::RulesTestWorld world;
    const auto& table = world.game().skillsData;
    ASSERT_EQ(table.size(), S::allSkillKeys().size());
    std::set<std::string_view> anims(Animations::allAnimNames.begin(), Animations::allAnimNames.end());
    for (const auto& [id, key] : S::allSkillKeys()) {
        SCOPED_TRACE(std::string(key));
        // This has to be an ASSERT: the next line dereferences the result of find, so the test
        // must stop here when the row is missing.
        ASSERT_TRUE(table.contains(id));
        const SkillRow& r = *table.find(id);
        EXPECT_EQ(r.ID, id);
        EXPECT_EQ(r.skillID, id);
        EXPECT_EQ(r.skillName, std::string(key));
        EXPECT_FALSE(r.fileName.empty());
        EXPECT_TRUE(oneOf(r.talentTree, {"universal", "warfare", "arcane", "survival", "theatrics", "adventure",
                                            "robotics", "use_skill", "use_items", "special"}));
        EXPECT_TRUE(oneOf(r.element, {"none", "physical", "sonic", "fire", "frost", "lightning", "poison",
                                         "necrotic", "psychic", "healing", "essence", "misc"}));
        EXPECT_TRUE(oneOf(r.skillMechanic, {"none", "defence", "healing", "damage", "utility"}));
        EXPECT_TRUE(oneOf(r.skillRange, {"any", "melee", "ranged", "meleeAndRanged", "all"}));
        // The three standard attacks aim anywhere: the swing's roll picks the area.
        const bool standard = id == S::skills::ATTACK_POWER || id == S::skills::ATTACK_MEDIUM || id == S::skills::ATTACK_QUICK;
        if (standard) {
            EXPECT_EQ(r.attackArea, "all");
        } else {
            // "all" is left out of this list on purpose of the rule: a skill other than the three
            // standard attacks must name one area, or "none".
            EXPECT_TRUE(oneOf(r.attackArea, {"head", "torso", "arms", "legs", "none"}));
        }
        EXPECT_TRUE(oneOf(r.areaSpecial, {"none", "arena", "dungeon", "adventure"}));
        // Truncating drops a fraction, so a tier of 2.5 would be compared with 2 and fail.
        EXPECT_EQ(r.skillTier, std::trunc(r.skillTier)) << "tiers are whole";
        EXPECT_TRUE(r.skillTier >= 0 && r.skillTier <= 5);
        // Tier 0 (no essence cost) is kept for the menu commands and the potions.
        if (r.skillTier == 0) {
            // The rule runs one way only. A tier 0 row with id 1200 fails, but a row below 200 or
            // from 3001 up may still have a higher tier.
            EXPECT_TRUE(id < 200 || id >= 3001);
        }
        // The level is stored in the row but must agree with what the rules work out from the
        // tier, so a change of tier in the data needs the matching level too.
        EXPECT_EQ(r.skillLevel, Skill::levelForTier(r.skillTier));
        EXPECT_TRUE(within(r.baseHitChance, 0, 100));
        EXPECT_TRUE(within(r.cooldownMax, 0, 999));
        EXPECT_TRUE(within(r.duration, 0, 999));
        EXPECT_TRUE(within(r.buttonSlot, 0, 12));
        // The running cooldown starts at zero in the data; the length of the wait is in
        // cooldownMax.
        EXPECT_EQ(r.cooldown, 0);
        EXPECT_EQ(r.essenceCost, 0);
        // A skill may go without an animation, but a name that is given must be one the animation
        // list knows. The name is printed when it isn't.
        EXPECT_TRUE(r.animUseName.empty() || anims.count(r.animUseName)) << r.animUseName;
        // Once-a-battle skills are exactly the species and holy powers.
        EXPECT_EQ(r.uniqueSkill, id >= 1200 && id <= 1399);
        // This reads as "if it is in the shop, it is not universal"; rows that are not for sale
        // pass whatever their tree.
        EXPECT_TRUE(!r.availableInShop || r.talentTree != "universal");
    }
}

TEST(SkillsTable, UniversalButtonsAndItemSkillsFitTheirRules) {
    testing::RulesTestWorld world;
    const auto& table = world.game().skillsData;
    // A missing row is reported and replaced by an empty one, so the checks that follow can go on
    // without a null pointer. ASSERT can't be used here because the lambda returns a value.
    auto row = [&](int id) -> const SkillRow& {
        static const SkillRow none;
        const SkillRow* r = table.find(id);
        EXPECT_TRUE(r) << "no row " << id;
        return r ? *r : none;
    };
    // The commands every fighter owns sit on distinct buttons, none on the holy button 9.
    std::map<std::int64_t, int> owned;
    // Only the human species special stands in this list. The loop after it ties the other
    // specials to the same button, so the result holds for them too.
    for (int id : {S::REST, S::WALK_FORWARD, S::WALK_BACKWARD, S::JUMP, S::ATTACK_QUICK, S::ATTACK_MEDIUM,
                   S::ATTACK_POWER, S::ATTACK_LEAP, S::USE_ITEM, S::USE_SKILL, S::THE_HUMAN_SPIRIT}) {
        const SkillRow& r = row(id);
        EXPECT_EQ(r.talentTree, "universal") << id;
        const auto slot = r.buttonSlot;
        // Stricter than the table check, which also accepts 0: a command in this list must really
        // have a button.
        EXPECT_TRUE(slot >= 1 && slot <= 12 && slot != 9) << id;
        // The count is taken before the slot is stored; the other way round each skill would clash
        // with itself.
        EXPECT_EQ(owned.count(slot), 0u) << "button " << slot << " twice";
        owned[slot] = id;
    }
    // The loop walks the ids one by one, so the specials must stay consecutive, and a number
    // without a row between the two ends is reported.
    for (int id = S::THE_HUMAN_SPIRIT; id <= S::DETONATE; ++id)
        EXPECT_EQ(row(id).buttonSlot, row(S::THE_HUMAN_SPIRIT).buttonSlot)
            << "a fighter owns one species special: " << id;
    // The holy and unholy powers share button 9, which the check above keeps free of the common
    // commands.
    for (int id = S::HOLY_HEAL; id <= S::UNHOLY_SMITE; ++id) EXPECT_EQ(row(id).buttonSlot, 9);

    for (int id = S::DRINK_SMALL_HEALTH_POTION; id <= S::DRINK_SUPERIOR_DEFENCE_POTION; ++id) {
        SCOPED_TRACE(id);
        const std::int64_t item = row(id).itemID;
        // The link is checked both ways: the skill row names an item that must exist, and that
        // item must name the same skill. The item has to be found first because the next line
        // reads through the pointer.
        ASSERT_TRUE(world.game().itemData.contains(item));
        EXPECT_EQ(world.game().itemData.find(item)->itemSkill, id) << "the potion names its skill";
    }
}

TEST(SkillsTable, EverySkillTheRulesNameHasARow) {
    testing::RulesTestWorld world;
    // An id may be collected several times, from a skill list, a class and a species. That only
    // repeats the same check.
    std::vector<int> named;
    for (const auto* list : {&S::warfareSkills(), &S::arcaneSkills(), &S::theatricsSkills(), &S::essentialSkills()})
        named.insert(named.end(), list->begin(), list->end());
    for (const auto& cls : TomeOfCharacterClasses::getAllClasses())
        for (int id : TomeOfCharacterClasses::getCharacterClassBonuses(cls, "", false).skills) named.push_back(id);
    for (int s = 1; s <= 16; ++s)
        for (int id : TomeOfSpecies::get().getCharacterSpeciesBonuses(s).skills) named.push_back(id);
    // EXPECT lets the loop run on, so one run reports all the ids without a row.
    for (int id : named) EXPECT_NE(S::getSkillByID(id), nullptr) << id;
}

TEST(TalentsTable, EveryIdentifierHasOneWellFormedRow) {
    testing::RulesTestWorld world;
    const auto& table = world.game().talentsData;
    // As with the skills, equal counts plus a row for each key leave no room for extra or
    // forgotten rows.
    ASSERT_EQ(table.size(), T::allTalentKeys().size());
    for (const auto& [id, key] : T::allTalentKeys()) {
        SCOPED_TRACE(std::string(key));
        ASSERT_TRUE(table.contains(id));
        const TalentRow& r = *table.find(id);
        EXPECT_EQ(r.ID, id);
        EXPECT_EQ(r.talentName, std::string(key));
        EXPECT_TRUE(oneOf(r.talentTree, {"warfare", "arcane", "survival", "theatrics", "adventure", "robotics",
                                         "special"}));
        EXPECT_TRUE(within(r.talentPointsReq, 0, 100));
        // A talent starts unlearned in the data, while its highest level must be at least 1 so
        // that it can be learned at all.
        EXPECT_EQ(r.currentLevel, 0);
        EXPECT_TRUE(within(r.maxLevel, 1, 10));
    }
    // Class, subclass and species grants all have rows.
    std::vector<int> named;
    for (const auto& cls : TomeOfCharacterClasses::getAllClasses()) {
        const auto b = TomeOfCharacterClasses::getCharacterClassBonuses(cls, "", false);
        named.insert(named.end(), b.talents.begin(), b.talents.end());
        // The grant is reached in three steps: the class name gives a number, the number and a
        // roll from 1 to 4 give a subclass, and the subclass gives its talent.
        const int num = *TomeOfCharacterClasses::getCharacterClassNum(cls);
        for (int roll = 1; roll <= 4; ++roll)
            named.push_back(TomeOfCharacterClasses::getSubClassTalent(*TomeOfCharacterClasses::setCharacterSubClass(num, roll)));
    }
    for (int s = 1; s <= 16; ++s)
        for (int id : TomeOfSpecies::get().getCharacterSpeciesBonuses(s).talents) named.push_back(id);
    for (int id : named) EXPECT_NE(T::getTalent(id), nullptr) << id;
}

// The texts themselves are thrown away. Each lookup that finds no text leaves its key in the
// translation object's list of missing keys, and the last line expects that list to be empty.
TEST(RulesTexts, EveryKeyTheRulesComposeHasAnEnglishText) {
    testing::RulesTestWorld world;
    auto& p = world.player();
    for (const SkillRow& row : world.game().skillsData) {
        // The card is composed twice, with the cost worked out for the player and with a fixed -5,
        // so that a negative cost is covered as well.
        Skill s(row);
        (void)S::getSkillInfo(s, true, true, S::getEssenceCost(s, p));
        (void)S::getSkillInfo(s, true, true, -5);
        (void)engine::tr(s.skillName);
    }
    for (const TalentRow& row : world.game().talentsData) {
        (void)T::getTalentInfo(row, true, 1);
        (void)engine::tr(row.talentName);
    }
    for (std::string_view kind : TomeOfStatusEffects::allStatusEffectTypes()) {
        (void)engine::tr(TomeOfStatusEffects::getStatusNameKey(kind));
        (void)engine::tr(TomeOfStatusEffects::getStatusDescKey(kind));
    }
    // Keys are built the way "WARFARE" becomes "WARFARE_TREE"; a new tree has to be added here by
    // hand.
    for (const auto& tree : {"UNIVERSAL", "WARFARE", "ARCANE", "SURVIVAL", "THEATRICS", "ADVENTURE", "ROBOTICS"})
        (void)engine::tr(std::string(tree) + "_TREE");
    for (std::string_view rule : ArenaRules::allArenaRules()) {
        (void)engine::tr(rule);
        (void)engine::tr(std::string(rule) + "_DESC");
    }
    for (std::string_view setting : {ArenaRules::settings::NO_SPECIALS, ArenaRules::settings::STANDARD_RULES,
                                     ArenaRules::settings::RANDOM_RULES}) {
        (void)engine::tr(setting);
        (void)engine::tr(std::string(setting) + "_DESC");
    }
    (void)engine::tr("RULE_NO_WEAPON_NO_ENTRY_DESC");
    for (std::string_view cls : TomeOfCharacterClasses::characterClassesArray()) (void)engine::tr(cls);
    // Six class numbers from 0 with four rolls each give 24 subclass lookups.
    for (int c = 0; c <= 5; ++c)
        for (int roll = 1; roll <= 4; ++roll) (void)engine::tr(*TomeOfCharacterClasses::setCharacterSubClass(c, roll));
    for (int s = 1; s <= 16; ++s) {
        const auto r = TomeOfSpecies::get().get_species_data(s);
        (void)engine::tr(*r.speciesName);
        (void)engine::tr(*r.speciesName + "_DESC");
    }
    // Homelands count from 1, so the last number is included.
    for (int h = 1; h <= TomeOfSpecies::HOMELAND_COUNT; ++h) {
        const auto r = TomeOfSpecies::get().get_homeland_data(h);
        (void)engine::tr(r.homelandName);
        (void)engine::tr(r.homelandName + "_DESC");
    }
    // The refusal texts the usability checks can store.
    for (const char* key :
         {"CANNOT_USE", "RULE_HEADING", "CANNOT_USE_IMPERVIOUS", "CANNOT_USE_COOLDOWN", "CANNOT_USE_FIRE_COLD",
          "CANNOT_USE_COLD_HEAT", "CANNOT_USE_POISON_RAIN", "CANNOT_USE_LIGHTNING_INDOORS", "ONCE_PER_BATTLE",
          "CANNOT_USE_DUNGEON_ONLY", "CANNOT_USE_ARENA_ONLY", "TOO_LOW_LEVEL", "CANNOT_USE_SONIC",
          "CANNOT_USE_MISSING_LEGS", "CANNOT_USE_MISSING_BOTH_ARMS", "CANNOT_USE_MISSING_WEAPON_ARM",
          "CANNOT_USE_TOO_CLOSE", "CANNOT_USE_TOO_FAR", "CANNOT_USE_SKILL_WITH_ANOTHER", "ESSENCE_SHIELD",
          "CANNOT_USE_MISSING_SHIELD_ARM", "CANNOT_USE_NO_SHIELD", "CANNOT_USE_ELECTRIFIED", "CANNOT_USE_DEMORALIZED",
          "CANNOT_USE_MULTIPLAYER", "CANNOT_USE_POTION_COOLDOWN", "CANNOT_USE_IMMOLATED", "CANNOT_USE_HOPELESS",
          "CANNOT_USE_IS_MELEE_SKILL", "CANNOT_USE_FROZEN", "CANNOT_USE_DUAL_WIELDING", "CANNOT_USE_THROW",
          "CANNOT_USE_NO_RANGED_WEAPON", "CANNOT_USE_NO_MELEE_WEAPON", "CANNOT_USE_NO_SONIC_WEAPON",
          "CANNOT_USE_IS_RANGED_SKILL", "CANNOT_USE_NOT_ENOUGH_ESSENCE", "BASE_HIT_CHANCE", "ARENA_CHAMPION",
          "GLADIATOR_LEVEL"})
        (void)engine::tr(key);
    // Comparing with an empty list, rather than asking whether it is empty, makes a failure print
    // the missing keys.
    EXPECT_EQ(engine::translation().missingKeys(), std::vector<std::string>{});
}

}  // namespace
}  // namespace game
