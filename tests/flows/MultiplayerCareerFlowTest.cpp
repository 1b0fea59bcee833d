// A multiplayer career from the title: the wizard's last page leads to the lobby (never the
// story or the hub), which logs the new gladiator on; the lobby's shops open the hub's shop
// front on the chooser alone, the training arena offers only the multiplayer services, and
// leaving saves and comes back to the lobby on the standing connection.

#include "GameTestServer.h"

#include "game/characters/GladiatorObject.h"
#include "game/globals/GameData.h"
#include "game/globals/GlobalVars.h"
#include "game/globals/SceneNames.h"
#include "game/globals/SettingsData.h"
#include "game/menus/MultiplayerLobbyScene.h"
#include "game/menus/TitleScene.h"
#include "game/panels/DoomsdayClock.h"
#include "game/net/JEXServerUtils.h"
#include "game/tomes/GameModes.h"
#include "support/GameWorld.h"
#include "support/RealTime.h"

#include "engine/core/Node.h"
#include "engine/core/SceneTree.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using game::GlobalVars;

class MultiplayerCareerFlow : public ::testing::Test {
protected:
    void SetUp() override {
        GlobalVars::get().bindSettings(&game::SettingsData::get());
        game::SettingsData::get().firstPlaythrough = false;
        // The automaton's wizard is the shortest way through.
        game::SettingsData::get().completedGameOnce = true;
        game::SettingsData::get().showCutscenes = false;
        GlobalVars::get().createNewGameData();
        GlobalVars::get().serverAddress = server.address();
        GlobalVars::get().serverAddressGiven = true;
    }
    void press(std::string_view name) {
        world.advanceSeconds(0.3);
        ASSERT_TRUE(world.pressButton(name)) << name;
    }
    bool until(const std::function<bool()>& done) {
        return harness::stepUntil([this] { world.stepFrames(1); }, done);
    }
    bool at(std::string_view scene) {
        return until([&] { return world.currentSceneName() == scene; });
    }
    bool visible(std::string_view button) {
        game::JEXButton* b = world.findButton(button);
        return b != nullptr && b->isVisibleInTree();
    }

    testserver::GameTestServer server{{.rooms = {"THE_BADLANDS"}}};
    harness::GameWorld world;
};

TEST_F(MultiplayerCareerFlow, ANewCareerArrivesInTheLobbyAndItsShopsLeadBackThere) {
    ASSERT_NE(world.openScene(game::SceneNames::TITLE_SCENE), nullptr);
    world.advanceSeconds(game::TitleScene::BIG_LOGO_AT + 0.1);
    world.pressButton("ButtonStart");
    press(game::TitleScene::BUTTON_NEW_MULTIPLAYER);
    ASSERT_TRUE(at(game::SceneNames::CREATE_CHARACTER_SCENE));
    EXPECT_TRUE(game::GameModes::get().isMultiplayer());
    world.advanceSeconds(1.0);
    press("Button16");
    press("ButtonContinue");
    press("ButtonContinue");
    press("ButtonContinue");
    auto made = GlobalVars::get().gameData->myGladiatorObject;
    ASSERT_NE(made, nullptr);
    made->alignmentValue = 12;
    press("ButtonCharismaSelect");

    // The wizard's end: the lobby, with the alignment cleared, logging the new gladiator on.
    ASSERT_TRUE(at(game::SceneNames::MULTIPLAYER_LOBBY_SCENE));
    EXPECT_EQ(made->alignmentValue, 0);
    ASSERT_TRUE(until([&] { return server.received("getpopulation") >= 1; }));
    EXPECT_EQ(server.received("authenticate"), 1u);
    EXPECT_EQ(game::JEXServerUtils::get().curuid, made->uniqueID);

    // The shops: the hub's shop front opens on its chooser alone.
    world.advanceSeconds(2.5);
    press(game::MultiplayerLobbyScene::BTN_SHOPS);
    ASSERT_TRUE(at(game::SceneNames::BATTLE_CARAVAN_SCENE));
    ASSERT_TRUE(until([&] { return visible("ButtonTrainingDummy"); }));
    EXPECT_TRUE(visible("ButtonLeave"));
    EXPECT_FALSE(visible("ButtonBack"));
    EXPECT_FALSE(visible("ButtonExit"));
    engine::Node* clock = world.tree().getCurrentScene()->findChild(game::DoomsdayClock::SCENE_NAME);
    ASSERT_NE(clock, nullptr);
    EXPECT_FALSE(clock->isVisibleInTree()) << "no clock in multiplayer";

    // The training arena: only learning skills, switching and leaving.
    press("ButtonTrainingDummy");
    ASSERT_TRUE(until([&] { return visible("ButtonLearnSkills"); }));
    world.advanceSeconds(1.0);
    EXPECT_TRUE(visible("ButtonSwitchShops"));
    EXPECT_FALSE(visible("ButtonTrain"));
    EXPECT_FALSE(visible("ButtonLoadSimulcrum"));

    // Leaving saves and goes back to the lobby, on the connection that stands.
    press("ButtonLeave");
    ASSERT_TRUE(at(game::SceneNames::MULTIPLAYER_LOBBY_SCENE));
    world.advanceSeconds(1.0);
    EXPECT_EQ(server.received("authenticate"), 1u) << "no second log-on";
    EXPECT_TRUE(game::JEXServerUtils::get().connectedToServer);
}

}  // namespace
