/*
 * Grades, enchants, prices, describes and creates inventory items. The formulas work on ItemStats,
 * a plain copy of the fields that a live item and an item-table row share, so both get the same
 * numbers. makeRareItem picks a rarity, adds a rune or affixes, settles the final rarity and then
 * has the item update its properties. Cost is worked out from stored damage or armour, so those
 * values must be set before it. Player level and the item table come from the current game;
 * without one the level is 1 and no item can be made from an ID.
 */
#include "game/tomes/TomeOfArtefacts.h"

#include "game/characters/GladiatorObject.h"
#include "game/characters/InventoryItem.h"
#include "game/characters/Skill.h"
#include "game/globals/GameData.h"
#include "game/globals/GlobalVars.h"
#include "game/tomes/MoneyTypes.h"
#include "game/tomes/TomeOfBlueprints.h"
#include "game/tomes/TomeOfRunes.h"
#include "game/tomes/TomeOfSkills.h"
#include "game/utils/JEXUtils.h"
#include "game/utils/DecimalRounding.h"
#include "game/utils/TitleCase.h"

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Translation.h"
#include "engine/core/Utf8.h"
#include "engine/render/Textures.h"
#include "engine/ui/TextureRect.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace game {

namespace {

constexpr std::string_view NOT_OF_KIND = "---";

// Both an empty field and "---" mean that the item is not of that kind.
bool ofKind(std::string_view kindField) { return !kindField.empty() && kindField != NOT_OF_KIND; }

// Level 1 stands in when there is no game or no player gladiator, so the ranges built on it stay
// valid.
std::int64_t playerLevel() {
    const GameData* game = GlobalVars::get().gameData.get();
    if (game && game->myGladiatorObject) return game->myGladiatorObject->characterLevel;
    return 1;
}

// Compares the shown item with the other one: up when it is higher, down when lower, equals when
// the same. The leading blank lets the result be appended straight after a number.
std::string arrow(std::int64_t shown, std::int64_t other) {
    std::string_view pic = shown > other   ? "graphics/ui/misc/green_up_arrow.png"
                           : shown < other ? "graphics/ui/misc/red_down_arrow.png"
                                           : "graphics/ui/misc/yellow_equals_arrow.png";
    return " [img]" + std::string(pic) + "[/img]";
}

std::string picture(std::string_view path) { return "[img]" + std::string(path) + "[/img]"; }

// Writes the rarity name to out and returns the tier unchanged. Tiers 1 and 2 are uncommon, 3 to 5
// rare, 6 and 7 epic, 8 and above legendary; 0 is common. These bands match the tier ranges that
// makeRareItem draws from.
int rarityFromTier(int tier, std::string& out) {
    if (tier >= 8) out = "legendary";
    else if (tier >= 6) out = "epic";
    else if (tier >= 3) out = "rare";
    else if (tier >= 1) out = "uncommon";
    else out = "common";
    return tier;
}

}  // namespace

int TomeOfArtefacts::maxConsumableNum() {
    const GameData* game = GlobalVars::get().gameData.get();
    return game ? game->maxConsumableNum : 11028;
}

// --- the formulas' inputs ---

namespace {

// An item and an item-table row name these fields alike.
template <class Source>
TomeOfArtefacts::ItemStats statsOf(const Source& from) {
    // A field added to the formulas has to exist under the same name in both source types, or this
    // template no longer compiles for one of them.
    TomeOfArtefacts::ItemStats s;
    s.ID = from.ID;
    s.itemType = from.itemType;
    s.itemArmourType = from.itemArmourType;
    s.itemWeaponType = from.itemWeaponType;
    s.twoHands = from.twoHands;
    s.itemLevel = from.itemLevel;
    s.itemRarity = from.itemRarity;
    s.alignmentValue = from.alignmentValue;
    s.itemPrefix = from.itemPrefix;
    s.itemSuffix = from.itemSuffix;
    s.runeID = from.runeID;
    s.itemDamage = from.itemDamage;
    s.itemMaxArmour = from.itemMaxArmour;
    s.noveltyItem = from.noveltyItem;
    return s;
}

}  // namespace

TomeOfArtefacts::ItemStats TomeOfArtefacts::ItemStats::fromItem(const InventoryItem& item) { return statsOf(item); }

TomeOfArtefacts::ItemStats TomeOfArtefacts::ItemStats::fromRow(const ItemRow& row) { return statsOf(row); }

