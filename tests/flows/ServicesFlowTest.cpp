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
#include "game/panels/EnchantPanel.h"
#include "game/panels/EnterCodePanel.h"
#include "game/panels/MoneyPanel.h"
#include "game/panels/ResetTalentsPanel.h"
#include "game/panels/TalentTreePanel.h"
#include "game/menus/CharacterPanelScene.h"
#include "game/framework/Transition.h"
#include "game/characters/TalentSystem.h"
#include "game/tomes/TomeOfSpecies.h"
#include "game/tomes/TomeOfTalents.h"
#include "game/panels/ShopPanel.h"
#include "game/tomes/TomeOfPalettes.h"
#include "game/battle/ArenaScene.h"
#include "game/panels/SwatchSlot.h"
#include "game/panels/SimulcrumPanel.h"
#include "game/panels/Shopkeeper.h"

#include "support/CampaignFixture.h"
#include "support/GameWorld.h"
#include "support/HubShopFixture.h"

#include "engine/core/Translation.h"
#include "engine/ui/LineEdit.h"
#include "engine/core/Utf8.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/RichTextLabel.h"
#include "engine/ui/Slider.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

namespace {

using game::GlobalVars;
using game::SceneNames;

// Shared ground of the service tests. A test sets the hero first, enters a keeper's shop, opens a
// service panel from the row, acts on the panel's own buttons and then checks the close. A new
// service can be opened in the same shop once the row is back.
struct ServicesFlow : harness::HubShopFixture {
    // The hero's level, stars, species and talents are mostly set before this call in the tests,
    // so that the shop and its row are built from them. A failed assertion in here leaves only
    // this helper; the calling test runs on.
    void enter(std::string_view keeperButton) {
        enterShop(keeperButton);
        ASSERT_TRUE(shop().serviceRow()->isVisible());
    }
    // Opens the service of that row button and returns its panel.
    template <typename P>
    P* open(std::string_view rowButton) {
        // Sounds are cleared before the press, so a test that asks for a sound right after opening
        // can only hear one made by the opening itself, not one left from entering the shop.
        game.clearSounds();
        press(rowButton);
        game.advanceSeconds(0.5);
        // The cast gives null both when no panel opened and when another kind of panel did, so one
        // check covers the two cases.
        auto* panel = dynamic_cast<P*>(shop().servicePanel());
        // A fatal assertion needs a function returning void, so this one only records the failure.
        // Callers therefore repeat the null check with ASSERT_NE before they use the panel.
        EXPECT_NE(panel, nullptr) << rowButton;
        if (panel) {
            EXPECT_FALSE(shop().serviceRow()->isVisible()) << "the row hides while a service is open";
        }
        return panel;
    }
    // The panel's own button (the row has buttons of the same names).
    static game::JEXButton* own(game::ServicePanel* panel, std::string_view name) {
        // Searches below the panel only. The row's ButtonAlchemize opens the service while the
        // panel's ButtonAlchemize takes the decision, so a search through the whole scene could
        // press the wrong one. Gives null if the panel has no such button.
        return panel->findChild<game::JEXButton>(std::string(name), true);
    }
    // After the fade the panel is gone and the row is back.
    void expectClosed() {
        // One second has to outlast the fade. Panel pointers a test still holds must not be used
        // after this call, because the panel is expected to be gone.
        game.advanceSeconds(1.0);
        EXPECT_EQ(shop().servicePanel(), nullptr) << "the fade-out ends the panel";
        EXPECT_TRUE(shop().serviceRow()->isVisible()) << "the row comes back";
    }
    // Returns the keeper's live list, not a snapshot. A test that compares the lines before and
    // after a press has to copy it first, as the ones with "const auto before = said()" do; a kept
    // reference would compare the list with itself.
    const std::vector<std::string>& said() { return shop().keeper()->dialogue()->messages; }
    // Saves, then loads the save into `loaded`.
    void reload(game::GladiatorObject& loaded) {
        // Each call writes a new save of the hero as he is now and then reads that same save by
        // his id, so changes made in memory just before the call are part of what is loaded.
        ASSERT_EQ(game::SaveGamesData::get().doSaveGladiator(), 1);
        loaded.setIsPlayer(true);
        GlobalVars::get().loadingGladiatorToPlay = true;  // as the load list does
        // The loader answers with an optional. Comparing it with a filled true fails both on an
        // empty answer and on a false one.
        ASSERT_EQ(game::SaveGamesData::get().doLoadGladiator(*hero().gladiatorID, loaded), std::optional<bool>(true));
    }
};

// Follows one exchange from offer to save. At level 1 a star gives 100 gold: the slider starts at
// 4 of 7 stars and promises 400, is moved to 6 and promises 600, and the press turns 7 stars and
// 50 gold into 1 star and 650 gold.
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
    // The start value matters because a player may confirm without moving the slider. Half of 7 is
    // 3.5, taken up to 4, which is where the 400 below comes from.
    EXPECT_EQ(alchemy->slider()->getValue(), 4) << "half of 7, rounded up";
    EXPECT_EQ(alchemy->goldAfterTransmute, 400);
    EXPECT_NE(alchemy->goldText()->getText().find("400"), std::string::npos);

    game.clearSounds();
    // Setting the value must do the work of dragging: it plays the click and works out the
    // promised gold again, 6 x 100 = 600. The payment below is checked against this promise.
    alchemy->slider()->setValue(6);
    EXPECT_TRUE(game.playedSound("button_click1"));
    EXPECT_EQ(alchemy->goldAfterTransmute, 600);
    game.advanceSeconds(0.3);
    game.clearSounds();
    own(alchemy, "ButtonAlchemize")->pressButton();
    EXPECT_EQ(hero().stars, 1);
    EXPECT_EQ(hero().gold, 650);
    EXPECT_TRUE(game.playedSound("Transmute"));
    // The whole list is compared, not just its first line, so the offer must have been replaced
    // and a refusal added behind the thanks would fail too. The two values filled in are the stars
    // given and the gold received.
    const std::vector<std::string> done = {engine::format(engine::tr("SHOPKEEPER_LFK_ALCHEMIZE_COMPLETE"), {"6", "600"})};
    EXPECT_EQ(said(), done);
    EXPECT_FALSE(own(alchemy, "ButtonAlchemize")->isVisible());
    EXPECT_EQ(alchemy->lastAnimation(), "FadeOut");

    // EXIT closes with the decision; a press reaching the panel during the fade would take the
    // decision again as a refusal.
    EXPECT_FALSE(own(alchemy, "ButtonExit")->isVisible());
    game.advanceSeconds(0.3);
    // The handler is called directly because the button is already hidden. This stands for a press
    // that was on its way when the decision fell; the lines and the 650 gold must stay as they
    // are.
    alchemy->onButtonPressed(own(alchemy, "ButtonExit"), "ButtonExit", {});
    EXPECT_EQ(said(), done) << "one decision per opening";
    EXPECT_EQ(hero().gold, 650);
    expectClosed();

    // A fresh gladiator object is filled from the save, so 650 gold and 1 star can only have come
    // out of the file and not from the hero still in memory.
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
    // With no stars both buttons must end in the same refusal, and with 9 stars leaving must take
    // none of them. In each row stars and gold are compared with what the row started with.
    const Row rows[] = {
        {0, "ButtonAlchemize", "no stars: converting nothing"},
        {0, "ButtonExit", "no stars: leaving"},
        {9, "ButtonExit", "leaving with stars"},
    };
    // The rates checked in these tests fit 100 plus 10 for each level above 1: level 50 gives 100
    // + 49 x 10 = 590. Level 95 would give 1040 by that count, and the test of the top rate
    // expects 1000.
    hero().characterLevel = 50;
    // The shop is entered once for the whole table. This works because each row ends with
    // expectClosed, which proves the row of services is back for the next opening.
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
        // The row's button is looked up inside the panel. A press on the shop's own
        // ButtonAlchemize would try to open the service instead of converting nothing.
        own(alchemy, r.button)->pressButton();
        const std::string cls = engine::lowerText(hero().getCharacterClassNameTitle(true));
        EXPECT_EQ(said().front(), engine::format(engine::tr("SHOPKEEPER_LFK_ALCHEMIZE_FAILED"), {cls}));
        EXPECT_TRUE(game.playedSound("button_error"));
        EXPECT_EQ(hero().stars, r.stars);
        EXPECT_EQ(hero().gold, 10);
        expectClosed();
    }
}

