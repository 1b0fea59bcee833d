/*
 * Walks through the creation pages and on to the talent tree, saving a picture at each stop. The
 * pictures are for looking at: the code here compares none of them. The frames between the steps
 * let presses be accepted and fades finish, so shortening them can change what a picture shows.
 */
#include "game/characters/GladiatorObject.h"
#include "game/globals/GameData.h"
#include "game/globals/GlobalVars.h"
#include "game/globals/SceneNames.h"
#include "game/globals/SignalManager.h"
#include "game/menus/CreateCharacterScene.h"
#include "game/menus/LevelUpScene.h"
#include "game/panels/TalentTreePanel.h"

#include "support/ScreenshotStage.h"

#include "engine/core/SceneTree.h"

#include <gtest/gtest.h>

namespace {

// The creation pages and the talent tree as the player sees them.
using CreationScreenshot = harness::ScreenshotStage;

TEST_F(CreationScreenshot, WizardPagesAndTalentTree) {
    game::GlobalVars::get().createNewGameData();
    open(game::SceneNames::CREATE_CHARACTER_SCENE);
    frames(30);
    press("Button3");
    frames(60);
    shot("creation_species.png");
    frames(20);
    press("ButtonContinue");
    frames(20);
    // A human shows every row of the editor.
    press("ButtonSpeciesLeft");
    frames(20);
    // Two steps to the left from species 3: first 2, then 1, the human.
    press("ButtonSpeciesLeft");
    frames(60);
    shot("creation_looks.png");
    frames(20);
    press("ButtonHair");
    frames(40);
    shot("creation_hair.png");
    press("ButtonSwatchSelect");
    frames(20);
    press("ButtonContinue");
    frames(60);
    shot("creation_details.png");
    frames(20);
    press("ButtonContinue");
    frames(20);
    // No class yet: the pointer on the sunken Next shows what opens it.
    auto* wizard = dynamic_cast<game::CreateCharacterScene*>(app_.tree().getCurrentScene());
    ASSERT_NE(wizard, nullptr);
    game::SignalManager::get().onToolTipPointer(wizard->getContinueButton(), true);
    frames(2);
    shot("creation_closed_way.png");
    // Takes the pointer away again, so that the tooltip does not cover the class picture.
    game::SignalManager::get().onToolTipPointer(wizard->getContinueButton(), false);
    press("ButtonKnight");
    frames(60);
    shot("creation_class.png");

    game::GameData& game = *game::GlobalVars::get().gameData;
    // Written straight into the record, and before the scene opens, so that no fights are needed
    // to reach the level-up screen.
    game.myGladiatorObject->characterLevel = 9;
    open(game::SceneNames::LEVELUP_SCENE);
    frames(160);
    press("ButtonStrength");
    frames(20);
    press("ButtonAgility");
    frames(20);
    press("ButtonContinue");
    frames(60);
    press("ButtonWarfareTree");
    frames(20);
    press("TalentButton1_1");
    frames(40);
    shot("talent_tree.png");
}

}  // namespace
