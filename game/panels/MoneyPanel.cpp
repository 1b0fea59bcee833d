/*
 * Works out what an item or skill costs the current player, stores that cost on the thing itself
 * and displays it beside the icon of its currency. The constructor builds the icons, a crystal
 * mark and the label once; after that, calls just switch visibility and text. Both setupPanel()
 * overloads take the number from the player's record and the currency from TomeOfArtefacts, then
 * go through setMoneyType() and setCurrency(). setupPanelWithoutItem() skips the pricing and takes
 * its amount and currency from the caller.
 */
#include "game/panels/MoneyPanel.h"

#include "game/characters/GladiatorObject.h"
#include "game/characters/InventoryItem.h"
#include "game/characters/Skill.h"
#include "game/globals/GlobalVars.h"
#include "game/panels/PanelKit.h"
#include "game/tomes/MoneyTypes.h"
#include "game/tomes/TomeOfArtefacts.h"

#include "engine/core/Translation.h"
#include "engine/ui/Label.h"
#include "engine/ui/TextureRect.h"

namespace game {

namespace {

// Gives the translation key for a currency. Whatever is neither star nor power orb, an empty
// string included, falls through to "GOLD".
std::string_view currencyWord(std::string_view currency) {
    if (currency == MoneyTypes::STAR) return "STARS";
    if (currency == MoneyTypes::POWER_ORB) return "POWER_ORBS";
    return "GOLD";
}

engine::TextureRect* iconRect(engine::Node* parent, std::string name, float side, std::string_view path) {
    engine::TextureRect* r = PanelKit::picture(parent, std::move(name), {{0, 0}, {side, side}}, path);
    r->setStretchMode(engine::StretchMode::KEEP_ASPECT_CENTERED);
    r->setMouseFilter(engine::MouseFilter::IGNORE);
    return r;
}

}  // namespace

MoneyPanel::MoneyPanel(engine::Vec2 size, int fontSize) : engine::Control(std::string(NODE_NAME)) {
    setSize(size);
    setMouseFilter(engine::MouseFilter::IGNORE);
    // Icons are squares of the panel's height. With the default 130 x 28 box they are 28 wide, the
    // crystal is 16.8 wide at (15.4, 12.6), and the label gets the 98 units from x = 32.
    const float side = size.y;
    gold_ = iconRect(this, "GoldIcon", side, TomeOfArtefacts::getMoneyIcon(MoneyTypes::GOLD));
    star_ = iconRect(this, "StarIcon", side, TomeOfArtefacts::getMoneyIcon(MoneyTypes::STAR));
    orb_ = iconRect(this, "PowerOrbIcon", side, TomeOfArtefacts::getMoneyIcon(MoneyTypes::POWER_ORB));
    // The crystal mark sits on the icon's corner.
    crystal_ = iconRect(this, "StellarCrystal", side * 0.6f, STELLAR_CRYSTAL_ICON);
    crystal_->setPosition({side * 0.55f, side * 0.45f});
    label_ = PanelKit::label(this, "Label", {{side + 4, 0}, {size.x - side - 4, size.y}}, fontSize);
    label_->setVerticalAlignment(engine::VAlign::CENTER);
    label_->setMouseFilter(engine::MouseFilter::IGNORE);
    setMoneyType(moneyType);
}

// An empty or unknown currency matches no icon and hides the three of them. The crystal follows
// isStellarCrystal instead of the currency, and the flag is read just here, so set it before this
// call.
void MoneyPanel::setMoneyType(std::string_view currency) {
    moneyType = std::string(currency);
    gold_->setVisible(currency == MoneyTypes::GOLD);
    star_->setVisible(currency == MoneyTypes::STAR);
    orb_->setVisible(currency == MoneyTypes::POWER_ORB);
    crystal_->setVisible(isStellarCrystal);
}

// Changes the item: its itemFinalCost is overwritten even when it turns out to have no value.
// Without a current player the cost already stored on the item is kept and shown.
void MoneyPanel::setupPanel(InventoryItem& item, bool isSelling) {
    if (const GladiatorObject* hero = currentPlayer()) item.itemFinalCost = hero->getItemFinalCost(item, isSelling);
    const auto value = TomeOfArtefacts::getItemValue(item);
    if (!value) {
        // Nothing to pay in: no icon and no number rather than a price of nothing.
        setMoneyType({});
        label_->setText({});
        return;
    }
    setMoneyType(value->currency);
    setCurrency(item.itemFinalCost);
}

void MoneyPanel::setupPanel(Skill& skill) {
    skill.itemGoldCost = 0;
    if (const GladiatorObject* hero = currentPlayer()) skill.itemStarCost = hero->getSkillCost(skill);
    skill.itemFinalCost = skill.itemStarCost;
    const auto value = TomeOfArtefacts::getItemValue(skill);
    // A skill without a value still gets the star icon, since its cost is in stars; an item in
    // that case is left blank.
    setMoneyType(value ? value->currency : MoneyTypes::STAR);
    setCurrency(skill.itemFinalCost);
}

// Unlike the setupPanel() overloads this also makes a hidden panel visible. An amount of 50 in
// stars reads "50 " and then the translation of "STARS".
void MoneyPanel::setupPanelWithoutItem(std::string_view currency, std::int64_t amount) {
    show();
    setMoneyType(currency);
    label_->setText(std::to_string(amount) + " " + engine::tr(currencyWord(currency)));
}

void MoneyPanel::setCurrency(std::int64_t amount) { label_->setText(std::to_string(amount)); }

const std::string& MoneyPanel::text() const { return label_->getText(); }

// Returns nullptr for a currency without an icon, so check the result before using it.
engine::TextureRect* MoneyPanel::icon(std::string_view currency) const {
    if (currency == MoneyTypes::GOLD) return gold_;
    if (currency == MoneyTypes::STAR) return star_;
    if (currency == MoneyTypes::POWER_ORB) return orb_;
    return nullptr;
}

}  // namespace game