// --- rarity ---

bool TomeOfArtefacts::checkItemRarity(std::string_view rarity, int /*characterLevel*/) {
    const auto roll = JEXUtils::randomBetween(1, 100);
    // A rarity not listed below keeps 0, which every roll passes.
    int threshold = 0;
    if (rarity == Rarities::COMMON) threshold = rarityOdds[0];
    else if (rarity == Rarities::UNCOMMON) threshold = rarityOdds[1];
    else if (rarity == Rarities::RARE) threshold = rarityOdds[2];
    else if (rarity == Rarities::EPIC) threshold = rarityOdds[3];
    else if (rarity == Rarities::LEGENDARY) threshold = rarityOdds[4];
    // A higher threshold means a smaller chance: 41 would pass on rolls 41 to 100, that is 60
    // times in 100.
    return roll >= threshold;
}

// Changes the item in place and returns its address, or null when the item can't be made rare. The
// item stays owned by the caller.
InventoryItem* TomeOfArtefacts::makeRareItem(InventoryItem& item, bool isBlueprint,
                                             std::optional<std::string> blueprintSpecialStat,
                                             std::optional<int> characterLevel, bool isBonus,
                                             std::optional<std::string> holySpecialStat) {
    const bool isWeapon = item.itemType == "weapon";
    const bool isArmour = item.itemType == "armour";
    bool runic = false;
    // Only a weapon with no requested statistic can become runic. "-----" counts as a filled
    // argument here, so a weapon passed that value skips the rune draw, and its affixes are then
    // drawn without a preferred statistic.
    if (isWeapon && !blueprintSpecialStat) runic = JEXUtils::coinFlip(0.6);
    else if (blueprintSpecialStat && *blueprintSpecialStat == "-----") blueprintSpecialStat.reset();
    if (holySpecialStat && *holySpecialStat == "-----") holySpecialStat.reset();

    // Misc items other than blueprints, and all runes, are turned away before any field of the
    // item is changed.
    if ((!isBlueprint && !isArmour && !isWeapon) || item.itemMiscType == "rune") return nullptr;

    const std::int64_t level = playerLevel();
    std::int64_t n;
    // A given character level fixes the score, so level 30 gives 70. Without one the score is
    // random and its upper end grows with the player: at level 10 it lies between 50 and 70. It
    // may exceed 100, unlike a plain percentage roll.
    if (characterLevel) {
        const int l = *characterLevel;
        n = l >= 56 ? 110 : l >= 40 ? 90 : l >= 24 ? 70 : 40;
    } else {
        n = JEXUtils::randomBetween(50, 50 + 2 * level);
    }

    // Old affixes are cleared first, so making an item rare again doesn't keep what it had.
    item.itemPrefix = 0;
    item.itemSuffix = 0;
    int prefixChance = 0;
    int suffixChance = 0;

    // The bonus level lies from 5 below to 10 above the player's and is held in range: a level 3
    // player draws -2 to 13, and anything under 1 becomes 1.
    if (isBonus)
        item.itemLevel = std::clamp<std::int64_t>(level + JEXUtils::randomBetween(-5, 10), 1,
                                                  maxCharacterLevel);

    const bool unique = item.itemRarity == Rarities::UNIQUE;
    // A unique item keeps its rarity through all the steps below, though its tier range and affix
    // chances still follow the score.
    auto setRarity = [&](std::string_view r) {
        if (!unique) item.itemRarity = std::string(r);
    };
    setRarity(Rarities::COMMON);

    int lowTier = 1;
    int highTier = 9;
    // The thresholds are tested in turn without else, so a later one that is met overwrites the
    // rarity and tiers of those before it. The affix chances carry over: uncommon and rare each
    // set one side to 100 by coin flip, so a rare item ends up with one affix or two.
    if (n >= rarityOdds[1]) {
        setRarity(Rarities::UNCOMMON);
        lowTier = 1, highTier = 2;
        (JEXUtils::coinFlip() ? prefixChance : suffixChance) = 100;
    }
    if (n >= rarityOdds[2]) {
        setRarity(Rarities::RARE);
        lowTier = 3, highTier = 5;
        (JEXUtils::coinFlip() ? prefixChance : suffixChance) = 100;
    }
    if (n >= rarityOdds[3]) {
        setRarity(Rarities::EPIC);
        lowTier = 6, highTier = 7;
        prefixChance = suffixChance = 100;
    }
    if (n >= rarityOdds[4]) {
        setRarity(Rarities::LEGENDARY);
        lowTier = 8, highTier = 10;
        prefixChance = suffixChance = 100;
    }

    // A blueprint carries one affix only.
    if (isBlueprint && prefixChance == 100 && suffixChance == 100)
        (JEXUtils::coinFlip() ? prefixChance : suffixChance) = 0;

    // A rune takes the place of affixes; a runic weapon gets none even when the chances above are
    // 100.
    if (runic) {
        item.setupRune(item, 0);
    } else if (prefixChance > 0 || suffixChance > 0) {
        // With a chance of 0 the roll always exceeds it and nothing is drawn; with 100 it never
        // does, so the affix is certain.
        auto drawAffix = [&](int chance, std::int64_t& affix) {
            if (JEXUtils::randomBetween(1, 100) > chance) return;
            const auto bp = TomeOfBlueprints::getBlueprintByTier(lowTier, highTier, blueprintSpecialStat);
            affix = bp.ID;
            if (isBlueprint) {
                // A blueprint's level follows the tier it carries: tier 3 gives level 24.
                item.itemLevel = static_cast<std::int64_t>(decimalCeil(bp.itemTier * 8.0));
                // Reset to common so that getItemRarity below derives the rarity from the drawn
                // tier instead of returning the one set by the score.
                item.itemRarity = std::string(Rarities::COMMON);
            }
        };
        drawAffix(prefixChance, item.itemPrefix);
        drawAffix(suffixChance, item.itemSuffix);
    }

    if (!isBlueprint) item.itemGoldCost = 0;

    // "HOLY" gives 1 and any other remaining value gives -1; "-----" was already removed above.
    if (holySpecialStat) item.alignmentValue = *holySpecialStat == "HOLY" ? 1 : -1;
    // Otherwise an unaligned item may gain an alignment by chance, but never a rune or blueprint,
    // and not in CREATE_BOSS_MODE.
    if (!GlobalVars::get().CREATE_BOSS_MODE && item.alignmentValue == 0 &&
        item.itemMiscType != "rune" && item.itemMiscType != "blueprint" && JEXUtils::coinFlip(0.1))
        item.setAlignment();

    // Must follow the rune, affix and alignment steps, since a common item's rarity is derived
    // from them. updateItemProps comes last so that it sees the finished item.
    item.itemRarity = getItemRarity(item);
    item.updateItemProps(item);
    return &item;
}

