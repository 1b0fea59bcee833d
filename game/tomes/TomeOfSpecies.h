#pragma once

// What a gladiator's species and homeland make of it: body, sizes, colour choices, blood,
// head variant, voices, name origin and the species' starting bonuses. Records are built new
// on every look-up. The only state is the homeland range of the species looked up
// last, which the callers read right after that look-up to draw or step a homeland.

#include "game/globals/SingleInstance.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>


namespace game {

class TomeOfSpecies : public SingleInstance<TomeOfSpecies> {
public:
    enum genders : int { GENDER_MALE = 1, GENDER_FEMALE = 2, GENDER_MISC = 3 };

    enum avatars : int {
        AVATAR_HUMAN_FEMALE = 0, AVATAR_HUMAN_MALE_BIG = 1, AVATAR_HUMAN_MALE = 2,
        AVATAR_HUMAN_MALE_SKINNY = 3, AVATAR_HUMAN_FEMALE_SKINNY = 4, AVATAR_SKELETON = 5,
        AVATAR_AUTOMATON = 6, AVATAR_SAGAN_BLOB = 7, AVATAR_GOLEM = 8, AVATAR_YEREN = 9,
        AVATAR_FLORALISK = 10, AVATAR_HAXXAPOD = 11, AVATAR_GLAMOURZON = 12, AVATAR_ZOMBIE = 13
    };

    enum species : int {
        SPECIES_NONE = 0, SPECIES_HUMAN = 1, SPECIES_GUNTERIAN = 2, SPECIES_ELDOR_HATHIAN = 3,
        SPECIES_CYCLADIAN = 4, SPECIES_FAE = 5, SPECIES_CRAGGITE = 6, SPECIES_KLERGISH = 7,
        SPECIES_HALLIAN = 8, SPECIES_GLAMOURZON = 9, SPECIES_UNDEAD = 10, SPECIES_YEREN = 11,
        SPECIES_GOLEM = 12, SPECIES_FLORALISK = 13, SPECIES_SAGAN_BLOB = 14, SPECIES_HAXXAPOD = 15,
        SPECIES_AUTOMATON = 16
    };

    enum homelands : int {
        HOMELAND_PHAETOR = 1, HOMELAND_BRAXIS = 2, HOMELAND_DRAKONDIER = 3, HOMELAND_EDDENGARTH = 4,
        HOMELAND_TKASH_DESERT = 5, HOMELAND_SUULS_GATEWAY = 6, HOMELAND_ARKMAGIUS = 6,
        HOMELAND_THE_BADLANDS = 7, HOMELAND_WARMHAVEN = 8, HOMELAND_GUNTERIA = 9,
        HOMELAND_BOG_STENCH = 10, HOMELAND_XOR_GOGRIS = 11, HOMELAND_SENET_CYN = 12,
        HOMELAND_AKHAN_HATH = 13, HOMELAND_PILTHIA = 14, HOMELAND_SEGALLIS = 15,
        HOMELAND_QUARTERMOON_COVE = 16, HOMELAND_PORT_SKULDEN = 17, HOMELAND_FALSEWOOD = 18,
        HOMELAND_ZYR_HATH = 19, HOMELAND_CRAGENBACH = 20, HOMELAND_BHAARGLES_ISLAND = 21,
        HOMELAND_KLERG = 22, HOMELAND_KHARKHEN = 23, HOMELAND_HALLANFALL = 24,
        HOMELAND_FEARGALHEART_FOREST = 25, HOMELAND_ELITIA = 26, HOMELAND_UPPER_ELITIA = 27,
        HOMELAND_THE_HYPOGEUM = 28, HOMELAND_CITADEL_OF_FOREVER = 29, HOMELAND_THE_PALE_SHROUD = 30,
        HOMELAND_DOOMTREK_CATACOMBS = 31, HOMELAND_HANDOTH_RANGES = 32, HOMELAND_ICEBORIA_PLATEAU = 33,
        HOMELAND_COBRASPINE_MOUNTAINS = 34, HOMELAND_MINES_OF_GELEGRATH = 35,
        HOMELAND_MINES_OF_MONSTRASSUS = 36, HOMELAND_QUARRY_OF_URKHANTOR = 37,
        HOMELAND_TOWER_OF_SAGAN = 38, HOMELAND_PITS_OF_PERIL = 39, HOMELAND_THE_BARRIER_WOODS = 40,
        HOMELAND_FEARGALHEART_DEPTHS = 41, HOMELAND_HALLANFALL_FORESTS = 42, HOMELAND_HELA_HAXXUS = 43,
        HOMELAND_DHAUNDAX = 44, HOMELAND_DARK_HAXXUS = 45, HOMELAND_MEGASHIP_ALPHA = 46,
        HOMELAND_MEGASHIP_TRIUMPH = 47, HOMELAND_MEGASHIP_EXCELSIOR = 48,
        HOMELAND_MEGASHIP_GAUNTLET = 49, HOMELAND_MEGASHIP_ARCHON = 50, HOMELAND_MEGASHIP_OMEGA = 51,
        HOMELAND_MEGASHIP_CONSUL = 52, HOMELAND_MEGASHIP_VANGUARD = 53, HOMELAND_MEGASHIP_ASTRA = 54,
        HOMELAND_MEGASHIP_MAELSTROM = 55
    };
    static constexpr int HOMELAND_COUNT = 55;

