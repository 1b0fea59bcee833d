// A saved item comes back with the figures it had: loading rebuilds an item from its table row
// and its thirteen saved values, and the rebuild must land on the same rarity, name, damage,
// armour, level and price as the item that was saved, in a backpack and in a shop's stock.

#include "CharacterTestWorld.h"

#include "game/characters/InventoryItem.h"
#include "game/characters/ItemEntry.h"
#include "game/globals/LoadGuard.h"
#include "game/tomes/TomeOfArtefacts.h"
#include "game/tomes/TomeOfBlueprints.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace game::test {
namespace {

// The values a reload must preserve. The defaulted equality compares every field, so one differing
// figure fails the whole comparison.
struct Figures {
    std::string name, rarity;
    std::int64_t damage = 0, armour = 0, gold = 0, level = 0, prefix = 0, suffix = 0, rune = 0;
    bool operator==(const Figures&) const = default;
};

Figures figuresOf(const InventoryItem& i) {
    // Filled by position, in the order the fields are declared. Gold comes before level and both
    // are integers, so swapping them would still compile and only mislabel the printed failure.
    return {i.itemName, i.itemRarity, i.itemDamage, i.itemMaxArmour, i.itemGoldCost, i.itemLevel, i.itemPrefix, i.itemSuffix, i.runeID};
}

// Lets a failed comparison print readable figures. It sits in the same namespace as Figures so
// that the test library finds it by argument lookup.
std::ostream& operator<<(std::ostream& os, const Figures& f) {
    return os << f.name << " / " << f.rarity << " dmg " << f.damage << " armour " << f.armour << " gold " << f.gold << " level "
              << f.level << " affixes " << f.prefix << "," << f.suffix << " rune " << f.rune;
}

class ItemReload : public CharacterTestWorld {
protected:
    // Builds a plain item from its table row. An unknown id is reported as a failure and yields a
    // default item, because a fatal assertion cannot be used in a function that returns a value.
    InventoryItem made(std::int64_t id) {
        InventoryItem item;
        const ItemRow* row = game->itemData.find(id);
        EXPECT_NE(row, nullptr) << id;
        if (row) item.createItem(*row);
        return item;
    }
    // What a load makes of the item's save entry.
    InventoryItem reloaded(const InventoryItem& saved) {
        // Loading takes two steps in this order: the table row gives the base item, then the saved
        // entry is laid over it. Figures outside the entry, such as damage and price, have to be
        // worked out again from those two.
        InventoryItem item = made(saved.ID);
        item.takeEntry(ItemEntry::read(saved.entry().stored(), LoadGuard("item")));
        return item;
    }
};

TEST_F(ItemReload, EveryKindOfItemKeepsItsFiguresThroughASaveAndALoad) {
    auto player = makePlayer();
    player->characterLevel = 14;
    struct Case {
        const char* why;
        std::function<InventoryItem()> make;
    };
    const Case cases[] = {
        {"a common weapon", [&] { return made(oneHandedAxe()); }},
        {"an upgraded weapon keeps its rarity's damage and price",
         [&] {
             // An attempt can be refused or leave the axe common, so up to 50 fresh axes are
             // tried. An item that stayed common would not exercise the upgraded figures.
             for (int tries = 0; tries < 50; ++tries) {
                 InventoryItem axe = made(oneHandedAxe() + 3);
                 if (TomeOfArtefacts::makeRareItem(axe, false, {}, 14) && axe.itemRarity != "common") return axe;
             }
             // Running out of attempts fails the test by name; the common axe returned next just
             // gives the lambda a value.
             ADD_FAILURE() << "no rare axe made";
             return made(oneHandedAxe());
         }},
        {"an upgraded armour piece",
         [&] {
             for (int tries = 0; tries < 50; ++tries) {
                 InventoryItem helmet = made(1005);
                 if (TomeOfArtefacts::makeRareItem(helmet, false, {}, 14) && helmet.itemRarity != "common") return helmet;
             }
             ADD_FAILURE() << "no rare helmet made";
             return made(1005);
         }},
        {"a blueprint keeps its rarity and price",
         [&] {
             InventoryItem bp = made(14001);
             bp.setupBlueprint(&bp);
             return bp;
         }},
        {"a rune",
         [&] {
             InventoryItem rune = made(14002);
             return rune;
         }},
        {"a potion keeps its table price", [&] { return made(11001); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        // Made once and kept, since making it again could give other figures than the ones
        // compared below.
        const InventoryItem item = c.make();
        const Figures before = figuresOf(item);
        EXPECT_EQ(figuresOf(reloaded(item)), before);
        // A stock entry is a copy of the item, and a purchase copies it again.
        InventoryItem copy;
        // The affixes and the rune are passed separately from the source item, so all three must
        // be handed over for the copy to match.
        copy.createItem(item, item.itemPrefix, item.itemSuffix, item.runeID);
        EXPECT_EQ(figuresOf(copy), before) << "a copy";
        EXPECT_EQ(figuresOf(reloaded(copy)), before) << "a copy reloaded";
    }
}

TEST_F(ItemReload, ABlueprintCostsTwoHundredFiftyGoldTimesSixTimesItsTier) {
    makePlayer()->characterLevel = 30;
    // Twenty blueprints are set up in turn, so the formula is checked for whichever affixes they
    // receive.
    for (int i = 0; i < 20; ++i) {
        InventoryItem bp = made(14001);
        bp.setupBlueprint(&bp);
        // The suffix is taken when there is one, otherwise the prefix; a blueprint with neither
        // stops the test at the next line.
        const std::int64_t affix = bp.itemSuffix != 0 ? bp.itemSuffix : bp.itemPrefix;
        ASSERT_NE(affix, 0);
        const std::int64_t tier = TomeOfBlueprints::getBlueprintTier(affix).value_or(0);
        SCOPED_TRACE(bp.itemName);
        // Both figures follow from the tier: tier 2 gives 250 * 6 * 2 = 3000 gold and level 8 * 2
        // = 16.
        EXPECT_EQ(bp.itemGoldCost, 250 * 6 * tier);
        EXPECT_EQ(bp.itemLevel, 8 * tier);
        EXPECT_EQ(bp.itemRarity, "common");
    }
}

}  // namespace
}  // namespace game::test