// A rarity other than common is taken as it stands. For a common one the rune decides, and without
// a rune the higher of the two affix tiers: a tier 2 prefix with a tier 6 suffix gives epic. An
// affix whose blueprint has no tier counts as 0.
std::string TomeOfArtefacts::getItemRarity(const InventoryItem& item) {
    if (item.itemRarity != Rarities::COMMON) return item.itemRarity;
    if (item.runeID != 0) return TomeOfRunes::getRuneRarity(item.runeID, item.itemMiscType);
    int tier = 0;
    if (item.itemPrefix != 0) tier = std::max(tier, TomeOfBlueprints::getBlueprintTier(item.itemPrefix).value_or(0));
    if (item.itemSuffix != 0) tier = std::max(tier, TomeOfBlueprints::getBlueprintTier(item.itemSuffix).value_or(0));
    std::string rarity;
    rarityFromTier(tier, rarity);
    return rarity;
}

// A rune is set up on the item by its ID. Otherwise both affixes and the rarity are overwritten,
// so an enchanting item with only a prefix also removes the suffix the target had. The enchanting
// item itself is not changed or used up here.
InventoryItem& TomeOfArtefacts::doEnchantItem(InventoryItem& item, const InventoryItem& enchantingItem) {
    if (enchantingItem.runeID != 0) {
        item.setupRune(item, enchantingItem.runeID);
    } else {
        item.itemPrefix = enchantingItem.itemPrefix;
        item.itemSuffix = enchantingItem.itemSuffix;
        item.itemRarity = enchantingItem.itemRarity;
    }
    item.updateItemProps(item);
    return item;
}

