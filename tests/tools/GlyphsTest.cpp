// The icons' emblems as the picture generator reads them from names and the game data.

#include "tools/picgen/Glyphs.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <string>

namespace {

using picgen::Glyph;

// Parsing runs with exceptions off: a missing or malformed file gives a discarded value, so a test
// must check is_object() before it looks inside.
nlohmann::json gameData() {
    std::ifstream in(CORVALON3_GAME_DATA);
    return nlohmann::json::parse(std::string(std::istreambuf_iterator<char>(in), {}), nullptr, false);
}

TEST(Emblems, NamesGiveTheirSigns) {
    struct Row {
        const char* name;
        picgen::IconFacts facts;
        Glyph main, badge;
        int pips;
        bool down;
        const char* why;
    };
    // In the first row "fire" gives the flame, "ball" has no sign and "3" becomes the pips; the
    // fire element repeats the main sign, so it adds no badge.
    const Row rows[] = {
        {"fire_ball_3", {"fire", "damage", "arcane"}, Glyph::FLAME, Glyph::NONE, 3, false, "the rank is the pips"},
        {"frost_protection", {}, Glyph::FROST, Glyph::SHIELD, 0, false, "element and ward"},
        {"sword_mastery", {}, Glyph::SWORD, Glyph::STAR, 0, false, "a mastery wears a star"},
        {"axe_mastery", {}, Glyph::AXE, Glyph::STAR, 0, false, "the same family reads alike"},
        {"penalty_strength", {}, Glyph::FIST, Glyph::DOWN, 0, true, "a penalty points down"},
        {"extra_vitality", {}, Glyph::HEART, Glyph::UP, 0, false, "an extra points up"},
        {"drink_large_health_potion", {"healing", "healing", "use_items"}, Glyph::POTION, Glyph::HEART, 3, false,
         "a bottle by what it holds, its size as pips"},
        {"ghost_strike", {"psychic", "damage", "arcane"}, Glyph::FEATHER, Glyph::SWORD, 0, false, "the first word leads"},
        {"zzz_unknown", {"", "", "theatrics"}, Glyph::MASK, Glyph::NONE, 0, false, "no word known: the tree's sign"},
        {"zzz_unknown", {"necrotic", "damage", "arcane"}, Glyph::SKULL, Glyph::NONE, 0, false, "no word known: the element"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.why);
        const picgen::Emblem e = picgen::emblemFor(r.name, r.facts);
        EXPECT_EQ(e.main, r.main);
        EXPECT_EQ(e.badge, r.badge);
        EXPECT_EQ(e.pips, r.pips);
        EXPECT_EQ(e.down, r.down);
    }
}

TEST(Emblems, EverySkillAndTalentIconDiffersFromEveryOther) {
    const nlohmann::json data = gameData();
    ASSERT_TRUE(data.is_object());
    const auto emblems = picgen::skillAndTalentEmblems(data);
    std::size_t rows = 0;
    for (const char* table : {"SkillsTable", "TalentsTable"}) rows += data[table].size();
    EXPECT_GE(emblems.size(), rows - 5) << "about one icon per row (a few rows share a file)";
    // The key's type is taken from key() itself, so the test need not change with it.
    std::map<decltype(emblems.begin()->second.key()), std::string> seen;
    for (const auto& [file, e] : emblems) {
        // emplace keeps the first file stored under a key, so a failure can name both files that
        // look alike.
        const auto [it, fresh] = seen.emplace(e.key(), file);
        EXPECT_TRUE(fresh) << file << " looks like " << it->second;
        EXPECT_NE(e.main, Glyph::NONE) << file;
    }
    // This second call starts with an empty book. If the order in which rows claim their emblems
    // varied between calls, the two keys could differ.
    EXPECT_EQ(picgen::skillAndTalentEmblems(data).at("fire_mastery").key(), emblems.at("fire_mastery").key())
        << "the same data gives the same icons";
}

TEST(Emblems, ABookChangesOnlyTheRepeats) {
    // Both calls pass the same emblem, a FROST sign without a badge. The first is free and comes
    // back unchanged; the second finds its key taken and gets another badge, while its main sign
    // must stay.
    picgen::EmblemBook book;
    const picgen::Emblem first = book.unique(picgen::emblemFor("frozen", {}));
    const picgen::Emblem again = book.unique(picgen::emblemFor("frozen", {}));
    EXPECT_EQ(first.main, Glyph::FROST);
    EXPECT_EQ(first.badge, Glyph::NONE);
    EXPECT_EQ(again.main, Glyph::FROST) << "the meaning stays";
    EXPECT_NE(again.key(), first.key());
}

}  // namespace
