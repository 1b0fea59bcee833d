// Pictures of a battle's end for looking at: the spare-or-slay choice over the arena and the
// rewards panel after sparing.

#include "game/battle/ArenaScene.h"
#include "game/battle/DamageIntake.h"
#include "game/characters/Gladiator.h"
#include "game/characters/GladiatorObject.h"
#include "game/characters/InventorySystem.h"
#include "game/characters/SkillSystem.h"
#include "game/globals/GameData.h"
#include "game/globals/GlobalVars.h"
#include "game/globals/SceneNames.h"
#include "game/panels/SpareOrKillPanel.h"
#include "game/tomes/TomeOfSkills.h"

#include "support/ArenaFlowFixture.h"

#include <gtest/gtest.h>

namespace {

using BattleEndScreenshot = harness::ArenaStage;
using game::GlobalVars;

TEST_F(BattleEndScreenshot, SpareOrSlayAndRewards) {
    game::GameData& g = harness::newFight();
    g.enemyGladiatorObject->characterLevel = 10;
    g.currentHour = 12;
    g.battlesFoughtToday = 1;
    g.dailyArenaRules = {"RULE_STANDARD"};
    auto* arena = openAndRoll();
    ASSERT_NE(arena, nullptr);
    frames(120);
    // The fight itself is the flow test's; here the opponent falls at once.
    g.enemyGladiatorObject->currentHealth = 0;
    game::routines::checkForDeath(*arena->enemyGladiator, false);
    ASSERT_TRUE(arena->battleIsOver);
    for (int i = 0; i < 600 && !arena->getSpareOrKillPanel(); ++i) frames(1);
    ASSERT_EQ(arena->winner, arena->heroGladiator);
    ASSERT_NE(arena->getSpareOrKillPanel(), nullptr);
    frames(30);
    shot("spare_or_slay.png");
    press(game::SpareOrKillPanel::BUTTON_SPARE);
    for (int i = 0; i < 60 * 30 && !arena->exitButtonsShown; ++i) frames(1);
    frames(60);
    shot("rewards.png");
}

}  // namespace
