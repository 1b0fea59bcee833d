// The species specials, the holy and unholy skills, the reaper's bargain, the automaton's
// self-detonation and the reactions when a talent saves the fighter from death.

#include "game/characters/Gladiator.h"

#include "engine/core/Translation.h"
#include "game/battle/BattleAI.h"
#include "game/battle/WarfareRoutines.h"
#include "game/characters/GladiatorSkillsParts.h"
#include "game/characters/InventorySystem.h"
#include "game/characters/StatusEffectSystem.h"
#include "game/tomes/TomeOfTalents.h"
#include "game/utils/DecimalRounding.h"
#include "game/utils/NamedColours.h"

#include <algorithm>
#include <cmath>

namespace game {

namespace {

using kit::knockbackPower;
using kit::maxHealthOf;

// The heal is a number of its own and is not worked out from the damage, so a change to one must
// be carried over to the other by hand: 1000 / 5 = 200.
constexpr double NEUTRON_DAMAGE = 1000;
constexpr double NEUTRON_HEAL = 200;  // a fifth of the blow, rounded up

// Takes the first of the skill's amounts. The callers in these routines read it as a percentage,
// so an amount of 25 on a maximum of 400 stands for 100.
double amountOf(std::int64_t skill, GladiatorObject* g) {
    return TomeOfSkills::getSkillAmount(static_cast<int>(skill), g)[0];
}

// The enemy is seized: set at once 10 in front of the fighter, at the fighter's height.
void seizeEnemy(Gladiator& g) {
    Gladiator* enemy = g.myEnemyGladiator;
    if (!enemy || !g.myGladiatorObject) return;
    // The side follows the way the fighter faces: from x 300 the enemy lands at 290 when the
    // fighter faces left and at 310 otherwise.
    const double x = g.getPosition().x + (g.myGladiatorObject->facingLeft() ? -10 : 10);
    enemy->setGladiatorPosition(Vector2D{x, g.getPosition().y}, false);
}

// The spirit's blow on the enemy: a fifth of its health, the skill's effect and the mood.
engine::Task<> spiritBlow(Gladiator& g, std::string_view emotion) {
    Gladiator* enemy = g.myEnemyGladiator;
    if (!enemy) co_return;
    // The share is taken from the maximum health, not from what is left: an enemy with a maximum
    // of 400 is dealt 80 even when it is nearly dead.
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
    // Everything up to the throw comes before the hit roll, so the enemy is seized and knocked
    // back even if the roll then fails. The roll decides only about the on-hit callback. The enemy
    // is read from the fighter anew after each wait, because it may have changed or gone in
    // between.
    kit::vocal(&g, "Taunt", 0);
    if (g.myEnemyGladiator) kit::anim(*g.myEnemyGladiator, "WrathOfElitiad");
    co_await kit::wait(g, 0.2);
    kit::vocal(g.myEnemyGladiator, "Grunt", 0);
    seizeEnemy(g);
    co_await kit::wait(g, 0.1);
    // The caller's figure is a base to which the fighter's own knockback power is added: 24 with a
    // power of 6 hurls by 30.
    if (Gladiator* enemy = g.myEnemyGladiator) enemy->doKnockback(knockback + knockbackPower(g));
    co_await kit::wait(g, 0.4);
    kit::sound("JumpLand");
    g.nextFunctionAfterAttack = onHit;
    g.calculateAttackSuccess();
}

// The blow that feeds the striker: the enemy takes the damage, and a second later the striker
// heals by the amount, whatever the intake let through.
engine::Task<> feedingBlow(Gladiator& g, double damage, double heal, std::string_view healKey) {
    // The heal is handed in ready-made, so it does not depend on how much damage got through.
    // healKey is only a view and is read after the wait, so its text must outlive the call. String
    // literals, as both callers pass, do.
    Gladiator* enemy = g.myEnemyGladiator;
    if (!enemy || !g.currentSkill) co_return;
    kit::anim(*enemy, "DamageTorso1");
    kit::hurtEnemy(g, damage);
    // Shared ownership keeps this skill alive through the wait, even if the fighter's current
    // skill is replaced meanwhile. The heal is then still credited to the skill that struck.
    const std::shared_ptr<Skill> skill = g.currentSkill;
    co_await kit::wait(g, 1);
    g.doHeal(heal, skill.get(), engine::tr(healKey));
}

}  // namespace

engine::Task<> Gladiator::doHumanSpirit() {
    // No hit roll is made in this skill, so the routine must end the round itself. It notes the
    // number now, because the waits may outlast the round. The other skills here without a roll do
    // the same.
    const std::int64_t round = roundNumber;
    kit::sound("GreatAura");
    kit::fx(*this, FX::HUMAN_SPIRIT, this);
    kit::anim(*this, "TheHumanSpirit");
    co_await kit::wait(*this, 1);
    GladiatorObject& g = *myGladiatorObject;
    if (g.myStatusEffects) g.myStatusEffects->clearAllNegStatusEffects();
    // The gain is a share of the maximum spirit: a maximum of 200 and an amount of 25 add 50,
    // whatever the present value.
    g.changeSpiritValue(kit::percentOf(g.maxSpirit, amountOf(S::THE_HUMAN_SPIRIT, &g)));
    co_await kit::wait(*this, 1);
    doEmotion(Emo::HAPPY);
    routines::completeRoundOf(*this, round);
}

engine::Task<> Gladiator::doAncestralWarcry() {
    kit::vocal(this, "Taunt", 0);
    kit::anim(*this, "HeroicWarcry");
    doEmotion(Emo::ANGRY);
    const engine::Vec2 at = getPosition();
    kit::shockwave(*this, {at.x, at.y - 200}, 1);
    co_await kit::wait(*this, 0.75);
    kit::sound("DrumFire");
    // From here the round is in the hands of the attack's resolution. The routine does not end it
    // and only plays out its gestures.
    nextFunctionAfterAttack = &onhit::doAncestralWarcried;
    calculateAttackSuccess();
    co_await kit::wait(*this, 1.5);
    doFacialExpression();
}

// Not a coroutine itself: it hands on the task of spiritBlow, which doOccultAurad shares with
// another mood.
engine::Task<> Gladiator::doAncestralWarcried() { return spiritBlow(*this, Emo::SAD); }

engine::Task<> Gladiator::doOccultAura() {
    kit::sound("OccultAura");
    kit::anim(*this, "OccultAura");
    doFacialExpression(Eyes::BLINK, Mouth::ANGRY);
    // Both effects on the enemy are shown before the roll, so they are seen on a miss as well.
    // Only the loss of spirit and health waits for the hit.
    kit::fx(*this, FX::HEX, myEnemyGladiator);
    co_await kit::wait(*this, 0.8);
    kit::fx(*this, FX::MIGHTY_SMASH, myEnemyGladiator);
    nextFunctionAfterAttack = &onhit::doOccultAurad;
    calculateAttackSuccess();
    co_await kit::wait(*this, 1.5);
    doEmotion(Emo::CALM);
    doFacialExpression();
}

engine::Task<> Gladiator::doOccultAurad() { return spiritBlow(*this, Emo::PAIN); }

// The shared strike routine receives the callback as an argument, so nothing is stored in
// nextFunctionAfterAttack at this point.
engine::Task<> Gladiator::doCallOfTheSea() {
    return kit::summonStrike(*this, "CallofTheSea", "CallOfTheSea", FX::CALL_OF_THE_SEA, &onhit::doCallOfTheSead);
}

void Gladiator::doCallOfTheSead() {
    Gladiator* enemy = myEnemyGladiator;
    if (!enemy) return;
    // The spot is worked out from where both stand now, before the effect and the animation are
    // started on the enemy.
    const double x = kit::closeSpotBeside(*this, *enemy);
    kit::skillEffectOn(*this, enemy);
    kit::anim(*enemy, "Shoved");
    // The enemy is brought to the fighter's own height. seizeEnemy passes false here to set its
    // victim down at once, while this call passes true and a time of 0.5.
    enemy->setGladiatorPosition(Vector2D{x, getPosition().y}, true, 0.5);
}

engine::Task<> Gladiator::doElementalFusing() {
    const std::int64_t round = roundNumber;
    kit::sound("EssenceOrbCreate");
    kit::fx(*this, FX::WILD_MAGIC, this);
    kit::anim(*this, "ElementalFusing");
    doFacialExpression(Eyes::BLINK, Mouth::CALM);
    co_await kit::wait(*this, 1.2);
    kit::fx(*this, FX::GREAT_AURA, this);
    // The second argument is the one who bears the effect. Passing the fighter itself turns the
    // skill's effect inwards.
    kit::skillEffectOn(*this, this);
    doEmotion(Emo::CALM);
    co_await kit::wait(*this, 1.2);
    routines::completeRoundOf(*this, round);
}

engine::Task<> Gladiator::doMountainAir() {
    const std::int64_t round = roundNumber;
    doFacialExpression(Eyes::UP, Mouth::CALM);
    kit::anim(*this, "MountainAir");
    kit::sound("Gale");
    co_await kit::wait(*this, 0.6);
    kit::fx(*this, FX::MOUNTAIN_AIR, this);
    // The enemy's part is optional: without one the fighter still gets the spirit and the
    // cleansing below. The push is not preceded by a hit roll, so there is no miss to allow for.
    if (Gladiator* enemy = myEnemyGladiator) {
        kit::cameraOn(*this, enemy);
        kit::sound("Shove");
        // Half the intellect is added to a base of 15: a total of 30 gives a knockback of 30.
        enemy->doKnockback(15 + 0.5 * myGladiatorObject->totalIntellect);
        kit::anim(*enemy, "AnimSpiritBad");
    }
    kit::sound("Whoosh");
    co_await kit::wait(*this, 0.5);
    GladiatorObject& g = *myGladiatorObject;
    g.changeSpiritValue(kit::percentOf(g.maxSpirit, amountOf(S::MOUNTAIN_AIR, &g)));
    kit::fx(*this, FX::WILD_MAGIC, this);
    if (g.myStatusEffects) (void)g.myStatusEffects->clearPosOrNegStatusEffect(true);
    kit::sound("JumpLand");
    doFacialExpression(Eyes::RIGHT, Mouth::CALM);
    co_await kit::wait(*this, 1.1);
    routines::completeRoundOf(*this, round);
}

engine::Task<> Gladiator::doHogHack() {
    const std::int64_t round = roundNumber;
    kit::sound("Jump");
    kit::vocal(this, "Grunt", 0);
    kit::anim(*this, "HogHack");
    beginMovement(false, Vector2D{20, 0}, 20);
    co_await kit::wait(*this, 0.4);
    kit::sound("JumpLand");
    // Reach is measured once, after the leap has had 0.4 to carry the fighter forward, and kept.
    // checkTooCloseToEnemy may shift positions later, and a second measurement could then disagree
    // with the choice already made.
    const bool reached = kit::inReach(*this, 1.2);
    kit::vocal(this, "Taunt", 0);
    if (reached) {
        nextFunctionAfterAttack = &onhit::doHogHacked;
        calculateAttackSuccess();
    }
    co_await kit::wait(*this, 0.1);
    if (reached) kit::fx(*this, FX::BLUE_FLASH, this);
    doFacialExpression();
    checkTooCloseToEnemy();
    co_await kit::wait(*this, 1.2);
    // Exactly one side ends the round. In reach, a roll was made and its resolution does so; out
    // of reach there was no roll, and the lines below must do it or the round would hang.
    if (reached) co_return;
    doFacialExpression(Eyes::ANGRY, Mouth::FROWN);
    routines::completeRoundOf(*this, round);
}

engine::Task<> Gladiator::doHogHacked() {
    // One number serves as both damage and heal, and it comes from the enemy's maximum health: a
    // maximum of 500 and an amount of 12 deal 60 and restore 60.
    const double amount = kit::percentOf(maxHealthOf(myEnemyGladiator), amountOf(S::HOG_HACK, myGladiatorObject.get()));
    return feedingBlow(*this, amount, amount, "HOG_HACK");
}

engine::Task<> Gladiator::doFleetFoot() {
    const std::int64_t round = roundNumber;
    kit::anim(*this, "FleetFoot");
    kit::sound("WhooshPower");
    doFacialExpression(Eyes::LEFT, Mouth::OPEN);
    kit::fx(*this, FX::COMMAND, this);
    co_await kit::wait(*this, 0.4);
    // Agility lengthens the dash between fixed bounds: a total of 45 gives 12 + 18 = 30, and from
    // 110 upwards it stays at 56. The lower bound matters only if agility is negative.
    const double allowance = decimalCeil(std::clamp(12 + 0.4 * myGladiatorObject->totalAgility, 12.0, 56.0));
    // The negative x points the other way from the leap in doHogHack, so this move leads away from
    // where that one goes.
    beginMovement(false, Vector2D{-40, 0}, static_cast<std::int64_t>(allowance));
    co_await kit::wait(*this, 0.5);
    kit::sound("Purify");
    kit::fx(*this, FX::HUMAN_SPIRIT, this);
    kit::skillEffectOn(*this, this);
    co_await kit::wait(*this, 0.2);
    doFacialExpression(Eyes::DOWN, Mouth::CALM);
    routines::completeRoundOf(*this, round);
}

engine::Task<> Gladiator::doWrathOfElitia() {
    // This method is no coroutine: the animation and the sound start during the call itself, and
    // the timed part is the task it returns.
    kit::anim(*this, "WrathOfElitia");
    kit::sound("Shove");
    return seizeAndHurl(*this, 24, &onhit::doWrathOfElitiad);
}

void Gladiator::doWrathOfElitiad() {
    Gladiator* enemy = myEnemyGladiator;
    if (!enemy || !enemy->myGladiatorObject) return;
    // Armour and health are alternatives. While the enemy has armour left, the hit breaks armour
    // and takes no health here; only a bare enemy loses 30 percent of its maximum, which is 120 of
    // 400.
    if (kit::armourLeft(enemy) > 0) {
        routines::doSunderArmoured(*this, 3);
        return;
    }
    kit::hurtEnemy(*this, kit::percentOf(maxHealthOf(enemy), 30));
}

engine::Task<> Gladiator::doGravePact() {
    if (!currentSkill) co_return;
    const std::int64_t round = roundNumber;
    GladiatorObject& g = *myGladiatorObject;
    kit::anim(*this, "GravePact");
    // All effects go, the helpful ones included, unlike in doHumanSpirit, which clears just the
    // negative ones.
    if (g.myStatusEffects) g.myStatusEffects->clearAllStatusEffects();
    // The spirit falls to its floor at the round's end.
    tempSpiritAmt -= 10000;
    const double amount = kit::percentOf(g.maxHealth, amountOf(S::GRAVE_PACT, &g));
    kit::sound("GravePact");
    // Heal and essence are credited to this skill after the wait, so it is held here in case
    // currentSkill has changed by then.
    const std::shared_ptr<Skill> skill = currentSkill;
    co_await kit::wait(*this, 0.5);
    if (myShadow) myShadow->hide();
    doHeal(amount, skill.get(), engine::tr("GRAVE_PACT"));
    // The change is the whole maximum, so it is enough to fill the essence from any level at or
    // above zero.
    doChangeEssence(myGladiatorObject->maxEssence, skill.get(), false);
    co_await kit::wait(*this, 1.5);
    kit::fx(*this, FX::SUNDER_ARMOUR, this);
    co_await kit::wait(*this, 1);
    routines::completeRoundOf(*this, round);
}

engine::Task<> Gladiator::doLimbFromLimb() {
    kit::vocal(this, "Grunt", 0);
    kit::anim(*this, "LimbFromLimb");
    co_await kit::wait(*this, 0.33);
    kit::sound("Shove");
    nextFunctionAfterAttack = &onhit::doLimbFromLimbed;
    calculateAttackSuccess();
}

engine::Task<> Gladiator::doLimbFromLimbed() {
    Gladiator* enemy = myEnemyGladiator;
    if (!enemy || !enemy->myGladiatorObject) co_return;
    // A detonating or impervious enemy is spared altogether: no limb, no blood and no damage
    // further down.
    if (kit::bears(enemy, SE::DETONATING) || kit::bears(enemy, SE::IMPERVIOUS)) co_return;
    ArenaServices* screen = kit::screenOf(*this);
    const bool multiplayer = screen && screen->checkIsMultiplayer();
    // The battle's common roll is used when there is one, and a roll is drawn here only without a
    // screen or battle AI. The same number then picks the limb and, in multiplayer, the side.
    const std::int64_t common =
        screen && screen->battleAI ? screen->battleAI->commonRoll : RecordContext::commonDiceRoll();
    // In multiplayer the side is derived from the common roll, not drawn apart. With whole-number
    // division 30 gives 0, raised to 1; 75 gives 1; and 100 gives 2.
    const int side = multiplayer ? static_cast<int>(std::clamp<std::int64_t>(common / 50, 1, 2))
                                 : static_cast<int>(RecordContext::randomBetween(1, 2));
    if (screen) screen->doBloodSplat(Shake::BIG, this, nullptr, true);
    kit::shake(*this, Shake::BIG);
    // Limb loss can be switched off. Blood, shake and the later damage do not depend on it.
    if (RecordContext::allowLimbLoss()) {
        const Skill* skill = currentSkill.get();
        // The bands are tested from the top down, so their order matters: 100 and more takes the
        // head, 99 the torso, 90 to 98 both arms, 80 to 89 both legs, 50 to 79 one leg and
        // anything lower one arm.
        if (common >= 100) {
            enemy->doLoseLimb(skill, side, "head");
        } else if (common == 99) {
            enemy->doLoseLimb(skill, side, "torso");
        } else if (common >= 90) {
            enemy->doLoseLimb(skill, 1, "arms");
            enemy->doLoseLimb(skill, 2, "arms");
        } else if (common >= 80) {
            enemy->doLoseLimb(skill, 1, "legs");
            enemy->doLoseLimb(skill, 2, "legs");
        } else if (common >= 50) {
            enemy->doLoseLimb(skill, side, "legs");
        } else {
            enemy->doLoseLimb(skill, side, "arms");
        }
    }
    co_await kit::wait(*this, 1);
    // The enemy is read again because it may have gone during the wait, and the pointer from
    // before must not be used.
    if (!(enemy = myEnemyGladiator)) co_return;
    kit::hurtEnemy(*this, kit::percentOf(maxHealthOf(enemy), 20));
}

engine::Task<> Gladiator::doRockOfAges() {
    const std::int64_t round = roundNumber;
    kit::sound("RockOfAges");
    // The tint covers the whole fighter and stays on when this routine is over.
    setModulate(colours::DARK_SLATE_GREY);
    // The action entry has already made the fighter impervious, which refuses every new
    // effect: the healing goes on first and the rock after it.
    if (StatusEffectSystem* effects = kit::effectsOf(this)) {
        effects->clearStatusEffect(SE::IMPERVIOUS);
        effects->addStatusEffectByName(SE::HEALING, false, 40, 4);
    }
    kit::anim(*this, "RockOfAges");
    kit::fx(*this, FX::PHALANX, this);
    co_await kit::wait(*this, 1);
    kit::skillEffectOn(*this, this);
    routines::completeRoundOf(*this, round);
}

engine::Task<> Gladiator::doPhotoSynthesis() {
    const std::int64_t round = roundNumber;
    kit::sound("Photosynthesis");
    kit::skillEffectOn(*this, this);
    kit::anim(*this, "Photosynthesis");
    kit::fx(*this, FX::PHOTOSYNTHESIS, this);
    co_await kit::wait(*this, 1.5);
    doPurifyEffect();
    if (StatusEffectSystem* effects = kit::effectsOf(this)) (void)effects->clearPosOrNegStatusEffect(true);
    co_await kit::wait(*this, 0.5);
    routines::completeRoundOf(*this, round);
}

engine::Task<> Gladiator::doBubbleUp() {
    const std::int64_t round = roundNumber;
    showWeapon(false);
    kit::sound("BubbleUp");
    kit::skillEffectOn(*this, this);
    kit::anim(*this, "BubbleUp");
    co_await kit::wait(*this, 0.8);
    kit::fx(*this, FX::BUBBLE_UP, this);
    GladiatorObject& g = *myGladiatorObject;
    // The losses are recorded in three places, handled in turn: the flags in the fighter's data,
    // the limbs of the actor and those of its shadow, if it has one. The new skin comes last, when
    // the data already describes a whole body.
    g.lostFrontLeg = g.lostBackLeg = g.lostHead = g.lostTorso = false;
    g.lostWeaponArm = g.lostShieldArm = g.lostBothArms = g.lostBothLegs = false;
    regainAllLimbs();
    if (myShadow) myShadow->regainAllLimbs();
    skinGladiator(myGladiatorObject, true);
    kit::sound("GainHealth");
    co_await kit::wait(*this, 1);
    doFacialExpression(Eyes::FUNNY, Mouth::LAUGH);
    kit::vocal(this, "Laugh", 0);
    co_await kit::wait(*this, 1);
    showWeapon(true);
    routines::completeRoundOf(*this, round);
}

engine::Task<> Gladiator::doParasiticBite() {
    doFacialExpression(Eyes::ANGRY, Mouth::OPEN);
    kit::anim(*this, "ParasiticBite");
    co_await kit::wait(*this, 0.2);
    kit::fx(*this, FX::PARASITIC_BITE, this);
    // The enemy's jolt belongs to the opening and is played before the roll, so it does not mean
    // that the bite has hit.
    if (myEnemyGladiator) kit::anim(*myEnemyGladiator, "Electrified");
    kit::sound("ParasiticBite");
    co_await kit::wait(*this, 0.4);
    doFacialExpression(Eyes::ANGRY, Mouth::FROWN);
    nextFunctionAfterAttack = &onhit::doParasiticBitten;
    calculateAttackSuccess();
}

void Gladiator::doParasiticBitten() {
    Gladiator* enemy = myEnemyGladiator;
    if (!enemy) return;
    kit::skillEffectOn(*this, enemy);
    StatusEffectSystem* own = kit::effectsOf(this);
    // The fighter's ailments are copied into a list before anything is cleared, since they are
    // handed to the enemy one by one below. Without an effect system the list is empty and nothing
    // is passed on.
    const std::vector<std::string> kinds = own ? own->getAllStatusEffects(true) : std::vector<std::string>{};
    kit::anim(*enemy, "Poisoned");
    // Only the kind is carried over. The figures are fixed at 1 and 9, whatever the fighter's own
    // effect had.
    for (const std::string& kind : kinds) kit::addByKind(enemy, kind, true, 1, 9);
    kit::vocal(enemy, "Hurt", 15);
    // Clearing uses the same flag as the listing above and comes after the hand-over.
    if (own) (void)own->clearPosOrNegStatusEffect(true);
}

engine::Task<> Gladiator::doGravityPlunge() {
    if (!currentSkill) co_return;
    const std::int64_t round = roundNumber;
    kit::sound("GravityPlunge");
    kit::emotion(myEnemyGladiator, Emo::ANGRY);
    kit::anim(*this, currentSkill->animUseName);
    co_await kit::wait(*this, 0.2);
    if (myEnemyGladiator) kit::anim(*myEnemyGladiator, "GravityPlunged");
    // An impervious enemy keeps its armour. The round is ended right here, because the steps that
    // would otherwise lead to its end are skipped.
    if (kit::bears(myEnemyGladiator, SE::IMPERVIOUS)) {
        routines::completeRoundOf(*this, round);
        co_return;
    }
    co_await kit::wait(*this, 1.2);
    if (myEnemyGladiator) myEnemyGladiator->doGravityPlunged();
    co_await kit::wait(*this, 0.2);
    // The second call breaks armour once more, so one plunge strikes twice. The enemy is checked
    // again, as it may have gone during the wait.
    if (myEnemyGladiator) myEnemyGladiator->doGravityPlunged();
    co_await kit::wait(*this, 1);
    routines::completeRoundOf(*this, round);
}

// Runs on the victim: doGravityPlunge calls it on the enemy, so the inventory, the face and the
// cry are those of the one losing armour.
void Gladiator::doGravityPlunged() {
    if (!myGladiatorObject || !myGladiatorObject->myInventory) return;
    const std::string name = myGladiatorObject->myInventory->doSunderArmour();
    kit::fx(*this, FX::SUNDER_ARMOUR, this);
    kit::showBrokenPiece(*this, name);
    doEmotion(Emo::ANGRY);
    myGladiatorObject->playDamageArmourSound();
    kit::vocal(this, "Hurt", 15);
}

engine::Task<> Gladiator::doNeutronCollision() {
    kit::sound("NeutronCollision");
    kit::anim(*this, "NeutronCollision");
    return seizeAndHurl(*this, 34, &onhit::doNeutronCollisioned);
}

engine::Task<> Gladiator::doNeutronCollisioned() {
    // Both figures are fixed, so unlike the hog's blow this one does not grow with the enemy's
    // health.
    return feedingBlow(*this, NEUTRON_DAMAGE, NEUTRON_HEAL, "NEUTRON_COLLISION");
}

engine::Task<> Gladiator::doMeteorShower() {
    return kit::skyStrike(*this, "Laugh", Emo::ANGRY, "MeteorShower", FX::METEOR_SHOWER);
}

engine::Task<> Gladiator::doDetonate() {
    if (!myGladiatorObject) co_return;
    const std::int64_t round = roundNumber;
    // This only arms the fighter: the flag and the turn count are set here, and the blast itself
    // is doDetonateExplode. The fuse is 4 turns plus the talent's amount, whose fraction the cast
    // drops, so an amount of 2 gives 6.
    activatedDetonation = true;
    detonateTurnsLeft =
        4 + static_cast<std::int64_t>(myGladiatorObject->getTalentAmount(TomeOfTalents::STAR_CORE_ARMOUR_PLATING).first);
    kit::sound("Detonate3");
    co_await kit::wait(*this, 0.2);
    kit::fx(*this, FX::SUNDER_ARMOUR, this);
    co_await kit::wait(*this, 0.5);
    // The player and its animation are made by makeGladiator under exactly these names. If the
    // node is not found the pulse is left out, but the fuse still runs. The round ends without
    // waiting for the pulse to finish.
    if (auto* player = getNode<engine::AnimationPlayer>("AnimationPlayerAutomaton")) player->play("Detonating");
    kit::sound("Detonating");
    routines::completeRoundOf(*this, round);
}

engine::Task<> Gladiator::doDetonateExplode() {
    if (!myGladiatorObject) co_return;
    kit::fx(*this, FX::SUNDER_ARMOUR, this);
    kit::fx(*this, FX::DETONATION, this);
    kit::shake(*this, Shake::HUGE);
    kit::sound("DetonateExplode");
    // The limbs go a twentieth of a second apart: arms, legs, head, torso.
    doLoseLimb(currentSkill.get(), 1, "arms");
    doLoseLimb(currentSkill.get(), 2, "arms");
    co_await engine::delay(0.05);
    // The fighter may be taken down during any of these short delays, so its data is checked after
    // each one before the next limb goes.
    if (!myGladiatorObject) co_return;
    doLoseLimb(currentSkill.get(), 1, "legs");
    doLoseLimb(currentSkill.get(), 2, "legs");
    co_await engine::delay(0.05);
    if (!myGladiatorObject) co_return;
    doLoseLimb(currentSkill.get(), 1, "head");
    co_await engine::delay(0.05);
    if (!myGladiatorObject) co_return;
    doLoseLimb(currentSkill.get(), 1, "torso");
    co_await engine::delay(0.05);
    if (!myGladiatorObject) co_return;
    // Death comes after the last limb, 0.2 s into the blast, and the battle is closed after that,
    // with the enemy named first and the exploded fighter second.
    myGladiatorObject->doDeath();
    if (ArenaServices* screen = kit::screenOf(*this); screen && screen->battleAI) {
        screen->battleAI->doBattleOver(myEnemyGladiator, this);
    }
}

engine::Task<> Gladiator::doReapersBargain() {
    if (!myGladiatorObject) co_return;
    const std::int64_t round = roundNumber;
    doFacialExpression(Eyes::BLINK, Mouth::PAIN);
    kit::anim(*this, "ReapersBargain");
    kit::sound("ReapersBargain");
    myGladiatorObject->forfeitedXP = true;
    myGladiatorObject->doRejuvinate(true);
    kit::skillEffectOn(*this, this);
    kit::fx(*this, FX::REAPERS_BARGAIN, this);
    // The skin is renewed after the rejuvenation, so that it shows the restored body.
    skinGladiator(myGladiatorObject, true);
    co_await kit::wait(*this, 2.5);
    doEmotion(Emo::ANGRY);
    routines::completeRoundOf(*this, round);
}

engine::Task<> Gladiator::doHolyHeal() {
    if (!myGladiatorObject) co_return;
    const std::int64_t round = roundNumber;
    // The gain goes to the same pending amount that doGravePact lowers, and so counts at the
    // round's end and not at once.
    tempSpiritAmt += 25;
    kit::anim(*this, "HolyHeal");
    // Asked once and kept, so that picture, sound and the text of the heal agree even though the
    // text comes after a wait.
    const bool good = myGladiatorObject->checkIsGood();
    kit::fx(*this, good ? FX::HOLY_HEAL : FX::UNHOLY_HEAL, this);
    kit::sound(good ? "HolyHeal" : "UnholyHeal");
    co_await kit::wait(*this, 1);
    // No skill is credited with this heal, hence the null. The amount is the same getHolyAmt that
    // doHolySmoten deals as damage.
    doHeal(myGladiatorObject->getHolyAmt(), nullptr, engine::tr(good ? "HOLY_HEAL" : "UNHOLY_HEAL"));
    co_await kit::wait(*this, 1);
    routines::completeRoundOf(*this, round);
}

engine::Task<> Gladiator::doHolySmite() {
    if (!myGladiatorObject) co_return;
    const bool good = myGladiatorObject->checkIsGood();
    kit::anim(*this, good ? "HolySmite" : "UnholySmite");
    co_await kit::wait(*this, 0.3);
    kit::sound(good ? "HolySmite" : "UnholySmite");
    kit::fx(*this, good ? FX::HOLY_SMITE : FX::UNHOLY_SMITE, myEnemyGladiator);
    nextFunctionAfterAttack = &onhit::doHolySmoten;
    calculateAttackSuccess();
    kit::shake(*this, Shake::BIG);
    doFacialExpression();
}

void Gladiator::doHolySmoten() {
    if (!myGladiatorObject) return;
    kit::hurtEnemy(*this, myGladiatorObject->getHolyAmt());
}

engine::Task<> Gladiator::doIronWilled() {
    if (ArenaServices* screen = kit::screenOf(*this)) screen->doStatusSplat(this, SE::IRON_WILL);
    co_await engine::delay(1);
    // The fighter may be gone after the delay. The screen is fetched again below for the same
    // reason and is not kept from before.
    if (!myGladiatorObject) co_return;
    kit::fx(*this, FX::COLOSSUS, this);
    if (ArenaServices* screen = kit::screenOf(*this)) screen->doFightLog(engine::tr("IRON_WILL") + " !", this);
    kit::anim(*this, "Celebrate7", 0.2);
    kit::sound("IronWill");
}

}  // namespace game
