/*
 * Drives the title screen through a simulated game world: saves are written to disk, the title is
 * opened, buttons are pressed by name, and frames or seconds are stepped so that panels and scene
 * changes can finish. The fixture brings a test to the main menu and answers confirmation boxes,
 * while the tests read results back from panel objects, from the GlobalVars, GameModes and
 * SettingsData singletons, and from files. Tests that load a gladiator write its save before
 * opening the title, because its load buttons are disabled when there is no save. Waits between
 * presses are part of the sequence.
 */
#include "game/buttons/JEXButton.h"
#include "game/characters/GladiatorObject.h"
#include "game/globals/GameData.h"
#include "game/globals/GlobalVars.h"
#include "game/globals/SaveGamesData.h"
#include "game/globals/SceneNames.h"
#include "game/globals/SettingsData.h"
#include "game/menus/CampfireScene.h"
#include "game/menus/TitleScene.h"
#include "game/panels/BossRushPanel.h"
#include "game/panels/DifficultyPanel.h"
#include "game/framework/JEXConfirmationBox.h"
#include "game/panels/LoadGamePanel.h"
#include "game/panels/LoadPanel.h"
#include "game/panels/SettingsPanel.h"
#include "game/panels/YouMustRestPanel.h"
#include "game/tomes/GameModes.h"

#include "support/GameWorld.h"
#include "support/HoverReason.h"
#include "support/SaveFixtures.h"

#include "engine/core/Files.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/SceneTree.h"
#include "engine/core/Translation.h"
#include "engine/platform/Keys.h"
#include "engine/ui/Gui.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"

#include <gtest/gtest.h>

namespace {

using game::GlobalVars;
using game::TitleScene;

// GoogleTest builds a new fixture for each test, so the world and the log capture start afresh,
// whereas the singletons reached through get() are not members and outlive it.
struct TitlePanelsFlow : ::testing::Test {
    harness::GameWorld game;
    engine::LogCapture console;

