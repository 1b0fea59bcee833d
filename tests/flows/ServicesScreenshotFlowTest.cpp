/*
 * Each test writes the campaign state first, then opens the hub scene, runs frames, and drives the
 * shops through buttons pressed by name, with a picture taken at each stage of interest. Frames
 * have to run between a press and the next step, because panels and scene changes advance only as
 * the tree is stepped. The ShopPanel is reached through the hub, and its servicePanel() is cast to
 * the type whose controls the test needs. Assertions guard those pointers and the scene reached,
 * so a missed step stops the test before its picture.
 */
#include "game/characters/GladiatorObject.h"
#include "game/globals/GameData.h"
#include "game/globals/SceneNames.h"
#include "game/menus/BattleCaravanScene.h"
#include "game/panels/AlterationsPanel.h"
#include "game/panels/EnchantPanel.h"
#include "game/panels/SimulcrumPanel.h"
#include "game/panels/SwatchPanel.h"
#include "game/panels/SwatchSlot.h"
#include "game/globals/GlobalVars.h"
#include "game/characters/InventorySystem.h"
#include "game/buttons/JEXButton.h"
#include "game/panels/EnterCodePanel.h"
#include "game/panels/ShopPanel.h"

#include "support/CampaignFixture.h"
#include "support/ScreenshotStage.h"

#include "engine/core/SceneTree.h"
#include "engine/ui/LineEdit.h"
#include "engine/ui/Slider.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// The keepers' services as the player sees them, each open beside its keeper.
using ServicesScreenshot = harness::ScreenshotStage;

TEST_F(ServicesScreenshot, AlchemyCodeEntryTalentResetAndAlterations) {
    game::GameData& game = harness::beginArmedCampaign(9);
    game.currentHour = 11;
    game.readyToBeginNextDay = false;
    game.myGladiatorObject->gold = 2500;
    game.myGladiatorObject->stars = 37;
    open(game::SceneNames::BATTLE_CARAVAN_SCENE);
    frames(900);  // the restock and the day's opponents, then the column
    auto* hub = dynamic_cast<game::BattleCaravanScene*>(app_.tree().getCurrentScene());
    ASSERT_NE(hub, nullptr);
    // Held for the whole test, because switching keepers stays inside this one hub scene and never
    // reopens it.
    game::ShopPanel& shop = *hub->getShopPanel();
    press("ButtonLFK");
    frames(150);
    press("ButtonAlchemize");
    frames(120);
    ASSERT_NE(shop.servicePanel(), nullptr);
    shot("alchemy.png");
    press("ButtonExit");
    frames(90);
    press("ButtonSwitchShops");
    frames(20);
    press("ButtonMrMuji");
    frames(150);
    press("ButtonEnterCode");
    frames(60);
    // The cast also proves which service is open: any other panel type, or none, gives null and
    // the assertion stops the test. The button that opened the desk is pressed again below, this
    // time with the field filled.
    auto* desk = dynamic_cast<game::EnterCodePanel*>(shop.servicePanel());
    ASSERT_NE(desk, nullptr);
    desk->field()->setText("zandor");
    press("ButtonEnterCode");
    frames(150);
    shot("code_entry.png");
    press("ButtonExit");
    frames(90);
    press("ButtonSwitchShops");
    frames(20);
    press("ButtonLFK");
    frames(150);
    press("ButtonResetTalents");
    frames(120);
    ASSERT_NE(shop.servicePanel(), nullptr);
    shot("talent_reset.png");
    press("ButtonExit");
    frames(90);
    press("ButtonSwitchShops");
    frames(20);
    press("ButtonHeChaos");
    frames(150);
    press("ButtonAlterations");
    frames(60);
    auto* alter = dynamic_cast<game::AlterationsPanel*>(shop.servicePanel());
    ASSERT_NE(alter, nullptr);
    press("ButtonDyeEyes");
    frames(30);
    alter->pickColour("30c050ff");
    alter->armourSlider()->setValue(3);
    press("ButtonDyeHair");
    frames(60);
    shot("alterations.png");
}

