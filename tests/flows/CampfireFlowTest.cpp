// The campfire at the end of a day: resting (the clock moves on to the night, one new day, the
// hub), the end-of-day panel of a day ended by force, the game-over summary of a permadeath
// death and of a boss rush, and the backdrop by the hour.

#include "game/characters/GladiatorObject.h"
#include "game/globals/GameData.h"
#include "game/globals/GlobalVars.h"
#include "game/globals/SceneNames.h"
#include "game/globals/SettingsData.h"
#include "game/menus/CampfireScene.h"
#include "game/panels/YouMustRestPanel.h"
#include "game/tomes/GameModes.h"

#include "support/CampaignFixture.h"
#include "support/GameWorld.h"

#include "engine/audio/AudioMixer.h"
#include "engine/core/Translation.h"
#include "engine/ui/Label.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using game::CampfireScene;
using game::GlobalVars;
using game::SceneNames;
using game::YouMustRestPanel;

// Each test sets the day's flags on the current game data, opens the campfire scene, advances
// simulated time and reads back the scene, its panel and the game data. The flags must be set
// before open(), because the choice between going straight to sleep, the end-of-day panel and the
// game-over summary is already made when open() returns. The sound helper searches the mixer's
// play log, which SetUp clears last so that sounds of the setup don't count. Tests that loop over
// cases call SetUp again, so that a case doesn't inherit the day, hour or flags left by the one
// before. Game mode and settings live in singletons that outlast a test.
bool playedKey(std::string_view key) {
    for (const auto& record : engine::AudioMixer::get().playLog())
        if (record.tag == key) return true;
    return false;
}

struct CampfireFlow : ::testing::Test {
    // The member has the same name as the namespace. Inside the fixture "game::" still finds the
    // namespace, because lookup before "::" ignores variables, while a plain "game" is this world.
    harness::GameWorld game;

    // Also called by hand at the top of loop passes, so it must leave a usable campaign even when
    // the previous pass ended in another scene. Clearing the sounds has to stay the last step, or
    // playedKey could find a sound from settling the campaign.
    void SetUp() override {
        harness::settleCampaign(game, harness::beginCampaign());
        data().readyToBeginNextDay = false;
        hero().characterName = "Aurelia";
        game.clearSounds();
    }
    // The boss rush test changes the mode in a singleton, so it is put back here even when a fatal
    // assertion ends that test early.
    void TearDown() override { game::GameModes::get().setGameMode(game::GameModes::gameModes::SOLO_CORVALON3); }
    // Looked up through GlobalVars on each call, so it follows the current game after SetUp begins
    // another campaign or a death discards the old one. A kept reference could refer to the old
    // game.
    game::GameData& data() { return *GlobalVars::get().gameData; }
    game::GladiatorObject& hero() { return *data().myGladiatorObject; }
    // An ASSERT can't be used in a function that returns a value, so a wrong scene type is only
    // recorded here and callers must stop on null themselves. The two frames let the scene settle
    // before its state is read.
    CampfireScene* open() {
        auto* scene = dynamic_cast<CampfireScene*>(game.openScene(SceneNames::CAMPFIRE_SCENE));
        EXPECT_NE(scene, nullptr);
        game.stepFrames(2);
        return scene;
    }
};

TEST_F(CampfireFlow, RestingPassesOneNightAndOpensTheHubOnTheNextDay) {
    struct Row {
        int hour;
        bool wrapped;  // the clock passed midnight without a new day
        double night;
        const char* why;
    };
    const Row rows[] = {
        {21, false, CampfireScene::NIGHT_TIME, "an evening rest: the clock moves on to 22 first"},
        {9, false, CampfireScene::NIGHT_TIME, "a morning rest"},
        {1, true, CampfireScene::LONG_NIGHT_TIME, "after midnight the night is longer"},
    };
    // The three rows cover an hour before bedtime, a morning hour and an hour past midnight. In
    // each the clock ends at bedtime and the day number rises by one; only the length of the night
    // differs.
    for (const Row& r : rows) {
        SCOPED_TRACE(r.why);
        SetUp();
        data().currentHour = r.hour;
        // This flag, not the hour alone, stands for a clock that has wrapped. At 1 with the flag
        // set, the day number has not risen yet, so the rest still owes one day.
        data().readyToBeginNextDay = r.wrapped;
        const int day = data().currentDay;
        CampfireScene* fire = open();
        ASSERT_NE(fire, nullptr);
        EXPECT_FALSE(fire->getYouMustRestPanel()->isVisible()) << "no question and no panel";
        EXPECT_EQ(fire->nightsBegun, 1);
        EXPECT_EQ(data().currentHour, CampfireScene::BEDTIME_HOUR) << "also after midnight";
        EXPECT_EQ(fire->backdropPath(), CampfireScene::backdropFor(data().currentHour));
        EXPECT_TRUE(playedKey("OwlHoot"));
        EXPECT_TRUE(fire->getSleepyZ()->isVisible());
        // The two steps bracket the end of the night: 0.1 s before it the old day must still hold,
        // 0.1 s after it the new one. Frames already run by open() may count towards the night, so
        // the margin has to stay larger than those two frames.
        game.advanceSeconds(r.night - 0.1);
        EXPECT_EQ(data().currentDay, day) << "still the night";
        game.advanceSeconds(0.2);
        EXPECT_EQ(data().currentDay, day + 1);
        EXPECT_EQ(data().currentHour, 6);
        EXPECT_FALSE(data().enforcedSlumber);
        EXPECT_TRUE(data().returnFromOverworld);
        // The extra seconds cover the change to the hub, and the day is read again there because
        // arriving in the hub must not begin a second day.
        game.advanceSeconds(5.0);
        EXPECT_EQ(game.currentSceneName(), SceneNames::BATTLE_CARAVAN_SCENE);
        EXPECT_EQ(data().currentDay, day + 1) << "exactly one new day";
    }
}

