// The town hub: a new campaign arrives, the new-day panel greets it, the backdrop follows the
// hour, each button leads to its screen (or is refused while that screen is not built, the hub
// staying usable), and the manual save writes a save that loads.

#include "game/buttons/JEXButton.h"
#include "game/characters/GladiatorObject.h"
#include "game/globals/GameData.h"
#include "game/globals/GlobalVars.h"
#include "game/globals/SaveGamesData.h"
#include "game/globals/SceneNames.h"
#include "game/globals/SettingsData.h"
#include "game/menus/BattleCaravanScene.h"
#include "game/framework/Transition.h"
#include "game/misc/NotificationPopup.h"
#include "game/utils/Music.h"
#include "game/tomes/TomeOfTime.h"

#include "support/CampaignFixture.h"
#include "support/GameWorld.h"
#include "support/HoverReason.h"

#include "engine/anim/AnimationPlayer.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/SceneTree.h"
#include "engine/core/Translation.h"
#include "engine/ui/Label.h"

#include <gtest/gtest.h>

namespace {

using game::BattleCaravanScene;
using game::GlobalVars;
using game::SceneNames;

// Each test gets its own world, log capture and campaign. The world is declared first, so it is
// built before the capture starts and outlives it.
struct HubFlow : ::testing::Test {
    harness::GameWorld game;
    engine::LogCapture console;

