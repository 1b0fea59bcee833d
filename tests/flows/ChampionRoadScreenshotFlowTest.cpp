/*
 * Puts the champion road's screens into chosen campaign states and saves a picture of each. Each
 * picture follows the same path: begin an armed campaign, write the chapter and other fields on
 * the returned game data, open the scene, let a fixed number of frames run and take the shot. The
 * fields have to be written before the scene opens, and the frame counts choose the moment of the
 * animation that is caught.
 */
#include "game/characters/GladiatorObject.h"
#include "game/globals/GameData.h"
#include "game/globals/SceneNames.h"
#include "game/globals/SettingsData.h"
#include "game/globals/RewardEntry.h"
#include "game/tomes/TomeOfChampions.h"

#include "support/CampaignFixture.h"
#include "support/ScreenshotStage.h"

namespace {

// The champion road's screens as a player sees them.
using ChampionRoadScreenshot = harness::ScreenshotStage;

TEST_F(ChampionRoadScreenshot, TowerAndEntrance) {
    game::GameData& g = harness::beginArmedCampaign(12);
    g.currentChapter = 7;
    // Chapter 7's champion counts as already met. At a first meeting the tower goes on to the
    // entrance by itself, which could put another scene in the picture.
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

TEST_F(ChampionRoadScreenshot, ChampionDefeatedAndRewards) {
    game::GameData& g = harness::beginArmedCampaign(14);
    g.currentChapter = 7;
    // A returned value would mean the champion could not be set up. This has to pass first,
    // because the next step writes to the enemy object.
    ASSERT_FALSE(g.setupArenaChampion().has_value());
    // Replaces the champion's own rewards, so the picture shows exactly these two entries.
    g.enemyGladiatorObject->rewardsArray = {
        game::RewardEntry{"InvItem", {std::int64_t{1008}, std::int64_t{0}, std::int64_t{0}, std::int64_t{1}}},
        game::RewardEntry{"InvItem", {std::int64_t{11002}, std::int64_t{0}, std::int64_t{0}, std::int64_t{6}}}};
    g.inCombat = false;  // as the battle's end leaves it
    open(game::SceneNames::CHAMPION_DEFEATED_SCENE);
    frames(60 * 8);
    shot("champion_rewards.png");
}

TEST_F(ChampionRoadScreenshot, StoryCardsAndEnding) {
    game::GameData& story = harness::beginArmedCampaign(1);
    story.myGladiatorObject->characterName = "Aurelia";
    open(game::SceneNames::CORVALON3_INTRO_SCENE);
    frames(60 * 6);
    shot("opening_story.png");

    game::GameData& card = harness::beginArmedCampaign(9);
    card.currentChapter = 7;
    open(game::SceneNames::CHAPTER_INTRO_SCENE);
    frames(60 * 8);
    shot("chapter_card.png");

    game::GameData& end = harness::beginArmedCampaign(30);
    end.myGladiatorObject->characterName = "Aurelia";
    end.currentChapter = 25;
    open(game::SceneNames::ENDGAME_WIN_SCENE);
    frames(60 * 7);
    shot("ending.png");

    game::GameData& summary = harness::beginArmedCampaign(30);
    summary.currentChapter = 25;
    summary.endGameReached = true;
    open(game::SceneNames::ENDGAME_SUMMARY_SCENE);
    frames(60 * 3);
    shot("end_summary.png");
}

}  // namespace
