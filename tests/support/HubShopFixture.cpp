/*
 * Brings a campaign to its hub at nine in the morning and hands tests the live campaign data, hero
 * and shop panel, with game time stepped around button presses.
 */
#include "support/HubShopFixture.h"

#include "support/CampaignFixture.h"

#include "game/globals/GameData.h"
#include "game/globals/GlobalVars.h"
#include "game/globals/SceneNames.h"
#include "game/menus/BattleCaravanScene.h"

namespace harness {

void HubShopFixture::SetUp() {
    startCampaignDay(game);
    data().currentHour = 9;
    data().readyToBeginNextDay = false;
    hub = dynamic_cast<game::BattleCaravanScene*>(game.openScene(game::SceneNames::BATTLE_CARAVAN_SCENE));
    // A fatal assertion in SetUp makes GoogleTest skip the test body, so shop() can use hub
    // without a null check.
    ASSERT_NE(hub, nullptr);
    game.advanceSeconds(3.0);
}

game::GameData& HubShopFixture::data() { return *game::GlobalVars::get().gameData; }

game::GladiatorObject& HubShopFixture::hero() { return *data().myGladiatorObject; }

game::ShopPanel& HubShopFixture::shop() { return *hub->getShopPanel(); }

void HubShopFixture::press(std::string_view name) {
    game.advanceSeconds(0.3);
    ASSERT_TRUE(game.pressButton(name)) << name;
}

void HubShopFixture::enterShop(std::string_view keeperButton) {
    press(keeperButton);
    game.advanceSeconds(1.0);
}

}  // namespace harness