    static constexpr int maxHair = 82;
    static constexpr int maxBeard = 23;
    static constexpr int maxFeatures = 25;

    // Species record. The optional members are absent for a number that is no species.
    struct SpeciesRecord {
        std::optional<std::string> speciesName;
        std::optional<int> avatarNum;
        std::optional<int> minHomeland;
        std::optional<int> maxHomeland;
        bool hairAvailable = false;
        bool beardsAvailable = false;
        bool featuresAvailable = false;
        bool genderAvailable = false;
        std::vector<std::string> skinColors;
        std::vector<std::string> hairColors;
        std::vector<std::string> eyeColors{"ffffff"};
        bool canChangeHairColor = false;
        bool canChangeSkinColor = false;
        bool canChangeEyeColor = false;
        bool hasUniqueHead = false;
        bool hasBlood = true;
        bool showSeveredBones = true;
        std::string bloodColorHex = "cf0000";
        int minHeight = 150;
        int maxHeight = 224;
        int minWeight = 60;
        int maxWeight = 180;
        std::vector<int> voiceSets;
        std::vector<int> voiceSetsFemale;
    };

    // Homeland record; nameOriginNum is drawn anew on every look-up (-1 without options).
    struct HomelandRecord {
        std::string homelandName;
        std::vector<std::string> skinColors;
        std::vector<std::string> hairColors;
        std::vector<std::string> eyeColors{"ffffff"};
        int skullType = 1;
        std::vector<int> nameOriginOptions;  // name-origin numbers of the name generator
        int nameOriginNum = -1;
    };

    // Species bonuses: each listed statistic is raised by amount twice.
    struct SpeciesBonuses {
        int amount = 1;
        std::vector<std::string> stats;
        std::vector<int> skills;
        std::vector<int> talents;
    };

    // Numbers from a save or the server are checked whole numbers by then (the record's loader).
    [[nodiscard]] SpeciesRecord get_species_data(int speciesNum);
    [[nodiscard]] HomelandRecord get_homeland_data(int homelandNum) const;
    [[nodiscard]] SpeciesBonuses getCharacterSpeciesBonuses(int speciesNum) const;
    // "evil", "good" or nothing.
    [[nodiscard]] std::optional<std::string> checkSpeciesAlignment(int speciesNum) const;
    [[nodiscard]] int getMaxSpecies() const { return static_cast<int>(availableSpecies().size()); }
    static const std::vector<int>& availableSpecies();

    // The homeland range of the species looked up last (1 to 6 before any look-up).
    int minHomelands = 1;
    int maxHomelands = 6;
};

}  // namespace game
