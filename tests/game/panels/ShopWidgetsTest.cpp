// The money panel, the equipment preview, the item card (with its reward form) and the item
// viewer, each on a fresh campaign's player, with a stand-in shop front as the card's host.

#include "game/buttons/JEXButton.h"
#include "game/characters/Gladiator.h"
#include "game/characters/GladiatorObject.h"
#include "game/characters/InventoryItem.h"
#include "game/characters/InventorySystem.h"
#include "game/characters/Skill.h"
#include "game/globals/GameBuilds.h"
#include "game/globals/GameData.h"
#include "game/globals/GlobalVars.h"
#include "game/globals/SceneNames.h"
#include "game/globals/SettingsData.h"
#include "game/globals/SignalManager.h"
#include "game/panels/BackpackPanel.h"
#include "game/panels/EquipPanel.h"
#include "game/panels/InvSlot.h"
#include "game/panels/ItemDisplay.h"
#include "game/panels/ItemPanel.h"
#include "game/panels/MoneyPanel.h"
#include "game/panels/ShopFrontHost.h"
#include "game/tomes/GameModes.h"
#include "game/tomes/MoneyTypes.h"
#include "game/tomes/TomeOfArtefacts.h"
#include "game/tomes/TomeOfRewards.h"
#include "game/tomes/TomeOfSkills.h"
#include "game/tomes/TomeOfSpecies.h"

#include "game/tomes/TomeOfShopKeepers.h"
#include "game/utils/TitleCase.h"

#include "support/GameWorld.h"

#include "engine/anim/Skeleton.h"
#include "engine/core/Log.h"
#include "engine/core/Translation.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/RichText.h"
#include "engine/ui/RichTextLabel.h"
#include "engine/ui/TextureRect.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace game {
namespace {

// What the card handed its host, in order.
class FakeShopFront : public engine::Control, public ShopFrontHost {
public:
    // No test hands a card this host, so a card has to find it through the scene tree; keep the
    // node's name and its place under UILayer.
    FakeShopFront() : engine::Control("ShopPanel") {}
    // Each callback adds one short word or phrase, so a test can check both that a call came and
    // that no other did.
    std::vector<std::string> calls;
    void doTransaction(const InventoryItemPtr&, std::int64_t amount) override { calls.push_back("trade " + std::to_string(amount)); }
    void doEquip(const InventoryItemPtr&, bool alt) override { calls.push_back(alt ? "equip alt" : "equip"); }
    void updateBackpack() override { calls.push_back("update"); }
    void itemSelected(const InventoryItemPtr&) override { calls.push_back("picked"); }
    void skillSelected(const SkillPtr&) override { calls.push_back("skill"); }
    void shopSwitched(std::string_view kind, bool prompt) override {
        calls.push_back("switched " + std::string(kind) + (prompt ? " prompt" : ""));
    }
};

// A fresh campaign with a stage in the scene tree and a recording host on it. Tests add widgets
// through add and give the hero items through owned; the scene name in the globals tells the
// widgets whether they are in a shop or on the character sheet.
class ShopWidgets : public ::testing::Test {
protected:
    // Settings, game data and gladiator are made in that order before a widget exists, because the
    // widgets read them through the globals. The host is put on the stage while the stage is still
    // owned here, and changeScene then takes it over; host_ stays valid because the node itself
    // does not move.
    ShopWidgets() {
        GlobalVars::get().bindSettings(&SettingsData::get());
        GlobalVars::get().createNewGameData();
        game().setupNewGladiatorObject(true);
        onScreen(SceneNames::BATTLE_CARAVAN_SCENE);
        auto stage = std::make_unique<engine::Control>("Stage");
        host_ = stage->createChild<engine::Control>("UILayer")->addChild(std::make_unique<FakeShopFront>());
        stage_ = world_.tree().changeScene(std::move(stage), "Stage");
    }
    // Mode and build live in shared objects that outlast the fixture, so both are put back for the
    // next test.
    ~ShopWidgets() override {
        GameModes::get().setGameMode(GameModes::gameModes::SOLO_CORVALON3);
        GlobalVars::get().gameBuild.clear();
    }
    static void onScreen(std::string_view scene) { GlobalVars::get().currentSceneName = std::string(scene); }
    GameData& game() { return *GlobalVars::get().gameData; }
    GladiatorObject& hero() { return *game().myGladiatorObject; }
    // Passes its arguments to the widget's constructor and runs one frame, so the widget has
    // entered the tree before a test uses it. The stage owns the widget; the pointer is only
    // borrowed.
    template <typename T, typename... A>
    T* add(A&&... args) {
        T* n = stage_->addChild(std::make_unique<T>(std::forward<A>(args)...));
        world_.stepFrames(1);
        return n;
    }
    static InventoryItemPtr item(std::int64_t id) {
        auto i = TomeOfArtefacts::generateItemFromItemID(id);
        EXPECT_NE(i, nullptr) << id;
        return i;
    }
    // Makes a new item, adds it to the hero's inventory and returns the inventory's entry. Tests
    // change that entry, not the item it was made from.
    InventoryItemPtr owned(std::int64_t id, bool equip = false) {
        auto i = hero().myInventory->addItemToInventory(*item(id), equip);
        EXPECT_NE(i, nullptr);
        return i;
    }

