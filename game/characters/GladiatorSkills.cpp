// The action entry's choice of routine by skill id, the on-hit effects, and the taunt skills.

#include "game/characters/Gladiator.h"

#include "game/characters/GladiatorSkillsParts.h"
#include "game/tomes/TomeOfSpecies.h"

#include <array>
#include <utility>

namespace game {

namespace {

// The numbered spells ("FIRE_BALL_3") with no routine of their own fly as magic projectiles.
bool isNumberedSpell(const std::string& name) { return name.size() >= 2 && name[name.size() - 2] == '_'; }


}  // namespace

namespace onhit {

// These free functions give each on-hit member a plain function form, whose address can be stored
// in nextFunctionAfterAttack and called with the striker. Some of the members, such as doHogHacked
// and doLimbFromLimbed, are timed routines that return a task. The wrapper drops that task, so
// whoever calls the callback cannot wait for the routine's later steps.
void doTaunt(Gladiator& g) { g.doTaunt(); }
void doBoast(Gladiator& g) { g.doBoast(); }
void doProvoke(Gladiator& g) { g.doProvoke(); }
void doIntimidate(Gladiator& g) { g.doIntimidate(); }
void doBurped(Gladiator& g) { g.doBurped(); }
void doFartacused(Gladiator& g) { g.doFartacused(); }
void doSunderArmoured(Gladiator& g) { g.doSunderArmoured(); }
void doCommanded(Gladiator& g) { g.doCommanded(); }
void doHamStringed(Gladiator& g) { g.doHamStringed(); }
void doTrueShotted(Gladiator& g) { g.doTrueShotted(); }
void doSuppressiveFired(Gladiator& g) { g.doSuppressiveFired(); }
void doDazingShotted(Gladiator& g) { g.doDazingShotted(); }
void doEagleTaloned(Gladiator& g) { g.doEagleTaloned(); }
void doWarriorStriked(Gladiator& g) { g.doWarriorStriked(); }
void doGaled(Gladiator& g) { g.doGaled(); }
void doLittleFatKidded(Gladiator& g) { g.doLittleFatKidded(); }
void doHexxed(Gladiator& g) { g.doHexxed(); }
void doSluggished(Gladiator& g) { g.doSluggished(); }
void doNullified(Gladiator& g) { g.doNullified(); }
void doStupified(Gladiator& g) { g.doStupified(); }
void doRepugnused(Gladiator& g) { g.doRepugnused(); }
void doGhostStrikeTeleport(Gladiator& g) { g.doGhostStrikeTeleport(); }
void doLethargized(Gladiator& g) { g.doLethargized(); }
void doWail(Gladiator& g) { g.doWail(); }
void doShred(Gladiator& g) { g.doShred(); }
void doAncestralWarcried(Gladiator& g) { g.doAncestralWarcried(); }
void doOccultAurad(Gladiator& g) { g.doOccultAurad(); }
void doCallOfTheSead(Gladiator& g) { g.doCallOfTheSead(); }
void doHogHacked(Gladiator& g) { g.doHogHacked(); }
void doWrathOfElitiad(Gladiator& g) { g.doWrathOfElitiad(); }
void doLimbFromLimbed(Gladiator& g) { g.doLimbFromLimbed(); }
void doParasiticBitten(Gladiator& g) { g.doParasiticBitten(); }
void doNeutronCollisioned(Gladiator& g) { g.doNeutronCollisioned(); }
void doHolySmoten(Gladiator& g) { g.doHolySmoten(); }

}  // namespace onhit

// A routine that waits may wake after its round has ended, so it passes the number it noted at its
// start. A routine begun in round 7 that wakes in round 8 finds the numbers unequal and leaves the
// running round alone.
void Gladiator::completeRoundOf(std::int64_t round) {
    if (round == roundNumber) doRoundComplete();
}

// Each listed id starts its routine and returns. The timed routines are not awaited, so this
// method can return while they are still playing, and they see to the end of the round by
// themselves. Of the ids listed, JUMP alone reads params.
void Gladiator::dispatchAction(std::int64_t actionID, const ActionParams& params) {
    switch (actionID) {
        case S::WALK_FORWARD: doWalk(true); return;
        case S::WALK_BACKWARD: doWalk(false); return;
        case S::JUMP: doJump(params.direction, params.speed); return;
        case S::REST: doRest(); return;
        // The plain attacks differ in nothing at this point: they go straight to the hit roll,
        // which has to tell them apart by other state, since the id is not passed on.
        case S::ATTACK_POWER: case S::ATTACK_MEDIUM: case S::ATTACK_QUICK: case S::ATTACK_HEAD:
        case S::ATTACK_LEGS: case S::ATTACK_TORSO: case S::ATTACK_ARMS:
            calculateAttackSuccess();
            return;
        case S::THROW_WEAPON: doThrowWeapon(); return;
        case S::SWITCH_WEAPON: doSwitchWeapon(); return;

        // The four share a routine that reads currentSkill->ID, not actionID, so the current skill
        // must already be the one named by the action.
        case S::TAUNT: case S::BOAST: case S::PROVOKE: case S::INTIMIDATE: doVoiceWeapon(); return;
        case S::I_AM_FARTACUS: doFartacus(); return;
        case S::FART: doFart(); return;
        case S::BURP: doBurp(); return;

        case S::BARBARIAN_STORM: doBarbarianStorm(); return;
        case S::MIGHTY_SMASH: doMightySmash(); return;
        case S::CHARGE: case S::ATTACK_LEAP: doCharge(); return;
        case S::PHALANX: doPhalanx(); return;
        case S::PSYCHE_UP: doPsycheUp(); return;
        case S::SUNDER_ARMOUR: doSunderArmour(); return;
        case S::ULTRA_SMASH: doUltraSmash(); return;
        case S::COLOSSUS: doColossus(); return;
        case S::COMMAND: doCommand(); return;
        case S::SHIELD_BLOCK: doShieldBlock(); return;
        case S::SHOVE: doShove(); return;
        case S::GRAPPLE: doGrapple(); return;
        case S::SURRENDER: doSurrender(); return;
        case S::HAMSTRING: doHamstring(); return;
        case S::TRUE_SHOT: doTrueShot(); return;
        case S::SUPPRESSIVE_FIRE: doSuppressiveFire(); return;
        case S::DAZING_SHOT: doDazingShot(); return;
        case S::EAGLE_TALON: doEagleTalon(); return;
        case S::HEART_PIERCE: doHeartPierce(); return;
        case S::KNIGHTLY_RESOLVE: doKnightlyResolve(); return;
        case S::WARRIOR_STRIKE: doWarriorStrike(); return;
        case S::SHADOW_STRIKE: doShadowStrike(); return;
        case S::HONOURED_SALUTE: doHonouredSalute(); return;
        case S::THIS_IS_ZEZARIR: doThisIsZezarir(); return;

        case S::GALE: doGale(); return;
        case S::TELEPORT: doTeleport(); return;
        case S::LITTLE_FAT_KID: doLittleFatKid(); return;
        case S::BOUNDLESS_ENERGY: doBoundlessEnergy(); return;
        case S::SWIFT_CORVALON: doSwiftCorvalon(); return;
        case S::ESSENCE_SHIELD: doEssenceShield(); return;
        case S::POWER_CHORD: case S::WAIL: case S::SOLO: case S::SHRED: case S::REQUIEM_OF_STORMS:
            doSonicWeapon();
            return;
        // The bolts need cases of their own: a skill name ending in an underscore and one digit
        // would otherwise pass the test after the switch and fly as a common magic projectile.
        case S::LIGHTNING_BOLT_1: case S::LIGHTNING_BOLT_2: case S::LIGHTNING_BOLT_3: case S::LIGHTNING_BOLT_4:
        case S::LIGHTNING_BOLT_5:
            doLightningBoltAttack();
            return;
        case S::HEX: doHex(); return;
        case S::SLUGGISH: doSluggish(); return;
        case S::NULLIFY: doNullify(); return;
        case S::STUPIFY: doStupify(); return;
        case S::REPUGNUS: doRepugnus(); return;
        case S::SUPRAGENIUS: doSupragenius(); return;
        case S::GREAT_AURA: doGreatAura(); return;
        case S::MOLTEN_DEATH: doMoltenDeath(); return;
        case S::GHOST_STRIKE: doGhostStrike(); return;
        case S::LETHARGY: doLethargy(); return;
        case S::HEAVENLY_LIGHT: doHeavenlyLight(); return;
        // These fly as projectiles too but must be listed. A name such as ARCANE_BLAST has no
        // underscore second from its end, so the test after the switch would send it to doRest.
        case S::ARCANE_BLAST: case S::FLAME_HANDS: case S::SPIRITUAL_HAMMER: doMagicProjectileAttack(); return;
        case S::CURE_WOUNDS: doCureWounds(); return;
        case S::ARIA_OF_RESPITE: doAriaOfRest(); return;
        case S::PURIFY: doPurify(); return;
        case S::BLOOD_PACT: doBloodPact(); return;

        case S::THE_HUMAN_SPIRIT: doHumanSpirit(); return;
        case S::ANCESTRAL_WARCRY: doAncestralWarcry(); return;
        case S::OCCULT_AURA: doOccultAura(); return;
        case S::CALL_OF_THE_SEA: doCallOfTheSea(); return;
        case S::ELEMENTAL_FUSING: doElementalFusing(); return;
        case S::MOUNTAIN_AIR: doMountainAir(); return;
        case S::HOG_HACK: doHogHack(); return;
        case S::FLEET_FOOT: doFleetFoot(); return;
        case S::WRATH_OF_ELITIA: doWrathOfElitia(); return;
        case S::GRAVE_PACT: doGravePact(); return;
        case S::LIMB_FROM_LIMB: doLimbFromLimb(); return;
        case S::ROCK_OF_AGES: doRockOfAges(); return;
        case S::PHOTOSYNTHESIS: doPhotoSynthesis(); return;
        case S::BUBBLE_UP: doBubbleUp(); return;
        case S::PARASITIC_BITE: doParasiticBite(); return;
        case S::GRAVITY_PLUNGE: doGravityPlunge(); return;
        case S::NEUTRON_COLLISION: doNeutronCollision(); return;
        case S::METEOR_SHOWER: doMeteorShower(); return;
        case S::DETONATE: doDetonate(); return;
        case S::REAPERS_BARGAIN: doReapersBargain(); return;
        // The holy and unholy ids lead to the same routine, which picks its look and sound from
        // checkIsGood and not from the id.
        case S::HOLY_HEAL: case S::UNHOLY_HEAL: doHolyHeal(); return;
        case S::HOLY_SMITE: case S::UNHOLY_SMITE: doHolySmite(); return;
        default: break;
    }
    // Every other id has paid its cost and cooldown and now casts or rests.
    if (currentSkill && isNumberedSpell(currentSkill->skillName)) {
        // The test looks at the second character from the end: FIRE_BALL_3 has 11 characters and
        // an underscore at index 9, so it comes here. A name ending in _10 has a 1 in that place
        // and would rest instead.
        doMagicProjectileAttack();
    } else {
        // An action without a current skill also lands here, so an unlisted id still gets a
        // routine.
        doRest();
    }
}

// --- the taunts ---

engine::Task<> Gladiator::doVoiceWeapon() {
    if (!currentSkill || !myGladiatorObject) co_return;
    // Round and id are copied before the first wait. The pauses below add up to 5, and by then the
    // members may belong to another round or skill.
    const std::int64_t round = roundNumber;
    const std::int64_t id = currentSkill->ID;
    // Provoke and boast put the weapon away, taunt and intimidate keep it in hand. The shield goes
    // in all four cases.
    if (id != S::TAUNT && id != S::INTIMIDATE) showWeapon(false);
    showShield(false);
    kit::anim(*this, currentSkill->animUseName, 0.2);
    const engine::Vec2 at = getPosition();
    // Screen height grows downwards, so subtracting lifts the wave: a fighter standing at y 600
    // sends it out from y 400.
    kit::shockwave(*this, {at.x, at.y - 200}, 1);
    sayTaunt();
    OnHit callback = nullptr;
    switch (id) {
        case S::PROVOKE:
            kit::sound("Chickens");
            doFacialExpression(Eyes::ANGRY, Mouth::FROWN);
            callback = &onhit::doProvoke;
            break;
        case S::INTIMIDATE:
            kit::sound("Intimidate");
            doFacialExpression(Eyes::ANGRY, Mouth::LAUGH);
            callback = &onhit::doIntimidate;
            break;
        case S::TAUNT:
            kit::vocal(this, "Taunt", 0);
            doFacialExpression(Eyes::ANGRY, Mouth::SHOUT);
            callback = &onhit::doTaunt;
            break;
        default:
            // Boast has no case of its own. It is the one id left of the four that dispatchAction
            // sends here.
            kit::vocal(this, "Laugh", 0);
            doFacialExpression(Eyes::ANGRY, Mouth::LAUGH);
            callback = &onhit::doBoast;
            break;
    }
    // The callback has to be in place before the roll, which may resolve the attack at once. It
    // also serves as a marker: if one is still set when the gestures are over, the routine takes
    // the round as unresolved and ends it itself, and completeRoundOf then checks that the round
    // is still the same.
    nextFunctionAfterAttack = callback;
    calculateAttackSuccess();
    co_await kit::wait(*this, 1);
    // The second face depends on the copied id, so a change of currentSkill during the wait cannot
    // mix the moods of two skills.
    if (id == S::PROVOKE || id == S::INTIMIDATE) doFacialExpression(Eyes::ANGRY, Mouth::FROWN);
    else if (id == S::TAUNT) doFacialExpression(Eyes::FUNNY, Mouth::LAUGH);
    else doFacialExpression(Eyes::ANGRY, Mouth::HAPPY);
    co_await kit::wait(*this, 4);
    // Both are shown again whatever the id, also for the two skills that left the weapon in view.
    showWeapon(true);
    showShield(true);
    doFacialExpression();
    // Only when the resolution has not already completed this round.
    if (nextFunctionAfterAttack) completeRoundOf(round);
}

// An enemy already stunned does not get the taunt's effect again, but the blow is dealt either
// way.
void Gladiator::doTaunt() {
    Gladiator* enemy = myEnemyGladiator;
    if (!kit::bears(enemy, SE::STUNNED)) kit::skillEffectOn(*this, enemy);
    kit::hurtEnemy(*this);
}

// Unlike doTaunt, this and the next two leave just the skill's effect: they deal no blow and do
// not look for a stun first.
void Gladiator::doBoast() { kit::skillEffectOn(*this, myEnemyGladiator); }
void Gladiator::doProvoke() { kit::skillEffectOn(*this, myEnemyGladiator); }
void Gladiator::doIntimidate() { kit::skillEffectOn(*this, myEnemyGladiator); }

engine::Task<> Gladiator::doBurp() {
    doFacialExpression(Eyes::CAMERA, Mouth::OPEN);
    kit::anim(*this, "Burp");
    kit::fx(*this, FX::BURP, this);
    co_await kit::wait(*this, 0.2);
    kit::sound(RecordContext::coinFlip(0.5) ? "Burp1" : "Burp2");
    // The wave starts at the head and is left out if there is no head node. The attack goes on
    // without it.
    if (headNode) kit::shockwave(*this, headNode->getGlobalPosition(), 1);
    calculateAttackSuccess();
    nextFunctionAfterAttack = &onhit::doBurped;
    co_await kit::wait(*this, 0.3);
    kit::cameraOn(*this, myEnemyGladiator);
    doFacialExpression(Eyes::DOWN, Mouth::LAUGH);
}

void Gladiator::doBurped() {
    Gladiator* enemy = myEnemyGladiator;
    kit::addByKind(enemy, SE::STUNNED, true, 2, 1);
    kit::fx(*this, FX::STUNNED_DOTS, enemy);
    kit::hurtEnemy(*this);
}

engine::Task<> Gladiator::doFart() {
    doFacialExpression(Eyes::FUNNY, Mouth::HAPPY);
    kit::anim(*this, "Fart");
    kit::fx(*this, FX::FART, this);
    co_await kit::wait(*this, 0.2);
    doFacialExpression(Eyes::BLINK, Mouth::HAPPY);
    // The drawn number completes the sound's name, so a 3 plays Fart3. A sound must exist for each
    // number in the range.
    kit::sound("Fart" + std::to_string(RecordContext::randomBetween(1, 4)));
    calculateAttackSuccess();
    co_await kit::wait(*this, 0.3);
    kit::cameraOn(*this, myEnemyGladiator);
    doFacialExpression(Eyes::CAMERA, Mouth::HAPPY);
}

engine::Task<> Gladiator::doFartacus() {
    // The fighter's data is needed for the choice of animation below, so without it the skill ends
    // before anything is shown.
    if (!myGladiatorObject) co_return;
    doFacialExpression(Eyes::FUNNY, Mouth::HAPPY);
    kit::anim(*this, myGladiatorObject->genderNum == TomeOfSpecies::GENDER_FEMALE ? "Fartacus2" : "Fartacus");
    kit::fx(*this, FX::FARTACUS_CLOUD, this);
    co_await kit::wait(*this, 0.2);
    doFacialExpression(Eyes::BLINK, Mouth::HAPPY);
    kit::sound("Fartacus");
    // Set ahead of the roll, so that the resolution finds doFartacused when the blow lands.
    nextFunctionAfterAttack = &onhit::doFartacused;
    calculateAttackSuccess();
    co_await kit::wait(*this, 0.3);
    kit::cameraOn(*this, myEnemyGladiator);
    kit::shake(*this, Shake::HUGE);
    doFacialExpression(Eyes::CAMERA, Mouth::HAPPY);
}

void Gladiator::doFartacused() {
    Gladiator* enemy = myEnemyGladiator;
    if (!enemy || !myGladiatorObject) return;
    kit::damageEnemy(*this, kit::skillDamage(*this));
    kit::cameraOn(*this, enemy);
    kit::sound("Shove");
    // Charisma adds a tenth of its value to a base of 8: a total of 30 gives a knockback of 11.
    enemy->doKnockback(8 + 0.1 * myGladiatorObject->totalCharisma);
    // The fall is asked for after the damage and the knockback, so an animation started by either
    // does not replace it.
    kit::anim(*enemy, "FallOver");
    kit::sound("Whoosh");
}

}  // namespace game