// The class name is put into the middle of a sentence, so it has to be in small letters. The
// expected sentences are written out here in full: building them with the same lowering function
// as the panel would let a wrong small letter pass on both sides.
TEST_F(ServicesFlow, TheFailedAlchemyLineSaysTheClassInSmallLettersInEveryLanguage) {
    struct Row {
        const char* locale;
        const char* line;
        const char* why;
    };
    const Row rows[] = {
        {"en", "Nothing? Typical of a rogue. Off with you, then.", "English"},
        {"tr", "Hiç mi? Tam bir haydut işi. Hadi yoluna, o zaman.", "Turkish"},
        {"pl", "Nic? Cały ty, typowy łotrzyk. No to zmykaj.", "Polish: the Ł is made small too"},
        {"fr", "Rien ? Typique d'un roublard. Allez, file.", "French"},
    };
    hero().characterClassName = "ROGUE";
    enter("ButtonLFK");
    for (const Row& r : rows) {
        SCOPED_TRACE(r.why);
        // The language is changed while the shop is open and before the panel opens, so the
        // refusal must be translated when it is said and not when the shop was entered.
        engine::translation().setLocale(r.locale);
        hero().stars = 0;
        auto* alchemy = open<game::AlchemyPanel>("ButtonAlchemize");
        ASSERT_NE(alchemy, nullptr);
        game.advanceSeconds(0.3);
        own(alchemy, "ButtonExit")->pressButton();
        EXPECT_EQ(said().front(), r.line);
        expectClosed();
    }
    // The translation is shared by the whole process. Without this line, tests that run later in
    // it would get their texts in French, the last language of the table.
    engine::translation().setLocale("en");
}

// The upper end of the slider: 13 of 13 stars at 1000 each must give exactly 13000 gold and leave
// 0 stars. Gold starts at 0, so the sum is the payment alone.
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
    // Steps one frame at a time, at most 600, and stops once the sheet is the current scene and
    // the screen change has finished fading. Both are needed, since the scene can already be the
    // new one while the fade still runs. Running out of frames is not a failure here; the
    // assertion after the loop reports it.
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
    // Follows from the level alone: a level 10 hero gets 9 points and a level 5 one gets 4,
    // whatever he had learned before the reset.
    EXPECT_EQ(sheet->getTalentTreePanel()->pointsToSpend, level - 1);
    EXPECT_FALSE(GlobalVars::get().gameData->forceResetTalents) << "consumed by the talent panel";
}

// The paid path from shop to sheet to save. The hero owns exactly the undiscounted price of 18
// stars, pays 15, keeps 3, has one reset counted and loses the very talent that gave him the
// discount.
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
    // The talents are not checked yet at this point. The payment and the counter change with the
    // press, while the talents are looked at only after the sheet has opened, because the reset
    // itself is finished there.
    own(reset, "ButtonResetTalents")->pressButton();
    EXPECT_TRUE(reset->paid);
    EXPECT_EQ(hero().stars, 3);
    EXPECT_EQ(hero().talentResetsUsed, 1);
    EXPECT_TRUE(game.playedSound("EssenceOrbCreate"));
    EXPECT_FALSE(own(reset, "ButtonResetTalents")->isVisible());
    EXPECT_FALSE(own(reset, "ButtonExit")->isVisible()) << "EXIT closes with the decision";

    // A press of EXIT reaching the panel during the fade changes nothing.
    game.advanceSeconds(0.3);
    // A copy, so that a refusal added by the next call shows up as a difference.
    const auto before = said();
    game.clearSounds();
    // Calls the handler past the hidden button, as a late press would. If it were taken as
    // leaving, the paid flag could fall and the sheet would not open, although the stars are
    // already gone.
    reset->onButtonPressed(own(reset, "ButtonExit"), "ButtonExit", {});
    EXPECT_TRUE(reset->paid) << "once paid, the reset stands";
    EXPECT_EQ(said(), before) << "no refusal after the payment";
    EXPECT_FALSE(game.playedSound("button_error"));
    EXPECT_EQ(hero().stars, 3);
    EXPECT_EQ(hero().talentResetsUsed, 1);

    // Waits until the hub has given way to the sheet. The panel pointer and the shop belong to the
    // scene that was left, so nothing below this line uses them.
    expectSheetOnTalents(game, 10);
    EXPECT_EQ(hero().myTalents->checkForTalent(game::TomeOfTalents::CHAMELEON), 0) << "learned talents gone";
    EXPECT_EQ(GlobalVars::get().lastShopName, "LFK") << "the hub brings the player back to this shop";

    game::GladiatorObject loaded;
    reload(loaded);
    // The counter has to survive a save, because the next price depends on it. At level 10 the
    // price goes 18, 27, 36 for none, one and two resets before.
    EXPECT_EQ(loaded.talentResetsUsed, 1);
    EXPECT_EQ(loaded.stars, 3);
}

// The refusals of the reset. A press on the paying button with too few stars and a press on EXIT
// both leave stars, counter and talents alone, but the keeper gives a different reason for each.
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
    // The second and third rows stand one star below the price, 26 against 27 and 117 against 118,
    // to hold the limit exactly. In the last row the hero leaves without stars and is still told
    // that he is short of them.
    const Row rows[] = {
        {10, 2, 100, "ButtonExit", 36, false, "EXIT with enough stars after two resets"},
        {10, 1, 26, "ButtonResetTalents", 27, true, "one star short"},
        {26, 3, 117, "ButtonResetTalents", 118, true, "117 stars do not pay 118"},
        {2, 0, 0, "ButtonExit", 4, true, "EXIT without stars"},
    };
    enter("ButtonLFK");
    // CHAMELEON would lower the prices of the table by 15 percent, so the hero must not have it.
    ASSERT_EQ(hero().myTalents->checkForTalent(game::TomeOfTalents::CHAMELEON), 0);
    for (const Row& r : rows) {
        SCOPED_TRACE(r.why);
        hero().characterLevel = r.level;
        hero().talentResetsUsed = r.resets;
        hero().stars = r.stars;
        // Counted before the panel opens and compared after it has closed, so a talent lost at
        // either moment is noticed.
        const std::size_t talents = hero().myTalents->getTalentsArraySize();
        auto* reset = open<game::ResetTalentsPanel>("ButtonResetTalents");
        ASSERT_NE(reset, nullptr);
        EXPECT_EQ(reset->price, r.price);
        // The line that names the number of earlier resets is expected only when there were some;
        // the row with none skips this check.
        if (r.resets > 0) {
            EXPECT_EQ(said().front(), engine::format(engine::tr("SHOPKEEPER_LFK_RESET_TALENTS_REPEAT"), {std::to_string(r.resets)}));
        }
        game.advanceSeconds(0.3);
        game.clearSounds();
        own(reset, r.button)->pressButton();
        EXPECT_FALSE(reset->paid);
        // The line depends on the stars and not on the button: the first row leaves with 100 stars
        // for a price of 36 and hears the plain refusal, the last leaves with 0 for a price of 4
        // and hears the one with the class name.
        const std::string line = r.shortOfStars ? engine::format(engine::tr("SHOPKEEPER_LFK_ALCHEMIZE_FAILED"),
                                                                 {hero().getCharacterClassNameTitle(false, true)})
                                                : engine::tr("SHOPKEEPER_LFK_RESET_TALENTS_FAILED");
        EXPECT_EQ(said().front(), line);
        EXPECT_TRUE(game.playedSound("button_error"));
        EXPECT_EQ(hero().stars, r.stars);
        EXPECT_EQ(hero().talentResetsUsed, r.resets);
        expectClosed();
        EXPECT_EQ(hero().myTalents->getTalentsArraySize(), talents) << "the talents stay";
        // An unpaid reset must not start the change to the character sheet. The check comes after
        // the close, when such a change would have had a second to happen.
        EXPECT_EQ(game.currentSceneName(), SceneNames::BATTLE_CARAVAN_SCENE);
    }

    // At level 1 nothing opens.
    hero().characterLevel = 1;
    // Pressed directly and not through the helper that opens panels, because that helper counts a
    // missing panel as a failure and here none may open. A level 1 hero would have 1 - 1 = 0
    // points to give back.
    press("ButtonResetTalents");
    game.advanceSeconds(0.3);
    EXPECT_EQ(shop().servicePanel(), nullptr);
    EXPECT_EQ(said().front(), engine::tr("SHOPKEEPER_LFK_RESET_TALENTS_NOT_YET"));
}

