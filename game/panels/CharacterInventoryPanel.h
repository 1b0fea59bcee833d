#pragma once

// The character sheet's backpack: the shop front's inventory mode on its own, where the item
// card equips and unequips instead of trading. It stands at ShopFrontHost::PATH of the sheet so
// the cards and the grid find it, and works the sheet's equipment preview at "UILayer/EquipPanel".

#include "game/panels/ShopFrontHost.h"

#include "engine/ui/Control.h"

namespace game {

class BackpackPanel;
class EquipPanel;
class ItemPanel;

class CharacterInventoryPanel : public engine::Control, public ShopFrontHost {
public:
    static constexpr std::string_view NODE_NAME = "ShopPanel";

    CharacterInventoryPanel();
    ~CharacterInventoryPanel() override;

    // The player's backpack in the grid, both cards hidden.
    void showCharacterInventory();

    void doTransaction(const InventoryItemPtr& item, std::int64_t amount) override;
    void doEquip(const InventoryItemPtr& item, bool altHand) override;
    void updateBackpack() override;
    void itemSelected(const InventoryItemPtr& item) override;
    void skillSelected(const SkillPtr& skill) override;
    void shopSwitched(std::string_view panelType, bool newPrompt) override;

    [[nodiscard]] BackpackPanel* getGrid() const { return grid_; }
    [[nodiscard]] ItemPanel* getItemCard() const { return card_; }
    [[nodiscard]] ItemPanel* getCompareCard() const { return compare_; }
    [[nodiscard]] const InventoryItemPtr& selectedItem() const { return selected_; }

private:
    [[nodiscard]] EquipPanel* preview() const;
    void hideCards();

    BackpackPanel* grid_ = nullptr;
    ItemPanel* card_ = nullptr;
    ItemPanel* compare_ = nullptr;
    InventoryItemPtr selected_;
};

}  // namespace game
