// The lobby in a developer's run (--editor): a failed connection counts as connected, and the
// realms are open without a weapon; in a player's run neither holds.

#include "support/LobbyWorld.h"

#include "game/characters/InventorySystem.h"

#include <gtest/gtest.h>

namespace {

// Both runs go through the same steps in a fresh world, and each expectation is written as
// editorRun or its negation, so one body states the two opposite outcomes. The flags are set
// before the scene opens, so the lobby starts with them in place.
TEST(LobbyEditorRun, ASilentServerIsTakenAsConnected) {
    for (const bool editorRun : {false, true}) {
        SCOPED_TRACE(editorRun ? "developer's run" : "player's run");
        harness::LobbyWorld w;
        game::GlobalVars::get().editorRun = editorRun;
        game::GlobalVars::get().serverAddress = "127.0.0.1:1";
        game::GlobalVars::get().serverAddressGiven = true;
        engine::Node* lobby = w.world.openScene(game::SceneNames::MULTIPLAYER_LOBBY_SCENE);
        ASSERT_NE(lobby, nullptr);
        // At 60 frames a second this is 45 seconds, or 2700 frames. The connection attempt is
        // given up after about forty, so a shorter wait would find the cover still up in both
        // runs.
        w.world.stepFrames(60 * 45);
        EXPECT_EQ(lobby->findChild("ConnectingCover")->isVisible(), !editorRun);
        EXPECT_EQ(w.world.tree().getRoot().findChild("JEXConfirmationBox") != nullptr, !editorRun)
            << "the error box, only in a player's run";
    }
}

TEST(LobbyEditorRun, TheRealmsOpenWithoutAWeaponOnlyInADevelopersRun) {
    for (const bool editorRun : {false, true}) {
        SCOPED_TRACE(editorRun ? "developer's run" : "player's run");
        testserver::GameTestServer server({.rooms = {"THE_BADLANDS"}});
        harness::LobbyWorld w;
        game::GlobalVars::get().editorRun = editorRun;
        game::InventorySystem& bag = *w.game->myGladiatorObject->myInventory;
        // One call for each value of the flag; the assertion after them proves that no weapon is
        // left before the lobby opens.
        bag.unequipWeapon(false);
        bag.unequipWeapon(true);
        ASSERT_FALSE(bag.hasAnyWeaponEquipped());
        game::MultiplayerLobbyScene* lobby = w.openConnected(server);
        ASSERT_NE(lobby, nullptr);
        EXPECT_EQ(lobby->findChild("NoWeaponNotice")->isVisible(), !editorRun);
        // The press is a step as well as a check: where it succeeds it opens the box that the next
        // line looks for.
        EXPECT_EQ(w.world.pressButton("ButtonRooms"), editorRun);
        EXPECT_EQ(lobby->findChild("LobbyBox")->isVisible(), editorRun);
    }
}

}  // namespace
