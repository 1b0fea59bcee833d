// The battle actor's side of a tag-team battle: which record is in the ring, the jump out and
// back in at a swap, the partner's walk behind its front fighter and its reactions.

#include "game/characters/Gladiator.h"

#include "game/battle/ArenaServices.h"
#include "game/characters/GladiatorObject.h"
#include "game/characters/RecordContext.h"
#include "game/tomes/ExpressionTypes.h"
#include "game/tomes/TomeOfKnowledge.h"

#include "engine/anim/AnimationPlayer.h"
#include "engine/core/NodeHandle.h"

#include <algorithm>
#include <cmath>

namespace game {

namespace {

using E = ExpressionTypes;

constexpr double FRONT_LANDING_DELAY = 0.7;
constexpr double PARTNER_LANDING_DELAY = 1.5;
constexpr double NEAR_ENOUGH = 300;

void playFadeOut(Gladiator* g) {
    if (g == nullptr) return;
    if (auto* p = g->getNode<engine::AnimationPlayer>("AnimationPlayer")) p->play("FadeOut", 0.2, 2);
}

}  // namespace

bool Gladiator::checkIsTaggedIn() const { return myGladiatorObject && myGladiatorObject->isTaggedIn; }

void Gladiator::setTaggedIn(bool tag) {
    if (myGladiatorObject) myGladiatorObject->isTaggedIn = tag;
    if (!tag) {
        showShield(false);
        showWeapon(false);
    }
}

void Gladiator::setTeammate(Gladiator* gladiator) { myTeamMateGladiator = gladiator; }

engine::Task<> Gladiator::doTagOut(bool isActive) {
    engine::NodeHandle<Gladiator> self(this);
    if (!checkIsTaggedIn()) {
        co_await engine::delay(0.3);
        if (!self.get()) co_return;
    } else {
        destroyEssenceShield();
    }
    if (myGladiatorObject && myGladiatorObject->checkIsDead()) {
        // A dead front fighter fades away; a dead partner stays as it is.
        if (isActive) {
            playFadeOut(this);
            playFadeOut(myShadow);
        }
    } else {
        RecordContext::playSFX("Jump");
        playAnim("PreJump", 0.5, 1, false, false);
        // Only the eyes turn up; the mouth keeps its picture.
        if (myGladiatorObject && !myGladiatorObject->hasUniqueHead && !hasHolyEyes())
            setEyesPicture(getBaseEyes() + std::string(E::eyes::UP) + ".png");
        co_await engine::delay(0.25);
        if (!self.get()) co_return;
        playAnim("JumpUpTag", 0.5, 1, false, false);
    }
    co_await engine::delay(0.75);
    if (self.get()) tagging = false;
}

engine::Task<> Gladiator::doTagIn(bool isActive) {
    engine::NodeHandle<Gladiator> self(this);
    const double landing = isActive ? FRONT_LANDING_DELAY : PARTNER_LANDING_DELAY;
    hide();
    if (myShadow) myShadow->hide();
    if (!myGladiatorObject || myGladiatorObject->checkIsDead()) co_return;
    // The rig shows the record it now carries, with the limbs and armour that record has lost.
    regainAllLimbs(false);
    checkLostLimbs();
    skinGladiator(myGladiatorObject, true);
    updateLostArmour();
    co_await engine::delay(landing);
    if (!self.get()) co_return;
    // A fade-out of the record that left is undone.
    for (Gladiator* g : {this, myShadow}) {
        if (g == nullptr) continue;
        if (auto* p = g->getNode<engine::AnimationPlayer>("AnimationPlayer")) p->stop();
        const engine::Color c = g->getModulate();
        g->setModulate({c.r, c.g, c.b, 1});
    }
    playAnim("JumpDownTag", 0.1, 1, false, false);
    co_await engine::delay(0.02);
    if (!self.get()) co_return;
    show();
    if (myShadow && isActive) myShadow->show();
    showShield(isActive);
    showWeapon(isActive);
    co_await engine::delay(0.2);
    if (!self.get()) co_return;
    if (auto* screen = services()) screen->doScreenShake(TomeOfKnowledge::shakeSizes::MEDIUM);
    RecordContext::playSFX("JumpLand");
    tagging = false;
}

double Gladiator::teamMateWalkTime(double frontDistance, double extra) {
    return std::clamp(frontDistance * 0.001, 0.8, 3.5) + extra;
}

engine::Task<> Gladiator::doFollowTeamMate() {
    if (!myGladiatorObject || myGladiatorObject->checkIsDead() || myTeamMateGladiator == nullptr) co_return;
    engine::NodeHandle<Gladiator> self(this);
    Gladiator* front = myTeamMateGladiator;
    const float x = getPosition().x;
    const float frontX = front->getPosition().x;
    myGladiatorObject->setDirection(x > frontX ? GladiatorObject::facing.LEFT : GladiatorObject::facing.RIGHT);
    scaleGladiator();
    const ArenaServices* screen = services();
    const double distance = screen ? screen->gladiatorDistance() : 0;
    const double walkTime = teamMateWalkTime(distance, RecordContext::randomRealBetween(0.1, 0.3));
    if (std::abs(x - frontX) < NEAR_ENOUGH) co_return;
    const bool frontFacesLeft = front->myGladiatorObject && front->myGladiatorObject->facingLeft();
    const double behind = static_cast<double>(RecordContext::randomBetween(220, 260));
    const double targetX = frontX + (frontFacesLeft ? behind : -behind);
    forcePlayAnim("WalkForward", 0.5, 1, false, true);
    setGladiatorPosition(Vector2D{targetX, getPosition().y}, true, 0.5);
    co_await engine::delay(walkTime - 0.25);
    if (!self.get()) co_return;
    co_await doStanding();
    if (self.get()) scaleGladiator();
}

engine::Task<> Gladiator::teammateReactAfter(double seconds, bool goodReaction) {
    const ArenaServices* screen = services();
    if (!screen || !screen->isTagTeamBattle || myTeamMateGladiator == nullptr) co_return;
    engine::NodeHandle<Gladiator> mate(myTeamMateGladiator);
    co_await engine::delay(seconds);
    if (Gladiator* m = mate.get()) m->doTeammateReact(goodReaction);
}

void Gladiator::doTeammateReact(bool goodReaction) {
    if (!myGladiatorObject || myGladiatorObject->checkIsDead()) return;
    const std::int64_t reaction = RecordContext::randomBetween(1, 4);
    const std::int64_t face = RecordContext::randomBetween(1, 4);
    if (goodReaction) {
        doEmotion(face <= 2 ? E::emotions::HAPPY : E::emotions::CALM);
        forcePlayAnim("ReactGood" + std::to_string(reaction));
        return;
    }
    static constexpr std::string_view badFaces[] = {E::emotions::ANGRY, E::emotions::SAD, E::emotions::SCARED,
                                                    E::emotions::PAIN};
    doEmotion(badFaces[face - 1]);
    forcePlayAnim("ReactBad" + std::to_string(reaction));
}

}  // namespace game