    // The name set here is what the save test expects to read back from disk, so it has to differ
    // from whatever a blank gladiator carries.
    void SetUp() override {
        harness::beginCampaign();
        hero().characterName = "Aurelia";
    }
    // Looks the campaign up through the globals on each call instead of keeping a reference, so it
    // follows a replaced campaign. It needs beginCampaign to have run, since the pointer is
    // dereferenced unchecked.
    game::GameData& data() { return *GlobalVars::get().gameData; }
    game::GladiatorObject& hero() { return *data().myGladiatorObject; }
    // Returns null when the opened scene is not the hub, which is why callers assert on the
    // result. The three seconds pass before the return, so callers see the hub after its opening
    // animations; a test that needs the first frames must open the scene itself.
    BattleCaravanScene* openHub() {
        auto* hub = dynamic_cast<BattleCaravanScene*>(game.openScene(SceneNames::BATTLE_CARAVAN_SCENE));
        game.advanceSeconds(3.0);
        return hub;
    }
    // Past the new-day panel to the button column.
    BattleCaravanScene* openHubColumn() {
        // The greeting shows only on some arrivals, so the press is made only when the panel is
        // visible. The two frames afterwards let the press take effect before the caller looks at
        // the column.
        BattleCaravanScene* hub = openHub();
        if (hub != nullptr && hub->getNewDayPanel()->isVisible()) {
            game.advanceSeconds(0.3);
            game.pressButton("ButtonBeginNewDay");
            game.stepFrames(2);
        }
        return hub;
    }
    // The assertion leaves only this helper, not the calling test: a refused press is recorded as
    // a failure and the test then carries on with its next line.
    void press(std::string_view name) {
        game.advanceSeconds(0.3);
        ASSERT_TRUE(game.pressButton(name)) << name;
    }
};

TEST_F(HubFlow, ANewCampaignIsGreetedByTheNewDayAndThenTheColumn) {
    // This flag asks for the greeting. The hub takes it down again on showing the panel, which is
    // checked below, so the same day is not greeted twice.
    data().readyToBeginNextDay = true;
    data().currentHour = 9;
    BattleCaravanScene* hub = openHub();
    ASSERT_NE(hub, nullptr);
    EXPECT_EQ(hub->getName(), "BattleCaravanScene") << "the mini panel finds the hub by this name";
    EXPECT_TRUE(hub->getNewDayPanel()->isVisible());
    EXPECT_FALSE(hub->getButtonsContainer()->isVisible()) << "the column waits for READY";
    EXPECT_FALSE(data().readyToBeginNextDay);
    EXPECT_EQ(hub->getNewDayPanel()->findChild<engine::Label>("Label")->getText(), engine::format(engine::tr("NEW_DAY_BEGINS"), {std::to_string(data().currentDay)}));
    EXPECT_EQ(game.labelText("ChampionsDefeated"), engine::tr("CHAMPIONS_DEFEATED_NONE"));
    EXPECT_TRUE(game.playedSound("TibetanHit"));
    EXPECT_EQ(data().enemyGladiatorObject, nullptr);
    EXPECT_EQ(data().getAreaType(), "BATTLE_CARAVAN");

    press("ButtonBeginNewDay");
    EXPECT_FALSE(hub->getNewDayPanel()->isVisible());
    EXPECT_TRUE(hub->getButtonsContainer()->isVisible());
    EXPECT_TRUE(hub->getSaveButton()->isVisible());
    EXPECT_NE(hub->findChild("DoomsdayClock"), nullptr) << "the clock has its place";
    EXPECT_EQ(game.findButton("ButtonBors")->getText(), engine::tr("BATTLE_MART"));
    EXPECT_EQ(game.findButton("ButtonPortal")->getText(), engine::tr("CHALLENGE_NEXT"));
    EXPECT_TRUE(game.findButton("ButtonCampfire")->isDisabled()) << "no level-up is due";

    // Day 1 is neither even nor divisible by 3: the second hub track.
    ASSERT_EQ(data().currentDay, 1);
    game.advanceSeconds(2.0);
    // The lookup gives an optional, so it is asserted before being dereferenced in the sound
    // check.
    const auto track = game::Music::getMusicName(game::Music::HUB_TRACK_2);
    ASSERT_TRUE(track.has_value());
    EXPECT_TRUE(game.playedSound(*track));
    EXPECT_EQ(game.currentSceneName(), SceneNames::BATTLE_CARAVAN_SCENE);
}

TEST_F(HubFlow, TheAnimationsCarryTheNewDayTheColumnAndTheManualSave) {
    data().readyToBeginNextDay = true;
    BattleCaravanScene* hub = openHub();
    ASSERT_NE(hub, nullptr);
    engine::Control* column = hub->getButtonsContainer();
    auto* panel = dynamic_cast<engine::Control*>(hub->getNewDayPanel());
    ASSERT_NE(panel, nullptr);
    // The opening animations have had three seconds and may be over, so the checks here ask for
    // the assigned animation and its end values. Further down, where an animation must still be
    // running, the current one is asked for.
    EXPECT_EQ(hub->getNewDayAnimations()->getAssignedAnimation(), "ShowNewDayPanel");
    EXPECT_FLOAT_EQ(panel->getModulate().a, 1.0f) << "the panel has come fully on screen";
    EXPECT_FLOAT_EQ(panel->getPosition().y, 110.0f) << "and risen to its place";
    EXPECT_EQ(hub->getButtonsAnimations()->getAssignedAnimation(), "ButtonsAppear");
    // The loop relies on each child of the column being a CanvasItem, because the cast result is
    // used without a null check.
    for (engine::Node* b : column->getChildren()) {
        SCOPED_TRACE(b->getName());
        EXPECT_FLOAT_EQ(dynamic_cast<engine::CanvasItem*>(b)->getModulate().a, 1.0f) << "every button has appeared";
    }

    press("ButtonBeginNewDay");
    // Two frames are enough to start the fade but not to finish it, so the alpha must still be
    // below 1 here. Half a second later the fade has to be over.
    game.stepFrames(2);
    EXPECT_EQ(hub->getScreenAnimations()->getCurrentAnimation(), "FadeInButtons");
    EXPECT_TRUE(column->isVisible());
    EXPECT_LT(hub->getButtonsContainer()->getModulate().a, 1.0f) << "the column fades in";
    game.advanceSeconds(0.5);
    EXPECT_FALSE(hub->getScreenAnimations()->isPlaying());
    EXPECT_FLOAT_EQ(column->getModulate().a, 1.0f);
    EXPECT_FLOAT_EQ(hub->getSaveButton()->getModulate().a, 1.0f);

    // The campfire refuses without a level-up, but its caption stays readable.
    game::JEXButton* campfire = game.findButton("ButtonCampfire");
    ASSERT_TRUE(campfire->isDisabled());
    const engine::Color caption = campfire->getLabel()->getModulate();
    EXPECT_GE(caption.a, 0.9f);
    // Brightness is taken as the mean of the three channels: 0.6, 0.5 and 0.4 would just pass with
    // 0.5, while a caption greyed to 0.3 in each would fail.
    EXPECT_GE((caption.r + caption.g + caption.b) / 3.0f, 0.5f);

    press("ButtonSaveGame");
    game.stepFrames(2);
    EXPECT_EQ(hub->getManualSaveAnimations()->getCurrentAnimation(), "SavingGame");
    // The save is looked at twice. About 0.4 s in, the column is gone, the button is locked and
    // the sound has not played; 1.2 s later all of that is reversed. The animation therefore has
    // to end between roughly 0.4 and 1.6 s after the press.
    game.advanceSeconds(0.4);
    EXPECT_FALSE(column->isVisible()) << "the column has faded out";
    EXPECT_TRUE(hub->getSaveButton()->isVisible()) << "the save button stays while saving";
    EXPECT_TRUE(hub->getSaveButton()->isDisabled());
    EXPECT_GE(hub->getSaveButton()->getLabel()->getModulate().a, 0.9f) << "the \"....\" caption shows";
    EXPECT_FALSE(game.playedSound("harrowind_clink"));
    game.advanceSeconds(1.2);
    EXPECT_TRUE(game.playedSound("harrowind_clink")) << "the end of the animation brings the button back";
    EXPECT_FALSE(hub->getSaveButton()->isDisabled());
    EXPECT_TRUE(column->isVisible());
    EXPECT_FLOAT_EQ(column->getModulate().a, 1.0f);
    // The whole animation must produce a single save, not one at its start and another at its end.
    EXPECT_EQ(hub->manualSaves, 1);
}

TEST_F(HubFlow, TheBackdropFollowsTheHour) {
    struct Row {
        int hour;
        bool classic;
        std::string sky, ground, why;
    };
    // The hours sit on both sides of the change after 20: 19 gives the plain night sky and 22 the
    // stars, both over the same night ground. The last row repeats hour 22 with classic art, where
    // the sky goes back to the day picture.
    const std::vector<Row> rows = {
        {12, false, "main_town_sky_day.png", "main_town_day.png", "noon"},
        {19, false, "main_town_sky_night.png", "main_town_night.png", "evening, before the stars"},
        {22, false, "main_town_sky_stars.png", "main_town_night.png", "after hour 20 the stars are out"},
        {22, true, "main_town_sky_day.png", "main_town_night_retro.png", "classic art changes only the ground"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.why);
        // The setting and the hour are put in place before the hub is opened, so that the scene is
        // built from them.
        game::SettingsData::get().useClassicArenas = r.classic;
        data().currentHour = r.hour;
        BattleCaravanScene* hub = openHub();
        ASSERT_NE(hub, nullptr);
        EXPECT_EQ(hub->skyPath(), "graphics/backgrounds/corvalon3/" + r.sky);
        EXPECT_EQ(hub->groundPath(), "graphics/backgrounds/corvalon3/" + r.ground);
    }
    // The settings are reached through a global accessor, so the flag is put back instead of being
    // left to whatever runs next.
    game::SettingsData::get().useClassicArenas = false;
}

TEST_F(HubFlow, EachButtonLeadsToItsScreenOrIsRefusedAndTheHubStaysUsable) {
    struct Row {
        std::string button;
        std::string target;
        // Hours the road costs when its screen opens. With a start at 10, the portal must leave
        // the clock at 13 and the fight selector at 10.
        int hoursLater;
    };
    const std::vector<Row> rows = {
        {"ButtonFightSelector", std::string(SceneNames::FIGHT_SELECTOR_SCENE), 0},
        {"ButtonPortal", std::string(SceneNames::DOOMTREK_INTRO_SCENE), 3},  // only when the tower opens
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.button);
        // Set for every row, because the row before may have moved the clock and the expectation
        // counts from 10.
        data().currentHour = 10;
        openHubColumn();
        // Cleared after the hub has opened, so a refusal found in the log must come from this
        // press.
        console.clear();
        press(r.button);
        game.advanceSeconds(3.0);
        // Whether the target scene is registered decides which half of the checks applies, so the
        // test holds both before and after a screen is added.
        const bool opens = game.tree().hasScene(r.target);
        EXPECT_EQ(data().currentHour, opens ? 10 + r.hoursLater : 10) << "a refused road costs no hours";
        if (opens) {
            EXPECT_EQ(game.currentSceneName(), r.target);
            // The checks below are for a refusal only. The next row opens the hub anew, so nothing
            // needs to lead back from the target screen.
            continue;
        }
        EXPECT_TRUE(console.contains("Screen not available yet: " + r.target));
        EXPECT_EQ(game.currentSceneName(), SceneNames::BATTLE_CARAVAN_SCENE);
        game::JEXButton* again = game.findButton("ButtonSaveGame");
        ASSERT_NE(again, nullptr);
        EXPECT_TRUE(again->isVisibleInTree()) << "the hub stays usable";
    }
}