    harness::GameWorld world_;
    engine::Node* stage_ = nullptr;
    FakeShopFront* host_ = nullptr;
};

TEST_F(ShopWidgets, MoneyPanelPricesSkillsAndItemsInTheirCurrency) {
    auto* money = add<MoneyPanel>();
    auto skill = TomeOfSkills::getSkillByID(TomeOfSkills::MIGHTY_SMASH);
    ASSERT_NE(skill, nullptr);
    struct Row {
        double tier;
        bool multiplayer;
        const char* shown;
        const char* why;
    };
    // Charisma 0 would give a bonus of -1 per cent, which is held at 0, so the prices below are
    // undiscounted.
    hero().totalCharisma = 0;
    for (const Row& r : {Row{3, false, "36", "tier x 12 stars"}, Row{3, true, "18", "halved in multiplayer"},
                         Row{1, false, "12", "a first-tier skill"}}) {
        SCOPED_TRACE(r.why);
        GameModes::get().setGameMode(r.multiplayer ? GameModes::gameModes::MULTIPLAYER : GameModes::gameModes::SOLO_CORVALON3);
        skill->skillTier = r.tier;
        // Set to 99 again in each round, so the 0 expected below can only come from the panel
        // clearing it.
        skill->itemGoldCost = 99;
        money->setupPanel(*skill);
        EXPECT_EQ(money->text(), r.shown);
        EXPECT_EQ(skill->itemGoldCost, 0) << "a skill is never sold for gold";
        EXPECT_EQ(std::to_string(skill->itemFinalCost), r.shown);
        EXPECT_TRUE(money->icon(MoneyTypes::STAR)->isVisible());
        EXPECT_FALSE(money->icon(MoneyTypes::GOLD)->isVisible());
    }
    GameModes::get().setGameMode(GameModes::gameModes::SOLO_CORVALON3);
    // The same panel now shows an ordinary item, so whatever the skill rows left in it has to be
    // replaced.
    auto starred = item(11001);
    starred->itemGoldCost = 0;
    starred->itemStarCost = 40;
    money->setupPanel(*starred);
    EXPECT_EQ(money->text(), "40");
    EXPECT_TRUE(money->icon(MoneyTypes::STAR)->isVisible());
    EXPECT_EQ(starred->itemFinalCost, 40);

    // A price without an item is written with its currency's name. The plain amount set next drops
    // the name but keeps the star's icon.
    money->setupPanelWithoutItem(MoneyTypes::STAR, 7);
    EXPECT_EQ(money->text(), "7 Stars");
    money->setCurrency(12);
    EXPECT_EQ(money->text(), "12");
    EXPECT_TRUE(money->icon(MoneyTypes::STAR)->isVisible());

    // Gold was already set to 0 above, so now neither price is left and both icons have to go out,
    // including the star shown a moment ago.
    starred->itemStarCost = 0;
    money->setupPanel(*starred);
    EXPECT_EQ(money->text(), "") << "an item priced in nothing shows no price";
    EXPECT_FALSE(money->icon(MoneyTypes::GOLD)->isVisible());
    EXPECT_FALSE(money->icon(MoneyTypes::STAR)->isVisible());
}

// The hero's own height decides the scale, but the whole rig is scaled by the same factor on both
// axes, so a tall gladiator becomes smaller and not distorted.
TEST_F(ShopWidgets, EquipPreviewShrinksOnlyATallGladiator) {
    auto* preview = add<EquipPanel>();
    struct Row {
        double scaleY;
        float drawn;
        const char* why;
    };
    // The tall row comes first, so the next one also shows that the preview returns to its normal
    // size. The third row sits exactly on the limit, where the normal size still applies.
    for (const Row& r : {Row{1.2, EquipPanel::TALL_SCALE, "above 1.18 the whole rig is drawn smaller"},
                         Row{1.1, EquipPanel::NORMAL_SCALE, "1.1 keeps the preview's own size"},
                         Row{1.18, EquipPanel::NORMAL_SCALE, "1.18 itself is not above the limit"}}) {
        SCOPED_TRACE(r.why);
        hero().avatarScaleY = r.scaleY;
        preview->scaleGladiator();
        ASSERT_NE(preview->gladiator()->skeleton(), nullptr);
        EXPECT_FLOAT_EQ(preview->gladiator()->getScale().x, r.drawn);
        EXPECT_FLOAT_EQ(preview->gladiator()->getScale().y, r.drawn);
    }
    // Hidden first, so the visibility checked below must come from showEquipmentPreview.
    preview->hide();
    preview->showEquipmentPreview();
    EXPECT_TRUE(preview->isVisible());
    EXPECT_EQ(preview->lastAnimation(), "FadeInEquipmentPanelTemp");
    preview->endShowEquipmentPreview();
    EXPECT_FALSE(preview->isVisible());
}

// Walks one card through several items in turn, so each step also checks that nothing of the item
// before it stays on the card.
TEST_F(ShopWidgets, ItemCardQuantityPlateAndButtonsFollowThePick) {
    auto* card = add<ItemPanel>();
    card->set_panel_type(ItemPanel::PanelTypes::BUY);
    auto potions = item(11001);
    // Five is the shop's stock. The box counts what the hero owns, so it stays hidden now and
    // reads x2, not x5, once he has two.
    potions->itemCurrentQty = 5;
    card->setupItemPanel(potions);
    EXPECT_FALSE(card->qtyBox()->isVisible()) << "he owns none of a stock of five";
    auto mine = owned(11001);
    mine->itemCurrentQty = 2;
    card->setupItemPanel(potions);
    EXPECT_TRUE(card->qtyBox()->isVisible());
    EXPECT_EQ(card->qtyLabel()->getText(), "x2");

    // At level 1 the item 10015 is beyond the hero and the plate turns red; the item after it is
    // within his reach.
    hero().characterLevel = 1;
    auto high = item(10015);
    card->setupItemPanel(high);
    EXPECT_EQ(card->headerPlate()->getBackgroundColor(), ItemPanel::PLATE_RED);
    card->setupItemPanel(item(10000));
    EXPECT_EQ(card->headerPlate()->getBackgroundColor(), ItemPanel::PLATE) << "the plate turns back";

    // The buy price: the card shows the buyer's final cost and its currency letter.
    auto sword = item(10000);
    card->setupItemPanel(sword);
    // The expected price is asked from the hero and not written as a number, so the card and the
    // purchase are held to the same calculation.
    const std::int64_t price = hero().getItemFinalCost(*sword, false);
    EXPECT_EQ(card->mainButton()->getText(), "Buy : " + std::to_string(price) + "g");
    EXPECT_EQ(card->shownPrice, price);
    EXPECT_TRUE(card->mainButton()->isVisible());
    EXPECT_FALSE(card->altHandButton()->isVisible());
}

// The main button's meaning depends on the scene, the panel's type and whether the item is worn.
// The test goes through the sheet, a shop in selling mode and combat with the same card.
TEST_F(ShopWidgets, ItemCardOnTheSheetEquipsAndInAShopUnequipsInsteadOfSelling) {
    // High enough for the item 10015, which is out of reach at level 1.
    hero().characterLevel = 80;
    onScreen(SceneNames::CHARACTER_PANEL_SCENE);
    auto* card = add<ItemPanel>();
    // No type is set here; the EQUIP expected next follows from the scene being the character
    // sheet.
    card->setupItemPanel(item(10015));
    EXPECT_EQ(card->panelType, ItemPanel::PanelTypes::EQUIP);
    EXPECT_EQ(card->mainButton()->getText(), "Use in both hands");
    EXPECT_FALSE(card->altHandButton()->isVisible()) << "a two-handed weapon has no other hand";

    onScreen(SceneNames::BATTLE_CARAVAN_SCENE);
    auto worn = owned(8001, true);
    ASSERT_TRUE(worn->itemEquipped);
    // Selling is asked for on purpose, because being worn has to outweigh it.
    card->set_panel_type(ItemPanel::PanelTypes::SELL);
    card->setupItemPanel(worn);
    EXPECT_EQ(card->mainButton()->getText(), "Unequip");
    card->mainButton()->pressButton();
    // The exact count matters as much as the text: a second entry would mean that a trade had been
    // made as well.
    ASSERT_EQ(host_->calls.size(), 1u);
    EXPECT_EQ(host_->calls[0], "equip") << "an equipped item is unequipped, never sold";

    // The same item is set up again, so only the combat flag can have hidden the buttons.
    game().inCombat = true;
    card->setupItemPanel(worn);
    EXPECT_FALSE(card->mainButton()->isVisible());
    EXPECT_FALSE(card->altHandButton()->isVisible());
    game().inCombat = false;
}

TEST_F(ShopWidgets, ComparisonCardAndAnUnpricedItem) {
    auto* card = add<ItemPanel>();
    auto worn = owned(10002, true);
    // A second item turns the card into a comparison card. It shows that worn item instead of the
    // first one, and it is for reading only, so both buttons are hidden.
    card->setupItemPanel(item(10000), worn);
    EXPECT_TRUE(card->isComparePanel);
    EXPECT_EQ(card->invItem, worn) << "the comparison card shows the equipped item";
    EXPECT_TRUE(card->equippedHeader()->isVisible());
    EXPECT_EQ(card->parchment()->getBackgroundColor(), ItemPanel::PARCHMENT_BLACK);
    EXPECT_FALSE(card->mainButton()->isVisible());
    EXPECT_FALSE(card->altHandButton()->isVisible());

    // A second card, because the first one is now a comparison card.
    auto* main = add<ItemPanel>();
    main->set_panel_type(ItemPanel::PanelTypes::BUY);
    auto nothing = item(10000);
    // All three currencies have to be 0; one price left over would make the item sellable.
    nothing->itemGoldCost = nothing->itemStarCost = nothing->itemPowerOrbCost = 0;
    // Opened just before the setup, so the message it looks for comes from the steps after it.
    engine::LogCapture console;
    main->setupItemPanel(nothing);
    EXPECT_EQ(main->mainButton()->getText(), "Not for sale");
    EXPECT_TRUE(main->mainButton()->isDisabled());
    EXPECT_TRUE(console.contains("no price"));
    // A press on the disabled button must not reach the host. The record is still empty at this
    // point, as nothing was pressed before.
    main->mainButton()->pressButton();
    EXPECT_TRUE(host_->calls.empty()) << "an unpriced item is never traded";
}

// The amount is scaled from the kind, the level and whether the game runs on mobile. Amounts are
// rounded up at each stage, so on mobile 5500 gold at level 10 becomes 19250 first, and 0.33 of
// that, 6352.5, becomes 6353.
TEST_F(ShopWidgets, RewardEntriesAreRescaledForTheLevel) {
    using RT = TomeOfRewards::RewardTypes;
    struct Row {
        std::string kind;
        RewardEntry::Value value;
        std::int64_t level;
        bool mobile;
        std::int64_t shown;
        const char* why;
    };
    // A stat reward is the level x 0.025 rounded up, with 3 as the most: 41 gives 1.025 and so 2,
    // while 200 would give 5 and is held at 3. Levels 40 and 41 stand on both sides of a step. Ten
    // stars grow by a thousandth a level, and because of the rounding up even level 1 gives 11.
    const Row rows[] = {
        {std::string(RT::GOLD), std::int64_t{5500}, 10, false, 19250, "ceil(5500 x 3.5)"},
        {std::string(RT::GOLD), std::int64_t{5500}, 10, true, 6353, "then ceil(x 0.33) on mobile"},
        {std::string(RT::STARS), std::int64_t{10}, 1, true, 11, "mobile at level 1 keeps the rescaled value"},
        {std::string(RT::STARS), std::int64_t{10}, 2, true, 1, "mobile from level 2 gives one star"},
        {std::string(RT::STARS), std::int64_t{10}, 2, false, 11, "ceil(10 x 1.002)"},
        {std::string(RT::STAT), std::int64_t{1}, 1, false, 1, "levels 1 to 40 give +1"},
        {std::string(RT::STAT), std::int64_t{1}, 40, false, 1, "40 x 0.025 is exactly 1"},
        {std::string(RT::STAT), std::int64_t{1}, 41, false, 2, "41 to 80 give +2"},
        {std::string(RT::STAT), std::int64_t{1}, 200, false, 3, "never more than +3"},
        {std::string(RT::STAT), std::int64_t{-1}, 120, false, -1, "a penalty is always -1"},
        {std::string(RT::XP), 12.2, 5, false, 13, "experience rounded up"},
        {std::string(RT::POWER_ORB), std::int64_t{3}, 50, false, 3, "orbs unchanged"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.why);
        RewardEntry e{r.kind, {r.value}};
        // A stat entry carries the stat's name as its second value, after the amount.
        if (r.kind == RT::STAT) e.values.emplace_back(std::string("strength"));
        // Values are counted from 1, so this reads the amount.
        EXPECT_EQ(ItemPanel::rescaleReward(e, r.level, r.mobile).wholeAt(1), r.shown);
    }
}

TEST_F(ShopWidgets, RewardCardShowsGrantsOnceAndFadesOut) {
    // At level 10 gold is multiplied by 3.5, which is where the 19250 below comes from.
    hero().characterLevel = 10;
    auto* card = add<ItemPanel>(true);
    std::vector<RewardEntry> granted;
    // Records each reward the card gives out, so the test can check both how often and how much.
    SignalManager::get().rewardGranted.connect(card->tracker(), [&](RewardEntry e) { granted.push_back(e); });
    card->setupRewardPanel({"Gold", {std::int64_t{5500}}}, 2.0);
    EXPECT_FALSE(card->content()->isVisible()) << "hidden until its delay has passed";
    // A tenth past the delay of 2 seconds.
    world_.advanceSeconds(2.1);
    EXPECT_TRUE(card->content()->isVisible());
    EXPECT_EQ(card->lastAnimation(), "AppearUp");
    EXPECT_EQ(card->moneyLine()->text(), "19250 Gold");
    EXPECT_EQ(card->mainButton()->getText(), "Choose");
    EXPECT_FALSE(card->closeButton()->isVisible());
    card->mainButton()->pressButton();
    // The second press comes while the card is still fading, when a repeated click would otherwise
    // grant the reward twice.
    card->mainButton()->pressButton();
    ASSERT_EQ(granted.size(), 1u) << "a card is chosen once";
    // The granted entry must be the rescaled one; passing on the original 5500 would give less
    // than the card promised.
    EXPECT_EQ(granted[0].wholeAt(1), 19250) << "the amount granted is the amount shown";
    EXPECT_EQ(card->lastAnimation(), "FadeOut");

    auto* penalty = add<ItemPanel>(true);
    // A negative amount makes the card a penalty: red parchment, another word on the button and
    // the number without a plus.
    penalty->setupRewardPanel({"Stat", {std::int64_t{-1}, std::string("agility")}}, 0);
    world_.advanceSeconds(0.2);
    EXPECT_EQ(penalty->parchment()->getBackgroundColor(), ItemPanel::PARCHMENT_RED);
    EXPECT_EQ(penalty->mainButton()->getText(), "Suffer");
    EXPECT_EQ(penalty->statLabel()->getText(), "-1 Agility") << "no plus before a penalty";

    auto* stat = add<ItemPanel>(true);
    // Read without advancing time, so the texts are filled in during the setup and not when the
    // card appears.
    stat->setupRewardPanel({"Stat", {std::int64_t{1}, std::string("strength")}}, 0);
    EXPECT_EQ(stat->statLabel()->getText(), "+ 1 Strength");
    EXPECT_EQ(stat->headerLabel()->getText(), "Stats");

    auto* armour = add<ItemPanel>(true);
    // The first value is the item's id and the fourth asks for four of it, which armour has to
    // reduce to 1.
    armour->setupRewardPanel({"InvItem", {std::int64_t{8001}, std::int64_t{0}, std::int64_t{0}, std::int64_t{4}}}, 0);
    ASSERT_NE(armour->invItem, nullptr);
    EXPECT_EQ(armour->invItem->itemCurrentQty, 1) << "armour always comes one at a time";
    EXPECT_EQ(armour->mainButton()->getText(), "Choose");
}

// One viewer shows a weapon, boots and a potion in turn. Each item fills the slots of its own
// kind, and the slots of the item before it must be emptied, or two items would be drawn over each
// other.
TEST_F(ShopWidgets, ItemViewerFillsTheSlotsOfTheItemsKind) {
    auto* viewer = add<ItemDisplay>();
    using S = ItemDisplay::Slot;
    viewer->setupItemPanel(*item(10000));
    EXPECT_TRUE(viewer->active);
    EXPECT_TRUE(viewer->rotate) << "weapons turn";
    EXPECT_EQ(viewer->slotPath(S::WEAPON), "graphics/gladiator/weapon/sword_shank.png");
    world_.stepFrames(10);
    // The item and the starburst behind it turn in opposite directions, hence the opposite signs.
    EXPECT_GT(viewer->holder()->getRotation(), 0.0f);
    EXPECT_LT(viewer->starburst()->getRotation(), 0.0f);

    auto boots = TomeOfArtefacts::generateItemFromItemID(6001);
    ASSERT_NE(boots, nullptr);
    // Asserted because the file name is cut below on the assumption that it begins with this word.
    ASSERT_EQ(boots->itemArmourType, "boot");
    viewer->setupItemPanel(*boots);
    EXPECT_FALSE(viewer->rotate);
    // The sword shown before must be gone from its slot.
    EXPECT_EQ(viewer->slotPath(S::WEAPON), "");
    // Boots bring shin guards with them. Their picture is found by replacing the first four
    // letters of the boot's file name, so bootX gives shinguardX; new boot pictures need a
    // matching shin guard under that name.
    const std::string shin = "graphics/gladiator/shinguardL/" + std::string("shinguard") + boots->fileName.substr(4) + ".png";
    EXPECT_EQ(viewer->slotPath(S::SHIN_GUARD_L), shin);
    EXPECT_EQ(viewer->slotPath(S::BOOT_R), "graphics/gladiator/bootR/" + boots->fileName + ".png");

    auto potion = item(11001);
    viewer->setupItemPanel(*potion);
    EXPECT_EQ(viewer->slotPath(S::MISC_ITEM), "graphics/inventoryIcons/small_health_potion.png");
    // A name with no picture behind it has to end in the fallback picture and not in an empty slot
    // or the potion shown before.
    potion->fileName = "no_such_picture";
    viewer->setupItemPanel(*potion);
    EXPECT_EQ(viewer->slotPath(S::MISC_ITEM), std::string(ItemDisplay::MISSING));
    viewer->setActive(false);
    EXPECT_FALSE(viewer->isVisible());
}

// Word order differs between languages, so the line is a translated sentence as a whole and not a
// row of joined words. A common item leaves its rarity out, which needs a sentence of its own in
// each language.
TEST_F(ShopWidgets, AWideCellsLineOrdersRarityLevelAndKindByLanguage) {
    auto* cell = add<InvSlot>("WIDE");
    struct Case {
        const char* locale;
        const char* common;
        const char* uncommon;
        const char* why;
    };
    const Case cases[] = {
        {"en", "level 10 Sword", "Uncommon level 10 Sword", "English reads as before"},
        {"tr", "10. seviye Kılıç", "Seyrek 10. seviye Kılıç", "Turkish says the tenth level"},
        {"pl", "Miecz · poziom 10", "Miecz · poziom 10 · Niezwykły", "Polish keeps the rarity apart from the noun"},
        {"fr", "Épée de niveau 10", "Épée de niveau 10 · Peu commun", "French puts the kind first"},
    };
    auto sword = item(10000);
    sword->itemLevel = 10;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        engine::translation().setLocale(c.locale);
        sword->itemRarity = std::string(TomeOfArtefacts::Rarities::COMMON);
        // The text is made during the setup, so the cell is set up again after each change of
        // rarity or language.
        cell->setupItem(sword, "WIDE", true, false);
        EXPECT_EQ(cell->subLabel()->getText(), c.common);
        sword->itemRarity = std::string(TomeOfArtefacts::Rarities::UNCOMMON);
        cell->setupItem(sword, "WIDE", true, false);
        EXPECT_EQ(cell->subLabel()->getText(), c.uncommon);
    }
    // The translation is shared by the whole process; later tests compare English texts.
    engine::translation().setLocale("en");
}

