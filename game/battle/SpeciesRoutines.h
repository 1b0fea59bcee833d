#pragma once

// The species specials' routines over the fighter who performs them: one coroutine per skill,
// the on-hit effects their blows hand to the attack, and the automaton's self-detonation with
// its explosion.

#include "engine/core/Task.h"

namespace game {

class Gladiator;

namespace routines {

engine::Task<> doHumanSpirit(Gladiator& g);
engine::Task<> doAncestralWarcry(Gladiator& g);
engine::Task<> doOccultAura(Gladiator& g);
engine::Task<> doCallOfTheSea(Gladiator& g);
engine::Task<> doElementalFusing(Gladiator& g);
engine::Task<> doMountainAir(Gladiator& g);
engine::Task<> doHogHack(Gladiator& g);
engine::Task<> doFleetFoot(Gladiator& g);
engine::Task<> doWrathOfElitia(Gladiator& g);
engine::Task<> doGravePact(Gladiator& g);
engine::Task<> doLimbFromLimb(Gladiator& g);
engine::Task<> doRockOfAges(Gladiator& g);
engine::Task<> doPhotoSynthesis(Gladiator& g);
engine::Task<> doBubbleUp(Gladiator& g);
engine::Task<> doParasiticBite(Gladiator& g);
engine::Task<> doGravityPlunge(Gladiator& g);
engine::Task<> doNeutronCollision(Gladiator& g);
engine::Task<> doMeteorShower(Gladiator& g);
engine::Task<> doDetonate(Gladiator& g);

// What the specials' blows do when they land (g is the striker), handed to the attack as
// its on-hit effect.
void doAncestralWarcried(Gladiator& g);
void doOccultAurad(Gladiator& g);
void doCallOfTheSead(Gladiator& g);
void doHogHacked(Gladiator& g);
void doWrathOfElitiad(Gladiator& g);
void doLimbFromLimbed(Gladiator& g);
void doParasiticBitten(Gladiator& g);
void doNeutronCollisioned(Gladiator& g);

// One armour piece of the struck fighter breaks under a gravity plunge.
void doGravityPlunged(Gladiator& victim);
// The detonation's end, when the round start's countdown reaches 0: the fighter flies apart,
// dies, and the battle is over.
engine::Task<> doDetonateExplode(Gladiator& g);

}  // namespace routines

}  // namespace game