TEST_F(HubFlow, TheBackdropChangesWhenTheHourDoesWhileTheHubIsOnScreen) {
    data().currentHour = 12;
    BattleCaravanScene* hub = openHubColumn();
    ASSERT_NE(hub, nullptr);
    // Pins the starting picture, so that the check after the hours pass proves a change and not a
    // sky that was starry all along.
    ASSERT_EQ(hub->skyPath(), "graphics/backgrounds/corvalon3/main_town_sky_day.png");
    game::TomeOfTime::get().addHours(9);  // 21: after hour 20 the stars are out
    // The hub is not reopened: the same scene must notice the new hour within one frame.
    game.stepFrames(1);
    EXPECT_EQ(hub->skyPath(), "graphics/backgrounds/corvalon3/main_town_sky_stars.png");
    EXPECT_EQ(hub->groundPath(), "graphics/backgrounds/corvalon3/main_town_night.png");
}

TEST_F(HubFlow, ADayOverIsNotGreetedAgainButEndsAtTheCampfire) {
    struct Row {
        bool levelUpDue;
        std::string_view road;
        const char* why;
    };
    for (const Row& r : {Row{false, SceneNames::CAMPFIRE_SCENE, "the clock wrapped: the campfire"},
                         Row{true, SceneNames::LEVELUP_SCENE, "with a level-up due: the level-up night"}}) {
        SCOPED_TRACE(r.why);
        hero().readyToLevelUp = r.levelUpDue;
        data().currentHour = 21;
        const int day = data().currentDay;
        // 21 plus 3 reaches 24, which the clock shows as hour 1 and not 0. The day counts as over
        // from then on, although it is the hour alone that has wrapped.
        game::TomeOfTime::get().addHours(3);
        ASSERT_EQ(data().currentHour, 1);
        ASSERT_TRUE(game::TomeOfTime::isDayOver());
        // The hub is opened without the usual three seconds, because it leaves by itself and may
        // be freed while the frames run. The handle is asked again on every frame, where a plain
        // pointer could dangle.
        engine::NodeHandle<BattleCaravanScene> hub(
            dynamic_cast<BattleCaravanScene*>(game.openScene(SceneNames::BATTLE_CARAVAN_SCENE)));
        ASSERT_TRUE(hub.get() != nullptr);
        bool greeted = false;
        // Visibility is sampled before each step, so a panel that flashed up for a single frame
        // would still be caught. The loop ends early once the hub is gone.
        for (int frame = 0; frame < 180 && hub.get() != nullptr; ++frame) {
            greeted = greeted || hub.get()->getNewDayPanel()->isVisible();
            game.stepFrames(1);
        }
        EXPECT_FALSE(greeted) << "day " << day << " was greeted once already";
        bool reached = false;
        // A generous limit of 300 frames, left soon after the expected scene is reached. On
        // failure the message names the scene the game was in instead.
        for (int frame = 0; frame < 300 && !reached; ++frame) {
            reached = game.currentSceneName() == r.road;
            game.stepFrames(1);
        }
        EXPECT_TRUE(reached) << game.currentSceneName();
    }
}

