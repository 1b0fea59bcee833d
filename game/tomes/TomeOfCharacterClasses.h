#pragma once

// Gladiator classes and subclasses and what the rules attach to them: numbers, the subclass
// draw, colours, preferred talent trees, class bonuses and the first weapon.

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

class GladiatorObject;

class TomeOfCharacterClasses {
public:
    struct characterClasses {
        static constexpr std::string_view KNIGHT = "KNIGHT";
        static constexpr std::string_view WARRIOR = "WARRIOR";
        static constexpr std::string_view WIZARD = "WIZARD";
        static constexpr std::string_view ROGUE = "ROGUE";
        static constexpr std::string_view BARD = "BARD";
        static constexpr std::string_view PRIEST = "PRIEST";
        static constexpr std::string_view PARAGON = "PARAGON";
        static constexpr std::string_view CONSTRUCT = "CONSTRUCT";
    };
    enum characterClassNums : int {
        KNIGHT = 0, WARRIOR = 1, WIZARD = 2, ROGUE = 3, BARD = 4, PRIEST = 5, PARAGON = 6, CONSTRUCT = 7
    };
    // The eight class keys in number order.
    static const std::array<std::string_view, 8>& characterClassesArray();

    struct characterSubClasses {
        static constexpr std::string_view CAVALIER = "CAVALIER";
        static constexpr std::string_view PALADIN = "PALADIN";
        static constexpr std::string_view TEMPLAR = "TEMPLAR";
        static constexpr std::string_view DARK_PALADIN = "DARK_PALADIN";
        static constexpr std::string_view FIGHTER = "FIGHTER";
        static constexpr std::string_view BARBARIAN = "BARBARIAN";
        static constexpr std::string_view MAN_AT_ARMS = "MAN_AT_ARMS";
        static constexpr std::string_view PIT_BRAWLER = "PIT_BRAWLER";
        static constexpr std::string_view MAGE = "MAGE";
        static constexpr std::string_view SORCERER = "SORCERER";
        static constexpr std::string_view CONJURER = "CONJURER";
        static constexpr std::string_view SPELLBLADE = "SPELLBLADE";
        static constexpr std::string_view SELLSWORD = "SELLSWORD";
        static constexpr std::string_view NINJA = "NINJA";
        static constexpr std::string_view ARCHER = "ARCHER";
        static constexpr std::string_view THUG = "THUG";
        static constexpr std::string_view TROUBADOUR = "TROUBADOUR";
        static constexpr std::string_view JESTER = "JESTER";
        static constexpr std::string_view BATTLE_POET = "BATTLE_POET";
        static constexpr std::string_view FOOL = "FOOL";
        static constexpr std::string_view CLERIC = "CLERIC";
        static constexpr std::string_view CHAPLAIN = "CHAPLAIN";
        static constexpr std::string_view INQUISITOR = "INQUISITOR";
        static constexpr std::string_view ZEN_MONK = "ZEN_MONK";
        static constexpr std::string_view PARAGON = "PARAGON";
        static constexpr std::string_view CONSTRUCT = "CONSTRUCT";
    };

    // Result of getCharacterClassBonuses.
    struct ClassBonuses {
        int amount = 2;
        std::vector<std::string> stats;      // statistic names, each raised by amount
        std::vector<int> skills;             // skill identifiers, SURRENDER last where due
        std::vector<int> talents;            // the two class talents
        std::vector<int> subclassTalents;    // empty, or the subclass talent
    };

    [[nodiscard]] static std::string getCharacterClassNameByNum(int classNum);
    [[nodiscard]] static std::optional<int> getCharacterClassNum(std::string_view classKey);
    // A roll of 1 to 4 (forcedRoll when not 0; outside 1-4 gives the roll-1 subclass);
    // nothing for PARAGON, CONSTRUCT and unknown numbers.
    [[nodiscard]] static std::optional<std::string> setCharacterSubClass(int classNum, int forcedRoll = 0);
    [[nodiscard]] static bool checkSubclassLegit(int classNum, std::string_view subClass);
    // The six playable classes.
    [[nodiscard]] static std::vector<std::string> getAllClasses();
    [[nodiscard]] static std::array<std::string, 2> getPreferredTalentTree(std::string_view className);
    // Six-digit hexadecimal without "#".
    [[nodiscard]] static std::string getCharacterClassColor(std::string_view className);
    // Any case; SURRENDER only outside multiplayer and not for CONSTRUCT.
    [[nodiscard]] static ClassBonuses getCharacterClassBonuses(std::string_view className,
                                                               std::string_view subClassName);
    // The same with the game mode given instead of read.
    [[nodiscard]] static ClassBonuses getCharacterClassBonuses(std::string_view className,
                                                               std::string_view subClassName,
                                                               bool multiplayer);
    // The subclass talent of a subclass key, 0 when none.
    [[nodiscard]] static int getSubClassTalent(std::string_view subClassName);
    // Item identifier: SHORT_BOW for ARCHER, else DAGGER, CLEAVER or BLACKJACK at random.
    [[nodiscard]] static int getStartingWeapon(int classNum, std::string_view subClass);
    [[nodiscard]] static std::string setNPCCharacterClass(GladiatorObject& g, bool bestStatOnly = false);
    // The statistic name of the highest base statistic; ties go to the first of agility,
    // strength, defence, intellect, charisma, vitality, stamina, attack.
    [[nodiscard]] static std::string getGladiatorBestStat(GladiatorObject& g);
    // The same over the eight base values in that order.
    [[nodiscard]] static std::string getBestStatOf(const std::array<int, 8>& baseValues);
};

}  // namespace game
