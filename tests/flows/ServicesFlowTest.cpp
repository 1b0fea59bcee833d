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
#include "game/characters/InventoryItem.h"
#include "game/characters/InventorySystem.h"
#include "game/panels/Dialogue.h"
#include "game/panels/EnterCodePanel.h"
#include "game/panels/ShopPanel.h"
#include "game/panels/Shopkeeper.h"

#include "support/CampaignFixture.h"
#include "support/GameWorld.h"

#include "engine/core/Translation.h"
#include "engine/ui/LineEdit.h"
#include "engine/core/Utf8.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"

#include <gtest/gtest.h>

#include <cstdint>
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

// Units of the item of that id in the backpack.
std::int64_t unitsOf(const game::GladiatorObject& hero, std::int64_t id) {
    std::int64_t n = 0;
    for (const auto& i : hero.myInventory->invItems)
        if (i->ID == id) n += i->itemCurrentQty;
    return n;
}

TEST_F(ServicesFlow, EachBonusCodeGrantsItsItemOnceAndTheEasterEggEveryTime) {
    struct Row {
        const char* typed;
        const char* result;
        std::int64_t item;  // granted, 0 for none
        const char* sound;
        const char* why;
    };
    const Row rows[] = {
        {"quorvelx", "CODE_VALID", 1200, "quenley_clink", "the first code, typed in small letters"},
        {"QUORVELX", "CODE_USED", 0, "button_error", "the same code again"},
        {"BRASSHELM", "CODE_VALID", 1201, "quenley_clink", "the second code"},
        {"OmegaFox", "CODE_VALID", 2201, "quenley_clink", "the third code, mixed case"},
        {"ZANDOR", "CODE_VALID", 1202, "quenley_clink", "the fourth code"},
        {"KRUG", "CODE_VALID", 2202, "quenley_clink", "the fifth code"},
        {"STARBOUNDSKY", "CODE_VALID", 2204, "quenley_clink", "the sixth code"},
        {"STARBOUNDSKY", "CODE_USED", 0, "button_error", "the sixth again"},
        {" KRUG", "CODE_INVALID", 0, "button_error", "a blank before"},
        {"KRUG ", "CODE_INVALID", 0, "button_error", "a blank after"},
        {"", "CODE_INVALID", 0, "button_error", "an empty field"},
        {"QUORVEL", "CODE_INVALID", 0, "button_error", "one letter short"},
    };
    enter("ButtonMrMuji");
    auto* desk = open<game::EnterCodePanel>("ButtonEnterCode");
    ASSERT_NE(desk, nullptr);
    EXPECT_TRUE(game.playedSound("Alert1"));
    EXPECT_EQ(said().front(), engine::tr("ENTER_CODE_DESC"));
    for (const Row& r : rows) {
        SCOPED_TRACE(r.why);
        const std::size_t used = data().codesUsed.size();
        const std::int64_t before = r.item ? unitsOf(hero(), r.item) : 0;
        desk->field()->setText(r.typed);
        game.advanceSeconds(0.3);
        game.clearSounds();
        ASSERT_TRUE(own(desk, "ButtonEnterCode")->isVisible());
        own(desk, "ButtonEnterCode")->pressButton();
        const std::vector<std::string> lines = {engine::utf8::asciiUpper(r.typed) + " ... ", engine::tr(r.result)};
        EXPECT_EQ(said(), lines);
        EXPECT_TRUE(game.playedSound(r.sound));
        if (r.item) {
            EXPECT_EQ(unitsOf(hero(), r.item), before + 1) << "the code's item";
            EXPECT_EQ(data().codesUsed.back(), engine::utf8::asciiUpper(r.typed));
        } else {
            EXPECT_EQ(data().codesUsed.size(), used) << "nothing recorded";
        }
    }
    EXPECT_EQ(data().codesUsed.size(), 6u);

    // The easter egg dyes the hair every time and is never refused as used.
    std::vector<std::string> colours;
    for (int i = 0; i < 3; ++i) {
        desk->field()->setText("rainbows");
        game.advanceSeconds(0.3);
        game.clearSounds();
        own(desk, "ButtonEnterCode")->pressButton();
        EXPECT_EQ(said().back(), engine::tr("CODE_EASTER_EGG"));
        EXPECT_TRUE(game.playedSound("voice0/laugh")) << "the first voice set's laugh";
        ASSERT_TRUE(hero().customHairColorHex.has_value());
        EXPECT_EQ(*hero().customHairColorHex, hero().hairColorHex);
        EXPECT_EQ(hero().hairColorHex.size(), 8u);
        colours.push_back(hero().hairColorHex);
    }
    EXPECT_NE(colours[0], colours[1]);
    EXPECT_NE(colours[1], colours[2]);
    EXPECT_EQ(data().codesUsed.size(), 6u) << "the easter egg is not recorded";

    // Enter in the field tests nothing; only the button does.
    desk->field()->setText("ZANDOR");
    const auto before = said();
    desk->field()->textSubmitted.emit(desk->field()->getText());
    EXPECT_EQ(said(), before);

    game.advanceSeconds(0.3);
    own(desk, "ButtonExit")->pressButton();
    EXPECT_FALSE(own(desk, "ButtonEnterCode")->isVisible());
    EXPECT_EQ(desk->lastAnimation(), "FadeOut");
    expectClosed();
    EXPECT_EQ(said().front(), engine::tr("SHOPKEEPER_MR_MUJI_PROMPT"));

    game::GladiatorObject loaded;
    reload(loaded);
    EXPECT_EQ(data().codesUsed.size(), 6u);
    EXPECT_EQ(loaded.hairColorHex, colours[2]);
    EXPECT_EQ(unitsOf(loaded, 2204), unitsOf(hero(), 2204));

    // A new campaign forgets the used codes: the first is accepted again.
    data().setupNewCampaign();
    EXPECT_TRUE(data().codesUsed.empty());
    EXPECT_TRUE(data().checkCodeValid("QUORVELX"));
    EXPECT_TRUE(data().addCode("QUORVELX"));
}

}  // namespace
