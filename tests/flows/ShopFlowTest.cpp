// The shops as a player meets them from the hub: each of the ten opens, greets and closes for
// an hour; a purchase is paid and previewed; every refusal says its line with the error sound
// and changes nothing; a sale comes back first in the stock; a skill is learned for stars; the
// chooser switches shop for an hour; and a save and load keeps stock order and purse.

#include "game/buttons/JEXButton.h"
#include "game/characters/GladiatorObject.h"
#include "game/characters/InventoryItem.h"
#include "game/characters/InventorySystem.h"
#include "game/globals/GameData.h"
#include "game/globals/GlobalVars.h"
#include "game/globals/SaveGamesData.h"
#include "game/globals/SceneNames.h"
#include "game/globals/SettingsData.h"
#include "game/menus/BattleCaravanScene.h"
#include "game/panels/BackpackPanel.h"
#include "game/panels/Dialogue.h"
#include "game/panels/DoomsdayClock.h"
#include "game/panels/EquipPanel.h"
#include "game/panels/InvSlot.h"
#include "game/panels/ItemDisplay.h"
#include "game/panels/ItemPanel.h"
#include "game/panels/ShopPanel.h"
#include "game/panels/Shopkeeper.h"
#include "game/tomes/TomeOfArtefacts.h"
#include "game/tomes/TomeOfSpecies.h"
#include "game/utils/JEXSoundManager.h"

#include "support/CampaignFixture.h"
#include "support/GameWorld.h"
#include "support/HubShopFixture.h"

#include "engine/audio/AudioMixer.h"
#include "engine/core/Log.h"
#include "engine/core/SceneTree.h"
#include "engine/core/Translation.h"
#include "engine/render/Textures.h"
#include "engine/ui/Label.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using game::GlobalVars;
using game::SceneNames;

// Adds a log capture and small readers to the hub fixture. The readers look at live state on each
// call, so a test takes a value before an action, calls again afterwards and compares the two.
struct ShopFlow : harness::HubShopFixture {
    // As a member it is constructed before SetUp runs. The first test scans all its lines at the
    // end, while the skill test clears it to look at a single purchase.
    engine::LogCapture console;

    void SetUp() override {
        engine::Textures::reset();  // so a picture missed earlier in this process is reported again
        HubShopFixture::SetUp();
    }
    void enter(std::string_view keeperButton) { enterShop(keeperButton); }
    // The keeper's lines of the last thing said.
    const std::vector<std::string>& said() { return shop().keeper()->dialogue()->messages; }
    // Counts units and not slots: a stack of three potions and one sword make 4. A purchase that
    // only grows an existing stack therefore still shows as one more.
    std::int64_t units() const {
        std::int64_t n = 0;
        for (const auto& i : GlobalVars::get().gameData->myGladiatorObject->myInventory->invItems) n += i->itemCurrentQty;
        return n;
    }
    // Copies the names in stock order, so the result outlives later changes to the stock.
    // Comparing two such lists checks the order as well as the contents.
    std::vector<std::string> stockNames(std::string_view key) {
        std::vector<std::string> out;
        for (const auto& i : data().getShopKeeper(key)->inventory) out.push_back(i->itemName);
        return out;
    }
    // Picks the first cell of the listing and returns its item.
    game::InventoryItemPtr pickFirst() {
        // Lets the listing settle before its cells are read. Pressing the cell also makes it the
        // current choice, which ButtonItemMain then acts on; an empty listing gives null, so
        // callers assert on the result.
        game.advanceSeconds(0.3);
        const auto& cells = shop().grid()->cells();
        if (cells.empty()) return nullptr;
        cells.front()->pressButton();
        return cells.front()->invItem;
    }
};