// Adds the shopkeepers and a backpack grid to the shop fixture. A test stocks a keeper first, then
// makes the grid and sets it up, since the grid lists the stock it finds at that moment.
class BackpackGrid : public ShopWidgets {
protected:
    // Runs after the base constructor, so the game data the keepers are put into already exists.
    BackpackGrid() { game().shopKeepers = TomeOfShopKeepers::createShopKeepers(); }
    // The shop's name is stored before the panel is made. Unlike a card, the grid is given its
    // host directly.
    BackpackPanel* grid(std::string_view shop) {
        GlobalVars::get().lastShopName = std::string(shop);
        auto* g = add<BackpackPanel>();
        g->host = host_;
        return g;
    }
    // Replaces the whole stock, so an empty list leaves an empty shop. It returns nothing because
    // a fatal assertion needs a void function, and such a failure leaves only this helper, not the
    // test that called it.
    void stock(std::string_view shop, std::vector<std::int64_t> ids) {
        ShopKeeper* keeper = game().getShopKeeper(shop);
        ASSERT_NE(keeper, nullptr);
        keeper->inventory.clear();
        for (auto id : ids) keeper->inventory.push_back(item(id));
    }
    static std::vector<std::string> names(const std::vector<JEXButton*>& buttons) {
        std::vector<std::string> out;
        for (auto* b : buttons) out.push_back(b->buttonName);
        return out;
    }
};

