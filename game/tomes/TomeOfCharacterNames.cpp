/*
 * Makes names from text lists, with one builder for each origin. A builder returns a pair of
 * shared lists, male first and female second, and getRandomName draws one entry from the side that
 * fits. Some builders hand back lists as read from a file; others compose a single name and return
 * it as a one-entry list for both sides. Files are parsed on first use and kept in one store
 * shared by the whole program, which expects one caller at a time. When a list cannot be used, the
 * problem is logged once and a made-up name takes its place.
 */
#include "game/tomes/TomeOfCharacterNames.h"

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "game/tomes/NameListFile.h"
#include "game/tomes/NameText.h"
#include "game/tomes/TomeOfKnowledge.h"
#include "game/tomes/TomeOfSpecies.h"
#include "game/utils/JEXUtils.h"

#include <map>
#include <set>

namespace game {

namespace {

using Names = TomeOfCharacterNames;
using NameList = Names::NameList;
using NamePair = Names::NamePair;

// Both ends can be drawn, so the list pickers below pass size - 1 as the upper bound.
int randomBetween(int a, int b) { return static_cast<int>(JEXUtils::randomBetween(a, b)); }
bool coinFlip(double chance = 0.5) { return JEXUtils::coinFlip(chance); }

// The table must not be empty, as the range would then run from 0 to -1.
template <typename Table>
std::string pickLetter(const Table& table) {
    return std::string(table[static_cast<std::size_t>(randomBetween(0, int(table.size()) - 1))]);
}

// Needs a list with at least one entry, which sectionLists ensures for the lists it returns. The
// result refers into the list, so it must be copied if it is to outlive it.
const std::string& pick(const std::vector<std::string>& list) {
    return list[static_cast<std::size_t>(randomBetween(0, int(list.size()) - 1))];
}

// The lists are read once and kept; a missing or damaged file is reported once and its
// origin falls back to made-up names, so a broken install never shows an empty name.
struct Store {
    // Empty means the installed names folder; reset sets another one.
    std::filesystem::path folder;
    // By file stem. An empty optional records a failed load, so the file is not tried again.
    std::map<std::string, std::optional<NameListFile>, std::less<>> files;
    // By stem, section and position, such as "irish/male/0".
    std::map<std::string, NameList, std::less<>> lists;
    // Keys of problems already logged: the path for an unusable file, the path plus "[section]"
    // for an unusable section.
    std::set<std::string, std::less<>> reported;
};

Store& store() {
    static Store s;
    return s;
}

std::filesystem::path pathOf(std::string_view stem) {
    std::string file = std::string(stem) + ".txt";
    if (!store().folder.empty()) return store().folder / file;
    return engine::resourcePath("names/" + file);
}

void reportOnce(const std::string& key, const std::string& line) {
    if (store().reported.insert(key).second) engine::log(line);
}

// Returns null for a file that could not be read or parsed. The pointer leads into a map node,
// which stays in place when further files are added, so it holds until reset replaces the store.
const NameListFile* loadFile(std::string_view stem) {
    auto& files = store().files;
    if (auto it = files.find(stem); it != files.end()) return it->second ? &*it->second : nullptr;
    const auto path = pathOf(stem);
    std::optional<NameListFile> parsed;
    const engine::FileRead text = engine::readRegularFile(path, NameListFile::MAX_FILE_BYTES);
    if (text) {
        std::string error;
        parsed = NameListFile::parse(*text.bytes, error);
        if (!parsed) {
            reportOnce(path.string(), "Name list " + path.string() + " is damaged (" + error +
                                          "); using made-up names instead.");
        }
    } else {
        reportOnce(path.string(),
                   "Name list " + path.string() + " could not be read (it " + text.reason +
                       "); using made-up names instead.");
    }
    // Failures are stored like successes; without this each later name of that origin would read
    // the bad file again.
    auto [it, inserted] = files.emplace(std::string(stem), std::move(parsed));
    return it->second ? &*it->second : nullptr;
}

// All sections of that name in the file, each as a shared list; empty when the file or the
// section is missing or a section has no entries.
std::vector<NameList> sectionLists(std::string_view stem, std::string_view section) {
    std::vector<NameList> out;
    const NameListFile* file = loadFile(stem);
    if (!file) return out;
    const auto found = file->sections(section);
    for (std::size_t i = 0; i < found.size(); ++i) {
        std::string key = std::string(stem) + "/" + std::string(section) + "/" + std::to_string(i);
        // The entries are copied out of the parsed file once. Later calls share that copy, and a
        // caller that still holds it keeps it alive across a reset.
        auto& cached = store().lists[key];
        if (!cached) cached = std::make_shared<const std::vector<std::string>>(*found[i]);
        out.push_back(cached);
    }
    // One empty section spoils the whole group: if one of three sections of the same name has no
    // entries, the caller gets none of them. Thus pick never meets an empty list from here.
    bool bad = out.empty();
    for (const auto& l : out) bad = bad || l->empty();
    if (bad) {
        const auto path = pathOf(stem).string();
        reportOnce(path + "[" + std::string(section) + "]",
                   "Name list " + path + " has no entries under [" + std::string(section) +
                       "]; using made-up names instead.");
        out.clear();
    }
    return out;
}

// Takes the first section when the name occurs several times, and gives null when sectionLists
// found nothing usable.
NameList sectionList(std::string_view stem, std::string_view section) {
    auto all = sectionLists(stem, section);
    return all.empty() ? nullptr : all.front();
}

// Both sides point to the same one-entry list, so gender makes no difference and the later draw
// can only return this name.
NamePair onlyName(std::string name) {
    auto list = std::make_shared<const std::vector<std::string>>(1, std::move(name));
    return {list, list};
}

// A pronounceable stand-in for a list that could not be read.
NamePair fallbackPair() {
    // Built from the letter tables alone, so it works when no list file can be read.
    std::string name = Names::get_consonant() + Names::get_vowel() + Names::get_consonant() +
                       Names::get_vowel() + Names::get_consonant();
    return onlyName(NameText::titleCase(name));
}

NamePair genderedLists(std::string_view stem) {
    NameList male = sectionList(stem, "male");
    NameList female = sectionList(stem, "female");
    // Both sections are required. With only one of them usable, both genders get the made-up name,
    // so neither side of the pair is null.
    if (!male || !female) return fallbackPair();
    return {male, female};
}

NamePair sharedList(std::string_view stem) {
    NameList names = sectionList(stem, "names");
    if (!names) return fallbackPair();
    return {names, names};
}

// Syllables joined by a blank, a mark or nothing, then capitalised word by word.
std::string joinedSyllables(const std::vector<std::string>& syllables, std::string_view mark) {
    const int count = randomBetween(2, 3);
    std::string name;
    for (int i = 0; i < count; ++i) {
        name += pick(syllables);
        // Leaves before a separator is chosen, so the name does not end in a blank or a mark.
        if (i + 1 == count) break;
        // The second flip happens only if the first fails, so a gap is a blank in 30% of cases,
        // the mark in 52.5% (0.7 x 0.75) and nothing in 17.5%.
        if (coinFlip(0.3)) {
            name += ' ';
        } else if (coinFlip(0.75)) {
            name += mark;
        }
    }
    return NameText::titleCase(name);
}

using Builder = NamePair (*)();

// The index is the origin number, so the order must follow the origin constants. A std::array
// accepts too few entries and fills the rest with null pointers, so raising NAME_ORIGIN_COUNT
// calls for a new builder here in the matching place.
constexpr std::array<Builder, Names::NAME_ORIGIN_COUNT> builders = {
    &Names::getNameIrish,       &Names::getNameEnglish,       &Names::getNameFrench,
    &Names::getNameSlavic,      &Names::getNameNordic,        &Names::getNameSpanish,
    &Names::getNameIndian,      &Names::getNameArabic,        &Names::getNameAsian,
    &Names::getNameUndead,      &Names::getNameYeren,         &Names::getNameGolem,
    &Names::getNameFloralisk,   &Names::getNameSaganBlob,     &Names::getNameAutomaton,
    &Names::getNameFantasy,     &Names::getNameGreek,         &Names::getNameEldorHathian,
    &Names::getNameUnusual,     &Names::getNameCycladian,     &Names::getNameTurkish,
    &Names::getNameMongolian,   &Names::getNameHaxxapod,      &Names::getNameAristocratic,
    &Names::getNameGlamourzon,
};

}  // namespace

std::string TomeOfCharacterNames::getRandomName(std::optional<int> nameOriginNum,
                                                std::optional<int> genderNum) {
    const bool known = nameOriginNum && *nameOriginNum >= 0 && *nameOriginNum < NAME_ORIGIN_COUNT;
    const int origin = known ? *nameOriginNum : -1;
    // A missing or unknown origin uses the English lists but keeps origin at -1, so its names skip
    // the letter swap that a requested English origin may get.
    const NamePair lists = known ? builders[static_cast<std::size_t>(origin)]() : getNameEnglish();

    // No gender, or any number other than the female one, uses the first list.
    const bool female = genderNum && *genderNum == TomeOfSpecies::GENDER_FEMALE;
    const NameList& list = female ? lists.second : lists.first;
    // The made-up list is a temporary that lives until the end of this statement, long enough for
    // its entry to be copied into name.
    std::string name = (list && !list->empty()) ? pick(*list) : *fallbackPair().first->begin();

    if ((origin == NAMES_ENGLISH || origin == NAMES_FRENCH) && coinFlip(0.33)) {
        name = replace_letter(name);
    }
    // Both builders set their own capitals, such as the small "i" before an automaton prefix or
    // the numeral after an Eldor-Hathian name, so the final title casing is left out for them.
    if (origin == NAMES_AUTOMATON || origin == NAMES_ELDOR_HATHIAN) return name;
    return NameText::titleCase(name);
}

std::string TomeOfCharacterNames::get_letter() { return pickLetter(allLetters); }
std::string TomeOfCharacterNames::get_consonant() { return pickLetter(consonants); }

std::string TomeOfCharacterNames::get_vowel(bool useExtra) {
    return useExtra ? pickLetter(vowelsExtra) : pickLetter(vowels);
}

std::string TomeOfCharacterNames::get_number() { return std::to_string(randomBetween(0, 9)); }

// Swaps the first letter for a random one that suits the second: "Marie" has a vowel next and gets
// a consonant, while "Anna" gets a vowel. The result starts from lower-case text, and
// getRandomName capitalises it afterwards. A one-letter or empty name becomes a single vowel.
std::string TomeOfCharacterNames::replace_letter(std::string_view cName) {
    // Works on whole code points, so an accented first letter is removed completely and not just
    // its first byte.
    std::u32string chars = NameText::decode(NameText::toLower(cName));
    const char32_t second = chars.size() > 1 ? chars[1] : 0;
    if (!chars.empty()) chars.erase(chars.begin());
    const bool vowelNext = second == U'a' || second == U'e' || second == U'i' ||
                           second == U'o' || second == U'u';
    return (vowelNext ? get_consonant() : get_vowel()) + NameText::encode(chars);
}

// Looks for each listed word anywhere in the text, even inside a longer word. The comparison is
// case-sensitive, so the case of the text matters.
bool TomeOfCharacterNames::checkIllegalWords(std::string_view cText) {
    const NameList words = sectionList("illegal_words", "words");
    if (!words) return false;  // reported once by the loader; names and chat stay usable
    for (const auto& word : *words) {
        if (cText.find(word) != std::string_view::npos) return true;
    }
    return false;
}

NamePair TomeOfCharacterNames::getNameIrish() { return genderedLists("irish"); }
NamePair TomeOfCharacterNames::getNameEnglish() { return genderedLists("english"); }
NamePair TomeOfCharacterNames::getNameFrench() { return genderedLists("french"); }
NamePair TomeOfCharacterNames::getNameSlavic() { return genderedLists("slavic"); }
NamePair TomeOfCharacterNames::getNameNordic() { return genderedLists("nordic"); }
NamePair TomeOfCharacterNames::getNameArabic() { return genderedLists("arabic"); }
NamePair TomeOfCharacterNames::getNameTurkish() { return genderedLists("turkish"); }
NamePair TomeOfCharacterNames::getNameMongolian() { return genderedLists("mongolian"); }
NamePair TomeOfCharacterNames::getNameSpanish() { return sharedList("spanish"); }
NamePair TomeOfCharacterNames::getNameIndian() { return sharedList("indian"); }
NamePair TomeOfCharacterNames::getNameAsian() { return sharedList("asian"); }
NamePair TomeOfCharacterNames::getNameGreek() { return sharedList("greek"); }
NamePair TomeOfCharacterNames::getNameFantasy() { return sharedList("fantasy"); }
NamePair TomeOfCharacterNames::getNameGolem() { return sharedList("golem"); }
NamePair TomeOfCharacterNames::getNameFloralisk() { return sharedList("floralisk"); }

NamePair TomeOfCharacterNames::getNameUndead() {
    const NameList prefixes = sectionList("undead", "prefixes");
    if (!prefixes) return fallbackPair();
    // Half of the names have both parts lower-cased; the others keep the case used in the file.
    // The two parts come from the same list and may be equal.
    const bool small = randomBetween(1, 2) == 2;
    std::string first = pick(*prefixes);
    std::string second = pick(*prefixes);
    if (small) {
        first = NameText::toLower(first);
        second = NameText::toLower(second);
    }
    return onlyName(first + second);
}

NamePair TomeOfCharacterNames::getNameAristocratic() {
    const NameList prefixes = sectionList("aristocratic", "prefixes");
    const NameList suffixes = sectionList("aristocratic", "suffixes");
    if (!prefixes || !suffixes) return fallbackPair();
    std::string prefix = pick(*prefixes);
    // The suffix is lower-cased so that the parts read as one word: "Ash" and "Ford" would give
    // "Ashford".
    return onlyName(prefix + NameText::toLower(pick(*suffixes)));
}

NamePair TomeOfCharacterNames::getNameUnusual() {
    const auto sublists = sectionLists("unusual", "surnames");
    if (sublists.empty()) return fallbackPair();
    // Each sublist is equally likely whatever its length, so a surname in a short sublist turns up
    // more often than one in a long sublist.
    const NameList& chosen = sublists[static_cast<std::size_t>(randomBetween(0, int(sublists.size()) - 1))];
    return {chosen, chosen};
}

NamePair TomeOfCharacterNames::getNameAutomaton() {
    const NameList prefixes = sectionList("automaton", "prefixes");
    if (!prefixes) return fallbackPair();
    const std::string prefix = pick(*prefixes);
    // A digit, a vowel and a consonant, for example "7AK".
    const std::string code =
        get_number() + NameText::toUpper(get_vowel()) + NameText::toUpper(get_consonant());
    std::string name;
    switch (randomBetween(1, 4)) {
        case 1:
            name = prefix + "-" + code;
            break;
        case 2:
            name = code + "-" + prefix;
            break;
        case 3:
            // Each flip is reached only if the one before failed, so the forms have chances of
            // 10%, 9% and 8.1%. The remaining 72.9% take the code with a three-digit number, such
            // as "7AK-482".
            if (coinFlip(0.1)) {
                name = "i" + NameText::titleCase(prefix);
            } else if (coinFlip(0.1)) {
                name = NameText::titleCase(prefix) + "bot";
            } else if (coinFlip(0.1)) {
                name = NameText::titleCase(prefix) + "tron";
            } else {
                name = code + "-" + std::to_string(randomBetween(100, 999));
            }
            break;
        default: {
            // Drawn from the full list again, so a prefix can be paired with itself.
            const std::string other = pick(*prefixes);
            name = coinFlip(0.3) ? prefix + "-" + other : prefix + other;
            break;
        }
    }
    return onlyName(name);
}

NamePair TomeOfCharacterNames::getNameEldorHathian() {
    const NameList syllables = sectionList("eldor_hathian", "syllables");
    if (!syllables) return fallbackPair();
    std::string name = joinedSyllables(*syllables, "'");
    if (coinFlip(0.1)) {
        name += " ";
        // The draw starts at 1, so entry 0 is never used, and the table needs at least 20 entries.
        name += TomeOfKnowledge::romanNumerals[static_cast<std::size_t>(randomBetween(1, 19))];
    }
    return onlyName(name);
}

NamePair TomeOfCharacterNames::getNameHaxxapod() {
    const NameList syllables = sectionList("haxxapod", "syllables");
    if (!syllables) return fallbackPair();
    return onlyName(joinedSyllables(*syllables, "!"));
}

NamePair TomeOfCharacterNames::getNameCycladian() {
    const NameList syllables = sectionList("cycladian", "syllables");
    const NameList endings = sectionList("cycladian", "endings");
    if (!syllables || !endings) return fallbackPair();
    const int groups = randomBetween(1, 3);
    std::string name;
    // Each round adds a consonant and a syllable, and the closing consonant and ending follow
    // once: two groups give consonant, syllable, consonant, syllable, consonant, ending.
    for (int i = 0; i < groups; ++i) name += get_consonant() + pick(*syllables);
    name += get_consonant() + pick(*endings);
    return onlyName(NameText::titleCase(name));
}

NamePair TomeOfCharacterNames::getNameGlamourzon() {
    const NameList syllables = sectionList("glamourzon", "syllables");
    const NameList endings = sectionList("glamourzon", "endings");
    if (!syllables || !endings) return fallbackPair();
    auto extraWord = [&] { return NameText::toUpper(get_consonant()) + pick(*syllables); };
    const std::string stem = NameText::titleCase(pick(*syllables));
    // Decided first because a name carries at most one extra word: 25% have it in front, 37.5%
    // (0.75 x 0.5) behind, and 37.5% have none.
    const bool leadingWord = coinFlip(0.25);
    std::string name = leadingWord ? extraWord() + " " + stem : stem;
    // Both forms of name end with the stem at this point, so the ending joins the stem and not the
    // extra word. The trailing word must therefore be added afterwards.
    name += get_consonant() + pick(*endings);
    if (!leadingWord && coinFlip(0.5)) name += " " + extraWord();
    return onlyName(name);
}

NamePair TomeOfCharacterNames::getNameSaganBlob() {
    const NameList onsets = sectionList("sagan_blob", "onsets");
    const NameList endings = sectionList("sagan_blob", "endings");
    if (!onsets || !endings) return fallbackPair();
    // An onset, a vowel from the extended table and a fixed "p": "bl" and "o" give "blop". Four
    // names in five are two such syllables, the rest one syllable and a listed ending.
    auto syllable = [&] { return pick(*onsets) + get_vowel(true) + "p"; };
    std::string name = syllable();
    name += coinFlip(0.2) ? pick(*endings) : syllable();
    return onlyName(name);
}

NamePair TomeOfCharacterNames::getNameYeren() {
    const NameList middles = sectionList("yeren", "middles");
    if (!middles) return fallbackPair();
    // Separate statements fix the order of the draws, which the operands of one long sum would
    // not. The second consonant and vowel are drawn even when the doubled form does not use them.
    const std::string c1 = get_consonant();
    const std::string v1 = get_vowel(true);
    const std::string middle = pick(*middles);
    const std::string c2 = get_consonant();
    const std::string v2 = get_vowel(true);
    const std::string head = c1 + v1 + middle;
    // With "k", "a", "rr", "t" and "o" the head is "karr"; three names in four become "karrtorr",
    // the others "karrkarr".
    return onlyName(coinFlip(0.75) ? head + c2 + v2 + middle : head + head);
}

// Forgets parsed files, cached lists and logged problems, so the next lookup reads from disk and
// may report again. An empty path returns to the installed folder. Name lists already handed out
// stay valid through their shared ownership.
void TomeOfCharacterNames::reset(const std::filesystem::path& namesFolder) {
    store() = Store{};
    // Must follow the replacement above, which would otherwise wipe the new folder.
    store().folder = namesFolder;
}

}  // namespace game
