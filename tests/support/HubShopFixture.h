#pragma once

// The shop and keeper-service flows start alike: a campaign's first day at nine in the morning,
// the hub open and settled, and a keeper entered by pressing its button as a player would.

#include "support/GameWorld.h"

#include <gtest/gtest.h>

#include <string_view>

namespace game {
class BattleCaravanScene;
class GameData;
class GladiatorObject;
class ShopPanel;
}  // namespace game

namespace harness {

struct HubShopFixture : ::testing::Test {
    GameWorld game;
    game::BattleCaravanScene* hub = nullptr;

    void SetUp() override;
    game::GameData& data();
    game::GladiatorObject& hero();
    game::ShopPanel& shop();
    // A press a player could make: a moment after the last one.
    void press(std::string_view name);
    // Presses the keeper's button and lets the shop front open.
    void enterShop(std::string_view keeperButton);
};

}  // namespace harness
