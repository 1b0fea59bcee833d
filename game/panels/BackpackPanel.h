#pragma once

// The scrolling list of cells inside the shop front: a keeper's stock ("BUY"), the player's
// backpack ("SELL", also the character sheet's inventory), or the skills the training arena
// teaches. Category and sub-category buttons filter it, the grid button switches between
// square cells (4 a row) and wide ones (1 a row), and the switch button turns between the
// stock and the backpack. A picked cell goes to the host (the shop front).
//
// Node tree: "TopBar" with "ButtonGridView", "ButtonSwitchBackpack", "BackpackIcon",
// "BackpackLabel"; "CategoryText"; "Categories" (buttons "ButtonCategory1".."N", group
// "categorybuttons"); "SubCategories" ("ButtonSubCategory1".."N", group
// "subcategorybuttons"); "ScrollContainer/Cells" holding the InvSlot cells.

#include "game/characters/InventoryItem.h"
#include "game/characters/Skill.h"

#include "engine/ui/Control.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Label;
class ScrollContainer;
class TextureRect;
}  // namespace engine

namespace game {

class InvSlot;
class JEXButton;
class ShopFrontHost;

class BackpackPanel : public engine::Control {
public:
    static constexpr std::string_view NODE_NAME = "BackpackPanel";
    static constexpr std::string_view BUTTON_SCENE = "BackpackPanel";
    static constexpr std::string_view ICONS = "graphics/ui/icons/inventoryTypeIcons/";
    static constexpr engine::Vec2 SIZE{680, 610};
    static constexpr int SQUARE_PER_ROW = 4;

    struct PanelTypes {
        static constexpr std::string_view BUY = "BUY";
        static constexpr std::string_view SELL = "SELL";
        static constexpr std::string_view ENCHANT = "ENCHANT";
        static constexpr std::string_view COMPARE = "COMPARE";
    };
    struct GridTypes {
        static constexpr std::string_view SQUARE = "SQUARE";
        static constexpr std::string_view WIDE = "WIDE";
    };

    BackpackPanel();
    ~BackpackPanel() override;

    // The owner that hears picks and switches; set before setupPanel.
    ShopFrontHost* host = nullptr;

    std::string panelType = std::string(PanelTypes::BUY);
    std::string gridType = std::string(GridTypes::WIDE);
    bool isLearnSkillsPanel = false;
    std::string shopName;
    bool inShop = true;
    std::vector<InventoryItemPtr>* itemList = nullptr;
    std::vector<InventoryItemPtr>* fullShopInventory = nullptr;
    std::vector<SkillPtr> learnableSkills;
    std::string talentTree = "all";
    std::vector<std::string> categories;
    std::vector<std::string> subCategories;
    std::string currentCategory;
    std::string currentSubCategory;
    std::string lastItemSubCategory;
    bool restockRequired = false;

    void ready() override;
    void setupPanel(std::string_view sName);
    void setAsLearnSkillsPanel(bool learn);
    void updateBackpack();
    void showPanel();
    void hidePanel();
    void doSwitchBackpack();
    [[nodiscard]] bool checkPlayerIsSelling() const { return panelType == PanelTypes::SELL; }

    // Button presses (also reached by the buttons' own signals).
    void onGridButton();
    void onCategory(std::size_t position);     // counted from 1
    void onSubCategory(std::size_t position);  // counted from 1

    [[nodiscard]] const std::vector<InvSlot*>& cells() const { return cells_; }
    [[nodiscard]] engine::Label* categoryText() const { return categoryText_; }
    [[nodiscard]] JEXButton* gridButton() const { return gridButton_; }
    [[nodiscard]] JEXButton* switchButton() const { return switchButton_; }
    [[nodiscard]] engine::ScrollContainer* scroll() const { return scroll_; }
    [[nodiscard]] std::vector<JEXButton*> categoryButtons() const;
    [[nodiscard]] std::vector<JEXButton*> subCategoryButtons() const;
    [[nodiscard]] const std::string& lastAnimation() const { return lastAnimation_; }

private:
    void setupButtons();
    void setupTreeButtons();
    void rebuildCells();
    void buildItemCells();
    void buildSkillCells();
    void drawSkills();
    void setCategoryText();
    void setGridIcon();
    void addCell(InvSlot* cell);
    JEXButton* makeFilterButton(engine::Control* parent, std::string name, std::string_view group,
                                std::string_view icon, engine::Vec2 at, std::size_t position, bool sub);
    void play(std::string_view animation, bool backwards = false);

    engine::Control* topBar_ = nullptr;
    JEXButton* gridButton_ = nullptr;
    JEXButton* switchButton_ = nullptr;
    engine::TextureRect* backpackIcon_ = nullptr;
    engine::Label* backpackLabel_ = nullptr;
    engine::Label* categoryText_ = nullptr;
    engine::Control* categoryColumn_ = nullptr;
    engine::Control* subCategoryColumn_ = nullptr;
    engine::ScrollContainer* scroll_ = nullptr;
    engine::Control* cellsHolder_ = nullptr;
    std::vector<InvSlot*> cells_;
    std::string lastAnimation_;
    bool started_ = false;
};

}  // namespace game