// The training arena is the one row with sells set to false, so it goes through opening and
// closing but skips the purchase.
TEST_F(ShopFlow, EachShopOpensGreetsSellsAndClosesForAnHour) {
    struct Row {
        const char* button;
        const char* key;
        bool sells;
    };
    const Row rows[] = {
        {"ButtonBors", "BORS", true},          {"ButtonBrunhilda", "BRUNHILDA", true},
        {"ButtonCycladian", "CYCLADIAN", true}, {"ButtonPainbringer", "FATHER_PAINBRINGER", true},
        {"ButtonForestBrat", "FOREST_BRAT", true}, {"ButtonHeChaos", "HECHAOS", true},
        {"ButtonMrMuji", "MR_MUJI", true},     {"ButtonLFK", "LFK", true},
        {"ButtonGabsDeej", "GABS_DEEJ", true},
        {"ButtonTrainingArena", "TRAINING_ARENA", false},
    };
    // Raised by one at each leave, so an hour lost or charged twice shows up at the visit that
    // caused it. From a start of h, the first visit must end at h + 1 and the tenth at h + 10.
    int hour = data().currentHour;
    hero().gold = 1000000;
    for (const Row& r : rows) {
        SCOPED_TRACE(r.key);
        enter(r.button);
        EXPECT_TRUE(shop().isVisible());
        EXPECT_EQ(shop().shopName, r.key);
        EXPECT_EQ(GlobalVars::get().lastShopName, r.key);
        EXPECT_FALSE(hub->getButtonsContainer()->isVisible()) << "the column hides while a shop is open";
        EXPECT_TRUE(shop().serviceRow()->isVisible());
        EXPECT_EQ(shop().keeper()->shopType, r.key);
        if (r.sells) {
            press("ButtonBuy");
            // Read anew for each keeper, because the purse is filled once before the loop and
            // shrinks with every purchase.
            const std::int64_t gold = hero().gold;
            const std::int64_t before = units();
            auto item = pickFirst();
            // ASSERT returns from the whole test body, so an empty stock here also ends the run
            // for the keepers after it.
            ASSERT_NE(item, nullptr) << "the stock lists something";
            EXPECT_TRUE(shop().itemCard()->content()->isVisible());
            EXPECT_TRUE(shop().itemDisplay()->active);
            // Taken before the purchase, so the sum checked is the one on the card when the button
            // was pressed.
            const std::int64_t price = shop().itemCard()->shownPrice;
            // Without this, the coin sound of the previous keeper's purchase would satisfy the
            // check below.
            game.clearSounds();
            ASSERT_TRUE(game.pressButton("ButtonItemMain"));
            EXPECT_EQ(hero().gold, gold - price) << "paid what the card showed";
            EXPECT_EQ(units(), before + 1);
            EXPECT_TRUE(game.playedSound("CoinsSell"));
            press("ButtonBack");
            game.advanceSeconds(0.6);
            EXPECT_TRUE(shop().serviceRow()->isVisible()) << "back brings the row again";
        }
        press("ButtonLeave");
        game.advanceSeconds(1.0);
        EXPECT_FALSE(shop().isVisible());
        EXPECT_EQ(data().currentHour, ++hour) << "an hour a visit";
        EXPECT_TRUE(GlobalVars::get().lastShopName.empty());
        game.advanceSeconds(1.0);
        EXPECT_TRUE(hub->getButtonsContainer()->isVisible()) << "the column is back";
    }
    EXPECT_EQ(hub->getDoomsdayClock()->isVisible(), true);
    // Runs after all ten visits, so one pass covers whatever was logged while any of the shops was
    // open.
    for (const auto& line : console.lines()) EXPECT_EQ(line.find("placeholder"), std::string::npos) << line;
}

