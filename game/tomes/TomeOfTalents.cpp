/*
 * Two constant tables, one of identifiers with their key texts and one of amounts per level,
 * answer the questions that need no loaded game. Row look-ups go through the current GameData
 * instead and yield nullptr when there is no game or no such row. getTalentInfo joins the two: it
 * picks a level, turns it into a pair of amounts through getTalentAmount and, on request, writes
 * both amounts into the translated description. The class holds no state of its own, so its calls
 * need no order.
 */
#include "game/tomes/TomeOfTalents.h"

#include "engine/core/Log.h"
#include "engine/core/Translation.h"
#include "game/globals/GameData.h"
#include "game/globals/GlobalVars.h"

#include <charconv>

namespace game {

namespace {

using T = TomeOfTalents;

// Takes number and text from one token, so the two cannot drift apart: AMPLIFY yields 207 together
// with the text AMPLIFY. Renaming an enumerator therefore changes its key text as well.
#define TALENT_KEY(name) {T::name, #name}
// Nothing ties this list to the enum at compile time: an enumerator left out here still builds,
// but talentKey then returns an empty view for it. New entries belong at their place in ascending
// identifier order, which allTalentKeys promises its callers. The views point at string literals
// and stay valid for the whole run.
const std::vector<std::pair<int, std::string_view>> kKeys = {
    TALENT_KEY(FORKED_TONGUE), TALENT_KEY(SONIC_MASTERY), TALENT_KEY(TAUNT_MASTERY),
    TALENT_KEY(ACROBATICS), TALENT_KEY(GREAT_ENTERTAINER), TALENT_KEY(CALM_PRESENCE),
    TALENT_KEY(AMPLIFY), TALENT_KEY(SERENITY), TALENT_KEY(WAKE_THE_DEAD),
    TALENT_KEY(ROBOTIC_HARMONIES), TALENT_KEY(GUITAR_GOD), TALENT_KEY(PEOPLES_CHAMPION),
    TALENT_KEY(VIRTUOSO), TALENT_KEY(ARE_YOU_NOT_ENTERTAINED), TALENT_KEY(SMASH_HIT),
    TALENT_KEY(CAPTIVATION), TALENT_KEY(ENCORE), TALENT_KEY(SWORD_MASTERY),
    TALENT_KEY(AXE_MASTERY), TALENT_KEY(CLUB_MASTERY), TALENT_KEY(BOW_MASTERY),
    TALENT_KEY(POLEARM_MASTERY), TALENT_KEY(DUAL_WIELDING), TALENT_KEY(CRITICAL_MASTERY),
    TALENT_KEY(TWO_HANDED_WEAPON_MASTERY), TALENT_KEY(FALCON_EYES), TALENT_KEY(SECOND_WIND),
    TALENT_KEY(DUAL_MASTERY), TALENT_KEY(RAGE_OF_AGES), TALENT_KEY(ULTIMATE_WARRIOR),
    TALENT_KEY(COMBAT_READY), TALENT_KEY(CONCUSSIVE_BLOWS), TALENT_KEY(WEAPONS_MASTER),
    TALENT_KEY(FINAL_JUDGEMENT), TALENT_KEY(SORCEROUS_BLOOD), TALENT_KEY(FROST_MASTERY),
    TALENT_KEY(INNATE_SORCERY), TALENT_KEY(FIRE_MASTERY), TALENT_KEY(LIGHTNING_MASTERY),
    TALENT_KEY(POISON_MASTERY), TALENT_KEY(NECROMANCY_MASTERY), TALENT_KEY(WILD_MAGIC),
    TALENT_KEY(ARCANE_TENDRILS), TALENT_KEY(FEAR_OF_WIZARDS), TALENT_KEY(ATOMIC_ESSENCE),
    TALENT_KEY(SECRETS_OF_THE_MAGI), TALENT_KEY(BHAARGLES_APPRENTICE), TALENT_KEY(OVERLOAD),
    TALENT_KEY(WISE_MAGI), TALENT_KEY(INTENSIFY), TALENT_KEY(BLOOD_MAGIC),
    TALENT_KEY(DEFENSIVE_TECHNIQUES), TALENT_KEY(FROST_PROTECTION), TALENT_KEY(FIRE_PROTECTION),
    TALENT_KEY(LIGHTNING_PROTECTION), TALENT_KEY(POISON_PROTECTION),
    TALENT_KEY(NECROMANCY_PROTECTION), TALENT_KEY(CONVICTION), TALENT_KEY(SHIELD_MASTERY),
    TALENT_KEY(WEATHER_EXPERT), TALENT_KEY(ROBUST_CONSTITUTION), TALENT_KEY(BEAST_OF_BURDEN),
    TALENT_KEY(IRON_WILL), TALENT_KEY(JUGGERNAUT), TALENT_KEY(SONIC_PROTECTION),
    TALENT_KEY(ARROW_CATCHER), TALENT_KEY(WEATHER_THE_STORM), TALENT_KEY(EXCELSIOR),
    TALENT_KEY(MERCANTILE), TALENT_KEY(STARGAZER), TALENT_KEY(LUCK_OF_THE_GODS),
    TALENT_KEY(DUNGEONEER), TALENT_KEY(CHAMELEON), TALENT_KEY(CRAFTSMAN), TALENT_KEY(GAMES_MASTER),
    TALENT_KEY(PROPHET), TALENT_KEY(CELEBRITY), TALENT_KEY(BEAST_RIDER), TALENT_KEY(ASTRONOMER),
    TALENT_KEY(INDUSTRIALIST), TALENT_KEY(PORTAL), TALENT_KEY(GUN_MASTERY),
    TALENT_KEY(MEMORY_UPGRADE), TALENT_KEY(CPU_BOOST), TALENT_KEY(SYSTEM_SHIELD),
    TALENT_KEY(COOLING_SYSTEM), TALENT_KEY(HEATING_SYSTEM), TALENT_KEY(PNEUMATIC_UPGRADE),
    TALENT_KEY(BATTERY_BOOST), TALENT_KEY(MULTIPLE_CORES), TALENT_KEY(SOLAR_TECH),
    TALENT_KEY(LUNAR_TECH), TALENT_KEY(STAR_CORE_ARMOUR_PLATING), TALENT_KEY(ULTIMATE_FUSION),
    TALENT_KEY(COLD_BONUS), TALENT_KEY(HEAT_BONUS), TALENT_KEY(NIGHT_BONUS), TALENT_KEY(DAY_BONUS),
    TALENT_KEY(TERRAIN_BEACH_BONUS), TALENT_KEY(TERRAIN_URBAN_BONUS),
    TALENT_KEY(TERRAIN_DESERT_BONUS), TALENT_KEY(TERRAIN_UNDERGROUND_BONUS),
    TALENT_KEY(TERRAIN_MOUNTAINS_BONUS), TALENT_KEY(TERRAIN_MARSH_BONUS),
    TALENT_KEY(TERRAIN_FOREST_BONUS), TALENT_KEY(TERRAIN_PLAINS_BONUS),
    TALENT_KEY(TERRAIN_HILLS_BONUS), TALENT_KEY(COLD_PENALTY), TALENT_KEY(HEAT_PENALTY),
    TALENT_KEY(NIGHT_PENALTY), TALENT_KEY(DAY_PENALTY), TALENT_KEY(TERRAIN_BEACH_PENALTY),
    TALENT_KEY(TERRAIN_URBAN_PENALTY), TALENT_KEY(TERRAIN_DESERT_PENALTY),
    TALENT_KEY(TERRAIN_UNDERGROUND_PENALTY), TALENT_KEY(TERRAIN_MOUNTAINS_PENALTY),
    TALENT_KEY(TERRAIN_MARSH_PENALTY), TALENT_KEY(TERRAIN_FOREST_PENALTY),
    TALENT_KEY(TERRAIN_PLAINS_PENALTY), TALENT_KEY(TERRAIN_HILLS_PENALTY), TALENT_KEY(SONIC_BONUS),
    TALENT_KEY(FIRE_BONUS), TALENT_KEY(FROST_BONUS), TALENT_KEY(LIGHTNING_BONUS),
    TALENT_KEY(POISON_BONUS), TALENT_KEY(NECROTIC_BONUS), TALENT_KEY(SONIC_PENALTY),
    TALENT_KEY(FIRE_PENALTY), TALENT_KEY(FROST_PENALTY), TALENT_KEY(LIGHTNING_PENALTY),
    TALENT_KEY(POISON_PENALTY), TALENT_KEY(BIG_HEAD), TALENT_KEY(MASSIVE), TALENT_KEY(SQUISHY),
    TALENT_KEY(WOODEN), TALENT_KEY(BRITTLE), TALENT_KEY(UNARMOURED_PROTOCOL),
    TALENT_KEY(EMOTIVE_LOCKDOWN), TALENT_KEY(COGNITIVE_FIREWALL), TALENT_KEY(HEART_OF_VALOUR),
    TALENT_KEY(BATTLE_FORGED), TALENT_KEY(MAGICAL_VEINS), TALENT_KEY(CATLIKE_REFLEXES),
    TALENT_KEY(UNSHAKEABLE_FAITH), TALENT_KEY(BALLADEER), TALENT_KEY(UNDEAD_BANE),
    TALENT_KEY(MASTER_OF_ELEMENTS), TALENT_KEY(SWORD_AND_SHIELD), TALENT_KEY(FIGHTER_OF_FAITH),
    TALENT_KEY(TWO_HANDED_EXPERT), TALENT_KEY(STRENGTH_OF_WILL), TALENT_KEY(HARDY),
    TALENT_KEY(ARMOUR_EXPERT), TALENT_KEY(MASTER_MIND), TALENT_KEY(VORTEX),
    TALENT_KEY(ALTERED_REALITY), TALENT_KEY(ATHLETIC), TALENT_KEY(UNSEEN_ENEMY),
    TALENT_KEY(SNIPER), TALENT_KEY(HEALING_EXPERT), TALENT_KEY(HIGHER_POWER),
    TALENT_KEY(DIVINE_CONNECTION), TALENT_KEY(CREATIVE), TALENT_KEY(TRICKSTER),
    TALENT_KEY(UNWAVERING), TALENT_KEY(COMBATANT), TALENT_KEY(PRIMAL_RAGE), TALENT_KEY(ALLURING),
    TALENT_KEY(ORDER_OF_THE_MAGI), TALENT_KEY(KNOW_THY_SWORD), TALENT_KEY(ARCANE_FURY),
    TALENT_KEY(CORNERED_ANIMAL), TALENT_KEY(CHI_ENERGY), TALENT_KEY(DARK_PURPOSE),
    TALENT_KEY(CHEAP_SHOT), TALENT_KEY(BLISSFUL_IGNORANCE),
};
#undef TALENT_KEY

// Two plain ints, so kAmounts can be constexpr and is ready before any code runs. The identifier
// has to match exactly; no range of talents can share one entry.
struct PerLevel {
    int talent;
    int amount;
};

// The worth of one level; every talent not listed grants 1.
constexpr PerLevel kAmounts[] = {
    {T::GUITAR_GOD, 2}, {T::DUAL_WIELDING, 2}, {T::CRITICAL_MASTERY, 2},
    {T::TWO_HANDED_WEAPON_MASTERY, 2}, {T::FALCON_EYES, 2}, {T::SECOND_WIND, 2},
    {T::CONCUSSIVE_BLOWS, 2}, {T::BLOOD_MAGIC, 2}, {T::DEFENSIVE_TECHNIQUES, 2},
    {T::SHIELD_MASTERY, 2}, {T::EXCELSIOR, 2}, {T::STARGAZER, 2}, {T::GAMES_MASTER, 2},
    {T::SOLAR_TECH, 2},
    {T::AMPLIFY, 3}, {T::SWORD_MASTERY, 3}, {T::AXE_MASTERY, 3}, {T::CLUB_MASTERY, 3},
    {T::BOW_MASTERY, 3}, {T::POLEARM_MASTERY, 3}, {T::DUAL_MASTERY, 3}, {T::WILD_MAGIC, 3},
    {T::FEAR_OF_WIZARDS, 3}, {T::MULTIPLE_CORES, 3},
    {T::SERENITY, 4}, {T::CAPTIVATION, 4}, {T::ENCORE, 4}, {T::ARCANE_TENDRILS, 4},
    {T::CONVICTION, 4}, {T::MERCANTILE, 4}, {T::MEMORY_UPGRADE, 4},
    {T::SONIC_MASTERY, 5}, {T::BHAARGLES_APPRENTICE, 5}, {T::WISE_MAGI, 5},
    {T::BEAST_OF_BURDEN, 5}, {T::WEATHER_THE_STORM, 5}, {T::PROPHET, 5}, {T::BEAST_RIDER, 5},
    {T::DAY_BONUS, 5}, {T::TERRAIN_URBAN_BONUS, 5}, {T::NIGHT_PENALTY, 5}, {T::DAY_PENALTY, 5},
    {T::TERRAIN_URBAN_PENALTY, 5}, {T::TERRAIN_DESERT_PENALTY, 5}, {T::CATLIKE_REFLEXES, 5},
    {T::SMASH_HIT, 6}, {T::WEAPONS_MASTER, 6}, {T::FINAL_JUDGEMENT, 6}, {T::SORCEROUS_BLOOD, 6},
    {T::SECRETS_OF_THE_MAGI, 6},
    {T::INNATE_SORCERY, 7}, {T::WEATHER_EXPERT, 7},
    {T::FORKED_TONGUE, 8}, {T::TAUNT_MASTERY, 8}, {T::GREAT_ENTERTAINER, 8},
    {T::CALM_PRESENCE, 8}, {T::OVERLOAD, 8}, {T::INTENSIFY, 8}, {T::IRON_WILL, 8},
    {T::ARROW_CATCHER, 8}, {T::COOLING_SYSTEM, 8}, {T::HEATING_SYSTEM, 8},
    {T::PNEUMATIC_UPGRADE, 8}, {T::BATTERY_BOOST, 8}, {T::LUNAR_TECH, 8}, {T::ULTIMATE_FUSION, 8},
    {T::WAKE_THE_DEAD, 10}, {T::RAGE_OF_AGES, 10}, {T::ULTIMATE_WARRIOR, 10},
    {T::FROST_MASTERY, 10}, {T::FIRE_MASTERY, 10}, {T::LIGHTNING_MASTERY, 10},
    {T::POISON_MASTERY, 10}, {T::NECROMANCY_MASTERY, 10}, {T::JUGGERNAUT, 10},
    {T::LUCK_OF_THE_GODS, 10}, {T::DUNGEONEER, 10}, {T::GUN_MASTERY, 10},
    {T::TERRAIN_BEACH_BONUS, 10}, {T::TERRAIN_DESERT_BONUS, 10}, {T::TERRAIN_UNDERGROUND_BONUS, 10},
    {T::TERRAIN_MOUNTAINS_BONUS, 10}, {T::TERRAIN_MARSH_BONUS, 10}, {T::TERRAIN_FOREST_BONUS, 10},
    {T::TERRAIN_PLAINS_BONUS, 10}, {T::TERRAIN_HILLS_BONUS, 10},
    {T::TERRAIN_BEACH_PENALTY, 10}, {T::TERRAIN_UNDERGROUND_PENALTY, 10},
    {T::TERRAIN_MOUNTAINS_PENALTY, 10}, {T::TERRAIN_MARSH_PENALTY, 10},
    {T::TERRAIN_FOREST_PENALTY, 10}, {T::TERRAIN_PLAINS_PENALTY, 10}, {T::TERRAIN_HILLS_PENALTY, 10},
    {T::SONIC_PENALTY, 10}, {T::FIRE_PENALTY, 10}, {T::FROST_PENALTY, 10},
    {T::LIGHTNING_PENALTY, 10}, {T::POISON_PENALTY, 10}, {T::SQUISHY, 10}, {T::WOODEN, 10},
    {T::BRITTLE, 10}, {T::UNARMOURED_PROTOCOL, 10}, {T::EMOTIVE_LOCKDOWN, 10},
    {T::COGNITIVE_FIREWALL, 10}, {T::BATTLE_FORGED, 10},
    {T::FROST_PROTECTION, 12}, {T::FIRE_PROTECTION, 12}, {T::LIGHTNING_PROTECTION, 12},
    {T::POISON_PROTECTION, 12}, {T::NECROMANCY_PROTECTION, 12}, {T::SONIC_PROTECTION, 12},
    {T::ACROBATICS, 15}, {T::ROBOTIC_HARMONIES, 15}, {T::CHAMELEON, 15},
    {T::SYSTEM_SHIELD, 20}, {T::MASTER_OF_ELEMENTS, 20}, {T::STRENGTH_OF_WILL, 20},
    {T::MASTER_MIND, 20}, {T::ATHLETIC, 20}, {T::CHEAP_SHOT, 20},
    {T::ROBUST_CONSTITUTION, 25}, {T::CRAFTSMAN, 25}, {T::CELEBRITY, 25}, {T::ASTRONOMER, 25},
    {T::INDUSTRIALIST, 25}, {T::SWORD_AND_SHIELD, 25}, {T::TWO_HANDED_EXPERT, 25},
    {T::UNSEEN_ENEMY, 25}, {T::HIGHER_POWER, 25}, {T::CREATIVE, 25}, {T::COMBATANT, 25},
    {T::NIGHT_BONUS, 30}, {T::MAGICAL_VEINS, 30}, {T::BALLADEER, 30}, {T::VORTEX, 30},
    {T::ALTERED_REALITY, 30}, {T::SNIPER, 30}, {T::ORDER_OF_THE_MAGI, 30},
    {T::TRICKSTER, 33}, {T::KNOW_THY_SWORD, 33},
    {T::HEART_OF_VALOUR, 35},
    {T::ARMOUR_EXPERT, 40},
    {T::UNDEAD_BANE, 50},
    {T::HARDY, 60},
    {T::SONIC_BONUS, 75}, {T::FIRE_BONUS, 75}, {T::FROST_BONUS, 75}, {T::LIGHTNING_BONUS, 75},
    {T::POISON_BONUS, 75}, {T::NECROTIC_BONUS, 75}, {T::ARCANE_FURY, 75},
    {T::MASSIVE, 90},
    {T::CHI_ENERGY, 150},
};

// ADVENTURE and ROBOTICS are absent here although getAllTalentTrees lists them. The array size is
// fixed at 4 in the return type of cpuTalentTrees too, so adding a tree means changing both.
constexpr std::array<std::string_view, 4> kCpuTrees = {
    T::talentTrees::WARFARE, T::talentTrees::ARCANE, T::talentTrees::SURVIVAL, T::talentTrees::THEATRICS};

// Points into the live GameData instead of copying the table. Neither the table nor a row found in
// it may be kept once that GameData is replaced.
const RowTable<TalentRow>* currentTalentsTable() {
    GameData* gd = GlobalVars::get().gameData.get();
    return gd ? &gd->talentsData : nullptr;
}

// Every placeholder, "%s" or "%N$s", shows the one amount.
std::string fillAmount(const std::string& text, int amount) {
    // The number gets its colour tags before it is filled in, so the translated text needs none
    // around its placeholder.
    const std::string coloured = "[color=#ffd47e]" + std::to_string(amount) + "[/color]";
    // The vector holds one copy for each placeholder counted, so a description that shows the
    // amount twice gets two equal arguments and the formatter is never short of one.
    return engine::format(text, std::vector<std::string>(engine::placeholderCount(text), coloured));
}

}  // namespace

const std::array<std::string_view, 4>& TomeOfTalents::cpuTalentTrees() { return kCpuTrees; }

// kKeys is a vector filled during static initialisation, so the initialiser of a static object in
// another source file must not rely on it being ready. Once main runs it no longer changes, and
// the reference can be kept.
const std::vector<std::pair<int, std::string_view>>& TomeOfTalents::allTalentKeys() { return kKeys; }

// Walks kKeys from the front, so an unknown identifier costs a pass over the whole list. 207 gives
// AMPLIFY, while 0 gives an empty view, which callers have to test for.
std::string_view TomeOfTalents::talentKey(int id) {
    for (const auto& [k, name] : kKeys)
        if (k == id) return name;
    return {};
}

// The first match wins, so a second entry for the same talent further down kAmounts would have no
// effect.
int TomeOfTalents::getTalentAmountPerLevel(int id) {
    for (const PerLevel& p : kAmounts)
        if (p.talent == id) return p.amount;
    // Two cases end here alike: real talents worth 1, such as VIRTUOSO, and numbers that are no
    // talent at all. The result cannot tell whether an identifier exists.
    return 1;
}

// Growth is linear: FROST_PROTECTION is worth 12, so level 2 gives 24 now and 36 next, and level 0
// gives 0 and 12. The level is not checked against a maximum, so the second number appears even
// for a talent that can rise no further.
std::array<int, 2> TomeOfTalents::getTalentAmount(int id, int level) {
    const int a = getTalentAmountPerLevel(id);
    return {level * a, (level + 1) * a};
}

std::array<int, 2> TomeOfTalents::getTalentAmount(std::string_view id, int level) {
    int value = 0;
    // Parsing stops at the first character that is no digit, so "1131" gives 1131 and "12abc"
    // gives 12 without an error. A leading space or plus sign is an error, as are an empty text
    // and a number too large for int.
    auto res = std::from_chars(id.data(), id.data() + id.size(), value);
    // Identifier 0 has no entry in kAmounts, so a text that fails to parse is worth 1 per level:
    // level 3 then gives 3 and 4, not zeros.
    if (res.ec != std::errc()) value = 0;
    return getTalentAmount(value, level);
}

// Having no game and having no such row look the same to the caller: the same log line, then
// nullptr.
const TalentRow* TomeOfTalents::getTalent(int id) {
    const RowTable<TalentRow>* table = currentTalentsTable();
    if (!table) {
        engine::log("No talent found for talent ID " + std::to_string(id));
        return nullptr;
    }
    return getTalent(*table, id);
}

// For callers that already hold a table, which need not be the current game's. The row stays owned
// by that table, so the pointer lasts no longer than the table does.
const TalentRow* TomeOfTalents::getTalent(const RowTable<TalentRow>& table, int id) {
    if (const TalentRow* row = table.find(id)) return row;
    engine::log("No talent found for talent ID " + std::to_string(id));
    return nullptr;
}

// A miss is logged by getTalent before the fallback text is returned. That text is a fixed English
// literal which does not pass through translation.
std::string TomeOfTalents::getTalentName(int id) {
    const TalentRow* row = getTalent(id);
    if (!row) return "No talent";
    return row->talentName;
}

// The amounts come from the identifier and the description from the name, and nothing checks that
// the two belong together. Passing a mismatched pair yields one talent's text with another's
// numbers.
TomeOfTalents::TalentInfo TomeOfTalents::getTalentInfo(int id, std::string_view talentName,
                                                       int currentLevel, bool desc, int forcedLevel) {
    TalentInfo info;
    // Zero and negative values mean "not forced", so level 0 cannot be forced; it has to come in
    // as currentLevel.
    const int level = forcedLevel > 0 ? forcedLevel : currentLevel;
    info.amounts = getTalentAmount(id, level);
    // Leaves both texts empty and skips translation, which suits callers that need just the
    // numbers.
    if (!desc) return info;
    // The translation key is the name plus a suffix, so GUITAR_GOD looks up GUITAR_GOD_DESC. The
    // name must therefore be the untranslated key, not a display text.
    const std::string text = engine::tr(std::string(talentName) + "_DESC");
    // A description without a placeholder has nothing that varies with the level, so both entries
    // carry the same text.
    if (engine::placeholderCount(text) == 0) {
        info.texts = {text, text};
        return info;
    }
    // GUITAR_GOD at level 3 is worth 2 per level, so the first text shows 6 and the second 8.
    info.texts = {fillAmount(text, info.amounts[0]), fillAmount(text, info.amounts[1])};
    return info;
}

// The row's numeric fields are cast to int, which drops any fraction, before the work passes to
// the other overload.
TomeOfTalents::TalentInfo TomeOfTalents::getTalentInfo(const TalentRow& row, bool desc, int forcedLevel) {
    return getTalentInfo(static_cast<int>(row.ID), row.talentName, static_cast<int>(row.currentLevel), desc,
                         forcedLevel);
}

// Returns fresh strings on each call, so the caller may change them freely. UNIVERSAL, USE_SKILL,
// USE_ITEMS and SPECIAL are not part of the list.
std::vector<std::string> TomeOfTalents::getAllTalentTrees() {
    return {std::string(talentTrees::ALL),       std::string(talentTrees::WARFARE),
            std::string(talentTrees::ARCANE),    std::string(talentTrees::SURVIVAL),
            std::string(talentTrees::THEATRICS), std::string(talentTrees::ADVENTURE),
            std::string(talentTrees::ROBOTICS)};
}

}  // namespace game
