/*
 * Builds an arena's list of rule keys and answers questions about such lists. A list starts as one
 * key from each of two fixed tables, may collapse to RULE_STANDARD on a coin flip, is then fitted
 * to the arena's hazards, and last can be overridden by the context the caller passes. Lists
 * travel as plain strings, so the lookups compare whole keys. The draw takes its champion flag
 * from that context, while the membership tests read it from the global game data.
 */
#include "game/tomes/ArenaRules.h"

#include "game/globals/ArenaData.h"

#include "engine/core/Translation.h"
#include "game/globals/GameData.h"
#include "game/globals/GlobalVars.h"
#include "game/tomes/GameModes.h"
#include "game/utils/JEXUtils.h"

#include <algorithm>
#include <memory>

namespace game {

namespace {

using R = ArenaRules::arenaRules;

// The size is repeated in the accessor's return type in the header, so both must change together.
// A size larger than the initialiser list would still compile and leave empty keys at the end.
constexpr std::array<std::string_view, 31> kAll = {
    R::RULE_STANDARD, R::RULE_CHASM, R::RULE_SPIKES, R::RULE_TIME_LIMIT_20, R::RULE_TIME_LIMIT_10,
    R::RULE_TIME_LIMIT_15, R::RULE_NO_SPECIAL_SKILLS, R::RULE_FIRST_BLOOD, R::RULE_SURVIVAL,
    R::RULE_TAG_TEAM, R::RULE_NO_ITEMS, R::RULE_NO_ARMOUR, R::RULE_NO_SHIELDS, R::RULE_DOUBLE_SWORDS,
    R::RULE_DOUBLE_AXES, R::RULE_DOUBLE_CLUBS, R::RULE_DOUBLE_POLEARMS, R::RULE_DOUBLE_RANGED,
    R::RULE_DOUBLE_SONIC, R::RULE_DOUBLE_GUNS, R::RULE_DOUBLE_LIGHTNING, R::RULE_DOUBLE_FIRE,
    R::RULE_DOUBLE_FROST, R::RULE_DOUBLE_POISON, R::RULE_DOUBLE_NECROMANCY, R::RULE_NO_MELEE_ATTACKS,
    R::RULE_ALL_HITS_CRITICAL, R::RULE_MOVEMENT_SPEEDS_DOUBLE, R::RULE_ALL_HITS_AUTO_LAND,
    R::RULE_NO_ESSENCE_LOST, R::RULE_NO_COOLDOWNS,
};

constexpr std::array<std::string_view, 22> kGroupA = {
    R::RULE_SPIKES, R::RULE_TIME_LIMIT_20, R::RULE_TIME_LIMIT_10, R::RULE_TIME_LIMIT_15,
    R::RULE_FIRST_BLOOD, R::RULE_NO_ITEMS, R::RULE_NO_SPECIAL_SKILLS, R::RULE_DOUBLE_SWORDS,
    R::RULE_DOUBLE_AXES, R::RULE_DOUBLE_CLUBS, R::RULE_DOUBLE_POLEARMS, R::RULE_DOUBLE_RANGED,
    R::RULE_DOUBLE_SONIC, R::RULE_DOUBLE_LIGHTNING, R::RULE_DOUBLE_FIRE, R::RULE_DOUBLE_FROST,
    R::RULE_DOUBLE_POISON, R::RULE_DOUBLE_GUNS, R::RULE_DOUBLE_NECROMANCY, R::RULE_ALL_HITS_AUTO_LAND,
    R::RULE_NO_ESSENCE_LOST, R::RULE_NO_COOLDOWNS,
};

// Thirteen of these keys are also in kGroupA, so the second draw can repeat the first; only
// RULE_ALL_HITS_CRITICAL and RULE_MOVEMENT_SPEEDS_DOUBLE are unique to this table.
constexpr std::array<std::string_view, 15> kGroupB = {
    R::RULE_NO_ITEMS, R::RULE_DOUBLE_SWORDS, R::RULE_DOUBLE_AXES, R::RULE_DOUBLE_CLUBS,
    R::RULE_DOUBLE_POLEARMS, R::RULE_DOUBLE_RANGED, R::RULE_DOUBLE_SONIC, R::RULE_DOUBLE_GUNS,
    R::RULE_DOUBLE_LIGHTNING, R::RULE_DOUBLE_FIRE, R::RULE_DOUBLE_FROST, R::RULE_DOUBLE_POISON,
    R::RULE_DOUBLE_NECROMANCY, R::RULE_ALL_HITS_CRITICAL, R::RULE_MOVEMENT_SPEEDS_DOUBLE,
};

bool contains(const std::vector<std::string>& list, std::string_view rule) {
    return std::find(list.begin(), list.end(), rule) != list.end();
}

// Does nothing when the key is absent. The view must not point into the list itself, because
// elements are moved while the comparison is still running.
void removeAll(std::vector<std::string>& list, std::string_view rule) {
    list.erase(std::remove(list.begin(), list.end(), rule), list.end());
}

// With no game data loaded this answers false, so the rule tests then go by the list alone.
bool championBattle() {
    const GameData* gd = GlobalVars::get().gameData.get();
    return gd && gd->isChampionBattle();
}

}  // namespace

const std::array<std::string_view, 31>& ArenaRules::allArenaRules() { return kAll; }
const std::array<std::string_view, 22>& ArenaRules::arenaRulesGroupAFull() { return kGroupA; }
const std::array<std::string_view, 15>& ArenaRules::arenaRulesGroupBFull() { return kGroupB; }

std::vector<std::string> ArenaRules::drawRules(bool hasChasm, bool hasSpikes, const DrawContext& ctx) const {
    std::vector<std::string> list;
    // The bounds here and in the second draw are the tables' first and last indexes, written by
    // hand; resizing a table means changing them too.
    list.emplace_back(kGroupA[static_cast<std::size_t>(JEXUtils::randomBetween(0, 21))]);
    // Redraws when the second key equals the first, for example RULE_NO_ITEMS twice. The cap of
    // 100 tries guarantees an end; if all of them collide, the list keeps just one key.
    for (int draw = 0; draw < 100; ++draw) {
        const std::string_view rule2 = kGroupB[static_cast<std::size_t>(JEXUtils::randomBetween(0, 14))];
        if (!contains(list, rule2)) {
            list.emplace_back(rule2);
            break;
        }
    }
    if (JEXUtils::coinFlip(0.5) || list.empty()) list = {std::string(R::RULE_STANDARD)};

    if (contains(list, R::RULE_NO_SPECIAL_SKILLS)) {
        // Matches on the start of the key, so RULE_DOUBLE_AXES counts but
        // RULE_MOVEMENT_SPEEDS_DOUBLE does not. {RULE_NO_SPECIAL_SKILLS, RULE_DOUBLE_AXES} becomes
        // {RULE_DOUBLE_AXES}.
        const bool doubling = std::any_of(list.begin(), list.end(), [](const std::string& r) {
            return r.rfind("RULE_DOU", 0) == 0;
        });
        if (doubling) removeAll(list, R::RULE_NO_SPECIAL_SKILLS);
    }
    // Neither table holds RULE_CHASM, so it enters here, after the coin flip: {RULE_STANDARD}
    // becomes {RULE_CHASM}, while two drawn keys become a list of three.
    if (hasChasm) {
        if (!contains(list, R::RULE_CHASM)) {
            removeAll(list, R::RULE_STANDARD);
            list.emplace_back(R::RULE_CHASM);
        }
    } else {
        removeAll(list, R::RULE_CHASM);
    }
    if (!hasSpikes) removeAll(list, R::RULE_SPIKES);
    if (list.empty()) list = {std::string(R::RULE_STANDARD)};

    const std::vector<std::string> standard = {std::string(R::RULE_STANDARD)};
    // These resets must stay after the hazard steps, as they replace the whole list: on day 1 even
    // an arena with a chasm ends up with RULE_STANDARD alone.
    if (ctx.multiplayer) list = standard;
    else if (ctx.currentDay == 1 || ctx.championBattle) list = standard;
    else if (ctx.setting == settings::NO_SPECIALS) list = standard;
    if (ctx.playerLevel == 1) list = standard;
    return list;
}

std::vector<std::string> ArenaRules::setRandomRules(const ArenaData& arenaData) {
    return setRandomRules(arenaData.hasChasm, arenaData.hasSpikes);
}

// Edits the caller's list as well as reading it: {RULE_STANDARD, RULE_CHASM} is left as
// {RULE_CHASM}. An empty list gives an empty text.
std::string ArenaRules::getRules(std::vector<std::string>& rules, bool addIcons) const {
    (void)addIcons;
    if (rules.size() > 1 && contains(rules, R::RULE_STANDARD)) removeAll(rules, R::RULE_STANDARD);
    std::string text;
    // Counted after the removal above, so a list cut down to one key gets no line break; with
    // more, each printed entry ends in one, the last included.
    const bool many = rules.size() > 1;
    for (std::size_t i = 0; i < rules.size(); ++i) {
        // Skips only neighbouring repeats: A, A, B prints A and B, but A, B, A prints all three.
        if (i > 0 && rules[i] == rules[i - 1]) continue;
        text += engine::tr(rules[i]) + " : " + engine::tr(rules[i] + "_DESC");
        if (many) text += "\n";
    }
    return text;
}

bool ArenaRules::checkArenaHasRule(std::string_view rule, const std::vector<std::string>& rules) const {
    // Comes before the lookup, so during a champion battle even a key that is in the list reports
    // false.
    if (championBattle()) return false;
    return contains(rules, rule);
}

bool ArenaRules::arenaHasTimeLimit(const std::vector<std::string>& rules) const {
    if (championBattle()) return false;
    return contains(rules, R::RULE_TIME_LIMIT_10) || contains(rules, R::RULE_TIME_LIMIT_15) ||
           contains(rules, R::RULE_TIME_LIMIT_20);
}

bool ArenaRules::checkArenaHasMeleeOnlyRule(const std::vector<std::string>& rules) const {
    (void)rules;
    return false;
}

bool ArenaRules::checkWeaponForbidden(const InventoryItem* item, const std::vector<std::string>& rules) const {
    (void)item;
    (void)rules;
    return false;
}

}  // namespace game
