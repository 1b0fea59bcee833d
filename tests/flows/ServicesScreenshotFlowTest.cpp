#include "game/characters/GladiatorObject.h"
#include "game/globals/GameData.h"
#include "game/globals/SceneNames.h"
#include "game/menus/BattleCaravanScene.h"
#include "game/panels/AlterationsPanel.h"
#include "game/panels/EnterCodePanel.h"
#include "game/panels/ShopPanel.h"

#include "support/CampaignFixture.h"
#include "support/ScreenshotStage.h"

#include "engine/core/SceneTree.h"
#include "engine/ui/LineEdit.h"
#include "engine/ui/Slider.h"

#include <gtest/gtest.h>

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

}  // namespace
