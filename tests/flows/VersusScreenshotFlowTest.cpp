// Pictures of the versus screen: the intro with both names, the crest's statistics and the
// player's taunt; and the crest's conditions page on a snowy night that favours one side.

#include "game/characters/GladiatorObject.h"
#include "game/characters/TalentSystem.h"
#include "game/globals/GameData.h"
#include "game/globals/SceneNames.h"
#include "game/tomes/TomeOfTalents.h"
#include "game/tomes/TomeOfTime.h"

#include "support/CampaignFixture.h"
#include "support/ScreenshotStage.h"

#include <gtest/gtest.h>

namespace {

using VersusScreenshot = harness::ScreenshotStage;

game::GameData& newDay() {
    game::GameData& g = harness::beginArmedCampaign(4);
    g.setupNewGladiatorObject(false);
    g.arenaName = "ARENA_CLIFFS_OF_CARNAGE";
    g.dailyArenaRules = {"RULE_STANDARD"};
    return g;
}

TEST_F(VersusScreenshot, TheIntroAndTheCrest) {
    newDay();
    frames(10);
    open(game::SceneNames::BATTLE_INTRO_SCENE);
    frames(60 * 4);
    shot("versus.png");

    game::GameData& night = newDay();
    night.currentHour = 22;
    night.weather = game::TomeOfTime::SNOWSTORM;
    night.temperature = -0.8;
    auto learn = [](game::GladiatorObject& g, std::int64_t t) {
        g.myTalents->addTalent(t, 1, game::TalentSystem::ORIGINAL_ARRAY);
        g.myTalents->combineOriginalAndBonusTalents();
    };
    learn(*night.myGladiatorObject, game::TomeOfTalents::NIGHT_BONUS);
    learn(*night.enemyGladiatorObject, game::TomeOfTalents::COLD_PENALTY);
    frames(10);
    open(game::SceneNames::BATTLE_INTRO_SCENE);
    frames(60 * 3);
    press("ButtonWeather");
    frames(30);
    shot("crest.png");
}

}  // namespace