// The species and the talent are both set before the shop is entered, so the row is built for an
// automaton who has BLISSFUL_IGNORANCE. The reset must be offered, paid and carried out all the
// same.
TEST_F(ServicesFlow, AnAutomatonIsOfferedTheResetDespiteBlissfulIgnoranceAndGetsNoTalentsBack) {
    hero().setCharacterSpecies(game::TomeOfSpecies::SPECIES_AUTOMATON);
    hero().myTalents->addTalent(game::TomeOfTalents::BLISSFUL_IGNORANCE, 1);
    hero().myTalents->combineOriginalAndBonusTalents();
    hero().characterLevel = 5;
    // Nine stars for a price of 9: having exactly the price must be enough. A comparison that
    // asked for more than the price would refuse here.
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
    // The sheet of an automaton must open on its own talent tree.
    EXPECT_EQ(sheet->getTalentTreePanel()->currentTree, "robotics");
}

// First the prices at both ends of the charisma bonus, then one long visit: pick, reset, pick too
// much, be refused, pick again, pay, and at last leave unpaid. Picks are shown on the hero at
// once, so each way out has to either keep them or put the old looks back.
TEST_F(ServicesFlow, AlterationsChargeTheTallyShownAndKeepOnlyPaidLooks) {
    struct Row {
        double charisma;
        std::int64_t hair, skin, eye;
        const char* why;
    };
    // The prices double from hair to skin to eyes, 2, 4 and 8 stars. The largest bonus halves each
    // of them to 1, 2 and 4, with no rounding needed.
    const Row rows[] = {
        {1, 2, 4, 8, "no charisma bonus"},
        {102, 1, 2, 4, "the largest charisma bonus, half off"},
    };
    // Fixed, so that the prices below differ by charisma alone and not by the day of the campaign.
    data().isFestivalDay = false;
    enter("ButtonHeChaos");
    for (const Row& r : rows) {
        SCOPED_TRACE(r.why);
        // Set before the opening, and each row opens a new panel, so the prices are those of the
        // charisma in that row.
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
    // The hair has a colour of its own and the skin has none. Undoing must be able to restore both
    // kinds: a stored value, and the absence of one.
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
    // The preview is written straight into the hero, not into a copy. That is why a reset, a
    // refusal and an unpaid exit each have to write the old value back.
    EXPECT_EQ(hero().customHairColorHex, std::optional<std::string>("ff0000ff")) << "previewed at once";
    EXPECT_EQ(alter->dyeCost, 2);
    game.advanceSeconds(0.3);
    own(alter, "ButtonReset")->pressButton();
    EXPECT_EQ(hero().customHairColorHex, std::optional<std::string>("112233ff")) << "reset gives the old colour back";
    // The tally must fall with the colours. If only the look went back, the hero would be asked to
    // pay 2 stars for his old hair.
    EXPECT_EQ(alter->dyeCost, 0);
    EXPECT_FALSE(own(alter, "ButtonAlterations")->isVisible()) << "nothing to pay";

    // Three picks of the same colour are still charged one by one, as each belongs to another
    // part: 2 + 4 + 8 = 14 before the sliders are touched.
    for (const char* b : {"ButtonDyeHair", "ButtonDyeSkin", "ButtonDyeEyes"}) {
        game.advanceSeconds(0.3);
        own(alter, b)->pressButton();
        alter->pickColour("00ff00ff");
    }
    // Each gradient costs 12. The armour brings the sum from 14 to 26, and the skin below brings
    // it to 38 until it is put back to its start value of 0.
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
    // The skin must have no colour again. An empty text left in its place would still count as a
    // chosen colour.
    EXPECT_FALSE(hero().customSkinColorHex.has_value());
    EXPECT_EQ(hero().preferredArmourPaletteNum, 0);

    // Picked again and paid: the total shown is what is charged.
    hero().stars = 100;
    game.advanceSeconds(0.3);
    own(alter, "ButtonDyeEyes")->pressButton();
    alter->pickColour("0000ffff");
    alter->armourSlider()->setValue(4);
    // Eyes 8 and armour gradient 12. That the sum is 20 shows the refusal emptied the tally as
    // well: with the earlier 26 still in it, the hero would see and pay more.
    EXPECT_EQ(alter->dyeCost, 20);
    game.advanceSeconds(0.3);
    game.clearSounds();
    own(alter, "ButtonAlterations")->pressButton();
    EXPECT_TRUE(alter->allowAlterations);
    // 100 less the 20 shown. The price on the panel and the amount taken must be the same number.
    EXPECT_EQ(hero().stars, 80);
    EXPECT_TRUE(game.playedSound("Transmute"));
    EXPECT_EQ(said().front(), engine::tr("SHOPKEEPER_ALTERATIONS_COMPLETE"));
    // The panel stays open after the payment so the new looks can be seen, and the buttons are
    // disabled instead. Another press could otherwise charge the same picks again.
    EXPECT_TRUE(own(alter, "ButtonAlterations")->isDisabled()) << "one payment per opening";
    EXPECT_TRUE(own(alter, "ButtonDyeHair")->isDisabled());
    game.advanceSeconds(0.3);
    own(alter, "ButtonExit")->pressButton();
    expectClosed();
    // The same EXIT that throws away unpaid picks must leave paid ones alone.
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
    // The armour goes back to 4, the value paid for, and not to the 0 this test began with. The
    // looks to restore must therefore be those at the latest opening.
    EXPECT_EQ(hero().preferredArmourPaletteNum, 4);
    EXPECT_EQ(hero().stars, 80);

    game::GladiatorObject loaded;
    reload(loaded);
    EXPECT_EQ(loaded.customEyeColorHex, hero().customEyeColorHex);
    EXPECT_EQ(loaded.preferredArmourPaletteNum, 4);
    EXPECT_EQ(loaded.stars, 80);
}

// An automaton has alloy where others have skin. The word has to change in two places, on the
// button and in the heading of the colour picker it opens, so both are checked.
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
    // Adds up quantities and does not count entries, because several units can lie in one entry:
    // one entry of 3 and one of 1 give 4. An item that is not carried gives 0.
    std::int64_t n = 0;
    for (const auto& i : hero.myInventory->invItems)
        if (i->ID == id) n += i->itemCurrentQty;
    return n;
}

