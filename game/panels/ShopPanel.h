#pragma once

// The shop front: how the player visits the nine keepers and the training arena. The hub opens
// it on a shop key (enterShop) and hears enterShopSignal and exitShopSignal; the character sheet
// uses it in inventory mode to equip from the backpack. It binds the talking keeper, lists the
// stock or the backpack in the grid, shows the picked item on the card, the comparison card and
// the viewer, offers each shop's service buttons and the shop chooser (one hour a switch), and
// carries out purchases, sales, skill lessons and equipping under the shops' rules.
//
// It lives at UILayer/ShopPanel of its screen: the item card finds it there.
//
// Node tree: "Backdrop", "Shopkeeper", "BackpackPanel", "ItemCanvasLayer" with "ItemPanel" and
// "ItemPanelCompare", "ItemDisplay", "EquipPanel", "ShopButtons" (the service row, group
// "shopButtons"), "SwitchShops" (the chooser and its "ButtonLeave"), "BuySkillPanel" with
// "SkillName", "TreeSketch" and "ButtonBuySkill", "ButtonBack", "ButtonExit", "Purse" with the gold and star MoneyPanels.

#include "game/framework/BaseScene.h"
#include "game/panels/ShopFrontHost.h"

#include "engine/core/NodeHandle.h"
#include "engine/core/Signal.h"
#include "engine/core/TaskSlot.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace engine {
class ColorRect;
class Label;
class TextureRect;
}  // namespace engine

namespace game {

class BackpackPanel;
class EquipPanel;
class ItemDisplay;
class ItemPanel;
class MoneyPanel;
class ServicePanel;
class Shopkeeper;

class ShopPanel : public BaseScene, public ShopFrontHost {
public:
    static constexpr std::string_view NODE_NAME = "ShopPanel";
    static constexpr std::string_view SHOP_BUTTONS = "shopButtons";
    static constexpr double APPEAR_TIME = 0.5;
    static constexpr double DISAPPEAR_TIME = 0.4;
    // How long the equipment preview shows after a purchase.
    static constexpr double PREVIEW_TIME = 1.6;

    struct ShopPhases {
        static constexpr std::string_view INTRO = "PhaseIntro";
        static constexpr std::string_view SHOPPING = "PhaseShopping";
    };

    struct Destination {
        std::string_view buttonName;
        std::string_view shopKey;
        std::string_view labelKey;
        std::string_view icon;
    };
    static const std::array<Destination, 10> DESTINATIONS;

    ShopPanel();
    ~ShopPanel() override;

    std::string shopName;
    std::string shopPhase = std::string(ShopPhases::INTRO);
    bool isShop = true;
    bool playerInShop = false;
    bool justSwitchedShop = false;
    bool firstMultiplayerVisit = false;
    InventoryItemPtr currentInvItem;
    SkillPtr selectedSkill;

    engine::Signal<> enterShopSignal;
    engine::Signal<> exitShopSignal;
    // How a switch spends its hour: the hosting screen's road for hours (which takes the hero
    // to the campfire when the day ends); the clock alone when nobody set one.
    std::function<void(int)> spendHours;

    void doStartSpecials() override;
    void onButtonPressed(JEXButton* button, const std::string& bName, const ButtonParams& bParams) override;

    void setupPanel();
    // Enters the shop of that key (a coroutine: the keeper comes on screen, then the row).
    void enterShop(std::string_view key);
    void showCharacterInventory();
    void setShopButtons();
    void doShowSwitchShops();
    void doSwitchShop(std::string_view key);
    void leaveShop();
    void continueLeaveShop();

    // --- trade ---
    void doTryShopping(bool buying);
    void doLearnSkills();
    void doBuyItem(const InventoryItemPtr& item);
    void doBuySkill();
    void doSellItem(const InventoryItemPtr& item);
    // Training once a day against the dummy, and the simulacrum rematch of a beaten champion.
    void doTraining();
    void showSimulcrumPanel();
    void hideSimulcrumPanel(std::int64_t championID);
    void showEquipPanel(const InventoryItem& item);

    // --- ShopFrontHost ---
    void doTransaction(const InventoryItemPtr& item, std::int64_t amount) override;
    void doEquip(const InventoryItemPtr& item, bool altHand) override;
    void updateBackpack() override;
    void itemSelected(const InventoryItemPtr& item) override;
    void skillSelected(const SkillPtr& skill) override;
    void shopSwitched(std::string_view panelType, bool newPrompt) override;

    [[nodiscard]] Shopkeeper* keeper() const { return keeper_; }
    [[nodiscard]] BackpackPanel* grid() const { return grid_; }
    [[nodiscard]] ItemPanel* itemCard() const { return card_; }
    [[nodiscard]] ItemPanel* compareCard() const { return compare_; }
    [[nodiscard]] ItemDisplay* itemDisplay() const { return display_; }
    [[nodiscard]] EquipPanel* equipPanel() const { return equip_; }
    [[nodiscard]] engine::Control* serviceRow() const { return row_; }
    [[nodiscard]] engine::Control* chooser() const { return chooser_; }
    [[nodiscard]] engine::Control* buySkillPanel() const { return buySkill_; }
    [[nodiscard]] JEXButton* buySkillButton() const { return buySkillButton_; }
    [[nodiscard]] bool entering() const { return entering_.running(); }
    // The player's gold and stars, shown while a shop is open.
    [[nodiscard]] MoneyPanel* goldPanel() const { return gold_; }
    [[nodiscard]] MoneyPanel* starsPanel() const { return stars_; }
    // The keeper's service panel open now (alchemy, talent reset, code entry…), or null.
    [[nodiscard]] ServicePanel* servicePanel() const { return service_.get(); }

private:
    void buildLayout();
    engine::Task<> doEnterShop(std::string key);
    engine::Task<> doLeaveShop();
    engine::Task<> previewForAWhile();
    void openServicePanel(std::string_view bName);
    // Hides the row and adds the panel as the one open service.
    template <typename P>
    P* openService(std::unique_ptr<P> panel);
    // The open service reported done: it goes and the row comes back.
    void closeService();
    // After the talent reset: when paid, the talents go and the sheet opens on TALENTS.
    void talentResetDone(bool doTalents);
    void refuse(std::vector<std::string> lines, bool angry = true);
    void sayWithPrompt(const std::string& answer, std::string_view prompt, bool angry);
    [[nodiscard]] std::string prompt(std::string_view kind) const;
    void refreshMiniPanel();
    void fadeBackdrop(bool in, double from = 0.0);

    engine::ColorRect* backdrop_ = nullptr;
    Shopkeeper* keeper_ = nullptr;
    BackpackPanel* grid_ = nullptr;
    ItemPanel* card_ = nullptr;
    ItemPanel* compare_ = nullptr;
    ItemDisplay* display_ = nullptr;
    EquipPanel* equip_ = nullptr;
    engine::Control* row_ = nullptr;
    engine::Control* chooser_ = nullptr;
    engine::Control* buySkill_ = nullptr;
    engine::Label* skillName_ = nullptr;
    engine::TextureRect* treeSketch_ = nullptr;
    JEXButton* buySkillButton_ = nullptr;
    JEXButton* back_ = nullptr;
    JEXButton* exit_ = nullptr;
    JEXButton* switchShops_ = nullptr;
    MoneyPanel* gold_ = nullptr;
    MoneyPanel* stars_ = nullptr;
    engine::NodeHandle<ServicePanel> service_;
    engine::TaskSlot entering_;
    engine::TaskSlot leaving_;
    engine::TaskSlot preview_;
    bool started_ = false;
};

}  // namespace game
