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
#include <map>
#include <set>

namespace game {
namespace {

using S = TomeOfSkills;
using T = TomeOfTalents;
using engine::Json;

bool oneOf(const Json& v, std::initializer_list<std::string_view> allowed) {
    if (!v.is_string()) return false;
    const std::string s = v.get<std::string>();
    return std::find(allowed.begin(), allowed.end(), s) != allowed.end();
}

bool whole(const Json& v, std::int64_t lo, std::int64_t hi) {
    return v.is_number_integer() && v.get<std::int64_t>() >= lo && v.get<std::int64_t>() <= hi;
}

TEST(SkillsTable, EveryIdentifierHasOneWellFormedRow) {
    testing::RulesTestWorld world;
    const Json& table = world.game().skillsData;
    ASSERT_EQ(table.size(), S::allSkillKeys().size());
    std::set<std::string_view> anims(Animations::allAnimNames.begin(), Animations::allAnimNames.end());
    for (const auto& [id, key] : S::allSkillKeys()) {
        SCOPED_TRACE(std::string(key));
        const std::string k = std::to_string(id);
        ASSERT_TRUE(table.contains(k));
        const Json& r = table[k];
        EXPECT_EQ(r["ID"], id);
        EXPECT_EQ(r["skillID"], id);
        EXPECT_EQ(r["skillName"], std::string(key));
        EXPECT_TRUE(r["fileName"].is_string() && !r["fileName"].get<std::string>().empty());
        EXPECT_TRUE(oneOf(r["talentTree"], {"universal", "warfare", "arcane", "survival", "theatrics", "adventure",
                                            "robotics", "use_skill", "use_items", "special"}));
        EXPECT_TRUE(oneOf(r["element"], {"none", "physical", "sonic", "fire", "frost", "lightning", "poison",
                                         "necrotic", "psychic", "healing", "essence", "misc"}));
        EXPECT_TRUE(oneOf(r["skillMechanic"], {"none", "defence", "healing", "damage", "utility"}));
        EXPECT_TRUE(oneOf(r["skillRange"], {"any", "melee", "ranged", "meleeAndRanged", "all"}));
        EXPECT_TRUE(oneOf(r["attackArea"], {"head", "torso", "arms", "legs", "none"}));
        EXPECT_TRUE(oneOf(r["areaSpecial"], {"none", "arena", "dungeon", "adventure"}));
        for (const char* flag : {"targetSelf", "availableInShop", "knockback", "bypassArmour", "uniqueSkill"})
            EXPECT_TRUE(r[flag].is_boolean()) << flag;
        EXPECT_TRUE(whole(r["skillTier"], 0, 5));
        // Tier 0 (no essence cost) is kept for the menu commands and the potions.
        if (r["skillTier"] == 0) {
            EXPECT_TRUE(id < 200 || id >= 3001);
        }
        EXPECT_EQ(r["skillLevel"], Skill::levelForTier(r["skillTier"].get<double>()));
        EXPECT_TRUE(whole(r["baseHitChance"], 0, 100));
        EXPECT_TRUE(whole(r["cooldownMax"], 0, 999));
        EXPECT_TRUE(whole(r["duration"], 0, 999));
        EXPECT_TRUE(whole(r["buttonSlot"], 0, 12));
        EXPECT_EQ(r["cooldown"], 0);
        EXPECT_EQ(r["essenceCost"], 0);
        const std::string anim = r["animUseName"].get<std::string>();
        EXPECT_TRUE(anim.empty() || anims.count(anim)) << anim;
        // Once-a-battle skills are exactly the species and holy powers.
        EXPECT_EQ(r["uniqueSkill"].get<bool>(), id >= 1200 && id <= 1399);
        EXPECT_TRUE(!(r["availableInShop"].get<bool>()) || r["talentTree"] != "universal");
    }
}

TEST(SkillsTable, UniversalButtonsAndItemSkillsFitTheirRules) {
    testing::RulesTestWorld world;
    const Json& table = world.game().skillsData;
    // The commands every fighter owns sit on distinct buttons, none on the holy button 9.
    std::map<std::int64_t, int> owned;
    for (int id : {S::REST, S::WALK_FORWARD, S::WALK_BACKWARD, S::JUMP, S::ATTACK_QUICK, S::ATTACK_MEDIUM,
                   S::ATTACK_POWER, S::ATTACK_LEAP, S::USE_ITEM, S::USE_SKILL, S::THE_HUMAN_SPIRIT}) {
        const Json& r = table[std::to_string(id)];
        EXPECT_EQ(r["talentTree"], "universal") << id;
        const auto slot = r["buttonSlot"].get<std::int64_t>();
        EXPECT_TRUE(slot >= 1 && slot <= 12 && slot != 9) << id;
        EXPECT_EQ(owned.count(slot), 0u) << "button " << slot << " twice";
        owned[slot] = id;
    }
    for (int id = S::THE_HUMAN_SPIRIT; id <= S::DETONATE; ++id)
        EXPECT_EQ(table[std::to_string(id)]["buttonSlot"], table[std::to_string(S::THE_HUMAN_SPIRIT)]["buttonSlot"])
            << "a fighter owns one species special: " << id;
    for (int id = S::HOLY_HEAL; id <= S::UNHOLY_SMITE; ++id) EXPECT_EQ(table[std::to_string(id)]["buttonSlot"], 9);

    for (int id = S::DRINK_SMALL_HEALTH_POTION; id <= S::DRINK_SUPERIOR_DEFENCE_POTION; ++id) {
        SCOPED_TRACE(id);
        const Json& r = table[std::to_string(id)];
        const std::string item = std::to_string(r["itemID"].get<std::int64_t>());
        ASSERT_TRUE(world.game().itemData.contains(item));
        EXPECT_EQ(world.game().itemData[item]["itemSkill"], id) << "the potion names its skill";
    }
}

TEST(SkillsTable, EverySkillTheRulesNameHasARow) {
    testing::RulesTestWorld world;
    std::vector<int> named;
    for (const auto* list : {&S::warfareSkills(), &S::arcaneSkills(), &S::theatricsSkills(), &S::essentialSkills()})
        named.insert(named.end(), list->begin(), list->end());
    for (const auto& cls : TomeOfCharacterClasses::getAllClasses())
        for (int id : TomeOfCharacterClasses::getCharacterClassBonuses(cls, "", false).skills) named.push_back(id);
    for (int s = 1; s <= 16; ++s)
        for (int id : TomeOfSpecies::get().getCharacterSpeciesBonuses(s).skills) named.push_back(id);
    for (int id : named) EXPECT_NE(S::getSkillByID(id), nullptr) << id;
}

TEST(TalentsTable, EveryIdentifierHasOneWellFormedRow) {
    testing::RulesTestWorld world;
    const Json& table = world.game().talentsData;
    ASSERT_EQ(table.size(), T::allTalentKeys().size());
    for (const auto& [id, key] : T::allTalentKeys()) {
        SCOPED_TRACE(std::string(key));
        const std::string k = std::to_string(id);
        ASSERT_TRUE(table.contains(k));
        const Json& r = table[k];
        EXPECT_EQ(r["ID"], id);
        EXPECT_EQ(r["talentName"], std::string(key));
        EXPECT_TRUE(r["fileName"].is_string());
        EXPECT_TRUE(oneOf(r["talentTree"], {"warfare", "arcane", "survival", "theatrics", "adventure", "robotics",
                                            "special"}));
        EXPECT_TRUE(whole(r["talentPointsReq"], 0, 100));
        EXPECT_EQ(r["currentLevel"], 0);
        EXPECT_TRUE(whole(r["maxLevel"], 1, 10));
        EXPECT_TRUE(r["isVirtue"].is_boolean());
    }
    // Class, subclass and species grants all have rows.
    std::vector<int> named;
    for (const auto& cls : TomeOfCharacterClasses::getAllClasses()) {
        const auto b = TomeOfCharacterClasses::getCharacterClassBonuses(cls, "", false);
        named.insert(named.end(), b.talents.begin(), b.talents.end());
        const int num = *TomeOfCharacterClasses::getCharacterClassNum(cls);
        for (int roll = 1; roll <= 4; ++roll)
            named.push_back(TomeOfCharacterClasses::getSubClassTalent(*TomeOfCharacterClasses::setCharacterSubClass(num, roll)));
    }
    for (int s = 1; s <= 16; ++s)
        for (int id : TomeOfSpecies::get().getCharacterSpeciesBonuses(s).talents) named.push_back(id);
    for (int id : named) EXPECT_NE(T::getTalent(id), nullptr) << id;
}

TEST(RulesTexts, EveryKeyTheRulesComposeHasAnEnglishText) {
    testing::RulesTestWorld world;
    auto& p = world.player();
    for (const auto& [k, row] : world.game().skillsData.items()) {
        Skill s(row);
        (void)S::getSkillInfo(s, true, true, S::getEssenceCost(s, p));
        (void)S::getSkillInfo(s, true, true, -5);
        (void)engine::tr(s.skillName);
    }
    for (const auto& [k, row] : world.game().talentsData.items()) {
        (void)T::getTalentInfo(row, true, 1);
        (void)engine::tr(row["talentName"].get<std::string>());
    }
    for (std::string_view kind : TomeOfStatusEffects::allStatusEffectTypes()) {
        (void)engine::tr(TomeOfStatusEffects::getStatusNameKey(kind));
        (void)engine::tr(TomeOfStatusEffects::getStatusDescKey(kind));
    }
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
    for (int c = 0; c <= 5; ++c)
        for (int roll = 1; roll <= 4; ++roll) (void)engine::tr(*TomeOfCharacterClasses::setCharacterSubClass(c, roll));
    for (int s = 1; s <= 16; ++s) {
        const auto r = TomeOfSpecies::get().get_species_data(s);
        (void)engine::tr(*r.speciesName);
        (void)engine::tr(*r.speciesName + "_DESC");
    }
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
    EXPECT_EQ(engine::translation().missingKeys(), std::vector<std::string>{});
}

}  // namespace
}  // namespace game
