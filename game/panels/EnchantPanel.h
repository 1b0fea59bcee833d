#pragma once

// The magic shop's enchanting (a rune into a weapon) and the forge's forging (a blueprint into a
// weapon or an armour piece), and at both the unmaking of an enchanted item for gold: the item
// comes back plain and each of its rune and blueprints comes back as an item of its own.
//
// What a press charges is what the summary on screen shows: the pair (or the item offered for
// unmaking) and its price are worked out again at the press from the rows picked now, and a
// press that no longer matches what is shown changes nothing.
//
// Node tree (inside "Frame"): "YourGold" with "GoldPanel", "LargePicture", "ItemHeading" and
// "ItemIcon" over "ItemList" (rows "ItemRow"), "EnchantmentHeading" and "EnchantmentIcon" over
// "EnchantmentList" (rows "EnchantmentRow"), "ItemViewer", "EnchantmentViewer", "Summary",
// "ItemDescription", "EnchantmentDescription", "ButtonEnchant", "ButtonUnmake", "ButtonExit",
// "ButtonUnmakeYes", "ButtonUnmakeNo".

#include "game/characters/InventoryItem.h"
#include "game/panels/ServicePanel.h"

#include "engine/core/Signal.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class Control;
class RichTextLabel;
class ScrollContainer;
}  // namespace engine

namespace game {

class InventorySystem;
class ItemDisplay;
class MoneyPanel;

class EnchantPanel : public ServicePanel {
public:
    static constexpr std::string_view NODE_NAME = "EnchantPanel";
    static constexpr std::string_view ENCHANT_EMBLEM = "graphics/ui/services/enchanting.png";
    static constexpr std::string_view FORGE_EMBLEM = "graphics/ui/services/forging.png";
    static constexpr std::int64_t BLUEPRINT_TEMPLATE = 14001;
    static constexpr std::int64_t RUNE_TEMPLATE = 14002;
    static constexpr std::int64_t BASE_PRICE = 100;

    // What a pair would put into the item (0 for none).
    struct Enchantments {
        std::int64_t prefix = 0;
        std::int64_t suffix = 0;
        std::int64_t rune = 0;
        bool operator==(const Enchantments&) const = default;
    };

    enum class Verdict { ALLOWED, RUNE_BAD, RUNE_ALREADY, BLUEPRINT_ALREADY };
    struct Judgement {
        Verdict verdict = Verdict::ALLOWED;
        // The pair's enchantments after a blueprint moved to the free place.
        Enchantments pair;
    };

    // The pair rules: the item's own enchantments and whether it is unique or a sonic weapon,
    // against what the enchantment item brings (a sonic rune only into a sonic weapon).
    [[nodiscard]] static Judgement judge(const Enchantments& item, bool unique, bool sonicWeapon,
                                         const Enchantments& brings, bool sonicRune);
    // CRAFTSMAN's share of a price, halves away from nothing.
    [[nodiscard]] static std::int64_t craftsmanReduction(std::int64_t price, double craftsmanPercent);
    [[nodiscard]] static std::int64_t enchantPrice(std::int64_t itemGold, std::int64_t enchantmentGold,
                                                   double craftsmanPercent);
    [[nodiscard]] static std::int64_t unmakePrice(std::int64_t itemGold, double craftsmanPercent);
    // The pieces unmaking gives back, each with its own enchantment: a blueprint per prefix and
    // suffix, a rune for the rune.
    [[nodiscard]] static std::vector<InventoryItemPtr> unmadePieces(const InventoryItem& item);
    // Puts an unmade piece into the backpack: onto a stack only of identical pieces (same
    // kind, enchantment, level, rarity and price) with room left, else as an entry of its own.
    static InventoryItemPtr addPiece(InventorySystem& inventory, const InventoryItemPtr& piece);
    // The items the lists offer, in backpack order.
    [[nodiscard]] static std::vector<InventoryItemPtr> itemsFor(const InventorySystem& inventory, bool isForge);
    [[nodiscard]] static std::vector<InventoryItemPtr> enchantmentsFor(const InventorySystem& inventory, bool isForge);
    [[nodiscard]] static bool isEnchanted(const InventoryItem& item);

    EnchantPanel();
    ~EnchantPanel() override;

    bool isForge = false;
    std::int64_t finalCost = 0;
    bool unmakeOffer = false;

    engine::Signal<> enchantComplete;

