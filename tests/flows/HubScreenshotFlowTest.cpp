#include "game/globals/GameData.h"
#include "game/globals/SceneNames.h"

#include "support/CampaignFixture.h"
#include "support/ScreenshotStage.h"

namespace {

// The town hub as the player sees it on a new day, then with the button column.
using HubScreenshot = harness::ScreenshotStage;

TEST_F(HubScreenshot, NewDayAndColumn) {
    game::GameData& game = harness::beginCampaign();
    game.currentHour = 10;
    game.readyToBeginNextDay = true;
    open(game::SceneNames::BATTLE_CARAVAN_SCENE);
    frames(75);
    shot("hub_new_day_rising.png");
    frames(125);
    shot("hub_new_day.png");
    press("ButtonBeginNewDay");
    frames(8);
    shot("hub_fading_in.png");
    frames(60);
    shot("hub.png");
    frames(20);
    press("ButtonSaveGame");
    frames(20);
    shot("hub_saving.png");
    frames(90);
    game.currentHour = 22;
    open(game::SceneNames::BATTLE_CARAVAN_SCENE);
    frames(200);
    shot("hub_night.png");
}

}  // namespace
