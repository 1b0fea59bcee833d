/*
 * Declares a button that holds either an item or a skill and tells its owner about a press through
 * one of two signals. The owner constructs it with a grid name, calls one of the setup methods,
 * and may call them again to reuse the cell. The accessors expose the child nodes so that other
 * code can read or adjust them.
 */
#pragma once

// One cell of the backpack grid: an item (square or wide layout) or a learnable skill (always
// wide), with its picture, price, level, quantity and equipped state. Pressing it raises
// itemSelected or skillSelected.
//
// Node tree: "Background", "RarityStrip", "ItemPic", "ItemIcon", "LevelBox/Label",
// "EquippableFrame", "EquippedHeader", "NameLabel", "SubLabel", "Description", "QtyBox/Label",
// "MoneyPanel".

#include "game/characters/InventoryItem.h"
#include "game/characters/Skill.h"

#include "engine/core/Signal.h"
#include "engine/ui/BaseButton.h"

#include <string>
#include <string_view>

namespace engine {
class Label;
class Panel;
class RichTextLabel;
class TextureRect;
class ColorRect;
}  // namespace engine

namespace game {

class MoneyPanel;

class InvSlot : public engine::BaseButton {
public:
    // The two fixed cell sizes; layout picks one, and the child rectangles it sets are written to
    // fit these numbers.
    static constexpr engine::Vec2 SQUARE_SIZE{140, 150};
    static constexpr engine::Vec2 WIDE_SIZE{596, 100};
    static constexpr engine::Color BISQUE = engine::Color::fromBytes(255, 228, 196);
    // Ground for an item above the gladiator's level, unless it is equipped.
    static constexpr engine::Color WEB_GREY = engine::Color::fromBytes(128, 128, 128);
    static constexpr engine::Color WHITE{1, 1, 1, 1};
    static constexpr engine::Color CORNFLOWER_BLUE = engine::Color::fromBytes(100, 149, 237);
    static constexpr engine::Color DARK_RED = engine::Color::fromBytes(139, 0, 0);
    static constexpr engine::Color PINK = engine::Color::fromBytes(255, 192, 203);

    explicit InvSlot(std::string_view gridType);

    // Set by setupItem and cleared by setupSkill. The cell shares the item with its other holders,
    // and setupItem may change its equipped flag.
    InventoryItemPtr invItem;
    SkillPtr skill;
    // "SQUARE" selects the square layout and any other value the wide one.
    std::string gridType;
    // Decides which of the two pointers a press reports, so it must change together with them.
    bool isSkill = false;

    void setupItem(InventoryItemPtr item, std::string_view grid, bool inShop, bool isSelling);
    void setupSkill(SkillPtr learnable);

    // Emitted on a press with the held item; a press on a skill cell goes to skillSelected
    // instead.
    engine::Signal<InventoryItemPtr> itemSelected;
    engine::Signal<SkillPtr> skillSelected;

    [[nodiscard]] engine::Panel* background() const { return background_; }
    [[nodiscard]] engine::Label* nameLabel() const { return name_; }
    [[nodiscard]] engine::Label* subLabel() const { return sub_; }
    [[nodiscard]] engine::Label* equippedHeader() const { return equipped_; }
    [[nodiscard]] engine::Control* qtyBox() const { return qtyBox_; }
    [[nodiscard]] engine::Label* qtyLabel() const { return qtyLabel_; }
    [[nodiscard]] engine::Control* levelBox() const { return levelBox_; }
    [[nodiscard]] engine::Label* levelLabel() const { return levelLabel_; }
    [[nodiscard]] engine::Panel* equippableFrame() const { return frame_; }
    [[nodiscard]] engine::ColorRect* rarityStrip() const { return strip_; }
    [[nodiscard]] engine::TextureRect* itemPic() const { return pic_; }
    [[nodiscard]] engine::TextureRect* itemIcon() const { return icon_; }
    [[nodiscard]] engine::RichTextLabel* description() const { return desc_; }
    [[nodiscard]] MoneyPanel* moneyPanel() const { return money_; }

    void mouseEnter() override;
    void mouseExit() override;

private:
    void layout(bool wide);

    // Child nodes created in the constructor and kept for the cell's whole life; later calls only
    // move, fill, show or hide them.
    engine::Panel* background_ = nullptr;
    engine::ColorRect* strip_ = nullptr;
    engine::TextureRect* pic_ = nullptr;
    engine::TextureRect* icon_ = nullptr;
    engine::Control* levelBox_ = nullptr;
    engine::Label* levelLabel_ = nullptr;
    engine::Panel* frame_ = nullptr;
    engine::Label* equipped_ = nullptr;
    engine::Label* name_ = nullptr;
    engine::Label* sub_ = nullptr;
    engine::RichTextLabel* desc_ = nullptr;
    engine::Control* qtyBox_ = nullptr;
    engine::Label* qtyLabel_ = nullptr;
    MoneyPanel* money_ = nullptr;
};

}  // namespace game
