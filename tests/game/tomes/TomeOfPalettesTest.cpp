/*
 * Checks which shader, gradient and opacity a palette gives to a character's skin, and which
 * material an item gets from its rune, alignment, rarity and blueprints. Skin calls return an
 * optional material and also write the opacity through their first argument, so one variable is
 * carried from call to call on purpose. Item calls read the item alone, apart from an optional
 * second argument that marks a champion's item.
 */
#include "game/tomes/TomeOfPalettes.h"

#include "ItemsTestWorld.h"

#include <gtest/gtest.h>

namespace game {
namespace {

using P = TomeOfPalettes;

TEST(TomeOfPalettes, SkinMaterials) {
    double opacity = 1.0;
    // A transparent palette yields no material at all; its whole effect is the opacity written
    // back.
    EXPECT_FALSE(P::doSkinShader(opacity, P::PALETTE_VERY_TRANSPARENT));
    EXPECT_EQ(opacity, 0.5);
    auto fire = P::doSkinShader(opacity, P::PALETTE_FIRE);
    EXPECT_EQ(opacity, 1.0) << "a later kind restores full opacity";
    // Stops the test before the lines below read through an empty material or gradient.
    ASSERT_TRUE(fire && fire->gradient);
    EXPECT_EQ(fire->shader, P::GRADIENT_COLOR_SHADER);
    EXPECT_EQ(fire->gradient->path(), "graphics/gradients/GradientFire");

    struct Case {
        int kind;
        std::string_view shader;
        std::string gradient;  // empty: none set
        const char* why;
    } cases[] = {
        {P::PALETTE_CYCLE, P::PALETTE_CYCLER, "", "the cycler draws with its own defaults"},
        {P::PALETTE_SHIMMER, P::STARBOUND_SHIMMER, "", "shimmer"},
        {P::PALETTE_HOLOGRAPHIC, P::HOLOGRAPHIC_SHADER, "", "holographic"},
        {P::PALETTE_ROBOTICS, P::GRADIENT_COLOR_SHADER, "GradientRobotics", "a talent group"},
        {P::PALETTE_CHARISMA, P::GRADIENT_COLOR_SHADER, "GradientCharisma", "the last statistic"},
        {P::PALETTE_EMPTY, P::GRADIENT_COLOR_SHADER, "", "empty palette"},
        {P::NONE, P::GRADIENT_COLOR_SHADER, "", "no palette gives the same"},
        {99, P::GRADIENT_COLOR_SHADER, "", "outside the table"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        auto m = P::doSkinShader(opacity, c.kind);
        ASSERT_TRUE(m);
        EXPECT_EQ(m->shader, c.shader);
        // A material without a gradient is read as an empty name, which is how the table marks
        // that none is expected.
        EXPECT_EQ(m->gradient ? m->gradient->name : "", c.gradient);
    }
    // Starting from 0.2 shows that the opacity is assigned and not scaled: multiplying would give
    // 0.18, while from 1.0 both ways would give 0.9.
    opacity = 0.2;
    EXPECT_FALSE(P::doSkinShader(opacity, P::PALETTE_SLIGHTLY_TRANSPARENT));
    EXPECT_EQ(opacity, 0.9);
    EXPECT_EQ(P::skinShaderKey(26), "PALETTE_EMPTY");
}

TEST(TomeOfPalettes, ItemMaterials) {
    testing::ItemsTestWorld world;
    InventoryItem plain;
    plain.runeID = 112;
    InventoryItem holy = plain;
    holy.alignmentValue = 1;
    const std::vector<P::ColorStop> holyStops = {{0.25, "FFFFFF"}, {0.5, "00FFFF"}, {0.75, "F5DEB3"}};
    // The holy sword is drawn first and both swords share one gradient name, so stops left behind
    // on a shared gradient would show on the plain sword. The second round checks that the holy
    // stops are neither lost nor added twice.
    for (int repeat = 0; repeat < 2; ++repeat) {
        auto h = P::doPaletteShader(holy);
        auto p = P::doPaletteShader(plain);
        ASSERT_TRUE(h && p);
        EXPECT_EQ(h->shader, P::PALETTE_CYCLER);
        EXPECT_EQ(h->gradient->name, "GradientFire");
        EXPECT_EQ(h->gradient->extraStops, holyStops);
        EXPECT_TRUE(p->gradient->extraStops.empty()) << "the plain sword never shows the holy stops";
    }
    EXPECT_TRUE(P::doPaletteShader(holy, 5)->gradient->extraStops.empty()) << "a champion's item";
    InventoryItem unholy = plain;
    // The value -3 shows that an alignment need not be exactly -1 to count as unholy.
    unholy.alignmentValue = -3;
    EXPECT_EQ(P::doPaletteShader(unholy)->gradient->extraStops[1].color, "FF0000");
    InventoryItem uniqueRuned = plain;
    uniqueRuned.itemRarity = "unique";
    // Rarity wins over the rune: the same rune gives the plain sword a material but gives a unique
    // item none.
    EXPECT_FALSE(P::doPaletteShader(uniqueRuned));

    struct Case {
        std::int64_t prefix, suffix;
        const char* gradient;
        const char* why;
    } cases[] = {
        {0, 193, "GradientRobotics", "193 names a talent, not a statistic"},
        {0, 194, "GradientWarfare", "warfare group"},
        {0, 185, "GradientTheatrics", "theatrics group"},
        {0, 210, "GradientArcane", "arcane group"},
        {0, 225, "GradientSurvival", "survival group"},
        {0, 240, "GradientRobotics", "the last group"},
        {104, 0, "GradientStrength", "a statistic blueprint"},
        {104, 145, "GradientAgility", "the suffix decides over the prefix"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        // Each case starts from a new item with no rune assigned, so the blueprints alone pick the
        // gradient. An identifier of 0 stands for no blueprint on that side.
        InventoryItem item;
        item.itemPrefix = c.prefix;
        item.itemSuffix = c.suffix;
        auto m = P::doPaletteShader(item);
        ASSERT_TRUE(m && m->gradient);
        EXPECT_EQ(m->shader, P::GRADIENT_COLOR_SHADER);
        EXPECT_EQ(m->gradient->name, c.gradient);
    }
}

}  // namespace
}  // namespace game
