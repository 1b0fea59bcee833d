// The arena rules that read a record: the rule draw (the player's level) and the entrance checks.

#include "game/tomes/ArenaRules.h"

#include "game/globals/ArenaData.h"
#include "game/characters/GladiatorObject.h"
#include "game/characters/InventorySystem.h"
#include "game/globals/GameData.h"
#include "game/globals/GlobalVars.h"
#include "game/tomes/GameModes.h"

#include <string>
#include <vector>

namespace game {

namespace {

using R = ArenaRules::arenaRules;

}  // namespace

// Collects the draw's inputs from the current game, lets drawRules choose, and keeps a copy of the
// result in dailyArenaRules. Without game data the context keeps its defaults apart from the
// multiplayer flag, and the list is only returned.
std::vector<std::string> ArenaRules::setRandomRules(bool hasChasm, bool hasSpikes) {
    GameData* gd = GlobalVars::get().gameData.get();
    DrawContext ctx;
    ctx.multiplayer = GameModes::get().isMultiplayer();
    if (gd) {
        ctx.currentDay = gd->currentDay;
        ctx.championBattle = gd->isChampionBattle();
        ctx.setting = gd->arenaRulesSetting;
        if (gd->myGladiatorObject) ctx.playerLevel = static_cast<int>(gd->myGladiatorObject->characterLevel);
    }
    std::vector<std::string> list = drawRules(hasChasm, hasSpikes, ctx);
    if (gd) gd->dailyArenaRules = list;
    return list;
}

// Checks at most the first two rules and returns the first refusal; the second is looked at only
// when the first passes. An empty list is treated as the standard rule.
std::pair<bool, std::optional<std::string>> ArenaRules::checkGladiatorPassedArenaEntranceRules(
    const std::vector<std::string>& rules, GladiatorObject& g) const {
    if (rules.empty()) return checkEntranceRule(R::RULE_STANDARD, g);
    auto result = checkEntranceRule(rules[0], g);
    if (result.first && rules.size() > 1) result = checkEntranceRule(rules[1], g);
    return result;
}

std::pair<bool, std::optional<std::string>> ArenaRules::checkEntranceRule(std::string_view rule,
                                                                          GladiatorObject& g,
                                                                          const InventoryItem* item) const {
    (void)rule;
    const InventorySystem* inv = g.myInventory.get();
    const InventoryItem* weapon = item;
    // A given item takes precedence over the weapon in hand, which is looked up only when no item
    // is passed.
    if (!weapon && inv) weapon = inv->getCurrentWeapon(false).get();
    // Passing an item does not replace being armed: a gladiator with no inventory or nothing
    // equipped is refused even then. A refusal carries a text key as its reason, a pass carries
    // none.
    if (!inv || !inv->hasAnyWeaponEquipped() || !weapon)
        return {false, std::string("RULE_NO_WEAPON_NO_ENTRY")};
    return {true, std::nullopt};
}

}  // namespace game