    // Returns null if the opened scene is not a TitleScene, so callers assert on the result before
    // using it. Calling it again opens a new title; pointers into the earlier one must then be
    // fetched again.
    TitleScene* toMainMenu() {
        GlobalVars::get().bindSettings(&game::SettingsData::get());
        // The stub reports success without opening anything, so a button that leads to a web page
        // cannot start a browser during a test.
        game::GlobalVars::get().openWebPage = [](std::string_view) { return true; };
        auto* title = dynamic_cast<TitleScene*>(game.openScene(game::SceneNames::TITLE_SCENE));
        if (title == nullptr) return nullptr;
        // The start button belongs to the big logo, so the clock has to pass BIG_LOGO_AT first;
        // the extra 0.1 s keeps the press off the exact moment of its appearance.
        game.advanceSeconds(TitleScene::BIG_LOGO_AT + 0.1);
        game.pressButton("ButtonStart");
        game.advanceSeconds(0.3);
        return title;
    }
    // Presses the Yes (or the only) button of the open confirmation box.
    bool answerBox() {
        // The first wait gives the box time to open, the second gives the answer time to act. The
        // second also outlasts the 0.1 s delay before a deleted save leaves the disk.
        game.advanceSeconds(0.3);
        const bool pressed = game.pressButton(game::JEXConfirmationBox::BUTTON_YES);
        game.advanceSeconds(0.3);
        return pressed;
    }
    // The stub sits in a singleton that survives the test, so it is removed here, even when an
    // assertion has ended the test early.
    ~TitlePanelsFlow() override { game::GlobalVars::get().openWebPage = nullptr; }
};

// One long session whose stages build on each other: the save deleted halfway leaves a single
// gladiator, and that one is then loaded for the campaign and again for the boss rush.
TEST_F(TitlePanelsFlow, SettingsThenLoadListThenBossRushThenNewCampaign) {
    ASSERT_TRUE(harness::writeFixtureSave({.id = 1001, .uniqueID = "u-a", .name = "Aurelia", .day = 5,
                                           .foughtStarbound = true}));
    // Written second, so this is the newer file. It lacks foughtStarbound, so the boss rush unlock
    // checked later has to come from Aurelia's save.
    ASSERT_TRUE(harness::writeFixtureSave({.id = 1002, .uniqueID = "u-b", .name = "Brutus", .day = 2}));
    TitleScene* title = toMainMenu();
    ASSERT_NE(title, nullptr);

    // Settings: one volume changed, the overlay closed, the file holds the value.
    ASSERT_TRUE(game.pressButton("ButtonSettings"));
    game.advanceSeconds(0.3);
    // The cast gives null both when no panel is open and when the object is of another type, so
    // the one assertion below covers both.
    auto* settings = dynamic_cast<game::SettingsPanel*>(GlobalVars::get().settingsPanel.get());
    ASSERT_NE(settings, nullptr);
    // Sliders count from 1 and the saved array from 0, so slider 2 is read back from slot 1. The
    // value 0.25 is exact in binary and survives the trip through text unchanged.
    settings->getSlider(2)->setValue(0.25);
    ASSERT_TRUE(game.pressButton("ButtonDone"));
    game.stepFrames(2);
    EXPECT_FALSE(GlobalVars::get().showSettings);
    EXPECT_EQ(GlobalVars::get().settingsPanel.get(), nullptr);
    // Read from disk, not from SettingsData, so a value changed just in memory would fail here.
    const auto text = engine::readFile(game::SettingsData::settingsFilePath());
    ASSERT_TRUE(text.has_value());
    const auto slots = engine::parseJson(*text);
    ASSERT_TRUE(slots && slots->is_array());
    EXPECT_DOUBLE_EQ((*slots)[1].get<double>(), 0.25) << "music volume, slot 1";

    // The load list: both gladiators listed, newest file first.
    game.advanceSeconds(0.3);
    ASSERT_TRUE(game.pressButton("ButtonLoadGame"));
    // The list fills over several frames; gladiatorsStillLoading below confirms that eight were
    // enough before any row is looked up.
    game.stepFrames(8);
    auto* list = dynamic_cast<game::LoadGamePanel*>(title->getLoadGamePanel());
    ASSERT_NE(list, nullptr);
    EXPECT_FALSE(list->gladiatorsStillLoading);
    ASSERT_NE(list->findRow(1001), nullptr);
    ASSERT_NE(list->findRow(1002), nullptr);
    EXPECT_EQ(list->findRow(1002)->getNameText()->getText(), "Brutus");
    EXPECT_TRUE(game::SettingsData::get().bossRushUnlocked) << "a save that fought the last champion unlocks it";

    // A save damaged after listing: the load is refused, the row stays, the reason is shown.
    harness::damageSave(1002);
    game.advanceSeconds(0.3);
    // The row was built while the file was still good, so the refusal shows that pressing Load
    // examines the file again instead of trusting the listing.
    list->findRow(1002)->getLoadButton()->pressButton();
    game.stepFrames(1);
    EXPECT_EQ(list->getLoadRefusal(), engine::tr("LOAD_FAILED_DAMAGED"));
    EXPECT_FALSE(GlobalVars::get().gameInProgress);
    EXPECT_NE(list->findRow(1002), nullptr);
    ASSERT_NE(GlobalVars::get().gameData->myGladiatorObject, nullptr) << "a fresh record, not an emptied one";
    // The refusal is shown in a confirmation box, which has to be dismissed before the next box
    // can be answered.
    EXPECT_TRUE(answerBox());

    // Delete it: the row goes at once, the file 0.1 s later.
    list->findRow(1002)->getDeleteButton()->pressButton();
    EXPECT_TRUE(answerBox());
    EXPECT_EQ(list->findRow(1002), nullptr);
    EXPECT_FALSE(engine::fileExists(game::SaveGamesData::get().getSavePath(1002)));
    // The neighbouring save must survive, which shows that the deletion went by the row's own id.
    EXPECT_TRUE(engine::fileExists(game::SaveGamesData::get().getSavePath(1001)));

    // Load the other one: the game holds it and the hub opens.
    console.clear();
    game.advanceSeconds(0.3);
    list->findRow(1001)->getLoadButton()->pressButton();
    game.stepFrames(2);
    EXPECT_EQ(GlobalVars::get().gameData->myGladiatorObject->characterName, "Aurelia");
    EXPECT_EQ(GlobalVars::get().gameData->currentDay, 5);
    EXPECT_TRUE(GlobalVars::get().gameInProgress);
    // GlobalVars names the target scene within two frames, while the scene tree is checked after
    // three more seconds, which leaves time for the transition.
    EXPECT_EQ(GlobalVars::get().currentSceneName, game::SceneNames::BATTLE_CARAVAN_SCENE);
    game.advanceSeconds(3.0);
    EXPECT_EQ(game.currentSceneName(), game::SceneNames::BATTLE_CARAVAN_SCENE);

    // Boss rush: back at the title, load the campaign gladiator in boss-rush mode and the title
    // opens the panel.
    title = toMainMenu();
    ASSERT_NE(title, nullptr);
    // The mode is set directly and doLoadGame called in place of a menu button, so the mode must
    // be in force before the list is built.
    game::GameModes::get().setGameMode(game::GameModes::gameModes::BOSS_RUSH);
    title->doLoadGame();
    game.stepFrames(8);
    list = dynamic_cast<game::LoadGamePanel*>(title->getLoadGamePanel());
    ASSERT_NE(list, nullptr);
    game.stepFrames(8);
    ASSERT_NE(list->findRow(1001), nullptr) << "boss rush lists campaign gladiators";
    game.advanceSeconds(0.3);
    list->findRow(1001)->getLoadButton()->pressButton();
    game.stepFrames(2);
    // In this mode loading does not leave the title: the panel hangs on the title scene, so it is
    // looked up there and not through the scene name.
    auto* rush = dynamic_cast<game::BossRushPanel*>(title->bossRushInstancePanel.get());
    ASSERT_NE(rush, nullptr);
    EXPECT_TRUE(rush->bossRushUnlocked);
    EXPECT_EQ(rush->getHeading()->getText(), engine::tr("BOSS_RUSH") + " | Aurelia");
    game.advanceSeconds(0.3);
    // Emptied just before the press, so that a refusal message found below can have come from this
    // press alone.
    console.clear();
    ASSERT_TRUE(game.pressButton("ButtonReady"));
    EXPECT_FALSE(console.contains("boss rush refused"));
    EXPECT_EQ(GlobalVars::get().gameData->bossRushTotalRounds, 1) << "the first round begins";
    game.advanceSeconds(3.0);
    EXPECT_EQ(game.currentSceneName(), game::SceneNames::ARENA_SCENE) << "the rush is fought in the arena";

    // A fresh title; the new-campaign options lead on to character creation.
    game::GameModes::get().setGameMode(game::GameModes::gameModes::SOLO_CORVALON3);
    title = dynamic_cast<TitleScene*>(game.openScene(game::SceneNames::TITLE_SCENE));
    ASSERT_NE(title, nullptr);
    game.advanceSeconds(TitleScene::BIG_LOGO_AT + 0.1);
    game.pressButton("ButtonStart");
    game.advanceSeconds(0.3);
    ASSERT_TRUE(game.pressButton("ButtonNewGame"));
    game.stepFrames(1);
    auto* options = dynamic_cast<game::DifficultyPanel*>(title->difficultyInstancePanel.get());
    ASSERT_NE(options, nullptr);
    options->getDiffSlider()->setValue(5);
    game.advanceSeconds(0.3);
    ASSERT_TRUE(game.pressButton("ButtonPermadeath"));
    // This reference names the object held now. After the scene change the same options are read
    // through GlobalVars again, so a replacement object that lost them would be noticed.
    const game::GameData& chosen = *GlobalVars::get().gameData;
    EXPECT_EQ(chosen.gameDifficultyLevel, 5);
    EXPECT_TRUE(chosen.permadeathMode);
    game.advanceSeconds(0.3);
    ASSERT_TRUE(game.pressButton("ButtonReady"));
    game.stepFrames(2);
    EXPECT_EQ(title->difficultyInstancePanel.get(), nullptr) << "the panel removed itself";
    game.advanceSeconds(3.0);
    EXPECT_EQ(game.currentSceneName(), game::SceneNames::CREATE_CHARACTER_SCENE);
    EXPECT_EQ(GlobalVars::get().gameData->gameDifficultyLevel, 5) << "the options travel with the game";
    EXPECT_TRUE(GlobalVars::get().gameData->permadeathMode);
}

// The second click of a quick pair lands on whatever the first one opened. The test places a panel
// button under the pointer and checks that it ignores that click but accepts a later one.
TEST_F(TitlePanelsFlow, DoubleClickOnSettingsStaysOnThePanel) {
    ASSERT_NE(toMainMenu(), nullptr);
    game::JEXButton* settingsButton = game.findButton("ButtonSettings");
    ASSERT_NE(settingsButton, nullptr);
    // Taken before the panel opens, since the same screen point is used for all three clicks.
    const engine::Vec2 at = settingsButton->getGlobalRect().center();

    ASSERT_TRUE(game.clickAt(at));
    game.stepFrames(6);  // a quick double click: a tenth of a second apart
    ASSERT_TRUE(GlobalVars::get().showSettings);
    // Asks the GUI which control lies at the point, so the test fails openly if a layout change
    // leaves nothing there to be pressed by mistake.
    auto* under = dynamic_cast<game::JEXButton*>(engine::Gui::get().controlAt(game.tree().getRoot(), at));
    ASSERT_NE(under, nullptr) << "one of the panel's buttons lies where Settings was";
    EXPECT_EQ(under->sceneName, game::SettingsPanel::SCENE_NAME);
    int underPresses = 0;
    // The handler counts into a local by reference, so it must not fire after this test has
    // returned.
    under->pressed.connect([&] { ++underPresses; });

    // The return value is left unchecked because this click is expected to have no effect; the
    // counter decides.
    game.clickAt(at);
    game.stepFrames(6);
    EXPECT_EQ(underPresses, 0);
    EXPECT_TRUE(GlobalVars::get().showSettings) << "still on the panel";
    EXPECT_NE(GlobalVars::get().settingsPanel.get(), nullptr);
    EXPECT_EQ(game.currentSceneName(), game::SceneNames::TITLE_SCENE);

    // A click of its own, after a pause, is the panel's.
    game.advanceSeconds(engine::Gui::DOUBLE_CLICK_SECONDS);
    game.clickAt(at);
    EXPECT_EQ(underPresses, 1);
}

// The test does not set the game mode itself, so the final isMultiplayer check shows that the menu
// path did.
TEST_F(TitlePanelsFlow, AMultiplayerHeroLoadsIntoTheLobby) {
    ASSERT_TRUE(harness::writeFixtureSave(
        {.id = 1001, .uniqueID = "u-a", .name = "Aurelia", .mode = std::string(game::GameModes::gameModes::MULTIPLAYER), .day = 5}));
    TitleScene* title = toMainMenu();
    ASSERT_NE(title, nullptr);
    ASSERT_TRUE(game.pressButton(TitleScene::BUTTON_LOAD_MULTIPLAYER));
    game.stepFrames(8);
    auto* list = dynamic_cast<game::LoadGamePanel*>(title->getLoadGamePanel());
    ASSERT_NE(list, nullptr);
    ASSERT_NE(list->findRow(1001), nullptr);
    game.advanceSeconds(0.3);
    list->findRow(1001)->getLoadButton()->pressButton();
    game.advanceSeconds(2.0);
    EXPECT_EQ(game.currentSceneName(), game::SceneNames::MULTIPLAYER_LOBBY_SCENE);
    EXPECT_TRUE(game::GameModes::get().isMultiplayer());
}

// The same load button that leads a living gladiator to the hub leads this one to the campfire,
// with the rest panel in its gameOver state and no night counted.
TEST_F(TitlePanelsFlow, AHeroWhoDiedForGoodLoadsIntoTheDeathSummary) {
    ASSERT_TRUE(harness::writeFixtureSave(
        {.id = 1001, .uniqueID = "u-a", .name = "Aurelia", .day = 5, .permadeath = true, .diedForever = true}));
    TitleScene* title = toMainMenu();
    ASSERT_NE(title, nullptr);
    ASSERT_TRUE(game.pressButton("ButtonLoadGame"));
    game.stepFrames(8);
    auto* list = dynamic_cast<game::LoadGamePanel*>(title->getLoadGamePanel());
    ASSERT_NE(list, nullptr);
    ASSERT_NE(list->findRow(1001), nullptr);
    game.advanceSeconds(0.3);
    list->findRow(1001)->getLoadButton()->pressButton();
    game.advanceSeconds(3.0);
    ASSERT_EQ(game.currentSceneName(), game::SceneNames::CAMPFIRE_SCENE);
    auto* fire = dynamic_cast<game::CampfireScene*>(game.tree().getCurrentScene());
    ASSERT_NE(fire, nullptr);
    EXPECT_TRUE(fire->getYouMustRestPanel()->isVisible());
    EXPECT_TRUE(fire->getYouMustRestPanel()->gameOver) << "the summary, not a night";
    EXPECT_EQ(fire->nightsBegun, 0);
}

TEST_F(TitlePanelsFlow, TheLoadListClosesByItsBackButtonOrEscape) {
    ASSERT_TRUE(harness::writeFixtureSave({.id = 1001, .uniqueID = "u-a", .name = "Aurelia", .day = 5}));
    TitleScene* title = toMainMenu();
    ASSERT_NE(title, nullptr);
    // Press and release are both sent before the frame is stepped, so the key is not left held for
    // the next use.
    auto escape = [this] {
        engine::InputEvent key;
        key.type = engine::InputEventType::KEY;
        key.key = engine::KEY_ESCAPE;
        key.pressed = true;
        game.tree().pushInput(key);
        key.pressed = false;
        game.tree().pushInput(key);
        game.stepFrames(1);
    };
    struct Row {
        bool byEscape;
        const char* why;
    };
    // Both rounds run on the same title, so the second also proves that the list opens again after
    // being closed by its button.
    for (const Row& r : {Row{false, "its Back button"}, Row{true, "Escape"}}) {
        SCOPED_TRACE(r.why);
        game.advanceSeconds(0.3);
        ASSERT_TRUE(game.pressButton("ButtonLoadGame"));
        game.stepFrames(8);
        ASSERT_TRUE(title->getLoadGamePanel()->isVisible());
        game.advanceSeconds(0.3);
        if (r.byEscape)
            escape();
        else
            ASSERT_TRUE(game.pressButton(game::LoadGamePanel::BUTTON_BACK));
        EXPECT_FALSE(title->getLoadGamePanel()->isVisible());
        EXPECT_FALSE(GlobalVars::get().showSettings) << "Escape closed the list instead of opening the settings";
        EXPECT_TRUE(game.findButton("ButtonNewGame")->isVisibleInTree()) << "the main menu is back";
    }
    escape();
    EXPECT_TRUE(GlobalVars::get().showSettings) << "with the list closed Escape opens the settings again";
    // The showSettings flag lives in a singleton, so the overlay is closed here to keep it from
    // staying set after the test.
    GlobalVars::get().toggleSettingsPanel();
    game.stepFrames(1);
}

// Writes no save, so the list of gladiators is empty when the title opens.
TEST_F(TitlePanelsFlow, WithoutASaveTheLoadButtonsKeepTheirCaptionsAndSayWhy) {
    TitleScene* title = toMainMenu();
    ASSERT_NE(title, nullptr);
    for (std::string_view name : {TitleScene::BUTTON_LOAD_GAME, TitleScene::BUTTON_LOAD_MULTIPLAYER}) {
        SCOPED_TRACE(name);
        game::JEXButton* b = game.findButton(name);
        ASSERT_NE(b, nullptr);
        EXPECT_TRUE(b->isDisabled());
        EXPECT_FALSE(b->getText().empty());
        // Full alpha is checked on the label itself, since a disabled button could otherwise keep
        // its text and still not show it.
        EXPECT_FLOAT_EQ(b->getLabel()->getModulate().a, 1.0f) << "the caption shows";
        EXPECT_EQ(harness::hoverReason(b), engine::tr("NO_SAVED_GLADIATORS"));
    }
}

}  // namespace
