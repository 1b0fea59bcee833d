/*
 * Answers what a species or homeland number stands for by copying rows of constant tables into
 * records, with switches adding what the tables do not hold. A species record starts with the
 * common voices, then takes its body row, its colours and its own voices, in that order. That
 * look-up also stores the species' homeland range in members of the object, so a later call for
 * another species replaces it. The homeland look-up draws a name origin at random, so two calls
 * with the same number can differ. Bonuses and alignment depend on nothing but the species number.
 */
#include "game/tomes/TomeOfSpecies.h"

#include "game/globals/GlobalVars.h"
#include "game/globals/SettingsData.h"
#include "game/tomes/TomeOfCharacterNames.h"
#include "game/tomes/TomeOfSkills.h"
#include "game/tomes/TomeOfTalents.h"
#include "game/utils/JEXUtils.h"

#include <memory>

namespace game {

namespace {

using N = TomeOfCharacterNames;
using Sp = TomeOfSpecies;
using T = TomeOfTalents;

// Colours are six hex digits without a leading "#", in mixed case. "FFCC00" and "ffcc00" both
// occur in these tables, so comparing two colours as plain strings can miss a match.
const std::vector<std::string> kHumanSkin = {
    "FED8C8", "F5BFAC", "FFB79D", "EEA487", "DD8B69", "FFDFC6", "F6C9AC", "FFC0A1", "F6AD7C", "E4966D",
    "CCAB9E", "C59683", "C99279", "BC8268", "AA6E59", "C1725B", "995641", "7A4734", "602D22", "3F170F",
    "C57A52", "9E604B", "7D5030", "5F3921", "412110", "7A4D3F", "744639", "5D3729", "5D3729", "46271D",
    "2D170E"};
// Shared by humans and the undead, so a change here alters the choices of both.
const std::vector<std::string> kHumanHair = {
    "a17b15", "c59000", "e7a900", "efdc00", "672119", "ffdec4", "4c3025", "4e3530", "513935", "3e352c",
    "6e5244", "8b3921", "380c03", "300800", "897769", "995641", "7a4734", "7b4835", "612e23", "3e1711",
    "efa47b", "e77638", "b03e00", "730404", "3a0000", "ffffff", "999a9c", "716f70", "353535", "000000"};
const std::vector<std::string> kGlamourzonSkin = {"ffd800", "cf891c", "f5b248", "f9d396",
                                                  "865c1a", "4f350d", "332208", "f7e253"};
const std::vector<std::string> kGlamourzonHair = {
    "fcff00", "f1f2b1", "fffff7", "4d2b00", "4d1900", "1d4d00", "5ee20e", "96ff57",
    "c0f99e", "e99ef9", "bf15e3", "6d0284", "0078ff", "004593", "062343", "000000"};
const std::vector<std::string> kGolemSkin = {"b1beca", "433b31", "a19e7e", "ff3904", "b26d5a",
                                             "a9918b", "ffae00", "ffd800", "ffffff"};
// The n-th automaton skin and eye colour belong to the n-th megaship.
const std::vector<std::string> kAutomatonSkin = {"d2f1f4", "ffb350", "4a75b1", "ff0000", "ffffff",
                                                 "595959", "F39C12", "8e44ad", "323a32", "898654"};
// "cc0000 " stands twice because the sixth and seventh megaships, homelands 51 and 52, both use
// it. Dropping the repeat would shift the last three eye colours against their skins.
const std::vector<std::string> kAutomatonEyes = {"c2ff87", "00e4ff", "fff559", "ffcc00", "48ff00",
                                                 "cc0000", "cc0000", "40ff7a", "40e0d0", "f6ff00"};

// The starting voices of each species record. applyVoices replaces them for nine species; the
// other seven keep this list.
const std::vector<int> kDefaultVoices = {0, 22, 27, 18, 4, 1, 9, 2, 20, 11, 12, 13, 19, 29, 38, 40};
// Given to each record as voiceSetsFemale, and also used as the main voices of the glamourzon.
const std::vector<int> kFemaleVoices = {10, 24, 25};

// One row of body data per species. The rows are filled by position and the neighbouring fields
// share a type, so swapping two of them here without changing the table still compiles but mixes
// up the values.
struct Body {
    int id;
    const char* name;
    int avatar;
    // First and last homeland id, both included. The ranges of the sixteen rows cover ids 1 to 55
    // with no gap or overlap, so a new homeland needs an id inside its species' range.
    int minHome, maxHome;
    int minH, maxH, minW, maxW;
    bool hair, beards, features, genders;
};

// Rows are found by id, not by position. Homeland ranges do not follow the species order
// throughout: species 13 has 40 to 42 and species 14 has 38 to 39.
constexpr Body kBodies[] = {
    {1, "HUMAN", Sp::AVATAR_HUMAN_MALE, 1, 7, 150, 224, 60, 180, true, true, true, true},
    {2, "GUNTERIAN", Sp::AVATAR_HUMAN_MALE, 8, 10, 150, 224, 60, 180, true, true, true, true},
    {3, "ELDOR_HATHIAN", Sp::AVATAR_HUMAN_MALE, 11, 13, 198, 254, 60, 200, true, false, true, true},
    {4, "CYCLADIAN", Sp::AVATAR_HUMAN_MALE, 14, 17, 200, 230, 140, 240, true, true, true, true},
    {5, "FAE", Sp::AVATAR_HUMAN_MALE, 18, 19, 130, 160, 50, 100, true, true, true, true},
    {6, "CRAGGITE", Sp::AVATAR_HUMAN_MALE, 20, 21, 170, 200, 90, 230, true, true, true, true},
    {7, "KLERGISH", Sp::AVATAR_HUMAN_MALE, 22, 23, 160, 190, 120, 220, true, false, true, true},
    {8, "HALLIAN", Sp::AVATAR_HUMAN_MALE, 24, 25, 180, 210, 90, 170, true, true, true, true},
    {9, "GLAMOURZON", Sp::AVATAR_GLAMOURZON, 26, 27, 210, 238, 120, 220, true, false, true, false},
    {10, "UNDEAD", Sp::AVATAR_SKELETON, 28, 31, 150, 224, 60, 180, true, true, false, false},
    {11, "YEREN", Sp::AVATAR_YEREN, 32, 34, 220, 270, 180, 260, false, false, false, false},
    {12, "GOLEM", Sp::AVATAR_GOLEM, 35, 37, 160, 230, 190, 260, false, false, false, false},
    {13, "FLORALISK", Sp::AVATAR_FLORALISK, 40, 42, 190, 250, 120, 200, false, false, false, false},
    {14, "SAGAN_BLOB", Sp::AVATAR_SAGAN_BLOB, 38, 39, 150, 210, 60, 120, false, false, false, false},
    {15, "HAXXAPOD", Sp::AVATAR_HAXXAPOD, 43, 45, 160, 228, 50, 190, false, false, false, false},
    {16, "AUTOMATON", Sp::AVATAR_AUTOMATON, 46, 55, 215, 250, 140, 230, false, false, false, false},
};

// A homeland has one colour of each kind, where a species has lists to choose from.
// get_homeland_data wraps each colour in a one-entry list so that both records have the same
// shape.
struct Homeland {
    int id;
    const char* name;
    const char* skin;
    const char* hair;
    const char* eyes;
    // Not derivable from the id: homelands 46, 47 and 48 have skulls 1, 2 and 8.
    int skull;
    // The candidates for a name origin, one of which is drawn per look-up. A row with a single
    // entry makes the draw a formality; an empty list would leave the record's nameOriginNum as it
    // was constructed.
    std::vector<int> origins;
};

// The ids here are the ones the ranges in kBodies point to, so renumbering a row also means
// adjusting those ranges. The origins are vectors, which is why this table is const and built at
// start-up while kBodies is constexpr.
const std::vector<Homeland> kHomelands = {
    {1, "PHAETOR", "FFCC99", "FFCC00", "ffffff", 1, {N::NAMES_ENGLISH, N::NAMES_FRENCH, N::NAMES_FANTASY, N::NAMES_UNUSUAL, N::NAMES_ARISTOCRATIC}},
    {2, "BRAXIS", "EEA487", "442316", "ffffff", 1, {N::NAMES_ENGLISH, N::NAMES_GREEK, N::NAMES_FANTASY, N::NAMES_UNUSUAL, N::NAMES_ARISTOCRATIC}},
    {3, "DRAKONDIER", "FFCC66", "0C0000", "ffffff", 1, {N::NAMES_ENGLISH, N::NAMES_ASIAN, N::NAMES_FANTASY, N::NAMES_UNUSUAL}},
    {4, "EDDENGARTH", "CB9900", "e85712", "ffffff", 1, {N::NAMES_ENGLISH, N::NAMES_SPANISH, N::NAMES_TURKISH, N::NAMES_FANTASY, N::NAMES_UNUSUAL}},
    {5, "TKASH_DESERT", "502801", "003366", "ffffff", 1, {N::NAMES_ARABIC, N::NAMES_INDIAN, N::NAMES_TURKISH, N::NAMES_MONGOLIAN}},
    {6, "SUULS_GATEWAY", "fce5d0", "c7b6a6", "ffffff", 1, {N::NAMES_ENGLISH, N::NAMES_SLAVIC, N::NAMES_FANTASY, N::NAMES_UNUSUAL}},
    {7, "THE_BADLANDS", "8e692e", "36322d", "ffffff", 1, {N::NAMES_ENGLISH, N::NAMES_SPANISH, N::NAMES_TURKISH, N::NAMES_MONGOLIAN, N::NAMES_FANTASY, N::NAMES_UNUSUAL}},
    {8, "WARMHAVEN", "6D99FF", "ffe600", "ffffff", 1, {N::NAMES_ENGLISH, N::NAMES_SLAVIC}},
    {9, "GUNTERIA", "0d5d6b", "3d9c48", "ffffff", 1, {N::NAMES_ENGLISH, N::NAMES_SLAVIC}},
    {10, "BOG_STENCH", "3d9c9e", "2a434c", "ffffff", 1, {N::NAMES_ENGLISH, N::NAMES_SLAVIC}},
    {11, "XOR_GOGRIS", "392945", "460099", "e5b8ff", 1, {N::NAMES_ELDOR_HATHIAN}},
    {12, "SENET_CYN", "252a4b", "623899", "87b7ff", 1, {N::NAMES_ELDOR_HATHIAN}},
    {13, "AKHAN_HATH", "300e3e", "9c6599", "e5b8ff", 1, {N::NAMES_ELDOR_HATHIAN}},
    {14, "PILTHIA", "5474b1", "ffffff", "ffffff", 1, {N::NAMES_CYCLADIAN}},
    {15, "SEGALLIS", "7282a0", "f9970b", "ffffff", 1, {N::NAMES_CYCLADIAN}},
    {16, "QUARTERMOON_COVE", "59c2b1", "99ccff", "ffffff", 1, {N::NAMES_CYCLADIAN}},
    {17, "PORT_SKULDEN", "99ffff", "003399", "ffffff", 1, {N::NAMES_CYCLADIAN}},
    {18, "FALSEWOOD", "003366", "0066FF", "fffe85", 1, {N::NAMES_IRISH}},
    {19, "ZYR_HATH", "6e8297", "3385ff", "e9e608", 1, {N::NAMES_IRISH}},
    {20, "CRAGENBACH", "ff0000", "660066", "ffffff", 1, {N::NAMES_ENGLISH, N::NAMES_SLAVIC}},
    {21, "BHAARGLES_ISLAND", "dd5858", "978597", "ffffff", 1, {N::NAMES_ENGLISH, N::NAMES_SLAVIC}},
    {22, "KLERG", "669900", "003300", "ffd735", 1, {N::NAMES_ENGLISH, N::NAMES_SLAVIC}},
    {23, "KHARKHEN", "7f9259", "1d601d", "ffd735", 1, {N::NAMES_ENGLISH, N::NAMES_SLAVIC}},
    {24, "HALLANFALL", "890066", "26163B", "ffa88d", 1, {N::NAMES_IRISH}},
    {25, "FEARGALHEART_FOREST", "a274cd", "4202d5", "ffa88d", 1, {N::NAMES_IRISH}},
    {26, "ELITIA", "f5b248", "f1f2b1", "ffffff", 1, {N::NAMES_GLAMOURZON}},
    {27, "UPPER_ELITIA", "f7e253", "cfcfcf", "ffffff", 1, {N::NAMES_GLAMOURZON}},
    {28, "THE_HYPOGEUM", "dac592", "ffefc9", "ffffff", 1, {N::NAMES_UNDEAD}},
    {29, "CITADEL_OF_FOREVER", "d6ffff", "85dede", "ffffff", 1, {N::NAMES_UNDEAD}},
    {30, "THE_PALE_SHROUD", "ffffff", "dedede", "ffffff", 1, {N::NAMES_UNDEAD}},
    {31, "DOOMTREK_CATACOMBS", "3a3a3a", "5b6570", "ffffff", 1, {N::NAMES_UNDEAD}},
    {32, "HANDOTH_RANGES", "e7faff", "ffffff", "ffde00", 1, {N::NAMES_YEREN}},
    {33, "ICEBORIA_PLATEAU", "19d1ff", "ffffff", "30ff00", 2, {N::NAMES_YEREN}},
    {34, "COBRASPINE_MOUNTAINS", "fac374", "ffffff", "ffffff", 3, {N::NAMES_YEREN}},
    {35, "MINES_OF_GELEGRATH", "b1beca", "b1beca", "d6b2ff", 1, {N::NAMES_GOLEM}},
    {36, "MINES_OF_MONSTRASSUS", "897a7a", "897a7a", "f6ff00", 2, {N::NAMES_GOLEM}},
    {37, "QUARRY_OF_URKHANTOR", "ff9204", "ff9204", "007eff", 3, {N::NAMES_GOLEM}},
    {38, "TOWER_OF_SAGAN", "ffffff", "ffffff", "ffffff", 1, {N::NAMES_SAGAN_BLOB}},
    {39, "PITS_OF_PERIL", "272727", "272727", "ffffff", 1, {N::NAMES_SAGAN_BLOB}},
    {40, "THE_BARRIER_WOODS", "533838", "ffffff", "d40808", 1, {N::NAMES_FLORALISK}},
    {41, "FEARGALHEART_DEPTHS", "4e674c", "ffffff", "29ff13", 2, {N::NAMES_FLORALISK}},
    {42, "HALLANFALL_FORESTS", "4c5967", "ffffff", "ff7713", 3, {N::NAMES_FLORALISK}},
    {43, "HELA_HAXXUS", "b17a4a", "554d20", "ff0000", 1, {N::NAMES_HAXXAPOD}},
    {44, "DHAUNDAX", "fffc00", "6da277", "ff0000", 2, {N::NAMES_HAXXAPOD}},
    {45, "DARK_HAXXUS", "494c70", "300b7b", "ff0000", 3, {N::NAMES_HAXXAPOD}},
    {46, "MEGASHIP_ALPHA", "d2f1f4", "d2f1f4", "c2ff87", 1, {N::NAMES_AUTOMATON}},
    {47, "MEGASHIP_TRIUMPH", "ffb350", "f6de40", "00e4ff", 2, {N::NAMES_AUTOMATON}},
    {48, "MEGASHIP_EXCELSIOR", "4a75b1", "4a75b1", "fff559", 8, {N::NAMES_AUTOMATON}},
    {49, "MEGASHIP_GAUNTLET", "ff0000", "ff0000", "ffcc00", 5, {N::NAMES_AUTOMATON}},
    {50, "MEGASHIP_ARCHON", "ffffff", "ffffff", "48ff00", 6, {N::NAMES_AUTOMATON}},
    {51, "MEGASHIP_OMEGA", "595959", "595959", "cc0000", 4, {N::NAMES_AUTOMATON}},
    {52, "MEGASHIP_CONSUL", "F39C12", "ffdab9", "cc0000", 3, {N::NAMES_AUTOMATON}},
    {53, "MEGASHIP_VANGUARD", "8e44ad", "595959", "40ff7a", 7, {N::NAMES_AUTOMATON}},
    {54, "MEGASHIP_ASTRA", "323a32", "595959", "40e0d0", 9, {N::NAMES_AUTOMATON}},
    {55, "MEGASHIP_MAELSTROM", "898654", "595959", "f6ff00", 10, {N::NAMES_AUTOMATON}},
};

// The species look-up reads the sagan-blob voice flag; without a settings record yet the
// blob keeps its own recordings.
bool saganBlobUsesMonsterVoices() {
    const GlobalVars& vars = GlobalVars::get();
    // The flag works in reverse: when it is set the blob keeps voices 3 and 21, when it is cleared
    // this returns true and voices 16 and 14 are used. settingsBound() stands first so that
    // settings() is not called before a record exists.
    return vars.settingsBound() && !vars.settings().useSaganBlobVoices;
}

// Overwrites the colour lists and sets the flags that differ for a species; whatever a case leaves
// out keeps the value the record was constructed with. The case numbers are the ids of kBodies,
// from 1 for HUMAN to 16 for AUTOMATON.
void applyColours(int id, Sp::SpeciesRecord& r) {
    switch (id) {
        case 1:
            r.skinColors = kHumanSkin; r.hairColors = kHumanHair;
            r.canChangeHairColor = true; r.canChangeSkinColor = true;
            break;
        case 2: r.skinColors = {"6D99FF"}; r.hairColors = {"00C448"}; break;
        case 3: r.skinColors = {"392945"}; r.hairColors = {"460099"}; r.bloodColorHex = "9600ff"; break;
        case 4: r.skinColors = {"5474b1"}; r.hairColors = {"ffffff"}; break;
        case 5: r.skinColors = {"003366"}; r.hairColors = {"0066FF"}; r.eyeColors = {"b8f7ff", "bb6ff6"}; break;
        case 6: r.skinColors = {"FF0000"}; r.hairColors = {"660066"}; break;
        case 7: r.skinColors = {"669900"}; r.hairColors = {"003300"}; r.eyeColors = {"ffa735", "ffd735"}; break;
        case 8: r.skinColors = {"890066"}; r.hairColors = {"26163B"}; break;
        case 9:
            r.skinColors = kGlamourzonSkin; r.hairColors = kGlamourzonHair;
            r.canChangeHairColor = true; r.canChangeSkinColor = true;
            break;
        case 10:
            r.skinColors = {"c7d3e2"}; r.hairColors = kHumanHair; r.canChangeHairColor = true;
            // A blood colour is set even though hasBlood is false, here and for the golem. Code
            // that wants to know whether a species bleeds has to read the flag, not look for a
            // colour.
            r.hasBlood = false; r.showSeveredBones = false; r.bloodColorHex = "6c2bff";
            break;
        case 11:
            // The species from 11 to 16 have no hair according to kBodies, yet each still gets one
            // hair colour, so the list is not empty for a reader that takes its first entry.
            r.skinColors = {"e7faff", "19d1ff", "fac374"}; r.hairColors = {"ffffff"};
            r.eyeColors = {"30ff00", "ffffff", "d6b2ff"}; r.canChangeEyeColor = true; r.hasUniqueHead = true;
            break;
        case 12:
            r.skinColors = kGolemSkin; r.hairColors = {"b1beca"}; r.eyeColors = {"f6ff00", "d6b2ff", "007eff"};
            r.canChangeEyeColor = true; r.hasUniqueHead = true;
            r.hasBlood = false; r.showSeveredBones = false; r.bloodColorHex = "6b637b";
            break;
        case 13:
            r.skinColors = {"4e674c", "4c5967", "72620c"}; r.hairColors = {"ffffff"};
            r.eyeColors = {"d40808", "29ff13", "ff7713"}; r.canChangeEyeColor = true; r.hasUniqueHead = true;
            r.showSeveredBones = false; r.bloodColorHex = "157d00";
            break;
        case 14:
            r.skinColors = {"34752d"}; r.hairColors = {"34752d"}; r.canChangeSkinColor = true;
            r.showSeveredBones = false;
            break;
        case 15:
            r.skinColors = {"b17a4a", "fffc00", "494c70"}; r.hairColors = {"ff622b"};
            r.eyeColors = {"ff0000", "bc20b7", "ffde00"}; r.canChangeEyeColor = true; r.hasUniqueHead = true;
            r.showSeveredBones = false; r.bloodColorHex = "f6ff00";
            break;
        case 16:
            // The two lists are matched by position, so the skin and eye colours of one megaship
            // share an index: index 2 gives "4a75b1" with "fff559", as in the row of homeland 48.
            r.skinColors = kAutomatonSkin; r.hairColors = {"ffffff"}; r.eyeColors = kAutomatonEyes;
            r.canChangeSkinColor = true; r.canChangeEyeColor = true; r.hasUniqueHead = true;
            r.hasBlood = false; r.showSeveredBones = false;
            break;
        // Not reached from get_species_data, which passes ids taken from kBodies, and all sixteen
        // have a case. A new row there without a case here would end up with no colours from this
        // function.
        default: break;
    }
}

// Replaces the main voices of the species that have their own and leaves voiceSetsFemale alone, so
// that list stays the same for all species.
void applyVoices(int id, Sp::SpeciesRecord& r) {
    switch (id) {
        case Sp::SPECIES_KLERGISH: r.voiceSets = {5, 6, 39}; break;
        // Copies the female list from the record itself, so it has to be filled before this
        // function runs.
        case Sp::SPECIES_GLAMOURZON: r.voiceSets = r.voiceSetsFemale; break;
        case Sp::SPECIES_UNDEAD: r.voiceSets = {8, 26, 36}; break;
        case Sp::SPECIES_YEREN: r.voiceSets = {14, 28}; break;
        case Sp::SPECIES_GOLEM: r.voiceSets = {16, 34}; break;
        case Sp::SPECIES_FLORALISK: r.voiceSets = {15, 30, 32}; break;
        case Sp::SPECIES_SAGAN_BLOB:
            // The setting is read at the time of the look-up. A record fetched earlier keeps the
            // voices it got, even if the setting changes afterwards.
            r.voiceSets = saganBlobUsesMonsterVoices() ? std::vector<int>{16, 14} : std::vector<int>{3, 21};
            break;
        case Sp::SPECIES_HAXXAPOD: r.voiceSets = {17, 33}; break;
        case Sp::SPECIES_AUTOMATON: r.voiceSets = {7, 41, 35, 37}; break;
        default: break;
    }
}

}  // namespace

// The list is built on the first call and lives until the program ends, so the returned reference
// stays valid. It is written out by hand, apart from kBodies: a new species needs an entry in
// both.
const std::vector<int>& TomeOfSpecies::availableSpecies() {
    static const std::vector<int> all = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};
    return all;
}

