/*
 * Supplies the small steps from which skill routines are put together, and two complete routines
 * built from them. Presentation steps look up the battle screen through screenOf() and do nothing
 * without one, while damage and effect steps check that the fighters still have their records. The
 * routines are coroutines that pause through wait(), which ends them when the fighter is out of
 * the battle, so what follows a pause can count on a live record and an unfinished battle.
 */
#include "game/characters/SkillRoutineKit.h"
#include "game/battle/AttackFlow.h"
#include "game/battle/DamageIntake.h"

#include "game/battle/ArenaServices.h"
#include "game/characters/Gladiator.h"
#include "game/characters/GladiatorObject.h"
#include "game/characters/RecordContext.h"
#include "game/characters/StatusEffectSystem.h"
#include "engine/core/Translation.h"
#include "game/tomes/DamageTypes.h"
#include "game/tomes/TomeOfSkills.h"
#include "game/tomes/TomeOfStatusEffects.h"
#include "game/utils/JEXUtils.h"
#include "game/utils/TitleCase.h"

#include <cmath>

namespace game::skillkit {

// The cast gives null both for a fighter with no arena and for an arena that is not a battle
// screen, so one null test covers both cases.
ArenaServices* screenOf(const Gladiator& g) { return dynamic_cast<ArenaServices*>(g.arena); }

bool halted(const Gladiator& g) { return g.battleOver || !g.myGladiatorObject; }

namespace {
// The engine's awaiters take a plain function and an untyped pointer. The cast back is valid only
// because the waits below pass the address of a Gladiator, which also has to outlive the wait.
bool fighterHalted(const void* fighter) { return halted(*static_cast<const Gladiator*>(fighter)); }
bool recordGone(const void* fighter) { return !static_cast<const Gladiator*>(fighter)->myGladiatorObject; }
}  // namespace

engine::detail::EndingAwaiter<engine::detail::DelayAwaiter> wait(const Gladiator& g, double seconds) {
    return engine::delayUnless(seconds, &fighterHalted, &g);
}

engine::detail::EndingAwaiter<engine::detail::DelayAwaiter> waitBound(const Gladiator& g, double seconds) {
    return engine::delayUnless(seconds, &recordGone, &g);
}

engine::detail::EndingAwaiter<engine::detail::TaskAwaiter<bool>> settle(const Gladiator& g,
                                                                      const engine::Task<bool>& step) {
    return engine::awaitUnless(step, &fighterHalted, &g);
}

void anim(Gladiator& g, std::string_view name, double blend) { g.playAnim(std::string(name), blend); }

void sound(std::string_view key, double pitch) { RecordContext::playSFX(key, pitch); }

void vocal(const Gladiator* g, std::string_view kind, std::int64_t count) {
    if (g && g->myGladiatorObject) g->myGladiatorObject->playVocalSound(kind, count);
}

// The screen is taken from the acting fighter, while the effect is placed on the other argument,
// which may be null.
void fx(Gladiator& by, int effect, Gladiator* on, double size) {
    if (ArenaServices* screen = screenOf(by); screen && on) screen->doVisualFX(effect, on, size);
}

void shockwave(Gladiator& g, engine::Vec2 at, double power) {
    if (ArenaServices* screen = screenOf(g)) screen->doEffect("shockwave", at, power);
}

void shake(Gladiator& g, int size) {
    if (ArenaServices* screen = screenOf(g)) screen->doScreenShake(size);
}

void cameraOn(Gladiator& by, Gladiator* target) {
    if (ArenaServices* screen = screenOf(by); screen && target) screen->focusOnGladiator(target);
}

void emotion(Gladiator* g, std::string_view kind) {
    if (g) g->doEmotion(kind);
}

StatusEffectSystem* effectsOf(const Gladiator* g) {
    return g && g->myGladiatorObject ? g->myGladiatorObject->myStatusEffects.get() : nullptr;
}

bool bears(const Gladiator* g, std::string_view kind) {
    const StatusEffectSystem* effects = effectsOf(g);
    return effects && effects->checkForStatusEffect(kind) > 0;
}

void skillEffectOn(const Gladiator& caster, Gladiator* target) {
    StatusEffectSystem* effects = effectsOf(target);
    // Without a current skill there is nothing to build the effect from, so the target is left
    // unchanged.
    if (!effects || !caster.currentSkill) return;
    effects->addStatusEffect(TomeOfStatusEffects::getStatusEffect(*caster.currentSkill));
}

void addByKind(Gladiator* target, std::string_view kind, bool negative, std::int64_t amount, std::int64_t duration) {
    if (StatusEffectSystem* effects = effectsOf(target)) effects->addStatusEffectByName(kind, negative, amount, duration);
}

double skillDamage(const Gladiator& g) {
    const Gladiator* enemy = g.myEnemyGladiator;
    if (!g.currentSkill || !g.myGladiatorObject) return 0;
    // An opponent without a record is passed on as null and the damage is still worked out; only a
    // missing skill or caster record gives 0 here.
    GladiatorObject* opponent = enemy && enemy->myGladiatorObject ? enemy->myGladiatorObject.get() : nullptr;
    return TomeOfSkills::getSkillDamage(*g.currentSkill, *g.myGladiatorObject, opponent);
}

void damageEnemy(Gladiator& g, double amount) {
    // The amount is dropped when the opponent has no record left to take it.
    if (Gladiator* enemy = g.myEnemyGladiator; enemy && enemy->myGladiatorObject) {
        routines::doTakeDamage(*enemy, g.currentSkill, amount);
    }
}

double percentOf(double maximum, double percent) { return JEXUtils::returnPercent(maximum, percent); }

double drawnPitch() { return static_cast<double>(RecordContext::randomBetween(90, 120)) / 100.0; }

double closeSpotBeside(const Gladiator& g, const Gladiator& facing) {
    const double x = g.getPosition().x;
    const bool left = facing.myGladiatorObject && facing.myGladiatorObject->facingLeft();
    // With the fighter at x 500 and a range of 220, the spot is 720 when the other faces left and
    // 280 otherwise. A fighter without a record counts as facing right.
    return left ? x + ArenaServices::closeRange : x - ArenaServices::closeRange;
}

bool inReach(const Gladiator& g, double factor) {
    const ArenaServices* screen = screenOf(g);
    return screen && screen->inMeleeRange(factor);
}

double knockbackPower(const Gladiator& g) {
    const Gladiator* enemy = g.myEnemyGladiator;
    if (!g.myGladiatorObject || !enemy || !enemy->myGladiatorObject) return 0;
    return g.myGladiatorObject->getKnockbackPower(*enemy->myGladiatorObject);
}

double armourLeft(const Gladiator* g) {
    // An unset armour total reads as 0, the same as a missing record, so callers cannot tell these
    // from armour that is used up.
    return g && g->myGladiatorObject ? g->myGladiatorObject->currentArmourTotal.value_or(0) : 0;
}

double maxHealthOf(const Gladiator* g) { return g && g->myGladiatorObject ? g->myGladiatorObject->maxHealth : 0; }

void hurtEnemy(Gladiator& g) {
    vocal(g.myEnemyGladiator, "Hurt", 15);
    damageEnemy(g, skillDamage(g));
}

void hurtEnemy(Gladiator& g, double amount) {
    vocal(g.myEnemyGladiator, "Hurt", 15);
    damageEnemy(g, amount);
}

void showBrokenPiece(Gladiator& victim, const std::string& name) {
    ArenaServices* screen = screenOf(victim);
    if (!screen) return;
    DamageSplatInfo splat;
    splat.valueText = name;
    splat.level = DamageTypes::damageLevels::ARMOUR;
    const Gladiator* attacker = victim.myEnemyGladiator;
    // The element comes from the skill the attacker holds at this moment, so the splat has to be
    // shown before that skill is changed. Without one the element keeps its default.
    if (attacker && attacker->currentSkill) splat.element = attacker->currentSkill->element;
    splat.text = TitleCase::capitalised(name) + " " + TitleCase::capitalised(engine::tr("BROKEN"));
    splat.diceRoll = victim.diceRoll;
    screen->doDamageSplat(&victim, splat);
}

// The text views are all read before the first wait, so the caller's text need not last beyond
// that point. A new use after a wait would need it to.
engine::Task<> skyStrike(Gladiator& g, std::string_view voice, std::string_view emotion, std::string_view soundKey,
                         int effect) {
    cameraOn(g, g.myEnemyGladiator);
    vocal(&g, voice, 0);
    g.doEmotion(emotion);
    anim(g, "LightningBolt");
    sound(soundKey);
    fx(g, effect, g.myEnemyGladiator);
    // If the caster leaves the battle during this half second, the routine ends here and no hit
    // roll is made.
    co_await wait(g, 0.5);
    routines::calculateAttackSuccess(g);
}

engine::Task<> summonStrike(Gladiator& g, std::string_view animName, std::string_view soundKey, int effect,
                            OnHit onHit) {
    anim(g, animName);
    sound(soundKey);
    co_await wait(g, 0.33);
    fx(g, effect, &g);
    cameraOn(g, g.myEnemyGladiator);
    // Stored before the roll so that it is in place when the attack is decided, and after the wait
    // so that a routine cut short leaves no callback behind.
    g.nextFunctionAfterAttack = onHit;
    routines::calculateAttackSuccess(g);
    // A battle that ends during this pause also ends the routine, and the face is then not reset
    // here.
    co_await wait(g, 1.5);
    g.doFacialExpression();
}

}  // namespace game::skillkit
