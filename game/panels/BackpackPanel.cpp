/*
 * Turns one of three sources, a keeper's stock, the player's backpack or the learnable skills,
 * into filter buttons and a scrolling set of cells. setupPanel() chooses the source and mode,
 * updateBackpack() rebuilds the buttons and then the cells, and the button handlers change the
 * filter and rebuild what depends on it. The item lists are borrowed pointers into the keeper and
 * the hero, not copies. Buttons and cells are thrown away and remade instead of updated, and picks
 * and switches are passed on to the host.
 */
#include "game/panels/BackpackPanel.h"

#include "game/buttons/JEXButton.h"
#include "game/characters/GladiatorObject.h"
#include "game/characters/InventoryItem.h"
#include "game/characters/InventorySystem.h"
#include "game/globals/GameData.h"
#include "game/globals/GlobalVars.h"
#include "game/globals/SceneNames.h"
#include "game/globals/SettingsData.h"
#include "game/panels/InvSlot.h"
#include "game/panels/PanelKit.h"
#include "game/panels/ShopFrontHost.h"
#include "game/tomes/GameModes.h"
#include "game/tomes/TomeOfArtefacts.h"
#include "game/tomes/TomeOfShopKeepers.h"
#include "game/tomes/TomeOfSkills.h"
#include "game/tomes/TomeOfTalents.h"
#include "game/utils/JEXSoundManager.h"
#include "game/utils/TitleCase.h"

#include "engine/core/Log.h"
#include "engine/core/NodeHandle.h"
#include "engine/core/Translation.h"
#include "engine/core/Tween.h"
#include "engine/core/Utf8.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/ScrollContainer.h"
#include "engine/ui/TextureRect.h"

#include <algorithm>
#include <any>

