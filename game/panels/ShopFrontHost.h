#pragma once

// What an item card and the backpack grid ask of the shop front that owns them. The card finds its host by the path
// below on the current screen at the moment of a press, so one card works on every screen that
// places a shop front there (the hub, the character sheet).

#include "game/characters/InventoryItem.h"
#include "game/characters/Skill.h"

#include <cstdint>
#include <string_view>

namespace engine {
class SceneTree;
}

namespace game {

class ShopFrontHost {
public:
    static constexpr std::string_view PATH = "UILayer/ShopPanel";

    virtual ~ShopFrontHost() = default;
    // Buys, sells or (off the shop screens) equips the item; `amount` is what the card showed.
    virtual void doTransaction(const InventoryItemPtr& item, std::int64_t amount) = 0;
    virtual void doEquip(const InventoryItemPtr& item, bool altHand) = 0;
    virtual void updateBackpack() = 0;
    // What the backpack grid tells its owner: a cell was picked, or the grid turned between the
    // stock ("BUY") and the player's backpack ("SELL").
    virtual void itemSelected(const InventoryItemPtr& item) = 0;
    virtual void skillSelected(const SkillPtr& skill) = 0;
    virtual void shopSwitched(std::string_view panelType, bool newPrompt) = 0;

    // The host on the tree's current screen, or null (with no line: a card may stand alone).
    [[nodiscard]] static ShopFrontHost* find(const engine::SceneTree* tree);
};

}  // namespace game