// One desk stays open for the whole test, since entering a code does not close it. The item codes
// work once in a campaign and are recorded, the easter egg works each time and is not, and a new
// campaign clears the record.
TEST_F(ServicesFlow, EachBonusCodeGrantsItsItemOnceAndTheEasterEggEveryTime) {
    struct Row {
        const char* typed;
        const char* result;
        std::int64_t item;  // granted, 0 for none
        const char* sound;
        const char* why;
    };
    // The order of the rows matters: the two CODE_USED rows repeat codes accepted further up.
    // Letter case is ignored, but blanks are not cut off, so KRUG with a blank on either side is
    // unknown although KRUG alone is a code.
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
        // Counted before the press because the hero may already carry such an item; the grant must
        // add exactly one to whatever was there.
        const std::int64_t before = r.item ? unitsOf(hero(), r.item) : 0;
        desk->field()->setText(r.typed);
        game.advanceSeconds(0.3);
        game.clearSounds();
        ASSERT_TRUE(own(desk, "ButtonEnterCode")->isVisible());
        own(desk, "ButtonEnterCode")->pressButton();
        // The keeper first repeats the code in capitals and then gives the result. Typing
        // "quorvelx" must give "QUORVELX ... " and then the line for a valid code, and nothing
        // else.
        const std::vector<std::string> lines = {engine::utf8::asciiUpper(r.typed) + " ... ", engine::tr(r.result)};
        EXPECT_EQ(said(), lines);
        EXPECT_TRUE(game.playedSound(r.sound));
        if (r.item) {
            EXPECT_EQ(unitsOf(hero(), r.item), before + 1) << "the code's item";
            // Recorded in capitals, whichever way it was typed. This is what lets "QUORVELX" in
            // the second row be recognised as the "quorvelx" of the first.
            EXPECT_EQ(data().codesUsed.back(), engine::utf8::asciiUpper(r.typed));
        } else {
            EXPECT_EQ(data().codesUsed.size(), used) << "nothing recorded";
        }
    }
    // Six of the twelve rows were accepted. The number must still be 6 after the easter egg and
    // after the load below.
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
        // The new colour goes into both the plain and the custom hair colour. If they differed,
        // the look could change when one of them is read instead of the other.
        EXPECT_EQ(*hero().customHairColorHex, hero().hairColorHex);
        EXPECT_EQ(hero().hairColorHex.size(), 8u);
        colours.push_back(hero().hairColorHex);
    }
    // Only neighbours are compared: each use must change the colour that was there, while the
    // third may equal the first.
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
    // The last of the three colours, so the save holds the hair as it is now and not as it was
    // after an earlier use.
    EXPECT_EQ(loaded.hairColorHex, colours[2]);
    EXPECT_EQ(unitsOf(loaded, 2204), unitsOf(hero(), 2204));

    // A new campaign forgets the used codes: the first is accepted again.
    data().setupNewCampaign();
    EXPECT_TRUE(data().codesUsed.empty());
    EXPECT_TRUE(data().checkCodeValid("QUORVELX"));
    EXPECT_TRUE(data().addCode("QUORVELX"));
}


// --- enchanting, forging and unmaking ---

struct EnchantFlow : ServicesFlow {
    game::InventorySystem& bag() { return *hero().myInventory; }
    game::InventoryItemPtr carry(std::int64_t id) {
        // The returned pointer is the item lying in the backpack. Tests keep it to pick its row
        // later and to see whether that same object is still carried.
        return bag().addItemToInventoryByID(id, 0, 0, false, 0, true);
    }
    // A blueprint or rune as unmaking makes them, put into the backpack.
    game::InventoryItemPtr carryPiece(std::int64_t prefix, std::int64_t suffix, std::int64_t rune) {
        // Works on a copy of a borrowed dagger. The original is taken out again while the copy
        // still matches it, before the enhancement is written into the copy, so no spare dagger
        // stays behind to disturb later counts.
        game::InventoryItem holder = *carry(10001);
        bag().removeItemFromInventory(holder);
        holder.itemPrefix = prefix;
        holder.itemSuffix = suffix;
        holder.runeID = rune;
        auto pieces = game::EnchantPanel::unmadePieces(holder);
        // Unmaking gives one piece for each enhancement, so exactly one of the three arguments
        // should be other than 0. With none, the checked access at(0) throws and the test fails
        // instead of reading past the end.
        EXPECT_EQ(pieces.size(), 1u);
        return game::EnchantPanel::addPiece(bag(), pieces.at(0));
    }
    static std::size_t rowOf(const std::vector<game::InventoryItemPtr>& rows, const game::InventoryItemPtr& item) {
        // Compares pointers, so two items with equal values are still told apart. An item that is
        // not listed gives the number of rows as its index; the button search in pick then finds
        // nothing and stops there.
        auto it = std::find(rows.begin(), rows.end(), item);
        EXPECT_NE(it, rows.end()) << item->itemName << " is listed";
        return static_cast<std::size_t>(it - rows.begin());
    }
    // Picks as a player would: the row's own button.
    void pick(game::EnchantPanel* panel, const game::InventoryItemPtr& item) {
        game.advanceSeconds(0.3);
        // Runes and blueprints stand in one list, weapons and armour in the other, and the type
        // decides which is searched. The buttons are named by position from 0, so the third item
        // is ItemRow2. Rows are looked up anew for each pick because the lists change as pieces
        // are made and used up.
        const bool enchantment = item->itemType == "magic";
        const std::size_t row = rowOf(enchantment ? panel->enchantmentRows() : panel->itemRows(), item);
        auto* button = panel->findChild<game::JEXButton>((enchantment ? "EnchantmentRow" : "ItemRow") + std::to_string(row), true);
        ASSERT_NE(button, nullptr);
        button->pressButton();
    }
    void tap(game::EnchantPanel* panel, std::string_view name) {
        game.advanceSeconds(0.3);
        game.clearSounds();
        auto* b = own(panel, name);
        ASSERT_NE(b, nullptr) << name;
        // A press is made only where a player could make one: the button must be there, shown
        // along with its parents, and enabled. Tests that want a press to arrive at a hidden or
        // disabled button call the panel's handler directly instead.
        ASSERT_TRUE(b->isVisibleInTree()) << name;
        ASSERT_FALSE(b->isDisabled()) << name;
        b->pressButton();
    }
    bool carries(const game::InventoryItemPtr& item) {
        // Looks for this very object, not for an equal one. An item that was unmade and came back
        // plain counts as no longer carried.
        return std::find(bag().invItems.begin(), bag().invItems.end(), item) != bag().invItems.end();
    }
};

