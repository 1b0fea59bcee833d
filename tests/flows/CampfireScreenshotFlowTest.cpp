#include "game/characters/GladiatorObject.h"
#include "game/globals/GameData.h"
#include "game/globals/SceneNames.h"

#include "support/CampaignFixture.h"
#include "support/ScreenshotStage.h"

namespace {

// The campfire: the end-of-day panel after a lost fight, the hero asleep in the night that
// follows, and the game-over summary of a permadeath death.
using CampfireScreenshot = harness::ScreenshotStage;

TEST_F(CampfireScreenshot, EndOfDayNightAndDeath) {
    game::GameData& game = harness::beginCampaign();
    game.readyToBeginNextDay = false;
    game.myGladiatorObject->characterName = "Aurelia";
    game.currentHour = 18;
    game.enforcedSlumber = true;
    open(game::SceneNames::CAMPFIRE_SCENE);
    frames(90);
    shot("campfire_end_of_day.png");
    press("ButtonExit");
    frames(30);
    shot("campfire.png");

    game::GameData& dead = harness::beginCampaign();
    dead.readyToBeginNextDay = false;
    dead.currentHour = 14;
    dead.currentChapter = 4;
    dead.permadeathMode = true;
    dead.characterDiedForever = true;
    dead.enforcedSlumber = true;
    open(game::SceneNames::CAMPFIRE_SCENE);
    frames(90);
    shot("campfire_death.png");
}

}  // namespace