TEST_F(HubFlow, ADaySavedAfterTheClockWrappedIsStillOverWhenLoaded) {
    struct Row {
        int hour;
        bool over;
    };
    // The boundary lies between 5 and 6: hours 1 and 5 belong to the night after a finished day,
    // while 6 already belongs to a new one.
    for (const Row& r : {Row{1, true}, Row{5, true}, Row{6, false}, Row{22, false}}) {
        SCOPED_TRACE(r.hour);
        data().currentHour = r.hour;
        // The flag is saved as false, so a true answer after loading can only have been worked out
        // from the hour.
        data().dayOver = false;
        engine::Json saved;
        data().saveData(saved);
        // saveData writes its values under a "gameData" key, while loadData expects the inner
        // object, hence the indexing.
        data().loadData(saved["gameData"]);
        EXPECT_EQ(game::TomeOfTime::isDayOver(), r.over);
    }
}

TEST_F(HubFlow, TheLevelUpButtonSaysWhyItIsClosedAndThatItEndsTheDay) {
    BattleCaravanScene* hub = openHubColumn();
    ASSERT_NE(hub, nullptr);
    game::JEXButton* campfire = game.findButton("ButtonCampfire");
    ASSERT_TRUE(campfire->isDisabled());
    EXPECT_EQ(campfire->getText(), engine::tr("LEVEL_UP"));
    EXPECT_EQ(harness::hoverReason(campfire), engine::tr("LEVEL_UP_NOT_DUE"));
    hero().readyToLevelUp = true;
    // The level-up becomes due while the hub is already open, so the button's check is called by
    // hand to bring its state and its hover text up to date.
    hub->doCheckLevelUpButton();
    EXPECT_FALSE(campfire->isDisabled());
    EXPECT_EQ(harness::hoverReason(campfire), engine::tr("LEVEL_UP_ENDS_THE_DAY")) << "said before it is taken";
}