// A rune is fitted into a dagger and taken out again. On the way it is checked which pairs are
// allowed, that the price shown is the price charged, and that both items return as they were.
TEST_F(EnchantFlow, ARuneGoesIntoAWeaponAtTheShownPriceAndUnmakingGivesItBack) {
    hero().characterLevel = 5;
    hero().gold = 3000;
    auto dagger = carry(10001);
    // Equipped on purpose: the enchanted dagger rises above the hero's level, and the test has to
    // see it taken off him.
    bag().equipItem(dagger, false);
    ASSERT_TRUE(dagger->itemEquipped);
    auto lute = carry(10602);
    auto sonic = carryPiece(0, 0, 105);
    auto physical = carryPiece(0, 0, 100);
    enter("ButtonLFK");
    auto* panel = open<game::EnchantPanel>("ButtonEnchant");
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(panel->isForge);
    EXPECT_TRUE(game.playedSound("button_arcane_select"));
    EXPECT_TRUE(shop().keeper()->isMiniPanel) << "the keeper steps aside to the small portrait";
    EXPECT_EQ(said().front(), engine::tr("SHOPKEEPER_SELECT_ENCHANT_WEAPON") + "\n\n" + engine::tr("SHOPKEEPER_UNMAKE"));
    EXPECT_TRUE(panel->enchantButton()->isDisabled());
    EXPECT_TRUE(panel->unmakeButton()->isDisabled());
    for (const auto& row : panel->itemRows()) EXPECT_EQ(row->itemType, "weapon") << "enchanting lists weapons";
    EXPECT_EQ(panel->enchantmentRows().size(), 2u) << "and the runes";

    struct Pair {
        game::InventoryItemPtr item;
        game::InventoryItemPtr rune;
        bool allowed;
        const char* line;
        const char* why;
    };
    // The last pair is the one that stays picked. The presses after this loop act on the dagger
    // and the physical rune, so a new row belongs above it.
    const Pair pairs[] = {
        {dagger, sonic, false, "SHOPKEEPER_RUNE_BAD", "a sonic rune into a dagger"},
        {lute, sonic, true, "", "a sonic rune into a lute"},
        {dagger, physical, true, "", "a rune into a plain dagger"},
    };
    for (const Pair& p : pairs) {
        SCOPED_TRACE(p.why);
        pick(panel, p.item);
        pick(panel, p.rune);
        EXPECT_EQ(panel->enchantButton()->isDisabled(), !p.allowed);
        EXPECT_EQ(panel->summary()->getText(), p.item->itemName + " + " + p.rune->itemName);
        // A base of 100 plus an eighth of each item's worth, each rounded up by itself. Adding 7
        // before the whole-number division does the rounding: a worth of 9 gives 16 / 8 = 2, a
        // worth of 8 gives 15 / 8 = 1.
        const std::int64_t price = 100 + (p.item->itemGoldCost + 7) / 8 + (p.rune->itemGoldCost + 7) / 8;
        if (p.allowed) {
            EXPECT_EQ(said().front(), engine::format(engine::tr("SHOPKEEPER_SAY_ENCHANT_COST"),
                                                     {p.item->itemName, p.rune->itemName, std::to_string(price)}));
            EXPECT_NE(panel->enchantButton()->getText().find(std::to_string(price)), std::string::npos);
        } else {
            EXPECT_EQ(said().front(), engine::tr(p.line));
        }
    }

    // What was shown is what a press may charge: a price gone stale behind the button is refused.
    const std::int64_t shownPrice = 100 + (dagger->itemGoldCost + 7) / 8 + (physical->itemGoldCost + 7) / 8;
    // The worth changes without the panel being told. An eighth of 800 is exactly 100, so the
    // right price rises by 100 whatever the rounding was before.
    dagger->itemGoldCost += 800;
    // This press must charge neither the old price nor the new one, as the player has agreed to
    // only the old and the panel would now take the new. It brings the offer up to date, and the
    // next press accepts it.
    tap(panel, "ButtonEnchant");
    EXPECT_TRUE(game.playedSound("button_error"));
    EXPECT_EQ(hero().gold, 3000) << "nothing charged for an offer no longer shown";
    EXPECT_EQ(dagger->runeID, 0);
    const std::int64_t price = shownPrice + 100;
    EXPECT_EQ(said().front(), engine::format(engine::tr("SHOPKEEPER_SAY_ENCHANT_COST"),
                                             {dagger->itemName, physical->itemName, std::to_string(price)}))
        << "the summary is brought up to date";

    // Damage and name are read now because enchanting changes the dagger itself; afterwards the
    // same pointer shows the new values.
    const std::int64_t damageBefore = dagger->itemDamage;
    const std::string plainName = dagger->itemName;
    tap(panel, "ButtonEnchant");
    EXPECT_EQ(hero().gold, 3000 - price);
    EXPECT_EQ(dagger->runeID, 100);
    EXPECT_EQ(dagger->itemLevel, 10) << "the higher of the two levels";
    EXPECT_GT(dagger->itemDamage, damageBefore) << "its damage worked out at the new level";
    EXPECT_NE(dagger->itemName, plainName) << "a runic name";
    EXPECT_FALSE(carries(physical)) << "the rune is used up";
    EXPECT_FALSE(dagger->itemEquipped) << "level 10 is above the gladiator's 5";
    EXPECT_EQ(said().front(), engine::tr("SHOPKEEPER_CANNOT_ITEM_HIGH_LEVEL") + " " +
                                  engine::format(engine::tr("SHOPKEEPER_ITEM_ENCHANTED"), {dagger->itemName}));
    EXPECT_EQ(panel->summary()->getText(), dagger->itemName + " " + engine::tr("CREATED") + "!");
    EXPECT_TRUE(game.playedSound("CoinsBuy"));
    EXPECT_TRUE(game.playedSound("WildMagic"));
    EXPECT_EQ(panel->lastFlourish(), "DoEnchant");
    EXPECT_FALSE(panel->enchantButton()->isVisible());
    // The picks are cleared by the enchant. The direct call below stands for a late press on
    // UNMAKE, which with no item picked must not open an offer.
    EXPECT_TRUE(panel->unmakeButton()->isDisabled()) << "no row is picked after the enchant";
    game.advanceSeconds(0.3);
    panel->onButtonPressed(own(panel, "ButtonUnmake"), "ButtonUnmake", {});
    EXPECT_FALSE(panel->unmakeOffer) << "a stale UNMAKE opens nothing";

    // Unmaking: the rune comes back as itself and the dagger plain.
    const std::string runicName = dagger->itemName;
    // A base of 100 plus a tenth of the worth, rounded up: a worth of 101 gives 110 / 10 = 11 and
    // so 111. It is worked out after the enchant, because it must use the worth the dagger has
    // now.
    const std::int64_t unmakePrice = 100 + (dagger->itemGoldCost + 9) / 10;
    pick(panel, dagger);
    EXPECT_FALSE(panel->unmakeButton()->isDisabled());
    tap(panel, "ButtonUnmake");
    ASSERT_TRUE(panel->unmakeOffer);
    EXPECT_EQ(said().front(), engine::format(engine::tr("SHOPKEEPER_UNENCHANT_OFFER"), {runicName, std::to_string(unmakePrice)}));
    EXPECT_NE(panel->enchantmentDescription()->getText().find(engine::tr("SHOPKEEPER_YOU_WILL_RECEIVE")), std::string::npos);
    EXPECT_FALSE(own(panel, "ButtonExit")->isVisible()) << "the offer has only its own two buttons";
    const std::int64_t goldBefore = hero().gold;
    tap(panel, "ButtonUnmakeYes");
    EXPECT_EQ(hero().gold, goldBefore - unmakePrice);
    EXPECT_FALSE(panel->unmakeOffer);
    // The plain dagger that comes back is a new object, so the old pointer must no longer be
    // found. This is why the loop below looks for it by id and properties.
    EXPECT_FALSE(carries(dagger)) << "the enchanted dagger is gone";
    EXPECT_EQ(said().back(), engine::tr("SHOPKEEPER_IT_IS_DONE"));
    int runes = 0;
    int plainDaggers = 0;
    for (const auto& held : bag().invItems) {
        if (held->itemMiscType == "rune" && held->runeID == 100) ++runes;
        // Plain means that rune, prefix and suffix are all 0. Finding exactly one also shows that
        // the daggers borrowed to make the runes are gone.
        if (held->ID == 10001 && held->runeID == 0 && held->itemPrefix == 0 && held->itemSuffix == 0) ++plainDaggers;
    }
    EXPECT_EQ(runes, 1) << "the physical rune back";
    EXPECT_EQ(plainDaggers, 1) << "and the dagger, plain";
    EXPECT_TRUE(carries(sonic)) << "the other rune untouched";
    EXPECT_TRUE(panel->enchantButton()->isDisabled()) << "nothing picked after an unmake";

    tap(panel, "ButtonExit");
    game.advanceSeconds(1.0);
    EXPECT_EQ(shop().servicePanel(), nullptr);
    EXPECT_TRUE(shop().serviceRow()->isVisible());
    EXPECT_FALSE(shop().keeper()->isMiniPanel);
    EXPECT_EQ(said().front(), engine::tr("SHOPKEEPER_LFK_PROMPT"));
}

