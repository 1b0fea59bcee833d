#pragma once

// The rules of skills: identifiers and their kinds, look-ups over the game-data skills table,
// essence costs, hit chances, damage, amounts, usability checks and the skill card texts.
// Stateless: every answer is computed from the records it is given and the current game.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "game/characters/Skill.h"

namespace game {

class GladiatorObject;

class TomeOfSkills {
public:
    // Unscoped inside the class so both TomeOfSkills::REST and TomeOfSkills::skills::REST read.
    enum skills : int {
        NO_SKILL = 100, REST = 101, WALK_FORWARD = 102, WALK_BACKWARD = 103, JUMP = 104,
        ATTACK_POWER = 105, ATTACK_MEDIUM = 106, ATTACK_QUICK = 107, NO_SKILL2 = 108,
        USE_SKILL = 109, USE_SPECIES_SPECIAL = 110, USE_ALIGNMENT_SPECIAL = 111, USE_ITEM = 112,
        ATTACK_LEGS_RANGED = 113, ATTACK_ARMS_RANGED = 114, ATTACK_TORSO_RANGED = 115,
        ATTACK_HEAD_RANGED = 116, ATTACK_LEAP = 117, RELOAD = 118, BARBARIAN_STORM = 1001,
        MIGHTY_SMASH = 1002, CHARGE = 1003, SWITCH_WEAPON = 1004, THROW_WEAPON = 1005,
        PHALANX = 1006, PSYCHE_UP = 1007, SUNDER_ARMOUR = 1008, ULTRA_SMASH = 1009,
        COLOSSUS = 1010, GALE = 1011, TELEPORT = 1012, COMMAND = 1013, SHIELD_BLOCK = 1014,
        LITTLE_FAT_KID = 1015, BOUNDLESS_ENERGY = 1016, SWIFT_CORVALON = 1017,
        ESSENCE_SHIELD = 1018, TAUNT = 1019, BOAST = 1020, PROVOKE = 1021, INTIMIDATE = 1022,
        I_AM_FARTACUS = 1023, POWER_CHORD = 1024, WAIL = 1025, SOLO = 1026, SHRED = 1027,
        REQUIEM_OF_STORMS = 1028, SHOVE = 1029, GRAPPLE = 1030, SURRENDER = 1031,
        FROST_BOLT_1 = 1032, FIRE_BALL_1 = 1033, LIGHTNING_BOLT_1 = 1034, POISON_CLOUD_1 = 1035,
        DEATH_BOLT_1 = 1036, FROST_BOLT_2 = 1037, FIRE_BALL_2 = 1038, LIGHTNING_BOLT_2 = 1039,
        POISON_CLOUD_2 = 1040, DEATH_BOLT_2 = 1041, FROST_BOLT_3 = 1042, FIRE_BALL_3 = 1043,
        LIGHTNING_BOLT_3 = 1044, POISON_CLOUD_3 = 1045, DEATH_BOLT_3 = 1046, FROST_BOLT_4 = 1047,
        FIRE_BALL_4 = 1048, LIGHTNING_BOLT_4 = 1049, POISON_CLOUD_4 = 1050, DEATH_BOLT_4 = 1051,
        FROST_BOLT_5 = 1052, FIRE_BALL_5 = 1053, LIGHTNING_BOLT_5 = 1054, POISON_CLOUD_5 = 1055,
        DEATH_BOLT_5 = 1056, HEX = 1057, SLUGGISH = 1058, NULLIFY = 1059, STUPIFY = 1060,
        REPUGNUS = 1061, SUPRAGENIUS = 1062, GREAT_AURA = 1063, MOLTEN_DEATH = 1064,
        GHOST_STRIKE = 1065, LETHARGY = 1066, ATTACK_LEGS = 1067, ATTACK_ARMS = 1068,
        ATTACK_TORSO = 1069, ATTACK_HEAD = 1070, FART = 1071, BURP = 1072, REAPERS_BARGAIN = 1073,
        HAMSTRING = 1074, TRUE_SHOT = 1075, SUPPRESSIVE_FIRE = 1076, DAZING_SHOT = 1077,
        EAGLE_TALON = 1078, HEART_PIERCE = 1079, HEAVENLY_LIGHT = 1080, KNIGHTLY_RESOLVE = 1100,
        WARRIOR_STRIKE = 1101, ARCANE_BLAST = 1102, SHADOW_STRIKE = 1103, CURE_WOUNDS = 1104,
        ARIA_OF_RESPITE = 1105, HONOURED_SALUTE = 1106, PURIFY = 1107, DESTROY_UNDEAD = 1108,
        BLOOD_PACT = 1109, SPIRITUAL_HAMMER = 1110, THIS_IS_ZEZARIR = 1111, FLAME_HANDS = 1112,
        THE_HUMAN_SPIRIT = 1200, ANCESTRAL_WARCRY = 1201, OCCULT_AURA = 1202,
        CALL_OF_THE_SEA = 1203, ELEMENTAL_FUSING = 1204, MOUNTAIN_AIR = 1205, HOG_HACK = 1206,
        FLEET_FOOT = 1207, WRATH_OF_ELITIA = 1208, GRAVE_PACT = 1209, LIMB_FROM_LIMB = 1210,
        ROCK_OF_AGES = 1211, PHOTOSYNTHESIS = 1212, BUBBLE_UP = 1213, PARASITIC_BITE = 1214,
        GRAVITY_PLUNGE = 1215, NEUTRON_COLLISION = 1216, MALEVOLENT_HEAL = 1217,
        METEOR_SHOWER = 1218, DETONATE = 1219, HOLY_HEAL = 1300, UNHOLY_HEAL = 1301,
        HOLY_SMITE = 1302, UNHOLY_SMITE = 1303, DRINK_SMALL_HEALTH_POTION = 3001,
        DRINK_MEDIUM_HEALTH_POTION = 3002, DRINK_LARGE_HEALTH_POTION = 3003,
        DRINK_HUGE_HEALTH_POTION = 3004, DRINK_SMALL_ESSENCE_POTION = 3005,
        DRINK_MEDIUM_ESSENCE_POTION = 3006, DRINK_LARGE_ESSENCE_POTION = 3007,
        DRINK_HUGE_ESSENCE_POTION = 3008, DRINK_COOLDOWN_POTION = 3009,
        DRINK_PURIFICATION_POTION = 3010, DRINK_TRANQUILITY_POTION = 3011,
        DRINK_SPIRIT_POTION = 3012, DRINK_STRENGTH_POTION = 3013,
        DRINK_SUPERIOR_STRENGTH_POTION = 3014, DRINK_AGILITY_POTION = 3015,
        DRINK_SUPERIOR_AGILITY_POTION = 3016, DRINK_STAMINA_POTION = 3017,
        DRINK_SUPERIOR_STAMINA_POTION = 3018, DRINK_VITALITY_POTION = 3019,
        DRINK_SUPERIOR_VITALITY_POTION = 3020, DRINK_CHARISMA_POTION = 3021,
        DRINK_SUPERIOR_CHARISMA_POTION = 3022, DRINK_INTELLECT_POTION = 3023,
        DRINK_SUPERIOR_INTELLECT_POTION = 3024, DRINK_ATTACK_POTION = 3025,
        DRINK_SUPERIOR_ATTACK_POTION = 3026, DRINK_DEFENCE_POTION = 3027,
        DRINK_SUPERIOR_DEFENCE_POTION = 3028,
    };
    static constexpr int SPARE_OR_KILL_ID = 999999;

