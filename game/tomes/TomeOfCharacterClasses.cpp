/*
 * Answers questions about classes and subclasses from three constant tables: a key list whose
 * index is the class number, a grid of subclasses reached by class number and roll, and rows of
 * class bonuses searched by key. Lookups by number check the range first, and lookups by text scan
 * a table, so an unknown class or subclass gives an empty, zero or default result instead of an
 * error. The random draws come from JEXUtils; the tables themselves never change. Class numbers 0
 * to 5 are the ones with subclasses, and that bound protects each index into the grid.
 */
#include "game/tomes/TomeOfCharacterClasses.h"

#include "engine/core/Utf8.h"
#include "game/tomes/GameModes.h"
#include "game/tomes/TomeOfSkills.h"
#include "game/tomes/TomeOfTalents.h"
#include "game/utils/JEXUtils.h"

namespace game {

namespace {

using C = TomeOfCharacterClasses;
using Sub = TomeOfCharacterClasses::characterSubClasses;
using T = TomeOfTalents;
using S = TomeOfSkills;

// The index is the class number, so the order must match characterClassNums. getAllClasses also
// relies on the six playable classes standing first.
constexpr std::array<std::string_view, 8> kClasses = {
    C::characterClasses::KNIGHT, C::characterClasses::WARRIOR, C::characterClasses::WIZARD,
    C::characterClasses::ROGUE,  C::characterClasses::BARD,    C::characterClasses::PRIEST,
    C::characterClasses::PARAGON, C::characterClasses::CONSTRUCT,
};

// Pairs a subclass key with the one talent it grants.
struct SubClass {
    std::string_view key;
    int talent;
};

// Four subclasses per playable class, in roll order 1 to 4.
constexpr SubClass kSubClasses[6][4] = {
    {{Sub::CAVALIER, T::TWO_HANDED_EXPERT}, {Sub::PALADIN, T::FIGHTER_OF_FAITH},
     {Sub::TEMPLAR, T::SWORD_AND_SHIELD}, {Sub::DARK_PALADIN, T::DARK_PURPOSE}},
    {{Sub::FIGHTER, T::COMBATANT}, {Sub::BARBARIAN, T::PRIMAL_RAGE},
     {Sub::MAN_AT_ARMS, T::ARMOUR_EXPERT}, {Sub::PIT_BRAWLER, T::CORNERED_ANIMAL}},
    {{Sub::MAGE, T::ORDER_OF_THE_MAGI}, {Sub::SORCERER, T::VORTEX},
     {Sub::CONJURER, T::ALTERED_REALITY}, {Sub::SPELLBLADE, T::ARCANE_FURY}},
    {{Sub::SELLSWORD, T::KNOW_THY_SWORD}, {Sub::NINJA, T::UNSEEN_ENEMY},
     {Sub::ARCHER, T::SNIPER}, {Sub::THUG, T::CHEAP_SHOT}},
    {{Sub::TROUBADOUR, T::CREATIVE}, {Sub::JESTER, T::TRICKSTER},
     {Sub::BATTLE_POET, T::UNWAVERING}, {Sub::FOOL, T::BLISSFUL_IGNORANCE}},
    {{Sub::CLERIC, T::HEALING_EXPERT}, {Sub::CHAPLAIN, T::HIGHER_POWER},
     {Sub::INQUISITOR, T::DIVINE_CONNECTION}, {Sub::ZEN_MONK, T::CHI_ENERGY}},
};

// The bonuses of one class. The same tree or statistic slot may repeat a value, and a 0 in skills
// or talents marks an empty slot that getCharacterClassBonuses skips.
struct ClassRow {
    std::string_view key;
    std::string_view colour;
    std::string_view trees[2];
    std::string_view stats[2];
    int skills[2];
    int talents[2];
};

// Rows are found by key, so their order is free and differs from the class numbers: BARD comes
// first here but has number 4.
constexpr ClassRow kRows[] = {
    {C::characterClasses::BARD, "8A2BE2", {"theatrics", "theatrics"}, {"charisma", "agility"},
     {S::ARIA_OF_RESPITE, S::TAUNT}, {T::ALLURING, T::BALLADEER}},
    {C::characterClasses::KNIGHT, "FFD700", {"survival", "warfare"}, {"defence", "vitality"},
     {S::KNIGHTLY_RESOLVE, S::HONOURED_SALUTE}, {T::HARDY, T::HEART_OF_VALOUR}},
    {C::characterClasses::PRIEST, "00FF00", {"arcane", "survival"}, {"stamina", "intellect"},
     {S::CURE_WOUNDS, S::SPIRITUAL_HAMMER}, {T::UNSHAKEABLE_FAITH, T::UNDEAD_BANE}},
    {C::characterClasses::ROGUE, "ADFF2F", {"warfare", "survival"}, {"agility", "attack"},
     {S::SHADOW_STRIKE, S::BLOOD_PACT}, {T::ATHLETIC, T::CATLIKE_REFLEXES}},
    {C::characterClasses::WARRIOR, "FF4500", {"warfare", "warfare"}, {"strength", "attack"},
     {S::WARRIOR_STRIKE, S::THIS_IS_ZEZARIR}, {T::STRENGTH_OF_WILL, T::BATTLE_FORGED}},
    {C::characterClasses::WIZARD, "6495ED", {"arcane", "arcane"}, {"attack", "intellect"},
     {S::ARCANE_BLAST, S::FLAME_HANDS}, {T::MASTER_MIND, T::MASTER_OF_ELEMENTS}},
    {C::characterClasses::PARAGON, "FFFFFF", {"arcane", "warfare"}, {"strength", "intellect"},
     {0, 0}, {0, 0}},
    {C::characterClasses::CONSTRUCT, "00FF00", {"warfare", "arcane"}, {"strength", "intellect"},
     {0, 0}, {0, 0}},
};

constexpr int SHORT_BOW = 10401;
constexpr int DAGGER = 10001;
constexpr int CLEAVER = 10101;
constexpr int BLACKJACK = 10301;

// Upper-cases the argument before comparing it with the upper-case keys, so "Bard" finds the BARD
// row. The pointer leads into a constant table and stays valid; it is null for an unknown class.
const ClassRow* findRow(std::string_view className) {
    const std::string key = engine::utf8::asciiUpper(className);
    for (const ClassRow& r : kRows)
        if (r.key == key) return &r;
    return nullptr;
}

}  // namespace

const std::array<std::string_view, 8>& TomeOfCharacterClasses::characterClassesArray() { return kClasses; }

std::string TomeOfCharacterClasses::getCharacterClassNameByNum(int classNum) {
    if (classNum < 0 || classNum >= static_cast<int>(kClasses.size())) return {};
    return std::string(kClasses[static_cast<std::size_t>(classNum)]);
}

// Compares exactly, unlike findRow: "knight" gives nothing, which is why getCharacterClassBonuses
// passes the upper-cased key.
std::optional<int> TomeOfCharacterClasses::getCharacterClassNum(std::string_view classKey) {
    for (std::size_t i = 0; i < kClasses.size(); ++i)
        if (kClasses[i] == classKey) return static_cast<int>(i);
    return std::nullopt;
}

std::optional<std::string> TomeOfCharacterClasses::setCharacterSubClass(int classNum, int forcedRoll) {
    // The draw happens even when a forced roll or a class without subclasses leaves it unused, so
    // moving it below the checks would change how many random numbers a call consumes.
    int roll = static_cast<int>(JEXUtils::get().randomBetween(1, 4));
    if (forcedRoll != 0) roll = forcedRoll;
    if (classNum < 0 || classNum > 5) return std::nullopt;
    // From here roll - 1 is a valid column. Class 2 with a forced roll of 7 falls back to 1 and
    // gives MAGE.
    if (roll < 1 || roll > 4) roll = 1;
    return std::string(kSubClasses[classNum][roll - 1].key);
}

// Matches exact keys within one class only: NINJA is accepted for class 3 and refused for class 0.
bool TomeOfCharacterClasses::checkSubclassLegit(int classNum, std::string_view subClass) {
    if (classNum < 0 || classNum > 5) return false;
    for (const SubClass& s : kSubClasses[classNum])
        if (s.key == subClass) return true;
    return false;
}

std::vector<std::string> TomeOfCharacterClasses::getAllClasses() {
    return {std::string(kClasses[0]), std::string(kClasses[1]), std::string(kClasses[2]),
            std::string(kClasses[3]), std::string(kClasses[4]), std::string(kClasses[5])};
}

std::array<std::string, 2> TomeOfCharacterClasses::getPreferredTalentTree(std::string_view className) {
    const ClassRow* r = findRow(className);
    // An unknown class gets the same pair as CONSTRUCT.
    if (!r) return {"warfare", "arcane"};
    return {std::string(r->trees[0]), std::string(r->trees[1])};
}

std::string TomeOfCharacterClasses::getCharacterClassColor(std::string_view className) {
    const ClassRow* r = findRow(className);
    return r ? std::string(r->colour) : std::string("00FF00");
}

// Searches the subclasses of all classes in any letter case. This works without a class number
// because no key occurs twice in the grid.
int TomeOfCharacterClasses::getSubClassTalent(std::string_view subClassName) {
    const std::string key = engine::utf8::asciiUpper(subClassName);
    for (const auto& cls : kSubClasses)
        for (const SubClass& s : cls)
            if (s.key == key) return s.talent;
    return 0;
}

TomeOfCharacterClasses::ClassBonuses TomeOfCharacterClasses::getCharacterClassBonuses(
    std::string_view className, std::string_view subClassName) {
    return getCharacterClassBonuses(className, subClassName, GameModes::get().isMultiplayer());
}

TomeOfCharacterClasses::ClassBonuses TomeOfCharacterClasses::getCharacterClassBonuses(
    std::string_view className, std::string_view subClassName, bool multiplayer) {
    // The amount keeps its default of 2, even when no row matches and the statistics stay empty.
    ClassBonuses b;
    const std::string cls = engine::utf8::asciiUpper(className);
    const ClassRow* r = findRow(cls);
    if (r) {
        b.stats = {std::string(r->stats[0]), std::string(r->stats[1])};
        for (int s : r->skills)
            if (s != 0) b.skills.push_back(s);
        for (int t : r->talents)
            if (t != 0) b.talents.push_back(t);
    }
    // Added after the class skills so that SURRENDER ends the list. It does not depend on a found
    // row, so an unknown class name receives it too.
    if (!multiplayer && cls != characterClasses::CONSTRUCT) b.skills.push_back(S::SURRENDER);
    const auto num = getCharacterClassNum(cls);
    // The subclass counts only within its own class: "wizard" with "mage" adds ORDER_OF_THE_MAGI,
    // while "wizard" with "ninja" adds nothing. The bound keeps PARAGON and CONSTRUCT, numbers 6
    // and 7, out of the six-row grid.
    if (num && *num <= 5) {
        const std::string sub = engine::utf8::asciiUpper(subClassName);
        for (const SubClass& s : kSubClasses[*num])
            if (s.key == sub) b.subclassTalents.push_back(s.talent);
    }
    return b;
}

int TomeOfCharacterClasses::getStartingWeapon(int classNum, std::string_view subClass) {
    (void)classNum;
    // Decided before the draw, so an archer consumes no random number.
    if (subClass == Sub::ARCHER) return SHORT_BOW;
    switch (JEXUtils::get().randomBetween(1, 3)) {
        case 1: return DAGGER;
        case 2: return CLEAVER;
        default: return BLACKJACK;
    }
}

std::string TomeOfCharacterClasses::getBestStatOf(const std::array<int, 8>& baseValues) {
    // Must stay in the order in which callers fill baseValues, since only the index links a value
    // to its name.
    static constexpr std::array<std::string_view, 8> names = {
        "agility", "strength", "defence", "intellect", "charisma", "vitality", "stamina", "attack"};
    std::size_t best = 0;
    // The strict comparison keeps the earlier entry on a tie: with 5, 9, 9 and then lower values,
    // best moves to index 1 and stays there, giving strength.
    for (std::size_t i = 1; i < baseValues.size(); ++i)
        if (baseValues[i] > baseValues[best]) best = i;
    return std::string(names[best]);
}

}  // namespace game