// Two prefix blueprints go into one breastplate, the second into the suffix place, and a third
// finds no room. The piece is saved, unmade and saved again, and each blueprint must come back for
// the place it was in.
TEST_F(EnchantFlow, TheForgePutsBlueprintsInBothPlacesAndUnmakingKeepsEachOnesIdentity) {
    hero().characterLevel = 30;
    hero().gold = 5000;
    ASSERT_FALSE(hero().checkIsAutomaton());
    // Counted before the cloth is added, because the hero may already wear a piece with the same
    // id. The last check adds one to this number.
    const auto worn = std::count_if(bag().invItems.begin(), bag().invItems.end(), [](const auto& i) { return i->ID == 2001; });
    auto cloth = carry(2001);
    auto burly = carryPiece(100, 0, 0);
    auto second = carryPiece(120, 0, 0);
    auto third = carryPiece(130, 0, 0);
    enter("ButtonCycladian");
    auto* panel = open<game::EnchantPanel>("ButtonForge");
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->isForge);
    EXPECT_EQ(said().front(), engine::tr("SHOPKEEPER_SELECT_FORGE_ARMOUR") + "\n\n" + engine::tr("SHOPKEEPER_UNMAKE"));
    EXPECT_EQ(panel->enchantmentRows().size(), 3u) << "the forge lists blueprints";

    pick(panel, cloth);
    EXPECT_EQ(own(panel, "ButtonUnmake")->getText(), engine::tr("COMMON")) << "a plain piece cannot be unmade";
    pick(panel, burly);
    tap(panel, "ButtonEnchant");
    EXPECT_EQ(cloth->itemPrefix, 100);
    EXPECT_EQ(cloth->itemSuffix, 0);
    EXPECT_EQ(cloth->itemLevel, 8) << "the blueprint's level 8, above the cloth's 1";
    EXPECT_TRUE(game.playedSound("Armourer"));
    EXPECT_EQ(said().front(), engine::format(engine::tr("SHOPKEEPER_ITEM_FORGED"), {cloth->itemName}));

    // Both have to be picked again after each forging, as the panel clears its picks and the list
    // of blueprints has lost an entry.
    pick(panel, cloth);
    pick(panel, second);
    EXPECT_FALSE(panel->enchantButton()->isDisabled()) << "a second prefix goes to the suffix place";
    tap(panel, "ButtonEnchant");
    EXPECT_EQ(cloth->itemPrefix, 100);
    // The second blueprint was made as a prefix one. From here on it is this piece's suffix, and
    // it will come back from unmaking as a suffix blueprint.
    EXPECT_EQ(cloth->itemSuffix, 120);

    pick(panel, cloth);
    pick(panel, third);
    EXPECT_TRUE(panel->enchantButton()->isDisabled());
    EXPECT_EQ(said().front(), engine::tr("SHOPKEEPER_ALREADY_ENHANCED"));
    // Read after the second forging, so they describe the finished piece that the save has to
    // reproduce.
    const std::string forgedName = cloth->itemName;
    const std::int64_t forgedArmour = cloth->itemMaxArmour;

    // A save and load keeps the forged piece as it is.
    {
        game::GladiatorObject loaded;
        reload(loaded);
        game::InventoryItemPtr again;
        // Keeps the last piece with this id, since one worn from the start may share it. The cloth
        // was added later, so this counts on the load keeping the order of the backpack; the wrong
        // piece would show a prefix of 0 below.
        for (const auto& held : loaded.myInventory->invItems)
            if (held->ID == 2001) again = held;
        ASSERT_NE(again, nullptr);
        EXPECT_EQ(again->itemPrefix, 100);
        EXPECT_EQ(again->itemSuffix, 120);
        EXPECT_EQ(again->itemName, forgedName);
        EXPECT_EQ(again->itemMaxArmour, forgedArmour);
    }

    // BACK leaves the offer with nothing picked, so FORGE cannot act on the old pair.
    pick(panel, cloth);
    tap(panel, "ButtonUnmake");
    ASSERT_TRUE(panel->unmakeOffer);
    EXPECT_EQ(said().front(), engine::format(engine::tr("SHOPKEEPER_UNFORGE_OFFER"),
                                             {forgedName, std::to_string(100 + (cloth->itemGoldCost + 9) / 10)}));
    tap(panel, "ButtonUnmakeNo");
    EXPECT_FALSE(panel->unmakeOffer);
    const std::int64_t goldBefore = hero().gold;
    game.advanceSeconds(0.3);
    // The forge button may be hidden or disabled now, so the handler is called directly. Without
    // picks it must charge nothing.
    panel->onButtonPressed(own(panel, "ButtonEnchant"), "ButtonEnchant", {});
    EXPECT_EQ(hero().gold, goldBefore);

    pick(panel, cloth);
    tap(panel, "ButtonUnmake");
    // The gold is lowered after the offer has opened, so the check must be made at the moment of
    // payment and not only at the opening. It is put back below, and the same open offer can then
    // be accepted.
    hero().gold = 10;
    tap(panel, "ButtonUnmakeYes");
    EXPECT_TRUE(panel->unmakeOffer) << "too little gold keeps the offer open";
    EXPECT_EQ(said().front(), engine::tr("SHOPKEEPER_ARMOURER_CANNOT_AFFORD_ITEM"));
    EXPECT_TRUE(game.playedSound("button_error"));
    EXPECT_TRUE(carries(cloth));
    hero().gold = goldBefore;
    tap(panel, "ButtonUnmakeYes");
    EXPECT_FALSE(carries(cloth));
    std::vector<std::pair<std::int64_t, std::int64_t>> blueprints;
    // The third blueprint was never used and is left out by its pointer. The rest is sorted before
    // the comparison, so the order in which unmaking adds the pieces does not matter.
    for (const auto& held : bag().invItems)
        if (held->itemMiscType == "blueprint" && held != third) blueprints.emplace_back(held->itemPrefix, held->itemSuffix);
    std::sort(blueprints.begin(), blueprints.end());
    const std::vector<std::pair<std::int64_t, std::int64_t>> want = {{0, 120}, {100, 0}};
    EXPECT_EQ(blueprints, want) << "the prefix back as a prefix blueprint, the suffix as a suffix one";

    game::GladiatorObject loaded;
    reload(loaded);
    blueprints.clear();
    int plain = 0;
    for (const auto& held : loaded.myInventory->invItems) {
        if (held->itemMiscType == "blueprint") blueprints.emplace_back(held->itemPrefix, held->itemSuffix);
        // A plain piece adds 1 and an enhanced one adds 100, so a single number checks two things:
        // with one worn from the start the sum must be 2, and a piece that kept an enhancement
        // would push it above 100.
        if (held->ID == 2001) plain += held->itemPrefix == 0 && held->itemSuffix == 0 ? 1 : 100;
    }
    std::sort(blueprints.begin(), blueprints.end());
    const std::vector<std::pair<std::int64_t, std::int64_t>> kept = {{0, 120}, {100, 0}, {130, 0}};
    EXPECT_EQ(blueprints, kept) << "each blueprint keeps its own enchantment through a save";
    EXPECT_EQ(plain, worn + 1) << "the forged cloth breastplate back plain, beside the one worn from the start";
}

