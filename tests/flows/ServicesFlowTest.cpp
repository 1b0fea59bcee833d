// The keepers' services as a player meets them from the hub: each opens from its keeper's row,
// takes its one decision (or, at the code desk, any number of codes), says its lines with its
// sounds, closes only through its fade and gives the row back; a save and load keeps the result.

#include "game/buttons/JEXButton.h"
#include "game/characters/GladiatorObject.h"
#include "game/globals/GameData.h"
#include "game/globals/GlobalVars.h"
#include "game/globals/SaveGamesData.h"
#include "game/globals/SceneNames.h"
#include "game/menus/BattleCaravanScene.h"
#include "game/panels/AlchemyPanel.h"
#include "game/panels/Dialogue.h"
#include "game/panels/ShopPanel.h"
#include "game/panels/Shopkeeper.h"

#include "support/CampaignFixture.h"
#include "support/GameWorld.h"

#include "engine/core/Translation.h"
#include "engine/core/Utf8.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using game::GlobalVars;
using game::SceneNames;

struct ServicesFlow : ::testing::Test {
    harness::GameWorld game;
    game::BattleCaravanScene* hub = nullptr;

    void SetUp() override {
        harness::startCampaignDay(game);
        data().currentHour = 9;
        data().readyToBeginNextDay = false;
        hub = dynamic_cast<game::BattleCaravanScene*>(game.openScene(SceneNames::BATTLE_CARAVAN_SCENE));
        ASSERT_NE(hub, nullptr);
        game.advanceSeconds(3.0);
    }
    game::GameData& data() { return *GlobalVars::get().gameData; }
    game::GladiatorObject& hero() { return *data().myGladiatorObject; }
    game::ShopPanel& shop() { return *hub->getShopPanel(); }
    void press(std::string_view name) {
        game.advanceSeconds(0.3);
        ASSERT_TRUE(game.pressButton(name)) << name;
    }
    void enter(std::string_view keeperButton) {
        press(keeperButton);
        game.advanceSeconds(1.0);
        ASSERT_TRUE(shop().serviceRow()->isVisible());
    }
    // Opens the service of that row button and returns its panel.
    template <typename P>
    P* open(std::string_view rowButton) {
        game.clearSounds();
        press(rowButton);
        game.advanceSeconds(0.5);
        auto* panel = dynamic_cast<P*>(shop().servicePanel());
        EXPECT_NE(panel, nullptr) << rowButton;
        if (panel) {
            EXPECT_FALSE(shop().serviceRow()->isVisible()) << "the row hides while a service is open";
        }
        return panel;
    }
    // The panel's own button (the row has buttons of the same names).
    static game::JEXButton* own(game::ServicePanel* panel, std::string_view name) {
        return panel->findChild<game::JEXButton>(std::string(name), true);
    }
    // After the fade the panel is gone and the row is back.
    void expectClosed() {
        game.advanceSeconds(1.0);
        EXPECT_EQ(shop().servicePanel(), nullptr) << "the fade-out ends the panel";
        EXPECT_TRUE(shop().serviceRow()->isVisible()) << "the row comes back";
    }
    const std::vector<std::string>& said() { return shop().keeper()->dialogue()->messages; }
    // Saves, then loads the save into `loaded`.
    void reload(game::GladiatorObject& loaded) {
        ASSERT_EQ(game::SaveGamesData::get().doSaveGladiator(), 1);
        loaded.setIsPlayer(true);
        GlobalVars::get().loadingGladiatorToPlay = true;  // as the load list does
        ASSERT_EQ(game::SaveGamesData::get().doLoadGladiator(*hero().gladiatorID, loaded), std::optional<bool>(true));
    }
};

