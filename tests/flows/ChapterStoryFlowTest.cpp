// The story's screens: the opening story's two scenes to the chapter 1 card, the title card
// that ends once and begins one day from chapter 2 on, the ending's three phases and its
// completion records, and the closing summary's save and road back to the title.

#include "game/characters/GladiatorObject.h"
#include "game/globals/GameBuilds.h"
#include "game/globals/GameData.h"
#include "game/globals/GlobalVars.h"
#include "game/globals/SceneNames.h"
#include "game/globals/SettingsData.h"
#include "game/menus/ChapterIntroScene.h"
#include "game/menus/Corvalon3IntroScene.h"
#include "game/menus/EndGameSummaryScene.h"
#include "game/menus/EndGameWinScene.h"
#include "game/panels/BigHeader.h"
#include "game/tomes/Achievements.h"
#include "game/tomes/TomeOfChampions.h"

#include "support/CampaignFixture.h"
#include "support/GameWorld.h"

#include "engine/anim/AnimationPlayer.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/Translation.h"
#include "engine/render/Node2D.h"
#include "engine/ui/Label.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

using game::GameData;
using game::GlobalVars;
using game::SceneNames;

// Holds one world per test with a hero named Aurelia, and opens story scenes by their type.
// Completion flag and achievements live in the settings singleton, so they are cleared before and
// after each test; otherwise an award from one test would count in the next.
struct ChapterStoryFlow : ::testing::Test {
    harness::GameWorld world;

    void SetUp() override {
        harness::startCampaignDay(world);
        settings().showCutscenes = true;
        settings().completedGameOnce = false;
        settings().achievementsArray.clear();
        // Build and both Steam flags are fixed, so that every test records its achievements under
        // the same platform state.
        GlobalVars::get().gameBuild = std::string(game::GameBuilds::DESKTOP);
        GlobalVars::get().steamLoggedIn = true;
        GlobalVars::get().steamStatsReceived = true;
        data().myGladiatorObject->characterName = "Aurelia";
        // Comes last, so that sounds played while the campaign was starting do not satisfy a later
        // playedSound check.
        world.clearSounds();
    }
    void TearDown() override {
        settings().showCutscenes = true;
        settings().completedGameOnce = false;
        settings().achievementsArray.clear();
    }
    static game::SettingsData& settings() { return game::SettingsData::get(); }
    static GameData& data() { return *GlobalVars::get().gameData; }
    // Looks the key up in the settings' list of achievements, by exact match.
    static bool awarded(std::string_view key) {
        const auto& a = settings().achievementsArray;
        return std::find(a.begin(), a.end(), key) != a.end();
    }
    template <typename T>
    T* open(std::string_view name) {
        // Null when the scene that came up is not a T. That is recorded as a failure but does not
        // stop the caller.
        auto* scene = dynamic_cast<T*>(world.openScene(name));
        EXPECT_NE(scene, nullptr);
        world.stepFrames(1);
        return scene;
    }
    // Waits for the button, then presses it.
    bool pressWhenShown(std::string_view name, double most = 10) {
        // Game time moves in steps of 0.1 seconds, about a hundred tries by default. A missing,
        // hidden or disabled button just costs another step, and running out of time gives false,
        // so a caller's ASSERT fails instead of the test hanging.
        for (double t = 0; t < most; t += 0.1) {
            game::JEXButton* b = world.findButton(name);
            if (b != nullptr && b->isVisibleInTree() && !b->isDisabled()) return world.pressButton(name);
            world.advanceSeconds(0.1);
        }
        return false;
    }
};

