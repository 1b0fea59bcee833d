#pragma once

// What a skill routine's blow does when it lands, in place of the standard damage: one function
// per effect, handed to the attack through nextFunctionAfterAttack.

namespace game {

class Gladiator;

using OnHit = void (*)(Gladiator&);

namespace onhit {

void doTaunt(Gladiator& g);
void doBoast(Gladiator& g);
void doProvoke(Gladiator& g);
void doIntimidate(Gladiator& g);
void doBurped(Gladiator& g);
void doFartacused(Gladiator& g);
void doSunderArmoured(Gladiator& g);
void doCommanded(Gladiator& g);
void doHamStringed(Gladiator& g);
void doTrueShotted(Gladiator& g);
void doSuppressiveFired(Gladiator& g);
void doDazingShotted(Gladiator& g);
void doEagleTaloned(Gladiator& g);
void doWarriorStriked(Gladiator& g);
void doGaled(Gladiator& g);
void doLittleFatKidded(Gladiator& g);
void doHexxed(Gladiator& g);
void doSluggished(Gladiator& g);
void doNullified(Gladiator& g);
void doStupified(Gladiator& g);
void doRepugnused(Gladiator& g);
void doGhostStrikeTeleport(Gladiator& g);
void doLethargized(Gladiator& g);
void doWail(Gladiator& g);
void doShred(Gladiator& g);
void doAncestralWarcried(Gladiator& g);
void doOccultAurad(Gladiator& g);
void doCallOfTheSead(Gladiator& g);
void doHogHacked(Gladiator& g);
void doWrathOfElitiad(Gladiator& g);
void doLimbFromLimbed(Gladiator& g);
void doParasiticBitten(Gladiator& g);
void doNeutronCollisioned(Gladiator& g);
void doHolySmoten(Gladiator& g);

}  // namespace onhit

}  // namespace game
