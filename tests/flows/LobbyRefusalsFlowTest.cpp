// Every closed option of the lobby says why on hover: matchmaking, a level-up not due, the
// exit of the first seconds, a recommendation from inside a room, and the realms without a
// weapon.

#include "support/HoverReason.h"
#include "support/LobbyWorld.h"

#include "game/characters/InventorySystem.h"

#include "engine/core/Translation.h"

#include <gtest/gtest.h>

namespace {

TEST(LobbyRefusals, ClosedOptionsSayWhy) {
    testserver::GameTestServer server({.rooms = {"THE_BADLANDS"}});
    harness::LobbyWorld w;
    w.game->myGladiatorObject->readyToLevelUp = false;
    w.useServer(server);
    ASSERT_NE(w.world.openScene(game::SceneNames::MULTIPLAYER_LOBBY_SCENE), nullptr);
    w.lobby = dynamic_cast<game::MultiplayerLobbyScene*>(w.world.tree().getCurrentScene());
    ASSERT_NE(w.lobby, nullptr);
    auto reason = [&](std::string_view button) { return harness::hoverReason(w.world.findButton(button)); };
    EXPECT_EQ(reason("ButtonExit"), engine::tr("LOBBY_STILL_OPENING"));
    EXPECT_EQ(reason("ButtonMatchmaking"), engine::tr("MATCHMAKING_NOT_OFFERED"));
    EXPECT_EQ(reason("ButtonLevelUp"), engine::tr("LEVEL_UP_NOT_DUE"));
    ASSERT_TRUE(w.framesUntil([&] { return server.received("getpopulation") >= 1; }));
    w.world.stepFrames(130);
    EXPECT_EQ(reason("ButtonExit"), "") << "open after two seconds";
    EXPECT_EQ(reason("ButtonRecommend"), "");
    ASSERT_TRUE(w.enterFirstRoom(server));
    EXPECT_EQ(reason("ButtonRecommend"), engine::tr("RECOMMEND_FROM_REALMS"));

    // Without a weapon the realms are closed, and say so.
    game::InventorySystem& bag = *w.game->myGladiatorObject->myInventory;
    bag.unequipWeapon(false);
    bag.unequipWeapon(true);
    w.world.stepFrames(20);
    ASSERT_TRUE(w.world.pressButton("ButtonBack"));
    w.world.stepFrames(2);
    EXPECT_EQ(reason("ButtonRooms"), engine::tr("RULE_NO_WEAPON_NO_ENTRY_DESC"));
    EXPECT_EQ(reason("ButtonRecommend"), engine::tr("RULE_NO_WEAPON_NO_ENTRY_DESC"));
}

}  // namespace