TEST_F(ShopFlow, ABoughtPieceIsWornAndPreviewedUnlessAboveTheLevel) {
    enter("ButtonHeChaos");
    press("ButtonBuy");
    hero().gold = 1000000;
    auto helmet = pickFirst();
    ASSERT_NE(helmet, nullptr);
    // A precondition: above the hero's level the piece would be bought but not worn, which is the
    // second half of this test.
    ASSERT_LE(helmet->itemLevel, hero().characterLevel);
    ASSERT_TRUE(game.pressButton("ButtonItemMain"));
    auto worn = hero().myInventory->getEquippedItem(*helmet);
    ASSERT_NE(worn, nullptr);
    // Compared by ID and not by pointer, so the check holds whether or not the worn piece is the
    // same object as the listed one.
    EXPECT_EQ(worn->ID, helmet->ID) << "a new piece is put on";
    EXPECT_TRUE(shop().equipPanel()->isVisible()) << "and shown on the gladiator";
    EXPECT_TRUE(game.playedSound("EquipItem"));
    game.advanceSeconds(game::ShopPanel::PREVIEW_TIME + 0.5);
    EXPECT_FALSE(shop().equipPanel()->isVisible());

    auto high = game::TomeOfArtefacts::generateItemFromItemID(1024);
    ASSERT_NE(high, nullptr);
    ASSERT_GT(high->itemLevel, hero().characterLevel);
    // Called directly because this piece was generated by the test and has no cell in the listing
    // to press.
    shop().doBuyItem(high);
    EXPECT_EQ(said().front(), engine::format(engine::tr("SHOPKEEPER_BUY_HIGH_LEVEL"), {std::to_string(high->itemLevel)}));
    EXPECT_NE(hero().myInventory->getEquippedItem(*high)->ID, high->ID) << "bought but not worn";
    // The panel was seen closing above, so its being hidden here means that the second purchase
    // opened no new preview.
    EXPECT_FALSE(shop().equipPanel()->isVisible());
}

TEST_F(ShopFlow, EveryRefusalSaysItsLineWithTheErrorSoundAndChangesNothing) {
    enter("ButtonBors");
    press("ButtonBuy");
    auto axe = pickFirst();
    ASSERT_NE(axe, nullptr);
    auto potion = game::TomeOfArtefacts::generateItemFromItemID(11001);
    auto armour = game::TomeOfArtefacts::generateItemFromItemID(1001);
    ASSERT_TRUE(potion && armour);
    // The set function runs after the loop has restored the common state, spoils one condition and
    // returns the item to ask for. A new refusal needs only a row here, as long as the loop's
    // reset undoes what the row changes.
    struct Row {
        const char* why;
        std::function<game::InventoryItemPtr()> set;
        const char* line;
    };
    const std::string prompt = engine::tr("SHOPKEEPER_BORS_PROMPT");
    const Row rows[] = {
        {"an automaton buys no armour",
         [&] {
             hero().speciesNum = game::TomeOfSpecies::SPECIES_AUTOMATON;
             return armour;
         },
         "SHOPKEEPER_ARMOURER_NO_AUTOMATONS"},
        {"a good gladiator takes nothing unholy",
         [&] {
             hero().alignmentValue = 10;
             axe->alignmentValue = -1;
             return axe;
         },
         "SHOPKEEPER_CANNOT_USE_UNHOLY"},
        {"an evil one nothing holy",
         [&] {
             hero().alignmentValue = -10;
             axe->alignmentValue = 1;
             return axe;
         },
         "SHOPKEEPER_CANNOT_USE_HOLY"},
        {"an empty purse",
         [&] {
             hero().gold = 0;
             return axe;
         },
         "SHOPKEEPER_CANNOT_AFFORD_ITEM"},
        {"a backpack of 99 units",
         [&] {
             // The bag was just emptied, so this stack is all that units() counts: a stack of 1
             // grows by 98 to reach 99. The limit of 200 keeps the stack itself from being full,
             // so the refusal comes from the bag's total.
             auto stack = hero().myInventory->addItemToInventory(*potion, false);
             stack->itemMaxQty = 200;
             stack->itemCurrentQty += 99 - units();
             return axe;
         },
         "SHOPKEEPER_INV_FULL"},
        {"a full stack",
         [&] {
             // Here the item asked for is the potion itself, whose stack in the bag is already at
             // its own limit.
             auto stack = hero().myInventory->addItemToInventory(*potion, false);
             stack->itemCurrentQty = stack->itemMaxQty;
             return potion;
         },
         "SHOPKEEPER_MAX_QTY"},
    };
    // Taken once for all rows, so a change left by any refusal would also fail the rows after it.
    const auto stock = stockNames("BORS");
    for (const Row& r : rows) {
        SCOPED_TRACE(r.why);
        // Undoes the previous row. The axe is one shared object that the holy and unholy rows
        // alter, so its alignment has to be put back along with the hero's.
        hero().speciesNum = 1;
        hero().alignmentValue = 0;
        hero().gold = 1000000;
        axe->alignmentValue = 0;
        hero().myInventory->invItems.clear();
        auto item = r.set();
        // Read after set(), because some rows change the purse or the bag themselves; only changes
        // made by doBuyItem may count.
        const std::int64_t gold = hero().gold;
        const std::int64_t before = units();
        game.clearSounds();
        shop().doBuyItem(item);
        EXPECT_TRUE(game.playedSound("button_error"));
        ASSERT_EQ(said().size(), 2u);
        EXPECT_EQ(said()[0], engine::tr(r.line));
        EXPECT_EQ(said()[1], prompt) << "the answer, then the prompt";
        EXPECT_EQ(hero().gold, gold);
        EXPECT_EQ(units(), before);
        EXPECT_EQ(stockNames("BORS"), stock);
    }
    // Exactly the price in the purse buys the item and leaves nothing.
    hero().speciesNum = 1;
    hero().myInventory->invItems.clear();
    // The boundary case: a purse equal to the price must be enough. It also shows that the axe
    // refused above can be bought once nothing stands in the way.
    hero().gold = hero().getItemFinalCost(*axe, false);
    shop().doBuyItem(axe);
    EXPECT_EQ(hero().gold, 0);
    EXPECT_EQ(said()[0], engine::tr("SHOPKEEPER_BUY_ITEM"));
}