TEST_F(HubFlow, TheCampfireOpensOnlyForADueLevelUp) {
    openHubColumn();
    EXPECT_FALSE(game.pressButton("ButtonCampfire")) << "disabled without a level-up";
    hero().readyToLevelUp = true;
    ASSERT_TRUE(hero().checkCanLevelUp());
    // Raised only so that the press can be seen to clear it: going to the level-up must take down
    // the forced rest.
    data().enforcedSlumber = true;
    // Opened again so that the hub sets its buttons up with the level-up due; the first hub was
    // built without one.
    openHubColumn();
    press("ButtonCampfire");
    game.advanceSeconds(3.0);
    EXPECT_FALSE(data().enforcedSlumber);
    EXPECT_EQ(game.currentSceneName(), SceneNames::LEVELUP_SCENE);
}

TEST_F(HubFlow, TheManualSaveWritesASaveThatLoads) {
    game::SettingsData::get().noAutoSave = true;  // a manual save is written all the same
    BattleCaravanScene* hub = openHubColumn();
    ASSERT_NE(hub, nullptr);
    // Changed after the hub has opened, so a save written on arrival could not contain it. Finding
    // 4321 in the file proves that the button wrote it.
    hero().gold = 4321;
    press("ButtonSaveGame");
    // One frame after the press the caption has already changed to dots, long before the animation
    // ends and puts the old text back.
    game.stepFrames(1);
    EXPECT_EQ(hub->getSaveButton()->getText(), "....");
    game.advanceSeconds(2.0);
    EXPECT_EQ(hub->manualSaves, 1);
    EXPECT_TRUE(hub->lastManualSaveWritten);
    game::NotificationPopup* toast = game::Transition::get().notificationPopup.get();
    ASSERT_NE(toast, nullptr) << "the save says it happened";
    EXPECT_EQ(toast->getTextLabel()->getText(), engine::tr("GAME_SAVED"));
    EXPECT_FALSE(toast->isError);
    EXPECT_TRUE(game.playedSound("harrowind_clink"));
    EXPECT_EQ(hub->getSaveButton()->getText(), engine::tr("SAVE_GAME"));
    EXPECT_FALSE(hub->getSaveButton()->isDisabled());
    ASSERT_TRUE(hero().gladiatorID.has_value());
    const auto path = game::SaveGamesData::get().getSavePath(*hero().gladiatorID);
    EXPECT_TRUE(engine::fileExists(path));
    game::GladiatorObject loaded;
    loaded.setIsPlayer(true);
    // Comparing with an optional holding true rejects both an empty result and a false one.
    EXPECT_EQ(game::SaveGamesData::get().doLoadGladiator(*hero().gladiatorID, loaded), std::optional<bool>(true));
    EXPECT_EQ(loaded.characterName, "Aurelia");
    EXPECT_EQ(loaded.gold, 4321);
    game::SettingsData::get().noAutoSave = false;
}

}  // namespace