    struct skillRanges {
        static constexpr std::string_view ANY = "any";
        static constexpr std::string_view MELEE = "melee";
        static constexpr std::string_view RANGED = "ranged";
        static constexpr std::string_view MELEE_AND_RANGED = "meleeAndRanged";
        static constexpr std::string_view ALL = "all";
    };
    struct skillMechanics {
        static constexpr std::string_view ANY = "any";
        static constexpr std::string_view NONE = "none";
        static constexpr std::string_view DEFENCE = "defence";
        static constexpr std::string_view HEALING = "healing";
        static constexpr std::string_view DAMAGE = "damage";
        static constexpr std::string_view UTILITY = "utility";
    };
    struct areaSpecials {
        static constexpr std::string_view NONE = "none";
        static constexpr std::string_view ARENA = "arena";
        static constexpr std::string_view DUNGEON = "dungeon";
        static constexpr std::string_view ADVENTURE = "adventure";
    };

    // Reference lists; a skill's tree is its row's talentTree.
    static const std::vector<int>& warfareSkills();
    static const std::vector<int>& arcaneSkills();
    static const std::vector<int>& theatricsSkills();
    // Drawn from when a computer opponent gets its skills.
    static const std::vector<int>& essentialSkills();

    // Every identifier with its key, in identifier order.
    static const std::vector<std::pair<int, std::string_view>>& allSkillKeys();
    // "FIRE_BALL_1" for 1033; empty for an unknown identifier.
    [[nodiscard]] static std::string_view skillKey(int id);

