/*
 * Shows one skill as a square button with its cost, hit chance, item count and cooldown, and lets
 * it be dragged outside battle. Activating it with a skill fills the badges in a fixed order, and
 * a skill that can't be used is greyed out but stays visible, with the reason as its tooltip. That
 * reason travels through a shared text in GlobalVars, so it is read right after it is set. The
 * cooldown bar is not moved during activation: the new count is only noted, and the frame update
 * compares it with the last one and moves the bar. Dragging is announced by signals at its start
 * and end, while the frame update keeps the button under the pointer.
 */
#include "game/buttons/BattleButton.h"
#include "game/battle/AttackFlow.h"

#include "game/characters/Gladiator.h"
#include "game/characters/GladiatorObject.h"
#include "game/characters/InventoryItem.h"
#include "game/characters/SkillSystem.h"
#include "game/characters/StatusEffectSystem.h"
#include "game/globals/GameData.h"
#include "game/globals/GlobalVars.h"
#include "game/globals/SettingsData.h"
#include "game/globals/SignalManager.h"
#include "game/tomes/TomeOfSkills.h"
#include "game/utils/JEXSoundManager.h"

#include "engine/core/Translation.h"
#include "engine/core/Tween.h"
#include "engine/ui/Gui.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/ProgressBar.h"

#include <cmath>

