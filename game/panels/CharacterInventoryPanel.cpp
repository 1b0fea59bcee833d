/*
 * Lets the player inspect and wear backpack items: a pick in the grid arrives at itemSelected,
 * which fills the item card and, where another item is worn in its place, the comparison card.
 * Both doTransaction and doEquip end in the same equip toggle on the player's GladiatorObject.
 * After a change the grid, the sheet's preview and the mini panel are refreshed, and the item is
 * selected again so that the cards match its new state.
 */
#include "game/panels/CharacterInventoryPanel.h"

#include "game/characters/GladiatorObject.h"
#include "game/characters/InventorySystem.h"
#include "game/globals/GameData.h"
#include "game/globals/GlobalVars.h"
#include "game/panels/BackpackPanel.h"
#include "game/panels/CharacterMiniPanel.h"
#include "game/panels/EquipPanel.h"
#include "game/panels/ItemPanel.h"
#include "game/utils/JEXSoundManager.h"

#include "engine/core/SceneTree.h"

namespace game {

namespace {

// Null when there is no game or it holds no gladiator, so callers test the result.
GladiatorObject* player() {
    GameData* game = GlobalVars::get().gameData.get();
    return game != nullptr ? game->myGladiatorObject.get() : nullptr;
}

constexpr float GRID_SCALE = 0.94f;
constexpr float CARD_SCALE = 0.88f;
constexpr float COMPARE_SCALE = 0.72f;

}  // namespace

// The node tree takes ownership of the three children; grid_, card_ and compare_ merely point at
// them. The grid needs its host pointer to report back here.
CharacterInventoryPanel::CharacterInventoryPanel() : engine::Control(std::string(NODE_NAME)) {
    setRect({{0, 0}, {1280, 720}});
    setMouseFilter(engine::MouseFilter::IGNORE);
    grid_ = addChild(std::make_unique<BackpackPanel>());
    grid_->host = this;
    grid_->setPosition({40, 126});
    grid_->setScale({GRID_SCALE, GRID_SCALE});
    card_ = addChild(std::make_unique<ItemPanel>(false, "ItemPanel"));
    card_->setPosition({690, 132});
    card_->setScale({CARD_SCALE, CARD_SCALE});
    // Over the preview's corner: the preview is what changes once the item is worn.
    compare_ = addChild(std::make_unique<ItemPanel>(false, "ItemPanelCompare"));
    compare_->setPosition({1008, 132});
    compare_->setScale({COMPARE_SCALE, COMPARE_SCALE});
    hide();
}

CharacterInventoryPanel::~CharacterInventoryPanel() = default;

// Looked up afresh at every call and null when the sheet has no such sibling, so the panel also
// works without a preview.
EquipPanel* CharacterInventoryPanel::preview() const {
    engine::Node* parent = getParent();
    return parent != nullptr ? dynamic_cast<EquipPanel*>(parent->findChild(EquipPanel::NODE_NAME, false)) : nullptr;
}

void CharacterInventoryPanel::hideCards() {
    card_->set_visible(false);
    compare_->set_visible(false);
}

void CharacterInventoryPanel::showCharacterInventory() {
    show();
    grid_->setupPanel("PLAYER");
    hideCards();
    grid_->showPanel();
}

void CharacterInventoryPanel::doTransaction(const InventoryItemPtr& item, std::int64_t /*amount*/) {
    // Off the shop screens nothing is traded: the card's main button equips.
    doEquip(item, false);
}

void CharacterInventoryPanel::doEquip(const InventoryItemPtr& item, bool altHand) {
    GladiatorObject* g = player();
    if (!item || g == nullptr) return;
    hideCards();
    // The item's own flag picks the direction, so altHand matters only when putting it on; taking
    // it off uses the hand it is in.
    if (item->itemEquipped)
        g->unequipItem(item, item->inAltHand);
    else
        g->equipItem(item, altHand);
    if (item->itemType == "weapon")
        g->playWeaponSound();
    else
        JEXSoundManager::get().playUI("EquipItem");
    grid_->updateBackpack();
    if (EquipPanel* equip = preview()) {
        equip->updatePanels();
        equip->scaleGladiator();
    }
    if (CharacterMiniPanel* mini = GlobalVars::get().characterMiniPanel.get()) mini->updatePanel();
    // The cards were hidden before the change; selecting the item again sets them up from its new
    // state.
    itemSelected(item);
}

void CharacterInventoryPanel::updateBackpack() { grid_->updateBackpack(); }

void CharacterInventoryPanel::itemSelected(const InventoryItemPtr& item) {
    if (!item) return;
    selected_ = item;
    card_->setupItemPanel(item);
    GladiatorObject* g = player();
    InventoryItemPtr equipped = g != nullptr && g->myInventory ? g->myInventory->getEquippedItem(*item) : nullptr;
    // Names are compared, not pointers: a worn item of the same name, or the selected item itself
    // when worn, brings up no comparison.
    if (equipped && equipped->itemName != item->itemName)
        compare_->setupItemPanel(item, equipped);
    else
        compare_->set_visible(false);
}

void CharacterInventoryPanel::skillSelected(const SkillPtr& /*skill*/) {}

void CharacterInventoryPanel::shopSwitched(std::string_view /*panelType*/, bool /*newPrompt*/) {}

}  // namespace game
