// Pictures of the arena screen, for looking at: a fight under way with both fighters, their
// panels and the player's command bar, a few exchanges in; and a champion's opening taunt in
// its panel's speech bubble, with the special-bonus mark on the player's panel.

#include "game/battle/ArenaScene.h"
#include "game/panels/BattleButtons.h"
#include "game/buttons/BattleButton.h"
#include "game/characters/GladiatorObject.h"
#include "game/characters/InventorySystem.h"
#include "game/globals/GameData.h"
#include "game/globals/GlobalVars.h"
#include "game/globals/SceneNames.h"
#include "game/tomes/TomeOfArenas.h"
#include "game/tomes/TomeOfChampions.h"

#include "support/ArenaFlowFixture.h"

#include <gtest/gtest.h>

namespace {

using ArenaCommandBarScreenshot = harness::ArenaStage;
using game::GlobalVars;

TEST_F(ArenaCommandBarScreenshot, MidFight) {
    harness::newNoonFight(game::TomeOfArenas::arenas::ARENA_THE_HALL_OF_CHAMPIONS);
    auto* arena = openAndRoll();
    ASSERT_NE(arena, nullptr);
    auto* bar = harness::commandBar(*arena);
    ASSERT_NE(bar, nullptr);
    playCommands(*bar, 4);
    ASSERT_TRUE(bar->buttonsShowing);
    frames(30);
    shot("arena.png");
}

// The item page with the longest potion names: their captions wrap beside the ring's buttons.
TEST_F(ArenaCommandBarScreenshot, ItemPageWithLongNames) {
    game::GameData& g = harness::newNoonFight(game::TomeOfArenas::arenas::ARENA_THE_HALL_OF_CHAMPIONS);
    int given = 0;
    for (const game::ItemRow& row : g.itemData) {
        if (given == 8) break;
        if (row.itemType == "magic" && row.itemSkill != 0 && row.itemName.rfind("SUPERIOR", 0) == 0)
            given += g.myGladiatorObject->myInventory->addItemToInventoryByID(row.ID) != nullptr ? 1 : 0;
    }
    ASSERT_GT(given, 0);
    auto* arena = openAndRoll();
    ASSERT_NE(arena, nullptr);
    auto* bar = harness::commandBar(*arena);
    ASSERT_NE(bar, nullptr);
    playCommands(*bar, 1);
    ASSERT_TRUE(bar->buttonsShowing);
    auto* items = bar->findSkillButton("USE_ITEM");
    ASSERT_NE(items, nullptr);
    items->pressButton();
    frames(40);
    EXPECT_EQ(bar->buttonPhase, game::ButtonPhases::USE_ITEMS);
    shot("arena_item_page.png");
}

TEST_F(ArenaCommandBarScreenshot, ChampionTaunt) {
    auto& gv = GlobalVars::get();
    gv.createNewGameData();
    game::GameData& g = *gv.gameData;
    g.setupNewGladiatorObject(true);
    if (!g.myGladiatorObject->myInventory->hasAnyWeaponEquipped()) g.myGladiatorObject->addStartingWeapon();
    g.setupNewGladiatorObject(false);
    g.enemyGladiatorObject->championID = game::TomeOfChampions::XANFAR_THE_HAUNTED;
    g.setBattleType(game::GameData::ARENA_CHAMPION_BATTLE);
    g.currentHour = 12;
    open(game::SceneNames::ARENA_SCENE);
    auto* arena = dynamic_cast<game::ArenaScene*>(app_.tree().getCurrentScene());
    ASSERT_NE(arena, nullptr);
    // The intro, then the taunt two seconds later.
    frames(60 * 5 + 20);
    arena->showSpecialBonusProcced(arena->heroGladiator);
    frames(30);
    shot("arena_champion_taunt.png");
}

}  // namespace