// The enchanter's table with a weapon and a rune picked, and the forge's unmake offer.
TEST_F(ServicesScreenshot, EnchantingAndForging) {
    game::GameData& game = harness::beginArmedCampaign(9);
    game.currentHour = 11;
    game.readyToBeginNextDay = false;
    game::GladiatorObject& hero = *game.myGladiatorObject;
    hero.gold = 2500;
    game::InventorySystem& bag = *hero.myInventory;
    // The pointers to the sword and the enchanted piece are kept because rowOf later looks for
    // these very items in the panel's rows.
    auto sword = bag.addItemToInventoryByID(10002, 0, 0, false, 0, true);
    bag.addItemToInventoryByID(10602, 0, 0, false, 0, true);
    auto enchanted = bag.addItemToInventoryByID(2002, 100, 131, false, 0, true);
    for (std::int64_t rune : {100, 105, 113}) {
        // A copy by value takes the rune, so the sword in the bag stays plain. The piece such a
        // copy would yield when unmade is what goes into the bag; at(0) throws if there is none,
        // instead of reading past the end.
        game::InventoryItem holder = *sword;
        holder.runeID = rune;
        game::EnchantPanel::addPiece(bag, game::EnchantPanel::unmadePieces(holder).at(0));
    }
    // A fresh copy, so no rune from the loop comes along with the prefix.
    game::InventoryItem holder = *sword;
    holder.itemPrefix = 120;
    game::EnchantPanel::addPiece(bag, game::EnchantPanel::unmadePieces(holder).at(0));
    open(game::SceneNames::BATTLE_CARAVAN_SCENE);
    frames(900);
    auto* hub = dynamic_cast<game::BattleCaravanScene*>(app_.tree().getCurrentScene());
    ASSERT_NE(hub, nullptr);
    game::ShopPanel& shop = *hub->getShopPanel();
    press("ButtonLFK");
    frames(150);
    press("ButtonEnchant");
    frames(60);
    auto* panel = dynamic_cast<game::EnchantPanel*>(shop.servicePanel());
    ASSERT_NE(panel, nullptr);
    // Turns an item into its row number: the third row gives 2. An item that is not listed gives
    // rows.size().
    auto rowOf = [](const std::vector<game::InventoryItemPtr>& rows, const game::InventoryItemPtr& item) {
        return static_cast<std::size_t>(std::find(rows.begin(), rows.end(), item) - rows.begin());
    };
    panel->pickItem(rowOf(panel->itemRows(), sword));
    panel->pickEnchantment(0);
    frames(60);
    shot("enchanting.png");
    press("ButtonExit");
    frames(90);
    press("ButtonSwitchShops");
    frames(20);
    press("ButtonCycladian");
    frames(150);
    press("ButtonForge");
    frames(60);
    // Fetched again after the exit and the change of keeper. The forge shows its service in the
    // same panel class as the enchanter, so the variable can be reused, but its old value belongs
    // to the closed visit.
    panel = dynamic_cast<game::EnchantPanel*>(shop.servicePanel());
    ASSERT_NE(panel, nullptr);
    panel->pickItem(rowOf(panel->itemRows(), enchanted));
    frames(20);
    press("ButtonUnmake");
    frames(60);
    shot("forging_unmake.png");
}

// The training arena: a bout with the dummy started from its keeper, then the simulacrum
// picker with a beaten champion chosen and its hologram in the arena.
TEST_F(ServicesScreenshot, TrainingAndSimulacrum) {
    game::GameData& game = harness::beginArmedCampaign(12);
    game.currentHour = 11;
    game.readyToBeginNextDay = false;
    game.currentChapter = 4;
    // Three beaten champions should give three swatches, which is the count asserted before
    // swatchSlots[2], the last one, is pressed.
    game.championsDefeated = {3, 4, 5};
    open(game::SceneNames::BATTLE_CARAVAN_SCENE);
    frames(900);
    auto* hub = dynamic_cast<game::BattleCaravanScene*>(app_.tree().getCurrentScene());
    ASSERT_NE(hub, nullptr);
    press("ButtonTrainingArena");
    frames(150);
    press("ButtonTrain");
    // Steps one frame at a time and stops as soon as the arena is current, or after 600 frames.
    // Running out is not reported here; the ASSERT_EQ after the settling frames catches it.
    for (int i = 0; i < 600 && game::GlobalVars::get().currentSceneName != game::SceneNames::ARENA_SCENE; ++i) frames(1);
    frames(200);
    ASSERT_EQ(game::GlobalVars::get().currentSceneName, game::SceneNames::ARENA_SCENE);
    shot("training.png");

    // Both values are written before the hub is opened again, so the second visit starts with
    // training marked as done and no opponent held from the bout.
    game.trainedToday = true;
    game.enemyGladiatorObject.reset();
    open(game::SceneNames::BATTLE_CARAVAN_SCENE);
    frames(300);
    // The scene has changed twice since the first lookup, so the hub and everything reached
    // through it must be fetched anew.
    hub = dynamic_cast<game::BattleCaravanScene*>(app_.tree().getCurrentScene());
    ASSERT_NE(hub, nullptr);
    game::ShopPanel& shop = *hub->getShopPanel();
    press("ButtonTrainingArena");
    frames(150);
    press("ButtonLoadSimulcrum");
    frames(60);
    auto* panel = dynamic_cast<game::SimulcrumPanel*>(shop.servicePanel());
    ASSERT_NE(panel, nullptr);
    ASSERT_EQ(panel->picker()->swatchSlots.size(), 3u);
    panel->picker()->swatchSlots[2]->press();
    frames(40);
    shot("simulacrum.png");
    press("ButtonSelectSimulcrum");
    for (int i = 0; i < 600 && game::GlobalVars::get().currentSceneName != game::SceneNames::ARENA_SCENE; ++i) frames(1);
    frames(200);
    ASSERT_EQ(game::GlobalVars::get().currentSceneName, game::SceneNames::ARENA_SCENE);
    shot("simulacrum_battle.png");
}

}  // namespace