// Follows a new player from the first story scene to the hub. Each screen is left through its own
// continue button, and the day must be the same at the end as on the card.
TEST_F(ChapterStoryFlow, TheOpeningStoryLeadsThroughTwoScenesToTheFirstCardAndTheHubWithoutANewDay) {
    auto* story = open<game::Corvalon3IntroScene>(SceneNames::CORVALON3_INTRO_SCENE);
    ASSERT_NE(story, nullptr);
    EXPECT_TRUE(world.playedSound("intro_theme"));
    world.advanceSeconds(2.0);
    // The far layer scrolls at 15 units a second, each nearer one 15 more.
    EXPECT_NEAR(story->layerOffset(0) * 2, story->layerOffset(1), 0.5);
    // The fourth layer scrolls at 60 units a second against 15 for the far one: after two seconds
    // about 120 against 30. Comparing ratios keeps the check independent of the exact number of
    // frames run.
    EXPECT_NEAR(story->layerOffset(3), story->layerOffset(0) * 4, 1.0);
    EXPECT_EQ(story->header()->getMainText()->getText(), engine::tr("CORVALON_III"));
    ASSERT_TRUE(pressWhenShown("ButtonContinue"));
    EXPECT_EQ(story->phase, 2);
    EXPECT_TRUE(story->scene2()->isVisible());
    EXPECT_FALSE(story->scene1()->isVisible());
    ASSERT_TRUE(pressWhenShown("ButtonContinue"));
    // Stops short of the half second that the second scene waits before it hands over; the next
    // wait goes well beyond it.
    world.advanceSeconds(0.4);
    EXPECT_EQ(GlobalVars::get().currentSceneName, SceneNames::CORVALON3_INTRO_SCENE) << "half a second first";
    world.advanceSeconds(1.5);
    EXPECT_EQ(GlobalVars::get().currentSceneName, SceneNames::CHAPTER_INTRO_SCENE);
    world.advanceSeconds(1.5);
    EXPECT_TRUE(world.playedSound("first_chapter_theme")) << "the orchestral track for a level 1 hero";
    // Read while the card is showing and before it ends, since the card's end is where later
    // chapters begin their new day.
    const int day = data().currentDay;
    ASSERT_TRUE(pressWhenShown("ButtonContinue"));
    world.advanceSeconds(2.0);
    EXPECT_EQ(GlobalVars::get().currentSceneName, SceneNames::BATTLE_CARAVAN_SCENE);
    EXPECT_EQ(data().currentDay, day) << "chapter 1's day was begun with the campaign";
}

// Ends one card in three ways in a row and checks that only the first counts. A second ending
// would begin another day and cost the player one.
TEST_F(ChapterStoryFlow, ACardEndsOnceBeginsOneDayAndFixesTheChampionsLevel) {
    data().currentChapter = 7;
    data().myGladiatorObject->characterLevel = 9;
    const int day = data().currentDay;
    auto* card = open<game::ChapterIntroScene>(SceneNames::CHAPTER_INTRO_SCENE);
    ASSERT_NE(card, nullptr);
    // Name and level are already set when the card has only just opened, before any button is
    // pressed.
    EXPECT_EQ(data().championName, engine::tr("BATTLEMAIDEN_ANNA"));
    EXPECT_GT(data().championLevel, 4);
    world.advanceSeconds(2.0);
    EXPECT_EQ(card->header()->getMainText()->getText(), engine::tr("CHAPTER") + " VII");
    EXPECT_EQ(card->header()->getSubText()->getText(), engine::tr("CHAPTER_TITLE_7"));
    EXPECT_TRUE(world.playedSound("chapter_theme"));
    ASSERT_TRUE(pressWhenShown("ButtonContinue"));
    // The press above has already ended the card. The two direct calls stand for the cut-scene
    // running out and for a second click arriving during the change of screen.
    card->cutsceneComplete();
    card->onButtonPressed(card->continueButton(), "ButtonContinue", {});
    EXPECT_EQ(card->endings, 1);
    world.advanceSeconds(2.0);
    EXPECT_EQ(data().currentDay, day + 1) << "one new day, not two";
    EXPECT_EQ(GlobalVars::get().currentSceneName, SceneNames::BATTLE_CARAVAN_SCENE);
}