TomeOfRunes::RuneRow TomeOfArtefacts::makeRune(const InventoryItem& item) {
    const std::int64_t level = playerLevel();
    // Integer division sets the tier window: level 30 draws from tiers 2 to 5, level 5 from tier 1
    // alone, and from level 96 on both ends are 8.
    const int lowest = static_cast<int>(std::clamp<std::int64_t>(level / 12, 1, 8));
    const int highest = static_cast<int>(std::clamp<std::int64_t>(level / 6, 1, 8));
    // False for a sonic weapon, and passed on to the rune draw.
    const bool sonicAllowed = item.itemWeaponType != "sonic";
    return TomeOfRunes::getRuneByTier(lowest, highest, sonicAllowed);
}

// --- damage, armour, cost and block ---

std::int64_t TomeOfArtefacts::setItemDamage(InventoryItem& item) {
    item.itemDamage = setItemDamage(ItemStats::fromItem(item));
    return item.itemDamage;
}

// A common one-handed level 10 sword with no alignment and an ID of 10700 or less has k 0.9 and q
// 1: 11 * 5 * 0.9 * 0.25 is 12.375, rounded up to 13; adding 2 twice gives 17, times 1.33 is
// 22.61, and the result is 23.
std::int64_t TomeOfArtefacts::setItemDamage(const ItemStats& s) {
    const double i = static_cast<double>(s.itemLevel) + 1.0;
    const std::string& kind = s.itemWeaponType;
    double k = 1.0;
    if (kind == "sword") k = 0.9;
    else if (kind == "axe") k = 1.1;
    else if (kind == "club") k = 1.0;
    else if (kind == "polearm") k = 1.2;
    else if (kind == "gun") k = 1.2;
    else if (kind == "bow") k = 1.4;
    else if (kind == "sonic") k = 0.33;
    // Only the four melee kinds gain from two hands. The addition outweighs the kind's own factor:
    // a sword goes from 0.9 to 3.0, which makes the example above 62 instead of 23.
    if (s.twoHands && (kind == "sword" || kind == "axe" || kind == "club" || kind == "polearm")) k += 2.1;
    if (s.ID > 10700) k += s.ID == 10701 ? 0.5 : 0.25;
    if (s.alignmentValue != 0) k += 0.2;
    double q = 1.0;
    if (s.itemRarity == Rarities::UNCOMMON) q = 1.1;
    else if (s.itemRarity == Rarities::RARE) q = 1.15;
    else if (s.itemRarity == Rarities::EPIC) q = 1.2;
    else if (s.itemRarity == Rarities::LEGENDARY) q = 1.3;
    else if (s.itemRarity == Rarities::UNIQUE) q = 1.25;
    // Rounded up here and again at the end, so moving either rounding changes the results.
    double damage = 2.0 + decimalCeil(i * 5.0 * k * q * 0.25);
    damage += 2.0;
    damage *= 1.33;
    return static_cast<std::int64_t>(decimalCeil(damage));
}

// Returns the value without storing it; the caller has to write it to the item.
std::int64_t TomeOfArtefacts::setItemArmourValue(const InventoryItem& item) {
    return setItemArmourValue(ItemStats::fromItem(item));
}

std::int64_t TomeOfArtefacts::setItemArmourValue(const ItemStats& s) {
    if (s.itemType != "armour") return 0;
    const std::string& kind = s.itemArmourType;
    double a = 1.0;
    // Each listed kind has its own block of IDs, and the distance from the block's start drives
    // the armour value. An unlisted kind uses the thousand its ID falls in: 9004 counts from 9000.
    std::int64_t base = (s.ID / 1000) * 1000;
    if (kind == "helmet") a = 2.0, base = 1000;
    else if (kind == "breastplate") a = 3.0, base = 2000;
    else if (kind == "pants") a = 1.4, base = 3000;
    else if (kind == "shoulderguard") a = 1.4, base = 4000;
    else if (kind == "armguard") a = 1.2, base = 5000;
    else if (kind == "boot") a = 1.2, base = 6000;
    else if (kind == "shield") a = 4.5, base = 7000;
    else if (kind == "cape") a = 0.2, base = 8000;
    if (s.alignmentValue != 0) a += 0.3;
    const std::string& r = s.itemRarity;
    if (r == Rarities::UNCOMMON) a += 0.75;
    else if (r == Rarities::RARE) a += 1.0;
    else if (r == Rarities::EPIC) a += 1.1;
    else if (r == Rarities::LEGENDARY) a += 1.2;
    else if (r == Rarities::UNIQUE) a += 1.3;
    double b = 1.3;
    const bool unique = r == Rarities::UNIQUE;
    if (unique) b *= 1.2;
    // Both factors are scaled and later multiplied together, so a unique helmet's product falls to
    // 0.81 of what it was, and the level 1 rule below raises a product by 2.25.
    if (unique && kind == "helmet") a *= 0.9, b *= 0.9;
    if (unique && s.itemLevel == 1) a *= 1.5, b *= 1.5;
    b *= 3.0;
    const double level = static_cast<double>(s.itemLevel);
    // A common level 10 helmet with ID 1007 and no alignment has offset 7, a 2.0 and b 3.9: (1 + 7
    // * 0.5 * 2.0 * 3.9) * 2.5 is 70.75, plus 20 for the level is 90.75, rounded up to 91.
    double o = static_cast<double>(s.ID - base);
    // Offsets from 100 up are folded back into the lower range, so 105 counts as 15. An ID at or
    // below its base takes half the level, rounded up, instead.
    if (o >= 100) o -= 90;
    if (o < 1) o = decimalCeil(level * 0.5);
    // Tested after the folding, so an original offset of 116 gets the bonus for 26 too.
    if (o == 26) a += 1.2;
    if (o == 27) a += kind == "helmet" ? 1.5 + 3.0 : 1.5;
    // From offset 47 the kind, rarity and alignment factors play no part and level alone decides:
    // with the addition below, level 10 gives 110.
    double armour = o >= 47 ? level * 9.0 : (1.0 + o * 0.5 * a * b) * 2.5;
    armour += level * 2.0;
    return static_cast<std::int64_t>(decimalCeil(armour));
}

