#pragma once

// The ladder of grand champions: their ids (also the numbers of their record files), their keys
// (also the translation keys of their names), the ladder position of each and a membership
// test. The chapter of a campaign is the ladder position of its next champion.

#include <array>
#include <cstdint>
#include <string_view>

namespace game {

class TomeOfChampions {
public:
    enum championIDs : int {
        TRAINING_DUMMY = 1,
        THE_FEARFUL_PRISONER = 3,
        BOARHIDE_TRADER_PIGSUS = 4,
        XANFAR_THE_HAUNTED = 5,
        OBLITERATOR_9000 = 6,
        MR_OMAZING = 7,
        THE_YETI_PROJECT = 8,
        BATTLEMAIDEN_ANNA = 9,
        ZUVIDARAZURU = 10,
        SIR_GALDOVIN = 11,
        ARGLAXX = 12,
        THE_BONESLINGER = 13,
        ARCHFIEND_COALBHAAL = 14,
        BLADETRON = 15,
        MOSSOCLES_THE_VENOMOUS = 16,
        GREAT_KNIGHT_GALLANTRUS = 17,
        BHAARGLE = 18,
        PLATOS = 19,
        EVIL_NINJA_VANTOR = 20,
        MAGNIFICENT_LEOPOLD = 21,
        FATHER_PAINBRINGER = 22,
        BLUESCREEN_DEATH = 23,
        UNDEAD_GREAT_BEAST = 24,
        FALLEN_EMPEROR_ANTARES = 25,
        ULTRATUS_OMEGA = 26,
    };
    static constexpr int championIDCount = 25;

    // Two header rows for the developer lists, then the 25 keys in id order: a champion's
    // position here equals its id from 3 on (the training dummy sits at 2).
    static constexpr std::array<std::string_view, 27> championNames = {
        "Select a champion",      "------------------",     "TRAINING_DUMMY",
        "THE_FEARFUL_PRISONER",   "BOARHIDE_TRADER_PIGSUS", "XANFAR_THE_HAUNTED",
        "OBLITERATOR_9000",       "MR_OMAZING",             "THE_YETI_PROJECT",
        "BATTLEMAIDEN_ANNA",      "ZUVIDARAZURU",           "SIR_GALDOVIN",
        "ARGLAXX",                "THE_BONESLINGER",        "ARCHFIEND_COALBHAAL",
        "BLADETRON",              "MOSSOCLES_THE_VENOMOUS", "GREAT_KNIGHT_GALLANTRUS",
        "BHAARGLE",               "PLATOS",                 "EVIL_NINJA_VANTOR",
        "MAGNIFICENT_LEOPOLD",    "FATHER_PAINBRINGER",     "BLUESCREEN_DEATH",
        "UNDEAD_GREAT_BEAST",     "FALLEN_EMPEROR_ANTARES", "ULTRATUS_OMEGA"};

    static constexpr std::array<int, 25> grandChampions = {1,  3,  4,  5,  6,  7,  8,  9,  10,
                                                           11, 12, 13, 14, 15, 16, 17, 18, 19,
                                                           20, 21, 22, 23, 24, 25, 26};

    // Position 0 is the training dummy, 1..24 give p + 2; anything else the first champion.
    [[nodiscard]] static constexpr int getGrandChampionID(std::int64_t position) {
        if (position == 0) return TRAINING_DUMMY;
        if (position >= 1 && position <= 24) return static_cast<int>(position) + 2;
        return THE_FEARFUL_PRISONER;
    }
    [[nodiscard]] static constexpr bool checkGrandChampionID(std::int64_t id) {
        for (int c : grandChampions)
            if (c == id) return true;
        return false;
    }
    // The champion's key by its id; empty for an id with no champion.
    [[nodiscard]] static constexpr std::string_view getChampionKey(std::int64_t id) {
        if (id == TRAINING_DUMMY) return championNames[2];
        if (id >= 3 && id <= 26) return championNames[static_cast<std::size_t>(id)];
        return {};
    }
};

}  // namespace game