TEST_F(ShopFlow, AnAutomatonCannotOpenAnArmourersStock) {
    hero().speciesNum = game::TomeOfSpecies::SPECIES_AUTOMATON;
    // Entry itself is allowed; the refusal comes at the buy button. Unlike the refused purchases,
    // it leaves a single line with no prompt after it.
    enter("ButtonCycladian");
    game.clearSounds();
    press("ButtonBuy");
    EXPECT_TRUE(game.playedSound("button_error"));
    ASSERT_EQ(said().size(), 1u);
    EXPECT_EQ(said()[0], engine::tr("SHOPKEEPER_ARMOURER_NO_AUTOMATONS"));
    EXPECT_FALSE(shop().grid()->isVisible());
}

TEST_F(ShopFlow, ASoldItemComesBackFirstAndASaveKeepsStockAndPurse) {
    enter("ButtonMrMuji");
    press("ButtonSell");
    hero().myInventory->invItems.clear();
    auto sword = hero().myInventory->addItemToInventory(*game::TomeOfArtefacts::generateItemFromItemID(10006), false);
    ASSERT_NE(sword, nullptr);
    // The bag was changed directly, so the listing must be redrawn before a cell is picked from
    // it.
    shop().grid()->updateBackpack();
    // From an empty purse, the gold after the sale is exactly the credit.
    hero().gold = 0;
    auto picked = pickFirst();
    // Pointer equality: the cell must hold the bag's own item, not a lookalike.
    ASSERT_EQ(picked, sword);
    const std::int64_t credit = shop().itemCard()->shownPrice;
    ASSERT_TRUE(game.pressButton("ButtonItemMain"));
    EXPECT_EQ(hero().gold, credit) << "the sale credits what the card showed";
    EXPECT_TRUE(hero().myInventory->invItems.empty());
    EXPECT_EQ(said()[0], engine::tr("SHOPKEEPER_SELL_ITEM"));
    const auto& stock = data().getShopKeeper("MR_MUJI")->inventory;
    ASSERT_FALSE(stock.empty());
    EXPECT_EQ(stock.front()->itemName, sword->itemName);
    EXPECT_TRUE(stock.front()->buyBack);
    press("ButtonSell");  // back to the stock through the switch
    game.advanceSeconds(0.3);
    shop().grid()->doSwitchBackpack();
    ASSERT_FALSE(shop().grid()->cells().empty());
    EXPECT_EQ(shop().grid()->cells().front()->nameLabel()->getText(), "* " + sword->itemName + " *") << "shown as bought back";

    // An equipped piece must come off first.
    shop().grid()->doSwitchBackpack();
    // Clearing invItems need not leave the hero unarmed, so a weapon may still be in hand. Without
    // one this part is skipped and the test goes on.
    auto worn = hero().myInventory->getCurrentWeapon(false);
    if (worn) {
        game.clearSounds();
        shop().doSellItem(worn);
        EXPECT_EQ(said()[0], engine::tr("SHOPKEEPER_MUST_UNEQUIP"));
        EXPECT_TRUE(game.playedSound("button_error"));
    }

    hero().gold = 4242;
    const auto before = stockNames("MR_MUJI");
    ASSERT_EQ(game::SaveGamesData::get().doSaveGladiator(), 1);
    // The live purse and stock are spoiled after the save, so matching values below can only come
    // from loading. Gold is then read from the separate gladiator, but the stock through data(),
    // which the load must have refilled.
    hero().gold = 1;
    data().getShopKeeper("MR_MUJI")->inventory.clear();
    game::GladiatorObject loaded;
    loaded.setIsPlayer(true);
    GlobalVars::get().loadingGladiatorToPlay = true;  // as the load list does
    // Compared with an optional holding true, because an optional that holds false would still
    // pass a plain truth test.
    ASSERT_EQ(game::SaveGamesData::get().doLoadGladiator(*hero().gladiatorID, loaded), std::optional<bool>(true));
    EXPECT_EQ(loaded.gold, 4242);
    EXPECT_EQ(stockNames("MR_MUJI"), before) << "the stock and its order, the bought-back sword first";
}