TEST_F(CampfireFlow, ALostFightShowsTheEndOfDayPanelBeforeTheNight) {
    data().currentHour = 8;
    data().enforcedSlumber = true;
    // With the pay marked as already given, the night must leave the gold alone, which is what the
    // comparison with the amount taken before the scene opens relies on.
    data().newDayGoldGiven = true;  // nothing re-armed the pay today
    data().inCombat = true;
    const std::int64_t gold = hero().gold;
    const int day = data().currentDay;
    CampfireScene* fire = open();
    ASSERT_NE(fire, nullptr);
    YouMustRestPanel* panel = fire->getYouMustRestPanel();
    ASSERT_TRUE(panel->isVisible());
    EXPECT_FALSE(panel->gameOver);
    EXPECT_EQ(panel->mainText()->getText(), engine::tr("YOUR_DAY_IS_OVER"));
    EXPECT_EQ(panel->descText()->getText(), engine::tr("YOU_MUST_REST_DESC"));
    EXPECT_FALSE(data().inCombat);
    EXPECT_FALSE(panel->exitButton()->isVisible()) << "the way on comes after a second";
    EXPECT_EQ(fire->nightsBegun, 0) << "the panel leads on, not the campfire";
    game.advanceSeconds(YouMustRestPanel::BUTTONS_DELAY + 0.1);
    EXPECT_TRUE(panel->exitButton()->isVisible());
    EXPECT_TRUE(playedKey("QuestFlourish4"));
    // The button is showing but nobody presses it, so time alone must not start the night.
    game.advanceSeconds(5.0);
    EXPECT_EQ(data().currentDay, day) << "the panel waits for the player";

    // The press hides the button and starts the night directly; the count of nights goes from 0 to
    // 1 and the clock to bedtime before the test advances time again.
    ASSERT_TRUE(game.pressButton("ButtonExit"));
    EXPECT_FALSE(panel->exitButton()->isVisible());
    EXPECT_EQ(fire->nightsBegun, 1);
    EXPECT_EQ(data().currentHour, CampfireScene::BEDTIME_HOUR);
    game.advanceSeconds(CampfireScene::NIGHT_TIME + 0.1);
    EXPECT_EQ(data().currentDay, day + 1);
    EXPECT_FALSE(data().enforcedSlumber);
    EXPECT_EQ(hero().gold, gold) << "no pay: the pay was not re-armed";
    game.advanceSeconds(5.0);
    EXPECT_EQ(game.currentSceneName(), SceneNames::BATTLE_CARAVAN_SCENE);
}

// Both flags are set here. The wrapped clock takes precedence over the forced end of the day, so
// the panel is skipped and the longer night begins during opening.
TEST_F(CampfireFlow, ADayEndedByForceAfterMidnightSleepsAtOnce) {
    data().enforcedSlumber = true;
    data().readyToBeginNextDay = true;
    data().currentHour = 1;
    const int day = data().currentDay;
    CampfireScene* fire = open();
    ASSERT_NE(fire, nullptr);
    EXPECT_FALSE(fire->getYouMustRestPanel()->isVisible());
    EXPECT_EQ(fire->nightsBegun, 1);
    game.advanceSeconds(CampfireScene::LONG_NIGHT_TIME + 0.1);
    EXPECT_EQ(data().currentDay, day + 1);
}

