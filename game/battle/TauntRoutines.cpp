// The taunts and the body's noises, and their on-hit effects.

#include "game/battle/TauntRoutines.h"
#include "game/battle/AttackFlow.h"

#include "game/battle/ActionDispatch.h"
#include "game/battle/BattleEnd.h"
#include "game/characters/GladiatorSkillsParts.h"
#include "game/tomes/TomeOfSpecies.h"

#include <string>

namespace game::routines {

// Every voice skill runs through here; only the sound, the faces and the on-hit callback depend on
// the skill's ID. The round number is read before the first wait, so the round handed to
// completeRoundOf about five seconds later is the one the taunt began in.
engine::Task<> doVoiceWeapon(Gladiator& g) {
    if (!g.currentSkill || !g.myGladiatorObject) co_return;
    const std::int64_t round = g.roundNumber;
    const std::int64_t id = g.currentSkill->ID;
    // TAUNT and INTIMIDATE are performed with the weapon in view. The shield goes away for every
    // voice skill, and both are shown again once the waits are over.
    if (id != S::TAUNT && id != S::INTIMIDATE) g.showWeapon(false);
    g.showShield(false);
    kit::anim(g, g.currentSkill->animUseName, 0.2);
    const engine::Vec2 at = g.getPosition();
    kit::shockwave(g, {at.x, at.y - 200}, 1);
    routines::sayTaunt(g);
    OnHit callback = nullptr;
    switch (id) {
        case S::PROVOKE:
            kit::sound("Chickens");
            g.doFacialExpression(Eyes::ANGRY, Mouth::FROWN);
            callback = &doProvoke;
            break;
        case S::INTIMIDATE:
            kit::sound("Intimidate");
            g.doFacialExpression(Eyes::ANGRY, Mouth::LAUGH);
            callback = &doIntimidate;
            break;
        case S::TAUNT:
            kit::vocal(&g, "Taunt", 0);
            g.doFacialExpression(Eyes::ANGRY, Mouth::SHOUT);
            callback = &doTaunt;
            break;
        // Any ID not named above laughs and gets the boast's effect, so a new voice skill needs
        // its own case to behave differently.
        default:
            kit::vocal(&g, "Laugh", 0);
            g.doFacialExpression(Eyes::ANGRY, Mouth::LAUGH);
            callback = &doBoast;
            break;
    }
    // Stored before the roll, so the callback is in place whenever the resolution looks for it. It
    // also serves as the marker tested at the end: still set means this routine has to complete
    // the round.
    g.nextFunctionAfterAttack = callback;
    calculateAttackSuccess(g);
    co_await kit::wait(g, 1);
    if (id == S::PROVOKE || id == S::INTIMIDATE) g.doFacialExpression(Eyes::ANGRY, Mouth::FROWN);
    else if (id == S::TAUNT) g.doFacialExpression(Eyes::FUNNY, Mouth::LAUGH);
    else g.doFacialExpression(Eyes::ANGRY, Mouth::HAPPY);
    co_await kit::wait(g, 4);
    g.showWeapon(true);
    g.showShield(true);
    g.doFacialExpression();
    // Only when the resolution has not already completed this round.
    if (g.nextFunctionAfterAttack) completeRoundOf(g, round);
}

// An opponent already stunned is not given the skill's effect on top, but the damage is dealt
// either way.
void doTaunt(Gladiator& g) {
    Gladiator* enemy = g.myEnemyGladiator;
    if (!kit::bears(enemy, SE::STUNNED)) kit::skillEffectOn(g, enemy);
    kit::hurtEnemy(g);
}

void doBoast(Gladiator& g) { kit::skillEffectOn(g, g.myEnemyGladiator); }
void doProvoke(Gladiator& g) { kit::skillEffectOn(g, g.myEnemyGladiator); }
void doIntimidate(Gladiator& g) { kit::skillEffectOn(g, g.myEnemyGladiator); }

engine::Task<> doBurp(Gladiator& g) {
    g.doFacialExpression(Eyes::CAMERA, Mouth::OPEN);
    kit::anim(g, "Burp");
    kit::fx(g, FX::BURP, &g);
    co_await kit::wait(g, 0.2);
    // One of two recordings, picked by a draw that goes through RecordContext like the fart's.
    kit::sound(RecordContext::coinFlip(0.5) ? "Burp1" : "Burp2");
    // The wave starts at the head, so a fighter without a head node burps without one.
    if (g.headNode) kit::shockwave(g, g.headNode->getGlobalPosition(), 1);
    calculateAttackSuccess(g);
    g.nextFunctionAfterAttack = &doBurped;
    co_await kit::wait(g, 0.3);
    kit::cameraOn(g, g.myEnemyGladiator);
    g.doFacialExpression(Eyes::DOWN, Mouth::LAUGH);
}

// The stun is named outright instead of being taken from the current skill as the taunts do.
// hurtEnemy has to be called here because an on-hit callback runs in place of the standard damage.
void doBurped(Gladiator& g) {
    Gladiator* enemy = g.myEnemyGladiator;
    kit::addByKind(enemy, SE::STUNNED, true, 2, 1);
    kit::fx(g, FX::STUNNED_DOTS, enemy);
    kit::hurtEnemy(g);
}

engine::Task<> doFart(Gladiator& g) {
    g.doFacialExpression(Eyes::FUNNY, Mouth::HAPPY);
    kit::anim(g, "Fart");
    kit::fx(g, FX::FART, &g);
    co_await kit::wait(g, 0.2);
    g.doFacialExpression(Eyes::BLINK, Mouth::HAPPY);
    // The drawn number completes the sound's name: a draw of 3 plays "Fart3".
    kit::sound("Fart" + std::to_string(RecordContext::randomBetween(1, 4)));
    // No callback is named in this routine, unlike the burp and Fartacus; nextFunctionAfterAttack
    // stays as it was found.
    calculateAttackSuccess(g);
    co_await kit::wait(g, 0.3);
    kit::cameraOn(g, g.myEnemyGladiator);
    g.doFacialExpression(Eyes::CAMERA, Mouth::HAPPY);
}

engine::Task<> doFartacus(Gladiator& g) {
    if (!g.myGladiatorObject) co_return;
    g.doFacialExpression(Eyes::FUNNY, Mouth::HAPPY);
    // Female gladiators have their own version of the animation, which is why the record must
    // exist before anything starts.
    kit::anim(g, g.myGladiatorObject->genderNum == TomeOfSpecies::GENDER_FEMALE ? "Fartacus2" : "Fartacus");
    kit::fx(g, FX::FARTACUS_CLOUD, &g);
    co_await kit::wait(g, 0.2);
    g.doFacialExpression(Eyes::BLINK, Mouth::HAPPY);
    kit::sound("Fartacus");
    g.nextFunctionAfterAttack = &doFartacused;
    calculateAttackSuccess(g);
    co_await kit::wait(g, 0.3);
    kit::cameraOn(g, g.myEnemyGladiator);
    kit::shake(g, Shake::HUGE);
    g.doFacialExpression(Eyes::CAMERA, Mouth::HAPPY);
}

// Deals the skill's damage itself and then throws the opponent back, further with more charisma.
void doFartacused(Gladiator& g) {
    Gladiator* enemy = g.myEnemyGladiator;
    if (!enemy || !g.myGladiatorObject) return;
    kit::damageEnemy(g, kit::skillDamage(g));
    kit::cameraOn(g, enemy);
    kit::sound("Shove");
    // With a totalCharisma of 50 the knockback is 8 + 5 = 13.
    enemy->doKnockback(8 + 0.1 * g.myGladiatorObject->totalCharisma);
    kit::anim(*enemy, "FallOver");
    kit::sound("Whoosh");
}

}  // namespace game::routines
