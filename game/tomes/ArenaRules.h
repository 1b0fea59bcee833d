#pragma once

// The arena's special rules: the vocabulary, the campaign settings, the daily draw with its
// fix-ups, the text that shows a rule list, the membership test and the entrance test.

#include "game/globals/SingleInstance.h"
#include "engine/core/Json.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace game {

struct ArenaData;
class GladiatorObject;
class InventoryItem;

class ArenaRules : public SingleInstance<ArenaRules> {
public:
    struct settings {
        static constexpr std::string_view NO_SPECIALS = "NO_SPECIALS";
        static constexpr std::string_view STANDARD_RULES = "STANDARD_RULES";
        static constexpr std::string_view RANDOM_RULES = "RANDOM_RULES";
    };
    struct arenaRules {
        static constexpr std::string_view RULE_STANDARD = "RULE_STANDARD";
        static constexpr std::string_view RULE_CHASM = "RULE_CHASM";
        static constexpr std::string_view RULE_SPIKES = "RULE_SPIKES";
        static constexpr std::string_view RULE_TIME_LIMIT_20 = "RULE_TIME_LIMIT_20";
        static constexpr std::string_view RULE_TIME_LIMIT_10 = "RULE_TIME_LIMIT_10";
        static constexpr std::string_view RULE_TIME_LIMIT_15 = "RULE_TIME_LIMIT_15";
        static constexpr std::string_view RULE_NO_SPECIAL_SKILLS = "RULE_NO_SPECIAL_SKILLS";
        static constexpr std::string_view RULE_FIRST_BLOOD = "RULE_FIRST_BLOOD";
        static constexpr std::string_view RULE_SURVIVAL = "RULE_SURVIVAL";
        static constexpr std::string_view RULE_TAG_TEAM = "RULE_TAG_TEAM";
        static constexpr std::string_view RULE_NO_ITEMS = "RULE_NO_ITEMS";
        static constexpr std::string_view RULE_NO_ARMOUR = "RULE_NO_ARMOUR";
        static constexpr std::string_view RULE_NO_SHIELDS = "RULE_NO_SHIELDS";
        static constexpr std::string_view RULE_DOUBLE_SWORDS = "RULE_DOUBLE_SWORDS";
        static constexpr std::string_view RULE_DOUBLE_AXES = "RULE_DOUBLE_AXES";
        static constexpr std::string_view RULE_DOUBLE_CLUBS = "RULE_DOUBLE_CLUBS";
        static constexpr std::string_view RULE_DOUBLE_POLEARMS = "RULE_DOUBLE_POLEARMS";
        static constexpr std::string_view RULE_DOUBLE_RANGED = "RULE_DOUBLE_RANGED";
        static constexpr std::string_view RULE_DOUBLE_SONIC = "RULE_DOUBLE_SONIC";
        static constexpr std::string_view RULE_DOUBLE_GUNS = "RULE_DOUBLE_GUNS";
        static constexpr std::string_view RULE_DOUBLE_LIGHTNING = "RULE_DOUBLE_LIGHTNING";
        static constexpr std::string_view RULE_DOUBLE_FIRE = "RULE_DOUBLE_FIRE";
        static constexpr std::string_view RULE_DOUBLE_FROST = "RULE_DOUBLE_FROST";
        static constexpr std::string_view RULE_DOUBLE_POISON = "RULE_DOUBLE_POISON";
        static constexpr std::string_view RULE_DOUBLE_NECROMANCY = "RULE_DOUBLE_NECROMANCY";
        static constexpr std::string_view RULE_NO_MELEE_ATTACKS = "RULE_NO_MELEE_ATTACKS";
        static constexpr std::string_view RULE_ALL_HITS_CRITICAL = "RULE_ALL_HITS_CRITICAL";
        static constexpr std::string_view RULE_MOVEMENT_SPEEDS_DOUBLE = "RULE_MOVEMENT_SPEEDS_DOUBLE";
        static constexpr std::string_view RULE_ALL_HITS_AUTO_LAND = "RULE_ALL_HITS_AUTO_LAND";
        static constexpr std::string_view RULE_NO_ESSENCE_LOST = "RULE_NO_ESSENCE_LOST";
        static constexpr std::string_view RULE_NO_COOLDOWNS = "RULE_NO_COOLDOWNS";
    };
    // All 31 rule keys, in table order.
    static const std::array<std::string_view, 31>& allArenaRules();
    // The two lists the daily draw picks from; their order matters to the draw.
    static const std::array<std::string_view, 22>& arenaRulesGroupAFull();
    static const std::array<std::string_view, 15>& arenaRulesGroupBFull();

    // What the reset steps of the draw look at; setRandomRules reads it from the current game.
    struct DrawContext {
        bool multiplayer = false;
        int currentDay = 2;
        bool championBattle = false;
        std::string setting{settings::STANDARD_RULES};
        int playerLevel = 2;
    };
    // The draw alone, with the fix-ups and resets; touches no game state.
    [[nodiscard]] std::vector<std::string> drawRules(bool hasChasm, bool hasSpikes,
                                                     const DrawContext& ctx) const;
    // Draws the day's list for an arena with those hazards, stores it in the current game's
    // dailyArenaRules and returns it.
    std::vector<std::string> setRandomRules(bool hasChasm, bool hasSpikes);
    // The same for an arena record and its hazards.
    std::vector<std::string> setRandomRules(const ArenaData& arenaData);

    // The display text. Drops a redundant RULE_STANDARD from the list passed in.
    [[nodiscard]] std::string getRules(std::vector<std::string>& rules, bool addIcons = false) const;
    // False during a champion battle.
    [[nodiscard]] bool checkArenaHasRule(std::string_view rule, const std::vector<std::string>& rules) const;
    [[nodiscard]] bool arenaHasTimeLimit(const std::vector<std::string>& rules) const;
    // [passed, reason key]; every rule asks for a weapon in the main hand.
    [[nodiscard]] std::pair<bool, std::optional<std::string>> checkGladiatorPassedArenaEntranceRules(
        const std::vector<std::string>& rules, GladiatorObject& g) const;
    [[nodiscard]] std::pair<bool, std::optional<std::string>> checkEntranceRule(
        std::string_view rule, GladiatorObject& g, const InventoryItem* item = nullptr) const;
    [[nodiscard]] bool checkArenaHasMeleeOnlyRule(const std::vector<std::string>& rules) const;
    [[nodiscard]] bool checkWeaponForbidden(const InventoryItem* item, const std::vector<std::string>& rules) const;
};

}  // namespace game