// Switching from buying to selling keeps the shop's category but widens the sub-category to all,
// so the player sees at once everything this shop would take.
TEST_F(BackpackGrid, SellingAtAWeaponShopOpensOnWeaponsAndTheSheetOnAllItems) {
    stock("BORS", {10000});
    auto* g = grid("BORS");
    g->setupPanel("BORS");
    EXPECT_EQ(g->panelType, "BUY");
    EXPECT_EQ(g->currentCategory, "weapon");
    g->doSwitchBackpack();
    EXPECT_EQ(g->panelType, "SELL");
    EXPECT_EQ(g->currentCategory, "weapon");
    EXPECT_EQ(g->currentSubCategory, "all");
    EXPECT_EQ(host_->calls.back(), "switched SELL prompt");

    // The sheet is not a shop: its name is empty, and the listing is that of the player himself.
    onScreen(SceneNames::CHARACTER_PANEL_SCENE);
    auto* sheet = grid("");
    sheet->setupPanel("PLAYER");
    EXPECT_EQ(sheet->currentCategory, "all");
    EXPECT_EQ(sheet->currentSubCategory, "all");
    EXPECT_EQ(sheet->categoryText()->getText(), "All Items");
    EXPECT_EQ(sheet->subCategoryButtons().size(), 1u) << "with the category all only one sub-category button";
    EXPECT_FALSE(sheet->switchButton()->isVisible());
}