    void setupPanel(Shopkeeper* shopKeeper, bool forge);
    void onButtonPressed(JEXButton* button, const std::string& bName, const ButtonParams& bParams) override;
    void hidePanel() override { enchantComplete.emit(); }

    // A row of either list, as a player's press picks it.
    void pickItem(std::size_t row);
    void pickEnchantment(std::size_t row);

    [[nodiscard]] const std::vector<InventoryItemPtr>& itemRows() const { return items_; }
    [[nodiscard]] const std::vector<InventoryItemPtr>& enchantmentRows() const { return enchantments_; }
    [[nodiscard]] std::optional<std::size_t> pickedItem() const { return itemRow_; }
    [[nodiscard]] std::optional<std::size_t> pickedEnchantment() const { return enchantmentRow_; }
    [[nodiscard]] engine::Label* summary() const { return summary_; }
    [[nodiscard]] engine::RichTextLabel* itemDescription() const { return itemDesc_; }
    [[nodiscard]] engine::RichTextLabel* enchantmentDescription() const { return enchantDesc_; }
    [[nodiscard]] JEXButton* enchantButton() const { return enchant_; }
    [[nodiscard]] JEXButton* unmakeButton() const { return unmake_; }
    [[nodiscard]] ItemDisplay* itemViewer() const { return itemViewer_; }
    [[nodiscard]] ItemDisplay* enchantmentViewer() const { return enchantViewer_; }
    // "DoForge" or "DoEnchant", the last flourish played over the finished item.
    [[nodiscard]] const std::string& lastFlourish() const { return lastFlourish_; }

private:
    // The offer on screen: what a press of ENCHANT/FORGE or of the unmake button would do.
    struct Offer {
        InventoryItemPtr item;
        InventoryItemPtr enchantment;
        Enchantments pair;
        std::int64_t price = 0;
        std::int64_t level = 0;
        bool allowed = false;
        bool operator==(const Offer&) const = default;
    };

    void showPanel();
    void introduction();
    void buildLists();
    void buildList(engine::Control* content, std::vector<InventoryItemPtr>& rows, bool enchantments);
    void summarise();
    // The ENCHANT/FORGE offer of the rows picked now; nothing when a row is missing.
    [[nodiscard]] std::optional<Offer> currentOffer(bool speak);
    [[nodiscard]] std::optional<Offer> currentUnmakeOffer() const;
    void refreshLabels();
    void doEnchant();
    void openUnmakeOffer();
    void doUnmake();
    void closeUnmakeOffer();
    void refuseCannotAfford();
    void forgetPicks();
    // The finished item's viewer swells and settles.
    void flourish(std::string_view name);
    [[nodiscard]] double craftsmanPercent() const;
    [[nodiscard]] std::string shopKey() const { return isForge ? "CYCLADIAN" : "LFK"; }

    MoneyPanel* gold_ = nullptr;
    engine::Label* yourGold_ = nullptr;
    engine::TextureRect* largePicture_ = nullptr;
    engine::Label* itemHeading_ = nullptr;
    engine::Label* enchantHeading_ = nullptr;
    engine::TextureRect* itemIcon_ = nullptr;
    engine::TextureRect* enchantIcon_ = nullptr;
    engine::ScrollContainer* itemList_ = nullptr;
    engine::ScrollContainer* enchantList_ = nullptr;
    engine::Control* itemContent_ = nullptr;
    engine::Control* enchantContent_ = nullptr;
    ItemDisplay* itemViewer_ = nullptr;
    ItemDisplay* enchantViewer_ = nullptr;
    engine::Label* summary_ = nullptr;
    engine::RichTextLabel* itemDesc_ = nullptr;
    engine::RichTextLabel* enchantDesc_ = nullptr;
    JEXButton* enchant_ = nullptr;
    JEXButton* unmake_ = nullptr;
    JEXButton* exit_ = nullptr;
    JEXButton* unmakeYes_ = nullptr;
    JEXButton* unmakeNo_ = nullptr;

    std::vector<InventoryItemPtr> items_;
    std::vector<InventoryItemPtr> enchantments_;
    std::optional<std::size_t> itemRow_;
    std::optional<std::size_t> enchantmentRow_;
    // What the buttons show now; a press acts only when the offer worked out again matches.
    std::optional<Offer> shown_;
    std::optional<Offer> shownUnmake_;
    bool leaving_ = false;
    std::string lastFlourish_;
};

}  // namespace game
