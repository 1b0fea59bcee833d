// What the shops charge and pay, to the coin: the charisma and festival discounts on buying, the
// floor at a tenth of the price, the charisma bonus on selling and the tenth a sale credits, and
// the star price of a lesson by tier in single play and multiplayer. The card's buttons show the
// same amounts the purse moves by.

#include "game/buttons/JEXButton.h"
#include "game/characters/GladiatorObject.h"
#include "game/characters/InventoryItem.h"
#include "game/characters/Skill.h"
#include "game/globals/GameData.h"
#include "game/globals/GlobalVars.h"
#include "game/globals/SceneNames.h"
#include "game/globals/SettingsData.h"
#include "game/panels/ItemPanel.h"
#include "game/panels/MoneyPanel.h"
#include "game/tomes/GameModes.h"
#include "game/tomes/TomeOfArtefacts.h"
#include "game/tomes/TomeOfSkills.h"

#include "support/GameWorld.h"

#include <gtest/gtest.h>

namespace game {
namespace {

// Gives each test a new game with a new gladiator in the battle caravan. The helpers look the game
// data up again through the globals on each call, so they follow whichever game is current.
class ShopPrices : public ::testing::Test {
protected:
    // The world member is built before this body runs. The settings are bound first, then the game
    // data is made, and only then can it be given a gladiator.
    ShopPrices() {
        GlobalVars::get().bindSettings(&SettingsData::get());
        GlobalVars::get().createNewGameData();
        game().setupNewGladiatorObject(true);
        GlobalVars::get().currentSceneName = std::string(SceneNames::BATTLE_CARAVAN_SCENE);
    }
    // The mode lives in a shared object that outlasts the fixture, so multiplayer set by one test
    // would change the prices in the next.
    ~ShopPrices() override { GameModes::get().setGameMode(GameModes::gameModes::SOLO_CORVALON3); }
    GameData& game() { return *GlobalVars::get().gameData; }
    GladiatorObject& hero() { return *game().myGladiatorObject; }
    // Flag and discount are set together; 0 switches both off, which clears the festival of an
    // earlier row.
    void festival(int discount) {
        game().isFestivalDay = discount > 0;
        game().festivalDiscount = discount;
    }
    harness::GameWorld world_;
};

TEST_F(ShopPrices, GoldPricesTakeTheDiscountsAndSalesATenth) {
    struct Row {
        std::int64_t price;
        double charisma;  // the bonus is charisma x 0.5 - 1 per cent, 0 to 50
        int festival;
        std::int64_t buys;
        std::int64_t sellsFor;  // the card's figure: the raised price, a tenth, rounded up
        const char* why;
    };
    // Charisma 30 gives 30 x 0.5 - 1 = 14 per cent. On 250 the buyer pays 215, or 115 with a
    // festival of 40 added, 54 per cent in all. A sale raises the price to 285 and credits 28.5,
    // rounded up to 29.
    const Row rows[] = {
        {100, 2, 0, 100, 10, "no bonus: the list price, a tenth back"},
        {100, 22, 0, 90, 11, "10 per cent: buys at 90, sells at ceil(110 x 0.1) = 11"},
        {250, 30, 0, 215, 29, "14 per cent: 215 to buy, 285 raised, 29 back"},
        {250, 30, 40, 115, 29, "a festival of 40 adds to the buyer's discount only"},
        {250, 102, 50, 25, 38, "50 and 50 would give nothing: the floor is a tenth of the price"},
        {250, 200, 0, 125, 38, "the charisma bonus stops at 50 per cent"},
        {100, 22, 30, 60, 11, "the festival never raises a sale"},
        {7, 22, 0, 6, 1, "6.3 rounds to 6; a sale of 7.7 rounds up to 1"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.why);
        hero().totalCharisma = r.charisma;
        festival(r.festival);
        InventoryItem item;
        item.itemGoldCost = r.price;
        EXPECT_EQ(hero().getItemFinalCost(item, false), r.buys);
        // The second argument chooses the side: false prices a purchase, true a sale. The raised
        // price is put on the item before it is sold, and the purse gains a tenth of it.
        item.itemFinalCost = hero().getItemFinalCost(item, true);
        // Empties the purse and keeps that 0 as the starting point for the difference.
        const std::int64_t gold = hero().gold = 0;
        auto sold = std::make_shared<InventoryItem>(item);
        hero().sellItem(sold);
        EXPECT_EQ(hero().gold - gold, r.sellsFor) << "the purse";
    }
}

TEST_F(ShopPrices, TheCardShowsWhatTheTradeMoves) {
    auto* card = world_.tree().getRoot().addChild(std::make_unique<ItemPanel>());
    world_.stepFrames(1);
    auto item = TomeOfArtefacts::generateItemFromItemID(10000);
    ASSERT_NE(item, nullptr);
    item->itemGoldCost = 100;
    hero().totalCharisma = 22;
    festival(0);
    // The card is set up again after each change of type or price, since the button's text is
    // checked against the latest setup.
    card->set_panel_type(ItemPanel::PanelTypes::SELL);
    card->setupItemPanel(item);
    EXPECT_EQ(card->mainButton()->getText(), "Sell : 11g");
    card->set_panel_type(ItemPanel::PanelTypes::BUY);
    card->setupItemPanel(item);
    EXPECT_EQ(card->mainButton()->getText(), "Buy : 90g");
    // Only the star price is left. Charisma 22 would take 10 per cent off gold, yet the item still
    // costs 40 stars; a lesson's star price, in contrast, does take the discount.
    item->itemGoldCost = 0;
    item->itemStarCost = 40;
    card->setupItemPanel(item);
    EXPECT_EQ(card->mainButton()->getText(), "Buy : 40s") << "stars are never discounted";
}

// The price is 12 x tier, halved in multiplayer, less the charisma discount and then rounded, with
// 1 as the least. Tier 5 in multiplayer is 60 / 2 = 30, and 10 per cent off leaves 27.
TEST_F(ShopPrices, ALessonCostsTwelveStarsATierHalvedInMultiplayer) {
    auto skill = TomeOfSkills::getSkillByID(TomeOfSkills::MIGHTY_SMASH);
    ASSERT_NE(skill, nullptr);
    struct Row {
        double tier;
        bool multiplayer;
        double charisma;
        std::int64_t stars;
        const char* why;
    };
    const Row rows[] = {
        {1, false, 2, 12, "tier 1"},
        {3, false, 2, 36, "tier 3"},
        {3, true, 2, 18, "tier 3 in multiplayer"},
        {1, true, 2, 6, "tier 1 in multiplayer"},
        {3, false, 22, 32, "a 10 per cent discount: 32.4 rounds to 32"},
        {5, true, 22, 27, "30 less a tenth"},
        {0.05, false, 2, 1, "never below one star"},
    };
    MoneyPanel money;
    for (const Row& r : rows) {
        SCOPED_TRACE(r.why);
        GameModes::get().setGameMode(r.multiplayer ? GameModes::gameModes::MULTIPLAYER : GameModes::gameModes::SOLO_CORVALON3);
        hero().totalCharisma = r.charisma;
        festival(0);
        skill->skillTier = r.tier;
        EXPECT_EQ(hero().getSkillCost(*skill), r.stars);
        // Setting up the money panel also writes the price into the skill's itemFinalCost, which
        // is what the next check reads.
        money.setupPanel(*skill);
        EXPECT_EQ(skill->itemFinalCost, r.stars) << "the cell prices the lesson the same";
        // The purse holds exactly the price, so ending at 0 shows that neither more nor less was
        // taken.
        hero().stars = r.stars;
        (void)hero().buySkill(*skill);
        EXPECT_EQ(hero().stars, 0) << "learning takes exactly that";
    }
    EXPECT_EQ(Skill::levelForTier(1), 3);
    EXPECT_EQ(Skill::levelForTier(3), 12);
}

}  // namespace
}  // namespace game