// Two rules in one visit to two shops: the talent's discount on the whole price, and the treatment
// of a unique piece, which accepts only a prefix blueprint and puts it into the suffix place.
TEST_F(EnchantFlow, CraftsmanTakesAQuarterAndAUniquePieceIsAlteredOnlyThroughItsSuffixPlace) {
    hero().characterLevel = 40;
    hero().gold = 5000;
    hero().myTalents->addTalent(game::TomeOfTalents::CRAFTSMAN, 1);
    hero().myTalents->combineOriginalAndBonusTalents();
    auto sword = carry(10001);
    // Set to a round number so the price can be followed: 100 + 1000 / 8 + 2400 / 8 = 525. A
    // quarter of that is 131.25, taken as 131, which leaves 394.
    sword->itemGoldCost = 1000;
    auto fire = carryPiece(0, 0, 113);
    ASSERT_EQ(fire->itemGoldCost, 2400) << "a tier-4 rune";
    enter("ButtonLFK");
    auto* panel = open<game::EnchantPanel>("ButtonEnchant");
    ASSERT_NE(panel, nullptr);
    pick(panel, sword);
    pick(panel, fire);
    EXPECT_EQ(said().front(), engine::format(engine::tr("SHOPKEEPER_SAY_ENCHANT_COST"), {sword->itemName, fire->itemName, "394"}))
        << "525 less CRAFTSMAN's 131";
    tap(panel, "ButtonEnchant");
    EXPECT_EQ(hero().gold, 5000 - 394);
    tap(panel, "ButtonExit");
    // The panel has to be gone before the shop is changed; its pointer is given a new value when
    // the forge opens below.
    game.advanceSeconds(1.0);

    // A unique helmet at the forge: a prefix blueprint goes to its suffix place, and it is altered.
    auto helm = carry(1200);
    ASSERT_EQ(helm->itemRarity, "unique");
    auto suffix = carryPiece(0, 131, 0);
    auto prefix = carryPiece(100, 0, 0);
    press("ButtonSwitchShops");
    game.advanceSeconds(0.3);
    press("ButtonCycladian");
    game.advanceSeconds(1.0);
    panel = open<game::EnchantPanel>("ButtonForge");
    ASSERT_NE(panel, nullptr);
    pick(panel, helm);
    EXPECT_EQ(own(panel, "ButtonUnmake")->getText(), engine::tr("UNIQUE"));
    EXPECT_TRUE(panel->unmakeButton()->isDisabled()) << "a unique piece is never unmade";
    // A suffix blueprint is refused although the helmet's suffix is still free, and the keeper
    // uses the same line as for a piece that is already full.
    pick(panel, suffix);
    EXPECT_TRUE(panel->enchantButton()->isDisabled()) << "a suffix blueprint into a unique piece";
    EXPECT_EQ(said().front(), engine::tr("SHOPKEEPER_ALREADY_ENHANCED"));
    const std::string name = helm->itemName;
    pick(panel, helm);
    pick(panel, prefix);
    EXPECT_FALSE(panel->enchantButton()->isDisabled());
    tap(panel, "ButtonEnchant");
    // The prefix stays 0 even though a prefix blueprint was used; its number 100 appears as the
    // suffix instead. On a common piece the same blueprint went to the prefix first.
    EXPECT_EQ(helm->itemPrefix, 0);
    EXPECT_EQ(helm->itemSuffix, 100) << "the prefix blueprint took the free suffix place";
    EXPECT_EQ(helm->itemName, name) << "a unique piece keeps its name";
    EXPECT_EQ(panel->summary()->getText(), name + " " + engine::tr("ALTERED") + "!");
    EXPECT_EQ(panel->lastFlourish(), "DoForge");
}

// --- the training arena: the dummy once a day, and the simulacrum of a beaten champion ---

struct TrainingFlow : ServicesFlow {
    // Waits out a screen change.
    void waitFor(std::string_view scene) {
        // Waits frame by frame, at most 900, for the wanted scene with its fade finished. As the
        // limit passes without a failure of its own, the assertion after the loop decides.
        // Pointers into the earlier scene are not valid after a change.
        for (int i = 0; i < 900; ++i) {
            game.stepFrames(1);
            if (game.currentSceneName() == scene && !game::Transition::get().fading) break;
        }
        game.advanceSeconds(0.5);
        ASSERT_EQ(game.currentSceneName(), scene);
    }
    void backAtTheHub() {
        waitFor(SceneNames::BATTLE_CARAVAN_SCENE);
        // Coming back builds a new hub, so the fixture's pointer must be set again before the shop
        // helpers are used; the old one belongs to the scene that was left for the arena.
        hub = dynamic_cast<game::BattleCaravanScene*>(game.tree().getCurrentScene());
        ASSERT_NE(hub, nullptr);
        game.advanceSeconds(3.0);
    }
    // Walks out of the battle: the opponent still stands, so it is lost, for one hour.
    void walkOut() {
        game.advanceSeconds(2.0);
        ASSERT_TRUE(game.pressButton(game::ArenaScene::BTN_EXIT));
        backAtTheHub();
    }
    // The hologram falls, and the player leaves by the end panel's button.
    void winAndLeave(game::ArenaScene* arena) {
        game.advanceSeconds(2.0);
        // The fight is not played out. The opponent is marked as fallen in both his health and his
        // flag, and the end of the battle is called with the hero first, as the winner.
        game::GladiatorObject& hologram = *data().enemyGladiatorObject;
        hologram.currentHealth = 0;
        hologram.isDead = true;
        arena->doBattleOver(arena->heroGladiator, arena->enemyGladiator);
        game::JEXButton* exit = nullptr;
        // Waits up to 60 x 0.5 = 30 seconds for the end panel. The button is looked up again in
        // each round, as it may not exist or may still be hidden at first.
        for (int i = 0; i < 60 && !(exit && exit->isVisibleInTree()); ++i) {
            game.advanceSeconds(0.5);
            exit = game.findButton(game::ArenaScene::BTN_EXIT);
        }
        ASSERT_TRUE(exit && exit->isVisibleInTree()) << "the end panel offers the way out";
        game.advanceSeconds(0.3);
        ASSERT_TRUE(game.pressButton(game::ArenaScene::BTN_EXIT));
        backAtTheHub();
    }
};

// The bout is lost on purpose by walking out, which would normally count as a defeat. Gold, stars,
// wins and losses must all stay as they were, and only the hour moves on.
TEST_F(TrainingFlow, TrainingIsFreeCostsAnHourAndIsRefusedTheSameDay) {
    hero().gold = 500;
    hero().stars = 7;
    const std::int64_t wins = hero().fightsWon;
    const std::int64_t losses = hero().fightsLost;
    const int hour = data().currentHour;
    ASSERT_FALSE(data().trainedToday);
    enter("ButtonTrainingArena");
    press("ButtonTrain");
    // The day's training is used up by the press itself, before the arena has even opened, so
    // leaving the bout early does not give it back.
    EXPECT_TRUE(data().trainedToday);
    ASSERT_NE(data().enemyGladiatorObject, nullptr);
    EXPECT_TRUE(data().enemyGladiatorObject->checkIsTrainingDummy());
    waitFor(SceneNames::ARENA_SCENE);
    auto* arena = dynamic_cast<game::ArenaScene*>(game.tree().getCurrentScene());
    ASSERT_NE(arena, nullptr);
    EXPECT_TRUE(arena->isTrainingBattle);
    walkOut();
    EXPECT_EQ(data().currentHour, hour + 1) << "one hour for the bout";
    EXPECT_EQ(hero().gold, 500) << "training costs no money";
    EXPECT_EQ(hero().stars, 7);
    EXPECT_EQ(hero().fightsWon, wins) << "training counts in neither wins nor losses";
    EXPECT_EQ(hero().fightsLost, losses);

    // Goes through the hub that was just rebuilt. The refusal therefore rests on the campaign's
    // data and not on something the old shop remembered.
    enter("ButtonTrainingArena");
    game.clearSounds();
    press("ButtonTrain");
    game.advanceSeconds(0.5);
    EXPECT_TRUE(game.playedSound("button_error"));
    EXPECT_EQ(said().front(), engine::tr("SHOPKEEPER_TRAINING_ARENA_TRAINING_DONE"));
    EXPECT_EQ(game.currentSceneName(), SceneNames::BATTLE_CARAVAN_SCENE) << "no second bout today";
    EXPECT_TRUE(shop().serviceRow()->isVisible());

    ASSERT_EQ(game::SaveGamesData::get().doSaveGladiator(), 1);
    // Cleared in memory after the save was written, so a true at the end can only come from the
    // file. The loading is spelled out here because the reload helper would save first and put
    // this false into the save.
    data().trainedToday = false;
    game::GladiatorObject loaded;
    loaded.setIsPlayer(true);
    GlobalVars::get().loadingGladiatorToPlay = true;
    ASSERT_EQ(game::SaveGamesData::get().doLoadGladiator(*hero().gladiatorID, loaded), std::optional<bool>(true));
    EXPECT_TRUE(GlobalVars::get().gameData->trainedToday) << "a save keeps the day's training";
}

