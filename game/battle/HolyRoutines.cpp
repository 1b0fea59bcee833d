// The holy and unholy skills, the reaper's bargain, and the iron will's reaction.

#include "game/battle/HolyRoutines.h"
#include "game/battle/AttackFlow.h"
#include "game/battle/Healing.h"

#include "engine/core/Translation.h"
#include "game/characters/Gladiator.h"
#include "game/characters/GladiatorSkillsParts.h"

namespace game::routines {

// Marks the fighter's XP as forfeited in exchange for the rejuvenation, then redraws the fighter.
// With no gladiator record it ends without completing the round.
engine::Task<> doReapersBargain(Gladiator& g) {
    if (!g.myGladiatorObject) co_return;
    // Read before the wait, so completeRoundOf gets the round this skill began in even if
    // roundNumber has moved on meanwhile.
    const std::int64_t round = g.roundNumber;
    g.doFacialExpression(Eyes::BLINK, Mouth::PAIN);
    kit::anim(g, "ReapersBargain");
    kit::sound("ReapersBargain");
    g.myGladiatorObject->forfeitedXP = true;
    g.myGladiatorObject->doRejuvinate(true);
    kit::skillEffectOn(g, &g);
    kit::fx(g, FX::REAPERS_BARGAIN, &g);
    g.skinGladiator(g.myGladiatorObject, true);
    co_await kit::wait(g, 2.5);
    g.doEmotion(Emo::ANGRY);
    completeRoundOf(g, round);
}

engine::Task<> doHolyHeal(Gladiator& g) {
    if (!g.myGladiatorObject) co_return;
    const std::int64_t round = g.roundNumber;
    g.tempSpiritAmt += 25;
    kit::anim(g, "HolyHeal");
    const bool good = g.myGladiatorObject->checkIsGood();
    kit::fx(g, good ? FX::HOLY_HEAL : FX::UNHOLY_HEAL, &g);
    kit::sound(good ? "HolyHeal" : "UnholyHeal");
    co_await kit::wait(g, 1);
    // The holy amount is read after the first wait, so the heal uses the fighter's state at this
    // moment, not at the cast.
    doHeal(g, g.myGladiatorObject->getHolyAmt(), nullptr, engine::tr(good ? "HOLY_HEAL" : "UNHOLY_HEAL"));
    co_await kit::wait(g, 1);
    completeRoundOf(g, round);
}

engine::Task<> doHolySmite(Gladiator& g) {
    if (!g.myGladiatorObject) co_return;
    const bool good = g.myGladiatorObject->checkIsGood();
    kit::anim(g, good ? "HolySmite" : "UnholySmite");
    co_await kit::wait(g, 0.3);
    kit::sound(good ? "HolySmite" : "UnholySmite");
    kit::fx(g, good ? FX::HOLY_SMITE : FX::UNHOLY_SMITE, g.myEnemyGladiator);
    // The blow is stored before the attack is worked out, because calculateAttackSuccess takes no
    // callback of its own. This routine neither deals the damage nor completes the round itself.
    g.nextFunctionAfterAttack = &doHolySmoten;
    calculateAttackSuccess(g);
    kit::shake(g, Shake::BIG);
    g.doFacialExpression();
}

void doHolySmoten(Gladiator& g) {
    if (!g.myGladiatorObject) return;
    kit::hurtEnemy(g, g.myGladiatorObject->getHolyAmt());
}

engine::Task<> doIronWilled(Gladiator& g) {
    if (ArenaServices* screen = kit::screenOf(g)) screen->doStatusSplat(&g, SE::IRON_WILL);
    co_await kit::waitBound(g, 1);
    kit::fx(g, FX::COLOSSUS, &g);
    // The screen is looked up again instead of being kept across the wait, since a pointer taken
    // before it could be stale by now.
    if (ArenaServices* screen = kit::screenOf(g)) screen->doFightLog(engine::tr("IRON_WILL") + " !", &g);
    kit::anim(g, "Celebrate7", 0.2);
    kit::sound("IronWill");
}

}  // namespace game::routines
