#pragma once

// The rows of the game-data file's five tables, read once by GameDataLoader. Every field is
// in the file for every row; a default below only stands in while the loader warns about it.

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace game {

// A kind of thing to carry or sell. An item's own fields come along when a row is made from an
// item (InventoryItem::toRow), so that items and rows are built by one path.
struct ItemRow {
    std::int64_t ID = 0;
    std::string itemName;
    std::string itemBaseName;
    std::string fileName;
    std::string itemType;        // "armour", "weapon" or "magic"
    std::string itemArmourType = "---";  // "---" when not armour
    std::string itemWeaponType = "---";  // "---" when not a weapon
    std::string itemMiscType = "---";    // "---" when not potion/blueprint/rune
    std::string itemSlot;
    std::int64_t itemLevel = 1;
    std::string itemRarity = "common";
    std::int64_t itemGoldCost = 0;
    std::int64_t itemStarCost = 0;
    std::int64_t itemPowerOrbCost = 0;
    std::int64_t itemMaxQty = 0;
    bool itemEquippable = false;
    bool availableInShop = false;
    std::string offsetPos;  // "x,y[,x,y...]" up to four pairs
    bool twoHands = false;
    bool noveltyItem = false;
    bool allowHair = false;
    std::int64_t itemSkill = 0;
    std::int64_t runeID = 0;
    std::int64_t itemPrefix = 0;
    std::int64_t itemSuffix = 0;
    std::int64_t alignmentValue = 0;
    std::int64_t maxUses = 0;
    std::string sfxName;

    // Only an item has these; a table row leaves them as they are.
    std::int64_t uniqueItemID = 0;  // 0: a fresh number is drawn
    std::optional<bool> buyBack;
    bool inAltHand = false;
    std::int64_t itemDamage = 0;
    std::int64_t itemMaxArmour = 0;
};

struct SkillRow {
    std::int64_t ID = 0;
    std::int64_t skillID = 0;
    std::string skillName;
    std::string fileName;
    std::string talentTree;
    std::string element;
    std::string skillMechanic;  // empty reads as "none"
    std::string skillRange;
    std::string attackArea;
    bool targetSelf = false;
    double skillTier = 0;
    std::int64_t skillLevel = 0;
    std::int64_t baseHitChance = 0;
    std::int64_t cooldownMax = 0;
    std::int64_t cooldown = 0;
    std::int64_t essenceCost = 0;
    std::int64_t duration = 0;
    std::int64_t buttonSlot = 0;
    std::string animUseName;
    bool availableInShop = false;
    bool knockback = false;
    bool bypassArmour = false;
    bool uniqueSkill = false;
    std::string areaSpecial;  // empty reads as "none"
    std::int64_t itemID = 0;  // the item the skill uses up, 0 for none
};

struct TalentRow {
    std::int64_t ID = 0;
    std::string talentName;
    std::string fileName;
    std::string talentTree;
    std::int64_t talentPointsReq = 0;
    std::int64_t currentLevel = 0;
    std::int64_t maxLevel = 0;
    bool isVirtue = true;  // false marks a drawback talent
};

struct BlueprintRow {
    std::int64_t ID = 0;
    int itemTier = 0;
    std::int64_t talentID = 0;          // 0 for a statistic blueprint
    std::string statAffected = "---";  // a core statistic, or "---" for a talent blueprint
    std::string prefix;                 // translation key of the prefix word
    std::string suffix;                 // translation key of the suffix word
};

struct RuneRow {
    std::int64_t ID = 0;
    int itemTier = 0;
    std::string itemName;  // ends in the tier digit
    std::string element;   // physical, sonic, fire, frost, lightning or poison
    std::string runeName;  // written by naming, not in the file
    std::string fileName;  // written by naming, not in the file
};

// One table: rows in the file's order, found by ID. IDs are unique; adding a row whose ID is
// already there replaces that row in place.
template <class Row>
class RowTable {
public:
    RowTable() = default;
    RowTable(std::initializer_list<Row> rows) {
        for (const Row& r : rows) add(r);
    }

    void add(Row row) {
        auto [it, fresh] = index_.try_emplace(row.ID, rows_.size());
        if (fresh) {
            rows_.push_back(std::move(row));
        } else {
            rows_[it->second] = std::move(row);
        }
    }
    [[nodiscard]] const Row* find(std::int64_t id) const {
        auto it = index_.find(id);
        return it == index_.end() ? nullptr : &rows_[it->second];
    }
    [[nodiscard]] Row* find(std::int64_t id) {
        auto it = index_.find(id);
        return it == index_.end() ? nullptr : &rows_[it->second];
    }
    [[nodiscard]] bool contains(std::int64_t id) const { return index_.count(id) != 0; }
    [[nodiscard]] const Row& at(std::size_t position) const { return rows_.at(position); }
    [[nodiscard]] std::size_t size() const { return rows_.size(); }
    [[nodiscard]] bool empty() const { return rows_.empty(); }
    void clear() {
        rows_.clear();
        index_.clear();
    }

    // Iteration gives rows, not IDs: a row's ID is not to be changed through it.
    [[nodiscard]] auto begin() const { return rows_.begin(); }
    [[nodiscard]] auto end() const { return rows_.end(); }
    [[nodiscard]] auto begin() { return rows_.begin(); }
    [[nodiscard]] auto end() { return rows_.end(); }

private:
    std::vector<Row> rows_;
    std::unordered_map<std::int64_t, std::size_t> index_;
};

}  // namespace game