// Builds a fresh record per call, so callers may change theirs freely. A number without a row is
// not an error: the result then holds just the common voices on top of the record's own defaults.
TomeOfSpecies::SpeciesRecord TomeOfSpecies::get_species_data(int speciesNum) {
    SpeciesRecord r;
    // Both voice lists are set before the search because applyVoices may overwrite the first and
    // read the second.
    r.voiceSets = kDefaultVoices;
    r.voiceSetsFemale = kFemaleVoices;
    for (const Body& b : kBodies) {
        // The loop runs on after a match, which is harmless while ids are unique. With a repeated
        // id the later row would overwrite the earlier one.
        if (b.id != speciesNum) continue;
        r.speciesName = b.name;
        r.avatarNum = b.avatar;
        r.minHomeland = b.minHome;
        r.maxHomeland = b.maxHome;
        r.minHeight = b.minH;
        r.maxHeight = b.maxH;
        r.minWeight = b.minW;
        r.maxWeight = b.maxW;
        r.hairAvailable = b.hair;
        r.beardsAvailable = b.beards;
        r.featuresAvailable = b.features;
        r.genderAvailable = b.genders;
        applyColours(b.id, r);
        applyVoices(b.id, r);
    }
    // Keeps the range in the object for use after the call: asking for species 13 stores 40 and
    // 42. The values belong to the species asked for last, so code that reads them has to make its
    // own look-up first. A record without a range leaves the members untouched.
    if (r.minHomeland) minHomelands = *r.minHomeland;
    if (r.maxHomeland) maxHomelands = *r.maxHomeland;
    return r;
}

