/*
 * Lets the hero join a rune or blueprint to an item, or pay to have an enchanted item taken apart.
 * The two lists are filled from the backpack; a pick in either goes through summarise(), which
 * asks currentOffer() for price and verdict and keeps the answer in shown_. Pressing the button
 * works the offer out again and goes ahead if it equals the one shown. Unmaking follows the same
 * pattern with currentUnmakeOffer() and shownUnmake_, while the unmakeOffer flag decides which
 * buttons and rows respond. Pricing and the rules of what fits where are kept in functions that
 * touch no widgets.
 */
#include "game/panels/EnchantPanel.h"

#include "game/characters/GladiatorObject.h"
#include "game/characters/InventorySystem.h"
#include "game/globals/GameData.h"
#include "game/globals/GlobalVars.h"
#include "game/panels/ItemDisplay.h"
#include "game/panels/MoneyPanel.h"
#include "game/panels/PanelKit.h"
#include "game/panels/Shopkeeper.h"
#include "game/tomes/MoneyTypes.h"
#include "game/tomes/TomeOfArtefacts.h"
#include "game/tomes/TomeOfBlueprints.h"
#include "game/tomes/TomeOfRunes.h"
#include "game/tomes/TomeOfTalents.h"
#include "game/utils/JEXSoundManager.h"
#include "game/utils/TitleCase.h"

#include "engine/core/NodeHandle.h"
#include "engine/core/Translation.h"
#include "engine/core/Tween.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/RichTextLabel.h"
#include "engine/ui/ScrollContainer.h"
#include "engine/ui/TextureRect.h"

#include <algorithm>
#include <cmath>