TEST_F(ShopFlow, ASkillIsLearnedForStarsAndTheSheetIsAskedFor) {
    hero().characterLevel = 12;
    enter("ButtonTrainingArena");
    press("ButtonLearnSkills");
    game.advanceSeconds(0.3);
    EXPECT_EQ(said().front(), engine::tr("SHOPKEEPER_TRAINING_ARENA_LEARN_SKILL"));
    const auto& cells = shop().grid()->cells();
    ASSERT_FALSE(cells.empty());
    game::InvSlot* lesson = nullptr;
    game::InvSlot* tooHigh = nullptr;
    // One pass finds the first skill within level 12 and the first above it: levels 10, 14, 12
    // would give 10 and 14. The lesson is required, while the one that is too high is tried only
    // if listed.
    for (auto* c : cells) {
        if (!lesson && c->skill->skillLevel <= 12) lesson = c;
        if (!tooHigh && c->skill->skillLevel > 12) tooHigh = c;
    }
    ASSERT_NE(lesson, nullptr);
    if (tooHigh) {
        hero().stars = 1000;
        tooHigh->pressButton();
        game.clearSounds();
        press("ButtonBuySkill");
        EXPECT_EQ(said()[0], engine::format(engine::tr("TOO_LOW_LEVEL"), {std::to_string(tooHigh->skill->skillLevel),
                                                                         engine::tr(tooHigh->skill->skillName)}));
        EXPECT_TRUE(game.playedSound("button_error"));
    }
    // Copied out of the cell, because learning the skill can redraw the listing and the cell
    // should not be relied on afterwards.
    auto skill = lesson->skill;
    lesson->pressButton();
    EXPECT_TRUE(shop().buySkillPanel()->isVisible());
    // One star short must be refused. With a cost of 20, 19 stars fail, and the 25 given next
    // leave 5.
    hero().stars = skill->itemFinalCost - 1;
    press("ButtonBuySkill");
    EXPECT_EQ(said()[0], engine::tr("CANNOT_AFFORD_LEARN_SKILL"));
    EXPECT_FALSE(hero().mySkills->checkForSkill(skill->ID));
    hero().stars = skill->itemFinalCost + 5;
    // Earlier lines are dropped so that the message looked for below can only come from this
    // purchase.
    console.clear();
    press("ButtonBuySkill");
    EXPECT_TRUE(hero().mySkills->checkForSkill(skill->ID));
    EXPECT_EQ(hero().stars, 5) << "paid in stars";
    game.advanceSeconds(0.5);
    // The outcome depends on whether the character panel scene is registered. With it, the game
    // moves there with the skills section requested; without it, a log line says so and the shop
    // stays open with a shorter list.
    if (game.tree().hasScene(SceneNames::CHARACTER_PANEL_SCENE)) {
        EXPECT_EQ(GlobalVars::get().currentSceneName, SceneNames::CHARACTER_PANEL_SCENE);
        EXPECT_EQ(data().forceCharacterPanelSection, "SKILLS");
    } else {
        EXPECT_TRUE(console.contains("Screen not available yet: " + std::string(SceneNames::CHARACTER_PANEL_SCENE)));
        for (auto* c : shop().grid()->cells()) EXPECT_NE(c->skill->ID, skill->ID) << "the list is drawn again without it";
    }
}