// Copies the row whose id matches and then draws the name origin. The number is not checked
// against the range stored by get_species_data, so any homeland can be asked for whatever the
// species.
TomeOfSpecies::HomelandRecord TomeOfSpecies::get_homeland_data(int homelandNum) const {
    HomelandRecord r;
    for (const Homeland& h : kHomelands) {
        if (h.id != homelandNum) continue;
        r.homelandName = h.name;
        r.skinColors = {h.skin};
        r.hairColors = {h.hair};
        r.eyeColors = {h.eyes};
        r.skullType = h.skull;
        r.nameOriginOptions = h.origins;
    }
    // Skips the draw for a list without entries, as happens when no row filled it. Without this
    // test the last index would be -1 and the access below would have no element to read.
    if (!r.nameOriginOptions.empty()) {
        // The size is made signed before 1 is taken off, as the random range is signed. PHAETOR
        // has five origins, so the last index is 4, and a draw that returns its upper bound still
        // lands on an element.
        const auto last = static_cast<std::int64_t>(r.nameOriginOptions.size()) - 1;
        r.nameOriginNum = r.nameOriginOptions[static_cast<std::size_t>(JEXUtils::get().randomBetween(0, last))];
    }
    return r;
}

// Names the stat, skill and talents that come with a species; applying them is left to the caller.
// The skill ids run from 1200 to 1214 in the order of the cases, but the automaton's is 1219, so a
// skill cannot be worked out from the species number.
TomeOfSpecies::SpeciesBonuses TomeOfSpecies::getCharacterSpeciesBonuses(int speciesNum) const {
    using S = TomeOfSkills;
    SpeciesBonuses b;
    switch (speciesNum) {
        case SPECIES_HUMAN: b.stats = {"stamina"}; b.skills = {S::THE_HUMAN_SPIRIT}; break;
        case SPECIES_GUNTERIAN: b.stats = {"attack"}; b.skills = {S::ANCESTRAL_WARCRY}; break;
        case SPECIES_ELDOR_HATHIAN: b.stats = {"intellect"}; b.skills = {S::OCCULT_AURA}; break;
        case SPECIES_CYCLADIAN:
            b.stats = {"strength"}; b.skills = {S::CALL_OF_THE_SEA}; b.talents = {T::NIGHT_BONUS};
            break;
        case SPECIES_FAE:
            b.stats = {"charisma"}; b.skills = {S::ELEMENTAL_FUSING}; b.talents = {T::LIGHTNING_BONUS};
            break;
        case SPECIES_CRAGGITE: b.stats = {"vitality"}; b.skills = {S::MOUNTAIN_AIR}; break;
        case SPECIES_KLERGISH:
            // The talents are not all advantages: penalties stand in the same list as bonuses, and
            // a reader has to tell them apart by id.
            b.stats = {"attack"}; b.skills = {S::HOG_HACK}; b.talents = {T::FIRE_PENALTY};
            break;
        case SPECIES_HALLIAN: b.stats = {"agility"}; b.skills = {S::FLEET_FOOT}; break;
        case SPECIES_GLAMOURZON:
            b.stats = {"strength"}; b.skills = {S::WRATH_OF_ELITIA};
            b.talents = {T::MASSIVE, T::DAY_BONUS, T::SONIC_PENALTY};
            break;
        case SPECIES_UNDEAD:
            b.stats = {"defence"}; b.skills = {S::GRAVE_PACT};
            b.talents = {T::POISON_BONUS, T::BRITTLE, T::NIGHT_BONUS};
            break;
        case SPECIES_YEREN:
            b.stats = {"strength"}; b.skills = {S::LIMB_FROM_LIMB}; b.talents = {T::MASSIVE, T::BIG_HEAD};
            break;
        case SPECIES_GOLEM:
            b.stats = {"defence"}; b.skills = {S::ROCK_OF_AGES};
            b.talents = {T::NECROTIC_BONUS, T::LIGHTNING_PENALTY};
            break;
        case SPECIES_FLORALISK:
            b.stats = {"vitality"}; b.skills = {S::PHOTOSYNTHESIS}; b.talents = {T::MASSIVE, T::WOODEN};
            break;
        case SPECIES_SAGAN_BLOB:
            b.stats = {"charisma"}; b.skills = {S::BUBBLE_UP};
            b.talents = {T::FIRE_BONUS, T::SQUISHY, T::HEAT_PENALTY};
            break;
        case SPECIES_HAXXAPOD:
            b.stats = {"agility"}; b.skills = {S::PARASITIC_BITE};
            b.talents = {T::SONIC_BONUS, T::BRITTLE, T::BIG_HEAD};
            break;
        case SPECIES_AUTOMATON:
            // The one species here without a stat, so code that takes the first entry of stats has
            // to check for an empty list.
            b.skills = {S::DETONATE};
            b.talents = {T::UNARMOURED_PROTOCOL, T::COGNITIVE_FIREWALL, T::EMOTIVE_LOCKDOWN};
            break;
        // An unknown number falls through to the return and yields the bonuses as constructed,
        // without an error.
        default: break;
    }
    return b;
}

// Gives the alignment a species is bound to, in lower case, or nullopt when it is bound to none.
// Three species are evil and two are good; the other eleven take the default.
std::optional<std::string> TomeOfSpecies::checkSpeciesAlignment(int speciesNum) const {
    switch (speciesNum) {
        case SPECIES_UNDEAD:
        case SPECIES_HAXXAPOD:
        case SPECIES_KLERGISH: return std::string("evil");
        case SPECIES_HALLIAN:
        case SPECIES_GLAMOURZON: return std::string("good");
        // Unknown numbers end here too, so nullopt does not prove that the species exists.
        default: return std::nullopt;
    }
}

}  // namespace game