namespace game {

namespace {

// Multiplied over the cost badge when the essence falls short; the white below puts its own
// colours back.
constexpr engine::Color RED_TINT{1.0f, 0.3f, 0.3f, 1};
constexpr engine::Color UNTINTED{1, 1, 1, 1};

engine::Panel* makeBadge(engine::Node& parent, const char* name, engine::Rect2 rect, engine::Color fill) {
    auto* badge = parent.createChild<engine::Panel>(name);
    badge->setRect(rect);
    badge->setBackgroundColor(fill);
    badge->setBorder({0.9f, 0.8f, 0.55f, 1}, 1);
    // The badges lie over the button and stick out past its edge, so they must let the mouse
    // through to it.
    badge->setMouseFilter(engine::MouseFilter::IGNORE);
    return badge;
}

engine::Label* makeBadgeText(engine::Panel& badge, const char* name) {
    auto* label = badge.createChild<engine::Label>(name);
    // Takes the badge's size as it is now, so the badge needs its rectangle before its text is
    // made.
    label->setRect({{0, 0}, badge.getSize()});
    label->setHorizontalAlignment(engine::HAlign::CENTER);
    label->setVerticalAlignment(engine::VAlign::CENTER);
    label->setFontStyle({14, true, 1});
    return label;
}


// substr stops at the end of the text, so a text shorter than the prefix simply compares as
// different.
bool startsWith(std::string_view text, std::string_view prefix) { return text.substr(0, prefix.size()) == prefix; }

}  // namespace

BattleButton::BattleButton(std::string sceneName_, std::string buttonName_, std::string nodeName)
    : JEXButton(std::move(sceneName_), std::move(buttonName_), bType::SQUARE, std::move(nodeName)) {
    setSize({88, 88});
    setProcessInput(true);
    // All rectangles are laid out for the 88 by 88 button. This badge starts 8 units outside the
    // top left corner, and the hit chance ends at 62 + 34 = 96, 8 units past the right edge.
    potion_ = makeBadge(*this, "Potion", {{-8, -8}, {34, 24}}, {0.12f, 0.22f, 0.55f, 0.95f});
    essenceText_ = makeBadgeText(*potion_, "EssenceCostText");
    d20_ = makeBadge(*this, "D20Small", {{62, -8}, {34, 24}}, {0.45f, 0.12f, 0.12f, 0.95f});
    hitText_ = makeBadgeText(*d20_, "HitChanceText");
    cooldownRing_ = createChild<engine::ProgressBar>("CooldownProgress");
    cooldownRing_->setRect({{8, 70}, {72, 10}});
    cooldownRing_->setMouseFilter(engine::MouseFilter::IGNORE);
    cooldownLeft_ = createChild<engine::Label>("CooldownLeft");
    cooldownLeft_->setRect({{0, 20}, {88, 40}});
    cooldownLeft_->setHorizontalAlignment(engine::HAlign::CENTER);
    cooldownLeft_->setFontStyle({26, true, 2});
    cooldownLeft_->setMouseFilter(engine::MouseFilter::IGNORE);
    qtyBox_ = makeBadge(*this, "QtyBox", {{62, 62}, {30, 24}}, {0.15f, 0.12f, 0.08f, 0.95f});
    qtyLabel_ = makeBadgeText(*qtyBox_, "QtyLabel");
    dragArea_ = createChild<engine::Control>("DragArea");
    dragArea_->setRect({{0, 0}, {88, 88}});
    dragArea_->setMouseFilter(engine::MouseFilter::IGNORE);
}

void BattleButton::setupButtonExtras() {
    essenceText_->setText({});
    potion_->hide();
    d20_->hide();
    cooldownRing_->hide();
    cooldownLeft_->hide();
    qtyBox_->hide();
    setInactive();
}

// The tooltip is titled with skillName, so that has to be set before any tip is registered.
void BattleButton::registerTip(const std::string& text) { SignalManager::get().register_tooltip(this, skillName, text); }

// Starts from an enabled button and lets each check switch it off again. Without a skill it stops
// there: the button is shown and enabled, and its earlier skill is kept.
void BattleButton::setActive(const SkillPtr& sk, GladiatorObject* gObj) {
    myGladiatorObject = gObj;
    show();
    buttonActive = true;
    set_btn_enabled(true, true);
    if (!sk) return;
    skill = sk;
    const std::string itemName = skill->item ? skill->item->itemName : std::string();
    // Only the beginning of the name counts, so all drinks share one translated pattern into which
    // the item's name is put.
    if (startsWith(skill->skillName, "DRINK"))
        skillName = engine::format(engine::tr("DRINK_POTION"), {itemName});
    else if (startsWith(skill->skillName, "CONSUME"))
        skillName = engine::format(engine::tr("CONSUME"), {itemName});
    else
        skillName = engine::tr(skill->skillName);
    if (inCombat) dragArea_->hide();
    // A skill on cooldown skips this check, because setCooldown gives its own reason further down.
    // An unusable one returns here, before chance, cost and cooldown are worked out.
    if (inCombat && skill->cooldown == 0 && myGladiatorObject != nullptr &&
        !TomeOfSkills::checkSkillUsable(*skill, *myGladiatorObject)) {
        registerTip(GlobalVars::get().reasonCannotUse);
        setInactive(true);
        return;
    }
    // Has to run before the cost and the cooldown: it shows the hit badge, which both of those
    // hide again when they refuse the skill.
    extraHitChanceInfoString = setHitChance();
    if (skill->item)
        setItemQty();
    else
        setEssenceCost();
    setCooldown();
    // The call among the arguments supplies the cost for the text and refreshes the badge as it
    // does so. For an item skill this is the first time the cost is worked out.
    std::string info = TomeOfSkills::getSkillInfo(*skill, true, true, setEssenceCost());
    if (inCombat && !extraHitChanceInfoString.empty()) info += "\n" + extraHitChanceInfoString;
    // On cooldown the tip set by setCooldown must stay, so the description is not registered over
    // it.
    if (skill->cooldown == 0) registerTip(info);
}

// Updates the cost badge and returns the cost, which is negative when the skill gives essence
// back. It can also switch the button off, so it is more than a getter.
int BattleButton::setEssenceCost() {
    if (!skill || myGladiatorObject == nullptr) return 0;
    GladiatorObject& g = *myGladiatorObject;
    const bool boundless = g.myStatusEffects && g.myStatusEffects->checkForStatusEffect("boundless_energy") != 0;
    int cost = TomeOfSkills::getEssenceCost(*skill, g);
    // Resting is shown as a gain: a recovery of 12.6 rounds to 13, becomes a cost of -13 and is
    // written as "+13".
    if (skill->skillName == "REST") cost = -static_cast<int>(std::lround(g.getRestRecoveryAmt(false)));
    // Clears the red left over from an earlier refusal before the new cost is judged.
    potion_->setModulate(UNTINTED);
    // With 20 essence out of 50, a cost of 30 is refused; with 20 out of 20 it is allowed.
    // Boundless energy skips the check, and outside battle nothing is refused.
    if (inCombat && !boundless && cost > g.currentEssence && g.currentEssence < g.maxEssence) {
        // A gladiator with full essence may use a skill whatever it costs.
        d20_->hide();
        potion_->setModulate(RED_TINT);
        GlobalVars::get().doReasonCannotUse(engine::tr("CANNOT_USE_NOT_ENOUGH_ESSENCE"));
        registerTip(GlobalVars::get().reasonCannotUse);
        setInactive(true);
    }
    potion_->show();
    essenceText_->show();
    if (cost == 0) {
        potion_->hide();
        essenceText_->hide();
    } else if (cost < 0) {
        essenceText_->setText("+" + std::to_string(-cost));
    } else {
        // Under boundless energy the badge shows dashes, though the cost returned is still the
        // real number.
        essenceText_->setText(boundless ? "--" : std::to_string(cost));
    }
    return cost;
}

// Sets the badge and returns the breakdown for the tooltip. The text is empty outside battle, for
// a skill on oneself, for a chance of 0, or when the setting for extra hit info is off.
std::string BattleButton::setHitChance() {
    if (!skill || myGladiatorObject == nullptr) return {};
    const GameData* game = GlobalVars::get().gameData.get();
    GladiatorObject* enemy = game != nullptr ? game->enemyGladiatorObject.get() : nullptr;
    // In battle the fighter's own preview gives the chance against the actual opponent, with
    // its breakdown; outside it the table's chance against the current opponent.
    Gladiator* actor = game != nullptr && game->inCombat ? myGladiatorObject->myGladiator : nullptr;
    // Both sources give a chance with its breakdown, so the rest need not know which was asked.
    // The preview needs a fighter that already has an opponent; otherwise the table answers, even
    // in battle.
    const auto [chance, breakdown] = actor != nullptr && actor->myEnemyGladiator != nullptr
                                         ? routines::checkDefended(*actor, true, skill)
                                         : TomeOfSkills::getSkillHitChance(*skill, *myGladiatorObject, enemy);
    if (chance == 0 || skill->targetSelf) {
        d20_->hide();
        return {};
    }
    d20_->show();
    hitText_->setText(std::to_string(chance) + "%");
    if (!(game != nullptr && game->inCombat)) return {};
    std::string text = breakdown + "\n" + engine::tr("FINAL_HIT_CHANCE") + " : " + std::to_string(chance) + "%";
    if (chance >= 90) text += " [MAX]";
    return GlobalVars::get().settings().extraHitChanceInfo ? text : std::string();
}

void BattleButton::setCooldown() {
    if (!skill) return;
    // Noted even when it is 0, as process() starts the bar's movement by comparing this value with
    // the last one it saw.
    currentCooldown = skill->cooldown;
    if (*currentCooldown == 0) {
        cooldownRing_->hide();
        cooldownLeft_->hide();
        return;
    }
    GlobalVars::get().doReasonCannotUse(engine::tr("CANNOT_USE_COOLDOWN"));
    registerTip(GlobalVars::get().reasonCannotUse);
    setInactive(true);
    d20_->hide();
    cooldownRing_->show();
    cooldownLeft_->show();
    cooldownLeft_->setText(std::to_string(*currentCooldown));
    // Only the bar's upper limit is set here; its value follows in process().
    cooldownRing_->setMax(static_cast<double>(skill->cooldownMax));
}

void BattleButton::setItemQty() {
    if (!skill || !skill->item) return;
    qtyBox_->show();
    qtyLabel_->setText(std::to_string(skill->item->itemCurrentQty));
}

// True only for a real overlap: two rectangles that merely share an edge have no width or height
// in common and do not count.
bool BattleButton::doHitTest(const engine::Control* body) const {
    if (body == nullptr) return false;
    const engine::Rect2 overlap = dragArea_->getGlobalRect().intersection(body->getGlobalRect());
    return overlap.size.x > 0 && overlap.size.y > 0;
}

float BattleButton::dragOverlapArea(const engine::Control* body) const {
    if (body == nullptr) return 0;
    const engine::Rect2 overlap = dragArea_->getGlobalRect().intersection(body->getGlobalRect());
    // Both sides are tested first, because two negative ones would multiply to a positive area. An
    // overlap of 20 by 30 gives 600.
    return overlap.size.x > 0 && overlap.size.y > 0 ? overlap.size.x * overlap.size.y : 0;
}

// A refused skill passes true, so it stays on screen and can still show why it can't be used.
void BattleButton::setInactive(bool keepVisible) {
    buttonActive = false;
    set_btn_enabled(false, true);
    setVisible(keepVisible);
}

void BattleButton::clearButton() {
    setupButtonExtras();
    setText({});
    setIconPath("graphics/ui/icons/icon_settings.png");
}

void BattleButton::_on_JEXButton_pressed() { JEXSoundManager::get().playUI("button_click2"); }

void BattleButton::startDrag() {
    // Guards against a second start during a drag, and keeps the bar fixed during battle.
    if (isDragging || inCombat) return;
    const GameData* game = GlobalVars::get().gameData.get();
    GladiatorObject* player = game != nullptr ? game->myGladiatorObject.get() : nullptr;
    // The skill leaves the battle bar before the signal goes out, so listeners already find its
    // place free. A skill dragged from elsewhere is not on the bar and nothing is removed.
    if (skill && player != nullptr && player->mySkills && player->mySkills->checkBattleBarHasSkill(skill->skillID))
        player->mySkills->removeSkillFromBattleBar(skill->skillID);
    isDragging = true;
    SignalManager::get().skillDraggingStarted.emit(this);
}

// Follows the left button only. A press must fall on the button, but a release ends the drag
// wherever the pointer is. The result is false on every path.
bool BattleButton::input(const engine::InputEvent& event) {
    if (event.type != engine::InputEventType::MOUSE_BUTTON || event.button != 1) return false;
    if (event.pressed) {
        // A hidden button (the skills page behind another tab) takes no press.
        if (!inCombat && !isDisabled() && isVisibleInTree() && getGlobalRect().hasPoint(event.position)) startDrag();
        return false;
    }
    if (isDragging) {
        isDragging = false;
        SignalManager::get().skillDraggingStopped.emit(this);
    }
    return false;
}

void BattleButton::process(double delta) {
    JEXButton::process(delta);
    if (isDragging) {
        const engine::Vec2 mouse = engine::Gui::get().getMousePosition();
        // The vertical position is held at MIN_DRAG_Y or below it on the screen, while the
        // horizontal one follows the pointer freely.
        setGlobalPosition({mouse.x - DRAG_OFFSET, std::max(MIN_DRAG_Y, mouse.y - DRAG_OFFSET)});
    }
    // An empty lastCooldown differs from any number, so the first count noted is handled as a
    // change too.
    if (currentCooldown && currentCooldown != lastCooldown) {
        lastCooldown = currentCooldown;
        // At a cooldown of 0 the bar is hidden. The count has been recorded by then, so this
        // branch does not run again on the next frame.
        if (!cooldownRing_->isVisible()) return;
        const double target = static_cast<double>(*currentCooldown);
        // A fresh or longer cooldown fills the bar at once. Only a drop, say from 3 to 2, is
        // animated.
        if (cooldownRing_->getValue() <= target) {
            cooldownRing_->setValue(target);
            return;
        }
        // Falling: move down smoothly after a quarter second.
        if (btnTween_) btnTween_->kill();
        btnTween_ = createTween();
        engine::ProgressBar* ring = cooldownRing_;
        btnTween_->tweenValue<double>([ring](double v) { ring->setValue(v); }, ring->getValue(), target, 0.5)
            .setTrans(engine::Trans::QUAD)
            .setEase(engine::Ease::OUT)
            .setDelay(0.25);
    }
}

}  // namespace game