namespace game {

namespace {

constexpr std::string_view CATEGORY_GROUP = "categorybuttons";
constexpr std::string_view SUB_CATEGORY_GROUP = "subcategorybuttons";
constexpr std::string_view MENU_GROUP = "menuButtons";
constexpr float FILTER_SIDE = 48;
constexpr float CELLS_X = 60;
constexpr float CELLS_Y = 108;
constexpr float GAP = 8;
constexpr double FADE_TIME = 0.2;
constexpr std::size_t TREE_BUTTONS = 5;  // "all" up to "theatrics"; the trees after are not offered

bool isArmourer(std::string_view shop) { return shop == "HECHAOS" || shop == "FOREST_BRAT" || shop == "CYCLADIAN"; }

// Translation keys are upper case while the filter names are not, so "all" is looked up as "ALL"
// before it is capitalised.
std::string titled(std::string_view key) { return TitleCase::capitalised(engine::tr(engine::utf8::asciiUpper(key))); }

}  // namespace

BackpackPanel::BackpackPanel() : engine::Control(std::string(NODE_NAME)) {
    using engine::HAlign;
    setSize(SIZE);
    setMouseFilter(engine::MouseFilter::IGNORE);
    auto* back = PanelKit::box(this, "Frame", {{0, 0}, SIZE});
    back->setMouseFilter(engine::MouseFilter::IGNORE);
    topBar_ = createChild<engine::Control>("TopBar");
    topBar_->setRect({{0, 0}, {SIZE.x, 48}});
    topBar_->setMouseFilter(engine::MouseFilter::IGNORE);
    gridButton_ = PanelKit::button(topBar_, std::string(BUTTON_SCENE), "ButtonGridView", {{6, 4}, {44, 44}}, 14);
    gridButton_->addToGroup(MENU_GROUP);
    switchButton_ = PanelKit::button(topBar_, std::string(BUTTON_SCENE), "ButtonSwitchBackpack", {{58, 4}, {180, 44}}, 16);
    switchButton_->addToGroup(MENU_GROUP);
    backpackIcon_ = PanelKit::picture(topBar_, "BackpackIcon", {{SIZE.x - 150, 6}, {40, 40}}, "graphics/ui/icons/icon_backpack.png");
    backpackIcon_->setStretchMode(engine::StretchMode::KEEP_ASPECT_CENTERED);
    backpackLabel_ = PanelKit::label(topBar_, "BackpackLabel", {{SIZE.x - 106, 6}, {100, 40}}, 15);
    categoryText_ = PanelKit::label(this, "CategoryText", {{248, 4}, {SIZE.x - 404, 44}}, 18, HAlign::CENTER, true);
    categoryText_->setVerticalAlignment(engine::VAlign::CENTER);
    categoryText_->setFontColor(PanelKit::HEADING);
    categoryColumn_ = createChild<engine::Control>("Categories");
    categoryColumn_->setRect({{CELLS_X, 54}, {SIZE.x - CELLS_X, FILTER_SIDE}});
    categoryColumn_->setMouseFilter(engine::MouseFilter::IGNORE);
    subCategoryColumn_ = createChild<engine::Control>("SubCategories");
    subCategoryColumn_->setRect({{6, CELLS_Y}, {FILTER_SIDE, SIZE.y - CELLS_Y}});
    subCategoryColumn_->setMouseFilter(engine::MouseFilter::IGNORE);
    scroll_ = createChild<engine::ScrollContainer>("ScrollContainer");
    scroll_->setRect({{CELLS_X, CELLS_Y}, {SIZE.x - CELLS_X - 8, SIZE.y - CELLS_Y - 8}});
    cellsHolder_ = scroll_->createChild<engine::Control>("Cells");
    // The height of 10 is only a start; addCell() sets it from the number of rows. The width is 16
    // less than that of the scroll area around it.
    cellsHolder_->setRect({{0, 0}, {SIZE.x - CELLS_X - 24, 10}});
    cellsHolder_->setMouseFilter(engine::MouseFilter::PASS);
    gridButton_->pressed.connect(tracker(), [this] {
        JEXSoundManager::get().playUI("button_click1");
        onGridButton();
    });
    switchButton_->pressed.connect(tracker(), [this] {
        JEXSoundManager::get().playUI("button_click1");
        doSwitchBackpack();
    });
}

BackpackPanel::~BackpackPanel() = default;

void BackpackPanel::ready() {
    engine::Control::ready();
    // Reads the saved grid choice once only, so a second ready() does not overwrite a layout
    // picked since.
    if (started_) return;
    started_ = true;
    GlobalVars& gv = GlobalVars::get();
    const bool square = gv.settingsBound() && gv.settings().useGridInShops;
    gridType = std::string(square ? GridTypes::SQUARE : GridTypes::WIDE);
    setGridIcon();
}

// Only "PLAYER" is told apart from other names: it opens the backpack for selling. For the rest
// the shop is taken from lastShopName, not from sName. "TRAINING_ARENA" returns at once and leaves
// the panel as it was.
void BackpackPanel::setupPanel(std::string_view sName) {
    if (sName == "TRAINING_ARENA") return;
    GlobalVars& gv = GlobalVars::get();
    inShop = gv.currentSceneName != SceneNames::CHARACTER_PANEL_SCENE;
    // Starts transparent so that the fade played by showPanel() has no visible jump. Outside a
    // shop there is no fade, so the opacity is left alone.
    if (inShop) setModulate({1, 1, 1, 0});
    GladiatorObject* hero = currentPlayer();
    switchButton_->set_btn_enabled(true);
    switchButton_->show();
    // In these three shops an automaton hero cannot use the switch button; it stays visible but
    // disabled.
    if (inShop && isArmourer(gv.lastShopName) && hero && hero->checkIsAutomaton()) switchButton_->set_btn_enabled(false);
    if (sName == "PLAYER") {
        shopName = "PLAYER";
        panelType = std::string(PanelTypes::SELL);
        switchButton_->setText(engine::tr("SHOP_ITEMS"));
    } else {
        shopName = gv.lastShopName;
        panelType = std::string(PanelTypes::BUY);
        switchButton_->setText(engine::tr("MY_ITEMS"));
    }
    if (!inShop) {
        switchButton_->set_btn_enabled(false);
        switchButton_->hide();
    }
    // Cleared first, so that with no game or no keeper the list is null instead of pointing at the
    // previous shop's stock. buildItemCells() then makes no cells.
    fullShopInventory = nullptr;
    if (GameData* game = currentGame())
        if (ShopKeeper* keeper = game->getShopKeeper(gv.lastShopName)) fullShopInventory = &keeper->inventory;
    std::vector<InventoryItemPtr>* backpack = hero && hero->myInventory ? &hero->myInventory->invItems : nullptr;
    itemList = checkPlayerIsSelling() ? backpack : fullShopInventory;
    // Every setup leaves the skill mode, and this must come before updateBackpack(), which
    // branches on it. The host is told last, when the buttons and cells already match the new
    // mode.
    isLearnSkillsPanel = false;
    updateBackpack();
    if (host) host->shopSwitched(panelType, false);
}

// Entering the mode resets the filter to "all" and fetches the skills before the cells are built
// from them. Leaving it rebuilds the item view from the list that setupPanel() chose.
void BackpackPanel::setAsLearnSkillsPanel(bool learn) {
    isLearnSkillsPanel = learn;
    if (learn) {
        talentTree = "all";
        currentCategory = "all";
        drawSkills();
    }
    updateBackpack();
}

void BackpackPanel::drawSkills() { learnableSkills = TomeOfSkills::getAllSkills(talentTree, false, true); }

void BackpackPanel::updateBackpack() {
    if (isLearnSkillsPanel) {
        setupTreeButtons();
        topBar_->hide();
        subCategoryColumn_->hide();
        setCategoryText();
        rebuildCells();
        return;
    }
    topBar_->show();
    subCategoryColumn_->show();
    // The buttons come before the cells because setupButtons() also settles the current category
    // and sub-category that the cells are filtered by.
    setupButtons();
    rebuildCells();
    setGridIcon();
    backpackLabel_->setText({});
}

// The icon name serves twice, as the picture's file name and as the key of the tooltip. The
// position counts from 1 and is captured by value, so a button refers to a place in categories or
// subCategories, and those lists must be rebuilt together with the buttons.
JEXButton* BackpackPanel::makeFilterButton(engine::Control* parent, std::string name, std::string_view group,
                                           std::string_view icon, engine::Vec2 at, std::size_t position, bool sub) {
    JEXButton* b = PanelKit::button(parent, std::string(BUTTON_SCENE), std::move(name), {at, {FILTER_SIDE, FILTER_SIDE}}, 12);
    b->addToGroup(group);
    b->setIconPath(std::string(ICONS) + std::string(icon) + ".png");
    b->params = {std::any(static_cast<int>(position))};
    b->setTooltipText(titled(icon));
    b->pressed.connect(tracker(), [this, position, sub] {
        JEXSoundManager::get().playUI("button_click1");
        if (sub) onSubCategory(position);
        else onCategory(position);
    });
    return b;
}

void BackpackPanel::setupButtons() {
    // Old buttons are hidden as well as queued, because they can still be children until they are
    // freed; categoryButtons() and subCategoryButtons() tell live ones by visibility. Freeing is
    // queued because the button being pressed may be among them: its handler leads here through
    // onCategory().
    for (engine::Node* n : categoryColumn_->getChildren()) {
        n->hide();
        n->queueFree();
    }
    for (engine::Node* n : subCategoryColumn_->getChildren()) {
        n->hide();
        n->queueFree();
    }
    categories.clear();
    for (auto c : TomeOfShopKeepers::getShopKeeperItemCategories(shopName)) categories.emplace_back(c);
    // When buying, the shop's own kind replaces whatever category was set before. When selling, a
    // category already chosen is kept; an empty one becomes the first category on the character
    // sheet, or "all" in a shop.
    const bool buying = panelType == PanelTypes::BUY;
    if (buying) {
        const std::string_view kind = TomeOfShopKeepers::getShopItemKind(shopName);
        currentCategory = std::string(kind);
    } else if (!inShop && currentCategory.empty() && !categories.empty()) {
        currentCategory = categories.front();
    } else if (currentCategory.empty()) {
        currentCategory = "all";
    }
    // A single category leaves nothing to choose, so it gets no button.
    if (categories.size() > 1)
        for (std::size_t i = 0; i < categories.size(); ++i)
            makeFilterButton(categoryColumn_, "ButtonCategory" + std::to_string(i + 1), CATEGORY_GROUP, categories[i],
                             {static_cast<float>(i) * (FILTER_SIDE + GAP), 0}, i + 1, false);
    subCategories.clear();
    if (buying) {
        for (auto s : TomeOfShopKeepers::getInvItemSubTypes(shopName)) subCategories.emplace_back(s);
    } else {
        for (auto s : TomeOfShopKeepers::getShopKeeperItemSubCategories(currentCategory, shopName)) subCategories.emplace_back(s);
    }
    // Removed before the default below is picked, so that "potion" cannot become the default by
    // being first in the list.
    if (GameModes::get().isMultiplayer()) std::erase(subCategories, "potion");
    // The player's last pick wins, which keeps the filter across rebuilds such as a call of
    // updateBackpack(). Without a pick the first sub-category is used, or "all" when there are
    // none.
    currentSubCategory = !lastItemSubCategory.empty() ? lastItemSubCategory
                         : subCategories.empty()      ? std::string("all")
                                                      : subCategories.front();
    // Under "all" in the backpack only the first sub-category is offered: a list of six still
    // gives one button. The list itself stays whole.
    const bool onlyFirst = currentCategory == "all" && !buying;
    for (std::size_t i = 0; i < subCategories.size(); ++i) {
        if (onlyFirst && i > 0) break;
        makeFilterButton(subCategoryColumn_, "ButtonSubCategory" + std::to_string(i + 1), SUB_CATEGORY_GROUP, subCategories[i],
                         {0, static_cast<float>(i) * (FILTER_SIDE + GAP)}, i + 1, true);
    }
    setCategoryText();
}

void BackpackPanel::setupTreeButtons() {
    for (engine::Node* n : categoryColumn_->getChildren()) {
        n->hide();
        n->queueFree();
    }
    categories.clear();
    // The first five trees are taken in the order given, so that order decides which ones are
    // offered.
    for (const auto& tree : TomeOfTalents::getAllTalentTrees()) {
        if (categories.size() == TREE_BUTTONS) break;
        categories.push_back(tree);
    }
    if (currentCategory.empty() && !categories.empty()) currentCategory = categories.front();
    for (std::size_t i = 0; i < categories.size(); ++i)
        makeFilterButton(categoryColumn_, "ButtonCategory" + std::to_string(i + 1), CATEGORY_GROUP, categories[i],
                         {static_cast<float>(i) * (FILTER_SIDE + GAP), 0}, i + 1, false);
}

void BackpackPanel::setCategoryText() {
    if (isLearnSkillsPanel) {
        categoryText_->setText(engine::tr("LEARN_SKILL") + " : " + titled(talentTree));
        return;
    }
    // Whose list, the kind and the sub-kind, in each language's order and punctuation.
    std::string text = engine::format(engine::tr(panelType == PanelTypes::BUY ? "BACKPACK_SHOP_KIND" : "BACKPACK_YOUR_KIND"),
                                      {titled(currentCategory), titled(currentSubCategory)});
    // The backpack with no filter at all gets a plain title in place of "all" named twice.
    if (panelType != PanelTypes::BUY && currentCategory == "all" && currentSubCategory == "all")
        text = TitleCase::capitalised(engine::tr("ALL_ITEMS"));
    categoryText_->setText(text);
}

void BackpackPanel::setGridIcon() {
    // The icon shows the layout in use, not the one a press would bring.
    gridButton_->setIconPath(std::string(ICONS) + (gridType == GridTypes::SQUARE ? "grid.png" : "wide.png"));
}

void BackpackPanel::onGridButton() {
    gridType = std::string(gridType == GridTypes::SQUARE ? GridTypes::WIDE : GridTypes::SQUARE);
    GlobalVars& gv = GlobalVars::get();
    if (gv.settingsBound()) {
        gv.settings().useGridInShops = gridType == GridTypes::SQUARE;
        // A failed save is only logged; the new layout still applies to this panel.
        if (!gv.settings().saveSettings()) engine::log("The grid choice could not be saved");
    }
    setGridIcon();
    // A cell receives its grid type when it is made, so a change of layout needs new cells.
    rebuildCells();
}

void BackpackPanel::onCategory(std::size_t position) {
    if (position == 0 || position > categories.size()) return;
    // Must be cleared before setupButtons(), which would otherwise carry the old sub-category over
    // into the new category.
    lastItemSubCategory.clear();
    currentCategory = categories[position - 1];
    if (isLearnSkillsPanel) {
        talentTree = currentCategory;
        drawSkills();
    } else {
        setupButtons();
    }
    rebuildCells();
    // setupButtons() has already set the text for items; the skill branch relies on this call.
    setCategoryText();
}

void BackpackPanel::onSubCategory(std::size_t position) {
    if (position == 0 || position > subCategories.size()) return;
    currentSubCategory = subCategories[position - 1];
    // Remembered apart from currentSubCategory, because setupButtons() works that one out anew
    // each time. A new category, a switch of lists or hidePanel() forgets it.
    lastItemSubCategory = currentSubCategory;
    rebuildCells();
    setCategoryText();
}

void BackpackPanel::rebuildCells() {
    for (InvSlot* c : cells_) {
        c->hide();
        c->queueFree();
    }
    cells_.clear();
    if (isLearnSkillsPanel)
        buildSkillCells();
    else
        buildItemCells();
    scroll_->setScrollVertical(0);
}

// Places a cell by the number already held, so it must be called once per cell in display order.
// The sixth square cell has index 5 and lands in column 1, row 1, both counted from 0. Rows are
// rounded up: 6 cells at 4 a row give (6 + 3) / 4 = 2. The grid type is read from the cell and not
// the panel, since skill cells are wide whatever the panel uses.
void BackpackPanel::addCell(InvSlot* cell) {
    const std::size_t i = cells_.size();
    const bool square = cell->gridType == GridTypes::SQUARE;
    const std::size_t perRow = square ? SQUARE_PER_ROW : 1;
    const engine::Vec2 size = square ? InvSlot::SQUARE_SIZE : InvSlot::WIDE_SIZE;
    cell->setPosition({static_cast<float>(i % perRow) * (size.x + GAP), static_cast<float>(i / perRow) * (size.y + GAP)});
    cells_.push_back(cell);
    const std::size_t rows = (cells_.size() + perRow - 1) / perRow;
    cellsHolder_->setSize({cellsHolder_->getSize().x, static_cast<float>(rows) * (size.y + GAP)});
}

void BackpackPanel::buildItemCells() {
    if (itemList == nullptr || itemList->empty()) return;
    const bool selling = checkPlayerIsSelling();
    // Copied: a pick may change the list while the cells are made.
    const std::vector<InventoryItemPtr> items = *itemList;
    for (const auto& item : items) {
        if (!item) continue;
        // Items marked buyBack appear under "all" even when the sub-category does not match them.
        const bool match = TomeOfArtefacts::checkItemSubCategory(*item, currentCategory, currentSubCategory) ||
                           (item->buyBack && currentCategory == "all");
        if (!match) continue;
        // Only a keeper's stock counts here, and only items that pass the filter: a cost of 1 or
        // 10 asks for a restock, 0 or 11 does not.
        if (!selling && item->itemGoldCost >= 1 && item->itemGoldCost <= 10) restockRequired = true;
        auto* cell = cellsHolder_->addChild(std::make_unique<InvSlot>(gridType));
        cell->setupItem(item, gridType, inShop, selling);
        // The host is looked up at the moment of the pick, so one set after the cells were made is
        // still reached, and with none the pick is dropped.
        cell->itemSelected.connect(tracker(), [this](InventoryItemPtr picked) {
            if (host) host->itemSelected(picked);
        });
        addCell(cell);
    }
    if (restockRequired)
        if (GameData* game = currentGame()) game->doStockShops(true);
}

void BackpackPanel::buildSkillCells() {
    const GladiatorObject* hero = currentPlayer();
    const bool multiplayer = GameModes::get().isMultiplayer();
    for (const auto& skill : learnableSkills) {
        if (!skill) continue;
        // Skills the hero already knows are left out. Without a hero or a skill set there is
        // nothing to compare with, so the full list is shown.
        if (hero && hero->mySkills && hero->mySkills->checkForSkill(skill->ID)) continue;
        if (multiplayer && TomeOfSkills::skillKey(static_cast<int>(skill->ID)) == "SWITCH_WEAPON") continue;
        auto* cell = cellsHolder_->addChild(std::make_unique<InvSlot>(GridTypes::WIDE));
        cell->setupSkill(skill);
        cell->skillSelected.connect(tracker(), [this](SkillPtr picked) {
            if (host) host->skillSelected(picked);
        });
        addCell(cell);
    }
}

// The fade is for shops only, matching setupPanel(), which makes the panel transparent only there.
void BackpackPanel::showPanel() {
    show();
    if (inShop) play("FadeIn");
}

// In a shop the panel stays visible during the fade and is hidden by play() at the end, so the
// host hears of the switch before the panel is gone. Outside a shop this call does not hide it.
void BackpackPanel::hidePanel() {
    lastItemSubCategory.clear();
    if (host) host->shopSwitched(panelType, true);
    if (inShop) play("FadeIn", true);
}

// The host is told twice: by setupPanel() with false, then here with true. By then panelType
// already holds the new mode.
void BackpackPanel::doSwitchBackpack() {
    lastItemSubCategory.clear();
    if (panelType == PanelTypes::BUY)
        setupPanel("PLAYER");
    else
        setupPanel(GlobalVars::get().lastShopName);
    if (host) host->shopSwitched(panelType, true);
}

std::vector<JEXButton*> BackpackPanel::categoryButtons() const {
    std::vector<JEXButton*> out;
    for (engine::Node* n : categoryColumn_->getChildren())
        if (auto* b = dynamic_cast<JEXButton*>(n); b && b->isVisible()) out.push_back(b);
    return out;
}

std::vector<JEXButton*> BackpackPanel::subCategoryButtons() const {
    std::vector<JEXButton*> out;
    // In skill mode the whole column is hidden while its item buttons may still be marked visible
    // themselves, so the column is checked first.
    if (!subCategoryColumn_->isVisible()) return out;
    for (engine::Node* n : subCategoryColumn_->getChildren())
        if (auto* b = dynamic_cast<JEXButton*>(n); b && b->isVisible()) out.push_back(b);
    return out;
}

// The name is only recorded for lastAnimation(); whatever it is, the same 0.2 second fade runs,
// from 1 to 0 when backwards.
void BackpackPanel::play(std::string_view animation, bool backwards) {
    lastAnimation_ = std::string(animation) + (backwards ? " backwards" : "");
    // The handle lets a step find out that the panel is gone and do nothing, where a plain pointer
    // would dangle.
    engine::NodeHandle<BackpackPanel> self(this);
    auto tween = createTween();
    tween->tweenValue<float>(
        [self, backwards](float a) {
            if (auto* p = self.get()) {
                p->setModulate({1, 1, 1, a});
                // The direction has to be checked too, because a forward fade starts from 0 and
                // would otherwise hide the panel it is meant to show.
                if (backwards && a <= 0.0f) p->hide();
            }
        },
        backwards ? 1.0f : 0.0f, backwards ? 0.0f : 1.0f, FADE_TIME);
}

}  // namespace game