std::int64_t TomeOfArtefacts::setItemCost(const InventoryItem& item) {
    return setItemCost(ItemStats::fromItem(item));
}

// A common one-handed level 10 sword with damage 23 and no affix or rune costs 23 * 400 * 0.5 *
// 1.125, or 5175, less 1400, which is 3775.
std::int64_t TomeOfArtefacts::setItemCost(const ItemStats& s) {
    double c = 1.0;
    double m1 = 1.0;
    double m2 = 1.0;
    const bool weapon = s.itemType == "weapon";
    const bool armour = s.itemType == "armour";
    if (weapon) {
        // Reads the stored damage, so setItemDamage must have run first; with damage still at 0
        // the price ends at the floor of 96.
        m1 = static_cast<double>(s.itemDamage) * 400.0;
        const std::string& k = s.itemWeaponType;
        m2 = k == "sonic" ? 2.0 : k == "gun" ? 3.0 : k == "bow" ? 1.5 : s.twoHands ? 1.2 : 1.0;
    } else if (armour) {
        m1 = static_cast<double>(s.itemMaxArmour) * 50.0;
        const std::string& k = s.itemArmourType;
        m2 = k == "helmet" ? 2.0 : k == "breastplate" ? 1.8 : k == "armguard" ? 1.2
           : k == "shoulderguard" ? 1.4 : k == "boot" ? 1.2 : k == "pants" ? 1.4
           : k == "cape" ? 0.5 : k == "shield" ? 2.0 : 1.0;
    }
    const std::string& r = s.itemRarity;
    if (r == Rarities::UNCOMMON) c *= 1.4;
    else if (r == Rarities::RARE) c *= 1.6;
    else if (r == Rarities::EPIC) c *= 1.8;
    else if (r == Rarities::LEGENDARY) c *= 2.0;
    else if (r == Rarities::UNIQUE) c *= 2.2;
    // Affixes and runes add to the rarity factor rather than multiply it: a rare item with both
    // affixes has 1.6 + 0.2, or 1.8.
    if (s.itemPrefix != 0) c += 0.1;
    if (s.itemSuffix != 0) c += 0.1;
    if (s.runeID != 0) c += 0.1;
    const double level = static_cast<double>(s.itemLevel);
    c = c * m1 * m2 * 0.5 * (1.0 + level * 0.0125);
    // Above level 10 the price also compounds by 1 percent a level, so level 20 costs about 10
    // percent more on top of the linear rise.
    if (s.itemLevel > 10) c = decimalRound(c * std::pow(1.01, level - 10.0));
    // The fixed deduction hits cheap weapons hardest, and the floor keeps them from turning free
    // or negative. Capes get back the half taken by their kind factor.
    if (weapon) c = std::max(c - 1400.0, 96.0);
    else if (armour && s.itemArmourType == "cape") c *= 2.0;
    // Placed after all other steps, so a novelty item costs 1 whatever its level or rarity.
    if (s.noveltyItem) c = 1.0;
    if (c < 1.0) c = 1.0;
    return static_cast<std::int64_t>(decimalCeil(c));
}