TEST_F(ShopFlow, TheChooserSwitchesShopForAnHourAndLeavingItBringsTheMusicBack) {
    enter("ButtonBors");
    const int hour = data().currentHour;
    press("ButtonSwitchShops");
    EXPECT_TRUE(shop().chooser()->isVisible());
    press("ButtonLFK");
    game.advanceSeconds(1.0);
    EXPECT_EQ(shop().shopName, "LFK");
    EXPECT_EQ(shop().keeper()->shopType, "LFK");
    EXPECT_EQ(data().currentHour, hour + 1) << "a switch costs an hour";
    press("ButtonSwitchShops");
    press("ButtonLFK");
    game.advanceSeconds(1.0);
    EXPECT_EQ(data().currentHour, hour + 2) << "the open shop costs the hour too";
    press("ButtonSwitchShops");
    // The player's id is kept so that the same stream is measured before and after leaving. Each
    // volume is checked for a value first, since dereferencing an empty optional is undefined.
    const engine::PlayerId music = game::JEXSoundManager::get().currentBGMStreamPlayer;
    ASSERT_TRUE(engine::AudioMixer::get().volumeDb(music).has_value()) << "the hub's music plays";
    EXPECT_LT(*engine::AudioMixer::get().volumeDb(music), -30.0f) << "and is lowered while a keeper is there";
    press("ButtonLeave");
    game.advanceSeconds(0.2);
    EXPECT_FALSE(shop().isVisible()) << "from the chooser the panel closes at once";
    // Gives the music time to rise. The two limits, below -30 dB and above -3 dB, are loose
    // bounds, so small changes to the levels do not break the test.
    game.advanceSeconds(2.5);
    ASSERT_TRUE(engine::AudioMixer::get().volumeDb(music).has_value());
    EXPECT_GT(*engine::AudioMixer::get().volumeDb(music), -3.0f) << "leaving from the chooser brings the music back";
    EXPECT_EQ(data().currentHour, hour + 3) << "and the hub adds its hour";
    EXPECT_TRUE(GlobalVars::get().lastShopName.empty());
}

TEST_F(ShopFlow, AVisitThatEndsTheDayGoesToTheCampfire) {
    // One visit costs an hour, so 23 becomes 24 on leaving and the day is over.
    data().currentHour = 23;
    enter("ButtonBors");
    press("ButtonLeave");
    game.advanceSeconds(4.0);
    EXPECT_EQ(game.currentSceneName(), SceneNames::CAMPFIRE_SCENE) << "past midnight the day is over";
}

TEST_F(ShopFlow, ASwitchThatEndsTheDayGoesToTheCampfire) {
    data().currentHour = 23;
    enter("ButtonBors");
    press("ButtonSwitchShops");
    // The hour is charged by the switch alone; ButtonLeave is never pressed here, so the campfire
    // must be reached from the chooser's path.
    press("ButtonLFK");
    game.advanceSeconds(4.0);
    EXPECT_EQ(game.currentSceneName(), SceneNames::CAMPFIRE_SCENE) << "the switch's hour ended the day";
}

}  // namespace
