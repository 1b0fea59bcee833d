#include "game/characters/GladiatorObject.h"
#include "game/globals/GameData.h"
#include "game/globals/GlobalVars.h"
#include "game/globals/SceneNames.h"

#include "support/ScreenshotStage.h"

namespace {

// The level-up night as the player sees it: the strike as the view rises from the camp, the
// statistics with one orb spent, and the talent tree with a talent shown.
using LevelUpScreenshot = harness::ScreenshotStage;

TEST_F(LevelUpScreenshot, StrikeStatisticsAndTalents) {
    game::GlobalVars::get().createNewGameData();
    game::GameData& game = *game::GlobalVars::get().gameData;
    game.setupNewGladiatorObject(true);
    game.setupNewCampaign();
    game.currentHour = 21;
    game::GladiatorObject& hero = *game.myGladiatorObject;
    hero.setCharacterClass("WARRIOR", "FIGHTER");
    hero.characterLevel = 4;
    hero.powerOrbs = 0;
    hero.updateGladiatorStats();
    open(game::SceneNames::LEVELUP_SCENE);
    frames(46);
    shot("levelup_strike.png");
    frames(120);
    press("ButtonVitality");
    frames(30);
    shot("levelup_stats.png");
    press("ButtonAgility");
    frames(20);
    press("ButtonContinue");
    frames(60);
    shot("levelup_tree_choice.png");
    press("ButtonSurvivalTree");
    frames(20);
    press("TalentButton2_1");
    frames(40);
    shot("levelup_talents.png");
}

}  // namespace
