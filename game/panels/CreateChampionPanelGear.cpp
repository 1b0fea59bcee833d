// The champion editor's gear, reward and skill side: armour and weapon steppers, whole armour
// sets, items by id, magic and runic gear, the rewards a champion hands out, and skills.

#include "game/panels/CreateChampionPanel.h"

#include "game/characters/Gladiator.h"
#include "game/characters/GladiatorObject.h"
#include "game/characters/InventoryItem.h"
#include "game/characters/InventorySystem.h"
#include "game/characters/Skill.h"
#include "game/characters/SkillSystem.h"
#include "game/globals/GameData.h"
#include "game/globals/GlobalVars.h"
#include "game/tomes/ItemTypes.h"
#include "game/tomes/StatTypes.h"
#include "game/tomes/TomeOfArtefacts.h"
#include "game/tomes/TomeOfRewards.h"
#include "game/tomes/TomeOfSpecies.h"
#include "game/utils/JEXSoundManager.h"

#include "engine/core/Log.h"
#include "engine/core/Task.h"
#include "engine/core/Translation.h"
#include "engine/ui/Label.h"
#include "engine/ui/LineEdit.h"
#include "engine/ui/OptionButton.h"

#include <algorithm>
#include <cctype>

namespace game {

namespace {

// The cast to unsigned char matters: std::toupper is undefined for negative values, which a plain
// char can hold for bytes above 127.
std::string upper(std::string_view text) {
    std::string out(text);
    for (char& c : out) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return out;
}

// Compares the second half of each entry, the value stored in item rows; the first half is the
// text that setupItemOptions puts in the sub-category list.
bool anyOf(std::span<const ItemTypes::Entry> table, std::string_view value) {
    return std::any_of(table.begin(), table.end(), [&](const ItemTypes::Entry& e) { return e.second == value; });
}

// The kind filter of the item list.
bool passesKind(const ItemRow& row, std::string_view category, std::string_view subCategory) {
    // ALL accepts the row before the sub-category is looked at, so a sub-category still set from
    // another kind has no effect here.
    if (category == ItemTypes::itemTypes::ALL) return true;
    if (row.itemType != category) return false;
    std::string_view value;
    std::span<const ItemTypes::Entry> table;
    if (row.itemType == ItemTypes::itemTypes::WEAPON) {
        value = row.itemWeaponType;
        table = ItemTypes::itemWeaponTypesTable;
    } else if (row.itemType == ItemTypes::itemTypes::ARMOUR) {
        value = row.itemArmourType;
        table = ItemTypes::itemArmourTypesTable;
    } else {
        // Rows that are neither weapon nor armour land here and are judged by their misc type
        // against the magic table.
        value = row.itemMiscType;
        table = ItemTypes::itemMagicTypesTable;
    }
    // Even with sub-category ALL the row's value must appear in the table of its kind, so a weapon
    // with a type the table lacks stays out of the list. Otherwise only the row's value is raised
    // to capitals: subCategory is compared as it stands and has to arrive in capitals.
    if (upper(subCategory) == "ALL") return anyOf(table, value);
    return upper(value) == subCategory;
}

// Builds an item reward with its values in a fixed order: id, prefix, suffix, quantity, then the
// rune. Readers count from 1, so wholeAt(1) is the id and wholeAt(4) the quantity; changing the
// order here breaks them. Without a rune the entry has four values, while a rune of 0 still adds a
// fifth.
RewardEntry invItem(std::int64_t id, std::int64_t prefix, std::int64_t suffix, std::int64_t qty,
                    std::optional<std::int64_t> rune = std::nullopt) {
    RewardEntry e;
    e.kind = std::string(TomeOfRewards::RewardTypes::INV_ITEM);
    e.values = {id, prefix, suffix, qty};
    if (rune) e.values.emplace_back(*rune);
    return e;
}

std::string dashes() { return std::string(26, '-') + "\n"; }

}  // namespace

// --- rules --------------------------------------------------------------------------------

int CreateChampionPanel::nextWeaponID(int weaponNum, int step) {
    // The plain step is taken first, then corrected if it lands exactly on the number after a
    // block. From 10020 a step of 1 gives 10021, which becomes 10101; from 10606 it gives 10607,
    // which wraps to 10000. No target is itself the start of a later pair, so at most one jump
    // applies per call.
    int id = weaponNum + step;
    // Each kind's block ends where the game's weapons of that kind end.
    constexpr std::pair<int, int> JUMPS[] = {{10021, 10101}, {10111, 10201}, {10211, 10301}, {10311, 10401},
                                             {10411, 10501}, {10510, 10606}, {10607, 10000}};
    for (const auto& [from, to] : JUMPS)
        if (id == from) id = to;
    return id;
}

// Wraps to the opposite end and drops any excess: from MAX_ARMOUR_SET, a step of 1 and a step of 5
// both give MIN_ARMOUR_SET.
int CreateChampionPanel::stepArmourSet(int set, int step) {
    const int next = set + step;
    if (next < MIN_ARMOUR_SET) return MAX_ARMOUR_SET;
    if (next > MAX_ARMOUR_SET) return MIN_ARMOUR_SET;
    return next;
}

std::int64_t CreateChampionPanel::randomRewardQuantity(std::int64_t level) {
    // Adding 6 before the whole-number division does the rounding up: level 7 gives 13 / 7 = 1 and
    // so 3 items, level 8 gives 14 / 7 = 2 and so 4.
    return 2 + (level + 6) / 7;  // 2 plus the level divided by 7, rounded up
}

// --- item overlay -------------------------------------------------------------------------

void CreateChampionPanel::setupItemOptions() {
    // The lists are emptied and given their heading before the champion is tested, so without a
    // game or champion no items of an earlier champion linger.
    GameData* game = currentGame();
    GladiatorObject* g = currentPlayer();
    engine::OptionButton* items = getList("OptionButtonItems");
    items->clear();
    items->addItem(std::string(HEADING), 0);
    if (game != nullptr && g != nullptr) {
        // The window reaches downwards only: a level 20 champion with a range of 5 sees items of
        // level 15 to 20, both ends included.
        const std::int64_t range = fieldWhole("LevRange");
        for (const ItemRow& row : game->itemData) {
            if (row.itemName.empty() || !passesKind(row, itemCategory, itemSubCategory)) continue;
            if (row.itemLevel > g->characterLevel || row.itemLevel < g->characterLevel - range) continue;
            // The item's own id serves as the option id, so a selection can be turned back into an
            // item without a second lookup. The heading has 0, which addReward takes as nothing
            // chosen.
            items->addItem(row.itemName + " :Lv" + std::to_string(row.itemLevel), static_cast<int>(row.ID));
        }
    }
    // A narrower filter can leave fewer entries than the remembered index; the heading is then
    // selected in place of an entry that is gone.
    items->select(itemSelectedIndex < items->getItemCount() ? itemSelectedIndex : 0);

    engine::OptionButton* cats = getList("OptionButtonCat");
    cats->clear();
    cats->addItem(std::string(HEADING), 0);
    int id = 1;
    for (std::string_view kind : {ItemTypes::itemTypes::ALL, ItemTypes::itemTypes::ARMOUR, ItemTypes::itemTypes::WEAPON,
                                  ItemTypes::itemTypes::MAGIC})
        cats->addItem(std::string(kind), id++);
    // This list gets the same five entries on each rebuild, so an index picked from it still fits
    // and needs no range test, unlike the item and sub-category lists.
    cats->select(itemCatIndex);

    std::string inventory = dashes();
    if (g != nullptr && g->myInventory) {
        for (const auto& [name, qty, itemID] : g->myInventory->getInventoryIDArray()) {
            inventory += "* [" + std::to_string(itemID) + "] " + name;
            if (qty > 1) inventory += " x" + std::to_string(qty);
            inventory += "\n";
        }
    }
    getText("ItemsLabel")->setText(inventory);
    std::string rewards;
    if (g != nullptr) {
        for (const RewardEntry& r : g->rewardsArray) {
            // Money, experience and statistic entries carry no item: shown by kind and amount.
            if (r.kind == TomeOfRewards::RewardTypes::INV_ITEM)
                rewards += std::to_string(r.wholeAt(1)) + " x" + std::to_string(r.wholeAt(4)) + ", ";
            else
                rewards += r.kind + " " + std::to_string(r.wholeAt(1)) + ", ";
        }
    }
    getText("RewardsLabel")->setText(rewards.empty() ? "Rewards: none" : "Rewards: " + rewards);

    engine::OptionButton* subs = getList("OptionButtonSubCat");
    subs->clear();
    // Has to come after the category list is filled, because the sub-categories are looked up by
    // the text of the entry at itemCatIndex.
    const engine::OptionButton::Item* cat = cats->getItem(itemCatIndex);
    id = 1;
    for (const ItemTypes::Entry& e : ItemTypes::getItemSubCategories(cat ? cat->text : std::string(HEADING)))
        subs->addItem(std::string(e.first), id++);
    subs->select(itemSubCatIndex < subs->getItemCount() ? itemSubCatIndex : 0);
    getField("ArmourSetNumber")->setText(std::to_string(armourNum));
}

// Copies the picked item's id into the field that addItem and removeItem read, so picking from the
// list and typing a number end in the same path. The heading, or an index without an entry, writes
// 0.
void CreateChampionPanel::onItemSelected(int index) {
    const engine::OptionButton::Item* item = getList("OptionButtonItems")->getItem(index);
    itemSelectedIndex = index;
    getField("Qty")->setText("1");
    getField("AddRemoveItemLabel")->setText(std::to_string(item ? item->id : 0));
}

void CreateChampionPanel::onCategorySelected(int index) {
    const engine::OptionButton::Item* item = getList("OptionButtonCat")->getItem(index);
    // Leaving before anything is stored keeps the index and the category text in step with each
    // other.
    if (item == nullptr) return;
    itemCatIndex = index;
    itemCategory = item->text;
    // Back to 0 so that a prefix or suffix typed for an item of the former category is not carried
    // over to the next one added.
    getField("iPrefix")->setText("0");
    getField("iSuffix")->setText("0");
    updatePanels();
}

void CreateChampionPanel::onSubCategorySelected(int index) {
    const engine::OptionButton::Item* item = getList("OptionButtonSubCat")->getItem(index);
    if (item == nullptr) return;
    itemSubCatIndex = index;
    itemSubCategory = item->text;
    updatePanels();
}

// Only stores the stat; gear already held is untouched until enchant passes the stat on. The
// entry's text is the value itself, so the wording in the list matters.
void CreateChampionPanel::onBlueprintSpecialSelected(int index) {
    const engine::OptionButton::Item* item = getList("OptionButtonBlueprintSpecial")->getItem(index);
    if (item != nullptr && item->text != NO_SPECIAL) blueprintSpecialStat = item->text;
}

void CreateChampionPanel::onHolySpecialSelected(int index) {
    const engine::OptionButton::Item* item = getList("OptionButtonHolySpecial")->getItem(index);
    if (item != nullptr && item->text != NO_SPECIAL) holySpecialStat = item->text;
}

// --- steppers and sets --------------------------------------------------------------------

void CreateChampionPanel::changeArmour(int a, std::string_view aType) {
    auto kind = std::find_if(ARMOUR_KINDS.begin(), ARMOUR_KINDS.end(),
                             [&](const ArmourKind& k) { return k.kind == aType; });
    GameData* game = currentGame();
    GladiatorObject* g = currentPlayer();
    if (kind == ARMOUR_KINDS.end() || game == nullptr || g == nullptr) return;
    // The position found in ARMOUR_KINDS also indexes armourSetNums, so both must keep the same
    // order. The reference makes the step below change the stored number, giving each kind its own
    // counter.
    int& set = armourSetNums[static_cast<std::size_t>(kind - ARMOUR_KINDS.begin())];
    set = stepArmourSet(set, a);
    // The id is the kind's base plus the set number: a base of 3000, say, and set 12 would give
    // 3012.
    const std::int64_t id = kind->thousand + set;
    getText(std::string(kind->button) + "Label")->setText(std::string(kind->button) + " " + std::to_string(id));
    const ItemRow* row = game->itemData.find(id);
    // Some numbers have no item, or only an unnamed row. The counter and label have already moved
    // by now, so the next press carries on past the gap while the champion's gear stays as it is.
    if (row == nullptr || row->itemName.empty()) return;
    // Here too the counter keeps its new value, so pieces above the champion's level can be
    // stepped through but not put on.
    if (row->itemLevel > g->characterLevel) {
        JEXSoundManager::get().playUI(ERROR_SOUND);
        say(row->itemName + " needs level " + std::to_string(row->itemLevel) + ".");
        return;
    }
    if (g->myInventory) g->myInventory->addItemToInventoryByID(id);
    update_gladiator_skin();
    updatePanels();
}

void CreateChampionPanel::changeWeapon(int a) {
    // The number and label advance even without a champion; only adding the weapon depends on an
    // inventory.
    weaponNum = nextWeaponID(weaponNum, a);
    getText("WeaponLabel")->setText("Weapon " + std::to_string(weaponNum));
    if (GladiatorObject* g = currentPlayer(); g != nullptr && g->myInventory) g->myInventory->addItemToInventoryByID(weaponNum);
    update_gladiator_skin();
    updatePanels();
}

void CreateChampionPanel::doSuggestArmourSet() {
    GladiatorObject* g = currentPlayer();
    if (g == nullptr || !g->myInventory) return;
    armourNum = static_cast<int>(g->myInventory->doSuggestArmour());
    // doUpdateArmourSet takes the set number from this field, not from armourNum, so the
    // suggestion must be written here before the call.
    getField("ArmourSetNumber")->setText(std::to_string(armourNum));
    doUpdateArmourSet();
}

void CreateChampionPanel::doUpdateArmourSet() {
    GladiatorObject* g = currentPlayer();
    if (g == nullptr || !g->myInventory) return;
    // The inventory is emptied at once, while the new set arrives only after the wait in
    // runArmourSet; in between the champion has nothing.
    g->myInventory->clearInventory();
    // The typed number is held between 0 and MAX_LEVEL_ARMOUR_SET, a limit of its own and not the
    // one stepArmourSet wraps at.
    armourNum = static_cast<int>(std::clamp<std::int64_t>(fieldWhole("ArmourSetNumber"), 0, MAX_LEVEL_ARMOUR_SET));
    armourSetTask_.run(runArmourSet(armourNum));
}

engine::Task<> CreateChampionPanel::runArmourSet(int set) {
    co_await engine::delay(0.1);
    // The champion is fetched again after the wait, since the one seen before it may have been
    // replaced or removed by then.
    GladiatorObject* g = currentPlayer();
    if (g == nullptr || !g->myInventory) co_return;
    g->myInventory->addDebugArmourSet(set);
    reskinActor();
    update_gladiator_skin();
    updatePanels();
}

// --- items by id --------------------------------------------------------------------------

void CreateChampionPanel::enchant(GladiatorObject& g, InventoryItem& item) const {
    // Shared by added items, the current weapon and worn armour. The change lands in the item
    // passed in, and its strength is set by the level of the champion, not that of the item.
    TomeOfArtefacts::makeRareItem(item, false, blueprintSpecialStat, static_cast<int>(g.characterLevel), false,
                                  holySpecialStat);
}

void CreateChampionPanel::addItem(bool equipInOtherHand) {
    GladiatorObject* g = currentPlayer();
    if (g == nullptr || !g->myInventory) return;
    const std::int64_t id = fieldWhole("AddRemoveItemLabel");
    const std::int64_t prefix = fieldWhole("iPrefix");
    const std::int64_t suffix = fieldWhole("iSuffix");
    if (equipInOtherHand) {
        // The weapon has to be in the inventory before it can be equipped by its id. This path
        // adds a single one and ignores the Qty field.
        g->myInventory->addItemToInventoryByID(id, prefix, suffix, true);
        g->myInventory->equipWeaponByID(id, true);
    } else {
        // Held to a stack's worth: a typed quantity must not run the game out of memory.
        const std::int64_t qty = std::min<std::int64_t>(fieldWhole("Qty"), 999);
        // Adds one at a time: 5000 is cut to 999 rounds, while zero or a negative quantity runs
        // none and adds nothing.
        for (std::int64_t i = 0; i < qty; ++i) g->myInventory->addItemToInventoryByID(id, prefix, suffix);
    }
    if (!g->checkIsAutomaton()) {
        // One item is looked up and enchanted, whatever the quantity added above. The lookup can
        // come back empty, for instance when nothing was added, hence the test on the pointer.
        if (InventoryItemPtr item = g->myInventory->getInventoryItemByID(id)) enchant(*g, *item);
    }
    update_gladiator_skin();
    updatePanels();
}

void CreateChampionPanel::removeItem() {
    GladiatorObject* g = currentPlayer();
    if (g == nullptr || !g->myInventory) return;
    g->myInventory->removeItemFromInventoryByID(fieldWhole("AddRemoveItemLabel"));
    update_gladiator_skin();
    updatePanels();
}

void CreateChampionPanel::doMagicWeapon() {
    GladiatorObject* g = currentPlayer();
    if (g == nullptr || !g->myInventory) return;
    if (InventoryItemPtr weapon = g->myInventory->getCurrentWeapon()) enchant(*g, *weapon);
    update_gladiator_skin();
    updatePanels();
}

void CreateChampionPanel::doMagicArmour() {
    GladiatorObject* g = currentPlayer();
    if (g == nullptr || !g->myInventory) return;
    // The armour list can hold empty pointers, so each piece is tested before it is dereferenced.
    for (const InventoryItemPtr& piece : g->myInventory->getCurrentArmour())
        if (piece) enchant(*g, *piece);
    update_gladiator_skin();
    updatePanels();
}

void CreateChampionPanel::doRunicWeapon(bool altWeapon) {
    GladiatorObject* g = currentPlayer();
    if (g != nullptr && g->myInventory) {
        if (InventoryItemPtr weapon = g->myInventory->getCurrentWeapon(altWeapon)) {
            weapon->setupRune(*weapon);
            runicTask_.run(runRunicLine(weapon->itemName));
        }
    }
    update_gladiator_skin();
    updatePanels();
}

// The name is taken by value so that the task owns its copy across the wait; a reference into the
// weapon could dangle if the weapon were removed before the next idle frame.
engine::Task<> CreateChampionPanel::runRunicLine(std::string name) {
    co_await engine::nextIdleFrame();
    engine::log("runic weapon " + name);
}

void CreateChampionPanel::doRandomInventory() {
    GladiatorObject* g = currentPlayer();
    if (g == nullptr || !g->myInventory) return;
    // Cleared first so that the new random items replace the old ones and don't pile up on
    // repeated presses.
    g->myInventory->clearMiscItems();
    g->myInventory->setNPCMiscItems();
    update_gladiator_skin();
    updatePanels();
}

// --- rewards ------------------------------------------------------------------------------

void CreateChampionPanel::addReward() {
    GameData* game = currentGame();
    GladiatorObject* g = currentPlayer();
    if (g == nullptr || game == nullptr) return;
    const std::int64_t prefix = fieldWhole("iPrefix");
    const std::int64_t suffix = fieldWhole("iSuffix");
    const std::int64_t qty = fieldWhole("Qty");
    const engine::OptionButton::Item* chosen = getList("OptionButtonItems")->getItem(itemSelectedIndex);
    std::int64_t id = chosen != nullptr ? chosen->id : 0;
    // The list has priority: the typed id counts only while the heading, or no entry at all, is
    // selected. If both give 0 the reward is refused.
    if (id == 0) id = fieldWhole("AddRemoveItemLabel");
    if (id == 0) {
        JEXSoundManager::get().playUI(ERROR_SOUND);
        say("No reward added: choose an item or type its id.");
        return;
    }
    // The champion-defeated screen hands out the row of every reward id.
    if (game->itemData.find(id) == nullptr) {
        JEXSoundManager::get().playUI(ERROR_SOUND);
        say("No reward added: " + std::to_string(id) + " names no item.");
        return;
    }
    // Added without a rune, so this entry has four values where those of doRandomRewards have
    // five.
    g->rewardsArray.push_back(invItem(id, prefix, suffix, qty));
    updatePanels();
}

void CreateChampionPanel::clearRewards() {
    if (GladiatorObject* g = currentPlayer()) g->rewardsArray.clear();
    updatePanels();
}

void CreateChampionPanel::doRandomRewards() {
    GladiatorObject* g = currentPlayer();
    if (g == nullptr || !g->myInventory) return;
    // Rewards are drawn from what the champion carries: weapon, helmet and one misc item, each
    // skipped if absent. They are appended, so earlier rewards stay and a second press adds
    // another round. Only the weapon brings its rune along, and only the misc item has a quantity
    // that grows with level.
    InventorySystem& inv = *g->myInventory;
    if (InventoryItemPtr weapon = inv.getCurrentWeapon())
        g->rewardsArray.push_back(invItem(weapon->ID, weapon->itemPrefix, weapon->itemSuffix, 1, weapon->runeID));
    if (InventoryItemPtr helmet = inv.getCurrentArmour(ItemTypes::itemArmourTypes::HELMET))
        g->rewardsArray.push_back(invItem(helmet->ID, helmet->itemPrefix, helmet->itemSuffix, 1, 0));
    if (InventoryItemPtr misc = inv.getMiscItem())
        g->rewardsArray.push_back(
            invItem(misc->ID, misc->itemPrefix, misc->itemSuffix, randomRewardQuantity(g->characterLevel), 0));
    updatePanels();
}

// --- skills -------------------------------------------------------------------------------

void CreateChampionPanel::setupSkillOptions() {
    GameData* game = currentGame();
    GladiatorObject* g = currentPlayer();
    engine::OptionButton* skills = getList("OptionButtonSkills");
    skills->clear();
    // The category "all" leaves this list empty; skills are offered only once a single tree is
    // chosen.
    if (game != nullptr && g != nullptr && g->mySkills && skillCategory != "all") {
        for (const SkillRow& stored : game->skillsData) {
            // The stored row supplies just the id; the details come from the champion's skill
            // system, which may have no row for it.
            const std::optional<SkillRow> row = g->mySkills->retrieveSkillFromData(stored.ID);
            if (!row) continue;
            const Skill skill(*row);
            if (skill.skillLevel > g->characterLevel || skill.talentTree != skillCategory || skill.skillName.empty() ||
                skill.ID == 0)
                continue;
            skills->addItem(std::to_string(skill.ID) + ": " + engine::tr(skill.skillName) + ": Lv " +
                                std::to_string(skill.skillLevel),
                            static_cast<int>(skill.ID));
        }
    }
    // There is no heading to fall back on here, so when the remembered index lies past the end, or
    // the list is empty, nothing is selected.
    if (skillSelectedIndex < skills->getItemCount()) skills->select(skillSelectedIndex);

    engine::OptionButton* trees = getList("OptionButtonSkillsCat");
    trees->clear();
    int id = 1;
    for (std::string_view tree : TALENT_TREES) trees->addItem(std::string(tree), id++);
    trees->select(skillCatIndex);

    std::string owned = dashes();
    if (g != nullptr && g->mySkills) {
        for (const std::vector<std::string>& s : g->mySkills->getSkillsIDArray()) {
            // Each row holds name, tree and level in that order. The size test must come first, as
            // it guards s[1] here and s[2] below; rows of a tree outside TALENT_TREES are left
            // out.
            if (s.size() < 3 || std::find(TALENT_TREES.begin(), TALENT_TREES.end(), s[1]) == TALENT_TREES.end())
                continue;
            owned += "* " + engine::tr(s[0]) + ": Lv" + s[2] + "\n";
        }
    }
    getText("SkillsLabel")->setText(owned);

    // A primary index of 0 means no preference has been set, and all three are then filled in
    // together. The numbers are positions in TALENT_TREES and must match the names beside them,
    // because the lists below select by index while doRandomSkills uses the names.
    if (primarySkillIndex == 0) {
        primarySkill = "warfare";
        primarySkillIndex = 4;
        secondarySkill = "arcane";
        secondarySkillIndex = 1;
        tertiarySkill = "survival";
        tertiarySkillIndex = 3;
    }
    const int chosen[] = {primarySkillIndex, secondarySkillIndex, tertiarySkillIndex};
    // The three lists are named OptionButton1 to OptionButton3, hence i + 1, and their ids start
    // at 0 so that id and position agree.
    for (int i = 0; i < 3; ++i) {
        engine::OptionButton* l = getList("OptionButton" + std::to_string(i + 1));
        l->clear();
        int tid = 0;
        for (std::string_view tree : TALENT_TREES) l->addItem(std::string(tree), tid++);
        l->select(chosen[i]);
    }

    engine::OptionButton* blueprint = getList("OptionButtonBlueprintSpecial");
    blueprint->clear();
    blueprint->addItem(std::string(NO_SPECIAL), 0);
    id = 1;
    for (std::string_view stat : StatTypes::ALL_STATS_ARRAY) blueprint->addItem(std::string(stat), id++);
    blueprint->select(0);
    engine::OptionButton* holy = getList("OptionButtonHolySpecial");
    holy->clear();
    holy->addItem(std::string(NO_SPECIAL), 0);
    holy->addItem("HOLY", 1);
    holy->addItem("UNHOLY", 2);
    holy->select(0);
}

void CreateChampionPanel::onSkillSelected(int index) { skillSelectedIndex = index; }

void CreateChampionPanel::onSkillTreeSelected(int index) {
    const engine::OptionButton::Item* item = getList("OptionButtonSkillsCat")->getItem(index);
    if (item == nullptr) return;
    skillCatIndex = index;
    skillCategory = item->text;
    updatePanels();
}

void CreateChampionPanel::onPreferredTreeSelected(int which, int index) {
    // The range test precedes the cast to an unsigned index, where a negative value would turn
    // into a huge one.
    if (index < 0 || index >= static_cast<int>(TALENT_TREES.size())) return;
    const std::string tree(TALENT_TREES[static_cast<std::size_t>(index)]);
    if (which == 1) {
        primarySkillIndex = index;
        primarySkill = tree;
    } else if (which == 2) {
        secondarySkillIndex = index;
        secondarySkill = tree;
    } else {
        // Any value of which other than 1 or 2 sets the third preference.
        tertiarySkillIndex = index;
        tertiarySkill = tree;
    }
}

void CreateChampionPanel::addSkill() {
    GladiatorObject* g = currentPlayer();
    if (g == nullptr || !g->mySkills) return;
    const engine::OptionButton::Item* item = getList("OptionButtonSkills")->getItem(skillSelectedIndex);
    // With no entry at the remembered index, 0 is passed on as the skill id.
    g->mySkills->addSkill(item != nullptr ? item->id : 0);
    updatePanels();
}

void CreateChampionPanel::addSkillByNumber() {
    GladiatorObject* g = currentPlayer();
    if (g == nullptr || !g->mySkills) return;
    // The typed id goes straight to the skill system, so the level and tree filters of the skill
    // list don't apply to it.
    g->mySkills->addSkill(fieldWhole("SkillNumber"));
    engine::log(g->mySkills->getSkillsSummary(true));
}

void CreateChampionPanel::removeSkill() {
    GladiatorObject* g = currentPlayer();
    const std::int64_t id = fieldWhole("SkillNumber");
    // An id of 0 stands for no skill, just as setupSkillOptions keeps it out of the list.
    if (g == nullptr || !g->mySkills || id == 0) return;
    g->mySkills->removeSkill(id);
    updatePanels();
}

void CreateChampionPanel::doRandomSkills() {
    // The order counts as preference: primary, secondary, tertiary.
    if (GladiatorObject* g = currentPlayer()) g->setNPCSkills({primarySkill, secondarySkill, tertiarySkill});
}

}  // namespace game
