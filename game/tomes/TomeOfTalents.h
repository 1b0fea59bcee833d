#pragma once

// Talents: their identifiers and trees, the look-ups over the game-data talents table, the
// amount each talent grants per level, and the texts that show those amounts.
// What a talent is worth is decided here; the rules that apply it read it from here.

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "game/globals/GameDataRows.h"

namespace game {

class TomeOfTalents {
public:
    enum talents : int {
        FORKED_TONGUE = 201, SONIC_MASTERY = 202, TAUNT_MASTERY = 203, ACROBATICS = 204,
        GREAT_ENTERTAINER = 205, CALM_PRESENCE = 206, AMPLIFY = 207, SERENITY = 208,
        WAKE_THE_DEAD = 209, ROBOTIC_HARMONIES = 210, GUITAR_GOD = 211, PEOPLES_CHAMPION = 212,
        VIRTUOSO = 213, ARE_YOU_NOT_ENTERTAINED = 214, SMASH_HIT = 215, CAPTIVATION = 216,
        ENCORE = 217, SWORD_MASTERY = 301, AXE_MASTERY = 302, CLUB_MASTERY = 303,
        BOW_MASTERY = 304, POLEARM_MASTERY = 305, DUAL_WIELDING = 306, CRITICAL_MASTERY = 307,
        TWO_HANDED_WEAPON_MASTERY = 308, FALCON_EYES = 309, SECOND_WIND = 310, DUAL_MASTERY = 311,
        RAGE_OF_AGES = 312, ULTIMATE_WARRIOR = 313, COMBAT_READY = 314, CONCUSSIVE_BLOWS = 315,
        WEAPONS_MASTER = 316, FINAL_JUDGEMENT = 317, SORCEROUS_BLOOD = 401, FROST_MASTERY = 402,
        INNATE_SORCERY = 403, FIRE_MASTERY = 404, LIGHTNING_MASTERY = 405, POISON_MASTERY = 406,
        NECROMANCY_MASTERY = 407, WILD_MAGIC = 408, ARCANE_TENDRILS = 409, FEAR_OF_WIZARDS = 410,
        ATOMIC_ESSENCE = 411, SECRETS_OF_THE_MAGI = 412, BHAARGLES_APPRENTICE = 413,
        OVERLOAD = 414, WISE_MAGI = 415, INTENSIFY = 416, BLOOD_MAGIC = 417,
        DEFENSIVE_TECHNIQUES = 501, FROST_PROTECTION = 502, FIRE_PROTECTION = 503,
        LIGHTNING_PROTECTION = 504, POISON_PROTECTION = 505, NECROMANCY_PROTECTION = 506,
        CONVICTION = 507, SHIELD_MASTERY = 508, WEATHER_EXPERT = 509, ROBUST_CONSTITUTION = 510,
        BEAST_OF_BURDEN = 511, IRON_WILL = 512, JUGGERNAUT = 513, SONIC_PROTECTION = 514,
        ARROW_CATCHER = 515, WEATHER_THE_STORM = 516, EXCELSIOR = 517, MERCANTILE = 601,
        STARGAZER = 602, LUCK_OF_THE_GODS = 603, DUNGEONEER = 604, CHAMELEON = 605,
        CRAFTSMAN = 606, GAMES_MASTER = 607, PROPHET = 608, CELEBRITY = 609, BEAST_RIDER = 610,
        ASTRONOMER = 611, INDUSTRIALIST = 612, PORTAL = 613, GUN_MASTERY = 701,
        MEMORY_UPGRADE = 702, CPU_BOOST = 703, SYSTEM_SHIELD = 704, COOLING_SYSTEM = 705,
        HEATING_SYSTEM = 706, PNEUMATIC_UPGRADE = 707, BATTERY_BOOST = 708, MULTIPLE_CORES = 709,
        SOLAR_TECH = 710, LUNAR_TECH = 711, STAR_CORE_ARMOUR_PLATING = 712, ULTIMATE_FUSION = 713,
        COLD_BONUS = 1001, HEAT_BONUS = 1002, NIGHT_BONUS = 1003, DAY_BONUS = 1004,
        TERRAIN_BEACH_BONUS = 1005, TERRAIN_URBAN_BONUS = 1006, TERRAIN_DESERT_BONUS = 1007,
        TERRAIN_UNDERGROUND_BONUS = 1008, TERRAIN_MOUNTAINS_BONUS = 1009,
        TERRAIN_MARSH_BONUS = 1010, TERRAIN_FOREST_BONUS = 1011, TERRAIN_PLAINS_BONUS = 1012,
        TERRAIN_HILLS_BONUS = 1013, COLD_PENALTY = 1014, HEAT_PENALTY = 1015, NIGHT_PENALTY = 1016,
        DAY_PENALTY = 1017, TERRAIN_BEACH_PENALTY = 1018, TERRAIN_URBAN_PENALTY = 1019,
        TERRAIN_DESERT_PENALTY = 1020, TERRAIN_UNDERGROUND_PENALTY = 1021,
        TERRAIN_MOUNTAINS_PENALTY = 1022, TERRAIN_MARSH_PENALTY = 1023,
        TERRAIN_FOREST_PENALTY = 1024, TERRAIN_PLAINS_PENALTY = 1025, TERRAIN_HILLS_PENALTY = 1026,
        SONIC_BONUS = 1027, FIRE_BONUS = 1028, FROST_BONUS = 1029, LIGHTNING_BONUS = 1030,
        POISON_BONUS = 1031, NECROTIC_BONUS = 1032, SONIC_PENALTY = 1033, FIRE_PENALTY = 1034,
        FROST_PENALTY = 1035, LIGHTNING_PENALTY = 1036, POISON_PENALTY = 1037, BIG_HEAD = 1038,
        MASSIVE = 1039, SQUISHY = 1040, WOODEN = 1041, BRITTLE = 1042, UNARMOURED_PROTOCOL = 1043,
        EMOTIVE_LOCKDOWN = 1044, COGNITIVE_FIREWALL = 1045, HEART_OF_VALOUR = 1100,
        BATTLE_FORGED = 1101, MAGICAL_VEINS = 1102, CATLIKE_REFLEXES = 1103,
        UNSHAKEABLE_FAITH = 1104, BALLADEER = 1105, UNDEAD_BANE = 1106, MASTER_OF_ELEMENTS = 1107,
        SWORD_AND_SHIELD = 1108, FIGHTER_OF_FAITH = 1109, TWO_HANDED_EXPERT = 1110,
        STRENGTH_OF_WILL = 1111, HARDY = 1112, ARMOUR_EXPERT = 1113, MASTER_MIND = 1114,
        VORTEX = 1115, ALTERED_REALITY = 1116, ATHLETIC = 1117, UNSEEN_ENEMY = 1118, SNIPER = 1119,
        HEALING_EXPERT = 1120, HIGHER_POWER = 1121, DIVINE_CONNECTION = 1122, CREATIVE = 1123,
        TRICKSTER = 1124, UNWAVERING = 1125, COMBATANT = 1126, PRIMAL_RAGE = 1127, ALLURING = 1128,
        ORDER_OF_THE_MAGI = 1129, KNOW_THY_SWORD = 1130, ARCANE_FURY = 1131,
        CORNERED_ANIMAL = 1132, CHI_ENERGY = 1133, DARK_PURPOSE = 1134, CHEAP_SHOT = 1135,
        BLISSFUL_IGNORANCE = 1136,
    };