// One opening is used to try two picks and leave, a second one to fight. The opponent exists only
// between a pick and EXIT, or until the fight is over.
TEST_F(TrainingFlow, TheSimulacrumOffersTheLowestBeatenChampionsAndFightsAHologram) {
    data().currentChapter = 3;
    // Unsorted and with champion 3 twice. The picker must drop the double and sort by number, not
    // by text, which would put 14 before 3. Chapter 3 then allows three slots, so 14 is known but
    // not offered.
    data().championsDefeated = {14, 3, 5, 3, 9};
    const std::int64_t gold = hero().gold;
    const std::int64_t wins = hero().fightsWon;
    const int hour = data().currentHour;
    enter("ButtonTrainingArena");
    auto* panel = open<game::SimulcrumPanel>("ButtonLoadSimulcrum");
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(game.playedSound("button_arcane_select"));
    EXPECT_EQ(panel->totalChampions, 3);
    EXPECT_FALSE(shop().keeper()->isVisible()) << "the keeper steps aside for the picker";
    EXPECT_TRUE(panel->picker()->isVisible());
    EXPECT_EQ(panel->picker()->getHeading()->getText(), engine::tr("SELECT") + " " + engine::tr("LOAD_SIMULACRUM"));
    const std::vector<std::string> offered = {"3", "5", "9"};
    EXPECT_EQ(panel->picker()->itemsArray, (std::vector<std::string>{"3", "5", "9", "14"}));
    ASSERT_EQ(panel->picker()->swatchSlots.size(), 3u) << "only as many as the chapter counts, lowest first";
    for (std::size_t i = 0; i < 3; ++i) EXPECT_EQ(std::to_string(panel->picker()->swatchSlots[i]->sNum), offered[i]);
    EXPECT_EQ(panel->text()->getText(), engine::tr("SHOPKEEPER_TRAINING_ARENA_SELECT_SIMULACRUM"));
    EXPECT_FALSE(own(panel, "ButtonSelectSimulcrum")->isVisible()) << "READY only after a pick";

    struct Pick {
        std::int64_t id;
        const char* numeral;
    };
    // Two picks in a row show that the second replaces the first. The numeral is the champion's
    // number less 2: 5 gives III, 3 gives I, and 14 gives XII further down.
    for (const Pick& p : {Pick{5, "III"}, Pick{3, "I"}}) {
        SCOPED_TRACE(p.id);
        game.clearSounds();
        game.advanceSeconds(0.3);
        // The slot is searched by the number it carries, not by its position. If none matched,
        // nothing would be pressed and the sound check below would fail.
        for (auto* slot : panel->picker()->swatchSlots)
            if (slot->sNum == p.id) slot->press();
        EXPECT_TRUE(game.playedSound("Alert2"));
        EXPECT_EQ(panel->selectedChampionID, p.id);
        const auto& enemy = data().enemyGladiatorObject;
        ASSERT_NE(enemy, nullptr);
        EXPECT_EQ(enemy->championID, p.id);
        EXPECT_TRUE(enemy->isSimulcrum);
        EXPECT_EQ(enemy->customSkinShader, game::TomeOfPalettes::PALETTE_HOLOGRAPHIC);
        const std::string title = enemy->getCharacterTitle().value_or("") + " " + p.numeral;
        EXPECT_EQ(panel->text()->getText(),
                  engine::format(engine::tr("SHOPKEEPER_TRAINING_ARENA_CONFIRM_SIMULACRUM"), {enemy->characterName, title}));
        EXPECT_TRUE(panel->powerScore()->isVisible());
        EXPECT_EQ(panel->levelValue()->getText(), std::to_string(enemy->characterLevel));
        EXPECT_TRUE(own(panel, "ButtonSelectSimulcrum")->isVisible());
    }
    EXPECT_EQ(game::SimulcrumPanel::ladderTitle("Champion", 14), "Champion XII");

    // EXIT after a pick drops the opponent and gives the row back, without a battle.
    game.advanceSeconds(0.3);
    own(panel, "ButtonExit")->pressButton();
    expectClosed();
    EXPECT_EQ(data().enemyGladiatorObject, nullptr);
    EXPECT_TRUE(shop().keeper()->isVisible());
    EXPECT_EQ(game.currentSceneName(), SceneNames::BATTLE_CARAVAN_SCENE);

    // READY fights the hologram: no money, one hour, and it counts in the wins.
    panel = open<game::SimulcrumPanel>("ButtonLoadSimulcrum");
    ASSERT_NE(panel, nullptr);
    game.advanceSeconds(0.3);
    // The third slot is champion 9, the highest one offered in this chapter.
    panel->picker()->swatchSlots.at(2)->press();
    EXPECT_EQ(panel->selectedChampionID, 9);
    game.advanceSeconds(0.3);
    own(panel, "ButtonSelectSimulcrum")->pressButton();
    waitFor(SceneNames::ARENA_SCENE);
    auto* arena = dynamic_cast<game::ArenaScene*>(game.tree().getCurrentScene());
    ASSERT_NE(arena, nullptr);
    EXPECT_TRUE(arena->isSimulcrumBattle);
    EXPECT_EQ(data().enemyGladiatorObject->championID, 9);
    EXPECT_EQ(data().enemyGladiatorObject->customSkinShader, game::TomeOfPalettes::PALETTE_HOLOGRAPHIC);
    EXPECT_FALSE(game.findButton(game::ArenaScene::BTN_EXIT)->isVisibleInTree()) << "a rematch is fought out";
    // This fight cannot be left early, so it has to be ended by a victory before the way back to
    // the hub appears.
    winAndLeave(arena);
    // The hour was noted before the first opening, so this also shows that picking and leaving
    // without a battle took no time.
    EXPECT_EQ(data().currentHour, hour + 1) << "one hour for the rematch";
    EXPECT_EQ(hero().gold, gold) << "no gold either way";
    EXPECT_EQ(hero().fightsWon, wins + 1) << "a simulacrum counts in the wins";
    EXPECT_FALSE(data().trainedToday) << "the rematch is not the day's training";
}

// Two states with nobody to fight. In chapter 0 the picker is not even shown; in chapter 1 it is
// shown without slots. The chapter decides whether there is a picker, and the list of beaten
// champions decides what is in it.
TEST_F(TrainingFlow, WithoutABeatenChampionOnlyTheKeepersLineAndExitShow) {
    data().currentChapter = 0;
    data().championsDefeated.clear();
    enter("ButtonTrainingArena");
    auto* panel = open<game::SimulcrumPanel>("ButtonLoadSimulcrum");
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(said().front(), engine::tr("SHOPKEEPER_TRAINING_ARENA_NO_SIMULACRUM"));
    EXPECT_FALSE(panel->picker()->isVisible());
    EXPECT_FALSE(panel->text()->isVisibleInTree());
    EXPECT_FALSE(own(panel, "ButtonSelectSimulcrum")->isVisible());
    game.advanceSeconds(0.3);
    // READY is hidden, so the handler is called directly. With nothing picked there is no
    // opponent, and going on to the arena would start a battle without one.
    panel->onButtonPressed(own(panel, "ButtonSelectSimulcrum"), "ButtonSelectSimulcrum", {});
    game.advanceSeconds(1.0);
    EXPECT_EQ(shop().servicePanel(), panel) << "READY with nothing picked does nothing";
    // The last animation is still the one from the opening, so the ignored press has not begun to
    // close the panel either.
    EXPECT_EQ(panel->lastAnimation(), "FadeIn");
    EXPECT_EQ(game.currentSceneName(), SceneNames::BATTLE_CARAVAN_SCENE);
    own(panel, "ButtonExit")->pressButton();
    expectClosed();

    // Chapter 1 before its champion falls: the picker shows, empty; only EXIT leads on.
    data().currentChapter = 1;
    panel = open<game::SimulcrumPanel>("ButtonLoadSimulcrum");
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->picker()->isVisible());
    // The chapter would allow one slot, but the list of beaten champions is empty, so there is
    // none to press and READY stays hidden.
    EXPECT_TRUE(panel->picker()->swatchSlots.empty());
    EXPECT_EQ(panel->text()->getText(), engine::tr("SHOPKEEPER_TRAINING_ARENA_SELECT_SIMULACRUM"));
    EXPECT_FALSE(own(panel, "ButtonSelectSimulcrum")->isVisible());
}

}  // namespace
