#pragma once

// Game-wide constants and small word lists that many screens share. Pure data: nothing here
// changes while the game runs.

#include <array>
#include <string_view>

namespace game {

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

    // Skin and hair colours for random gladiators; both spellings (with and without "#") are
    // the same colour code to the reader.
    static constexpr std::array<std::string_view, 27> randomColoursArray = {
        "#0000AA", "#00AA00", "#00AAAA", "#AA0000", "#AA5500", "#5555FF", "#55FF55",
        "#55FFFF", "#FF5555", "#FF55FF", "#FFFF55", "fcff00",  "f1f2b1",  "fffff7",
        "4d2b00",  "4d1900",  "1d4d00",  "5ee20e",  "96ff57",  "c0f99e",  "e99ef9",
        "bf15e3",  "6d0284",  "0078ff",  "004593",  "062343",  "000000",
    };
};

}  // namespace game
