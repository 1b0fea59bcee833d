// An item's save entry: one slot table writes and reads it, so what is written reads back
// the same, and what a damaged entry holds is kept in kind and range.

#include "game/characters/ItemEntry.h"

#include "engine/core/Log.h"

#include <gtest/gtest.h>

namespace game {
namespace {

using engine::Json;

// Applies the setter to a default ItemEntry, so each expectation names just the slots that differ
// from the defaults. The parameter is a plain function pointer, so the lambdas passed in cannot
// capture anything.
ItemEntry entryOf(void (*set)(ItemEntry&)) {
    ItemEntry e;
    set(e);
    return e;
}

TEST(ItemEntry, WhatIsWrittenReadsBackTheSame) {
    const ItemEntry e = entryOf([](ItemEntry& x) {
        x.ID = 10104;
        x.itemSkill = 3001;
        x.itemPrefix = 7;
        x.itemSuffix = 12;
        x.itemCurrentQty = 3;
        x.itemMaxQty = 10;
        x.itemEquipped = true;
        x.inAltHand = true;
        x.runeID = 17001;
        x.itemRarity = "epic";
        x.itemLevel = 40;
        x.alignmentValue = -3;
        x.uniqueItemID = 99;
    });
    const Json stored = e.stored();
    // One stored value for each of the thirteen slots assigned above. A slot added to the entry
    // changes this count and should also be given a non-default value above, or its round trip
    // proves nothing.
    EXPECT_EQ(stored.size(), 13u);
    engine::LogCapture log;
    EXPECT_EQ(ItemEntry::read(stored, LoadGuard("item")), e);
    EXPECT_TRUE(log.lines().empty());
    // Writing the read-back entry again must give identical text, which also pins the keys and the
    // kind of each value.
    EXPECT_EQ(ItemEntry::read(stored, LoadGuard("item")).stored().dump(), stored.dump());
}

TEST(ItemEntry, DamagedValuesAreKeptInKindAndRange) {
    struct Case {
        Json stored;
        void (*expected)(ItemEntry&);
        // Whether the read must log something; checked both ways, so a quiet case that starts
        // logging fails too.
        bool said;
        const char* why;
    };
    const Case cases[] = {
        {Json::object(), [](ItemEntry&) {}, false, "an empty entry keeps every default"},
        {Json("not an entry"), [](ItemEntry&) {}, false, "no dictionary: nothing is read"},
        {{{"ID", 987654}}, [](ItemEntry& x) { x.ID = 987654; }, false,
         "an item number is only looked up, never bent into range"},
        {{{"ID", "11001"}}, [](ItemEntry&) {}, true, "a number as text names no item"},
        {{{"itemCurrentQty", 1e12}, {"itemMaxQty", -4}},
         [](ItemEntry& x) {
             // 1e12 comes down to the upper bound 9999, and -4 comes up to 0.
             x.itemCurrentQty = 9999;
             x.itemMaxQty = 0;
         },
         true, "quantities are clamped"},
        {{{"itemLevel", "high"}, {"itemEquipped", 1}}, [](ItemEntry& x) { x.itemEquipped = true; }, true,
         "a level of the wrong kind is kept; a number stands for a flag"},
        {{{"itemRarity", "mythic"}}, [](ItemEntry&) {}, true, "a rarity the game does not know is none"},
        {{{"itemRarity", nullptr}}, [](ItemEntry&) {}, false, "a stored none is none"},
        {{{"alignmentValue", 5000}, {"uniqueItemID", 2.9}},
         [](ItemEntry& x) {
             x.alignmentValue = 1000;
             x.uniqueItemID = 2;
         },
         true, "alignment is clamped, a real is cut toward zero"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        // A new capture for each case, so a line logged for one row cannot count for the next.
        engine::LogCapture log;
        EXPECT_EQ(ItemEntry::read(c.stored, LoadGuard("item")), entryOf(c.expected));
        EXPECT_EQ(!log.lines().empty(), c.said);
    }
}

}  // namespace
}  // namespace game
