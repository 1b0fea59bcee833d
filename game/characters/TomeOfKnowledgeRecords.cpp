// The knowledge tome's lines that read or change the player's record.

#include "game/tomes/TomeOfKnowledge.h"

#include "game/characters/GladiatorObject.h"
#include "game/characters/InventorySystem.h"
#include "game/globals/GameData.h"
#include "game/globals/GlobalVars.h"
#include "engine/core/Translation.h"

#include <algorithm>
#include <string>

namespace game {

namespace {

// Zero and positive values get a plus, negative ones bring their own minus: 5 gives "+5% " and -3
// gives "-3% ". The trailing space separates the word that follows.
std::string signedPercent(std::int64_t v) {
    return (v >= 0 ? "+" : "") + std::to_string(v) + "% ";
}

}  // namespace

std::string TomeOfKnowledge::getHeightWeightBonusText(const GladiatorObject& g) {
    std::string heightLine = "\n";
    const auto parry = g.getCharacterHeightParryBonus();
    // Parry alone decides whether the height line shows a bonus; dodge is read only beside a
    // nonzero parry. Health decides for the weight line and movement in the same way.
    if (parry == 0) heightLine += engine::tr("NO_BONUS_PENALTY");
    else
        heightLine += signedPercent(parry) + engine::tr("PARRY") + ", " +
                      signedPercent(g.getCharacterHeightDodgeBonus()) + engine::tr("DODGE");
    std::string weightLine = "\n";
    const auto health = g.getCharacterWeightHealthBonus();
    if (health == 0) weightLine += engine::tr("NO_BONUS_PENALTY");
    else
        weightLine += signedPercent(health) + engine::tr("HEALTH") + ", " +
                      signedPercent(g.getCharacterWeightSpeedBonus()) + engine::tr("MOVEMENT_PER_TURN");
    return heightLine + weightLine;
}

void TomeOfKnowledge::addSpecialCode(std::string_view codeString) {
    const auto it = std::find(gibberishArray.begin(), gibberishArray.end(), codeString);
    // An unknown code changes nothing.
    if (it == gibberishArray.end()) return;
    GameData* g = GlobalVars::get().gameData.get();
    if (g == nullptr || !g->myGladiatorObject || !g->myGladiatorObject->myInventory) return;
    // The code's position picks the item, so gibberishArray and gibberishItemIDs must keep the
    // same order and gibberishItemIDs must be at least as long.
    const auto index = static_cast<std::size_t>(it - gibberishArray.begin());
    (void)g->myGladiatorObject->myInventory->addItemToInventoryByID(gibberishItemIDs[index]);
}

}  // namespace game
