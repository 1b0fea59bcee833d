/*
 * Puts the shop's grid, cards, viewer, equipment preview and money line on one stage and takes
 * three pictures of it. The stage is not rebuilt between pictures: widgets are hidden, moved or
 * added, so each picture depends on what the steps before it left behind. A campaign with an armed
 * player is set up first, and frames run before each picture so that the widgets can settle.
 */
#include "game/characters/GladiatorObject.h"
#include "game/characters/InventoryItem.h"
#include "game/characters/InventorySystem.h"
#include "game/globals/GameData.h"
#include "game/globals/GlobalVars.h"
#include "game/globals/SceneNames.h"
#include "game/panels/BackpackPanel.h"
#include "game/panels/EquipPanel.h"
#include "game/panels/ItemDisplay.h"
#include "game/panels/ItemPanel.h"
#include "game/panels/MoneyPanel.h"
#include "game/tomes/MoneyTypes.h"
#include "game/tomes/TomeOfArtefacts.h"

#include "support/CampaignFixture.h"
#include "support/ScreenshotStage.h"

#include "engine/core/SceneTree.h"
#include "engine/ui/ColorRect.h"

#include <gtest/gtest.h>

namespace {

// The shop's widgets on a plain stage, as a first look before the shop front places them.
using ShopWidgetsScreenshot = harness::ScreenshotStage;

TEST_F(ShopWidgetsScreenshot, CardViewerGridAndPreview) {
    game::GameData& game = harness::beginCampaign();
    harness::armPlayer(game);
    game::GlobalVars::get().currentSceneName = std::string(game::SceneNames::BATTLE_CARAVAN_SCENE);
    game::GlobalVars::get().lastShopName = "MR_MUJI";
    // Waits for the restock and the gladiators still being generated, but for at most 200 frames,
    // so a campaign that never settles cannot hang the test.
    for (int i = 0; i < 200 && (game.restockRunning() || game.generatingNPCGladiators()); ++i) frames(1);
    auto stage = std::make_unique<engine::Control>("Stage");
    auto* bg = stage->createChild<engine::ColorRect>("Backdrop");
    bg->setColor({0.18f, 0.16f, 0.15f, 1});
    bg->setRect({{0, 0}, {1280, 720}});
    // The stage is moved into the tree and the local pointer is empty from here on; later widgets
    // are added through the returned node.
    engine::Node* root = app_.tree().changeScene(std::move(stage), "Stage");

    auto* grid = root->addChild(std::make_unique<game::BackpackPanel>());
    grid->setPosition({10, 60});
    frames(1);
    grid->setupPanel("MR_MUJI");
    grid->showPanel();
    auto* card = root->addChild(std::make_unique<game::ItemPanel>());
    card->setPosition({700, 110});
    auto sword = game::TomeOfArtefacts::generateItemFromItemID(10006);
    ASSERT_NE(sword, nullptr);
    card->setupItemPanel(sword);
    auto* viewer = root->addChild(std::make_unique<game::ItemDisplay>());
    viewer->setPosition({900, 20});
    viewer->setupItemPanel(*sword);
    frames(40);
    shot("backpack.png");

    grid->hide();
    card->setPosition({40, 140});
    auto* compare = root->addChild(std::make_unique<game::ItemPanel>());
    compare->setPosition({420, 140});
    // The comparison card needs a weapon in the main hand. Without one it is left as created.
    if (auto worn = game.myGladiatorObject->myInventory->getCurrentWeapon(false)) compare->setupItemPanel(sword, worn);
    viewer->setPosition({840, 180});
    auto* reward = root->addChild(std::make_unique<game::ItemPanel>(true));
    reward->hide();
    frames(30);
    shot("item_card.png");

    card->hide();
    compare->hide();
    auto* preview = root->addChild(std::make_unique<game::EquipPanel>());
    preview->setPosition({40, 150});
    auto* money = root->addChild(std::make_unique<game::MoneyPanel>());
    money->setPosition({40, 600});
    money->setupPanelWithoutItem(game::MoneyTypes::STAR, 7);
    reward->setPosition({400, 140});
    // The amount is rescaled for the player's level before it is shown. The content appears after
    // a tenth of a second, so frames have to run before the picture is taken.
    reward->setupRewardPanel({"Gold", {std::int64_t{5500}}}, 0.1);
    frames(60);
    shot("item_viewer.png");
}

}  // namespace
