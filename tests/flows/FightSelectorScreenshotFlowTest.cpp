// Pictures of the arena entrance: the day's five opponents with the third one picked, and the
// no-weapon refusal at night.

#include "game/characters/GladiatorObject.h"
#include "game/characters/InventorySystem.h"
#include "game/globals/GameData.h"
#include "game/globals/SceneNames.h"

#include "support/CampaignFixture.h"
#include "support/ScreenshotStage.h"

#include <gtest/gtest.h>

namespace {

using FightSelectorScreenshot = harness::ScreenshotStage;

game::GameData& newDay() {
    game::GameData& g = harness::beginArmedCampaign(4);
    g.generateNPCGladiators();
    return g;
}

TEST_F(FightSelectorScreenshot, TheDaysOpponents) {
    game::GameData& g = newDay();
    g.arenaName = "ARENA_CLIFFS_OF_CARNAGE";
    g.dailyArenaRules = {"RULE_FIRST_BLOOD", "RULE_TIME_LIMIT_15"};
    g.myGladiatorObject->todaysFightsArray = {false, true, false, false, false};
    frames(400);  // the opponents are made one by one
    open(game::SceneNames::FIGHT_SELECTOR_SCENE);
    frames(120);
    press("ButtonGladiator3");
    frames(150);  // the keeper types the summary out
    shot("fight_selector.png");

    game::GameData& night = newDay();
    night.currentHour = 22;
    frames(400);
    night.myGladiatorObject->myInventory->unequipWeapon(false);
    night.myGladiatorObject->myInventory->unequipWeapon(true);
    open(game::SceneNames::FIGHT_SELECTOR_SCENE);
    frames(120);
    press("ButtonGladiator1");
    frames(30);
    press("ButtonToBattle");
    frames(30);
    shot("fight_selector_refused.png");
}

}  // namespace
