/*
 * Runs a shop visit in which colour picks and gradient moves are written straight onto the
 * gladiator and billed afterwards. setupPanel has to run first, since it stores the looks that
 * undoPicks puts back and the prices that updatePanel adds up. Picker choices arrive through
 * swatchSelected and pickColour, slider moves through onGradient, and both end in updatePanel,
 * which builds the bill anew from what differs. allowAlterations means the bill has been paid and
 * closing_ that the panel is leaving; once either is set, further picks are refused.
 */
#include "game/panels/AlterationsPanel.h"

#include "game/characters/GladiatorObject.h"
#include "game/globals/GameData.h"
#include "game/globals/GlobalVars.h"
#include "game/panels/CharacterMiniPanel.h"
#include "game/panels/EquipPanel.h"
#include "game/panels/PanelKit.h"
#include "game/panels/Shopkeeper.h"
#include "game/tomes/SwatchTypes.h"
#include "game/tomes/TomeOfPalettes.h"
#include "game/utils/JEXSoundManager.h"
#include "game/utils/TitleCase.h"

#include "engine/core/Translation.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Slider.h"

namespace game {

namespace {

using SW = SwatchTypes::swatchTypes;

std::string stars(std::int64_t n) { return std::to_string(n) + " " + engine::tr("STARS"); }

}  // namespace

// The node tree owns the widgets and the members only point at them. The button names given here
// are the strings onButtonPressed compares, so the two must change together.
AlterationsPanel::AlterationsPanel() : ServicePanel(std::string(NODE_NAME), EMBLEM) {
    using engine::HAlign;
    engine::Panel* box = frame();
    box->setRect({{20, 96}, {470, 610}});
    if (auto* emblem = box->findChild<engine::Control>("Emblem")) emblem->setPosition({20, 10});
    if (auto* title = box->findChild<engine::Control>("Title")) title->setRect({{110, 30}, {340, 40}});
    dyeHair_ = PanelKit::button(box, sceneName, "ButtonDyeHair", {{20, 104}, {200, 44}}, 16);
    dyeSkin_ = PanelKit::button(box, sceneName, "ButtonDyeSkin", {{20, 154}, {200, 44}}, 16);
    dyeEyes_ = PanelKit::button(box, sceneName, "ButtonDyeEyes", {{20, 204}, {200, 44}}, 16);
    armourName_ = PanelKit::label(box, "ArmourGradientName", {{20, 258}, {200, 24}}, 15);
    armourSlider_ = PanelKit::slider(box, "ArmourGradient", {{20, 284}, {200, 22}}, 0, TomeOfPalettes::SKIN_SHADER_TYPE_COUNT, 1);
    // The second argument tells onGradient which slider moved: 1 is the armour, and 2, used for
    // the other slider, is the skin.
    armourSlider_->valueChanged.connect(this, [this](double v) { onGradient(v, 1); });
    skinName_ = PanelKit::label(box, "SkinGradientName", {{20, 314}, {200, 24}}, 15);
    skinSlider_ = PanelKit::slider(box, "SkinGradient", {{20, 340}, {200, 22}}, 0, TomeOfPalettes::SKIN_SHADER_TYPE_COUNT, 1);
    skinSlider_->valueChanged.connect(this, [this](double v) { onGradient(v, 2); });
    tally_ = box->createChild<engine::Control>("Tally");
    tally_->setRect({{236, 104}, {224, 220}});
    tally_->setMouseFilter(engine::MouseFilter::IGNORE);
    float y = 0;
    for (auto** l : {&hairCost_, &skinCost_, &eyeCost_, &armourCost_, &skinGradientCost_}) {
        // y doubles as the index: 0, 34, 68, 102 and 136 divided by 34 give 0 to 4. NAMES must
        // keep the order of the label list, and the divisor must match the row step.
        static constexpr const char* NAMES[] = {"HairCost", "SkinCost", "EyeCost", "ArmourCost", "SkinGradientCost"};
        *l = PanelKit::label(tally_, NAMES[static_cast<int>(y / 34)], {{0, y}, {224, 30}}, 15);
        y += 34;
    }
    // After five rows y is 170, so the total sits at 174, slightly apart from the lines above it.
    total_ = PanelKit::label(tally_, "Total", {{0, y + 4}, {224, 30}}, 17, HAlign::LEFT, true);
    total_->setFontColor(PanelKit::HEADING);
    reset_ = PanelKit::button(box, sceneName, "ButtonReset", {{20, 384}, {200, 44}}, 16);
    pay_ = PanelKit::button(box, sceneName, "ButtonAlterations", {{20, 436}, {200, 48}}, 17);
    exit_ = PanelKit::button(box, sceneName, "ButtonExit", {{20, 494}, {200, 44}}, 16);
    rig_ = box->addChild(std::make_unique<EquipPanel>());
    rig_->setPosition({270, 330});
    rig_->setScale({0.6f, 0.6f});
    // A child of the panel and not of the frame, so its position is in the panel's own
    // coordinates.
    picker_ = addChild(std::make_unique<SwatchPanel>());
    // Over the keeper while a colour is being chosen, clear of the tally and the rig.
    picker_->setPosition({500, 100});
    picker_->hide();
}

AlterationsPanel::~AlterationsPanel() = default;

void AlterationsPanel::setupPanel(Shopkeeper* shopKeeper) {
    setKeeper(shopKeeper);
    GladiatorObject* hero = currentPlayer();
    allowAlterations = false;
    isAutomaton = hero && hero->checkIsAutomaton();
    // The looks are copied before any pick, because picks overwrite these same fields. Without a
    // gladiator the backups and prices keep the values they had.
    if (hero) {
        backupHair_ = hero->customHairColorHex;
        backupSkin_ = hero->customSkinColorHex;
        backupEye_ = hero->customEyeColorHex;
        backupArmourGradient_ = hero->preferredArmourPaletteNum;
        backupSkinGradient_ = hero->preferredSkinPaletteNum;
        // Worked out once: the buying discount, never below a tenth.
        hairPrice = static_cast<std::int64_t>(hero->getDiscount(static_cast<double>(HAIR_PRICE)));
        // The cast drops the fraction, so a result of 3.6 stars is charged as 3. GRADIENT_PRICE
        // does not go through the discount.
        skinPrice = static_cast<std::int64_t>(hero->getDiscount(static_cast<double>(SKIN_PRICE)));
        eyePrice = static_cast<std::int64_t>(hero->getDiscount(static_cast<double>(EYE_PRICE)));
    }
    armourGradient = backupArmourGradient_;
    skinGradient = backupSkinGradient_;
    // Set without a signal, as a signal would run onGradient and treat the starting position as a
    // choice by the player.
    armourSlider_->setValueNoSignal(static_cast<double>(armourGradient));
    skinSlider_->setValueNoSignal(static_cast<double>(skinGradient));
    rig_->updatePanels();
    JEXSoundManager::get().playUI("button_use_item_select");
    picker_->hide();
    reset_->hide();
    pay_->hide();
    // An unset hairAvailable counts as available here, so the button is hidden only on an explicit
    // false.
    dyeHair_->setVisible(hero == nullptr || hero->hairAvailable.value_or(true));
    dyeCost = 0;
    // Old picks must be gone before updatePanel runs below, or they would be billed again.
    pickedHair.reset();
    pickedSkin.reset();
    pickedEye.reset();
    setTitle(engine::tr("SHOPKEEPER_ALTERATIONS"));
    if (keeper()) keeper()->say({engine::tr("SHOPKEEPER_DYE_HAIR_TEXT")});
    updatePanel();
    if (keeper()) keeper()->doReaction(Shopkeeper::Reactions::PLEASED);
    play("FadeIn");
}

// Recomputes everything on display from the picks and gradients, so it can be called after any
// change. dyeCost restarts at zero each time and is never carried over from an earlier call.
void AlterationsPanel::updatePanel() {
    rig_->updatePanels();
    const std::string skinKey = isAutomaton ? "ALLOY_COLOR" : "SKIN_COLOR";
    pay_->setText(engine::tr("LETS_DO_THIS"));
    exit_->setText(engine::tr("EXIT"));
    reset_->setText(engine::tr("RESET") + " " + engine::tr("COLOR"));
    dyeHair_->setText(engine::tr("HAIR_COLOR"));
    dyeSkin_->setText(engine::tr(skinKey));
    dyeEyes_->setText(engine::tr("EYE_COLOR"));
    skinName_->setText(engine::tr(skinKey) + " " + engine::tr("GRADIENT"));
    armourName_->setText(TitleCase::capitalised(engine::tr("ARMOUR")) + " " + engine::tr("GRADIENT"));
    tally_->hide();
    pay_->hide();
    for (auto* l : {hairCost_, skinCost_, eyeCost_, armourCost_, skinGradientCost_}) l->hide();
    dyeCost = 0;
    // Adds one price to dyeCost and shows its label, so the total cannot drift from the visible
    // lines.
    auto line = [this](engine::Label* l, const std::string& what, std::int64_t price) {
        dyeCost += price;
        l->setText(what + ": " + stars(price));
        l->show();
    };
    // A gradient is billed by comparison with its backup, so sliding back to the old value removes
    // the charge. With no discount, a hair colour and a new armour gradient come to 2 + 12 = 14
    // stars.
    if (armourGradient != backupArmourGradient_) line(armourCost_, armourName_->getText(), GRADIENT_PRICE);
    if (skinGradient != backupSkinGradient_) line(skinGradientCost_, skinName_->getText(), GRADIENT_PRICE);
    // A colour is billed because it was picked, even if it equals the one the gladiator already
    // had.
    if (pickedHair) line(hairCost_, engine::tr("HAIR_COLOR"), hairPrice);
    if (pickedSkin) line(skinCost_, engine::tr(skinKey), skinPrice);
    if (pickedEye) line(eyeCost_, engine::tr("EYE_COLOR"), eyePrice);
    if (dyeCost > 0) {
        // After payment the tally may still be shown, but the buttons to pay or reset are not
        // brought back.
        if (!allowAlterations) {
            pay_->show();
            reset_->show();
        }
        tally_->show();
        total_->setText(engine::tr("TOTAL_STAT") + " " + stars(dyeCost));
    }
}

void AlterationsPanel::onButtonPressed(JEXButton* /*button*/, const std::string& bName, const ButtonParams& /*bParams*/) {
    if (closing_) return;
    if (bName == "ButtonDyeHair" || bName == "ButtonDyeSkin" || bName == "ButtonDyeEyes") {
        if (allowAlterations) return;
        // picking remembers which field the next colour belongs to; pickColour reads it when the
        // picker answers. It also serves as the translation key for the heading.
        picking = bName == "ButtonDyeHair" ? "HAIR_COLOR" : bName == "ButtonDyeSkin" ? "SKIN_COLOR" : "EYE_COLOR";
        const std::string kind(picking == "HAIR_COLOR" ? SW::HAIR_COLOR : picking == "SKIN_COLOR" ? SW::SKIN_COLOR : SW::EYE_COLOR);
        const std::string heading = isAutomaton && picking == "SKIN_COLOR" ? engine::tr("ALLOY_COLOR")
                                                                           : engine::tr("SELECT") + " " + engine::tr(picking);
        if (GameData* game = currentGame()) picker_->setupSwatch(game->myGladiatorObject, kind, heading);
        picker_->doShow(true);
    } else if (bName == "ButtonReset") {
        if (allowAlterations) return;
        undoPicks();
        reset_->hide();
        updatePanel();
    } else if (bName == "ButtonAlterations") {
        pay();
    } else if (bName == "ButtonExit") {
        // Set first, so that no later press, pick or slider move gets past the guards while the
        // fade plays.
        closing_ = true;
        lockControls();
        for (auto* c : std::initializer_list<engine::Control*>{dyeHair_, dyeSkin_, dyeEyes_, reset_, pay_, exit_}) c->hide();
        // Unpaid picks go: the gladiator leaves with the looks he came with.
        if (!allowAlterations) undoPicks();
        play("FadeOut");
    }
}

void AlterationsPanel::swatchSelected(SwatchSlot* /*swatch*/, const std::string& s, const std::string& /*sType*/,
                                      std::int64_t sNum) {
    std::string hex = s;
    // A valid index into the picker's list takes precedence over the string passed in; a negative
    // or too large one falls back to that string.
    if (sNum >= 0 && static_cast<std::size_t>(sNum) < picker_->itemsArray.size()) hex = picker_->itemsArray[static_cast<std::size_t>(sNum)];
    pickColour(hex);
}

void AlterationsPanel::pickColour(const std::string& hex) {
    GladiatorObject* hero = currentPlayer();
    // An empty colour is refused, so it can neither be billed nor overwrite the gladiator's own.
    if (allowAlterations || closing_ || hero == nullptr || hex.empty()) return;
    if (picking == "HAIR_COLOR") {
        pickedHair = hex;
        hero->customHairColorHex = hex;
    } else if (picking == "SKIN_COLOR") {
        pickedSkin = hex;
        hero->customSkinColorHex = hex;
    } else if (picking == "EYE_COLOR") {
        pickedEye = hex;
        hero->customEyeColorHex = hex;
    } else {
        return;
    }
    updatePanel();
}

// Writes the slider value to both the panel and the gladiator: the panel's copy is compared for
// the bill, the gladiator's gives the preview.
void AlterationsPanel::onGradient(double value, int which) {
    GladiatorObject* hero = currentPlayer();
    if (allowAlterations || closing_ || hero == nullptr) return;
    const auto n = static_cast<std::int64_t>(value);
    if (which == 1) {
        armourGradient = n;
        hero->preferredArmourPaletteNum = n;
    } else {
        skinGradient = n;
        hero->preferredSkinPaletteNum = n;
    }
    updatePanel();
}

// Restores the picks, the gladiator and the sliders together; leaving one out would make the bill
// disagree with the looks. The labels are not touched, so ButtonReset calls updatePanel
// afterwards.
void AlterationsPanel::undoPicks() {
    pickedHair.reset();
    pickedSkin.reset();
    pickedEye.reset();
    picker_->hide();
    if (GladiatorObject* hero = currentPlayer()) {
        hero->customHairColorHex = backupHair_;
        hero->customSkinColorHex = backupSkin_;
        hero->customEyeColorHex = backupEye_;
        hero->preferredArmourPaletteNum = backupArmourGradient_;
        hero->preferredSkinPaletteNum = backupSkinGradient_;
    }
    armourGradient = backupArmourGradient_;
    skinGradient = backupSkinGradient_;
    armourSlider_->setValueNoSignal(static_cast<double>(armourGradient));
    skinSlider_->setValueNoSignal(static_cast<double>(skinGradient));
}

// Leaves exit_ enabled, because the player still has to leave after paying.
void AlterationsPanel::lockControls() {
    for (auto* b : {pay_, dyeHair_, dyeSkin_, dyeEyes_, reset_}) b->setDisabled(true);
    armourSlider_->hide();
    skinSlider_->hide();
    picker_->hide();
}

void AlterationsPanel::pay() {
    GladiatorObject* hero = currentPlayer();
    // What is charged is the total shown now, worked out again at the press.
    updatePanel();
    // The bill is refreshed even when this returns; a second press after payment or an empty bill
    // costs nothing.
    if (allowAlterations || hero == nullptr || dyeCost <= 0) return;
    if (hero->hasStars(dyeCost)) {
        hero->playVocalSound("Laugh", 0);
        // From here on picks are refused and leaving no longer calls undoPicks, so the previewed
        // looks become permanent.
        allowAlterations = true;
        if (keeper()) keeper()->doReaction(Shopkeeper::Reactions::PLEASED);
        hero->changeStars(-dyeCost);
        JEXSoundManager::get().playSFX("Transmute");
        if (keeper()) keeper()->say({engine::tr("SHOPKEEPER_ALTERATIONS_COMPLETE")});
        if (auto* mini = GlobalVars::get().characterMiniPanel.get()) mini->updatePanel();
        lockControls();
    } else {
        if (keeper()) {
            keeper()->say({engine::tr("SHOPKEEPER_CANNOT_AFFORD_ALTERATIONS")});
            keeper()->doReaction(Shopkeeper::Reactions::ANGRY);
        }
        JEXSoundManager::get().playUI("button_error");
        // A refused payment drops the whole selection, not just the part that was too dear.
        undoPicks();
    }
}

}  // namespace game
