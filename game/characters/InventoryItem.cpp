/*
 * Builds items from table rows, gives them their names, levels, prices and derived values, and
 * turns them into save entries and back. Whatever the source, the work runs through one row-shaped
 * path: toRow flattens an item, createItem fills the fields in a fixed order, and updateItemProps
 * and setItemName work out what depends on them. A load is two steps: createItem from the table
 * row, then takeEntry, which lays the saved values over it and derives name, rarity, damage,
 * armour and price again. Several methods write the same fields, so the order of calls decides
 * which value stays.
 */
#include "game/characters/InventoryItem.h"

#include "game/globals/LoadGuard.h"
#include "game/characters/RecordContext.h"
#include "game/characters/GladiatorObject.h"
#include "game/tomes/ItemTypes.h"
#include "game/tomes/TomeOfArtefacts.h"
#include "game/tomes/TomeOfBlueprints.h"
#include "game/tomes/TomeOfRunes.h"
#include "game/utils/TitleCase.h"

#include "engine/core/Log.h"
#include "engine/core/Utf8.h"

#include <algorithm>
#include <cmath>
#include <sstream>

namespace game {

// The item tome knows areas by slot; this reads the item's.
bool ItemTypes::getArmourArea(const InventoryItem& item, std::string_view area) {
    return slotInArmourArea(item.itemSlot, area);
}


namespace {

// An enchantment with no known tier counts as tier 0, which the callers treat like no enchantment
// at all.
std::int64_t blueprintTier(std::int64_t id) { return TomeOfBlueprints::getBlueprintTier(id).value_or(0); }

// A blueprint is priced by its enchantment's tier (250 x 6 x tier), so the blueprint a shop
// makes, its copies in stock and backpack, and the one a load rebuilds all cost the same; a
// template without an enchantment costs 250 x its level.
std::int64_t blueprintGold(std::int64_t prefix, std::int64_t suffix, std::int64_t level) {
    // The suffix is read last and so replaces the prefix's tier instead of adding to it: prefix
    // tier 2 gives 12, suffix tier 3 then gives 18, and the price is 250 x 18 = 4500. With no tier
    // and level 4 it is 250 x 4 = 1000.
    std::int64_t tierLevel = 0;
    if (prefix != 0) tierLevel = 6 * blueprintTier(prefix);
    if (suffix != 0) tierLevel = 6 * blueprintTier(suffix);
    return 250 * (tierLevel > 0 ? tierLevel : level);
}

// The caller must make sure that i + 1 is still inside the list; there is no range check here.
Vector2D pairAt(const std::vector<std::int64_t>& v, std::size_t i) {
    return {static_cast<double>(v[i]), static_cast<double>(v[i + 1])};
}

// Reads comma-separated numbers and drops their fractions. A piece that is no number becomes 0 and
// keeps its place, so that the later values stay in their pairs: "3.7,abc,5" gives 3, 0, 5. Empty
// text gives an empty list.
std::vector<std::int64_t> splitWholes(std::string_view text) {
    std::vector<std::int64_t> out;
    std::string part;
    std::stringstream ss{std::string(text)};
    while (std::getline(ss, part, ',')) {
        try {
            out.push_back(static_cast<std::int64_t>(std::stod(part)));
        } catch (...) {
            out.push_back(0);
        }
    }
    return out;
}

}  // namespace

// Carries what describes the item, including its unique number, but not its state: quantity,
// equipped flag, current armour and durability stay behind. An item made from this row therefore
// starts as a single, unequipped piece.
ItemRow InventoryItem::toRow() const {
    ItemRow row;
    row.ID = ID;
    row.itemName = itemName;
    row.itemBaseName = itemBaseName;
    row.fileName = fileName;
    row.itemType = itemType;
    row.itemArmourType = itemArmourType;
    row.itemWeaponType = itemWeaponType;
    row.itemMiscType = itemMiscType;
    row.itemSlot = itemSlot;
    row.itemLevel = itemLevel;
    row.itemGoldCost = itemGoldCost;
    row.itemStarCost = itemStarCost;
    row.itemPowerOrbCost = itemPowerOrbCost;
    row.itemMaxQty = itemMaxQty;
    row.itemEquippable = itemEquippable;
    row.itemRarity = itemRarity;
    row.offsetPos = offsetPos;
    row.availableInShop = availableInShop;
    row.uniqueItemID = uniqueItemID;
    row.buyBack = buyBack;
    row.allowHair = allowHair;
    row.twoHands = twoHands;
    row.noveltyItem = noveltyItem;
    row.itemSkill = itemSkill;
    row.runeID = runeID;
    row.itemPrefix = itemPrefix;
    row.itemSuffix = itemSuffix;
    row.alignmentValue = alignmentValue;
    row.maxUses = maxUses;
    row.inAltHand = inAltHand;
    row.sfxName = sfxName;
    row.itemDamage = itemDamage;
    row.itemMaxArmour = itemMaxArmour;
    return row;
}

void InventoryItem::createItem(const InventoryItem& source, std::int64_t prefix,
                               std::int64_t suffix, std::int64_t runeId) {
    // The row is a separate copy, so the source may even be this very item.
    createItem(source.toRow(), prefix, suffix, runeId);
}

// A prefix, suffix or runeId of 0 means "not given". Alignment, uses, off-hand flag and sound are
// overwritten just when the source has a value for them, so calling this on an item already in use
// keeps its old ones otherwise.
void InventoryItem::createItem(const ItemRow& src, std::int64_t prefix, std::int64_t suffix,
                               std::int64_t runeId) {
    // 1. A copy shares its source's unique number; a fresh one is drawn otherwise.
    uniqueItemID = src.uniqueItemID;
    if (uniqueItemID == 0) uniqueItemID = RecordContext::getUniqueItemID();

    // 2. Kind and looks.
    ID = src.ID;
    // The row's flag is optional; when it is not set, the item keeps the value it has.
    if (src.buyBack) buyBack = *src.buyBack;
    fileName = src.fileName;
    itemType = src.itemType;
    itemBaseName = src.itemBaseName;
    itemArmourType = src.itemArmourType;
    itemWeaponType = src.itemWeaponType;
    itemMiscType = src.itemMiscType;
    itemSlot = src.itemSlot;
    allowHair = src.allowHair;
    twoHands = src.twoHands;
    noveltyItem = src.noveltyItem;
    // Neutral values until step 9. An item that is neither weapon nor armour stays at 0 armour and
    // 1 damage.
    itemCurrentArmour = 0;
    itemMaxArmour = 0;
    itemDamage = 1;
    itemSkill = src.itemSkill;

    const bool isBlueprint = itemMiscType == "blueprint";
    const bool isRune = itemMiscType == "rune";
    const std::int64_t sourceLevel = src.itemLevel;

    // 3. A blueprint's level follows its tier; the suffix wins over the prefix.
    if (isBlueprint) {
        // With prefix tier 2 and suffix tier 3 the level goes 12, then 18; a source level of 20
        // would lift it to 20. The price still follows the tier then, as blueprintGold falls back
        // on the level just when there is no tier.
        std::int64_t level = 0;
        if (prefix != 0) level = 6 * blueprintTier(prefix);
        if (suffix != 0) level = 6 * blueprintTier(suffix);
        if (sourceLevel > level) level = sourceLevel;
        itemLevel = level;
        itemGoldCost = blueprintGold(prefix, suffix, level);
        itemRarity = std::string(TomeOfArtefacts::Rarities::COMMON);
    }

    // 4. Runes.
    const std::int64_t sourceRune = src.runeID;
    // setupRune chooses its branch by itemMiscType, so this step has to come after step 2. With
    // neither an argument nor a rune in the source, the 0 makes it draw one.
    if (isRune) {
        if (runeId != 0) {
            setupRune(*this, runeId);
        } else if (sourceRune == 0) {
            setupRune(*this, 0);
        } else {
            runeID = sourceRune;
        }
    } else {
        // On an ordinary item the source's own rune wins over the argument, the reverse of the
        // enchantments below, where the argument wins.
        runeID = sourceRune != 0 ? sourceRune : runeId;
    }

    // 5. Enchantments.
    itemPrefix = prefix != 0 ? prefix : src.itemPrefix;
    // Both enchantment fields must be set before the name is built, because setItemName looks the
    // enchantment names up by these fields and not by its arguments.
    itemSuffix = suffix != 0 ? suffix : src.itemSuffix;

    // 6. Name.
    if (!isRune) setItemName(prefix, suffix, &src);

    // 7. Prices and level (blueprints and runes keep theirs).
    if (!isBlueprint && !isRune) {
        itemGoldCost = src.itemGoldCost;
        itemStarCost = src.itemStarCost;
        itemPowerOrbCost = src.itemPowerOrbCost;
        itemLevel = sourceLevel;
    }

    // 8. Stack and shop fields.
    if (src.maxUses != 0) maxUses = src.maxUses;
    itemCurrentQty = 1;
    itemEquipped = false;
    isSkill = false;
    itemMaxQty = src.itemMaxQty;
    itemEquippable = src.itemEquippable;
    itemRarity = src.itemRarity;
    offsetPos = src.offsetPos;
    availableInShop = src.availableInShop;
    if (src.inAltHand) inAltHand = true;
    if (!src.sfxName.empty()) sfxName = src.sfxName;
    // For a gun the row's sound name also serves as the name of its projectile.
    if (itemWeaponType == "gun") projectileName = src.sfxName;

    // 9. Derived values.
    if (!isBlueprint && !isRune) updateItemProps(src);
}

void InventoryItem::updateItemProps(const InventoryItem& source) { updateItemProps(source.toRow()); }

// The figures come from the row and the results go into this item. takeEntry passes the item's own
// row form, so there the saved rarity, enchantments and rune are what the row holds.
void InventoryItem::updateItemProps(const ItemRow& src) {
    if (src.alignmentValue != 0) alignmentValue = src.alignmentValue;

    const bool weapon = src.itemType == "weapon";
    const bool armour = src.itemType == "armour";
    if (weapon || armour) {
        // Pairs are taken while both numbers are there: "4,-2,7" sets A to (4, -2), and the lone 7
        // is ignored. Vectors without a pair keep their old value.
        auto v = splitWholes(src.offsetPos);
        if (v.size() >= 2) offsetVectorA = pairAt(v, 0);
        if (v.size() > 2 && v.size() >= 4) offsetVectorB = pairAt(v, 2);
        if (v.size() > 4 && v.size() >= 6) offsetVectorC = pairAt(v, 4);
        if (v.size() > 6 && v.size() >= 8) offsetVectorD = pairAt(v, 6);
    }

    if (src.itemRarity != TomeOfArtefacts::Rarities::UNIQUE)
        setItemName(src.itemPrefix, src.itemSuffix, &src, alignmentValue);

    // Damage and armour come before the price, since the price is worked out from this item and
    // not from the row.
    const auto stats = TomeOfArtefacts::ItemStats::fromRow(src);
    if (weapon) itemDamage = TomeOfArtefacts::setItemDamage(stats);
    if (armour) {
        itemMaxArmour = TomeOfArtefacts::setItemArmourValue(stats);
        itemCurrentArmour = itemMaxArmour;
    }
    // A price in any of the three currencies counts as set by the table and is left alone; just an
    // item without one gets a calculated gold price.
    if (src.itemGoldCost < 1 && src.itemStarCost < 1 && src.itemPowerOrbCost < 1) {
        itemGoldCost = TomeOfArtefacts::setItemCost(*this);
    }
}

// Builds the name afresh from base name, enchantments, rune and alignment, in that order. It can
// also change itemRarity, when there is a rune, and alignmentValue, so callers that need a certain
// rarity must set it again afterwards.
void InventoryItem::setItemName(std::int64_t prefix, std::int64_t suffix, const ItemRow* src,
                                std::int64_t alignment) {
    const std::string base = src ? src->itemBaseName : itemBaseName;
    // The argument fills in a missing alignment but does not replace one the item already has.
    if (alignment != 0 && alignmentValue == 0) alignmentValue = alignment;

    // A unique item has a fixed, translated name: no enchantment, rune or alignment word is added.
    // The source's rarity is asked first, as the item's own may not be set yet while createItem is
    // running.
    if (src && src->itemRarity == TomeOfArtefacts::Rarities::UNIQUE) {
        itemName = RecordContext::tr(engine::utf8::asciiUpper(base));
        return;
    }
    if (itemRarity == TomeOfArtefacts::Rarities::UNIQUE) {
        itemName = RecordContext::tr(engine::utf8::asciiUpper(itemBaseName));
        return;
    }

    // The arguments help decide whether there is a prefix or suffix; the words come from the
    // fields.
    const bool hasPrefix = prefix > 0 || itemPrefix > 0;
    const bool hasSuffix = suffix > 0 || itemSuffix > 0;
    std::string name;
    if (hasPrefix) {
        name = TomeOfBlueprints::getBlueprintName(itemPrefix, true) + " " +
               TitleCase::capitalised(RecordContext::tr(engine::utf8::asciiUpper(base)));
    }
    if (hasSuffix) {
        const std::string suffixName = TomeOfBlueprints::getBlueprintName(itemSuffix, false);
        if (hasPrefix) {
            name += " " + suffixName;
        } else {
            const std::string key = src ? engine::utf8::asciiUpper(base) : base;
            name = TitleCase::capitalised(RecordContext::tr(key)) + " " + suffixName;
        }
    }
    // A rune's name replaces the enchanted name built above, and the rarity now follows the rune.
    if (runeID != 0) {
        itemRarity = TomeOfRunes::getRuneRarity(runeID, itemMiscType);
        name = TomeOfRunes::getInvItemRuneName(*this, runeID);
    } else if (!hasPrefix && !hasSuffix) {
        name = RecordContext::tr(base);
    }

    // The alignment word goes in front unless the name already contains it, so it does not appear
    // twice.
    const std::string holy = RecordContext::tr("HOLY");
    const std::string unholy = RecordContext::tr("UNHOLY");
    if (isHoly() && name.find(holy) == std::string::npos) {
        name = holy + " " + name;
    } else if (isUnholy() && name.find(unholy) == std::string::npos) {
        name = unholy + " " + name;
    }
    if (name.empty()) name = RecordContext::tr(itemBaseName);
    itemName = std::move(name);
}

// Enchants this item at random first, then rebuilds it as a blueprint. A given prefix or suffix
// replaces the drawn one afterwards; as -1 stands for "not passed", a 0 removes that enchantment.
void InventoryItem::setupBlueprint(InventoryItem* target, std::int64_t prefix, std::int64_t suffix) {
    TomeOfArtefacts::makeRareItem(*this, true);
    itemBaseName = "BLUEPRINT";
    // createItem overwrites the fields while it reads its source, so it gets a snapshot.
    const ItemRow self = toRow();
    createItem(self, itemPrefix, itemSuffix);
    if (prefix != -1) itemPrefix = prefix;
    if (suffix != -1) itemSuffix = suffix;
    if (itemPrefix != 0) itemLevel = 8 * blueprintTier(itemPrefix);
    if (itemSuffix != 0) itemLevel = 8 * blueprintTier(itemSuffix);
    itemRarity = std::string(TomeOfArtefacts::Rarities::COMMON);
    if (target && target != this) {
        target->itemPrefix = itemPrefix;
        target->itemSuffix = itemSuffix;
    }
}

// Sets name, rarity, rune and level on the target and the price on this item. An unknown or empty
// rune returns before anything is changed. Tier 3 gives level 10 x 3 = 30 and a price of 600 x 3 =
// 1800 gold.
void InventoryItem::setupRune(InventoryItem& target, std::int64_t runeId) {
    TomeOfRunes::RuneRow rune;
    if (runeId == 0) {
        rune = TomeOfArtefacts::makeRune(*this);
    } else {
        auto found = TomeOfRunes::getRune(runeId);
        if (!found) return;
        rune = *found;
        if (auto tier = TomeOfRunes::getRuneItemTier(runeId)) rune.itemTier = *tier;
    }
    if (rune.ID == 0) return;
    // A unique target keeps its name and rarity, though it still takes the rune and its level.
    const bool targetUnique = target.itemRarity == TomeOfArtefacts::Rarities::UNIQUE;
    if (itemMiscType == "rune") {
        if (rune.runeName.empty()) TomeOfRunes::createRunicName(rune);
        itemName = rune.runeName;
        fileName = rune.fileName;
    } else if (!targetUnique) {
        target.itemName = TomeOfRunes::createRunicName(rune, &target);
        itemName = target.itemName;
    }
    if (!targetUnique) target.itemRarity = TomeOfRunes::getRuneRarity(rune.ID, itemMiscType);
    itemRarity = target.itemRarity;
    target.runeID = rune.ID;
    target.itemLevel = 10 * rune.itemTier;
    itemGoldCost = 600 * rune.itemTier;
    // If the target is another item, this item's own level can rise here but not fall.
    if (target.itemLevel > itemLevel || &target == this) itemLevel = target.itemLevel;
    runeID = rune.ID;
}

void InventoryItem::setAlignment(std::int64_t forcedAlignment) {
    if (forcedAlignment != 0) {
        alignmentValue = forcedAlignment;
        return;
    }
    const GladiatorObject* player = RecordContext::player();
    // Without a forced value the item follows the player: 1 for a good one, -1 for any other, and
    // also -1 when there is no player.
    alignmentValue = player && player->checkIsGood() ? 1 : -1;
}

ItemEntry InventoryItem::entry() const {
    ItemEntry e;
    e.ID = ID;
    e.itemSkill = itemSkill;
    e.itemPrefix = itemPrefix;
    e.itemSuffix = itemSuffix;
    e.itemCurrentQty = itemCurrentQty;
    e.itemMaxQty = itemMaxQty;
    e.itemEquipped = itemEquipped;
    e.inAltHand = inAltHand;
    e.runeID = runeID;
    e.itemRarity = itemRarity;
    e.itemLevel = itemLevel;
    e.alignmentValue = alignmentValue;
    e.uniqueItemID = uniqueItemID;
    return e;
}

// A section that is not an object is replaced by an empty one first. The index becomes the text
// key, so an index used twice overwrites the earlier entry.
engine::Json& InventoryItem::saveData(engine::Json& section, std::int64_t index) const {
    if (!section.is_object()) section = engine::Json::object();
    section[std::to_string(index)] = entry().stored();
    return section;
}

void InventoryItem::loadData(const engine::Json& saved) {
    // Saved entries come from outside: each value is checked before it is used.
    takeEntry(ItemEntry::read(saved, LoadGuard("item " + std::to_string(ID))));
}

// Zero and false in the entry mean "nothing saved" and leave what createItem set: a saved quantity
// of 0 keeps the 1. The order below matters, because setupRune, setItemName and updateItemProps
// each overwrite some of the same fields.
void InventoryItem::takeEntry(const ItemEntry& saved) {
    if (!saved.itemRarity) engine::log("rarity not found.");
    const std::string rarity = saved.itemRarity.value_or(std::string(TomeOfArtefacts::Rarities::COMMON));
    const std::int64_t level = saved.itemLevel;
    const std::int64_t rune = saved.runeID;

    // An entry without a unique number gets a new one, so that the item can be found by it.
    uniqueItemID = saved.uniqueItemID != 0 ? saved.uniqueItemID : RecordContext::getUniqueItemID();
    if (saved.itemSkill != 0) itemSkill = saved.itemSkill;
    if (saved.itemPrefix != 0) itemPrefix = saved.itemPrefix;
    if (saved.itemSuffix != 0) itemSuffix = saved.itemSuffix;
    if (saved.itemCurrentQty != 0) itemCurrentQty = saved.itemCurrentQty;
    if (saved.itemMaxQty != 0) itemMaxQty = saved.itemMaxQty;
    if (saved.itemEquipped) itemEquipped = true;
    if (saved.inAltHand) inAltHand = true;
    if (level > itemLevel) itemLevel = level;
    // This sets the level to the rune's, even if that is lower: a saved level of 35 with a tier 3
    // rune drops to 30 here, and the level check near the end raises it to 35 again.
    if (rune != 0) setupRune(*this, rune);
    if (saved.alignmentValue != 0) alignmentValue = saved.alignmentValue;

    const bool isRune = itemMiscType == "rune";
    const bool isBlueprint = itemMiscType == "blueprint";
    // updateItemProps rebuilds the name, so a rune's own name is kept here and put back after it.
    const std::string runeName = itemName;
    if (!isRune && (itemPrefix != 0 || itemSuffix != 0 || rune != 0)) {
        ItemRow src = toRow();
        // The name is built with the saved rarity, so that a unique item gets its fixed name.
        src.itemRarity = rarity;
        setItemName(itemPrefix, itemSuffix, &src);
    }
    // The saved rarity is in place before damage, armour and price are worked out: they all
    // carry its factor. A blueprint's or rune's rarity is what was saved, never worked out.
    if (isRune || isBlueprint || rarity != TomeOfArtefacts::Rarities::COMMON)
        itemRarity = rarity;
    else
        itemRarity = TomeOfArtefacts::getItemRarity(*this);
    updateItemProps(*this);
    if (isBlueprint) itemGoldCost = blueprintGold(itemPrefix, itemSuffix, itemLevel);
    if (isRune) itemName = runeName;
    // The table's gold price is replaced as well, now that rarity and enchantments are in place.
    // Items sold for stars or power orbs keep their prices.
    if ((itemType == "weapon" || itemType == "armour") && itemStarCost == 0 && itemPowerOrbCost == 0) {
        itemGoldCost = TomeOfArtefacts::setItemCost(*this);
    }
    // Naming a runed item above may have set the rarity from its rune; the saved one has the last
    // word.
    if (rarity != TomeOfArtefacts::Rarities::COMMON) itemRarity = rarity;
    if (level > itemLevel) itemLevel = level;
    itemMaxArmour = TomeOfArtefacts::setItemArmourValue(*this);
    // entry() stores no armour condition, so a damaged piece comes back whole after a load.
    itemCurrentArmour = itemMaxArmour;
}

// Unlike createItem, this also takes over state: quantity, equipped flag, current armour and
// durability. The copy shares the unique number, and a new one is drawn if the source has none.
void InventoryItem::cloneInventoryItem(const InventoryItem& o) {
    ID = o.ID;
    itemName = o.itemName;
    itemBaseName = o.itemBaseName;
    fileName = o.fileName;
    itemType = o.itemType;
    itemArmourType = o.itemArmourType;
    itemWeaponType = o.itemWeaponType;
    itemMiscType = o.itemMiscType;
    itemDesc = o.itemDesc;
    itemSlot = o.itemSlot;
    twoHands = o.twoHands;
    inAltHand = o.inAltHand;
    itemCurrentDurability = o.itemCurrentDurability;
    itemMaxDurability = o.itemMaxDurability;
    itemMaxArmour = o.itemMaxArmour;
    itemCurrentArmour = o.itemCurrentArmour;
    itemDamage = o.itemDamage;
    itemSkill = o.itemSkill;
    itemPrefix = o.itemPrefix;
    itemSuffix = o.itemSuffix;
    itemGoldCost = o.itemGoldCost;
    itemPowerOrbCost = o.itemPowerOrbCost;
    itemFinalCost = o.itemFinalCost;
    maxUses = o.maxUses;
    itemCurrentQty = o.itemCurrentQty;
    itemMaxQty = o.itemMaxQty;
    itemEquipped = o.itemEquipped;
    itemEquippable = o.itemEquippable;
    itemRarity = o.itemRarity;
    availableInShop = o.availableInShop;
    sfxName = o.sfxName;
    runeID = o.runeID;
    allowHair = o.allowHair;
    isSkill = o.isSkill;
    itemLevel = o.itemLevel;
    areaSpecial = o.areaSpecial;
    buyBack = o.buyBack;
    noveltyItem = o.noveltyItem;
    alignmentValue = o.alignmentValue;
    uniqueItemID = o.uniqueItemID != 0 ? o.uniqueItemID : RecordContext::getUniqueItemID();
}

void InventoryItem::printInventoryDetails() const {
    // Written out in the row's shape and order, as the item table has it.
    const ItemRow r = toRow();
    // buyBack is read from the item itself, because the row holds it as an optional value.
    const engine::Json row{
        {"ID", r.ID}, {"itemName", r.itemName}, {"itemBaseName", r.itemBaseName},
        {"fileName", r.fileName}, {"itemType", r.itemType}, {"itemArmourType", r.itemArmourType},
        {"itemWeaponType", r.itemWeaponType}, {"itemMiscType", r.itemMiscType},
        {"itemSlot", r.itemSlot}, {"itemLevel", r.itemLevel}, {"itemGoldCost", r.itemGoldCost},
        {"itemStarCost", r.itemStarCost}, {"itemPowerOrbCost", r.itemPowerOrbCost},
        {"itemMaxQty", r.itemMaxQty}, {"itemEquippable", r.itemEquippable},
        {"itemRarity", r.itemRarity}, {"offsetPos", r.offsetPos},
        {"availableInShop", r.availableInShop}, {"uniqueItemID", r.uniqueItemID},
        {"buyBack", buyBack}, {"allowHair", r.allowHair}, {"twoHands", r.twoHands},
        {"noveltyItem", r.noveltyItem}, {"itemSkill", r.itemSkill}, {"runeID", r.runeID},
        {"itemPrefix", r.itemPrefix}, {"itemSuffix", r.itemSuffix},
        {"alignmentValue", r.alignmentValue}, {"maxUses", r.maxUses}, {"inAltHand", r.inAltHand},
        {"sfxName", r.sfxName}, {"itemDamage", r.itemDamage}, {"itemMaxArmour", r.itemMaxArmour},
    };
    for (const auto& [key, value] : row.items()) engine::log(key + ": " + value.dump());
}

}  // namespace game
