// The character sheet's vital statistics, read out for three very different gladiators and held
// against each record's own figures; then the edit fields' refusals.

#include "game/characters/GladiatorObject.h"
#include "game/characters/InventoryItem.h"
#include "game/characters/InventorySystem.h"
#include "game/characters/RecordContext.h"
#include "game/characters/TalentSystem.h"
#include "game/globals/GameData.h"
#include "game/globals/GlobalVars.h"
#include "game/globals/SettingsData.h"
#include "game/framework/BaseScene.h"
#include "game/panels/VitalStatsPanel.h"
#include "game/panels/VitalStatsReadout.h"
#include "game/tomes/GameModes.h"
#include "game/tomes/TomeOfKnowledge.h"
#include "game/tomes/TomeOfSpecies.h"
#include "game/tomes/TomeOfTalents.h"
#include "game/utils/TitleCase.h"

#include "support/GameWorld.h"

#include "engine/core/SceneTree.h"
#include "engine/core/Translation.h"
#include "engine/ui/Label.h"
#include "engine/ui/LineEdit.h"
#include "engine/ui/RichText.h"
#include "engine/ui/RichTextLabel.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <sstream>
#include <vector>

namespace {

using game::GladiatorObject;
using game::GlobalVars;
using game::VitalStatsReadout;

// Strips the markup and splits at line breaks. Empty lines in the middle are kept, so indexes
// match what is on screen, but a final line break adds no line: "a\n\nb\n" gives three entries,
// and an empty text gives none.
std::vector<std::string> plainLines(const std::string& markup) {
    std::vector<std::string> out;
    std::istringstream in(engine::richTextPlain(markup));
    for (std::string line; std::getline(in, line);) out.push_back(line);
    return out;
}

// Expected numbers go through the readout's own formatter, so these tests compare the figures and
// leave the way a number is written out of it.
std::string n(double v) { return VitalStatsReadout::number(v); }

// Holds a world and a new campaign for each test. The make functions turn the blank record into
// one kind of gladiator; a test that needs a second kind calls SetUp() again first.
struct Readout : ::testing::Test {
    harness::GameWorld world;

    // Creates the game data without asking whether some exists, so a repeated call starts over.
    // References taken from hero() or game() before such a call must be fetched again after it.
    void SetUp() override {
        GlobalVars::get().bindSettings(&game::SettingsData::get());
        GlobalVars::get().createNewGameData();
        game().setupNewGladiatorObject(true);
        game().setupNewCampaign();
    }
    game::GameData& game() { return *GlobalVars::get().gameData; }
    GladiatorObject& hero() { return *game().myGladiatorObject; }

