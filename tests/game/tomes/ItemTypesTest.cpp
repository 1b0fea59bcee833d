/*
 * Checks how items are sorted into armour areas, which subcategories a category offers, and which
 * numbers weapon names map to. The functions are static, but one form of the subcategory lookup
 * also depends on the shared game mode, which the test changes and then resets.
 */
#include "game/tomes/ItemTypes.h"

#include "game/characters/InventoryItem.h"
#include "game/tomes/GameModes.h"

#include <gtest/gtest.h>

#include <set>

namespace game {
namespace {

TEST(ItemTypes, ArmourAreas) {
    // Slot and area names differ, and the mapping is not one to one: both "back" and "torso"
    // belong to the torso area. An area outside the mapping, such as "all", gives false and not an
    // error.
    struct Case {
        const char* slot;
        const char* area;
        bool inside;
        const char* why;
    } cases[] = {
        {"back", "torso", true, "a cape counts as torso armour"},
        {"torso", "torso", true, "breastplate"},
        {"foot", "legs", true, "boots are leg armour"},
        {"forearm", "shield", true, "a shield is its own area"},
        {"forearm", "arms", false, "never arms"},
        {"lower_arm", "arms", true, "armguards"},
        {"head", "all", false, "all never matches"},
        {"head", "", false, "nor the empty area"},
        {"neck", "torso", false, "neck belongs to no area"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        InventoryItem item;
        item.itemSlot = c.slot;
        EXPECT_EQ(ItemTypes::getArmourArea(item, c.area), c.inside);
    }
}

TEST(ItemTypes, SubCategoriesAndWeapons) {
    // Keeps only the second part of each entry, so order and content can be compared with a plain
    // list.
    auto values = [](std::span<const ItemTypes::Entry> table) {
        std::vector<std::string_view> out;
        for (const auto& e : table) out.push_back(e.second);
        return out;
    };
    using V = std::vector<std::string_view>;
    EXPECT_EQ(values(ItemTypes::getItemSubCategories("magic", true)), (V{"all", "blueprint", "rune"}));
    EXPECT_EQ(values(ItemTypes::getItemSubCategories("magic", false)), (V{"all", "potion", "blueprint", "rune"}));
    // An unknown category gives the same top-level list as "all", not an empty one.
    EXPECT_EQ(values(ItemTypes::getItemSubCategories("banana", false)), (V{"all", "armour", "weapon", "magic"}));
    EXPECT_EQ(values(ItemTypes::getItemSubCategories("all", false)), (V{"all", "armour", "weapon", "magic"}));
    // Without the second argument the game mode decides. It is shared state that outlives this
    // test, hence the reset below.
    GameModes::get().setGameMode(GameModes::gameModes::MULTIPLAYER);
    EXPECT_EQ(ItemTypes::getItemSubCategories("magic").size(), 3u) << "no potions in multiplayer";
    GameModes::get().setGameMode(GameModes::gameModes::SOLO_CORVALON3);
    EXPECT_EQ(ItemTypes::getItemSubCategories("magic").size(), 4u);
    GameModes::reset();
    EXPECT_EQ(ItemTypes::getItemSubCategories("armour").size(), 9u);
    EXPECT_EQ(ItemTypes::getItemSubCategories("weapon").back().second, "wand");

    EXPECT_EQ(ItemTypes::weaponID("BASTARD_SWORD"), ItemTypes::weaponID("WAR_SWORD"));
    // Two names may share a number, as the swords above do. The set drops such repeats, so 102
    // counts distinct numbers and not names.
    std::set<int> distinct;
    for (const auto& w : ItemTypes::weaponIDs) distinct.insert(w.value);
    EXPECT_EQ(distinct.size(), 102u);
    EXPECT_EQ(ItemTypes::weaponID("AUTOCANNON"), ItemTypes::AUTOCANNON);
    EXPECT_EQ(ItemTypes::weaponID("FORSAKEN_SWORD"), 10718);
    EXPECT_EQ(ItemTypes::weaponID("MASSIVE_SWORD"), 10019);
    EXPECT_EQ(ItemTypes::weaponID("DUAL_FLAIL"), 10315);
    EXPECT_EQ(ItemTypes::weaponID("XENON_BLASTER"), 10509);
}

}  // namespace
}  // namespace game