TEST_F(CampfireFlow, APermadeathDeathSummarisesTheRunAndLeadsToTheTitle) {
    struct Row {
        int chapter;
        int beaten;
        const char* why;
    };
    // The chapter names the next champion to face: one fewer have fallen.
    const Row rows[] = {{1, 0, "a first-chapter death beat no champion"}, {6, 5, "five champions beaten"}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.why);
        SetUp();
        data().permadeathMode = true;
        data().characterDiedForever = true;
        data().enforcedSlumber = true;
        data().currentChapter = r.chapter;
        // Day 7 and a record of 9 wins and 1 loss must come out as "7" and "9 - 1" in the summary
        // below.
        data().currentDay = 7;
        hero().fightsWon = 9;
        hero().fightsLost = 1;
        const int day = data().currentDay;
        CampfireScene* fire = open();
        ASSERT_NE(fire, nullptr);
        YouMustRestPanel* panel = fire->getYouMustRestPanel();
        ASSERT_TRUE(panel->isVisible());
        EXPECT_TRUE(panel->gameOver);
        EXPECT_EQ(panel->mainText()->getText(), engine::tr("YOU_HAVE_DIED") + ".");
        const std::string desc = panel->descText()->getText();
        // The description joins several sentences, so each part is searched for on its own.
        // Chapter 6 gives 5 here and chapter 1 gives 0.
        EXPECT_NE(desc.find(engine::format(engine::tr("YOU_HAVE_DIED_D_DESC"), {std::to_string(r.beaten)})), std::string::npos)
            << desc;
        EXPECT_NE(desc.find(engine::format(engine::tr("YOU_HAVE_DIED_C_DESC"), {"7", "9 - 1"})), std::string::npos) << desc;
        EXPECT_NE(desc.find(engine::tr("GAME_DIFFICULTY") + " : " + engine::tr("DIFF_NORMAL")), std::string::npos) << desc;
        game.advanceSeconds(YouMustRestPanel::BUTTONS_DELAY + 0.1);
        EXPECT_TRUE(playedKey("DeathFlourish3"));
        EXPECT_FALSE(panel->doneButton()->isVisible());
        // Leaving takes two presses: the exit button only reveals the done button, and that one
        // leads to the title.
        ASSERT_TRUE(game.pressButton("ButtonExit"));
        EXPECT_TRUE(panel->doneButton()->isVisible()) << "only DONE is left";
        EXPECT_EQ(fire->nightsBegun, 0) << "no night after a death";
        game.advanceSeconds(0.3);
        ASSERT_TRUE(game.pressButton("ButtonDone"));
        game.advanceSeconds(4.0);
        EXPECT_EQ(game.currentSceneName(), SceneNames::TITLE_SCENE);
        // The title needs a game data object too, and the next line reads through the pointer. Day
        // 0 tells a fresh game from the dead one, which stood at 7, and from one that had slept on
        // to 8.
        ASSERT_NE(GlobalVars::get().gameData, nullptr);
        EXPECT_EQ(GlobalVars::get().gameData->currentDay, 0) << "the dead game is discarded, no day was begun";
        (void)day;
    }
}

TEST_F(CampfireFlow, ALostBossRushShowsItsSummaryAndRecordsTheBestRun) {
    game::GameModes::get().setGameMode(game::GameModes::gameModes::BOSS_RUSH);
    // The best round is kept in the settings singleton, so it is set to 0 first; otherwise a
    // stored 6 or more could hide whether this run was recorded.
    game::SettingsData::get().bossRushBestRound = 0;
    data().permadeathMode = true;
    data().characterDiedForever = true;
    data().enforcedSlumber = true;
    data().bossRushChampionName = "Gorgax";
    data().bossRushTotalRounds = 6;
    CampfireScene* fire = open();
    ASSERT_NE(fire, nullptr);
    YouMustRestPanel* panel = fire->getYouMustRestPanel();
    EXPECT_TRUE(panel->gameOver);
    EXPECT_EQ(panel->mainText()->getText(), engine::tr("BOSS_RUSH_COMPLETE_HEADER"));
    // The whole text is compared, so no part of the ordinary death summary may be added, although
    // the permadeath flags are set as well.
    EXPECT_EQ(panel->descText()->getText(), engine::format(engine::tr("BOSS_RUSH_COMPLETE_MAIN"), {"Gorgax", "6"}));
    EXPECT_EQ(game::SettingsData::get().bossRushBestRound, 6);
    EXPECT_EQ(game::SettingsData::get().bossRushBestChampion, "Gorgax");
}

TEST_F(CampfireFlow, TheStarsFollowTheParticlesSettingAndTheBackdropTheHour) {
    for (const bool particles : {true, false}) {
        SCOPED_TRACE(particles);
        SetUp();
        // Set after SetUp and before open(), so that the scene starts with this value.
        game::SettingsData::get().doParticles = particles;
        CampfireScene* fire = open();
        ASSERT_NE(fire, nullptr);
        EXPECT_EQ(fire->getStarfield()->isVisible(), particles);
    }
    // The loop ends with the setting off, and the singleton would carry that into later tests.
    game::SettingsData::get().doParticles = true;
    struct Row {
        int hour;
        const char* picture;
    };
    // The hours sit on both sides of each change: day to dusk between 16 and 17, dusk to night
    // between 19 and 20. Hour 1 shows that the small hours count as night although the number is
    // below 6.
    const Row rows[] = {{6, "campfire_day.png"},   {16, "campfire_day.png"},   {17, "campfire_dusk.png"},
                        {19, "campfire_dusk.png"}, {20, "campfire_night.png"}, {1, "campfire_night.png"}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.hour);
        EXPECT_EQ(CampfireScene::backdropFor(r.hour), std::string("graphics/backgrounds/corvalon3/") + r.picture);
    }
}

}  // namespace
