#pragma once

// Random gladiator names in the style of a name origin and a gender, the single-letter draws
// that names and record identifiers are built from, and the illegal-word filter that keeps
// offensive strings out of generated names and of what players type online.
// The name lists are content under resources/names/, read once on first use.

#include <array>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace game {

class TomeOfCharacterNames {
public:
    // Stored in homeland tables and in the gladiator record, so the values never change.
    enum NAME_ORIGINS : int {
        NAMES_IRISH = 0,
        NAMES_ENGLISH = 1,
        NAMES_FRENCH = 2,
        NAMES_SLAVIC = 3,
        NAMES_NORDIC = 4,
        NAMES_SPANISH = 5,
        NAMES_INDIAN = 6,
        NAMES_ARABIC = 7,
        NAMES_ASIAN = 8,
        NAMES_UNDEAD = 9,
        NAMES_YEREN = 10,
        NAMES_GOLEM = 11,
        NAMES_FLORALISK = 12,
        NAMES_SAGAN_BLOB = 13,
        NAMES_AUTOMATON = 14,
        NAMES_FANTASY = 15,
        NAMES_GREEK = 16,
        NAMES_ELDOR_HATHIAN = 17,
        NAMES_UNUSUAL = 18,
        NAMES_CYCLADIAN = 19,
        NAMES_TURKISH = 20,
        NAMES_MONGOLIAN = 21,
        NAMES_HAXXAPOD = 22,
        NAMES_ARISTOCRATIC = 23,
        NAMES_GLAMOURZON = 24,
    };
    static constexpr int NAME_ORIGIN_COUNT = 25;

    static constexpr std::array<std::string_view, 5> vowels = {"a", "e", "i", "o", "u"};
    static constexpr std::array<std::string_view, 7> vowelsExtra = {"a", "e", "i", "o",
                                                                    "u", "oo", "ee"};
    static constexpr std::array<std::string_view, 21> consonants = {
        "b", "c", "d", "f", "g", "h", "j", "k", "l", "m", "n",
        "p", "q", "r", "s", "t", "v", "w", "x", "y", "z"};
    static constexpr std::array<std::string_view, 26> allLetters = {
        "a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k", "l", "m",
        "n", "o", "p", "q", "r", "s", "t", "u", "v", "w", "x", "y", "z"};

    // A builder's result: the male list first, the female list second (often the same list).
    // Shared so that drawing from a long list copies nothing.
    using NameList = std::shared_ptr<const std::vector<std::string>>;
    using NamePair = std::pair<NameList, NameList>;

    // Any origin outside the table (or none) takes the English lists; only gender 2 takes
    // the female list.
    [[nodiscard]] static std::string getRandomName(std::optional<int> nameOriginNum,
                                                   std::optional<int> genderNum);

    [[nodiscard]] static std::string get_letter();
    [[nodiscard]] static std::string get_consonant();
    [[nodiscard]] static std::string get_vowel(bool useExtra = false);
    [[nodiscard]] static std::string get_number();
    // Lower-cases the name and gives it a new first letter, chosen by its second letter.
    [[nodiscard]] static std::string replace_letter(std::string_view cName);

    // True when the text holds a listed string anywhere, as an exact run of characters.
    // Case-sensitive: callers lower-case first.
    [[nodiscard]] static bool checkIllegalWords(std::string_view cText);

    [[nodiscard]] static NamePair getNameIrish();
    [[nodiscard]] static NamePair getNameEnglish();
    [[nodiscard]] static NamePair getNameFrench();
    [[nodiscard]] static NamePair getNameSlavic();
    [[nodiscard]] static NamePair getNameNordic();
    [[nodiscard]] static NamePair getNameSpanish();
    [[nodiscard]] static NamePair getNameIndian();
    [[nodiscard]] static NamePair getNameArabic();
    [[nodiscard]] static NamePair getNameAsian();
    [[nodiscard]] static NamePair getNameUndead();
    [[nodiscard]] static NamePair getNameYeren();
    [[nodiscard]] static NamePair getNameGolem();
    [[nodiscard]] static NamePair getNameFloralisk();
    [[nodiscard]] static NamePair getNameSaganBlob();
    [[nodiscard]] static NamePair getNameAutomaton();
    [[nodiscard]] static NamePair getNameFantasy();
    [[nodiscard]] static NamePair getNameGreek();
    [[nodiscard]] static NamePair getNameEldorHathian();
    [[nodiscard]] static NamePair getNameUnusual();
    [[nodiscard]] static NamePair getNameCycladian();
    [[nodiscard]] static NamePair getNameTurkish();
    [[nodiscard]] static NamePair getNameMongolian();
    [[nodiscard]] static NamePair getNameHaxxapod();
    [[nodiscard]] static NamePair getNameAristocratic();
    [[nodiscard]] static NamePair getNameGlamourzon();

    // Drops the loaded lists so the next call reads the files again; tests may point the
    // reader at another folder (empty: resources/names/).
    static void reset(const std::filesystem::path& namesFolder = {});
};

}  // namespace game
