/*
 * Runs an item card that serves as a shop card, an equipment card, a comparison card or a reward
 * card. setupItemPanel fills it from an item, then setButtonProperties chooses the buttons and
 * price from panelType, and setCommonLayout applies the reward or comparison look over that.
 * setupRewardPanel builds an item or a rescaled amount from a reward entry and reveals the card
 * after a delay. Presses go to the shop front host, except on a reward card, which emits the
 * reward through SignalManager. The members invItem, reward and shownPrice carry what was
 * displayed to the press handlers.
 */
#include "game/panels/ItemPanel.h"

#include "game/buttons/JEXButton.h"
#include "game/characters/GladiatorObject.h"
#include "game/characters/InventorySystem.h"
#include "game/globals/GameBuilds.h"
#include "game/globals/GameData.h"
#include "game/globals/GlobalVars.h"
#include "game/globals/SceneNames.h"
#include "game/globals/SignalManager.h"
#include "game/panels/MoneyPanel.h"
#include "game/panels/PanelKit.h"
#include "game/panels/ShopFrontHost.h"
#include "game/tomes/MoneyTypes.h"
#include "game/tomes/TomeOfArtefacts.h"
#include "game/tomes/TomeOfKnowledge.h"
#include "game/tomes/TomeOfRewards.h"
#include "game/utils/DecimalRounding.h"
#include "game/utils/JEXSoundManager.h"

#include "engine/core/Log.h"
#include "engine/core/NodeHandle.h"
#include "engine/core/SceneTree.h"
#include "engine/core/Translation.h"
#include "engine/core/Tween.h"
#include "engine/core/Utf8.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/RichText.h"
#include "engine/ui/RichTextLabel.h"
#include "engine/ui/TextureRect.h"

#include <algorithm>
#include <cmath>
#include <variant>

