/*
 * Stages the tag-team moves: fighters leaping out and landing, and the partner following the front
 * fighter and reacting to it. doTagOut and doTagIn each clear the tagging flag when they run to
 * their end. The routines that touch their fighter after a wait hold a NodeHandle and stop if the
 * fighter is gone. teammateReactAfter is only the delayed way into doTeammateReact.
 */
#include "game/battle/TagTeamMoves.h"

#include "game/battle/ArenaServices.h"
#include "game/characters/Gladiator.h"
#include "game/characters/GladiatorObject.h"
#include "game/characters/RecordContext.h"
#include "game/characters/SkillRoutineKit.h"
#include "game/tomes/ExpressionTypes.h"
#include "game/tomes/TomeOfKnowledge.h"

#include "engine/anim/AnimationPlayer.h"
#include "engine/core/NodeHandle.h"

#include <algorithm>
#include <cmath>

namespace game::routines {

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

engine::Task<> doTagOut(Gladiator& g, bool isActive) {
    engine::NodeHandle<Gladiator> self(&g);
    // The fighter who is not tagged in starts 0.3 seconds later, so the two do not leap in step.
    // The tagged-in one gives up its essence shield instead.
    if (!g.checkIsTaggedIn()) {
        co_await engine::delay(0.3);
        if (!self.get()) co_return;
    } else {
        g.destroyEssenceShield();
    }
    if (g.myGladiatorObject && g.myGladiatorObject->checkIsDead()) {
        // A dead front fighter fades away; a dead partner stays as it is.
        if (isActive) {
            playFadeOut(&g);
            playFadeOut(g.myShadow);
        }
    } else {
        RecordContext::playSFX("Jump");
        g.playAnim("PreJump", 0.5, 1, false, false);
        // Only the eyes turn up; the mouth keeps its picture.
        if (g.myGladiatorObject && !g.myGladiatorObject->hasUniqueHead && !g.hasHolyEyes())
            g.setEyesPicture(g.getBaseEyes() + std::string(E::eyes::UP) + ".png");
        co_await engine::delay(0.25);
        if (!self.get()) co_return;
        g.playAnim("JumpUpTag", 0.5, 1, false, false);
    }
    // Both branches share this wait, so tagging stays set until the leap or the fade has had its
    // time.
    co_await engine::delay(0.75);
    if (self.get()) g.tagging = false;
}

engine::Task<> doTagIn(Gladiator& g, bool isActive) {
    engine::NodeHandle<Gladiator> self(&g);
    const double landing = isActive ? FRONT_LANDING_DELAY : PARTNER_LANDING_DELAY;
    // Hidden before the record is checked, so a fighter with a dead record, or none, stays out of
    // sight.
    g.hide();
    if (g.myShadow) g.myShadow->hide();
    if (!g.myGladiatorObject || g.myGladiatorObject->checkIsDead()) co_return;
    // The rig shows the record it now carries, with the limbs and armour that record has lost.
    g.regainAllLimbs(false);
    // The limbs are all given back first because the rig may still lack some from the record it
    // showed before. This record's own losses can only then be taken off.
    g.checkLostLimbs();
    g.skinGladiator(g.myGladiatorObject, true);
    g.updateLostArmour();
    co_await engine::delay(landing);
    if (!self.get()) co_return;
    // A fade-out of the record that left is undone.
    for (Gladiator* shown : {&g, g.myShadow}) {
        if (shown == nullptr) continue;
        // The player is stopped first, or a fade still running could lower the alpha again. Only
        // the alpha is reset; the tint is kept.
        if (auto* p = shown->getNode<engine::AnimationPlayer>("AnimationPlayer")) p->stop();
        const engine::Color c = shown->getModulate();
        shown->setModulate({c.r, c.g, c.b, 1});
    }
    g.playAnim("JumpDownTag", 0.1, 1, false, false);
    // The leap starts while the fighter is still hidden, so it does not appear for a moment in its
    // old pose.
    co_await engine::delay(0.02);
    if (!self.get()) co_return;
    g.show();
    if (g.myShadow && isActive) g.myShadow->show();
    g.showShield(isActive);
    g.showWeapon(isActive);
    co_await engine::delay(0.2);
    if (!self.get()) co_return;
    if (auto* screen = skillkit::screenOf(g)) screen->doScreenShake(TomeOfKnowledge::shakeSizes::MEDIUM);
    RecordContext::playSFX("JumpLand");
    g.tagging = false;
}

// A distance of 500 is raised to 0.8 seconds, 2000 gives 2 and 5000 is cut to 3.5. The extra is
// added after the limits, so the result can exceed 3.5.
double teamMateWalkTime(double frontDistance, double extra) {
    return std::clamp(frontDistance * 0.001, 0.8, 3.5) + extra;
}

engine::Task<> doFollowTeamMate(Gladiator& g) {
    if (!g.myGladiatorObject || g.myGladiatorObject->checkIsDead() || g.myTeamMateGladiator == nullptr) co_return;
    engine::NodeHandle<Gladiator> self(&g);
    // A plain pointer is enough, since the front fighter is not used after the wait below.
    Gladiator* front = g.myTeamMateGladiator;
    const float x = g.getPosition().x;
    const float frontX = front->getPosition().x;
    g.myGladiatorObject->setDirection(x > frontX ? GladiatorObject::facing.LEFT : GladiatorObject::facing.RIGHT);
    g.scaleGladiator();
    const ArenaServices* screen = skillkit::screenOf(g);
    const double distance = screen ? screen->gladiatorDistance() : 0;
    const double walkTime = teamMateWalkTime(distance, RecordContext::randomRealBetween(0.1, 0.3));
    // Turning and scaling come before this check, so a partner who is near enough to stay still
    // faces the front fighter.
    if (std::abs(x - frontX) < NEAR_ENOUGH) co_return;
    const bool frontFacesLeft = front->myGladiatorObject && front->myGladiatorObject->facingLeft();
    const double behind = static_cast<double>(RecordContext::randomBetween(220, 260));
    // Behind means away from where the front fighter looks. With it at x 600 and 240 drawn, the
    // partner goes to 840 if it faces left and to 360 if it faces right.
    const double targetX = frontX + (frontFacesLeft ? behind : -behind);
    g.forcePlayAnim("WalkForward", 0.5, 1, false, true);
    g.setGladiatorPosition(Vector2D{targetX, g.getPosition().y}, true, 0.5);
    // The walk time is at least 0.9 seconds here, so the wait stays positive after the
    // subtraction.
    co_await engine::delay(walkTime - 0.25);
    if (!self.get()) co_return;
    co_await g.doStanding();
    if (self.get()) g.scaleGladiator();
}

engine::Task<> teammateReactAfter(Gladiator& g, double seconds, bool goodReaction) {
    const ArenaServices* screen = skillkit::screenOf(g);
    if (!screen || !screen->isTagTeamBattle || g.myTeamMateGladiator == nullptr) co_return;
    // The partner is chosen before the wait and looked up again after it. g itself is not used
    // afterwards and needs no handle.
    engine::NodeHandle<Gladiator> mate(g.myTeamMateGladiator);
    co_await engine::delay(seconds);
    if (Gladiator* m = mate.get()) doTeammateReact(*m, goodReaction);
}

void doTeammateReact(Gladiator& g, bool goodReaction) {
    if (!g.myGladiatorObject || g.myGladiatorObject->checkIsDead()) return;
    const std::int64_t reaction = RecordContext::randomBetween(1, 4);
    const std::int64_t face = RecordContext::randomBetween(1, 4);
    if (goodReaction) {
        g.doEmotion(face <= 2 ? E::emotions::HAPPY : E::emotions::CALM);
        g.forcePlayAnim("ReactGood" + std::to_string(reaction));
        return;
    }
    static constexpr std::string_view badFaces[] = {E::emotions::ANGRY, E::emotions::SAD, E::emotions::SCARED,
                                                    E::emotions::PAIN};
    // The draw runs from 1 to 4 and the table from 0 to 3, so the range must change along with the
    // number of faces.
    g.doEmotion(badFaces[face - 1]);
    g.forcePlayAnim("ReactBad" + std::to_string(reaction));
}

}  // namespace game::routines
