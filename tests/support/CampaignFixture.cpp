/*
 * Starts campaigns for tests along one path: beginCampaign makes the game data and the player, and
 * the other starters add settling, opponents or a weapon to its result. The reference they return
 * is to the object GlobalVars holds.
 */
#include "support/CampaignFixture.h"

#include "game/characters/GladiatorObject.h"
#include "game/characters/InventorySystem.h"
#include "game/globals/GameData.h"
#include "game/globals/GlobalVars.h"
#include "game/globals/SettingsData.h"

namespace harness {

game::GameData& beginCampaign() {
    auto& gv = game::GlobalVars::get();
    gv.bindSettings(&game::SettingsData::get());
    gv.createNewGameData();
    game::GameData& g = *gv.gameData;
    g.setupNewGladiatorObject(true);
    g.setupNewCampaign();
    return g;
}

game::GameData& beginArmedCampaign(int playerLevel) {
    game::GameData& g = beginCampaign();
    g.myGladiatorObject->characterLevel = playerLevel;
    armPlayer(g);
    return g;
}

void settleCampaign(GameWorld& world, game::GameData& g) {
    // Gives up after 900 frames even when a job still runs, and does not report it, so a test that
    // needs the work finished has to check.
    for (int i = 0; i < 900 && (g.restockRunning() || g.generatingNPCGladiators()); ++i) world.stepFrames(1);
}

game::GameData& startCampaignDay(GameWorld& world) {
    game::GameData& g = beginCampaign();
    settleCampaign(world, g);
    armPlayer(g);
    return g;
}

game::GameData& startCampaignDayWithOpponents(GameWorld& world) {
    game::GameData& g = beginCampaign();
    // Skipped when the opponents' data exists and no new set is due.
    if (g.readyToGenerateNewGladiators || !g.npcGladiatorsData) g.generateNPCGladiators();
    settleCampaign(world, g);
    armPlayer(g);
    return g;
}

void armPlayer(game::GameData& g) {
    if (!g.myGladiatorObject->myInventory->hasAnyWeaponEquipped()) g.myGladiatorObject->addStartingWeapon();
}

}  // namespace harness