namespace game {

namespace {

using RT = TomeOfRewards::RewardTypes;

constexpr double APPEAR_STEP = 0.05;
constexpr double FADE_TIME = 0.3;
constexpr engine::Color DARK_TEXT{0.16f, 0.11f, 0.07f, 1};

// Every scene except the character panel counts as a shop. Only there does setupItemPanel switch
// an ordinary card to equipping.
bool inShop() { return GlobalVars::get().currentSceneName != SceneNames::CHARACTER_PANEL_SCENE; }

// Rewards are cut only on a mobile build where QUORVEL is not set.
bool mobileCut() {
    const GlobalVars& gv = GlobalVars::get();
    return GameBuilds::isMobile(gv.gameBuild) && !gv.QUORVEL;
}

// Gives the entry's first value with its fraction kept, which the sign and below-one tests in
// setupRewardPanel depend on. An entry without values counts as 0.
double rawValue(const RewardEntry& e) {
    if (e.values.empty()) return 0;
    if (const auto* d = std::get_if<double>(&e.values[0])) return *d;
    return static_cast<double>(e.wholeAt(1));
}

// Text that is not a valid colour gives opaque white.
engine::Color hexColour(std::string_view hex) {
    return engine::colorFromRgba(engine::parseHexColor(hex).value_or(0xFFFFFFFF));
}

// How many of this item (by table id) the gladiator holds.
std::int64_t ownedCount(const GladiatorObject& hero, const InventoryItem& item) {
    // Adds up quantities over separate stacks: stacks of 3 and 2 with the same id give 5. No
    // inventory counts as 0.
    std::int64_t n = 0;
    if (!hero.myInventory) return 0;
    for (const auto& i : hero.myInventory->invItems)
        if (i && i->ID == item.ID) n += i->itemCurrentQty;
    return n;
}

}  // namespace

// Returns null when there is no tree, no current scene, or no node at PATH that is a
// ShopFrontHost, so callers must test the result.
ShopFrontHost* ShopFrontHost::find(const engine::SceneTree* tree) {
    if (tree == nullptr || tree->getCurrentScene() == nullptr) return nullptr;
    return dynamic_cast<ShopFrontHost*>(tree->getCurrentScene()->getNode(PATH));
}

// The card starts with its content hidden; a setup call must fill it before there is anything to
// show.
ItemPanel::ItemPanel(bool rewardPanel, std::string nodeName) : engine::Control(std::move(nodeName)) {
    isRewardPanel = rewardPanel;
    if (rewardPanel) panelType = std::string(PanelTypes::REWARD);
    setSize(SIZE);
    setMouseFilter(engine::MouseFilter::IGNORE);
    buildLayout();
    content_->hide();
}

ItemPanel::~ItemPanel() = default;

// Creates all child nodes once. The names "Content", "ItemIcon" and "ItemPic" are used again as
// paths in setupItemPanel, so renaming a node here means changing those paths as well.
void ItemPanel::buildLayout() {
    using engine::HAlign;
    content_ = createChild<engine::Control>("Content");
    content_->setRect({{0, 0}, SIZE});
    content_->setMouseFilter(engine::MouseFilter::IGNORE);
    parchment_ = PanelKit::box(content_, "Parchment", {{0, 0}, SIZE});
    parchment_->setBackgroundColor(PARCHMENT);
    parchment_->setBorder({0.45f, 0.30f, 0.16f, 1}, 3);
    // The card's surface takes mouse clicks itself, while the outer control and the decorations on
    // top ignore them.
    parchment_->setMouseFilter(engine::MouseFilter::STOP);
    plate_ = PanelKit::box(content_, "HeaderPlate", {{10, 10}, {SIZE.x - 62, 46}});
    plate_->setBackgroundColor(PLATE);
    plate_->setMouseFilter(engine::MouseFilter::IGNORE);
    headerLabel_ = PanelKit::label(plate_, "Label", {{6, 4}, {SIZE.x - 74, 38}}, 18, HAlign::CENTER, true);
    headerLabel_->setVerticalAlignment(engine::VAlign::CENTER);
    headerLabel_->setAutowrap(true);
    // Placed at y -30, so this heading stands above the card's top edge and not on it.
    equipped_ = PanelKit::label(content_, "EquippedHeader", {{0, -30}, {SIZE.x, 28}}, 18, HAlign::CENTER, true);
    equipped_->setText(engine::tr("EQUIPPED"));
    equipped_->setFontColor({0.55f, 1.0f, 0.55f, 1});
    pic_ = PanelKit::picture(content_, "ItemPic", {{16, 66}, {120, 120}}, {});
    pic_->setStretchMode(engine::StretchMode::KEEP_ASPECT_CENTERED);
    pic_->setMouseFilter(engine::MouseFilter::IGNORE);
    icon_ = PanelKit::picture(content_, "ItemIcon", {{16, 66}, {34, 34}}, {});
    icon_->setStretchMode(engine::StretchMode::KEEP_ASPECT_CENTERED);
    icon_->setMouseFilter(engine::MouseFilter::IGNORE);
    auto* qty = PanelKit::box(content_, "QtyBox", {{92, 156}, {54, 30}});
    qty->setBackgroundColor({0.16f, 0.12f, 0.08f, 0.95f});
    qty->setMouseFilter(engine::MouseFilter::IGNORE);
    qtyBox_ = qty;
    qtyLabel_ = PanelKit::label(qty, "Label", {{2, 2}, {50, 26}}, 16, HAlign::CENTER, true);
    money_ = content_->addChild(std::make_unique<MoneyPanel>(engine::Vec2{190, 40}, 22));
    money_->setName("MoneyLine");
    money_->setPosition({150, 100});
    money_->label()->setFontColor(DARK_TEXT);
    money_->label()->setOutlineSize(0);
    statLine_ = content_->createChild<engine::Control>("StatLine");
    statLine_->setRect({{150, 96}, {200, 48}});
    statLine_->setMouseFilter(engine::MouseFilter::IGNORE);
    statIcon_ = PanelKit::picture(statLine_, "Icon", {{0, 0}, {44, 44}}, {});
    statIcon_->setStretchMode(engine::StretchMode::KEEP_ASPECT_CENTERED);
    statIcon_->setMouseFilter(engine::MouseFilter::IGNORE);
    statLabel_ = PanelKit::label(statLine_, "Label", {{50, 0}, {150, 44}}, 20, HAlign::LEFT, true);
    statLabel_->setVerticalAlignment(engine::VAlign::CENTER);
    statLabel_->setFontColor(DARK_TEXT);
    statLabel_->setOutlineSize(0);
    statLabel_->setAutowrap(true);
    desc_ = content_->createChild<engine::RichTextLabel>("Description");
    desc_->setRect({{16, 196}, {SIZE.x - 32, 210}});
    desc_->setFontSize(14);
    desc_->setDefaultColor(DARK_TEXT);
    desc_->setMouseFilter(engine::MouseFilter::IGNORE);
    alt_ = PanelKit::button(content_, std::string(BUTTON_SCENE), "ButtonAltHand", {{16, 414}, {SIZE.x - 32, 40}}, 16);
    main_ = PanelKit::button(content_, std::string(BUTTON_SCENE), "ButtonItemMain", {{16, 462}, {SIZE.x - 32, 46}}, 18);
    // The button is SIZE.x - 32 wide; starting 44 before its right end, the 32 wide icon leaves a
    // margin of 12.
    mainCurrency_ = PanelKit::picture(main_, "Currency", {{SIZE.x - 32 - 44, 7}, {32, 32}}, {});
    mainCurrency_->setStretchMode(engine::StretchMode::KEEP_ASPECT_CENTERED);
    mainCurrency_->setMouseFilter(engine::MouseFilter::IGNORE);
    close_ = PanelKit::button(content_, std::string(BUTTON_SCENE), "ButtonClose", {{SIZE.x - 48, 14}, {38, 38}}, 16);
    close_->setText("X");
    main_->pressed.connect(tracker(), [this] { onMainPressed(); });
    alt_->pressed.connect(tracker(), [this] { onAltPressed(); });
    close_->pressed.connect(tracker(), [this] { onClosePressed(); });
}

// Switches only the content and not this node, so the card can be emptied from view while the node
// itself stays visible.
void ItemPanel::set_visible(bool shown) { content_->setVisible(shown); }

// Fills the card from an item. When compareItem is given, that is the item displayed, and item
// serves only as the other side of the comparison in the description. A null item leaves the card
// untouched.
void ItemPanel::setupItemPanel(InventoryItemPtr item, InventoryItemPtr compareItem) {
    if (!item) return;
    if (!inShop() && !isRewardPanel) panelType = std::string(PanelTypes::EQUIP);
    if (compareItem) isComparePanel = true;
    invItem = compareItem ? compareItem : item;
    show();
    // Undoes the transparency that a fade-out leaves behind.
    setModulate({1, 1, 1, 1});
    content_->show();
    const GladiatorObject* hero = currentPlayer();
    const std::int64_t level = hero ? hero->characterLevel : 1;
    InventoryItem& shown = *invItem;

    qtyBox_->setVisible(shown.itemCurrentQty > 1);
    qtyLabel_->setText("x" + std::to_string(shown.itemCurrentQty));
    // On a buying card the box tells how many the gladiator already owns, not how many are in the
    // offered stack. With a stack of 5 on offer and 2 owned it reads "x2", and with none owned it
    // is hidden.
    if (shown.itemCurrentQty > 1 && panelType == PanelTypes::BUY) {
        const std::int64_t owned = hero ? ownedCount(*hero, shown) : 0;
        qtyLabel_->setText("x" + std::to_string(owned));
        qtyBox_->setVisible(owned > 0);
    }
    headerLabel_->setText(engine::tr(shown.itemName));
    headerLabel_->setFontColor(hexColour(TomeOfArtefacts::getItemRarityColor(shown)));
    plate_->setBackgroundColor(shown.itemLevel > level ? PLATE_RED : PLATE);
    // Cleared first so that a reused card does not keep the answer for its previous item. The
    // comparison is by name with whatever getEquippedItem returns for this item.
    sameItemEquipped = false;
    if (hero && hero->myInventory)
        if (auto equipped = hero->myInventory->getEquippedItem(shown)) sameItemEquipped = equipped->itemName == shown.itemName;
    TomeOfArtefacts::setItemIconTexture(*this, "Content/ItemIcon", shown);
    TomeOfArtefacts::setItemPicTexture(*this, "Content/ItemPic", shown);
    pic_->show();
    icon_->show();
    if (isComparePanel && compareItem)
        desc_->setText(TomeOfArtefacts::getItemDesc(shown, false, item.get()));
    else
        desc_->setText(TomeOfArtefacts::getItemDesc(shown));
    // Both lines belong to rewards without a picture, so they are cleared when an item takes the
    // card.
    money_->hide();
    statLine_->hide();
    // The order matters: setButtonProperties shows the main button, and setCommonLayout then hides
    // it on a comparison card or relabels it on a reward card.
    setButtonProperties();
    setCommonLayout();
}

// Returns the first letter of the translated currency name in lower case, so "Gold" gives "g".
// Currencies other than gold use the plural key, with an added "S", for amounts above 1. The
// letter is cut by UTF-8 character, because a translated name may begin with a multi-byte one.
std::string ItemPanel::currencyLetter(std::string_view currency, std::int64_t amount) {
    std::string key(currency);
    if (currency != MoneyTypes::GOLD && amount > 1) key += "S";
    const std::string word = engine::tr(key);
    if (word.empty()) return {};
    return engine::lowerText(engine::utf8::prefix(word, 1));
}

// Sets the main and alternate buttons from panelType, the item's state and the gladiator's level.
// It needs invItem to be set, as it is used without a test.
void ItemPanel::setButtonProperties() {
    InventoryItem& item = *invItem;
    const GladiatorObject* hero = currentPlayer();
    const std::int64_t level = hero ? hero->characterLevel : 1;
    const auto value = TomeOfArtefacts::getItemValue(item);
    const bool selling = panelType == PanelTypes::SELL;
    const std::int64_t base = hero ? hero->getItemFinalCost(item, selling) : 0;
    const bool trading = panelType == PanelTypes::BUY || panelType == PanelTypes::SELL;
    main_->set_btn_enabled(true);
    mainCurrency_->hide();
    // An equipped item takes this branch on a trading card too, so it offers unequipping in place
    // of a sale. onMainPressed makes the same distinction.
    if (panelType == PanelTypes::EQUIP || item.itemEquipped) {
        if (item.itemEquipped)
            main_->setText(engine::tr("UNEQUIP"));
        else if (item.itemType == "weapon")
            main_->setText(engine::tr(item.twoHands ? "USE_IN_BOTH_HANDS" : "USE_IN_MAIN_HAND"));
        else
            main_->setText(engine::tr("EQUIP"));
    } else if (trading && !value) {
        // Nothing to pay in: no price and nothing to trade.
        engine::log("Item " + std::to_string(item.ID) + " (" + item.itemName + ") has no price in any currency");
        main_->setText(engine::tr("NOT_FOR_SALE"));
        main_->set_btn_enabled(false);
        shownPrice = 0;
    } else if (panelType == PanelTypes::BUY) {
        // The rounded price is stored as well as displayed, and onMainPressed passes that same
        // number to the host. With a base of 7 and a factor of 1.5, for example, 10.5 would be
        // rounded up to 11.
        shownPrice = static_cast<std::int64_t>(decimalCeil(static_cast<double>(base) * TomeOfKnowledge::saleValue));
        main_->setText(engine::tr("BUY") + " : " + std::to_string(shownPrice) + currencyLetter(value->currency, shownPrice));
    } else if (panelType == PanelTypes::SELL) {
        shownPrice = static_cast<std::int64_t>(decimalCeil(static_cast<double>(base) * TomeOfKnowledge::resaleValue));
        main_->setText(engine::tr("SELL") + " : " + std::to_string(shownPrice) + currencyLetter(value->currency, shownPrice));
    }
    // The currency icon appears only where the button shows a price, so not for an equipped item
    // or one without a value.
    if (trading && value && !item.itemEquipped) {
        mainCurrency_->setTexturePath(TomeOfArtefacts::getMoneyIcon(value->currency));
        mainCurrency_->show();
    }
    // The alternate button is off by default, and only the equipping case below can bring it back.
    alt_->hide();
    main_->show();
    if (panelType == PanelTypes::EQUIP) {
        if (!item.itemEquippable) main_->hide();
        // The required level replaces the button's wording, so a level 12 item reads "Level 12"
        // for a level 10 gladiator and cannot be pressed.
        if (item.itemLevel > level) {
            main_->setText(engine::tr("LEVEL") + " " + std::to_string(item.itemLevel));
            main_->set_btn_enabled(false);
        }
        if (hero && hero->canDualWieldThisWeapon(item)) {
            alt_->setText(engine::tr("USE_IN_ALT_HAND"));
            // The button appears only if the gladiator can dual wield at the moment, and it can be
            // pressed only when some weapon is already equipped.
            alt_->setVisible(hero->canDualWield());
            // A level that is too high overrides the visibility just set.
            if (item.itemLevel > level) {
                alt_->hide();
                alt_->set_btn_enabled(false);
            } else {
                alt_->set_btn_enabled(hero->myInventory && hero->myInventory->hasAnyWeaponEquipped());
            }
        }
    }
    // This check comes last so that nothing above can show the buttons again during combat.
    const GameData* game = currentGame();
    if (game && game->inCombat) {
        main_->hide();
        alt_->hide();
    }
}

// Applies the differences between reward, comparison and ordinary cards. The reward case is tested
// first, so it wins if both flags are set.
void ItemPanel::setCommonLayout() {
    close_->show();
    // Without a close button the name plate takes the card's width.
    const bool closable = !isRewardPanel && !isComparePanel;
    // With a close button the plate ends at SIZE.x - 52, 4 short of the button; without one it
    // leaves 10 on both sides. The label keeps 6 inside the plate on each side.
    plate_->setSize({closable ? SIZE.x - 62 : SIZE.x - 20, 46});
    headerLabel_->setSize({plate_->getSize().x - 12, 38});
    if (isRewardPanel) {
        equipped_->hide();
        parchment_->setBackgroundColor(penalty_ ? PARCHMENT_RED : PARCHMENT);
        close_->hide();
        alt_->hide();
        // Reward cards get their wording here, since setButtonProperties has no text for this
        // panel type and is not called at all for rewards without an item.
        main_->set_btn_enabled(true);
        main_->setText(engine::tr(penalty_ ? "SUFFER" : "CHOOSE"));
        mainCurrency_->hide();
        return;
    }
    // A comparison card is for reading only, so it loses every button, and its dark ground needs
    // the light text colour.
    if (isComparePanel) {
        close_->hide();
        equipped_->show();
        parchment_->setBackgroundColor(PARCHMENT_BLACK);
        desc_->setDefaultColor(PanelKit::TEXT);
        main_->hide();
        alt_->hide();
        return;
    }
    equipped_->setVisible(sameItemEquipped);
    parchment_->setBackgroundColor(PARCHMENT);
}

// Turns a reward's base value into the amount for the gladiator's level. Kinds not listed here
// come back unchanged.
RewardEntry ItemPanel::rescaleReward(RewardEntry e, std::int64_t level, bool mobile) {
    const double v = rawValue(e);
    const double L = static_cast<double>(level);
    std::int64_t n = e.wholeAt(1);
    if (e.kind == RT::GOLD) {
        // Each level adds a quarter of the base: 100 at level 10 gives 350. The mobile cut is then
        // taken from that rounded amount, so 115.5 becomes 116.
        double g = decimalCeil(v * (1 + L * 0.25));
        if (mobile) g = decimalCeil(g * 0.33);
        n = static_cast<std::int64_t>(g);
    } else if (e.kind == RT::STARS) {
        // Growth is slight, but rounding up makes it count: 2 at level 10 is 2.02 and becomes 3.
        // With the mobile cut, the result is 1 from level 2 on, whatever the base.
        n = (mobile && level > 1) ? 1 : static_cast<std::int64_t>(decimalCeil(v * (1 + L * 0.001)));
    } else if (e.kind == RT::STAT) {
        // Only the sign of the base value is used here; the size comes from the level. Level 50
        // gives 1.25, rounded to 2, and level 200 gives 5, capped at 3. A penalty never goes below
        // -1.
        const auto step = static_cast<std::int64_t>(decimalCeil(L * 0.025));
        n = v > 0 ? std::min<std::int64_t>(step, 3) : std::max<std::int64_t>(-step, -1);
    } else if (e.kind == RT::XP) {
        n = static_cast<std::int64_t>(decimalCeil(v));
    } else {
        return e;
    }
    // An entry without values gets one first, because the next line writes to the first position.
    if (e.values.empty()) e.values.emplace_back(std::int64_t{0});
    e.values[0] = n;
    return e;
}

// Prepares a reward card from an entry and starts its delayed entrance. Everything an earlier
// reward may have left is cleared first, including the penalty look.
void ItemPanel::setupRewardPanel(RewardEntry entry, double delay) {
    content_->hide();
    money_->hide();
    statLine_->hide();
    desc_->setText({});
    main_->show();
    penalty_ = false;
    panelType = std::string(PanelTypes::REWARD);
    entranceDelay = delay;
    show();
    setModulate({1, 1, 1, 1});
    const GladiatorObject* hero = currentPlayer();
    const std::int64_t level = hero ? hero->characterLevel : 1;
    // Taken before rescaling, because rounding would lose whether the base value was a fraction.
    const double before = rawValue(entry);
    if (entry.kind == RT::INV_ITEM) {
        const GameData* game = currentGame();
        const ItemRow* row = game ? game->itemData.find(entry.wholeAt(1)) : nullptr;
        // An item entry is kept as it came, so the quantity changed below affects the card only
        // and not the entry that is granted.
        reward = entry;
        if (row == nullptr) {
            engine::log("Reward item " + std::to_string(entry.wholeAt(1)) + " is not in the item table");
        } else {
            auto item = std::make_shared<InventoryItem>();
            item->createItem(*row, entry.wholeAt(2), entry.wholeAt(3));
            // The card shows what choosing it gives, not the quantity the champion's record stores.
            item->itemCurrentQty =
                item->itemType == "armour" ? 1 : TomeOfRewards::grantedQuantity(std::max<std::int64_t>(1, entry.wholeAt(4)));
            // The rune is added after createItem has filled the item, and the properties are then
            // updated before setupItemPanel reads them.
            if (entry.size() > 5 && entry.wholeAt(5) != 0) {
                item->runeID = entry.wholeAt(5);
                item->updateItemProps(*row);
            }
            setupItemPanel(item);
        }
    } else {
        RewardEntry shown = rescaleReward(entry, level, mobileCut());
        // The rescaled entry is the one stored, so choosing the card grants the amount it
        // displays.
        reward = shown;
        penalty_ = before < 0;
        // The plus sign is dropped for negative values and for fractions below 1: 2 gets a plus,
        // while 0.5 and -1 do not.
        showRewardEntry(shown, before < 0 ? -1 : 1, !(before != 0 && before < 1));
        setCommonLayout();
    }
    // setupItemPanel has just made the content visible for an item reward; the entrance hides it
    // again until the delay is over.
    appear_.run(appearAfterDelay());
}

// Lays out a reward that has no item picture. It expects the money and stat lines to be hidden
// already, as setupRewardPanel does.
void ItemPanel::showRewardEntry(const RewardEntry& e, std::int64_t /*rawValueSign*/, bool plusPrefix) {
    qtyBox_->hide();
    pic_->hide();
    icon_->hide();
    equipped_->hide();
    // No item stands behind this card, so the alternate button's handler has nothing to act on.
    invItem.reset();
    const std::int64_t amount = e.wholeAt(1);
    std::string header;
    // Without a picture the amount stands in the card's middle.
    money_->setPosition({(SIZE.x - money_->getSize().x) / 2 + 10, 200});
    statLine_->setPosition({(SIZE.x - statLine_->getSize().x) / 2 + 10, 196});
    if (e.kind == RT::GOLD || e.kind == RT::STARS || e.kind == RT::POWER_ORB) {
        header = engine::tr(e.kind);
        money_->setupPanelWithoutItem(e.kind, amount);
    } else if (e.kind == RT::STAT) {
        header = engine::tr("STATS");
        // The stat's name serves twice: as the icon's file name, and in upper case as the
        // translation key.
        const std::string stat = e.textAt(2);
        statIcon_->setTexturePath("graphics/ui/icons/stats/" + stat + ".png");
        statLabel_->setText((plusPrefix ? "+ " : "") + std::to_string(amount) + " " +
                            engine::tr(engine::utf8::asciiUpper(stat)));
        statLine_->show();
    } else if (e.kind == RT::XP) {
        header = engine::tr("XP");
        statIcon_->setTexturePath("graphics/ui/icons/stats/xp.png");
        statLabel_->setText("+ " + std::to_string(amount) + " " + engine::tr("XP"));
        statLine_->show();
    } else {
        header = engine::tr(e.kind);
    }
    headerLabel_->setText(header);
    headerLabel_->setFontColor(PanelKit::HEADING);
    plate_->setBackgroundColor(PLATE);
}

// Waits for the entrance delay, plays the sound, and shows the content one short step later. With
// a delay of 0.2 the sound comes at 0.2 seconds and the card at 0.25.
engine::Task<> ItemPanel::appearAfterDelay() {
    engine::NodeHandle<ItemPanel> self(this);
    content_->hide();
    co_await engine::delay(entranceDelay);
    // The panel may be destroyed during a wait, so the handle is tested after each one before any
    // member is touched.
    if (!self.get()) co_return;
    play("AppearUp");
    JEXSoundManager::get().playUI("Whoosh");
    co_await engine::delay(APPEAR_STEP);
    if (!self.get()) co_return;
    content_->show();
}

// Takes the card off the screen, with a sound if it was the chosen one and silently if not.
// Nothing happens when the content is already hidden.
void ItemPanel::doFadeOut() {
    if (!content_->isVisible()) return;
    main_->hide();
    if (chosen) {
        JEXSoundManager::get().playUI("button_use_item_select");
        play("FadeOut");
    } else {
        play("Disappear");
    }
}

// Records the animation's name, and only the two leaving animations do anything more: both fade
// the card out over 0.3 seconds. "AppearUp" is just recorded.
void ItemPanel::play(std::string_view animation) {
    lastAnimation_ = std::string(animation);
    if (animation != "FadeOut" && animation != "Disappear") return;
    engine::NodeHandle<ItemPanel> self(this);
    auto tween = createTween();
    tween->tweenValue<float>(
        [self](float a) {
            // The tween may outlive the panel, so it goes through a handle and not through this.
            if (auto* p = self.get()) {
                p->setModulate({1, 1, 1, a});
                // Hiding the content at the end lets doFadeOut see that the card is gone, and the
                // next setup call restores the opacity.
                if (a <= 0.0f) p->content()->hide();
            }
        },
        1.0f, 0.0f, FADE_TIME);
}

void ItemPanel::onMainPressed() {
    if (isRewardPanel) {
        // The chosen flag is set before anything is emitted, so a second press cannot grant the
        // reward twice.
        if (chosen || !reward) return;
        chosen = true;
        main_->hide();
        JEXSoundManager::get().playUI("quenley_clink");
        SignalManager::get().rewardGranted.emit(*reward);
        doFadeOut();
        return;
    }
    if (!invItem) return;
    ShopFrontHost* host = ShopFrontHost::find(getTree());
    if (host == nullptr) {
        engine::log("An item card was pressed with no shop front on the screen");
        return;
    }
    const bool trading = panelType == PanelTypes::BUY || panelType == PanelTypes::SELL;
    // A copy of the shared pointer keeps the item alive during the host's call, even if that call
    // gives this card another item.
    InventoryItemPtr item = invItem;
    // Matches the button's wording: an equipped item on a trading card goes to doEquip, as its
    // button says unequip.
    if (trading && !item->itemEquipped)
        host->doTransaction(item, shownPrice);
    else
        host->doEquip(item, false);
}

void ItemPanel::onAltPressed() {
    if (!invItem) return;
    // The true argument asks for the alternate hand, where onMainPressed passes false. Without a
    // host the press does nothing.
    if (ShopFrontHost* host = ShopFrontHost::find(getTree())) host->doEquip(invItem, true);
}

void ItemPanel::onClosePressed() {
    content_->hide();
    alt_->hide();
    JEXSoundManager::get().playUI("button_use_item_select");
    // The card closes even when no host is found; the backpack update is only requested if there
    // is one.
    if (ShopFrontHost* host = ShopFrontHost::find(getTree())) host->updateBackpack();
}

}  // namespace game
