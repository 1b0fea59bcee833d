#pragma once

// Game-wide constants and small word lists that many screens share, and the small text rules
// built on them (alignment, height and weight, trivia lines, bonus codes). Nothing here changes
// while the game runs.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace game {

class GladiatorObject;

class TomeOfKnowledge {
public:
    // Numerals by index: "0" at 0, then the standard Roman numerals up to "C" at 100.
    static constexpr std::array<std::string_view, 101> romanNumerals = {
        "0", "I", "II", "III", "IV", "V", "VI", "VII", "VIII", "IX",
        "X", "XI", "XII", "XIII", "XIV", "XV", "XVI", "XVII", "XVIII", "XIX",
        "XX", "XXI", "XXII", "XXIII", "XXIV", "XXV", "XXVI", "XXVII", "XXVIII", "XXIX",
        "XXX", "XXXI", "XXXII", "XXXIII", "XXXIV", "XXXV", "XXXVI", "XXXVII", "XXXVIII", "XXXIX",
        "XL", "XLI", "XLII", "XLIII", "XLIV", "XLV", "XLVI", "XLVII", "XLVIII", "XLIX",
        "L", "LI", "LII", "LIII", "LIV", "LV", "LVI", "LVII", "LVIII", "LIX",
        "LX", "LXI", "LXII", "LXIII", "LXIV", "LXV", "LXVI", "LXVII", "LXVIII", "LXIX",
        "LXX", "LXXI", "LXXII", "LXXIII", "LXXIV", "LXXV", "LXXVI", "LXXVII", "LXXVIII", "LXXIX",
        "LXXX", "LXXXI", "LXXXII", "LXXXIII", "LXXXIV", "LXXXV", "LXXXVI", "LXXXVII", "LXXXVIII", "LXXXIX",
        "XC", "XCI", "XCII", "XCIII", "XCIV", "XCV", "XCVI", "XCVII", "XCVIII", "XCIX",
        "C"
    };

    static constexpr int maxCharacterLevel = 80;
    static constexpr int talentPointsPerLevel = 1;
    static constexpr double saleValue = 1;
    static constexpr double resaleValue = 0.1;
    static constexpr int maxArenaChampionsAvailable = 12;
    static constexpr int alignmentValueMin = -1000;
    static constexpr int alignmentValueMax = 1000;
    static constexpr int multiplayerTimeLeftToMakeMove = 1200;

    struct shakeSizes {
        static constexpr int TINY = 0;
        static constexpr int SMALL = 1;
        static constexpr int MEDIUM = 2;
        static constexpr int BIG = 3;
        static constexpr int HUGE = 4;
    };

    // Each value is also the translation key of its label.
    struct equipmentBurdens {
        static constexpr std::string_view NONE = "EQUIPMENT_BURDEN_NONE";
        static constexpr std::string_view SMALL = "EQUIPMENT_BURDEN_SMALL";
        static constexpr std::string_view MEDIUM = "EQUIPMENT_BURDEN_MEDIUM";
        static constexpr std::string_view MAX = "EQUIPMENT_BURDEN_MAX";
    };

    // The hidden bonus codes and the item each grants, in list order.
    static constexpr std::array<std::string_view, 6> gibberishArray = {
        "QUORVELX", "BRASSHELM", "OMEGAFOX", "ZANDOR", "KRUG", "STARBOUNDSKY"};
    static constexpr std::array<std::int64_t, 6> gibberishItemIDs = {1200, 1201, 2201, 1202, 2202, 2204};

    // Translated "EVIL", "GOOD" or "NEUTRAL".
    [[nodiscard]] static std::string getAlignmentString(std::int64_t alignment);
    // Empty at 0; otherwise one of 25 descriptions per side, by the alignment's size.
    [[nodiscard]] static std::string getAlignmentDesc(std::int64_t alignment);
    [[nodiscard]] static std::string getAlignmentDescKey(std::int64_t alignment);
    // Centimetres to "180cm", or feet and inches "5'10" without the metric setting.
    [[nodiscard]] static std::string getCharacterHeight(double height);
    [[nodiscard]] static std::string getCharacterHeight(double height, bool metric);
    // The shown weight from the record's weight value and height.
    [[nodiscard]] static std::string getCharacterWeight(double weight, double height);
    [[nodiscard]] static std::string getCharacterWeight(double weight, double height, bool metric);
    // Two lines (each starting with a line break): height bonuses, then weight bonuses.
    [[nodiscard]] static std::string getHeightWeightBonusText(const GladiatorObject& gObj);
    // Grants the code's item to the player; any other text does nothing. Use is not checked.
    static void addSpecialCode(std::string_view codeString);
    [[nodiscard]] static bool isSpecialCode(std::string_view codeString);
    // "Did you know: <Name> <part a> <part b>." with two random parts.
    [[nodiscard]] static std::string getTriviaQuote(std::string_view gladiatorName);
};

}  // namespace game
