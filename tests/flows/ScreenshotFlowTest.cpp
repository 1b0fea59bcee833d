/*
 * Drives one run of the program through its start-up screens and title menu and saves a picture at
 * each stop. A stop opens a scene or presses a button, runs some frames so the picture shows the
 * settled state, then takes the shot under its own file name. The stops share one running app and
 * build on each other: the credits, social and confirmation pictures need the title scene opened
 * before them, and the notices and loading picture are drawn over what is left on screen.
 */
#include "game/GameMain.h"
#include "game/buttons/JEXButton.h"
#include "game/globals/GlobalVars.h"
#include "game/globals/SceneNames.h"
#include "game/globals/SettingsData.h"
#include "game/globals/SignalManager.h"
#include "game/framework/BaseScene.h"
#include "game/menus/GamePortalScene.h"
#include "game/framework/Transition.h"
#include "game/tomes/GameModes.h"
#include "game/utils/JEXSoundManager.h"

#include "support/ScreenshotStage.h"

#include "engine/core/Files.h"
#include "engine/core/SceneTree.h"
#include "engine/core/Translation.h"
#include "engine/platform/App.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

// Draws the start-up screens, the title menu and its widgets and saves a picture of each.
using ScreenshotFlow = harness::ScreenshotStage;

TEST_F(ScreenshotFlow, StartupAndTitleScreens) {
    open(game::SceneNames::FIRST_RUN_SCENE);
    frames(90);
    shot("first_run.png");
    open(game::SceneNames::PUBLISHER_SCENE);
    frames(95);
    shot("publisher.png");
    open(game::SceneNames::TITLE_SCENE);
    frames(150);
    shot("title_big_logo.png");
    press("ButtonStart");
    frames(30);
    shot("title_menu.png");
    press("ButtonCredits");
    frames(30);
    shot("title_credits.png");
    press("ButtonSocial");
    frames(30);
    shot("title_social.png");
    // The box is asked for through the current scene, so the title scene must still be open here;
    // a null cast ends the test before the pointer is used.
    auto* title = dynamic_cast<game::BaseScene*>(app_.tree().getCurrentScene());
    ASSERT_NE(title, nullptr);
    title->doJEXConfirmationBox("Delete gladiator?", "This gladiator will be gone for good.", "Yes", "No");
    frames(5);
    shot("confirmation_box.png");
    press("ButtonNo");
    frames(20);
    game::Transition::get().doNotification("Saving went wrong. Your last save is kept.", true);
    frames(30);
    shot("toast_error.png");
    game::Transition::get().refuseUnbuiltScreen(game::SceneNames::CREATE_CHARACTER_SCENE);
    frames(30);
    shot("toast_refused.png");
    game::Transition::get().showLoadingPic(true);
    frames(40);
    shot("loading_picture.png");
}

}  // namespace