TEST_F(BackpackGrid, TheListingsHeadingReadsInEachLanguage) {
    // The stock is empty, so the heading depends only on the shop's kinds and not on its goods.
    stock("MR_MUJI", {});
    auto* g = grid("MR_MUJI");
    struct Case {
        const char* locale;
        const char* heading;
        const char* why;
    };
    const Case cases[] = {
        {"en", "Shop Weapon : Sword", "English reads as before"},
        {"tr", "Dükkân: Silah – Kılıç", "Turkish: no noun glued to the shop"},
        {"pl", "Sklep: Broń – Miecz", "Polish: no noun glued to the shop"},
        {"fr", "Boutique : Arme – Épée", "French: no noun glued to the shop"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        engine::translation().setLocale(c.locale);
        // Set up again for each language, because the heading is put together at that moment.
        g->setupPanel("MR_MUJI");
        EXPECT_EQ(g->categoryText()->getText(), c.heading);
    }
    engine::translation().setLocale("en");
}

TEST_F(BackpackGrid, AStockListingShowsOneSubKindAtATimeAndKeepsThePick) {
    const auto subKinds = TomeOfShopKeepers::getInvItemSubTypes("BORS");
    // The test moves to the second sub-kind below, so there have to be at least two.
    ASSERT_GE(subKinds.size(), 2u);
    stock("BORS", {});
    auto* g = grid("BORS");
    g->setupPanel("BORS");
    // One button for each sub-kind and none for all: a stock listing starts on the first sub-kind.
    EXPECT_EQ(g->subCategoryButtons().size(), subKinds.size());
    EXPECT_EQ(g->currentSubCategory, subKinds.front());
    EXPECT_EQ(g->categoryText()->getText(), "Shop Weapon : " + TitleCase::capitalised(std::string(subKinds.front())));
    // Buttons are counted from 1, so 2 picks the entry at index 1.
    g->onSubCategory(2);
    EXPECT_EQ(g->currentSubCategory, subKinds[1]);
    // A refresh must not throw the player back to the first sub-kind.
    g->updateBackpack();  // as after a purchase
    EXPECT_EQ(g->currentSubCategory, subKinds[1]);
    EXPECT_TRUE(g->categoryButtons().empty()) << "a shop of one kind has no category buttons";
}

TEST_F(BackpackGrid, CellsFollowTheFilterAndShowTheEquippedState) {
    // The hero starts with items of his own, which would upset the cell counts below.
    hero().myInventory->invItems.clear();
    owned(8001);
    owned(10000);
    auto alt = owned(10002);
    // The second argument chooses the hand, false for the main and true for the other. The third
    // sword stays in the bag, so three are listed and two are marked.
    hero().myInventory->equipWeapon(owned(10001), false);
    hero().myInventory->equipWeapon(alt, true);
    onScreen(SceneNames::CHARACTER_PANEL_SCENE);
    auto* g = grid("");
    g->setupPanel("PLAYER");
    EXPECT_EQ(g->cells().size(), 4u);
    g->onCategory(3);  // armour
    ASSERT_EQ(g->currentCategory, "armour");
    // Finds a sub-category by name and presses its button, one higher than its index. An unknown
    // name leaves the filter alone and gives the count of the cells already shown.
    auto pick = [&](std::string_view sub) {
        for (std::size_t i = 0; i < g->subCategories.size(); ++i)
            if (g->subCategories[i] == sub) g->onSubCategory(i + 1);
        return g->cells().size();
    };
    EXPECT_EQ(pick("cape"), 1u);
    // The same cape is found under both sub-categories, as it is the only armour in the bag.
    EXPECT_EQ(pick("breastplate"), 1u) << "a cape also counts as a breastplate";
    g->onCategory(2);  // weapon
    pick("sword");
    ASSERT_EQ(g->cells().size(), 3u);
    int equipped = 0;
    for (InvSlot* c : g->cells()) equipped += c->equippedHeader()->isVisible() ? 1 : 0;
    EXPECT_EQ(equipped, 2) << "the main- and the alternate-hand weapon";
    g->cells().front()->pressButton();
    EXPECT_EQ(host_->calls.back(), "picked");
}

TEST_F(BackpackGrid, LearnSkillsListsOnlyWhatCanBeLearned) {
    auto* g = grid("TRAINING_ARENA");
    g->setupPanel("TRAINING_ARENA");
    EXPECT_TRUE(g->cells().empty()) << "the training arena lists no stock";
    // Raised before the skills are listed, and the list is then asserted not to be empty, so the
    // checks in the loops below have something to test.
    hero().characterLevel = 80;
    g->setAsLearnSkillsPanel(true);
    EXPECT_EQ(g->categoryButtons().size(), 5u);
    EXPECT_EQ(g->categoryText()->getText(), "Learn skill : All");
    ASSERT_FALSE(g->cells().empty());
    for (InvSlot* c : g->cells()) {
        EXPECT_TRUE(c->isSkill);
        EXPECT_FALSE(hero().mySkills->checkForSkill(c->skill->ID));
    }
    // Button 1 is all, so the loop starts at 2, and the category of button i lies at index i - 1.
    for (std::size_t i = 2; i <= 5; ++i) {
        g->onCategory(i);
        EXPECT_EQ(g->talentTree, g->categories[i - 1]);
        for (InvSlot* c : g->cells()) EXPECT_NE(c->skill->talentTree, "robotics") << "robotics only under all";
    }
    GameModes::get().setGameMode(GameModes::gameModes::MULTIPLAYER);
    // The list is built by this call, so it has to be repeated after the mode changes.
    g->setAsLearnSkillsPanel(true);
    for (InvSlot* c : g->cells()) EXPECT_NE(c->skill->ID, TomeOfSkills::SWITCH_WEAPON) << "no weapon switch in multiplayer";
    g->cells().front()->pressButton();
    EXPECT_EQ(host_->calls.back(), "skill");
    // The cell's money panel and the skill's final cost must agree, so the player pays what the
    // cell shows.
    EXPECT_EQ(g->cells().front()->moneyPanel()->text(), std::to_string(g->cells().front()->skill->itemFinalCost));
}

TEST_F(BackpackGrid, MultiplayerBackpackHasNoPotionsAndAnAutomatonNoArmourerSwitch) {
    GameModes::get().setGameMode(GameModes::gameModes::MULTIPLAYER);
    onScreen(SceneNames::CHARACTER_PANEL_SCENE);
    auto* g = grid("");
    g->setupPanel("PLAYER");
    g->onCategory(4);  // magic
    ASSERT_EQ(g->currentCategory, "magic");
    // Potions are left out of the sub-categories themselves, so not even an empty button for them
    // appears.
    for (const auto& s : g->subCategories) EXPECT_NE(s, "potion");
    GameModes::get().setGameMode(GameModes::gameModes::SOLO_CORVALON3);
    onScreen(SceneNames::BATTLE_CARAVAN_SCENE);
    // Set before the shop's grid is made. An automaton cannot switch over at the armourer, while
    // the weapon shop below stays open to the same hero.
    hero().speciesNum = TomeOfSpecies::SPECIES_AUTOMATON;
    stock("HECHAOS", {});
    auto* armourer = grid("HECHAOS");
    armourer->setupPanel("HECHAOS");
    EXPECT_TRUE(armourer->switchButton()->isDisabled());
    stock("BORS", {});
    auto* weapons = grid("BORS");
    weapons->setupPanel("BORS");
    EXPECT_FALSE(weapons->switchButton()->isDisabled());
}

// Prices from one to ten gold are taken as a sign of broken stock, and the grid then asks for a
// restock. The same item passes with its own price and fails at 10, the upper end of that range.
TEST_F(BackpackGrid, AStockItemPricedOneToTenGoldMarksTheStockBroken) {
    stock("BORS", {10101});
    ShopKeeper* keeper = game().getShopKeeper("BORS");
    auto* g = grid("BORS");
    g->setupPanel("BORS");
    EXPECT_FALSE(g->restockRequired);
    keeper->inventory.front()->itemGoldCost = 10;
    // The flag is worked out during the setup, so the changed price shows only after another one.
    g->setupPanel("BORS");
    EXPECT_TRUE(g->restockRequired);
}

}  // namespace
}  // namespace game
