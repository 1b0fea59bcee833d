// The command bar and the fighter panels on the real arena screen: a training battle opens
// with the player's round on the bar, a command pressed by name moves the player's fighter,
// and the panels show both fighters.

#include "game/battle/ArenaScene.h"
#include "game/battle/BattleAI.h"
#include "game/panels/BattleButtons.h"
#include "game/buttons/JEXButton.h"
#include "game/characters/Gladiator.h"
#include "game/characters/GladiatorObject.h"
#include "game/globals/GameData.h"
#include "game/globals/GlobalVars.h"
#include "game/globals/SceneNames.h"
#include "game/panels/CharacterMiniPanel.h"

#include "support/ArenaFlowFixture.h"
#include "support/GameWorld.h"

#include "engine/ui/Gui.h"
#include "engine/ui/Label.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using ArenaCommandBarFlow = harness::TrainingArenaFlow;
using game::GlobalVars;

TEST_F(ArenaCommandBarFlow, TheBarCarriesThePlayersCommandsAndThePanelsBothFighters) {
    // The screen needs a moment before the player's round puts the bar up, so nothing is asked of
    // it before then.
    world.advanceSeconds(1.5);
    ASSERT_TRUE(bar->buttonsShowing) << "training starts at once with the player's round";
    EXPECT_TRUE(arena->buttonsShowing());
    EXPECT_EQ(bar->myGladiatorObject, g->myGladiatorObject);

    auto* heroPanel = dynamic_cast<game::CharacterMiniPanel*>(arena->uiNode("CharacterMiniPanel"));
    auto* enemyPanel = dynamic_cast<game::CharacterMiniPanel*>(arena->uiNode("EnemyCharacterMiniPanel"));
    ASSERT_TRUE(heroPanel != nullptr && enemyPanel != nullptr);
    EXPECT_TRUE(heroPanel->isVisible());
    EXPECT_EQ(heroPanel->getNameText()->getText(), g->myGladiatorObject->characterName);
    EXPECT_EQ(enemyPanel->getNameText()->getText(), g->enemyGladiatorObject->characterName);
    // The global pointer must lead to the panel on this screen, not merely to one that looks the
    // same.
    EXPECT_EQ(GlobalVars::get().characterMiniPanel.get(), heroPanel) << "the player's panel is the save road";

    // Taken before the command, because the walk is judged by how far x has grown since.
    const float startX = arena->heroGladiator->getPosition().x;
    ASSERT_TRUE(world.pressButton("WALK_FORWARD")) << "pressed by its skill's key";
    // The bar is already down when the press returns, so no second command can be given while the
    // first plays out.
    EXPECT_FALSE(bar->buttonsShowing);
    world.advanceSeconds(3.0);
    EXPECT_GT(arena->heroGladiator->getPosition().x, startX) << "the fighter walked towards the dummy";
    // Steps one frame at a time and stops as soon as the bar is back. The limit of 600 turns a
    // round that never comes into a failure instead of an endless loop.
    for (int i = 0; i < 600 && !bar->buttonsShowing; ++i) world.stepFrames(1);
    EXPECT_TRUE(bar->buttonsShowing) << "the player's next round brings the bar back";
    EXPECT_GE(arena->getBattleAI()->turnsPassed, 2);
}

TEST_F(ArenaCommandBarFlow, TheSettingsOpenOverTheFightWholeCentredAndTakingTheClicks) {
    world.advanceSeconds(1.5);
    ASSERT_TRUE(bar->buttonsShowing);
    game::JEXButton* walk = world.findButton("WALK_FORWARD");
    ASSERT_NE(walk, nullptr);
    // The middle of the walk button, turned from its own coordinates into stage coordinates. It
    // serves below as a point where the wheel and the overlay compete for the pointer.
    const engine::Vec2 onTheWheel = walk->getStageTransform().apply(walk->getSize() * 0.5f);

    GlobalVars::get().toggleSettingsPanel();
    // A frame runs between the toggle and the measuring, so the overlay is looked at after the
    // screen has taken it in.
    world.stepFrames(1);
    auto* overlay = dynamic_cast<engine::Control*>(GlobalVars::get().settingsPanel.get());
    ASSERT_NE(overlay, nullptr);
    auto* box = dynamic_cast<engine::Control*>(overlay->findChild("Panel", false));
    ASSERT_NE(box, nullptr);
    const engine::Vec2 topLeft = box->getStageTransform().apply({0, 0});
    const engine::Vec2 size = box->getSize();
    // The stage is 1280 by 720, so a box of 600 by 400 would have to start at 340, 160. The
    // comparison is in stage coordinates, where a shift by the camera would show.
    EXPECT_FLOAT_EQ(topLeft.x, (1280 - size.x) / 2) << "centred on the stage, not moved by the camera";
    EXPECT_FLOAT_EQ(topLeft.y, (720 - size.y) / 2);

    // What lies under the pointer is the overlay, even over the command wheel.
    for (const engine::Vec2 at : {onTheWheel, engine::Vec2{640, 360}}) {
        SCOPED_TRACE(std::to_string(at.x) + "," + std::to_string(at.y));
        // Asks for the control that would get a click at this point, searching from the root. If
        // it were a button of the wheel, a click on the settings could command the fighter.
        engine::Control* top = engine::Gui::get().controlAt(world.tree().getRoot(), at);
        ASSERT_NE(top, nullptr);
        EXPECT_TRUE(top == overlay || overlay->isAncestorOf(top)) << top->getName();
    }
    // The panel hangs on GlobalVars, which outlives this test, so it is toggled back before
    // leaving.
    GlobalVars::get().toggleSettingsPanel();
    world.stepFrames(1);
}

}  // namespace