    struct talentTrees {
        static constexpr std::string_view UNIVERSAL = "universal";
        static constexpr std::string_view WARFARE = "warfare";
        static constexpr std::string_view ARCANE = "arcane";
        static constexpr std::string_view SURVIVAL = "survival";
        static constexpr std::string_view THEATRICS = "theatrics";
        static constexpr std::string_view ADVENTURE = "adventure";
        static constexpr std::string_view ROBOTICS = "robotics";
        static constexpr std::string_view USE_SKILL = "use_skill";
        static constexpr std::string_view USE_ITEMS = "use_items";
        static constexpr std::string_view SPECIAL = "special";
        static constexpr std::string_view ALL = "all";
    };
    // The trees a computer gladiator spends its talent points in.
    static const std::array<std::string_view, 4>& cpuTalentTrees();

    // Every identifier with its key, in identifier order.
    static const std::vector<std::pair<int, std::string_view>>& allTalentKeys();
    [[nodiscard]] static std::string_view talentKey(int id);

    // The amount a talent grants per level (1 unless listed).
    [[nodiscard]] static int getTalentAmountPerLevel(int id);
    // [amount at level L, amount at level L + 1].
    [[nodiscard]] static std::array<int, 2> getTalentAmount(int id, int level);
    // The identifier may arrive as text ("1131"); a text that is no number counts as 0.
    [[nodiscard]] static std::array<int, 2> getTalentAmount(std::string_view id, int level);

    // The shared row of the current game's talents table whose ID matches, or nullptr after
    // the console line "No talent found for talent ID <id>".
    [[nodiscard]] static const TalentRow* getTalent(int id);
    [[nodiscard]] static const TalentRow* getTalent(const RowTable<TalentRow>& table, int id);
    // The row's talentName, or "No talent".
    [[nodiscard]] static std::string getTalentName(int id);

    // Level: forcedLevel when above 0, else currentLevel. Without desc: the amount pair.
    // With desc: [current text, next text], each "%s" filled with the amount in colour.
    struct TalentInfo {
        std::array<int, 2> amounts{0, 0};
        std::array<std::string, 2> texts;
    };
    [[nodiscard]] static TalentInfo getTalentInfo(int id, std::string_view talentName, int currentLevel,
                                                  bool desc = false, int forcedLevel = 0);
    // The same from a talent row (ID, talentName, currentLevel).
    [[nodiscard]] static TalentInfo getTalentInfo(const TalentRow& row, bool desc = false,
                                                  int forcedLevel = 0);

    // [all, warfare, arcane, survival, theatrics, adventure, robotics].
    [[nodiscard]] static std::vector<std::string> getAllTalentTrees();
};

}  // namespace game