std::int64_t TomeOfArtefacts::getShieldBlockPower(const InventoryItem& item) {
    return getShieldBlockPower(item.itemLevel);
}

std::int64_t TomeOfArtefacts::getShieldBlockPower(std::int64_t itemLevel) {
    // Grows by one point every eight levels: levels 1 to 8 give 6 and level 9 gives 7.
    return 5 + static_cast<std::int64_t>(decimalCeil(static_cast<double>(itemLevel) * 0.125));
}

// --- descriptions ---

std::string TomeOfArtefacts::getItemDesc(InventoryItem& item, bool summary,
                                         const InventoryItem* compareItem, bool atEnchanters) {
    // The three kinds exclude each other, with armour tested before weapon and weapon before misc,
    // so an item with several kind fields filled is described by the first.
    const bool armour = ofKind(item.itemArmourType);
    const bool weapon = !armour && ofKind(item.itemWeaponType);
    const bool magic = !armour && !weapon && ofKind(item.itemMiscType);
    const bool shield = item.itemArmourType == "shield";

    // The short form ends here with icons and numbers only; an item that is neither armour nor
    // weapon gives just the empty alignment tags.
    if (summary) {
        std::string text = "[right]";
        if (armour) {
            text += picture("graphics/ui/icons/inventoryTypeIcons/armour_max.png") + " " +
                    std::to_string(item.itemMaxArmour) + " ";
            if (shield)
                text += picture("graphics/ui/icons/inventoryTypeIcons/shield_defence.png") + " " +
                        std::to_string(getShieldBlockPower(item)) + " ";
        } else if (weapon) {
            // Working out the damage also stores it in the item, which is why the item is not
            // const here; armour is read as stored.
            text += picture("graphics/ui/icons/inventoryTypeIcons/damage.png") + " " +
                    std::to_string(setItemDamage(item)) + " " +
                    picture("graphics/ui/icons/inventoryTypeIcons/hands.png") + " " +
                    (item.twoHands ? "2" : "1");
        }
        return text + " [/right]";
    }

    // The head line is one pattern per language: rarity, level and kind in that language's order.
    std::string kindText;
    // Armour and weapon kinds are upper-cased to form translation keys, while a misc type is used
    // as a key unchanged.
    if (armour) kindText = TitleCase::capitalised(engine::tr(engine::utf8::asciiUpper(item.itemArmourType)));
    else if (weapon) kindText = TitleCase::capitalised(engine::tr(engine::utf8::asciiUpper(item.itemWeaponType)));
    else if (magic) kindText = engine::tr(item.itemMiscType);
    const std::string level = std::to_string(item.itemLevel);
    // Common items use the pattern without a rarity word.
    std::string text =
        item.itemRarity != Rarities::COMMON
            ? engine::format(engine::tr("ITEM_DESC_RARITY_LEVEL_KIND"),
                             {TitleCase::capitalised(engine::tr(engine::utf8::asciiUpper(item.itemRarity))), level, kindText})
            : engine::format(engine::tr("ITEM_DESC_LEVEL_KIND"), {level, kindText});
    if (armour) {
        text += "\n" + TitleCase::capitalised(engine::tr(item.itemSlot));
        text += "\n" + TitleCase::capitalised(engine::tr("ITEM_ARMOUR_MAX")) + " : " +
                std::to_string(item.itemMaxArmour);
        if (compareItem) text += arrow(item.itemMaxArmour, compareItem->itemMaxArmour);
        if (shield)
            text += "\n" + engine::format(engine::tr("ITEM_SHIELD_BLOCK_LINE"), {std::to_string(getShieldBlockPower(item))});
    } else if (weapon) {
        text += "\n" + TitleCase::capitalised(engine::tr(engine::utf8::asciiUpper(item.itemSlot))) + ", " +
                TitleCase::capitalised(engine::tr("HANDS")) + " : " + (item.twoHands ? "2" : "1");
        const std::int64_t damage = setItemDamage(item);
        text += "\n" + TitleCase::capitalised(engine::tr("ITEM_DAMAGE")) + " : " + std::to_string(damage);
        // The compared item's damage is read as stored, not worked out again, so it must be up to
        // date for the arrow to be right.
        if (compareItem) text += arrow(damage, compareItem->itemDamage);
        if (item.itemSkill > 0) {
            // The special is the skill's shown name.
            auto skill = TomeOfSkills::getSkillByID(item.itemSkill);
            text += "\n" + TitleCase::capitalised(engine::tr("ITEM_SPECIAL")) + " : " +
                    (skill ? engine::tr(skill->skillName) : std::to_string(item.itemSkill));
        }
        const std::string& kind = item.itemWeaponType;
        // The axe line shows half the weapon bonus, rounded up: a bonus of 5 would read 3.
        if (kind == "axe")
            text += "\n" + engine::format(engine::tr("AXE_BONUS"),
                                          {std::to_string(static_cast<int>(decimalCeil(weaponSpecialBonus * 0.5)))});
        else if (kind == "club")
            text += "\n" + engine::format(engine::tr("CLUB_BONUS"), {std::to_string(weaponSpecialBonus)});
        else if (kind == "polearm")
            text += "\n" + engine::tr("POLEARM_BONUS");
        else if (kind == "sword")
            text += "\n" + engine::format(engine::tr("SWORD_BONUS"), {std::to_string(weaponSpecialBonus)});
    } else if (magic) {
        if (item.itemSkill > 0) {
            if (auto skill = TomeOfSkills::getSkillByID(item.itemSkill)) {
                text += "\n\n" + TomeOfSkills::getSkillInfo(*skill, true);
                const GameData* game = GlobalVars::get().gameData.get();
                // Having no current game counts as not being in a dungeon, so a dungeon-only skill
                // then shows its warning.
                const bool inDungeon = game && game->getAreaType() == GameData::areaTypes::DUNGEON;
                if (skill->areaSpecial == "dungeon" && !inDungeon)
                    text += "\n\n" + engine::tr("CANNOT_USE_DUNGEON_ONLY");
            }
        }
    }
    if (item.itemPrefix != 0) text += "\n" + TomeOfBlueprints::getBlueprintSummary(item.itemPrefix, true);
    if (item.itemSuffix != 0) text += "\n" + TomeOfBlueprints::getBlueprintSummary(item.itemSuffix, false);
    if (item.runeID != 0) text += "\n" + TomeOfRunes::getRuneSummary(item.runeID);
    // Alignment is mentioned for armour and weapons only; above zero reads as holy and below as
    // unholy.
    if (item.alignmentValue != 0 && (armour || weapon)) {
        const std::string side = engine::tr(item.alignmentValue > 0 ? "HOLY" : "UNHOLY");
        text += "\n+ " + engine::format(engine::tr(armour ? "HOLY_BONUS_ARMOUR" : "HOLY_BONUS_DAMAGE"), {side});
    }
    // The hint on where to take a blueprint or rune is left out when the description is shown at
    // the enchanter's.
    if (!atEnchanters) {
        if (item.itemMiscType == "blueprint") text += "\n\n" + engine::tr("BLUEPRINT_TAKE_TO_ARMOURER");
        else if (item.itemMiscType == "rune") text += "\n\n" + engine::tr("RUNE_TAKE_TO_ENCHANTER");
    }
    return text;
}

