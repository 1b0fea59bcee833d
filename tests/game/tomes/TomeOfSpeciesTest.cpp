/*
 * Exercises the species tome, a shared object reached through Sp::get(). A species look-up does
 * two things: it returns a record and it moves the tome's current homeland range, so the order of
 * look-ups matters wherever that range is checked. Homeland look-ups run on a const tome and draw
 * a name origin at random from the homeland's options. Bonuses and alignment are read by species
 * id alone.
 */
#include "game/tomes/TomeOfSpecies.h"

#include "RulesTestWorld.h"
#include "game/globals/SettingsData.h"
#include "game/tomes/TomeOfCharacterNames.h"
#include "game/tomes/TomeOfSkills.h"
#include "game/tomes/TomeOfTalents.h"

#include <gtest/gtest.h>

#include <set>

namespace game {
namespace {

using Sp = TomeOfSpecies;

TEST(TomeOfSpecies, SpeciesLookUpAndHomelandRange) {
    testing::RulesTestWorld world;
    Sp& tome = Sp::get();
    // The range is state of the tome itself, so the starting values 1 to 6 have to be read before
    // the first look-up below changes them.
    EXPECT_EQ(tome.minHomelands, 1);
    EXPECT_EQ(tome.maxHomelands, 6) << "before any look-up";

    // Id 0 stands for no species: the optional fields stay empty, the blood colour still has a
    // usable default, and the range is not touched.
    auto none = tome.get_species_data(0);
    EXPECT_FALSE(none.speciesName.has_value());
    EXPECT_FALSE(none.minHomeland.has_value());
    EXPECT_EQ(none.bloodColorHex, "cf0000");
    EXPECT_EQ(tome.maxHomelands, 6) << "no species leaves the range alone";

    const auto automaton = tome.get_species_data(Sp::SPECIES_AUTOMATON);
    EXPECT_EQ(automaton.speciesName, "AUTOMATON");
    EXPECT_EQ(tome.minHomelands, 46);
    EXPECT_EQ(tome.maxHomelands, 55);
    EXPECT_EQ(automaton.skinColors.size(), 10u);

    const auto human = tome.get_species_data(1);
    EXPECT_EQ(human.skinColors.size(), 31u);
    EXPECT_EQ(human.hairColors.size(), 30u);
    // Both ends belong to the range, hence the + 1: a species with homelands 1 to 7 has 7 - 1 + 1
    // = 7 of them.
    EXPECT_EQ(*human.maxHomeland - *human.minHomeland + 1, 7);
    EXPECT_TRUE(human.canChangeSkinColor);

    const auto glamourzon = tome.get_species_data(Sp::SPECIES_GLAMOURZON);
    EXPECT_FALSE(glamourzon.genderAvailable);
    EXPECT_EQ(glamourzon.voiceSets, (std::vector<int>{10, 24, 25}));

    const auto floralisk = tome.get_species_data(Sp::SPECIES_FLORALISK);
    EXPECT_EQ(*floralisk.minHomeland, 40) << "the floralisk's homelands follow the blob's";
    EXPECT_EQ(floralisk.bloodColorHex, "157d00");
    EXPECT_FALSE(floralisk.showSeveredBones);
}

TEST(TomeOfSpecies, SaganBlobVoicesFollowTheSetting) {
    testing::RulesTestWorld world;
    EXPECT_EQ(Sp::get().get_species_data(Sp::SPECIES_SAGAN_BLOB).voiceSets, (std::vector<int>{3, 21}))
        << "no settings record yet";
    SettingsData settings;
    settings.useSaganBlobVoices = false;
    // The settings are bound by pointer: the change to true further down is seen without binding
    // again. The record is local to this test, so it must be unbound before it goes out of scope.
    GlobalVars::get().bindSettings(&settings);
    EXPECT_EQ(Sp::get().get_species_data(Sp::SPECIES_SAGAN_BLOB).voiceSets, (std::vector<int>{16, 14}));
    settings.useSaganBlobVoices = true;
    EXPECT_EQ(Sp::get().get_species_data(Sp::SPECIES_SAGAN_BLOB).voiceSets, (std::vector<int>{3, 21}));
    GlobalVars::get().bindSettings(nullptr);
}

TEST(TomeOfSpecies, Homelands) {
    testing::RulesTestWorld world;
    const Sp& tome = Sp::get();
    // Repeated because each look-up makes a random draw; the name must not vary with it.
    for (int i = 0; i < 10; ++i) EXPECT_EQ(tome.get_homeland_data(6).homelandName, "SUULS_GATEWAY");
    EXPECT_EQ(Sp::HOMELAND_ARKMAGIUS, Sp::HOMELAND_SUULS_GATEWAY);

    const auto iceboria = tome.get_homeland_data(33);
    EXPECT_EQ(iceboria.skullType, 2);
    EXPECT_EQ(iceboria.nameOriginOptions, (std::vector<int>{TomeOfCharacterNames::NAMES_YEREN}));
    // With a single option the draw has one possible result, so the chosen origin can be compared
    // exactly.
    EXPECT_EQ(iceboria.nameOriginNum, TomeOfCharacterNames::NAMES_YEREN);
    EXPECT_EQ(iceboria.eyeColors, (std::vector<std::string>{"30ff00"}));
    EXPECT_EQ(tome.get_homeland_data(48).skullType, 8);
    EXPECT_EQ(tome.get_homeland_data(1).eyeColors, (std::vector<std::string>{"ffffff"})) << "the default eyes";

    std::set<int> origins;
    // If the six origins are equally likely, the chance that 200 draws miss one is about 1 in
    // 10^15.
    for (int i = 0; i < 200; ++i) origins.insert(tome.get_homeland_data(7).nameOriginNum);
    EXPECT_EQ(origins.size(), 6u) << "the badlands draw a new origin on every look-up";
    for (int id = 1; id <= Sp::HOMELAND_COUNT; ++id) {
        SCOPED_TRACE(id);
        EXPECT_FALSE(tome.get_homeland_data(id).homelandName.empty());
        EXPECT_FALSE(tome.get_homeland_data(id).nameOriginOptions.empty());
    }
}

TEST(TomeOfSpecies, BonusesAndAlignment) {
    const Sp& tome = Sp::get();
    const auto automaton = tome.getCharacterSpeciesBonuses(16);
    EXPECT_TRUE(automaton.stats.empty());
    EXPECT_EQ(automaton.skills, (std::vector<int>{1219}));
    EXPECT_EQ(automaton.talents.size(), 3u);
    const auto none = tome.getCharacterSpeciesBonuses(0);
    EXPECT_EQ(none.amount, 1);
    EXPECT_TRUE(none.stats.empty() && none.skills.empty() && none.talents.empty());
    const auto glam = tome.getCharacterSpeciesBonuses(Sp::SPECIES_GLAMOURZON);
    EXPECT_EQ(glam.talents, (std::vector<int>{TomeOfTalents::MASSIVE, TomeOfTalents::DAY_BONUS,
                                              TomeOfTalents::SONIC_PENALTY}));
    // Species 1 has skill 1200 and species 15 has 1214. The loop stops there because species 16
    // breaks the pattern with 1219.
    for (int s = 1; s <= 15; ++s) EXPECT_EQ(tome.getCharacterSpeciesBonuses(s).skills[0], 1199 + s) << s;

    EXPECT_EQ(tome.checkSpeciesAlignment(1), std::nullopt);
    EXPECT_EQ(tome.checkSpeciesAlignment(Sp::SPECIES_UNDEAD), "evil");
    EXPECT_EQ(tome.checkSpeciesAlignment(Sp::SPECIES_KLERGISH), "evil");
    EXPECT_EQ(tome.checkSpeciesAlignment(Sp::SPECIES_HALLIAN), "good");
    EXPECT_EQ(tome.getMaxSpecies(), 16);
}

}  // namespace
}  // namespace game