// Calls the recording directly, without playing the ending, once per class. Every row starts from
// cleared settings, so an award seen in it can only come from its own class.
TEST_F(ChapterStoryFlow, TheEndingRecordsTheCompletionOnceAndItsClassAchievement) {
    struct Row {
        const char* classKey;
        bool automaton;
        const char* achievement;
        const char* why;
    };
    const Row rows[] = {
        {"KNIGHT", false, "ACH_COMPLETE_GAME_KNIGHT", "a knight"},
        {"rogue", false, "ACH_COMPLETE_GAME_ROGUE", "the class key is compared in upper case"},
        {"PARAGON", false, "", "a paragon has no completion achievement"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.why);
        SetUp();
        data().myGladiatorObject->characterClassName = r.classKey;
        game::EndGameWinScene::recordCompletion();
        EXPECT_TRUE(data().endGameReached);
        EXPECT_TRUE(settings().completedGameOnce);
        EXPECT_FALSE(awarded("ACH_COMPLETE_GAME_AUTOMATON"));
        // Exactly the row's own key may be awarded. For the rogue that makes the knight and
        // warrior checks expect false; the paragon's empty text equals none of the keys, so all
        // three expect false.
        for (const char* key : {"ACH_COMPLETE_GAME_KNIGHT", "ACH_COMPLETE_GAME_ROGUE", "ACH_COMPLETE_GAME_WARRIOR"})
            EXPECT_EQ(awarded(key), std::string_view(key) == r.achievement) << key;
    }
}

// Runs from the ending through the summary to the title screen, with both difficulties at 8 so
// that the top achievement is due on the way.
TEST_F(ChapterStoryFlow, TheEndingPlaysItsThreePhasesEvenWithCutScenesOffThenTheSummarySavesAndExits) {
    // Set after SetUp, which turns cut-scenes on. Off is the harder case, because the ending has
    // to play all the same.
    settings().showCutscenes = false;
    data().currentChapter = 25;
    data().gameDifficultyLevel = 8;
    data().bossDifficultyLevel = 8;
    auto* ending = open<game::EndGameWinScene>(SceneNames::ENDGAME_WIN_SCENE);
    ASSERT_NE(ending, nullptr);
    world.advanceSeconds(1.5);
    EXPECT_EQ(ending->phase, 1) << "the ending is never skipped";
    EXPECT_TRUE(settings().completedGameOnce);
    auto* bubble = ending->descriptionBubble()->findChild<engine::Label>("Label", false);
    world.advanceSeconds(5.0);
    EXPECT_NE(bubble->getText().find("Aurelia"), std::string::npos) << "the player's name in the text";
    // The ending starts in phase 1, so two presses lead to phases 2 and 3; the third press, after
    // the loop, leaves for the summary.
    for (int phase = 2; phase <= 3; ++phase) {
        ASSERT_TRUE(pressWhenShown("ButtonToBattle"));
        EXPECT_EQ(ending->phase, phase);
        // Each press locks the button again. The next pressWhenShown waits that lock out, because
        // it skips disabled buttons.
        EXPECT_TRUE(ending->battleButton()->isDisabled()) << "2.5 s before the next CONTINUE";
    }
    ASSERT_TRUE(pressWhenShown("ButtonToBattle"));
    world.advanceSeconds(2.0);
    EXPECT_EQ(GlobalVars::get().currentSceneName, SceneNames::ENDGAME_SUMMARY_SCENE);
    // Fetched from the tree because the game itself changed to this scene; open() would start a
    // second one.
    auto* summary = dynamic_cast<game::EndGameSummaryScene*>(world.tree().getCurrentScene());
    ASSERT_NE(summary, nullptr);
    world.advanceSeconds(2.0);
    EXPECT_TRUE(summary->saved);
    EXPECT_TRUE(awarded("ACH_COMPLETE_GAME_HELLSCAPE")) << "both difficulties at the top";
    ASSERT_TRUE(pressWhenShown("ButtonToBattle"));
    world.advanceSeconds(3.0);
    EXPECT_EQ(GlobalVars::get().currentSceneName, SceneNames::TITLE_SCENE);
}

TEST_F(ChapterStoryFlow, NoTopDifficultyAchievementBelowTheTopChampionDifficulty) {
    data().endGameReached = true;
    // Game difficulty stays at the 8 that earned the award in the test above. Only the champion
    // difficulty is one lower, so it alone must hold the award back.
    data().gameDifficultyLevel = 8;
    data().bossDifficultyLevel = 7;
    open<game::EndGameSummaryScene>(SceneNames::ENDGAME_SUMMARY_SCENE);
    world.advanceSeconds(2.0);
    EXPECT_FALSE(awarded("ACH_COMPLETE_GAME_HELLSCAPE"));
}

}  // namespace
