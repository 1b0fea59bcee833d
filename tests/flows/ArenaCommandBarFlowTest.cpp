// The command bar and the fighter panels on the real arena screen: a training battle opens
// with the player's round on the bar, a command pressed by name moves the player's fighter,
// and the panels show both fighters.

#include "game/battle/ArenaScene.h"
#include "game/battle/BattleAI.h"
#include "game/battle/BattleButtons.h"
#include "game/characters/Gladiator.h"
#include "game/characters/GladiatorObject.h"
#include "game/globals/GameData.h"
#include "game/globals/GlobalVars.h"
#include "game/globals/SceneNames.h"
#include "game/panels/CharacterMiniPanel.h"

#include "support/ArenaFlowFixture.h"
#include "support/GameWorld.h"

#include "engine/ui/Label.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using ArenaCommandBarFlow = harness::TrainingArenaFlow;
using game::GlobalVars;

TEST_F(ArenaCommandBarFlow, TheBarCarriesThePlayersCommandsAndThePanelsBothFighters) {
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
    EXPECT_EQ(GlobalVars::get().characterMiniPanel.get(), heroPanel) << "the player's panel is the save road";

    const float startX = arena->heroGladiator->getPosition().x;
    ASSERT_TRUE(world.pressButton("WALK_FORWARD")) << "pressed by its skill's key";
    EXPECT_FALSE(bar->buttonsShowing);
    world.advanceSeconds(3.0);
    EXPECT_GT(arena->heroGladiator->getPosition().x, startX) << "the fighter walked towards the dummy";
    for (int i = 0; i < 600 && !bar->buttonsShowing; ++i) world.stepFrames(1);
    EXPECT_TRUE(bar->buttonsShowing) << "the player's next round brings the bar back";
    EXPECT_GE(arena->getBattleAI()->turnsPassed, 2);
}

}  // namespace