// --- values, pictures and colours ---

std::optional<TomeOfArtefacts::ItemValue> TomeOfArtefacts::getItemValue(std::int64_t gold, std::int64_t stars,
                                                                       std::int64_t powerOrbs) {
    // The first price that isn't zero wins, in the order gold, stars, power orbs: 0 gold, 5 stars
    // and 2 orbs gives 5 stars. With all three at zero there is no value at all.
    if (gold != 0) return ItemValue{gold, MoneyTypes::GOLD};
    if (stars != 0) return ItemValue{stars, MoneyTypes::STAR};
    if (powerOrbs != 0) return ItemValue{powerOrbs, MoneyTypes::POWER_ORB};
    return std::nullopt;
}

std::optional<TomeOfArtefacts::ItemValue> TomeOfArtefacts::getItemValue(const InventoryItem& item) {
    return getItemValue(item.itemGoldCost, item.itemStarCost, item.itemPowerOrbCost);
}

std::optional<TomeOfArtefacts::ItemValue> TomeOfArtefacts::getItemValue(const ItemRow& row) {
    return getItemValue(row.itemGoldCost, row.itemStarCost, row.itemPowerOrbCost);
}

std::optional<TomeOfArtefacts::ItemValue> TomeOfArtefacts::getItemValue(const Skill& skill) {
    return getItemValue(skill.itemGoldCost, skill.itemStarCost, skill.itemPowerOrbCost);
}

