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
#include "game/panels/AlterationsPanel.h"
#include "game/characters/InventoryItem.h"
#include "game/characters/InventorySystem.h"
#include "game/panels/Dialogue.h"
#include "game/panels/EnterCodePanel.h"
#include "game/panels/MoneyPanel.h"
#include "game/panels/ResetTalentsPanel.h"
#include "game/panels/TalentTreePanel.h"
#include "game/menus/CharacterPanelScene.h"
#include "game/misc/Transition.h"
#include "game/characters/TalentSystem.h"
#include "game/tomes/TomeOfSpecies.h"
#include "game/tomes/TomeOfTalents.h"
#include "game/panels/ShopPanel.h"
#include "game/panels/Shopkeeper.h"

#include "support/CampaignFixture.h"
#include "support/GameWorld.h"
#include "support/HubShopFixture.h"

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

struct ServicesFlow : harness::HubShopFixture {
    void enter(std::string_view keeperButton) {
        enterShop(keeperButton);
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

    // EXIT closes with the decision; a press reaching the panel during the fade would take the
    // decision again as a refusal.
    EXPECT_FALSE(own(alchemy, "ButtonExit")->isVisible());
    game.advanceSeconds(0.3);
    alchemy->onButtonPressed(own(alchemy, "ButtonExit"), "ButtonExit", {});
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

// The reset paid: the row is back for a moment, then the sheet opens on its talents in reset
// mode with level x 1 - 1 points to spend.
void expectSheetOnTalents(harness::GameWorld& game, std::int64_t level) {
    for (int i = 0; i < 600; ++i) {
        game.stepFrames(1);
        if (game.currentSceneName() == SceneNames::CHARACTER_PANEL_SCENE && !game::Transition::get().fading) break;
    }
    game.advanceSeconds(0.5);
    ASSERT_EQ(game.currentSceneName(), SceneNames::CHARACTER_PANEL_SCENE);
    auto* sheet = dynamic_cast<game::CharacterPanelScene*>(game.tree().getCurrentScene());
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(sheet->openTab(), "TALENTS");
    EXPECT_TRUE(sheet->getTalentTreePanel()->isResetTalentsPanel);
    EXPECT_EQ(sheet->getTalentTreePanel()->pointsToSpend, level - 1);
    EXPECT_FALSE(GlobalVars::get().gameData->forceResetTalents) << "consumed by the talent panel";
}

TEST_F(ServicesFlow, APaidTalentResetStandsAndOpensTheSheetOnTalents) {
    hero().characterLevel = 10;
    hero().stars = 18;
    hero().talentResetsUsed = 0;
    hero().myTalents->addTalent(game::TomeOfTalents::CHAMELEON, 1);
    hero().myTalents->combineOriginalAndBonusTalents();
    // 18 less CHAMELEON's 15 percent: 2.7, rounded to 3.
    enter("ButtonLFK");
    auto* reset = open<game::ResetTalentsPanel>("ButtonResetTalents");
    ASSERT_NE(reset, nullptr);
    EXPECT_TRUE(game.playedSound("button_arcane_select"));
    EXPECT_EQ(reset->price, 15);
    EXPECT_EQ(reset->pricePanel()->text(), "15");
    EXPECT_EQ(said().front(), engine::tr("SHOPKEEPER_LFK_RESET_TALENTS_OFFER"));
    game.advanceSeconds(0.3);
    game.clearSounds();
    own(reset, "ButtonResetTalents")->pressButton();
    EXPECT_TRUE(reset->paid);
    EXPECT_EQ(hero().stars, 3);
    EXPECT_EQ(hero().talentResetsUsed, 1);
    EXPECT_TRUE(game.playedSound("EssenceOrbCreate"));
    EXPECT_FALSE(own(reset, "ButtonResetTalents")->isVisible());
    EXPECT_FALSE(own(reset, "ButtonExit")->isVisible()) << "EXIT closes with the decision";

    // A press of EXIT reaching the panel during the fade changes nothing.
    game.advanceSeconds(0.3);
    const auto before = said();
    game.clearSounds();
    reset->onButtonPressed(own(reset, "ButtonExit"), "ButtonExit", {});
    EXPECT_TRUE(reset->paid) << "once paid, the reset stands";
    EXPECT_EQ(said(), before) << "no refusal after the payment";
    EXPECT_FALSE(game.playedSound("button_error"));
    EXPECT_EQ(hero().stars, 3);
    EXPECT_EQ(hero().talentResetsUsed, 1);

    expectSheetOnTalents(game, 10);
    EXPECT_EQ(hero().myTalents->checkForTalent(game::TomeOfTalents::CHAMELEON), 0) << "learned talents gone";
    EXPECT_EQ(GlobalVars::get().lastShopName, "LFK") << "the hub brings the player back to this shop";

    game::GladiatorObject loaded;
    reload(loaded);
    EXPECT_EQ(loaded.talentResetsUsed, 1);
    EXPECT_EQ(loaded.stars, 3);
}

TEST_F(ServicesFlow, AnUnpaidTalentResetTakesNothingAndSaysWhy) {
    struct Row {
        std::int64_t level;
        std::int64_t resets;
        std::int64_t stars;
        const char* button;
        std::int64_t price;
        bool shortOfStars;
        const char* why;
    };
    const Row rows[] = {
        {10, 2, 100, "ButtonExit", 36, false, "EXIT with enough stars after two resets"},
        {10, 1, 26, "ButtonResetTalents", 27, true, "one star short"},
        {26, 3, 117, "ButtonResetTalents", 118, true, "117 stars do not pay 118"},
        {2, 0, 0, "ButtonExit", 4, true, "EXIT without stars"},
    };
    enter("ButtonLFK");
    ASSERT_EQ(hero().myTalents->checkForTalent(game::TomeOfTalents::CHAMELEON), 0);
    for (const Row& r : rows) {
        SCOPED_TRACE(r.why);
        hero().characterLevel = r.level;
        hero().talentResetsUsed = r.resets;
        hero().stars = r.stars;
        const std::size_t talents = hero().myTalents->getTalentsArraySize();
        auto* reset = open<game::ResetTalentsPanel>("ButtonResetTalents");
        ASSERT_NE(reset, nullptr);
        EXPECT_EQ(reset->price, r.price);
        if (r.resets > 0) {
            EXPECT_EQ(said().front(), engine::format(engine::tr("SHOPKEEPER_LFK_RESET_TALENTS_REPEAT"), {std::to_string(r.resets)}));
        }
        game.advanceSeconds(0.3);
        game.clearSounds();
        own(reset, r.button)->pressButton();
        EXPECT_FALSE(reset->paid);
        const std::string line = r.shortOfStars ? engine::format(engine::tr("SHOPKEEPER_LFK_ALCHEMIZE_FAILED"),
                                                                 {hero().getCharacterClassNameTitle(false, true)})
                                                : engine::tr("SHOPKEEPER_LFK_RESET_TALENTS_FAILED");
        EXPECT_EQ(said().front(), line);
        EXPECT_TRUE(game.playedSound("button_error"));
        EXPECT_EQ(hero().stars, r.stars);
        EXPECT_EQ(hero().talentResetsUsed, r.resets);
        expectClosed();
        EXPECT_EQ(hero().myTalents->getTalentsArraySize(), talents) << "the talents stay";
        EXPECT_EQ(game.currentSceneName(), SceneNames::BATTLE_CARAVAN_SCENE);
    }

    // At level 1 nothing opens.
    hero().characterLevel = 1;
    press("ButtonResetTalents");
    game.advanceSeconds(0.3);
    EXPECT_EQ(shop().servicePanel(), nullptr);
    EXPECT_EQ(said().front(), engine::tr("SHOPKEEPER_LFK_RESET_TALENTS_NOT_YET"));
}

TEST_F(ServicesFlow, AnAutomatonIsOfferedTheResetDespiteBlissfulIgnoranceAndGetsNoTalentsBack) {
    hero().setCharacterSpecies(game::TomeOfSpecies::SPECIES_AUTOMATON);
    hero().myTalents->addTalent(game::TomeOfTalents::BLISSFUL_IGNORANCE, 1);
    hero().myTalents->combineOriginalAndBonusTalents();
    hero().characterLevel = 5;
    hero().stars = 9;
    hero().updateGladiatorStats();
    enter("ButtonLFK");
    ASSERT_TRUE(game.findButton("ButtonResetTalents")->isVisible()) << "automatons are always offered it";
    auto* reset = open<game::ResetTalentsPanel>("ButtonResetTalents");
    ASSERT_NE(reset, nullptr);
    EXPECT_EQ(reset->price, 9);
    game.advanceSeconds(0.3);
    own(reset, "ButtonResetTalents")->pressButton();
    EXPECT_EQ(hero().stars, 0) << "exactly the price: paid, nothing left";
    expectSheetOnTalents(game, 5);
    EXPECT_EQ(hero().myTalents->checkForTalent(game::TomeOfTalents::BLISSFUL_IGNORANCE), 0);
    auto* sheet = dynamic_cast<game::CharacterPanelScene*>(game.tree().getCurrentScene());
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(sheet->getTalentTreePanel()->currentTree, "robotics");
}

TEST_F(ServicesFlow, AlterationsChargeTheTallyShownAndKeepOnlyPaidLooks) {
    struct Row {
        double charisma;
        std::int64_t hair, skin, eye;
        const char* why;
    };
    const Row rows[] = {
        {1, 2, 4, 8, "no charisma bonus"},
        {102, 1, 2, 4, "the largest charisma bonus, half off"},
    };
    data().isFestivalDay = false;
    enter("ButtonHeChaos");
    for (const Row& r : rows) {
        SCOPED_TRACE(r.why);
        hero().totalCharisma = r.charisma;
        auto* alter = open<game::AlterationsPanel>("ButtonAlterations");
        ASSERT_NE(alter, nullptr);
        EXPECT_EQ(alter->hairPrice, r.hair);
        EXPECT_EQ(alter->skinPrice, r.skin);
        EXPECT_EQ(alter->eyePrice, r.eye);
        game.advanceSeconds(0.3);
        own(alter, "ButtonExit")->pressButton();
        expectClosed();
    }

    hero().totalCharisma = 1;
    hero().stars = 100;
    hero().customHairColorHex = "112233ff";
    hero().customSkinColorHex.reset();
    hero().preferredArmourPaletteNum = 0;
    hero().preferredSkinPaletteNum = 0;
    auto* alter = open<game::AlterationsPanel>("ButtonAlterations");
    ASSERT_NE(alter, nullptr);
    EXPECT_EQ(said().front(), engine::tr("SHOPKEEPER_DYE_HAIR_TEXT"));
    game.advanceSeconds(0.3);
    own(alter, "ButtonDyeHair")->pressButton();
    EXPECT_TRUE(alter->picker()->isVisible()) << "the colour picker opens";
    alter->pickColour("ff0000ff");
    EXPECT_EQ(hero().customHairColorHex, std::optional<std::string>("ff0000ff")) << "previewed at once";
    EXPECT_EQ(alter->dyeCost, 2);
    game.advanceSeconds(0.3);
    own(alter, "ButtonReset")->pressButton();
    EXPECT_EQ(hero().customHairColorHex, std::optional<std::string>("112233ff")) << "reset gives the old colour back";
    EXPECT_EQ(alter->dyeCost, 0);
    EXPECT_FALSE(own(alter, "ButtonAlterations")->isVisible()) << "nothing to pay";

    for (const char* b : {"ButtonDyeHair", "ButtonDyeSkin", "ButtonDyeEyes"}) {
        game.advanceSeconds(0.3);
        own(alter, b)->pressButton();
        alter->pickColour("00ff00ff");
    }
    alter->armourSlider()->setValue(3);
    EXPECT_EQ(alter->dyeCost, 26) << "2 + 4 + 8 + 12";
    alter->skinSlider()->setValue(5);
    EXPECT_EQ(alter->dyeCost, 38);
    alter->skinSlider()->setValue(0);
    EXPECT_EQ(alter->dyeCost, 26) << "a gradient back at its start costs nothing";

    // Too few stars: refused, nothing taken, the picks undone.
    hero().stars = 25;
    game.advanceSeconds(0.3);
    game.clearSounds();
    own(alter, "ButtonAlterations")->pressButton();
    EXPECT_EQ(said().front(), engine::tr("SHOPKEEPER_CANNOT_AFFORD_ALTERATIONS"));
    EXPECT_TRUE(game.playedSound("button_error"));
    EXPECT_EQ(hero().stars, 25);
    EXPECT_EQ(hero().customHairColorHex, std::optional<std::string>("112233ff"));
    EXPECT_FALSE(hero().customSkinColorHex.has_value());
    EXPECT_EQ(hero().preferredArmourPaletteNum, 0);

    // Picked again and paid: the total shown is what is charged.
    hero().stars = 100;
    game.advanceSeconds(0.3);
    own(alter, "ButtonDyeEyes")->pressButton();
    alter->pickColour("0000ffff");
    alter->armourSlider()->setValue(4);
    EXPECT_EQ(alter->dyeCost, 20);
    game.advanceSeconds(0.3);
    game.clearSounds();
    own(alter, "ButtonAlterations")->pressButton();
    EXPECT_TRUE(alter->allowAlterations);
    EXPECT_EQ(hero().stars, 80);
    EXPECT_TRUE(game.playedSound("Transmute"));
    EXPECT_EQ(said().front(), engine::tr("SHOPKEEPER_ALTERATIONS_COMPLETE"));
    EXPECT_TRUE(own(alter, "ButtonAlterations")->isDisabled()) << "one payment per opening";
    EXPECT_TRUE(own(alter, "ButtonDyeHair")->isDisabled());
    game.advanceSeconds(0.3);
    own(alter, "ButtonExit")->pressButton();
    expectClosed();
    EXPECT_EQ(hero().customEyeColorHex, std::optional<std::string>("0000ffff")) << "paid picks stay";
    EXPECT_EQ(hero().preferredArmourPaletteNum, 4);
    EXPECT_EQ(said().front(), engine::tr("SHOPKEEPER_HECHAOS_PROMPT"));

    // Leaving unpaid restores every colour and both gradients.
    alter = open<game::AlterationsPanel>("ButtonAlterations");
    ASSERT_NE(alter, nullptr);
    game.advanceSeconds(0.3);
    own(alter, "ButtonDyeSkin")->pressButton();
    alter->pickColour("abcdefff");
    alter->skinSlider()->setValue(7);
    alter->armourSlider()->setValue(9);
    game.advanceSeconds(0.3);
    own(alter, "ButtonExit")->pressButton();
    expectClosed();
    EXPECT_FALSE(hero().customSkinColorHex.has_value());
    EXPECT_EQ(hero().preferredSkinPaletteNum, 0);
    EXPECT_EQ(hero().preferredArmourPaletteNum, 4);
    EXPECT_EQ(hero().stars, 80);

    game::GladiatorObject loaded;
    reload(loaded);
    EXPECT_EQ(loaded.customEyeColorHex, hero().customEyeColorHex);
    EXPECT_EQ(loaded.preferredArmourPaletteNum, 4);
    EXPECT_EQ(loaded.stars, 80);
}

TEST_F(ServicesFlow, AnAutomatonDyesItsAlloy) {
    hero().setCharacterSpecies(game::TomeOfSpecies::SPECIES_AUTOMATON);
    hero().updateGladiatorStats();
    enter("ButtonHeChaos");
    auto* alter = open<game::AlterationsPanel>("ButtonAlterations");
    ASSERT_NE(alter, nullptr);
    EXPECT_EQ(own(alter, "ButtonDyeSkin")->getText(), engine::tr("ALLOY_COLOR"));
    game.advanceSeconds(0.3);
    own(alter, "ButtonDyeSkin")->pressButton();
    EXPECT_EQ(alter->picker()->getHeading()->getText(), engine::tr("ALLOY_COLOR"));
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