namespace game {

namespace {

using Rarities = TomeOfArtefacts::Rarities;

constexpr float ROW_H = 34;
constexpr float LIST_W = 260;
constexpr float LIST_H = 300;
// The rows are wired to the panel directly, so no screen claims them.
constexpr std::string_view ROW_SCENE = "EnchantPanelRows";
// The unmake offer is shown on royal blue.
constexpr engine::Color OFFER_TINT{0.10f, 0.15f, 0.36f, 0.98f};
constexpr engine::Color PLAIN_TINT{0.12f, 0.11f, 0.10f, 0.98f};
// A line of 42 dashes between the parts of the unmake offer's two texts.
const std::string SEPARATOR = "\n" + std::string(42, '-') + "\n";

bool unique(const InventoryItem& item) { return item.itemRarity == Rarities::UNIQUE; }

// Compares pointers, not contents: an identical twin in the backpack does not count as this item.
// A null pointer is never carried.
bool carried(const InventorySystem& inv, const InventoryItemPtr& item) {
    return item && std::find(inv.invItems.begin(), inv.invItems.end(), item) != inv.invItems.end();
}

// Ceil of a share of a whole amount, worked in whole numbers (a tenth in floating point
// would round 1,230 x 0.1 up to 124).
std::int64_t ceilShare(std::int64_t amount, std::int64_t divisor) {
    if (amount <= 0) return 0;
    // Adding divisor - 1 makes whole-number division round up: 1,230 by 10 gives 1,239 / 10 = 123,
    // while 1,231 gives 1,240 / 10 = 124.
    return (amount + divisor - 1) / divisor;
}

// The item as a load would rebuild it from its saved entry, so that what the player sees
// now is what the next load shows (names, damage, armour and prices are worked out again).
InventoryItemPtr asLoaded(const InventoryItem& item) {
    const GameData* game = GlobalVars::get().gameData.get();
    const ItemRow* row = game ? game->itemData.find(item.ID) : nullptr;
    // Without a game or a catalogue row there is nothing to rebuild from, so the caller gets a
    // plain copy with its present figures.
    if (!row) return std::make_shared<InventoryItem>(item);
    auto made = std::make_shared<InventoryItem>();
    // The catalogue row lays the base and the saved entry goes on top. Swapping the two calls
    // would apply the entry to an item that createItem() has yet to set up.
    made->createItem(*row);
    made->takeEntry(item.entry());
    return made;
}

}  // namespace

// --- the rules ---

EnchantPanel::Judgement EnchantPanel::judge(const Enchantments& item, bool isUnique, bool sonicWeapon,
                                            const Enchantments& brings, bool sonicRune) {
    // The pair starts as what the enchantment brings, and the branches below may move a blueprint
    // to the other place. An id of 0 means an empty place. The pair holds just the newcomer's
    // part; doEnchant() adds what the item already has.
    Judgement j{Verdict::ALLOWED, brings};
    const bool bringsAny = brings.rune != 0 || brings.prefix != 0 || brings.suffix != 0;
    if (brings.rune != 0 && sonicRune && !sonicWeapon) {
        // Checked first, so a sonic rune on a weapon that is not sonic gets this answer even if
        // the item already has a rune.
        j.verdict = Verdict::RUNE_BAD;
    } else if (item.rune != 0 && bringsAny) {
        // A rune on the item closes it to further runes and to blueprints alike.
        j.verdict = Verdict::RUNE_ALREADY;
    } else if (isUnique || (item.prefix != 0 && (brings.prefix != 0 || brings.rune != 0))) {
        // A prefix blueprint goes to the free suffix place.
        if (item.suffix == 0 && brings.prefix != 0) {
            // For example, an item with prefix 5 and no suffix, offered prefix blueprint 7, ends
            // with the pair prefix 0, suffix 7 and stays ALLOWED. A unique item comes this way
            // even when its own prefix is empty.
            j.pair.suffix = brings.prefix;
            j.pair.prefix = 0;
        } else {
            // A rune offered to an item that has a prefix also ends here, because brings.prefix is
            // then 0.
            j.verdict = Verdict::BLUEPRINT_ALREADY;
        }
    } else if (item.suffix != 0 && (brings.suffix != 0 || brings.rune != 0)) {
        if (item.prefix == 0 && brings.suffix != 0) {
            // The mirror of the case above: an item with suffix 5 and no prefix, offered suffix
            // blueprint 7, gets it as prefix 7. With both places filled the blueprint is refused.
            j.pair.prefix = brings.suffix;
            j.pair.suffix = 0;
        } else {
            j.verdict = Verdict::BLUEPRINT_ALREADY;
        }
    }
    return j;
}

// Rounds to the nearest whole coin, halves upwards for a positive price: 25 percent of 150 is
// 37.5, so 38 comes off.
std::int64_t EnchantPanel::craftsmanReduction(std::int64_t price, double craftsmanPercent) {
    return static_cast<std::int64_t>(std::round(static_cast<double>(price) * craftsmanPercent / 100.0));
}

std::int64_t EnchantPanel::enchantPrice(std::int64_t itemGold, std::int64_t enchantmentGold, double craftsmanPercent) {
    // Each share is rounded up by itself before adding. An item worth 1,000 and an enchantment
    // worth 100 add 125 and 13 to BASE_PRICE.
    const std::int64_t price = BASE_PRICE + ceilShare(itemGold, 8) + ceilShare(enchantmentGold, 8);
    // Four levels of CRAFTSMAN take the whole price; more must not pay the player.
    return std::max<std::int64_t>(0, price - craftsmanReduction(price, craftsmanPercent));
}

std::int64_t EnchantPanel::unmakePrice(std::int64_t itemGold, double craftsmanPercent) {
    // Only the item's own value counts here, at a tenth: an item worth 1,231 adds 124 to
    // BASE_PRICE.
    const std::int64_t price = BASE_PRICE + ceilShare(itemGold, 10);
    return std::max<std::int64_t>(0, price - craftsmanReduction(price, craftsmanPercent));
}

bool EnchantPanel::isEnchanted(const InventoryItem& item) {
    return item.itemPrefix != 0 || item.itemSuffix != 0 || item.runeID != 0;
}

// Makes one new piece for each filled place, so an item with both a prefix and a suffix gives two
// blueprints. The pieces are not in the backpack yet; doUnmake() hands them to addPiece(). Without
// a game the list is empty, and a missing template row leaves its piece out.
std::vector<InventoryItemPtr> EnchantPanel::unmadePieces(const InventoryItem& item) {
    std::vector<InventoryItemPtr> pieces;
    const GameData* game = GlobalVars::get().gameData.get();
    if (!game) return pieces;
    auto blueprint = [&](std::int64_t prefix, std::int64_t suffix) {
        const ItemRow* row = game->itemData.find(BLUEPRINT_TEMPLATE);
        if (!row) return;
        InventoryItem made;
        made.createItem(*row);
        made.setupBlueprint(nullptr, prefix, suffix);
        // Goes through asLoaded() so that name and price are the ones a loaded blueprint would
        // have. addPiece() compares both, and would start a new stack if they differed.
        pieces.push_back(asLoaded(made));
    };
    if (item.itemPrefix != 0) blueprint(item.itemPrefix, 0);
    if (item.itemSuffix != 0) blueprint(0, item.itemSuffix);
    if (item.runeID != 0) {
        if (const ItemRow* row = game->itemData.find(RUNE_TEMPLATE)) {
            InventoryItem made;
            made.createItem(*row);
            made.setupRune(made, item.runeID);
            pieces.push_back(asLoaded(made));
        }
    }
    return pieces;
}

// Adds one unit to a matching stack that has room, and otherwise puts the piece at the front of
// the backpack. The return value is the object that now holds the unit, which may be the old stack
// instead of the piece passed in.
InventoryItemPtr EnchantPanel::addPiece(InventorySystem& inventory, const InventoryItemPtr& piece) {
    if (!piece) return nullptr;
    for (const InventoryItemPtr& held : inventory.invItems) {
        // Everything that tells two pieces apart has to agree, price and level included; otherwise
        // joining the stack would silently change what the piece is.
        const bool same = held->ID == piece->ID && held->itemMiscType == piece->itemMiscType &&
                          held->itemPrefix == piece->itemPrefix && held->itemSuffix == piece->itemSuffix &&
                          held->runeID == piece->runeID && held->itemLevel == piece->itemLevel &&
                          held->itemRarity == piece->itemRarity && held->itemGoldCost == piece->itemGoldCost &&
                          held->itemName == piece->itemName;
        // A full stack is passed over and the search goes on. With a limit of 10, a stack of 9
        // takes the piece, while a stack of 10 leaves it to a later stack or a new row.
        if (same && held->itemCurrentQty < held->itemMaxQty) {
            held->itemCurrentQty += 1;
            return held;
        }
    }
    piece->itemCurrentQty = 1;
    piece->itemEquipped = false;
    inventory.invItems.insert(inventory.invItems.begin(), piece);
    return piece;
}

// The forge takes weapons and armour, enchanting takes weapons alone. Backpack order is kept, and
// the rows share ownership of the items, so a change made through a row changes the backpack's
// item.
std::vector<InventoryItemPtr> EnchantPanel::itemsFor(const InventorySystem& inventory, bool forge) {
    std::vector<InventoryItemPtr> rows;
    for (const InventoryItemPtr& i : inventory.invItems)
        if (i->itemType == "weapon" || (forge && i->itemType == "armour")) rows.push_back(i);
    return rows;
}

// Forging works with blueprints and enchanting with runes; the two are never listed together.
std::vector<InventoryItemPtr> EnchantPanel::enchantmentsFor(const InventorySystem& inventory, bool forge) {
    std::vector<InventoryItemPtr> rows;
    const std::string_view kind = forge ? "blueprint" : "rune";
    for (const InventoryItemPtr& i : inventory.invItems)
        if (i->itemType == "magic" && i->itemMiscType == kind) rows.push_back(i);
    return rows;
}

// --- the panel ---

EnchantPanel::EnchantPanel() : ServicePanel(std::string(NODE_NAME), ENCHANT_EMBLEM) {
    using engine::HAlign;
    engine::Panel* box = frame();
    box->setRect({{10, 182}, {1060, 532}});
    // The emblem and title come from the base panel and are moved to fit this wider frame. They
    // are looked up by name, and a missing one is skipped.
    if (auto* emblem = box->findChild<engine::Control>("Emblem")) emblem->setRect({{16, 8}, {64, 64}});
    if (auto* title = box->findChild<engine::Control>("Title")) title->setRect({{92, 22}, {420, 36}});
    if (auto* title = box->findChild<engine::Label>("Title")) title->setHorizontalAlignment(HAlign::LEFT);

    yourGold_ = PanelKit::label(box, "YourGold", {{600, 24}, {240, 30}}, 18, HAlign::RIGHT, true);
    yourGold_->setFontColor(PanelKit::HEADING);
    gold_ = box->addChild(std::make_unique<MoneyPanel>(engine::Vec2{170, 34}, 20));
    gold_->setName("GoldPanel");
    gold_->setPosition({856, 22});

    // Behind the two lists, faint, the cauldron or the forge.
    largePicture_ = PanelKit::picture(box, "LargePicture", {{40, 150}, {490, 250}}, "");
    largePicture_->setStretchMode(engine::StretchMode::KEEP_ASPECT_CENTERED);
    largePicture_->setModulate({1, 1, 1, 0.22f});
    itemIcon_ = PanelKit::picture(box, "ItemIcon", {{16, 80}, {32, 32}}, "");
    itemHeading_ = PanelKit::label(box, "ItemHeading", {{54, 82}, {222, 30}}, 17, HAlign::LEFT, true);
    itemHeading_->setFontColor(PanelKit::HEADING);
    enchantIcon_ = PanelKit::picture(box, "EnchantmentIcon", {{292, 80}, {32, 32}}, "");
    enchantHeading_ = PanelKit::label(box, "EnchantmentHeading", {{330, 82}, {222, 30}}, 17, HAlign::LEFT, true);
    enchantHeading_->setFontColor(PanelKit::HEADING);
    // Makes a clipped scroll area with a "Rows" control inside. The scroll area is returned for
    // showing and hiding, while the inner control comes back through the reference for buildList()
    // to fill.
    auto list = [&](std::string name, float x, engine::Control*& content) {
        auto* scroll = box->createChild<engine::ScrollContainer>(std::move(name));
        scroll->setRect({{x, 120}, {LIST_W, LIST_H}});
        scroll->setClipContents(true);
        content = scroll->createChild<engine::Control>("Rows");
        content->setRect({{0, 0}, {LIST_W - 14, LIST_H}});
        content->setMouseFilter(engine::MouseFilter::IGNORE);
        return scroll;
    };
    itemList_ = list("ItemList", 16, itemContent_);
    enchantList_ = list("EnchantmentList", 292, enchantContent_);

    // The tuples hold the addresses of the member pointers, so one loop can set both. The scale of
    // 0.5 is the resting size that flourish() returns to.
    for (auto [viewer, x, name] : {std::tuple{&itemViewer_, 600.0f, "ItemViewer"}, std::tuple{&enchantViewer_, 830.0f, "EnchantmentViewer"}}) {
        *viewer = box->addChild(std::make_unique<ItemDisplay>());
        (*viewer)->setName(name);
        (*viewer)->setPosition({x, 76});
        (*viewer)->setScale({0.5f, 0.5f});
    }
    summary_ = PanelKit::label(box, "Summary", {{568, 270}, {476, 30}}, 17, HAlign::CENTER, true);
    summary_->setFontColor(PanelKit::HEADING);
    // No position is set here: introduction() places both texts, and openUnmakeOffer() moves them
    // for as long as its offer is open.
    auto desc = [&](std::string name) {
        auto* d = box->createChild<engine::RichTextLabel>(std::move(name));
        d->setFontSize(13);
        d->setDefaultColor(PanelKit::TEXT);
        d->setClipContents(true);
        return d;
    };
    itemDesc_ = desc("ItemDescription");
    enchantDesc_ = desc("EnchantmentDescription");

    // The five buttons share one strip. Yes covers the places of Enchant and Unmake, and No has
    // exactly the place of Exit, so the two groups must never be visible together. setupPanel(),
    // openUnmakeOffer() and closeUnmakeOffer() see to the switching.
    enchant_ = PanelKit::button(box, sceneName, "ButtonEnchant", {{16, 468}, {340, 48}}, 17);
    unmake_ = PanelKit::button(box, sceneName, "ButtonUnmake", {{370, 468}, {330, 48}}, 17);
    exit_ = PanelKit::button(box, sceneName, "ButtonExit", {{714, 468}, {330, 48}}, 17);
    unmakeYes_ = PanelKit::button(box, sceneName, "ButtonUnmakeYes", {{16, 468}, {520, 48}}, 17);
    unmakeNo_ = PanelKit::button(box, sceneName, "ButtonUnmakeNo", {{714, 468}, {330, 48}}, 17);
}

EnchantPanel::~EnchantPanel() = default;

double EnchantPanel::craftsmanPercent() const {
    const GladiatorObject* hero = currentPlayer();
    // Without a current player there is no talent to count, and the full price stands.
    return hero ? hero->returnBonusTalentAsPercent(100.0, TomeOfTalents::CRAFTSMAN) : 0.0;
}

void EnchantPanel::setupPanel(Shopkeeper* shopKeeper, bool forge) {
    setKeeper(shopKeeper);
    JEXSoundManager::get().playUI("button_arcane_select");
    // Has to be set before showPanel(), since the headings, the pictures and the choice of rows
    // all depend on it.
    isForge = forge;
    if (auto* emblem = frame()->findChild<engine::TextureRect>("Emblem"))
        emblem->setTexturePath(std::string(forge ? FORGE_EMBLEM : ENCHANT_EMBLEM));
    setTitle(engine::tr(forge ? "FORGE" : "ENCHANT"));
    // Nothing is picked at the start, so both actions begin refused, each with the key of its
    // reason.
    PanelKit::enableOrRefuse(enchant_, false, forge ? "FORGE_NEEDS_PAIR" : "ENCHANT_NEEDS_PAIR");
    PanelKit::enableOrRefuse(unmake_, false, "UNMAKE_NEEDS_ITEM");
    unmakeYes_->hide();
    unmakeNo_->hide();
    showPanel();
    if (keeper()) keeper()->doReaction(Shopkeeper::Reactions::PLEASED);
}

// Also run after a finished enchantment and after the unmake offer closes, to read the backpack
// and gold afresh. It resets the viewers and the places of the texts, so a caller with a result to
// show must write it after this call.
void EnchantPanel::showPanel() {
    introduction();
    buildLists();
    refreshLabels();
    play("FadeIn");
}

void EnchantPanel::introduction() {
    yourGold_->setText(engine::tr("YOUR_GOLD"));
    gold_->setMoneyType(MoneyTypes::GOLD);
    gold_->setCurrency(currentPlayer() ? currentPlayer()->gold : 0);
    itemViewer_->setActive(false);
    enchantViewer_->setActive(false);
    // Puts the descriptions back in the right-hand column, which matters after an unmake offer has
    // moved them to the left.
    itemDesc_->setRect({{568, 304}, {232, 156}});
    enchantDesc_->setRect({{812, 304}, {232, 156}});
    itemHeading_->setText(engine::tr("SELECT") + " " + engine::tr(isForge ? "ARMOUR" : "WEAPON"));
    enchantHeading_->setText(engine::tr("SELECT") + " " + engine::tr(isForge ? "BLUEPRINT" : "RUNE"));
    const std::string icons = "graphics/ui/icons/inventoryTypeIcons/";
    itemIcon_->setTexturePath(icons + (isForge ? "armour.png" : "weapon.png"));
    enchantIcon_->setTexturePath(icons + (isForge ? "blueprint.png" : "rune.png"));
    largePicture_->setTexturePath(isForge ? "graphics/misc/forge.png" : "graphics/misc/cauldron.png");
    if (keeper())
        keeper()->say({engine::tr(isForge ? "SHOPKEEPER_SELECT_FORGE_ARMOUR" : "SHOPKEEPER_SELECT_ENCHANT_WEAPON") + "\n\n" +
                       engine::tr("SHOPKEEPER_UNMAKE")});
}

void EnchantPanel::buildLists() {
    const GladiatorObject* hero = currentPlayer();
    // Emptied first, so without a hero or an inventory both lists come out blank instead of
    // keeping old rows.
    items_.clear();
    enchantments_.clear();
    if (hero && hero->myInventory) {
        items_ = itemsFor(*hero->myInventory, isForge);
        enchantments_ = enchantmentsFor(*hero->myInventory, isForge);
    }
    buildList(itemContent_, items_, false);
    buildList(enchantContent_, enchantments_, true);
}

// Replaces the buttons of one list. Row i stands for rows[i], so items_ or enchantments_ must not
// be changed without building its list again.
void EnchantPanel::buildList(engine::Control* content, std::vector<InventoryItemPtr>& rows, bool enchantments) {
    // The old rows go at the frame's end; out of sight and renamed now, so no lookup finds them.
    for (engine::Node* child : content->getChildren()) {
        if (auto* c = dynamic_cast<engine::Control*>(child)) c->hide();
        child->setName("GoneRow");
        child->queueFree();
    }
    // The content is never shorter than the visible area: 8 rows need 272 and still get 300, while
    // 10 rows get 340 and can be scrolled.
    content->setSize({LIST_W - 14, std::max(LIST_H, ROW_H * static_cast<float>(rows.size()))});
    const std::string name = enchantments ? "EnchantmentRow" : "ItemRow";
    for (std::size_t i = 0; i < rows.size(); ++i) {
        auto* row = content->addChild(
            std::make_unique<JEXButton>(std::string(ROW_SCENE), name, bType::RECTANGLE, name + std::to_string(i)));
        row->setRect({{0, ROW_H * static_cast<float>(i)}, {LIST_W - 16, ROW_H - 3}});
        if (engine::Label* l = row->getLabel()) l->setFontSize(14);
        row->setText(rows[i]->itemName);
        row->params = {i};
        // The click handler holds a handle instead of a bare pointer, and does nothing if the
        // panel is gone by then. The row number is captured by value, as the loop variable does
        // not outlive the loop.
        engine::NodeHandle<EnchantPanel> self(this);
        row->pressed.connect(tracker(), [self, i, enchantments] {
            EnchantPanel* p = self.get();
            if (!p) return;
            if (enchantments) p->pickEnchantment(i);
            else p->pickItem(i);
        });
    }
}

void EnchantPanel::refreshLabels() {
    const std::string gold = engine::tr("GOLD");
    // Without an offer the price reads 0. Since the figure comes from shown_, this has to run
    // after shown_ is set or cleared.
    enchant_->setText(engine::tr(isForge ? "FORGE" : "ENCHANT") + " : " + std::to_string(shown_ ? shown_->price : 0) + " " + gold);
    exit_->setText(engine::tr("EXIT"));
    unmakeYes_->setText(engine::tr("SHOPKEEPER_UNMAKE_COST") + " : " + std::to_string(shownUnmake_ ? shownUnmake_->price : 0) +
                        " " + gold);
    unmakeNo_->setText(TitleCase::capitalised(engine::tr("BACK")));
    gold_->setCurrency(currentPlayer() ? currentPlayer()->gold : 0);
}

void EnchantPanel::pickItem(std::size_t row) {
    // Picks are frozen while an unmake offer is open or the panel is fading out, so the item on
    // offer cannot change underneath it. A row number beyond the list is ignored.
    if (unmakeOffer || leaving_ || row >= items_.size()) return;
    JEXSoundManager::get().playUI("button_click1");
    itemRow_ = row;
    summarise();
}

void EnchantPanel::pickEnchantment(std::size_t row) {
    if (unmakeOffer || leaving_ || row >= enchantments_.size()) return;
    JEXSoundManager::get().playUI("button_click1");
    enchantmentRow_ = row;
    summarise();
}

// Row numbers mean nothing once the lists are rebuilt, so they go together with the offer based on
// them. With shown_ empty, doEnchant() refuses until a new pair is picked.
void EnchantPanel::forgetPicks() {
    itemRow_.reset();
    enchantmentRow_.reset();
    shown_.reset();
}

void EnchantPanel::flourish(std::string_view name) {
    lastFlourish_ = std::string(name);
    // The handle lets a running tween outlive the viewer: the setter then finds nothing and does
    // nothing.
    engine::NodeHandle<ItemDisplay> viewer(itemViewer_);
    auto scale = [viewer](float f) {
        if (auto* v = viewer.get()) v->setScale({f, f});
    };
    auto tween = createTween();
    tween->tweenValue<float>(scale, 0.5f, 0.6f, 0.18);
    tween->tweenValue<float>(scale, 0.6f, 0.5f, 0.32);
}

// Redraws everything that depends on the two picks and settles which actions are open. It also
// serves as the way back when a press is refused, since it works from the present picks and lists.
void EnchantPanel::summarise() {
    // Either pick may be missing or past the end of its list; both cases become null, and the code
    // below handles each side separately.
    const InventoryItemPtr item = itemRow_ && *itemRow_ < items_.size() ? items_[*itemRow_] : nullptr;
    const InventoryItemPtr enchantment =
        enchantmentRow_ && *enchantmentRow_ < enchantments_.size() ? enchantments_[*enchantmentRow_] : nullptr;
    std::string text;
    if (item) {
        itemViewer_->setupItemPanel(*item);
        itemViewer_->setActive(true);
        text = item->itemName;
    }
    if (enchantment) {
        enchantViewer_->setupItemPanel(*enchantment);
        enchantViewer_->setActive(true);
        // The plus sign appears only between two names; an enchantment picked alone shows just its
        // own.
        text += (text.empty() ? "" : " + ") + enchantment->itemName;
    }
    summary_->setText(text);

    // What the buttons show follows from the picks alone, so no earlier state lingers.
    shown_.reset();
    unmake_->setText(engine::tr("SHOPKEEPER_UNMAKE_COST"));
    PanelKit::enableOrRefuse(enchant_, false, isForge ? "FORGE_NEEDS_PAIR" : "ENCHANT_NEEDS_PAIR");
    PanelKit::enableOrRefuse(unmake_, false, "UNMAKE_NEEDS_ITEM");
    enchant_->show();
    Shopkeeper* k = keeper();
    if (item) {
        // Uniqueness is tested before enchantment, so a unique item that carries a blueprint is
        // still refused. currentUnmakeOffer() applies the same rule when the button is pressed.
        if (unique(*item)) {
            unmake_->setText(engine::tr("UNIQUE"));
            PanelKit::enableOrRefuse(unmake_, false, "SHOPKEEPER_UNMAKE_CANNOT_UNIQUE");
        } else if (isEnchanted(*item)) {
            PanelKit::enableOrRefuse(unmake_, true, "");
        } else {
            unmake_->setText(engine::tr("COMMON"));
            PanelKit::enableOrRefuse(unmake_, false, "SHOPKEEPER_UNMAKE_CANNOT");
            if (k)
                k->say({engine::tr("SHOPKEEPER_UNMAKE_CANNOT") + "\n" +
                        engine::tr(isForge ? "SHOPKEEPER_CAN_FORGE" : "SHOPKEEPER_CAN_ENCHANT")});
        }
    }
    // With no runes or blueprints to pair, the keeper talks about unmaking instead, and the method
    // ends before any offer is worked out.
    if (item && enchantments_.empty()) {
        if (k) {
            if (unique(*item)) k->say({engine::tr("SHOPKEEPER_UNMAKE_CANNOT_UNIQUE")});
            else if (!isEnchanted(*item)) k->say({engine::tr("SHOPKEEPER_UNMAKE_CANNOT")});
            else
                k->say({engine::format(engine::tr(isForge ? "SHOPKEEPER_UNMAKE_NO_BLUEPRINTS" : "SHOPKEEPER_UNMAKE_NO_RUNES"),
                                       {item->itemName})});
        }
        refreshLabels();
        return;
    }
    // Runs last because it sets the enchant button again, replacing the refusal given above. A
    // refused pair is stored in shown_ as well, with allowed false.
    if (item && enchantment) shown_ = currentOffer(true);
    refreshLabels();
}

// Works out price, level and resulting places for the picked pair. With speak it also updates the
// descriptions, the button and the keeper's line; without it nothing on screen changes, which is
// what doEnchant() needs for its comparison. No result means a pick, the hero or the inventory is
// missing.
std::optional<EnchantPanel::Offer> EnchantPanel::currentOffer(bool speak) {
    GladiatorObject* hero = currentPlayer();
    if (!hero || !hero->myInventory || !itemRow_ || !enchantmentRow_) return std::nullopt;
    if (*itemRow_ >= items_.size() || *enchantmentRow_ >= enchantments_.size()) return std::nullopt;
    Offer offer;
    offer.item = items_[*itemRow_];
    offer.enchantment = enchantments_[*enchantmentRow_];
    // A row whose item has left the backpack offers nothing.
    if (!carried(*hero->myInventory, offer.item) || !carried(*hero->myInventory, offer.enchantment)) return std::nullopt;
    const InventoryItem& item = *offer.item;
    const InventoryItem& with = *offer.enchantment;
    offer.price = enchantPrice(item.itemGoldCost, with.itemGoldCost, craftsmanPercent());
    // The result takes the higher level: an item of level 3 with an enchantment of level 5 becomes
    // level 5, which may be more than its wearer can use.
    offer.level = std::max(item.itemLevel, with.itemLevel);
    const Judgement j = judge({item.itemPrefix, item.itemSuffix, item.runeID}, unique(item),
                              InventorySystem::isSonicWeapon(item), {with.itemPrefix, with.itemSuffix, with.runeID},
                              with.runeID != 0 && TomeOfRunes::isSonicRune(with.runeID));
    offer.pair = j.pair;
    offer.allowed = j.verdict == Verdict::ALLOWED;
    if (!speak) return offer;

    enchant_->show();
    itemDesc_->setText(TomeOfArtefacts::getItemDesc(*offer.item, false, nullptr, true));
    enchantDesc_->setText(TomeOfArtefacts::getItemDesc(*offer.enchantment, false, nullptr, true));
    std::string line;
    std::string refusal;
    switch (j.verdict) {
    case Verdict::RUNE_BAD: refusal = "SHOPKEEPER_RUNE_BAD"; break;
    case Verdict::RUNE_ALREADY:
        refusal = isForge ? "SHOPKEEPER_CANNOT_ENCHANT_RUNE_ALREADY" : "SHOPKEEPER_CANNOT_ENCHANT_RUNE_ALREADY_2";
        break;
    case Verdict::BLUEPRINT_ALREADY:
        refusal = isForge ? "SHOPKEEPER_ALREADY_ENHANCED" : "SHOPKEEPER_CANNOT_ENCHANT_BLUEPRINT_ALREADY";
        break;
    case Verdict::ALLOWED:
        line = engine::format(engine::tr("SHOPKEEPER_SAY_ENCHANT_COST"), {item.itemName, with.itemName, std::to_string(offer.price)});
        break;
    }
    // The refusal key serves twice, as the keeper's line and as the reason on the button. It stays
    // empty for an allowed pair, whose line names the price instead.
    if (!refusal.empty()) line = engine::tr(refusal);
    PanelKit::enableOrRefuse(enchant_, offer.allowed, refusal);
    if (keeper()) keeper()->say({line});
    return offer;
}

// Needs just an item pick. It also returns an offer for items that cannot be unmade, with allowed
// false, so callers have to check that as well as the presence of a result.
std::optional<EnchantPanel::Offer> EnchantPanel::currentUnmakeOffer() const {
    GladiatorObject* hero = currentPlayer();
    if (!hero || !hero->myInventory || !itemRow_ || *itemRow_ >= items_.size()) return std::nullopt;
    Offer offer;
    offer.item = items_[*itemRow_];
    if (!carried(*hero->myInventory, offer.item)) return std::nullopt;
    offer.pair = {offer.item->itemPrefix, offer.item->itemSuffix, offer.item->runeID};
    offer.price = unmakePrice(offer.item->itemGoldCost, craftsmanPercent());
    offer.level = offer.item->itemLevel;
    offer.allowed = !unique(*offer.item) && isEnchanted(*offer.item);
    return offer;
}

// unmakeOffer splits the buttons into two sets, and a press from the set not in use is ignored.
// Once leaving_ is set nothing responds, so a second press during the fade cannot buy anything.
void EnchantPanel::onButtonPressed(JEXButton* /*button*/, const std::string& bName, const ButtonParams& /*bParams*/) {
    if (leaving_) return;
    if (bName == "ButtonEnchant" && !unmakeOffer) doEnchant();
    else if (bName == "ButtonUnmake" && !unmakeOffer) openUnmakeOffer();
    else if (bName == "ButtonUnmakeYes" && unmakeOffer) doUnmake();
    else if (bName == "ButtonUnmakeNo" && unmakeOffer) closeUnmakeOffer();
    else if (bName == "ButtonExit" && !unmakeOffer) {
        leaving_ = true;
        play("FadeOut");
    }
}

// Changes neither picks nor offers, so the player can still see the price that was too high.
void EnchantPanel::refuseCannotAfford() {
    if (keeper())
        keeper()->say({engine::tr(isForge ? "SHOPKEEPER_ARMOURER_CANNOT_AFFORD_ITEM" : "SHOPKEEPER_" + shopKey() + "_CANNOT_AFFORD_ITEM")});
    JEXSoundManager::get().playUI("button_error");
}

void EnchantPanel::doEnchant() {
    GladiatorObject* hero = currentPlayer();
    // The pair and price are worked out again now: a press acts only on what is shown.
    const std::optional<Offer> now = currentOffer(false);
    // Any difference from the shown offer, such as another price or an item that has left the
    // backpack, stops the deal before gold moves; summarise() then shows the present state.
    if (!hero || !now || !shown_ || !(*now == *shown_) || !now->allowed) {
        JEXSoundManager::get().playUI("button_error");
        summarise();
        return;
    }
    // This copy shares ownership of the item, so the reference taken from it below stays good
    // after showPanel() empties and refills items_.
    const Offer offer = *now;
    if (!hero->hasGold(offer.price)) {
        refuseCannotAfford();
        return;
    }
    hero->changeGold(-offer.price);
    InventoryItem& item = *offer.item;
    // Worked on as a copy, so the listed enchantment keeps its own values while the full set of
    // places is put together.
    InventoryItem with = *offer.enchantment;
    // A place the offer leaves at 0 keeps what the item has. An item with prefix 5 that receives
    // suffix 7 is passed on with prefix 5 and suffix 7, so the old blueprint is not lost.
    with.runeID = offer.pair.rune != 0 ? offer.pair.rune : item.runeID;
    with.itemPrefix = offer.pair.prefix != 0 ? offer.pair.prefix : item.itemPrefix;
    with.itemSuffix = offer.pair.suffix != 0 ? offer.pair.suffix : item.itemSuffix;
    with.itemRarity = item.itemRarity;
    with.itemLevel = item.itemLevel;
    TomeOfArtefacts::doEnchantItem(item, with);
    // Set before the rebuild below, because asLoaded() reads the level from the item's entry.
    item.itemLevel = offer.level;
    {
        // Its figures worked out at the new level, as the next load will.
        const bool equipped = item.itemEquipped;
        const bool alt = item.inAltHand;
        InventoryItemPtr rebuilt = asLoaded(item);
        // Assigned into the existing object, so the backpack's pointer still leads to this item.
        // The assignment overwrites the equipped and hand flags too, which is why they were saved
        // and are put back.
        item = *rebuilt;
        item.itemEquipped = equipped;
        item.inAltHand = alt;
    }
    std::string warning;
    // The new level can exceed the hero's. A worn item then comes off, and the keeper's closing
    // line begins with the warning.
    if (item.itemEquipped && item.itemLevel > hero->characterLevel) {
        hero->myInventory->unequipItem(offer.item, item.inAltHand);
        warning = engine::tr("SHOPKEEPER_CANNOT_ITEM_HIGH_LEVEL") + " ";
    }
    std::erase(hero->myInventory->invItems, offer.enchantment);
    hero->myInventory->updateEquippedItems();
    hero->updateGladiatorStats();

    // Cleared before the lists are rebuilt, so an old row number cannot point at a different item.
    // The result texts follow showPanel() because introduction() switches the viewers off and
    // sends the keeper's opening line.
    forgetPicks();
    showPanel();
    summary_->setText(item.itemName + " " + engine::tr(unique(item) ? "ALTERED" : "CREATED") + "!");
    itemDesc_->setText(TomeOfArtefacts::getItemDesc(item, false, nullptr, true));
    enchantDesc_->setText("");
    // Stays hidden while the result is on show; the next pick brings it back through summarise().
    enchant_->hide();
    JEXSoundManager::get().playUI("CoinsBuy");
    JEXSoundManager::get().playSFX("button_arcane_select");
    JEXSoundManager::get().playSFX(isForge ? "Armourer" : "WildMagic");
    flourish(isForge ? "DoForge" : "DoEnchant");
    if (keeper())
        keeper()->say({warning + engine::format(engine::tr(isForge ? "SHOPKEEPER_ITEM_FORGED" : "SHOPKEEPER_ITEM_ENCHANTED"), {item.itemName})});
    itemViewer_->setupItemPanel(item);
    itemViewer_->setActive(true);
    refreshLabels();
}

void EnchantPanel::openUnmakeOffer() {
    const std::optional<Offer> offer = currentUnmakeOffer();
    if (!offer || !offer->allowed) {
        JEXSoundManager::get().playUI("button_error");
        summarise();
        return;
    }
    unmakeOffer = true;
    // Kept for two uses: refreshLabels() reads the price for the Yes button from it, and
    // doUnmake() compares it with a fresh offer.
    shownUnmake_ = offer;
    frame()->setBackgroundColor(OFFER_TINT);
    PanelKit::enableOrRefuse(unmakeYes_, true, "");
    // closeUnmakeOffer() shows this same set again, so a control added to one list belongs in the
    // other too. The item viewer stays visible for the item on offer.
    for (engine::Control* c : std::initializer_list<engine::Control*>{itemHeading_, enchantHeading_, itemList_, enchantList_,
                                                                       itemIcon_, enchantIcon_, enchantViewer_, largePicture_})
        c->hide();
    const InventoryItem& item = *offer->item;
    InventoryItemPtr plain = TomeOfArtefacts::generateItemFromItemID(item.ID);
    summary_->setText(engine::tr("SHOPKEEPER_UNMAKE_COST") + " " + item.itemName);
    itemViewer_->setupItemPanel(item);
    itemViewer_->setActive(true);
    // The hidden lists leave the left side free for the two long texts: what is lost above, what
    // is received below.
    itemDesc_->setRect({{16, 80}, {536, 150}});
    enchantDesc_->setRect({{16, 236}, {536, 224}});
    itemDesc_->setText(engine::tr("SHOPKEEPER_YOU_WILL_LOSE") + SEPARATOR + item.itemName + "\n" +
                       TomeOfArtefacts::getItemDesc(*offer->item, false, nullptr, true));
    // Adds one section for each filled place and ends with the plain item, the same things
    // doUnmake() hands over. An item id that yields no plain copy leaves that last section out.
    std::string receive = engine::tr("SHOPKEEPER_YOU_WILL_RECEIVE") + SEPARATOR;
    if (item.runeID != 0)
        receive += TomeOfRunes::getRuneName(item.runeID) + " " + engine::tr("RUNE") + "\n" + TomeOfRunes::getRuneSummary(item.runeID) + SEPARATOR;
    if (item.itemPrefix != 0)
        receive += TomeOfBlueprints::getBlueprintName(item.itemPrefix, true) + " " + engine::tr("BLUEPRINT") + "\n" +
                   TomeOfBlueprints::getBlueprintSummary(item.itemPrefix, true) + SEPARATOR;
    if (item.itemSuffix != 0)
        receive += engine::tr("BLUEPRINT") + " " + TomeOfBlueprints::getBlueprintName(item.itemSuffix, false) + "\n" +
                   TomeOfBlueprints::getBlueprintSummary(item.itemSuffix, false) + SEPARATOR;
    if (plain) receive += plain->itemName + "\n" + TomeOfArtefacts::getItemDesc(*plain, false, nullptr, true);
    enchantDesc_->setText(receive);
    if (keeper())
        keeper()->say({engine::format(engine::tr(isForge ? "SHOPKEEPER_UNFORGE_OFFER" : "SHOPKEEPER_UNENCHANT_OFFER"),
                                      {item.itemName, std::to_string(offer->price)})});
    enchant_->hide();
    unmake_->hide();
    exit_->hide();
    unmakeYes_->show();
    unmakeNo_->show();
    refreshLabels();
}

void EnchantPanel::doUnmake() {
    GladiatorObject* hero = currentPlayer();
    const std::optional<Offer> now = currentUnmakeOffer();
    // A changed or vanished offer closes the whole offer view, unlike too little gold, which
    // leaves it open.
    if (!hero || !now || !shownUnmake_ || !(*now == *shownUnmake_) || !now->allowed) {
        JEXSoundManager::get().playUI("button_error");
        closeUnmakeOffer();
        return;
    }
    if (!hero->hasGold(now->price)) {
        refuseCannotAfford();
        return;
    }
    PanelKit::enableOrRefuse(unmake_, false, "UNMAKE_NEEDS_ITEM");
    hero->changeGold(-now->price);
    // Dereferenced without a check because currentUnmakeOffer() gives no result when the inventory
    // is missing.
    InventorySystem& inv = *hero->myInventory;
    for (const InventoryItemPtr& piece : unmadePieces(*now->item)) addPiece(inv, piece);
    // The enchanted item itself goes, whichever hand holds it, and its plain copy comes.
    if (now->item->itemEquipped) inv.unequipItem(now->item, now->item->inAltHand);
    // Removed by pointer, so another item with the same contents stays. The offer still shares
    // ownership, which keeps the item's id readable for the plain copy below.
    std::erase(inv.invItems, now->item);
    if (InventoryItemPtr plain = TomeOfArtefacts::generateItemFromItemID(now->item->ID)) inv.addItemToInventory(*plain);
    inv.updateEquippedItems();
    hero->updateGladiatorStats();

    forgetPicks();
    // Follows the backpack changes, since it ends in showPanel(), which rebuilds the lists and
    // rereads the gold. The keeper's final line comes afterwards so that it follows the opening
    // one.
    closeUnmakeOffer();
    JEXSoundManager::get().playSFX("button_arcane_select");
    JEXSoundManager::get().playSFX(isForge ? "Armourer" : "WildMagic");
    flourish(isForge ? "DoForge" : "DoEnchant");
    if (keeper()) keeper()->say({engine::tr("SHOPKEEPER_IT_IS_DONE")});
    itemDesc_->setText("");
    enchantDesc_->setText("");
    summary_->setText("");
}

// Serves both the No button and the end of doUnmake(). It undoes the tint, the hidden controls and
// the button swap, and leaves the descriptions' places to showPanel().
void EnchantPanel::closeUnmakeOffer() {
    frame()->setBackgroundColor(PLAIN_TINT);
    for (engine::Control* c : std::initializer_list<engine::Control*>{itemHeading_, enchantHeading_, itemList_, enchantList_,
                                                                       itemIcon_, enchantIcon_, enchantViewer_, largePicture_})
        c->show();
    unmakeOffer = false;
    shownUnmake_.reset();
    // Back to the choosing state with nothing picked, so no button acts on the closed offer.
    forgetPicks();
    unmakeYes_->hide();
    unmakeNo_->hide();
    exit_->show();
    unmake_->show();
    enchant_->show();
    PanelKit::enableOrRefuse(enchant_, false, isForge ? "FORGE_NEEDS_PAIR" : "ENCHANT_NEEDS_PAIR");
    PanelKit::enableOrRefuse(unmake_, false, "UNMAKE_NEEDS_ITEM");
    unmake_->setText(engine::tr("SHOPKEEPER_UNMAKE_COST"));
    itemDesc_->setText("");
    enchantDesc_->setText("");
    summary_->setText("");
    // Comes last, once both offers are cleared, so the labels are written with a price of 0 and
    // the lists match the present backpack.
    showPanel();
}

}  // namespace game