std::string_view TomeOfArtefacts::getMoneyIcon(std::string_view currency) {
    if (currency == MoneyTypes::GOLD) return "graphics/ui/icons/icon_gold.png";
    if (currency == MoneyTypes::STAR) return "graphics/ui/icons/icon_star_coin.png";
    // Any currency other than gold or stars gets the power orb icon.
    return "graphics/ui/icons/icon_power_orb.png";
}

std::string TomeOfArtefacts::getItemPicTexture(const InventoryItem& item) {
    std::string path = "graphics/inventoryIcons/" + item.fileName + ".png";
    // Generated pictures live beside the build, authored ones under resources/: ask both.
    if (engine::Textures::get().exists(path)) return path;
    return "graphics/ui/icons/missingAsset.png";
}

// Armour is tested before weapon, as in getItemDesc, and everything else shares the misc icon.
std::string TomeOfArtefacts::getItemIconTexture(const InventoryItem& item) {
    const std::string folder = "graphics/ui/icons/inventoryTypeIcons/";
    if (ofKind(item.itemArmourType)) return folder + item.itemArmourType + ".png";
    if (ofKind(item.itemWeaponType)) return folder + item.itemWeaponType + ".png";
    return folder + "misc.png";
}

namespace {

void setPicture(engine::Node& scene, std::string_view nodePath, const std::string& picture) {
    auto* rect = scene.getNode<engine::TextureRect>(nodePath);
    // A missing element is logged and skipped, so a scene without that picture keeps working.
    if (!rect) {
        engine::log("No picture element at " + std::string(nodePath) + " for an item picture");
        return;
    }
    rect->setTexturePath(picture);
}

}  // namespace

void TomeOfArtefacts::setItemPicTexture(engine::Node& scene, std::string_view nodePath, const InventoryItem& item) {
    setPicture(scene, nodePath, getItemPicTexture(item));
}

void TomeOfArtefacts::setItemIconTexture(engine::Node& scene, std::string_view nodePath, const InventoryItem& item) {
    setPicture(scene, nodePath, getItemIconTexture(item));
}

// Colours are six hex digits with no leading sign; common and unknown rarities share the last one.
std::string_view TomeOfArtefacts::getRarityColor(std::string_view rarity) {
    if (rarity == Rarities::UNCOMMON) return "00FF00";
    if (rarity == Rarities::RARE) return "00BFFF";
    if (rarity == Rarities::EPIC) return "A020F0";
    if (rarity == Rarities::LEGENDARY) return "FFD700";
    if (rarity == Rarities::UNIQUE) return "FF8C00";
    return "DCDCDC";
}

std::string_view TomeOfArtefacts::getItemRarityColor(const InventoryItem& item) {
    // Blueprints and runes have one colour of their own, whatever their rarity.
    if (item.itemMiscType == "blueprint" || item.itemMiscType == "rune") return "FFFF00";
    return getRarityColor(item.itemRarity);
}

// The order of the tests matters: "all" as category accepts any item, "all" as subcategory
// compares the item type only, and after that just the subcategory is compared, with the item's
// own type choosing the field to look at.
bool TomeOfArtefacts::checkItemSubCategory(const InventoryItem& item, std::string_view category,
                                           std::string_view subCategory) {
    if (category == "all") return true;
    if (subCategory == "all") return item.itemType == category;
    // Capes have no separate entry to match here alone: they are also listed under "breastplate".
    if (item.itemType == "armour")
        return item.itemArmourType == subCategory ||
               (item.itemArmourType == "cape" && subCategory == "breastplate");
    if (item.itemType == "weapon") return item.itemWeaponType == subCategory;
    return item.itemMiscType == subCategory;
}

// --- making items ---

std::shared_ptr<InventoryItem> TomeOfArtefacts::generateItemFromItemID(std::int64_t id) {
    const GameData* game = GlobalVars::get().gameData.get();
    if (!game) return nullptr;
    const ItemRow* row = game->itemData.find(id);
    if (!row) return nullptr;
    auto item = std::make_shared<InventoryItem>();
    item->createItem(*row);
    return item;
}

// Follows the skill's itemID, with the same null results as above.
std::shared_ptr<InventoryItem> TomeOfArtefacts::generateItem(const Skill& skill) {
    return generateItemFromItemID(skill.itemID);
}

}  // namespace game
