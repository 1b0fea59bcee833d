// The equipment-position printer on the fighters' own rig: its groups, their order, the
// rounding of positions, and its frame counter.

#include "game/characters/Gladiator.h"
#include "game/utils/PrintEquipmentButton.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

using game::PrintEquipmentButton;

// The path from the rig's root to the helmet node, shared by the test that moves it and the test
// that removes it.
constexpr const char* HELMET = "Skeleton/bone_pants/bone_torso/bone_head/helmet";

// A new rig for each test, so nodes moved or removed in one test do not affect the next.
struct Printer : ::testing::Test {
    std::unique_ptr<game::Gladiator> rig = game::makeGladiator();
    // The rig owns the printer as its child, and this plain pointer is valid as long as the rig
    // is. It must stay declared after rig, which its initialiser uses.
    PrintEquipmentButton* printer = rig->addChild(std::make_unique<PrintEquipmentButton>(rig.get()));

    // A wrong path fails the test by name, but the assertion returns only from this helper and the
    // test goes on.
    void place(const char* path, engine::Vec2 at) {
        auto* node = rig->getNode<engine::Node2D>(path);
        ASSERT_NE(node, nullptr) << path;
        node->setPosition(at);
    }
    // The nodes are looked up before printing, and the lines are returned even if a node was
    // missing.
    std::vector<std::string> print() {
        EXPECT_TRUE(printer->getEquipmentData()) << "the whole rig is there";
        return printer->printEquipmentData();
    }
};

TEST_F(Printer, PrintsNineGroupsWithRoundedPositions) {
    place(HELMET, {12.4f, -30.6f});
    place("Skeleton/bone_pants/pants_1", {0, 10});
    place("Skeleton/bone_pants/tabard", {1, 12});
    place("Skeleton/bone_upper_leg_right/thighguard_1", {-5, 40});
    place("Skeleton/bone_upper_leg_left/thighguard_left", {6, 41});
    place("Skeleton/bone_pants/bone_torso/bone_cape/cape", {2.5f, -2.5f});
    const std::vector<std::string> lines = print();
    ASSERT_EQ(lines.size(), 18u) << "a name line and a positions line for each of nine groups";
    const char* names[] = {"HELMET", "BREASTPLATE", "PANTS", "SHOULDERGUARDS", "ARMGUARDS",
                           "BOOTS",  "CAPE",        "SHIELD", "WEAPON"};
    // How many numbers each group prints, two for each node: PANTS has four nodes and so 8
    // numbers. They are counted below as commas plus one.
    const std::size_t numbers[] = {2, 2, 8, 4, 8, 8, 2, 2, 2};
    for (std::size_t g = 0; g < 9; ++g) {
        SCOPED_TRACE(names[g]);
        EXPECT_EQ(lines[2 * g], names[g]);
        const std::string& line = lines[2 * g + 1];
        EXPECT_EQ(static_cast<std::size_t>(std::count(line.begin(), line.end(), ',')) + 1, numbers[g]) << line;
    }
    EXPECT_EQ(lines[1], "12,-31") << "rounded to the nearest whole number";
    EXPECT_EQ(lines[5], "0,10,1,12,-5,40,6,41") << "pants, tabard, right then left thighguard";
    EXPECT_EQ(lines[13], "3,-3") << "halves away from zero";
}

TEST_F(Printer, PrintsAgainEvery301Frames) {
    printer->getEquipmentData();
    // 300 calls only bring the counter to 300; the next call sets it back to 0.
    for (int frame = 1; frame <= 300; ++frame) printer->process(1.0 / 60);
    EXPECT_EQ(printer->counter, 300);
    printer->process(1.0 / 60);
    EXPECT_EQ(printer->counter, 0) << "the 301st frame prints and starts again";
}

TEST_F(Printer, AMissingNodeIsNamedAndLeftOut) {
    engine::Node* helmet = rig->getNode(HELMET);
    // removeChild hands over ownership and reset() destroys the node, so the lookup that follows
    // cannot find it.
    helmet->getParent()->removeChild(helmet).reset();
    EXPECT_FALSE(printer->getEquipmentData());
    const std::vector<std::string> lines = printer->printEquipmentData();
    EXPECT_EQ(lines[0], "HELMET");
    // The positions line stays, though empty, so the groups after it keep their line numbers.
    EXPECT_EQ(lines[1], "");
}

}  // namespace
