/*
 * Lets a test get through champion fights without a person playing. The hero is first geared,
 * levelled and healed against the current champion level; during the fight, the test offers each
 * moment to the computer's decision, which acts only in a hero round with the buttons showing.
 */
#include "support/ChampionLadder.h"

#include "game/battle/ArenaScene.h"
#include "game/battle/BattleAI.h"
#include "game/battle/ComputerOpponent.h"
#include "game/characters/Gladiator.h"
#include "game/characters/GladiatorObject.h"
#include "game/characters/InventorySystem.h"
#include "game/globals/GameData.h"
#include "game/tomes/StatTypes.h"

#include <string_view>

namespace harness {

namespace {

// Starforged armour from head to cape, and a one-handed blade.
constexpr std::int64_t GEAR[] = {1024, 2024, 3024, 4024, 5024, 6024, 7024, 8024, 10714};
constexpr int LEVELS_ABOVE = 6;
constexpr int POINTS_A_LEVEL = 8;

}  // namespace

void strengthenHeroForChampion(game::GameData& g) {
    game::GladiatorObject& hero = *g.myGladiatorObject;
    bool geared = false;
    // The blade, last in GEAR, stands for the whole set: a hero who has it gets no piece again.
    for (const auto& item : hero.getMyInventory()) geared = geared || (item && item->ID == GEAR[8]);
    if (!geared)
        for (std::int64_t id : GEAR)
            if (auto item = hero.myInventory->addItemToInventoryByID(id)) hero.equipItem(item);
    // With a champion at 10, a hero at 9 climbs to 16 in seven passes, each adding 8 to six
    // statistics. The maximum level ends the climb early.
    while (hero.characterLevel < g.championLevel + LEVELS_ABOVE && !hero.isMaxCharacterLevel()) {
        hero.doLevelUp();
        hero.doLevelUpComplete();
        for (std::string_view stat : {game::StatTypes::STAT_STRENGTH, game::StatTypes::STAT_VITALITY,
                                      game::StatTypes::STAT_ATTACK, game::StatTypes::STAT_DEFENCE,
                                      game::StatTypes::STAT_AGILITY, game::StatTypes::STAT_STAMINA})
            hero.change_primary_stat(stat, POINTS_A_LEVEL);
    }
    // A level-up is taken at once, so no level-up night waits on the road.
    if (hero.checkCanLevelUp()) {
        hero.doLevelUp();
        hero.doLevelUpComplete();
    }
    // Comes last, so it works on the final level, gear and statistics.
    hero.doRejuvinate(false, true);
}

bool playHeroRoundByComputer(game::ArenaScene& arena) {
    game::BattleAI* ai = arena.getBattleAI();
    if (ai == nullptr || !ai->isHeroRound || !arena.buttonsShowing() || arena.heroGladiator == nullptr) return false;
    arena.hideCommandBar();
    (void)game::routines::doAILogic(*arena.heroGladiator);
    return true;
}

}  // namespace harness
