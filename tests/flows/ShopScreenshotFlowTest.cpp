/*
 * Drives one shop visit through button presses and saves a screenshot at each stop. The campaign
 * is set up first, so the gold, stars and hour are in place before the caravan scene opens. All
 * later steps share the hub's one shop panel, and its grid is read afresh after each press because
 * the same grid serves buying, selling and lessons. The frame waits between a press and its shot
 * let the panel settle.
 */
#include "game/characters/GladiatorObject.h"
#include "game/globals/GameData.h"
#include "game/globals/GlobalVars.h"
#include "game/globals/SceneNames.h"
#include "game/menus/BattleCaravanScene.h"
#include "game/panels/BackpackPanel.h"
#include "game/panels/InvSlot.h"
#include "game/panels/ShopPanel.h"

#include "support/CampaignFixture.h"
#include "support/ScreenshotStage.h"

#include "engine/core/SceneTree.h"

#include <gtest/gtest.h>

namespace {

// A visit as the player sees it: the front with its row, a stock list with a picked item, the
// backpack for selling, the training arena's lessons.
using ShopScreenshot = harness::ScreenshotStage;

TEST_F(ShopScreenshot, FrontBuySellAndLessons) {
    game::GameData& game = harness::beginArmedCampaign(9);
    game.currentHour = 11;
    game.readyToBeginNextDay = false;
    game.myGladiatorObject->gold = 25000;
    game.myGladiatorObject->stars = 120;
    open(game::SceneNames::BATTLE_CARAVAN_SCENE);
    frames(900);  // the restock and the day's opponents, then the column
    auto* hub = dynamic_cast<game::BattleCaravanScene*>(app_.tree().getCurrentScene());
    ASSERT_NE(hub, nullptr);
    game::ShopPanel& shop = *hub->getShopPanel();
    press("ButtonMrMuji");
    frames(150);
    shot("shop_front.png");
    press("ButtonBuy");
    frames(40);
    ASSERT_FALSE(shop.grid()->cells().empty());
    // Picks the third item, or the last one when fewer are listed: five cells give index 2, two
    // cells give index 1. The check above must come first, since with no cells the unsigned size()
    // - 1 would wrap and index 2 would be read.
    shop.grid()->cells()[std::min<std::size_t>(2, shop.grid()->cells().size() - 1)]->pressButton();
    frames(90);
    shot("shop_buy.png");
    shot("shop_item_card.png");
    frames(200);
    shot("shop_item_viewer.png");
    press("ButtonBack");
    frames(60);
    press("ButtonSell");
    frames(60);
    if (!shop.grid()->cells().empty()) shop.grid()->cells().front()->pressButton();
    frames(60);
    shot("shop_sell.png");
    shop.grid()->onGridButton();
    frames(30);
    shot("shop_backpack.png");
    shop.grid()->onGridButton();
    press("ButtonBack");
    frames(60);
    press("ButtonSwitchShops");
    frames(20);
    shot("shop_chooser.png");
    press("ButtonTrainingDummy");
    frames(120);
    press("ButtonLearnSkills");
    frames(40);
    if (!shop.grid()->cells().empty()) shop.grid()->cells().front()->pressButton();
    frames(60);
    shot("learn_skills.png");
}

}  // namespace
