/*
 * Drops a guillotine on a fighter and leaves it dead on the stage. setupPanel places the panel,
 * remembers the fighter and, for the four known kinds, starts doGuillotineAnim; that slides the
 * blade down, waits DROP_TIME and calls endGuilotineAnim for the blood, sounds and lost torso.
 * Fighter and panel may both disappear during the fall, so the later steps reach them through node
 * handles and check them first.
 */
#include "game/panels/SpecialDeathPanel.h"

#include "game/battle/ArenaServices.h"
#include "game/characters/Gladiator.h"
#include "game/characters/GladiatorObject.h"
#include "game/tomes/ExpressionTypes.h"
#include "game/utils/JEXSoundManager.h"

#include "engine/core/NodeHandle.h"
#include "engine/core/Tween.h"
#include "engine/render/Sprite.h"

namespace game {

namespace {

constexpr std::string_view BLADE = "graphics/arena/guillotine/guillotine.png";
constexpr std::string_view BLADE_SHADOW = "graphics/arena/guillotine/guillotine_shadow.png";
constexpr std::string_view SPLAT = "graphics/arena/guillotine/guillotine_blood.png";
// The blade starts above the stage and stops at the fighter's neck.
constexpr float BLADE_TOP = -720;
constexpr float BLADE_REST = -300;
constexpr int BIG = 3;

}  // namespace

SpecialDeathPanel::SpecialDeathPanel() : engine::Node2D("SpecialDeathPanel") {
    guillotine_ = createChild<engine::Sprite>("Guillotine");
    guillotine_->setTexturePath(BLADE);
    guillotine_->setPosition({0, BLADE_TOP});
    shadow_ = createChild<engine::Sprite>("GuillotineShadow");
    shadow_->setTexturePath(BLADE_SHADOW);
    shadow_->setPosition({0, 4});
    bloodSplat_ = createChild<engine::Sprite>("BloodSplat");
    bloodSplat_->setTexturePath(SPLAT);
    bloodSplat_->setPosition({0, -150});
    setZIndex(20);
}

SpecialDeathPanel::~SpecialDeathPanel() = default;

// All three pictures start hidden: the drop shows blade and shadow, and the splat waits for the
// landing.
void SpecialDeathPanel::ready() {
    guillotine_->hide();
    shadow_->hide();
    bloodSplat_->hide();
}

void SpecialDeathPanel::setupPanel(engine::Vec2 globalPosition, std::string_view kind, Gladiator* fighter) {
    deathType = std::string(kind);
    gladiator = fighter;
    fighter_ = engine::NodeHandle<Gladiator>(fighter);
    if (fighter && fighter->myGladiatorObject) {
        // Read before the animation starts, since the drop uses it to choose which way the
        // pictures are mirrored. Without a record it keeps its previous value.
        facingLeft = fighter->myGladiatorObject->facingLeft();
        fighter->myGladiatorObject->playVocalSound("Hurt", 15);
        fighter->doFacialExpression(ExpressionTypes::eyes::UP, ExpressionTypes::mouth::SHOUT);
    }
    setGlobalPosition(globalPosition);
    // Any other kind still poses the fighter and moves the panel but drops no blade. The animation
    // isn't awaited, so setupPanel returns before the blade lands.
    if (kind == deathTypes::TIMELIMIT_20 || kind == deathTypes::TIMELIMIT_10 || kind == deathTypes::TIMELIMIT_5 ||
        kind == deathTypes::MULTIPLAYER_VICTORY) {
        doGuillotineAnim();
    }
}

engine::Task<> SpecialDeathPanel::doGuillotineAnim() {
    engine::NodeHandle<SpecialDeathPanel> self(this);
    if (auto* g = fighter_.get(); g && g->myGladiatorObject) g->myGladiatorObject->playVocalSound("Hurt", 15);
    JEXSoundManager::get().playSFX("WhooshPower");
    // The blade takes the fighter's side, while shadow and splat are flipped the opposite way:
    // facing left gives -1 for the blade and 1 for the other two.
    const float blade = facingLeft ? -1.0f : 1.0f;
    guillotine_->setScale({blade, 1});
    shadow_->setScale({-blade, 1});
    bloodSplat_->setScale({-blade, 1});
    guillotine_->show();
    shadow_->show();
    auto tween = createTween();
    engine::NodeHandle<engine::Sprite> bladeHandle(guillotine_);
    // The tween holds a handle to the blade, not the panel, so a step after the blade is gone does
    // nothing. Quadratic ease-in makes it speed up: halfway through the time it has covered a
    // quarter of the 420 units, from -720 to -615.
    tween->tweenProperty<float>(
             [bladeHandle] { return bladeHandle.get() ? bladeHandle.get()->getPosition().y : 0.0f; },
             [bladeHandle](float y) {
                 if (auto* b = bladeHandle.get()) b->setPosition({b->getPosition().x, y});
             },
             BLADE_REST, DROP_TIME)
        .setTrans(engine::Trans::QUAD)
        .setEase(engine::Ease::IN);
    co_await engine::delay(DROP_TIME);
    // The panel may have been freed during the wait, so no member may be touched before this
    // check.
    if (!self.get()) co_return;
    endGuilotineAnim();
}

void SpecialDeathPanel::endGuilotineAnim() {
    // The landing happens once. The flag is set before the fighter is checked, so a call that
    // finds no fighter uses it up too.
    if (fallen_) return;
    fallen_ = true;
    Gladiator* g = fighter_.get();
    if (!g || !g->myGladiatorObject) return;
    auto& record = *g->myGladiatorObject;
    if (record.hasBlood) {
        bloodSplat_->setModulate(colorFromHtml(record.bloodColorHex));
        bloodSplat_->show();
    }
    g->forcePlayAnim("Guillotined");
    record.playVocalSound("Death", 3);
    // Marked on the record before doSeveredLimbsShowing, so the loss is already there when the
    // limbs are updated.
    record.lostTorso = true;
    g->showShield(false);
    if (g->myShadow) g->myShadow->hide();
    g->doSeveredLimbsShowing();
    JEXSoundManager::get().playSFX("BoneCrunch");
    // The cast gives null when the arena offers no ArenaServices, and then the shake is left out.
    if (auto* screen = dynamic_cast<ArenaServices*>(g->arena)) screen->doScreenShake(BIG);
}

}  // namespace game
