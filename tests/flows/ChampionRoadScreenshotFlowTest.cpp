#include "game/characters/GladiatorObject.h"
#include "game/globals/GameData.h"
#include "game/globals/SceneNames.h"
#include "game/globals/SettingsData.h"
#include "game/tomes/TomeOfChampions.h"

#include "support/CampaignFixture.h"
#include "support/ScreenshotStage.h"

namespace {

// The champion road's screens as a player sees them.
using ChampionRoadScreenshot = harness::ScreenshotStage;

TEST_F(ChampionRoadScreenshot, TowerAndEntrance) {
    game::GameData& g = harness::beginArmedCampaign(12);
    g.currentChapter = 7;
    g.addToGrandChampionsFaced(game::TomeOfChampions::getGrandChampionID(7));
    open(game::SceneNames::DOOMTREK_INTRO_SCENE);
    frames(60 * 6);
    shot("tower.png");

    game::GameData& e = harness::beginArmedCampaign(12);
    e.currentChapter = 7;
    open(game::SceneNames::LOCAL_CHAMPION_INTRO_SCENE);
    frames(static_cast<int>(60 * 3.6));
    shot("champion_entrance.png");
}

}  // namespace
