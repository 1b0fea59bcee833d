/*
 * Builds one grid cell whose child nodes are made once in the constructor and then refilled by
 * setupItem or setupSkill. Both calls first run layout to place the children for the square or
 * wide shape, then compare the item's or skill's level with the current gladiator's to choose
 * colours. The isSkill flag they leave behind decides which signal a press emits. Since a cell can
 * be refilled, each setup call sets visibility and tints explicitly and does not rely on the state
 * from the constructor.
 */
#include "game/panels/InvSlot.h"

#include "game/characters/GladiatorObject.h"
#include "game/characters/InventorySystem.h"
#include "game/globals/GlobalVars.h"
#include "game/panels/MoneyPanel.h"
#include "game/panels/PanelKit.h"
#include "game/tomes/TomeOfArtefacts.h"
#include "game/tomes/TomeOfSkills.h"
#include "game/utils/TitleCase.h"

#include "engine/core/Translation.h"
#include "engine/core/Utf8.h"
#include "engine/ui/ColorRect.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/RichText.h"
#include "engine/ui/RichTextLabel.h"
#include "engine/ui/TextureRect.h"

namespace game {

namespace {

constexpr engine::Color INK{0.14f, 0.10f, 0.07f, 1};
constexpr engine::Color TOO_HIGH{0.85f, 0.10f, 0.08f, 1};
// Channels above 1 brighten whatever the cell draws, so one modulate value lights up the ground,
// picture and text together.
constexpr engine::Color HOVER_GLOW{1.15f, 1.15f, 1.15f, 1};

// Item types use "---" as well as an empty string to mean no type, so both must be tested.
bool noType(const std::string& t) { return t.empty() || t == "---"; }

// A colour string that does not parse falls back to opaque white.
engine::Color rarityColour(const InventoryItem& item) {
    return engine::colorFromRgba(engine::parseHexColor(TomeOfArtefacts::getItemRarityColor(item)).value_or(0xFFFFFFFF));
}

// The rarity colours are made for dark grounds; on the cell's light ground they are darkened
// enough to read, and a common item's near-white is ink.
engine::Color nameColour(const InventoryItem& item) {
    // Common blueprints and runes are left out of the ink rule, so they go on to the darkened
    // rarity colour below.
    if (item.itemRarity == TomeOfArtefacts::Rarities::COMMON && item.itemMiscType != "blueprint" && item.itemMiscType != "rune")
        return INK;
    engine::Color c = rarityColour(item);
    // A channel of 0.9 becomes 0.54. Alpha is set to 1, so the name stays solid whatever alpha the
    // rarity colour has.
    return {c.r * 0.6f, c.g * 0.6f, c.b * 0.6f, 1};
}

// Takes the first type that is set, in the order armour, weapon, misc, and uses its upper-case
// form as the translation key: "helmet" is looked up as "HELMET". If all three are unset the
// result is empty.
std::string typeText(const InventoryItem& item) {
    const std::string& t = !noType(item.itemArmourType) ? item.itemArmourType
                           : !noType(item.itemWeaponType) ? item.itemWeaponType
                                                           : item.itemMiscType;
    if (noType(t)) return {};
    return TitleCase::capitalised(engine::tr(engine::utf8::asciiUpper(t)));
}

}  // namespace

// Most children get an empty rectangle here, because the layout call at the end places them. The
// names given to the nodes matter: setupItem hands "ItemIcon" and "ItemPic" to TomeOfArtefacts to
// say which picture to fill.
InvSlot::InvSlot(std::string_view grid) : engine::BaseButton("InvSlot"), gridType(grid) {
    using engine::HAlign;
    background_ = PanelKit::box(this, "Background", {{0, 0}, SQUARE_SIZE});
    // The decorative children ignore the mouse so that hovering and pressing reach the cell
    // itself.
    background_->setMouseFilter(engine::MouseFilter::IGNORE);
    background_->setBorder({0.35f, 0.25f, 0.15f, 1}, 2);
    strip_ = createChild<engine::ColorRect>("RarityStrip");
    strip_->setMouseFilter(engine::MouseFilter::IGNORE);
    pic_ = PanelKit::picture(this, "ItemPic", {}, {});
    pic_->setStretchMode(engine::StretchMode::KEEP_ASPECT_CENTERED);
    pic_->setMouseFilter(engine::MouseFilter::IGNORE);
    icon_ = PanelKit::picture(this, "ItemIcon", {}, {});
    icon_->setStretchMode(engine::StretchMode::KEEP_ASPECT_CENTERED);
    icon_->setMouseFilter(engine::MouseFilter::IGNORE);
    frame_ = PanelKit::box(this, "EquippableFrame", {{0, 0}, SQUARE_SIZE});
    frame_->setBackgroundColor({0, 0, 0, 0});
    frame_->setMouseFilter(engine::MouseFilter::IGNORE);
    auto* level = PanelKit::box(this, "LevelBox", {});
    level->setBackgroundColor({0.16f, 0.12f, 0.08f, 0.95f});
    level->setMouseFilter(engine::MouseFilter::IGNORE);
    levelBox_ = level;
    levelLabel_ = PanelKit::label(level, "Label", {{0, 0}, {36, 22}}, 13, HAlign::CENTER, true);
    equipped_ = PanelKit::label(this, "EquippedHeader", {}, 13, HAlign::CENTER, true);
    equipped_->setText(engine::tr("EQUIPPED"));
    equipped_->setFontColor({0.10f, 0.45f, 0.10f, 1});
    equipped_->setOutlineSize(0);
    name_ = PanelKit::label(this, "NameLabel", {}, 17, HAlign::LEFT, true);
    name_->setOutlineSize(0);
    sub_ = PanelKit::label(this, "SubLabel", {}, 13);
    sub_->setFontColor(INK);
    sub_->setOutlineSize(0);
    desc_ = createChild<engine::RichTextLabel>("Description");
    desc_->setFontSize(12);
    desc_->setDefaultColor(INK);
    desc_->setMouseFilter(engine::MouseFilter::IGNORE);
    auto* qty = PanelKit::box(this, "QtyBox", {});
    qty->setBackgroundColor({0.16f, 0.12f, 0.08f, 0.95f});
    qty->setMouseFilter(engine::MouseFilter::IGNORE);
    qtyBox_ = qty;
    qtyLabel_ = PanelKit::label(qty, "Label", {{0, 0}, {40, 22}}, 13, HAlign::CENTER, true);
    money_ = addChild(std::make_unique<MoneyPanel>(engine::Vec2{120, 24}, 15));
    money_->label()->setFontColor(INK);
    money_->label()->setOutlineSize(0);
    // A press lights the cell as hovering does, and mouseExit clears it. The pointers are tested
    // before emitting, so a cell that was never filled raises no signal.
    pressed.connect(tracker(), [this] {
        setModulate(HOVER_GLOW);
        if (isSkill && skill) skillSelected.emit(skill);
        else if (invItem) itemSelected.emit(invItem);
    });
    layout(gridType != "SQUARE");
}

// Places every child for one of the two shapes. It must run before the cell is shown in a new
// shape, as the square and wide rectangles have nothing in common.
void InvSlot::layout(bool wide) {
    const engine::Vec2 size = wide ? WIDE_SIZE : SQUARE_SIZE;
    setSize(size);
    background_->setRect({{0, 0}, size});
    frame_->setRect({{0, 0}, size});
    if (wide) {
        strip_->setRect({{0, 0}, {8, size.y}});
        pic_->setRect({{12, 8}, {84, 84}});
        icon_->setRect({{12, 8}, {26, 26}});
        name_->setRect({{106, 6}, {330, 24}});
        sub_->setRect({{106, 30}, {330, 20}});
        desc_->setRect({{106, 52}, {470, 46}});
        equipped_->setRect({{440, 4}, {150, 20}});
        qtyBox_->setRect({{60, 70}, {40, 22}});
        levelBox_->setRect({{12, 70}, {36, 22}});
        money_->setPosition({446, 26});
    } else {
        // With the 140 by 150 square, the strip lies along the bottom edge from y 142 to 150,
        // while the wide cell has it down the left edge.
        strip_->setRect({{0, size.y - 8}, {size.x, 8}});
        pic_->setRect({{20, 22}, {100, 84}});
        icon_->setRect({{4, 4}, {24, 24}});
        equipped_->setRect({{0, 92}, {size.x, 18}});
        levelBox_->setRect({{size.x - 40, 4}, {36, 22}});
        qtyBox_->setRect({{size.x - 44, 84}, {40, 22}});
        money_->setPosition({8, 112});
    }
    // The square cell has no room for name, type line and description, so they are hidden, which
    // is why the square branch gives them no rectangles.
    name_->setVisible(wide);
    sub_->setVisible(wide);
    desc_->setVisible(wide);
}

// A null item leaves the cell exactly as it was. Any grid name other than "SQUARE" gives the wide
// layout.
void InvSlot::setupItem(InventoryItemPtr item, std::string_view grid, bool /*inShop*/, bool /*isSelling*/) {
    if (!item) return;
    invItem = std::move(item);
    isSkill = false;
    gridType = std::string(grid);
    const bool wide = gridType != "SQUARE";
    layout(wide);
    InventoryItem& it = *invItem;
    const GladiatorObject* hero = currentPlayer();
    // Without a current gladiator the level counts as 1, so items above level 1 are then marked as
    // too high.
    const std::int64_t level = hero ? hero->characterLevel : 1;
    const bool tooHigh = it.itemLevel > level;
    TomeOfArtefacts::setItemIconTexture(*this, "ItemIcon", it);
    TomeOfArtefacts::setItemPicTexture(*this, "ItemPic", it);
    // Needed when the cell showed a skill before, because setupSkill hides the icon.
    icon_->show();
    money_->setupPanel(it, false);
    // Set again after a skill may have left the price in the light text colour, which is meant for
    // a dark ground.
    money_->label()->setFontColor(INK);
    levelLabel_->setText(std::to_string(it.itemLevel));
    levelBox_->setVisible(!wide);
    // The border marks equippable items in the square grid only. For a level 10 gladiator, a level
    // 12 item gets the dark red border and a level 10 item the blue one.
    frame_->setVisible(!wide && it.itemEquippable);
    frame_->setBorder(tooHigh ? DARK_RED : CORNFLOWER_BLUE, 3);
    // A weapon's equipped flag is worked out afresh by comparing it with the current weapon of
    // both the main and the alternate set. The result is written into the shared item, so other
    // holders of the same item see it too. Other item types keep the flag they came with.
    if (it.itemType == "weapon") {
        bool equipped = false;
        if (hero && hero->myInventory)
            for (bool alt : {false, true})
                if (auto w = hero->myInventory->getCurrentWeapon(alt); w && InventorySystem::checkIsSameItem(*w, it)) equipped = true;
        it.itemEquipped = equipped;
    }
    // Being equipped takes precedence over being too high in level, so a worn item gets the bisque
    // ground even when its level is above the gladiator's.
    if (it.itemEquipped) {
        background_->setBackgroundColor(BISQUE);
        equipped_->show();
    } else {
        background_->setBackgroundColor(tooHigh ? WEB_GREY : WHITE);
        equipped_->hide();
    }
    const bool common = it.itemRarity == TomeOfArtefacts::Rarities::COMMON;
    strip_->setVisible(!common);
    engine::Color strip = rarityColour(it);
    // Half transparent, so the strip tints the cell's ground without covering it.
    strip.a = 0.5f;
    strip_->setColor(strip);
    // Clears the red tint that an earlier item may have left on the picture.
    pic_->setModulate({1, 1, 1, 1});
    if (wide) {
        const std::string itemName = engine::tr(it.itemName);
        bool red = false;
        // Items that can be bought back are marked with stars around the name and are not turned
        // red, even when their level is too high.
        if (it.buyBack) {
            name_->setText("* " + itemName + " *");
        } else {
            name_->setText(itemName);
            red = tooHigh;
        }
        if (red) pic_->setModulate({1, 0.35f, 0.35f, 1});
        name_->setFontColor(red ? TOO_HIGH : nameColour(it));
        // One pattern per language: the rarity, level and kind stand in each language's own order.
        const std::string level = std::to_string(it.itemLevel);
        // A common item's line leaves out the rarity, and so uses a pattern with two values where
        // the other has three.
        if (common) {
            sub_->setText(engine::format(engine::tr("ITEM_LINE_LEVEL_KIND"), {level, typeText(it)}));
        } else {
            const std::string rarity = TitleCase::capitalised(engine::tr(engine::utf8::asciiUpper(it.itemRarity)));
            sub_->setText(engine::format(engine::tr("ITEM_LINE_RARITY_LEVEL_KIND"), {rarity, level, typeText(it)}));
        }
        desc_->setText(TomeOfArtefacts::getItemDesc(it, true));
    }
    // A single item shows no count; the box appears from a quantity of 2.
    qtyBox_->setVisible(it.itemCurrentQty > 1);
    qtyLabel_->setText(std::to_string(it.itemCurrentQty));
}

// Fills the cell with a skill, always in the wide layout, and drops any item it held. A null skill
// changes nothing.
void InvSlot::setupSkill(SkillPtr learnable) {
    if (!learnable) return;
    skill = std::move(learnable);
    invItem.reset();
    isSkill = true;
    gridType = "WIDE";
    layout(true);
    const GladiatorObject* hero = currentPlayer();
    const std::int64_t level = hero ? hero->characterLevel : 1;
    // Stays false when there is no gladiator or no skill list, so the later price and level
    // colours treat the skill as not learned.
    const bool learned = hero && hero->mySkills && hero->mySkills->checkForSkill(skill->ID);
    qtyBox_->hide();
    equipped_->hide();
    icon_->hide();
    frame_->hide();
    strip_->hide();
    // The skill's label is white or pink, so its cell is dark.
    background_->setBackgroundColor({0.20f, 0.15f, 0.11f, 0.96f});
    desc_->setDefaultColor(PanelKit::TEXT);
    std::string text = engine::tr(skill->skillName);
    // The name line is put together piece by piece, for instance "Cleave [ Learned ], Level 3" for
    // a learned skill of level 3.
    if (learned) text += " [ " + engine::tr("LEARNED") + " ]";
    text += ", " + engine::tr("LEVEL") + " " + std::to_string(skill->skillLevel);
    name_->setText(text);
    name_->setHorizontalAlignment(engine::HAlign::LEFT);
    // Pink warns that the skill is above the gladiator's level. A learned skill is white whatever
    // its level.
    name_->setFontColor(!learned && skill->skillLevel > level ? PINK : WHITE);
    name_->setOutlineSize(2);
    sub_->setText({});
    desc_->setText(TomeOfSkills::getSkillInfo(*skill, true));
    // Wide item cells hide this box, since their level is in the type line; a skill has no type
    // line and shows its level here.
    levelBox_->show();
    levelLabel_->setText(std::to_string(skill->skillLevel));
    pic_->setTexturePath("graphics/ui/icons/talents/" + skill->fileName + ".png");
    money_->setupPanel(*skill);
    money_->label()->setFontColor(PanelKit::TEXT);
}

void InvSlot::mouseEnter() {
    engine::BaseButton::mouseEnter();
    setModulate(HOVER_GLOW);
}

void InvSlot::mouseExit() {
    engine::BaseButton::mouseExit();
    // Resets to plain white, which also ends the glow that a press set.
    setModulate({1, 1, 1, 1});
}

}  // namespace game
