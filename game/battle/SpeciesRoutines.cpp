// The species specials: their routines, the on-hit effects of those that strike, and the
// automaton's self-detonation.

#include "game/battle/SpeciesRoutines.h"
#include "game/battle/AttackFlow.h"
#include "game/battle/Healing.h"

#include "engine/core/Translation.h"
#include "game/battle/BattleAI.h"
#include "game/battle/DamageIntake.h"
#include "game/battle/WarfareRoutines.h"
#include "game/characters/Gladiator.h"
#include "game/characters/GladiatorSkillsParts.h"
#include "game/characters/InventorySystem.h"
#include "game/characters/StatusEffectSystem.h"
#include "game/tomes/TomeOfTalents.h"
#include "game/utils/DecimalRounding.h"
#include "game/utils/NamedColours.h"

#include <algorithm>
#include <cmath>

namespace game::routines {

namespace {

using kit::knockbackPower;
using kit::maxHealthOf;

// Both amounts are flat, unlike the percentages the other blows here use. The heal is written out
// on its own, so a change to the damage must be carried over by hand: 1000 / 5 = 200.
constexpr double NEUTRON_DAMAGE = 1000;
constexpr double NEUTRON_HEAL = 200;  // a fifth of the blow, rounded up

// Takes the first of the skill's amounts for this fighter. The callers pass it to percentOf as a
// percentage, so it is not yet a number of health or spirit points.
double amountOf(std::int64_t skill, GladiatorObject* g) {
    return TomeOfSkills::getSkillAmount(static_cast<int>(skill), g)[0];
}

// The enemy is seized: set at once 10 in front of the fighter, at the fighter's height.
void seizeEnemy(Gladiator& g) {
    Gladiator* enemy = g.myEnemyGladiator;
    if (!enemy || !g.myGladiatorObject) return;
    // The offset follows the facing: a fighter at x 300 looking left puts the enemy at 290, one
    // looking right at 310.
    const double x = g.getPosition().x + (g.myGladiatorObject->facingLeft() ? -10 : 10);
    enemy->setGladiatorPosition(Vector2D{x, g.getPosition().y}, false);
}

// The spirit's blow on the enemy: a fifth of its health, the skill's effect and the mood.
engine::Task<> spiritBlow(Gladiator& g, std::string_view emotion) {
    // The enemy is looked up once and not used after the closing delay, so nothing here depends on
    // it still being there 2 s later.
    Gladiator* enemy = g.myEnemyGladiator;
    if (!enemy) co_return;
    kit::hurtEnemy(g, kit::percentOf(maxHealthOf(enemy), 20));
    kit::skillEffectOn(g, enemy);
    enemy->doEmotion(emotion);
    kit::anim(*enemy, "AnimSpiritBad");
    kit::sound("SpiritBarBad");
    co_await engine::delay(2);
}

// After its opening the enemy is seized, 0.1 s later hurled by the knockback, and 0.4 s after
// that the hit roll comes with the on-hit callback named.
engine::Task<> seizeAndHurl(Gladiator& g, double knockback, OnHit onHit) {
    kit::vocal(&g, "Taunt", 0);
    if (g.myEnemyGladiator) kit::anim(*g.myEnemyGladiator, "WrathOfElitiad");
    co_await kit::wait(g, 0.2);
    kit::vocal(g.myEnemyGladiator, "Grunt", 0);
    // The seizing comes before the knockback, so the throw starts right in front of the fighter
    // however far off the enemy stood.
    seizeEnemy(g);
    co_await kit::wait(g, 0.1);
    // The enemy is read again after each wait instead of being kept in a local, as the pointer may
    // have changed or become null meanwhile. The hurl also comes before the hit roll, so a blow
    // that then misses has still thrown the enemy.
    if (Gladiator* enemy = g.myEnemyGladiator) enemy->doKnockback(knockback + knockbackPower(g));
    co_await kit::wait(g, 0.4);
    kit::sound("JumpLand");
    // The callback has to be in place before the roll that may call it. As in the other routines
    // that roll, there is no completeRoundOf here: the end of the round is left to the attack.
    g.nextFunctionAfterAttack = onHit;
    calculateAttackSuccess(g);
}

// The blow that feeds the striker: the enemy takes the damage, and a second later the striker
// heals by the amount, whatever the intake let through.
engine::Task<> feedingBlow(Gladiator& g, double damage, double heal, std::string_view healKey) {
    Gladiator* enemy = g.myEnemyGladiator;
    if (!enemy || !g.currentSkill) co_return;
    kit::anim(*enemy, "DamageTorso1");
    kit::hurtEnemy(g, damage);
    // A shared copy keeps the skill alive through the wait, even if the fighter's current skill is
    // replaced before the heal uses it.
    const std::shared_ptr<Skill> skill = g.currentSkill;
    co_await kit::wait(g, 1);
    doHeal(g, heal, skill.get(), engine::tr(healKey));
}

}  // namespace

// A special on the fighter alone, with no hit roll, so it must end the round itself. The round
// number is taken before the first wait, and completeRoundOf is therefore given the round the
// skill began in, even if the fighter's counter has moved on.
engine::Task<> doHumanSpirit(Gladiator& g) {
    const std::int64_t round = g.roundNumber;
    kit::sound("GreatAura");
    kit::fx(g, FX::HUMAN_SPIRIT, &g);
    kit::anim(g, "TheHumanSpirit");
    co_await kit::wait(g, 1);
    GladiatorObject& r = *g.myGladiatorObject;
    if (r.myStatusEffects) r.myStatusEffects->clearAllNegStatusEffects();
    // The gain is a share of the maximum, not of the present spirit: with a maximum of 200 and a
    // skill amount of 30 it is 60.
    r.changeSpiritValue(kit::percentOf(r.maxSpirit, amountOf(S::THE_HUMAN_SPIRIT, &r)));
    co_await kit::wait(g, 1);
    g.doEmotion(Emo::HAPPY);
    completeRoundOf(g, round);
}

engine::Task<> doAncestralWarcry(Gladiator& g) {
    kit::vocal(&g, "Taunt", 0);
    kit::anim(g, "HeroicWarcry");
    g.doEmotion(Emo::ANGRY);
    const engine::Vec2 at = g.getPosition();
    kit::shockwave(g, {at.x, at.y - 200}, 1);
    co_await kit::wait(g, 0.75);
    kit::sound("DrumFire");
    g.nextFunctionAfterAttack = &doAncestralWarcried;
    calculateAttackSuccess(g);
    // The wait and the return to the resting face follow the roll whatever its result, and run
    // alongside any on-hit effect.
    co_await kit::wait(g, 1.5);
    g.doFacialExpression();
}

// An on-hit callback returns nothing, so the blow's Task is dropped here: the attack goes on
// without waiting for the blow's delays. The other callbacks that start a coroutine work the same
// way.
void doAncestralWarcried(Gladiator& g) { spiritBlow(g, Emo::SAD); }

engine::Task<> doOccultAura(Gladiator& g) {
    kit::sound("OccultAura");
    kit::anim(g, "OccultAura");
    g.doFacialExpression(Eyes::BLINK, Mouth::ANGRY);
    // Both effects on the enemy are shown ahead of the roll, so they appear on a miss too; the
    // damage and the skill's effect wait for the callback.
    kit::fx(g, FX::HEX, g.myEnemyGladiator);
    co_await kit::wait(g, 0.8);
    kit::fx(g, FX::MIGHTY_SMASH, g.myEnemyGladiator);
    g.nextFunctionAfterAttack = &doOccultAurad;
    calculateAttackSuccess(g);
    co_await kit::wait(g, 1.5);
    g.doEmotion(Emo::CALM);
    g.doFacialExpression();
}

void doOccultAurad(Gladiator& g) { spiritBlow(g, Emo::PAIN); }

engine::Task<> doCallOfTheSea(Gladiator& g) {
    return kit::summonStrike(g, "CallofTheSea", "CallOfTheSea", FX::CALL_OF_THE_SEA, &doCallOfTheSead);
}

void doCallOfTheSead(Gladiator& g) {
    Gladiator* enemy = g.myEnemyGladiator;
    if (!enemy) return;
    // The spot is worked out first, from where both fighters stand now. The enemy is then drawn to
    // it at the caster's height, over time, where seizeEnemy places it at once.
    const double x = kit::closeSpotBeside(g, *enemy);
    kit::skillEffectOn(g, enemy);
    kit::anim(*enemy, "Shoved");
    enemy->setGladiatorPosition(Vector2D{x, g.getPosition().y}, true, 0.5);
}

engine::Task<> doElementalFusing(Gladiator& g) {
    const std::int64_t round = g.roundNumber;
    kit::sound("EssenceOrbCreate");
    kit::fx(g, FX::WILD_MAGIC, &g);
    kit::anim(g, "ElementalFusing");
    g.doFacialExpression(Eyes::BLINK, Mouth::CALM);
    co_await kit::wait(g, 1.2);
    kit::fx(g, FX::GREAT_AURA, &g);
    kit::skillEffectOn(g, &g);
    g.doEmotion(Emo::CALM);
    co_await kit::wait(g, 1.2);
    completeRoundOf(g, round);
}

engine::Task<> doMountainAir(Gladiator& g) {
    const std::int64_t round = g.roundNumber;
    g.doFacialExpression(Eyes::UP, Mouth::CALM);
    kit::anim(g, "MountainAir");
    kit::sound("Gale");
    co_await kit::wait(g, 0.6);
    kit::fx(g, FX::MOUNTAIN_AIR, &g);
    if (Gladiator* enemy = g.myEnemyGladiator) {
        kit::cameraOn(g, enemy);
        kit::sound("Shove");
        // There is no hit roll, so the push lands whenever there is an enemy. It grows by half a
        // point for each point of intellect: 30 intellect gives 15 + 15 = 30.
        enemy->doKnockback(15 + 0.5 * g.myGladiatorObject->totalIntellect);
        kit::anim(*enemy, "AnimSpiritBad");
    }
    kit::sound("Whoosh");
    co_await kit::wait(g, 0.5);
    GladiatorObject& r = *g.myGladiatorObject;
    r.changeSpiritValue(kit::percentOf(r.maxSpirit, amountOf(S::MOUNTAIN_AIR, &r)));
    kit::fx(g, FX::WILD_MAGIC, &g);
    if (r.myStatusEffects) (void)r.myStatusEffects->clearPosOrNegStatusEffect(true);
    kit::sound("JumpLand");
    g.doFacialExpression(Eyes::RIGHT, Mouth::CALM);
    co_await kit::wait(g, 1.1);
    completeRoundOf(g, round);
}

engine::Task<> doHogHack(Gladiator& g) {
    const std::int64_t round = g.roundNumber;
    kit::sound("Jump");
    kit::vocal(&g, "Grunt", 0);
    kit::anim(g, "HogHack");
    g.beginMovement(false, Vector2D{20, 0}, 20);
    co_await kit::wait(g, 0.4);
    kit::sound("JumpLand");
    // Reach is measured after the hop has had its 0.4 s, so the leap counts towards it. The answer
    // is kept, because the roll, the flash and the ending below must all agree on it.
    const bool reached = kit::inReach(g, 1.2);
    kit::vocal(&g, "Taunt", 0);
    if (reached) {
        g.nextFunctionAfterAttack = &doHogHacked;
        calculateAttackSuccess(g);
    }
    co_await kit::wait(g, 0.1);
    if (reached) kit::fx(g, FX::BLUE_FLASH, &g);
    g.doFacialExpression();
    g.checkTooCloseToEnemy();
    co_await kit::wait(g, 1.2);
    // With a roll made, the attack ends the round, and completing it here as well would end it
    // twice. Out of reach nothing was rolled, so this routine has to do it.
    if (reached) co_return;
    g.doFacialExpression(Eyes::ANGRY, Mouth::FROWN);
    completeRoundOf(g, round);
}

void doHogHacked(Gladiator& g) {
    // One amount serves as both damage and heal, and it is measured on the enemy's maximum health,
    // not the striker's. An enemy of 400 with a skill amount of 10 loses 40, and the striker is
    // healed by 40.
    const double amount = kit::percentOf(maxHealthOf(g.myEnemyGladiator), amountOf(S::HOG_HACK, g.myGladiatorObject.get()));
    feedingBlow(g, amount, amount, "HOG_HACK");
}

engine::Task<> doFleetFoot(Gladiator& g) {
    const std::int64_t round = g.roundNumber;
    kit::anim(g, "FleetFoot");
    kit::sound("WhooshPower");
    g.doFacialExpression(Eyes::LEFT, Mouth::OPEN);
    kit::fx(g, FX::COMMAND, &g);
    co_await kit::wait(g, 0.4);
    // Agility 50 gives 12 + 20 = 32, and agility 7 gives 14.8, rounded up to 15 before the cast
    // could cut the fraction off. From agility 110 upwards the result stays at 56, and it never
    // falls below 12.
    const double allowance = decimalCeil(std::clamp(12 + 0.4 * g.myGladiatorObject->totalAgility, 12.0, 56.0));
    g.beginMovement(false, Vector2D{-40, 0}, static_cast<std::int64_t>(allowance));
    co_await kit::wait(g, 0.5);
    kit::sound("Purify");
    kit::fx(g, FX::HUMAN_SPIRIT, &g);
    kit::skillEffectOn(g, &g);
    co_await kit::wait(g, 0.2);
    g.doFacialExpression(Eyes::DOWN, Mouth::CALM);
    completeRoundOf(g, round);
}

// This is a plain function, not a coroutine: the animation and sound start during the call, and
// the Task of seizeAndHurl is passed straight on. Adding a co_await here would mean turning the
// return into a co_await or co_return as well.
engine::Task<> doWrathOfElitia(Gladiator& g) {
    kit::anim(g, "WrathOfElitia");
    kit::sound("Shove");
    return seizeAndHurl(g, 24, &doWrathOfElitiad);
}

void doWrathOfElitiad(Gladiator& g) {
    Gladiator* enemy = g.myEnemyGladiator;
    if (!enemy || !enemy->myGladiatorObject) return;
    // Armour takes the blow in place of health: while any is left, the strike only sunders it.
    // Without armour an enemy of 500 maximum health is hit for 150.
    if (kit::armourLeft(enemy) > 0) {
        doSunderArmoured(g, 3);
        return;
    }
    kit::hurtEnemy(g, kit::percentOf(maxHealthOf(enemy), 30));
}

engine::Task<> doGravePact(Gladiator& g) {
    if (!g.currentSkill) co_return;
    const std::int64_t round = g.roundNumber;
    GladiatorObject& r = *g.myGladiatorObject;
    kit::anim(g, "GravePact");
    if (r.myStatusEffects) r.myStatusEffects->clearAllStatusEffects();
    // The spirit falls to its floor at the round's end.
    g.tempSpiritAmt -= 10000;
    // The heal is fixed before the wait from the fighter's own maximum health, and the skill is
    // held by a shared copy below so that both the heal and the essence change can still name it.
    const double amount = kit::percentOf(r.maxHealth, amountOf(S::GRAVE_PACT, &r));
    kit::sound("GravePact");
    const std::shared_ptr<Skill> skill = g.currentSkill;
    co_await kit::wait(g, 0.5);
    if (g.myShadow) g.myShadow->hide();
    doHeal(g, amount, skill.get(), engine::tr("GRAVE_PACT"));
    // The change asked for is the whole maximum, not the part that is missing, so it does not
    // depend on how much essence is left.
    doChangeEssence(g, g.myGladiatorObject->maxEssence, skill.get(), false);
    co_await kit::wait(g, 1.5);
    kit::fx(g, FX::SUNDER_ARMOUR, &g);
    co_await kit::wait(g, 1);
    completeRoundOf(g, round);
}

engine::Task<> doLimbFromLimb(Gladiator& g) {
    kit::vocal(&g, "Grunt", 0);
    kit::anim(g, "LimbFromLimb");
    co_await kit::wait(g, 0.33);
    kit::sound("Shove");
    g.nextFunctionAfterAttack = &doLimbFromLimbed;
    calculateAttackSuccess(g);
}

namespace {

// The limbs the common roll names, a big splat, and a second later a fifth of the enemy's health.
engine::Task<> tearLimbFromLimb(Gladiator& g) {
    Gladiator* enemy = g.myEnemyGladiator;
    if (!enemy || !enemy->myGladiatorObject) co_return;
    // A detonating or impervious enemy is spared everything: no splat, no lost limb and no damage
    // later.
    if (kit::bears(enemy, SE::DETONATING) || kit::bears(enemy, SE::IMPERVIOUS)) co_return;
    ArenaServices* screen = kit::screenOf(g);
    const bool multiplayer = screen && screen->checkIsMultiplayer();
    // The battle's shared roll decides which limbs go; a fresh roll is made only when there is no
    // battle AI to ask.
    const std::int64_t common =
        screen && screen->battleAI ? screen->battleAI->commonRoll : RecordContext::commonDiceRoll();
    // In multiplayer the side comes from the common roll, with no new random draw. The division is
    // whole: 30 / 50 is 0 and is raised to 1, 99 / 50 is 1, and 100 / 50 is 2.
    const int side = multiplayer ? static_cast<int>(std::clamp<std::int64_t>(common / 50, 1, 2))
                                 : static_cast<int>(RecordContext::randomBetween(1, 2));
    if (screen) screen->doBloodSplat(Shake::BIG, &g, nullptr, true);
    kit::shake(g, Shake::BIG);
    // Where limb loss is not allowed, only the limbs are spared; the splat before and the damage
    // after still come.
    if (RecordContext::allowLimbLoss()) {
        const Skill* skill = g.currentSkill.get();
        // The tests run from the highest roll down, so each branch covers what the ones above
        // left: 100 and over the head, 99 the torso, 90 to 98 both arms, 80 to 89 both legs, 50 to
        // 79 one leg, and anything lower one arm.
        if (common >= 100) {
            routines::doLoseLimb(*enemy, skill, side, "head");
        } else if (common == 99) {
            routines::doLoseLimb(*enemy, skill, side, "torso");
        } else if (common >= 90) {
            routines::doLoseLimb(*enemy, skill, 1, "arms");
            routines::doLoseLimb(*enemy, skill, 2, "arms");
        } else if (common >= 80) {
            routines::doLoseLimb(*enemy, skill, 1, "legs");
            routines::doLoseLimb(*enemy, skill, 2, "legs");
        } else if (common >= 50) {
            routines::doLoseLimb(*enemy, skill, side, "legs");
        } else {
            routines::doLoseLimb(*enemy, skill, side, "arms");
        }
    }
    co_await kit::wait(g, 1);
    // The local is refreshed after the wait, since the enemy it held a second ago may be gone.
    if (!(enemy = g.myEnemyGladiator)) co_return;
    kit::hurtEnemy(g, kit::percentOf(maxHealthOf(enemy), 20));
}

}  // namespace

void doLimbFromLimbed(Gladiator& g) { tearLimbFromLimb(g); }

engine::Task<> doRockOfAges(Gladiator& g) {
    const std::int64_t round = g.roundNumber;
    kit::sound("RockOfAges");
    g.setModulate(colours::DARK_SLATE_GREY);
    // The action entry has already made the fighter impervious, which refuses every new
    // effect: the healing goes on first and the rock after it.
    if (StatusEffectSystem* effects = kit::effectsOf(&g)) {
        // The order matters: with the imperviousness still on, the healing added next would be
        // refused.
        effects->clearStatusEffect(SE::IMPERVIOUS);
        effects->addStatusEffectByName(SE::HEALING, false, 40, 4);
    }
    kit::anim(g, "RockOfAges");
    kit::fx(g, FX::PHALANX, &g);
    co_await kit::wait(g, 1);
    kit::skillEffectOn(g, &g);
    completeRoundOf(g, round);
}

engine::Task<> doPhotoSynthesis(Gladiator& g) {
    const std::int64_t round = g.roundNumber;
    kit::sound("Photosynthesis");
    kit::skillEffectOn(g, &g);
    kit::anim(g, "Photosynthesis");
    kit::fx(g, FX::PHOTOSYNTHESIS, &g);
    co_await kit::wait(g, 1.5);
    doPurifyEffect(g);
    // The skill's own effect went on at the start, so any effect of the kind cleared here would go
    // with the rest.
    if (StatusEffectSystem* effects = kit::effectsOf(&g)) (void)effects->clearPosOrNegStatusEffect(true);
    co_await kit::wait(g, 0.5);
    completeRoundOf(g, round);
}

engine::Task<> doBubbleUp(Gladiator& g) {
    const std::int64_t round = g.roundNumber;
    // The weapon stays hidden until the end of the routine, so any early exit added in between
    // must show it again.
    g.showWeapon(false);
    kit::sound("BubbleUp");
    kit::skillEffectOn(g, &g);
    kit::anim(g, "BubbleUp");
    co_await kit::wait(g, 0.8);
    kit::fx(g, FX::BUBBLE_UP, &g);
    GladiatorObject& r = *g.myGladiatorObject;
    // The record's flags are reset before the limbs return on the figure and its shadow, because
    // the reskinning below is given this same record and must find the fighter whole.
    r.lostFrontLeg = r.lostBackLeg = r.lostHead = r.lostTorso = false;
    r.lostWeaponArm = r.lostShieldArm = r.lostBothArms = r.lostBothLegs = false;
    g.regainAllLimbs();
    if (g.myShadow) g.myShadow->regainAllLimbs();
    g.skinGladiator(g.myGladiatorObject, true);
    kit::sound("GainHealth");
    co_await kit::wait(g, 1);
    g.doFacialExpression(Eyes::FUNNY, Mouth::LAUGH);
    kit::vocal(&g, "Laugh", 0);
    co_await kit::wait(g, 1);
    g.showWeapon(true);
    completeRoundOf(g, round);
}

engine::Task<> doParasiticBite(Gladiator& g) {
    g.doFacialExpression(Eyes::ANGRY, Mouth::OPEN);
    kit::anim(g, "ParasiticBite");
    co_await kit::wait(g, 0.2);
    kit::fx(g, FX::PARASITIC_BITE, &g);
    // The enemy's jolt is played before the roll, so it shows even when the bite then misses.
    if (g.myEnemyGladiator) kit::anim(*g.myEnemyGladiator, "Electrified");
    kit::sound("ParasiticBite");
    co_await kit::wait(g, 0.4);
    g.doFacialExpression(Eyes::ANGRY, Mouth::FROWN);
    g.nextFunctionAfterAttack = &doParasiticBitten;
    calculateAttackSuccess(g);
}

void doParasiticBitten(Gladiator& g) {
    Gladiator* enemy = g.myEnemyGladiator;
    if (!enemy) return;
    kit::skillEffectOn(g, enemy);
    StatusEffectSystem* own = kit::effectsOf(&g);
    // The fighter's effects are copied into a list first, since they are cleared at the end. Each
    // entry is then put on the enemy with the same fixed numbers, whatever strength or time the
    // fighter's own had left. Two entries mean two effects handed over and both cleared from the
    // fighter.
    const std::vector<std::string> kinds = own ? own->getAllStatusEffects(true) : std::vector<std::string>{};
    kit::anim(*enemy, "Poisoned");
    for (const std::string& kind : kinds) kit::addByKind(enemy, kind, true, 1, 9);
    kit::vocal(enemy, "Hurt", 15);
    if (own) (void)own->clearPosOrNegStatusEffect(true);
}

engine::Task<> doGravityPlunge(Gladiator& g) {
    if (!g.currentSkill) co_return;
    const std::int64_t round = g.roundNumber;
    kit::sound("GravityPlunge");
    kit::emotion(g.myEnemyGladiator, Emo::ANGRY);
    kit::anim(g, g.currentSkill->animUseName);
    co_await kit::wait(g, 0.2);
    if (g.myEnemyGladiator) kit::anim(*g.myEnemyGladiator, "GravityPlunged");
    // No hit roll is made, so this check alone can stop the plunge. It is made once, before the
    // first break, and the early way out must end the round itself.
    if (kit::bears(g.myEnemyGladiator, SE::IMPERVIOUS)) {
        completeRoundOf(g, round);
        co_return;
    }
    co_await kit::wait(g, 1.2);
    // Two breaks, 0.2 s apart, each with its own look at the enemy pointer, so the second is
    // skipped if the enemy has gone in between.
    if (g.myEnemyGladiator) doGravityPlunged(*g.myEnemyGladiator);
    co_await kit::wait(g, 0.2);
    if (g.myEnemyGladiator) doGravityPlunged(*g.myEnemyGladiator);
    co_await kit::wait(g, 1);
    completeRoundOf(g, round);
}

// Unlike the on-hit callbacks, this takes the struck fighter and not the striker. The piece is
// broken first, because its name is what the display of the broken piece needs.
void doGravityPlunged(Gladiator& victim) {
    if (!victim.myGladiatorObject || !victim.myGladiatorObject->myInventory) return;
    const std::string name = victim.myGladiatorObject->myInventory->doSunderArmour();
    kit::fx(victim, FX::SUNDER_ARMOUR, &victim);
    kit::showBrokenPiece(victim, name);
    victim.doEmotion(Emo::ANGRY);
    victim.myGladiatorObject->playDamageArmourSound();
    kit::vocal(&victim, "Hurt", 15);
}

// Passes on the Task of seizeAndHurl as the wrath does, with a stronger base knockback of 34
// against 24.
engine::Task<> doNeutronCollision(Gladiator& g) {
    kit::sound("NeutronCollision");
    kit::anim(g, "NeutronCollision");
    return seizeAndHurl(g, 34, &doNeutronCollisioned);
}

void doNeutronCollisioned(Gladiator& g) {
    feedingBlow(g, NEUTRON_DAMAGE, NEUTRON_HEAL, "NEUTRON_COLLISION");
}

engine::Task<> doMeteorShower(Gladiator& g) {
    return kit::skyStrike(g, "Laugh", Emo::ANGRY, "MeteorShower", FX::METEOR_SHOWER);
}

engine::Task<> doDetonate(Gladiator& g) {
    if (!g.myGladiatorObject) co_return;
    const std::int64_t round = g.roundNumber;
    g.activatedDetonation = true;
    // The countdown is 4 plus the talent's first amount, with any fraction cut off: 0 leaves 4,
    // and 2.5 gives 6. This routine only arms the detonation and ends the round as usual.
    g.detonateTurnsLeft =
        4 + static_cast<std::int64_t>(g.myGladiatorObject->getTalentAmount(TomeOfTalents::STAR_CORE_ARMOUR_PLATING).first);
    kit::sound("Detonate3");
    co_await kit::wait(g, 0.2);
    kit::fx(g, FX::SUNDER_ARMOUR, &g);
    co_await kit::wait(g, 0.5);
    // The animation is played only if the figure has this player node; the sound and the round's
    // end do not depend on it.
    if (auto* player = g.getNode<engine::AnimationPlayer>("AnimationPlayerAutomaton")) player->play("Detonating");
    kit::sound("Detonating");
    completeRoundOf(g, round);
}

engine::Task<> doDetonateExplode(Gladiator& g) {
    if (!g.myGladiatorObject) co_return;
    kit::fx(g, FX::SUNDER_ARMOUR, &g);
    kit::fx(g, FX::DETONATION, &g);
    kit::shake(g, Shake::HUGE);
    kit::sound("DetonateExplode");
    // The limbs go a twentieth of a second apart: arms, legs, head, torso.
    doLoseLimb(g, g.currentSkill.get(), 1, "arms");
    doLoseLimb(g, g.currentSkill.get(), 2, "arms");
    co_await kit::waitBound(g, 0.05);
    doLoseLimb(g, g.currentSkill.get(), 1, "legs");
    doLoseLimb(g, g.currentSkill.get(), 2, "legs");
    co_await kit::waitBound(g, 0.05);
    doLoseLimb(g, g.currentSkill.get(), 1, "head");
    co_await kit::waitBound(g, 0.05);
    doLoseLimb(g, g.currentSkill.get(), 1, "torso");
    co_await kit::waitBound(g, 0.05);
    // Death comes after the last limb, and the battle's end after the death. The enemy is passed
    // first and the exploded fighter second. No round is completed here, as the battle's end takes
    // its place.
    g.myGladiatorObject->doDeath();
    if (ArenaServices* screen = kit::screenOf(g); screen && screen->battleAI) {
        screen->battleAI->doBattleOver(g.myEnemyGladiator, &g);
    }
}

}  // namespace game::routines
