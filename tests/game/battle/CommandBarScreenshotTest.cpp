/*
 * Builds two gladiator records, puts their fighters, a panel for each and the command bar on a
 * stage, and saves one picture of it all. The records are filled and stored in the game data
 * first, then the fighters are skinned with them, the panels are laid out, and last the bar is
 * linked to the arena and shown. Nothing is compared here: the picture is the result, to be looked
 * at. The test writes to the global variables and to the shared melee-range query, and clears the
 * query at its end.
 */
#include "game/battle/ArenaServices.h"
#include "game/panels/BattleButtons.h"
#include "game/characters/Gladiator.h"
#include "game/characters/GladiatorObject.h"
#include "game/characters/RecordContext.h"
#include "game/globals/GameData.h"
#include "game/globals/GlobalVars.h"
#include "game/panels/CharacterMiniPanel.h"

#include "support/ScreenshotStage.h"

#include "engine/core/SceneTree.h"

#include <gtest/gtest.h>

namespace {

// Two fighters with their panels and the command bar on a bare stage, for looking at the
// pieces before a battle screen holds them.
class CommandBarShots : public harness::ScreenshotStage {};

// The base class is enough as it stands; the test only fills in its two fighter pointers.
struct ShotArena : game::ArenaServices {};

TEST_F(CommandBarShots, FightersPanelsAndBar) {
    game::GlobalVars& gv = game::GlobalVars::get();
    gv.createNewGameData();
    game::GameData& gd = *gv.gameData;
    auto hero = std::make_shared<game::GladiatorObject>();
    hero->setIsPlayer(true);
    hero->createNewGladiator(1);
    hero->characterName = "Aurelia";
    auto enemy = std::make_shared<game::GladiatorObject>();
    enemy->createNewGladiator(2);
    enemy->characterName = "Brutus the Grim";
    enemy->alignmentValue = -40;
    enemy->setDirection("left");
    gd.myGladiatorObject = hero;
    gd.enemyGladiatorObject = enemy;
    gd.inCombat = true;
    // Health below the maximum makes the panel show a partly empty bar: a maximum of 100 would
    // give 70.
    hero->currentHealth = hero->maxHealth * 0.7;
    hero->currentSpirit = 40;

    gv.currentSceneName = "ArenaScene";
    engine::Node& root = app_.tree().getRoot();
    ShotArena arena;
    // The query belongs to the shared record context, not to this arena. It says yes to every
    // fighter, so both count as in reach although they stand 340 apart.
    game::RecordContext::world().meleeRangeQuery = [](const game::GladiatorObject&) { return true; };
    auto* h = root.addChild(game::makeGladiator("Hero"));
    auto* e = root.addChild(game::makeGladiator("Enemy"));
    h->setPosition({470, 620});
    e->setPosition({810, 620});
    h->skinGladiator(hero);
    e->skinGladiator(enemy);
    arena.heroGladiator = h;
    arena.enemyGladiator = e;

    auto* heroPanel = root.addChild(std::make_unique<game::CharacterMiniPanel>());
    heroPanel->showHealthPanel = true;
    heroPanel->showArmourPanel = true;
    heroPanel->showMoneyPanel = false;
    heroPanel->showSummaryPanel = false;
    heroPanel->setPosition({12, 12});
    auto panel = std::make_unique<game::CharacterMiniPanel>();
    panel->isHeroPanel = false;
    panel->panelOnLeft = false;
    panel->showHealthPanel = true;
    panel->showArmourPanel = true;
    panel->showMoneyPanel = false;
    panel->showSummaryPanel = false;
    // Mirrors the hero's panel: the right edge ends 12 short of 1280, as the other one starts 12
    // from the left.
    panel->setPosition({1280 - 12 - game::CharacterMiniPanel::PANEL_WIDTH, 12});
    auto* enemyPanel = root.addChild(std::move(panel));
    // Panels are configured before they enter the tree; the hero's was added first, so lay it
    // out again with its settings.
    heroPanel->setup_panel(hero);
    enemyPanel->setup_panel(enemy);
    heroPanel->set_visible(true);
    enemyPanel->set_visible(true);
    heroPanel->showCombatSelectedHighlight(true);
    enemyPanel->showDice(true, 37, false);

    auto* bar = root.addChild(std::make_unique<game::BattleButtons>());
    bar->linkToArena(&arena);
    bar->doInitBattleButtons();
    bar->setPosition({470, 410});  // the wheel reaches about 300 px below its centre
    bar->setButtonPhase(game::ButtonPhases::UNIVERSAL, true);
    frames(30);
    shot("command_bar_standin.png");
    // The context outlives this test, so the answer is taken out again and cannot reach a later
    // one.
    game::RecordContext::world().meleeRangeQuery = nullptr;
}

}  // namespace