TEST_F(ServicesFlow, AlchemyTurnsStarsIntoGoldAtTheLevelsRateOnce) {
    hero().characterLevel = 1;
    hero().stars = 7;
    hero().gold = 50;
    enter("ButtonLFK");
    auto* alchemy = open<game::AlchemyPanel>("ButtonAlchemize");
    ASSERT_NE(alchemy, nullptr);
    EXPECT_TRUE(game.playedSound("button_arcane_select"));
    EXPECT_EQ(alchemy->transmuteRate, 100);
    EXPECT_EQ(said().front(), engine::format(engine::tr("SHOPKEEPER_LFK_ALCHEMIZE_OFFER"), {"100"}));
    EXPECT_EQ(alchemy->slider()->getMax(), 7);
    EXPECT_EQ(alchemy->slider()->getValue(), 4) << "half of 7, rounded up";
    EXPECT_EQ(alchemy->goldAfterTransmute, 400);
    EXPECT_NE(alchemy->goldText()->getText().find("400"), std::string::npos);

    game.clearSounds();
    alchemy->slider()->setValue(6);
    EXPECT_TRUE(game.playedSound("button_click1"));
    EXPECT_EQ(alchemy->goldAfterTransmute, 600);
    game.advanceSeconds(0.3);
    game.clearSounds();
    own(alchemy, "ButtonAlchemize")->pressButton();
    EXPECT_EQ(hero().stars, 1);
    EXPECT_EQ(hero().gold, 650);
    EXPECT_TRUE(game.playedSound("Transmute"));
    const std::vector<std::string> done = {engine::format(engine::tr("SHOPKEEPER_LFK_ALCHEMIZE_COMPLETE"), {"6", "600"})};
    EXPECT_EQ(said(), done);
    EXPECT_FALSE(own(alchemy, "ButtonAlchemize")->isVisible());
    EXPECT_EQ(alchemy->lastAnimation(), "FadeOut");

    // EXIT pressed during the fade would take the decision again as a refusal.
    game.advanceSeconds(0.3);
    own(alchemy, "ButtonExit")->pressButton();
    EXPECT_EQ(said(), done) << "one decision per opening";
    EXPECT_EQ(hero().gold, 650);
    expectClosed();

    game::GladiatorObject loaded;
    reload(loaded);
    EXPECT_EQ(loaded.gold, 650);
    EXPECT_EQ(loaded.stars, 1);
}

TEST_F(ServicesFlow, AlchemyLeftOrEmptyGivesTheFailedLineWithTheClassName) {
    struct Row {
        std::int64_t stars;
        const char* button;
        const char* why;
    };
    const Row rows[] = {
        {0, "ButtonAlchemize", "no stars: converting nothing"},
        {0, "ButtonExit", "no stars: leaving"},
        {9, "ButtonExit", "leaving with stars"},
    };
    hero().characterLevel = 50;
    enter("ButtonLFK");
    for (const Row& r : rows) {
        SCOPED_TRACE(r.why);
        hero().stars = r.stars;
        hero().gold = 10;
        auto* alchemy = open<game::AlchemyPanel>("ButtonAlchemize");
        ASSERT_NE(alchemy, nullptr);
        EXPECT_EQ(said().front(), engine::format(engine::tr("SHOPKEEPER_LFK_ALCHEMIZE_OFFER"), {"590"}));
        game.advanceSeconds(0.3);
        game.clearSounds();
        own(alchemy, r.button)->pressButton();
        const std::string cls = engine::utf8::asciiLower(hero().getCharacterClassNameTitle(true));
        EXPECT_EQ(said().front(), engine::format(engine::tr("SHOPKEEPER_LFK_ALCHEMIZE_FAILED"), {cls}));
        EXPECT_TRUE(game.playedSound("button_error"));
        EXPECT_EQ(hero().stars, r.stars);
        EXPECT_EQ(hero().gold, 10);
        expectClosed();
    }
}

TEST_F(ServicesFlow, AlchemyOfEveryStarLeavesNoneAndPaysAllAtTheTopRate) {
    hero().characterLevel = 95;
    hero().stars = 13;
    hero().gold = 0;
    enter("ButtonLFK");
    auto* alchemy = open<game::AlchemyPanel>("ButtonAlchemize");
    ASSERT_NE(alchemy, nullptr);
    EXPECT_EQ(alchemy->transmuteRate, 1000);
    alchemy->slider()->setValue(13);
    game.advanceSeconds(0.3);
    own(alchemy, "ButtonAlchemize")->pressButton();
    EXPECT_EQ(hero().stars, 0);
    EXPECT_EQ(hero().gold, 13000);
    expectClosed();
}

}  // namespace