    void makeBard() {
        hero().setCharacterSpecies(game::TomeOfSpecies::SPECIES_HUMAN);
        hero().setCharacterClass("BARD", "FOOL");
        // The weapon is given after the class and before the recalculation, so the bard's figures
        // include it.
        hero().addStartingWeapon();
        hero().updateGladiatorStats();
    }
    // Receives no weapon, which the weapons test relies on for its empty case.
    void makeAutomaton() {
        hero().setCharacterSpecies(game::TomeOfSpecies::SPECIES_AUTOMATON);
        hero().characterLevel = 40;
        hero().alignmentValue = 0;
        hero().updateGladiatorStats();
    }
    // Level 80, one talent in each of the five player trees, two swords and a favourite bow.
    void makeVeteran() {
        GladiatorObject& g = hero();
        g.setCharacterSpecies(game::TomeOfSpecies::SPECIES_HUMAN);
        g.setCharacterClass("WARRIOR", "FIGHTER");
        g.characterLevel = 80;
        g.alignmentValue = -37;
        g.fightsWon = 212;
        g.fightsLost = 9;
        using Trees = game::TomeOfTalents::talentTrees;
        // Remembers the trees already served, so the loop takes the first talent without a point
        // requirement from each and skips the rest.
        std::set<std::string> touched;
        for (const auto& row : *game::RecordContext::talentsTable()) {
            const bool playerTree = row.talentTree == Trees::WARFARE || row.talentTree == Trees::ARCANE ||
                                    row.talentTree == Trees::SURVIVAL || row.talentTree == Trees::THEATRICS ||
                                    row.talentTree == Trees::ADVENTURE;
            if (!playerTree || row.talentPointsReq != 0 || touched.count(row.talentTree) != 0) continue;
            g.myTalents->addTalent(row.ID, 1);
            touched.insert(row.talentTree);
        }
        // A failed assertion in a helper ends only the helper. Callers therefore ask
        // HasFatalFailure() or check the outcome before going on.
        ASSERT_EQ(touched.size(), 5u) << "every tree touched";
        // The talent and the recalculation come before the swords, since the second one is meant
        // for the other hand.
        g.myTalents->addTalent(game::TomeOfTalents::talents::DUAL_WIELDING, 1);
        g.updateGladiatorStats();
        auto& inv = *g.myInventory;
        ASSERT_TRUE(inv.addItemToInventoryByID(10001));
        ASSERT_TRUE(inv.addItemToInventoryByID(10002, 0, 0, true));
        auto bow = inv.addItemToInventoryByID(10401, 0, 0, false, 0, true);
        ASSERT_TRUE(bow);
        // The favourite is kept by name and not by pointer, so it can outlast the item; the
        // weapons test uses this with a bow that is no longer held.
        g.favRangedWeapon = bow->itemName;
        g.updateGladiatorStats();
    }
};

struct MiscRow {
    std::size_t line;
    std::string expected;
    const char* why;
};

// The rows every gladiator shares, worked out from the record's own figures.
std::vector<MiscRow> sharedRows(GladiatorObject& g, game::GameData& game) {
    const auto tr = [](const char* k) { return engine::tr(k); };
    const std::int64_t next = g.getNextXP();
    // Rounds halves up: 33 of 200 points is 16.5 percent and reads as 17. The division is done in
    // double, as whole numbers would drop the fraction first.
    const double percent = std::floor(100.0 * static_cast<double>(g.currentXP) / static_cast<double>(next) + 0.5);
    return {
        {0, game::TitleCase::capitalised(tr("MISC")) + " " + tr("STATS"), "row 1: the heading"},
        {3, "Day : " + std::to_string(game.currentDay), "row 6: solo play shows the day"},
        {4, "Gold : " + std::to_string(g.getGold()), "row 7"},
        {5, "Stars : " + std::to_string(g.getStars()), "row 8"},
        {6, "Champions Remain : " + std::to_string(25 - game.getGrandChampionsDefeated()), "row 9: 25 chapters"},
        {7, "Power Score : " + n(g.getPowerScore()), "row 10"},
        {8, tr("XP") + " : " + std::to_string(g.currentXP) + " / " + std::to_string(next), "row 11"},
        {9, engine::format(tr("XP_PERCENT"), {n(percent), std::to_string(g.characterLevel + 1)}),
         "row 12: the percentage and the next level"},
        {10, "Discount :  " + n(100 - g.getDiscount(100)) + "%", "row 13: 100 less the price of 100"},
        {13, tr("BATTLE") + " " + tr("STATS"), "row 15"},
        {14, "Fight Record :  " + std::to_string(g.fightsWon) + " " + tr("WINS") + ", " + std::to_string(g.fightsLost) +
                 " " + tr("LOSSES"),
         "row 16"},
        {15, "Health :  " + n(g.getHealthValue(true)) + " / " + n(g.getHealthValue(false)), "row 17: full outside a run"},
        {17, "Essence :  " + n(g.getEssenceValue(true)) + " / " + n(g.getEssenceValue(false)), "row 19"},
        {22, "", "row 24: an empty line"},
        {24, "Base Hit Chance :  " + n(g.showHitChance()) + "%", "row 26"},
        {27, "Base Melee " + tr("DEFENCE") + " [Parry] : " + n(g.getDefendChance(0, "parry").first) + "%", "row 29"},
        {30, "Base Sonic " + tr("DEFENCE") + " [Ignore] : " + n(g.getDefendChance(0, "ignore").first) + "%", "row 32"},
        {31, "Shield " + tr("BLOCK") + " " + tr("CHANCE") + " : " + n(g.getShieldBlockChance()) + "%", "row 33"},
        {34, "Physical " + tr("PROTECTION") + " : " + std::to_string(g.physicalResist) + "%", "row 36"},
        {40, "Necrotic " + tr("PROTECTION") + " : " + std::to_string(g.necroticResist) + "%", "row 42"},
        {43, tr("ALIGNMENT") + " : " + game::TitleCase::capitalised(game::TomeOfKnowledge::getAlignmentString(g.alignmentValue)) +
                 " ( " + game::TomeOfKnowledge::getAlignmentDesc(g.alignmentValue) + ", " +
                 std::to_string(g.alignmentValue) + " )",
         "row 45"},
    };
}

// Three gladiators go through the same checks, with the expected lines computed from the record
// and not written out, so a change of game balance does not disturb them.
TEST_F(Readout, ThreeGladiatorsReadAsTheirRecords) {
    struct Case {
        const char* name;
        // A pointer to a member function lets the table name the setup for each case; it is called
        // on this fixture.
        void (Readout::*make)();
    };
    const Case cases[] = {
        {"level 1 human bard", &Readout::makeBard},
        {"level 40 automaton", &Readout::makeAutomaton},
        {"level 80 with every tree touched", &Readout::makeVeteran},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Starts over, so the level and talents of one gladiator do not reach the next.
        SetUp();
        (this->*c.make)();
        // Without this the checks would run on a half-built gladiator and bury the first failure
        // under others.
        if (HasFatalFailure()) return;
        GladiatorObject& g = hero();
        const VitalStatsReadout r = VitalStatsReadout::build(g, &game(), true);
        EXPECT_EQ(r.powerScore, n(g.getPowerScore()));
        // The pairs stand in the order of the readout's primary rows. The loop compares by
        // position, and the two name checks after it fix which statistic comes first and which
        // last.
        const std::array<std::pair<double, double>, 8> stats = {{{g.baseStrength, g.totalStrength},
                                                                 {g.baseAgility, g.totalAgility},
                                                                 {g.baseIntellect, g.totalIntellect},
                                                                 {g.baseVitality, g.totalVitality},
                                                                 {g.baseAttack, g.totalAttack},
                                                                 {g.baseDefence, g.totalDefence},
                                                                 {g.baseStamina, g.totalStamina},
                                                                 {g.baseCharisma, g.totalCharisma}}};
        for (std::size_t i = 0; i < stats.size(); ++i) {
            EXPECT_EQ(r.primary[i].base, n(stats[i].first)) << i;
            EXPECT_EQ(r.primary[i].total, n(stats[i].second)) << i;
        }
        EXPECT_EQ(r.primary[0].name, engine::tr("STRENGTH"));
        EXPECT_EQ(r.primary[7].name, engine::tr("CHARISMA"));
        const std::vector<std::string> misc = plainLines(r.misc);
        // The fixed indexes below depend on this size, so a wrong count stops the test before misc
        // is read.
        ASSERT_EQ(misc.size(), 52u) << "49 rows in solo play, row 14 with its own empty line, the height and weight bonuses on lines of their own";
        for (const MiscRow& row : sharedRows(g, game())) {
            SCOPED_TRACE(row.why);
            EXPECT_EQ(misc.at(row.line), row.expected);
        }
        // The species name and homeland may be absent in the record, in which case the row shows
        // nothing in their place.
        EXPECT_EQ(misc[48], engine::tr("SPECIES_TYPE") + " : " + g.speciesName.value_or("")) << "row 48";
        EXPECT_EQ(misc[51], g.homelandDesc.value_or("")) << "row 51";
        // Compared without markup, so the colours of the heading are free to change.
        EXPECT_EQ(engine::richTextPlain(r.statHeading), g.getCharDetails());
        const std::vector<std::string> armourRight = plainLines(r.armourRight);
        ASSERT_EQ(armourRight.size(), 2u);
        EXPECT_EQ(armourRight[0], "") << "the weight stands on the second line";
    }
}

// Builds the readout for one bard in four languages. Word order and endings differ between them,
// so a label pasted together from single translated words would fail here.
TEST_F(Readout, LabelsAreWholePhrasesInEveryLanguage) {
    makeBard();
    if (HasFatalFailure()) return;
    struct Case {
        const char* locale;
        const char* battleHeading;
        const char* meleeDefence;
        const char* fireProtection;
        const char* bonus;
        const char* why;
    };
    const Case cases[] = {
        {"en", "Battle Stats", "Base Melee Defence [Parry] : ", "Fire protection : ", "bonus damage:", "English reads as before"},
        {"tr", "Savaş değerleri", "Temel yakın dövüş savunması [Savuşturma] : ", "Ateş koruması : ", "ek hasar:",
         "Turkish: the possessive suffix on the head noun"},
        {"pl", "Cechy bojowe", "Bazowa obrona wręcz [Parowanie] : ", "Ochrona przed ogniem : ", "premia do obrażeń:",
         "Polish: adjectives agree, the element takes its case"},
        {"fr", "Stats de combat", "Défense de mêlée de base [Parade] : ", "Protection contre le feu : ", "bonus de dégâts :",
         "French: the noun first"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        // The locale is global and the texts are translated while the readout is built, so it has
        // to be set before build().
        engine::translation().setLocale(c.locale);
        const VitalStatsReadout r = VitalStatsReadout::build(hero(), &game(), true);
        const std::vector<std::string> misc = plainLines(r.misc);
        EXPECT_NE(engine::richTextPlain(r.weaponsLeft).find(c.bonus), std::string::npos) << r.weaponsLeft;
        // The highest index used below is 35, so at least 36 lines are needed.
        ASSERT_GT(misc.size(), 35u);
        EXPECT_EQ(misc[13], c.battleHeading);
        // Searching backwards from position 0 can match only at the start, so this asks whether
        // the line begins with the label. The figure after it is not checked.
        EXPECT_EQ(misc[27].rfind(c.meleeDefence, 0), 0u) << misc[27];
        EXPECT_EQ(misc[35].rfind(c.fireProtection, 0), 0u) << misc[35];
    }
    // Later tests in the same process compare English texts, so the locale is put back.
    engine::translation().setLocale("en");
}

// Walks through the layouts of the weapons block from empty to full. The left column holds names
// and the right one figures, and both must have the same number of lines or the figures would
// stand beside the wrong weapon.
TEST_F(Readout, WeaponsBlockForNoneOneAndTwoWeaponsAndTheFavouriteBow) {
    makeAutomaton();
    VitalStatsReadout r = VitalStatsReadout::build(hero(), &game(), true);
    EXPECT_EQ(plainLines(r.weaponsLeft),
              (std::vector<std::string>{engine::tr("NONE"), "", engine::tr("RULE_NO_WEAPON_NO_ENTRY_DESC")}));
    EXPECT_EQ(r.weaponsRight, "") << "nothing beside the no-weapon text";

    // The automaton's record is dropped here; hero() is asked again below for the new one.
    SetUp();
    makeBard();
    GladiatorObject& bard = hero();
    auto main = bard.myInventory->getCurrentWeapon();
    ASSERT_TRUE(main);
    r = VitalStatsReadout::build(bard, &game(), true);
    // Gives the amount and the translation key of the statistic it comes from, which are joined
    // into one line such as "+2 STR".
    const auto bonus = bard.getBonusStatWeaponDamage(*main);
    EXPECT_EQ(plainLines(r.weaponsLeft)[1], main->itemName) << "no MAIN label with one weapon";
    EXPECT_EQ(plainLines(r.weaponsRight)[1], n(bard.getWeaponDamage(main.get())));
    EXPECT_EQ(plainLines(r.weaponsRight)[2], "+" + n(bonus.first) + " " + engine::tr(bonus.second));

    SetUp();
    makeVeteran();
    GladiatorObject& v = hero();
    r = VitalStatsReadout::build(v, &game(), true);
    // The argument asks for the alternate hand. The assertion shows that the second sword really
    // went there, without which the two-weapon layout would not appear.
    auto alt = v.myInventory->getCurrentWeapon(true);
    ASSERT_TRUE(alt) << "dual wielding";
    const std::vector<std::string> left = plainLines(r.weaponsLeft);
    const std::vector<std::string> right = plainLines(r.weaponsRight);
    // In the ten lines the main weapon is at 1, the alternate at 3, the ranged heading at 7 and
    // the bow at 8.
    ASSERT_EQ(left.size(), 10u);
    ASSERT_EQ(right.size(), left.size()) << "kept line for line";
    EXPECT_EQ(left[1], engine::tr("MAIN") + " : " + v.myInventory->getCurrentWeapon()->itemName);
    EXPECT_EQ(left[3], engine::tr("ALT") + " : " + alt->itemName);
    EXPECT_EQ(right[4], "+0 " + engine::tr("STR")) << "the alternate hand never has a statistic bonus";
    EXPECT_EQ(right[5], n(v.myInventory->getAllWeaponsDamage())) << "the total of both";
    EXPECT_EQ(left[7], "Ranged");
    EXPECT_EQ(left[8], v.favRangedWeapon);
    EXPECT_EQ(right[8], n(v.getWeaponDamage(v.myInventory->getFavouriteWeapon(false).get())));

    // No held item has this name. The bow's two lines go, 10 - 2 = 8, and the heading at index 7
    // becomes the last line.
    v.favRangedWeapon = "A bow sold long ago";
    r = VitalStatsReadout::build(v, &game(), true);
    EXPECT_EQ(plainLines(r.weaponsLeft).size(), 8u) << "the heading stands alone";
}

// These helpers are static and work on text alone, so no world is set up. A name of exactly 37
// characters passes unchanged; one of 40 keeps 37 and gains three dots, which makes it 40 again.
TEST(ReadoutForms, NamesAreCutAtThirtySevenCharacters) {
    EXPECT_EQ(VitalStatsReadout::itemName(std::string(37, 'a')), std::string(37, 'a'));
    EXPECT_EQ(VitalStatsReadout::itemName(std::string(40, 'b')), std::string(37, 'b') + "...");
    EXPECT_EQ(VitalStatsReadout::label("HP"), "[color=#ffd47e]HP : [/color]");
    EXPECT_EQ(VitalStatsReadout::heading("H"), "[color=#47b9f5]H[/color]");
    EXPECT_EQ(VitalStatsReadout::warning("W"), "[color=#ff0808]W[/color]");
}

TEST_F(Readout, DeadForGoodShowsItInRedAndTheTimeOfDeath) {
    makeBard();
    // Both flags are set: one says that the mode is on, the other that this gladiator has died in
    // it. The row names both states.
    game().permadeathMode = true;
    game().characterDiedForever = true;
    game().timeOfDeath = "01:02:03";
    const VitalStatsReadout r = VitalStatsReadout::build(hero(), &game(), true);
    EXPECT_EQ(engine::richTextPlain(r.statHeading), hero().getCharDetails() + " [ " + engine::tr("DEAD") + " ]");
    // The two parts sit in separate colour spans, and the comma belongs to the second, so the
    // markup is compared as raw text.
    EXPECT_NE(r.misc.find("[color=#ff0808]" + engine::tr("PERMADEATH_ON") + "[/color][color=#ff0808], " +
                          engine::tr("DEAD") + "[/color]"),
              std::string::npos);
    // The line break is part of the search, so nothing may follow the time on its line.
    EXPECT_NE(engine::richTextPlain(r.misc).find("Time Played :  01:02:03\n"), std::string::npos);
}

// Sends typed text to the panel's handler and looks at the record after each entry. A refused name
// leaves the last accepted one, while an empty taunt is replaced by the placeholder.
TEST_F(Readout, RefusedEditsNeverStayInTheRecord) {
    makeBard();
    // Set before the panel is shown, because showPanel() fills the boxes from the record.
    hero().characterName = "Aurelia";
    auto* holder = world.tree().changeScene(std::make_unique<game::BaseScene>("Holder"), "Holder");
    auto* panel = holder->addChild(std::make_unique<game::VitalStatsPanel>());
    world.stepFrames(1);
    panel->showPanel();
    using F = game::VitalStatsPanel::Field;
    EXPECT_EQ(panel->getField(F::GLADIATOR_NAME)->getText(), "Aurelia");
    // Both name and taunt are expected in each row, so an edit of one field that touched the other
    // would be noticed.
    struct Row {
        int field;
        std::string typed;
        std::string name, taunt;
        const char* why;
    };
    const std::string placeholder = engine::tr("PLACEHOLDER_TAUNT_QUOTE");
    // The rows run in order on one record and build on each other: "Brutus" from the first is what
    // the refused entries must leave standing, and its taunt lasts until the fourth.
    const Row rows[] = {
        {F::GLADIATOR_NAME, "brutus\x07", "Brutus", "Raaargh!", "accepted with a capital, control codes removed"},
        {F::GLADIATOR_NAME, " max", "Brutus", "Raaargh!", "a leading blank: the last accepted name stays"},
        {F::GLADIATOR_NAME, "", "Brutus", "Raaargh!", "empty: the last accepted name stays"},
        {F::TAUNT_QUOTE, "for glory", "Brutus", "For glory", "a new taunt"},
        {F::TAUNT_QUOTE, "", "Brutus", placeholder, "an empty taunt takes the placeholder"},
    };
    hero().tauntQuote = "Raaargh!";
    for (const Row& row : rows) {
        SCOPED_TRACE(row.why);
        // Calls the handler directly with the text and the field, so the box itself is not typed
        // into.
        panel->onTextChanged(row.typed, row.field);
        EXPECT_EQ(hero().characterName, row.name);
        EXPECT_EQ(hero().tauntQuote, row.taunt);
    }
    // The box is emptied for typing while the record is left alone, so a player who clicks in and
    // leaves again does not lose the name.
    panel->onFocusEntered(F::GLADIATOR_NAME);
    EXPECT_EQ(panel->getField(F::GLADIATOR_NAME)->getText(), "") << "focusing empties the box";
    EXPECT_EQ(hero().characterName, "Brutus") << "but the record keeps its name";
}

}  // namespace
