#pragma once

// The detail card of one item: name plate, quantity, picture, description, and the action
// buttons that hand a purchase, sale or equip to the shop front that owns the card (found at
// ShopFrontHost::PATH when pressed). A shop front owns two: the main card and the comparison
// card, which shows the equipped item of the same slot against the picked one.
//
// The same card is also a reward card (isRewardPanel): setupRewardPanel shows one reward
// entry after a delay, rescaled for the player's level; choosing it raises rewardGranted of
// SignalManager with the rescaled entry, then the card fades out.
//
// Node tree: "Content" (what set_visible acts on) with "Parchment", "HeaderPlate/Label",
// "EquippedHeader", "QtyBox/Label", "ItemPic", "ItemIcon", "Description", "MoneyLine"
// (a MoneyPanel), "StatLine" with "Icon" and "Label", "ButtonItemMain" (its currency icon as
// "ButtonItemMain/Currency"), "ButtonAltHand", "ButtonClose".

#include "game/characters/InventoryItem.h"
#include "game/globals/RewardEntry.h"

#include "engine/core/TaskSlot.h"
#include "engine/ui/Control.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {
class Label;
class Panel;
class RichTextLabel;
class TextureRect;
}  // namespace engine

namespace game {

class JEXButton;
class MoneyPanel;

class ItemPanel : public engine::Control {
public:
    static constexpr std::string_view NODE_NAME = "ItemPanel";
    static constexpr std::string_view BUTTON_SCENE = "ItemPanel";
    static constexpr engine::Vec2 SIZE{360, 520};

    struct PanelTypes {
        static constexpr std::string_view BUY = "BUY";
        static constexpr std::string_view SELL = "SELL";
        static constexpr std::string_view ENCHANT = "ENCHANT";
        static constexpr std::string_view COMPARE = "COMPARE";
        static constexpr std::string_view EQUIP = "EQUIP";
        static constexpr std::string_view REWARD = "REWARD";
    };

    // Parchment tints: normal, a penalty reward, the comparison card.
    static constexpr engine::Color PARCHMENT{0.91f, 0.84f, 0.68f, 1};
    static constexpr engine::Color PARCHMENT_RED{0.80f, 0.36f, 0.30f, 1};
    static constexpr engine::Color PARCHMENT_BLACK{0.10f, 0.09f, 0.08f, 1};
    static constexpr engine::Color PLATE{0.24f, 0.16f, 0.10f, 1};
    static constexpr engine::Color PLATE_RED{0.62f, 0.08f, 0.06f, 1};

    explicit ItemPanel(bool rewardPanel = false, std::string nodeName = std::string(NODE_NAME));
    ~ItemPanel() override;

    std::string panelType = std::string(PanelTypes::BUY);
    bool isRewardPanel = false;
    InventoryItemPtr invItem;
    std::optional<RewardEntry> reward;
    bool isComparePanel = false;
    bool sameItemEquipped = false;
    bool chosen = false;
    double entranceDelay = 0;
    std::int64_t shownPrice = 0;

    void setupItemPanel(InventoryItemPtr item, InventoryItemPtr compareItem = nullptr);
    void set_panel_type(std::string_view kind) { panelType = std::string(kind); }
    // Content only; the card itself stays.
    void set_visible(bool shown);
    void setupRewardPanel(RewardEntry entry, double delay);
    void doFadeOut();
    void doHidePanel() { set_visible(false); }

    // The entry as a reward card shows and grants it for a player of level `level`; a mobile
    // build other than the partner edition pays less gold and, from level 2, one star.
    [[nodiscard]] static RewardEntry rescaleReward(RewardEntry entry, std::int64_t level, bool mobileCut);
    // "BUY : 12g": the currency letter of an amount in that currency.
    [[nodiscard]] static std::string currencyLetter(std::string_view currency, std::int64_t amount);

    [[nodiscard]] engine::Control* content() const { return content_; }
    [[nodiscard]] JEXButton* mainButton() const { return main_; }
    [[nodiscard]] JEXButton* altHandButton() const { return alt_; }
    [[nodiscard]] JEXButton* closeButton() const { return close_; }
    [[nodiscard]] engine::Label* headerLabel() const { return headerLabel_; }
    [[nodiscard]] engine::Panel* headerPlate() const { return plate_; }
    [[nodiscard]] engine::Label* equippedHeader() const { return equipped_; }
    [[nodiscard]] engine::Control* qtyBox() const { return qtyBox_; }
    [[nodiscard]] engine::Label* qtyLabel() const { return qtyLabel_; }
    [[nodiscard]] engine::RichTextLabel* description() const { return desc_; }
    [[nodiscard]] engine::Panel* parchment() const { return parchment_; }
    [[nodiscard]] MoneyPanel* moneyLine() const { return money_; }
    [[nodiscard]] engine::Control* statLine() const { return statLine_; }
    [[nodiscard]] engine::Label* statLabel() const { return statLabel_; }
    [[nodiscard]] engine::TextureRect* statIcon() const { return statIcon_; }
    [[nodiscard]] engine::TextureRect* itemPic() const { return pic_; }
    [[nodiscard]] const std::string& lastAnimation() const { return lastAnimation_; }

private:
    void buildLayout();
    void setButtonProperties();
    void setCommonLayout();
    void showRewardEntry(const RewardEntry& entry, std::int64_t rawValueSign, bool plusPrefix);
    void onMainPressed();
    void onAltPressed();
    void onClosePressed();
    void play(std::string_view animation);
    engine::Task<> appearAfterDelay();

    engine::Control* content_ = nullptr;
    engine::Panel* parchment_ = nullptr;
    engine::Panel* plate_ = nullptr;
    engine::Label* headerLabel_ = nullptr;
    engine::Label* equipped_ = nullptr;
    engine::Control* qtyBox_ = nullptr;
    engine::Label* qtyLabel_ = nullptr;
    engine::TextureRect* pic_ = nullptr;
    engine::TextureRect* icon_ = nullptr;
    engine::RichTextLabel* desc_ = nullptr;
    MoneyPanel* money_ = nullptr;
    engine::Control* statLine_ = nullptr;
    engine::TextureRect* statIcon_ = nullptr;
    engine::Label* statLabel_ = nullptr;
    JEXButton* main_ = nullptr;
    JEXButton* alt_ = nullptr;
    JEXButton* close_ = nullptr;
    engine::TextureRect* mainCurrency_ = nullptr;
    bool penalty_ = false;
    std::string lastAnimation_;
    engine::TaskSlot appear_;
};

}  // namespace game