    // --- table look-ups (rows of GameData's skills table) ---
    // Rows of one tree ("" every row, "all" every row but universal and special), ordered by
    // tier; isShop keeps rows sold in the shop up to the player's level + 5.
    [[nodiscard]] static std::vector<SkillPtr> getAllSkills(std::string_view talentTree = "",
                                                               bool hideIfOwned = false,
                                                               bool isShop = false);
    // A record built from the current game's row whose skillID matches, or nullptr.
    [[nodiscard]] static SkillPtr getSkillByID(std::int64_t id);
    // The same over a given table.
    [[nodiscard]] static SkillPtr getSkillByID(const RowTable<SkillRow>& table, std::int64_t id);
    // False for nothing and for "NO_SKILL".
    [[nodiscard]] static bool isSkill(const Skill* skill);
    [[nodiscard]] static bool isSkill(const Skill& skill) { return isSkill(&skill); }

    // --- costs and chances ---
    // Negative when the skill gains essence; never above the gladiator's maxEssence.
    [[nodiscard]] static int getEssenceCost(const Skill& skill, GladiatorObject& g);
    // [whole chance 1-100, explanation]. Writes ID/skillID back as whole numbers.
    [[nodiscard]] static std::pair<int, std::string> getSkillHitChance(Skill& skill,
                                                                       GladiatorObject& g,
                                                                       GladiatorObject* e = nullptr,
                                                                       bool simulated = false);
    // "Head", "Torso", "Arms" or "Legs".
    [[nodiscard]] static std::string getAnimName(std::string_view attackArea);

    // --- damage and amounts ---
    [[nodiscard]] static int getSkillDamage(const Skill& skill, GladiatorObject& g,
                                            GladiatorObject* e = nullptr);
    [[nodiscard]] static bool isElementalSkill(int id);
    // Rank 1..5 of a ranked elemental spell, 0 for anything else.
    [[nodiscard]] static int elementalRank(int id);
    [[nodiscard]] static double getElementalDamageMod(double d, int id, GladiatorObject& g);
    // The two numbers a description shows; g defaults to the player's gladiator.
    [[nodiscard]] static std::array<int, 2> getSkillAmount(int id, GladiatorObject* g = nullptr);

    // --- usability: true, or false after storing one reason through GlobalVars ---
    // Reads the distance between the fighters from the battle; REST needs no battle.
    [[nodiscard]] static bool checkSkillUsable(const Skill& skill, GladiatorObject& g);
    // The same with the distance given.
    [[nodiscard]] static bool checkSkillUsable(const Skill& skill, GladiatorObject& g, bool inMeleeRange);

    // --- texts ---
    // The description (getDesc), with the header in front (getFullDesc); without getDesc the
    // first amount as text.
    [[nodiscard]] static std::string getSkillInfo(const Skill& skill, bool getDesc = false,
                                                  bool getFullDesc = false, int essenceCost = -1);
    // The first amount, as getSkillInfo without getDesc answers it.
    [[nodiscard]] static int getSkillInfoAmount(const Skill& skill);
    // The translation key of a skill's description ("FIRE_BALL_DESC" for every rank).
    [[nodiscard]] static std::string getSkillDescKey(std::string_view skillName);
    [[nodiscard]] static bool canDoCritical(const Skill& skill);
    [[nodiscard]] static bool isSpecialRangedSkill(int id);
    [[nodiscard]] static bool isSpecialTauntSkill(int id);
    [[nodiscard]] static std::string addLineBreak(std::string_view text);
    [[nodiscard]] static std::string doColourizeStat(double number, bool forceBad = false);
    // Numbers in their shortest form: 3 not 3.0, 2.5 stays 2.5.
    [[nodiscard]] static std::string numberText(double number);
};

}  // namespace game
