/*
 * Runs a fighter's status effects one after another, each tick awaited before the next begins.
 * checkStatusEffects decides which of them run and reports the outcome as a name. The five
 * elemental routines only fill an ElementTick and hand it to elementTick, which deals the damage
 * before it shows anything. Rage and fear start statusWalk beside their own show and do not wait
 * for it. The opponent matters to both groups: its record enters the elemental damage and its
 * position steers the walks.
 */
#include "game/battle/StatusTicks.h"
#include "game/battle/Healing.h"

#include "game/characters/Gladiator.h"

#include "game/battle/ArenaServices.h"
#include "game/characters/GladiatorObject.h"
#include "game/characters/RecordContext.h"
#include "game/characters/SkillRoutineKit.h"
#include "game/characters/StatusEffectSystem.h"
#include "game/tomes/Animations.h"
#include "game/tomes/DamageTypes.h"
#include "game/tomes/ExpressionTypes.h"
#include "game/tomes/SpecialFX.h"
#include "game/tomes/TomeOfStatusEffects.h"
#include "game/utils/DecimalRounding.h"
#include "game/utils/NamedColours.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace game::routines {

namespace {

using SE = TomeOfStatusEffects::statusEffectTypes;
using A = Animations::animNames;
using FX = SpecialFX::effects;
using DT = DamageTypes::elementTypes;
using Emotions = ExpressionTypes::emotions;

using namespace colours;

constexpr double FLICKER_GAP = 0.15;
// Equal to four times FLICKER_GAP, so flickering and steady ticks last the same 0.6 seconds. A
// change to one value needs a change to the other to keep that.
constexpr double DAMAGE_TICK_WAIT = 0.6;
// At 60 steps a second this is about 0.63 seconds, which fits inside the one-second wait of
// doEnraged and doScared.
constexpr std::int64_t STATUS_WALK_STEPS = 38;

// A fighter without a record or without an effect list counts as bearing nothing, so callers can
// ask without checking first.
bool has(const Gladiator& g, std::string_view effect) {
    return g.myGladiatorObject && g.myGladiatorObject->myStatusEffects &&
           g.myGladiatorObject->myStatusEffects->checkForStatusEffect(effect) != 0;
}

// What one elemental tick shows besides its damage.
struct ElementTick {
    std::string_view effect;
    std::string_view element;
    std::int64_t fx;
    std::string_view anim;
    std::string_view sound;  // empty: silent
    bool hurtVoice;
    engine::Color tint;
    bool flickers;
    // Four more tints, one every FLICKER_GAP, when it flickers.
    std::array<engine::Color, 4> flicker;
};

// The rage and fear walks: steps at the fixed update rate, a positive speed towards the
// opponent; a forced walk slows every step, an unforced one in its last ten.
engine::Task<> statusWalk(Gladiator& g, bool forced, double speed, std::int64_t steps);

}  // namespace

engine::Task<std::string> checkStatusEffects(Gladiator& g) {
    std::string result;
    // Healing stands outside the condition below, so it ticks even for a detonating or impervious
    // fighter. The stun further down does too.
    if (has(g, SE::HEALING)) co_await doMagicHeal(g);
    if (!has(g, SE::DETONATING) && !has(g, SE::IMPERVIOUS) && g.myGladiatorObject) {
        // One roll against every resistance: a high roll lets all elements through.
        const GladiatorObject& rec = *g.myGladiatorObject;
        // The roll must be strictly higher: with a fire resistance of 60, a roll of 60 is held off
        // and 61 burns. The effect is looked up anew for each element, after the earlier ticks
        // have run.
        const auto through = [&](std::string_view effect, std::int64_t resist) {
            return has(g, effect) && g.diceRoll2 > resist;
        };
        if (through(SE::IMMOLATED, rec.fireResist)) co_await doImmolated(g);
        if (through(SE::FROZEN, rec.frostResist)) co_await doFrozen(g);
        if (through(SE::ELECTRIFIED, rec.lightningResist)) co_await doElectrified(g);
        if (through(SE::POISONED, rec.poisonResist)) co_await doPoisoned(g);
        if (through(SE::NECROTIZED, rec.necroticResist)) co_await doNecrotized(g);
        // Confusion, rage and fear have no resistance to beat; bearing them is enough.
        if (has(g, SE::CONFUSED)) co_await doConfused(g);
        if (has(g, SE::ENRAGED)) co_await doEnraged(g);
        if (has(g, SE::SCARED)) {
            co_await doScared(g);
            result = SE::SCARED;
        }
    }
    // Checked last and returned directly, so a fighter both scared and stunned goes through both
    // ticks but is reported as stunned.
    if (has(g, SE::STUNNED)) {
        co_await doStunned(g);
        co_await engine::nextIdleFrame();
        co_return std::string(SE::STUNNED);
    }
    co_await engine::nextIdleFrame();
    co_return result;
}

engine::Task<> doMagicHeal(Gladiator& g) {
    StatusEffect* effect = g.myGladiatorObject && g.myGladiatorObject->myStatusEffects
                               ? g.myGladiatorObject->myStatusEffects->getStatusEffectObject(SE::HEALING)
                               : nullptr;
    if (effect) {
        // The effect's amount is the share of maximum health restored over its whole duration.
        const double total =
            RecordContext::returnPercent(g.myGladiatorObject->maxHealth, static_cast<double>(effect->amt));
        // A total of 60 over 3 rounds gives 20 each round. Rounding up can make the sum slightly
        // more than the total, and a duration of zero gives no healing instead of a division by
        // zero.
        const double perRound =
            effect->cooldownMax > 0 ? decimalCeil(total / static_cast<double>(effect->cooldownMax)) : 0;
        doHeal(g, perRound);
    }
    // The pause is kept even when no healing effect was found.
    co_await engine::delay(1.0);
    co_await engine::nextIdleFrame();
}

// Fire, frost, lightning, poison and necrosis: the damage at once, then the show.
static engine::Task<> elementTick(Gladiator& self, ElementTick tick) {
    if (!self.myGladiatorObject) co_return;
    // Here g is the fighter's record and self the fighter, unlike the other routines, where g is
    // the fighter.
    GladiatorObject& g = *self.myGladiatorObject;
    double damage = 0;
    // The opponent's record is needed to work out the damage. Without one the damage stays 0, but
    // the whole tick is still shown.
    if (self.myEnemyGladiator && self.myEnemyGladiator->myGladiatorObject) {
        damage = g.takeElementalDamage(tick.element, *self.myEnemyGladiator->myGladiatorObject);
    }
    g.changeHealthValue(damage);
    self.setModulate(tick.tint);
    if (tick.hurtVoice) g.playVocalSound("Hurt", 15);
    if (!tick.sound.empty()) RecordContext::playSFX(tick.sound);
    // An arena that is not an ArenaServices gives null here. Light and splat are then left out,
    // while sound, animation and timing stay the same.
    auto* screen = dynamic_cast<ArenaServices*>(self.arena);
    if (screen) screen->doVisualFX(tick.fx, &self);
    self.playAnim(std::string(tick.anim));
    if (screen) screen->doStatusSplat(&self, tick.effect, damage);
    if (!tick.flickers) {
        co_await engine::delay(DAMAGE_TICK_WAIT);
    } else {
        // Each gap comes before its tint, so the first tint also gets its 0.15 seconds and the
        // last one is set just as the tick ends.
        for (const engine::Color c : tick.flicker) {
            co_await engine::delay(FLICKER_GAP);
            self.setModulate(c);
        }
    }
    co_await engine::nextIdleFrame();
}

engine::Task<> doImmolated(Gladiator& g) {
    // The values are matched to the fields of ElementTick by position, so a field added or moved
    // there must be followed in all five of these routines.
    const ElementTick fire{SE::IMMOLATED, DT::FIRE,       FX::IMMOLATED, A::IMMOLATED,
                           "Immolated",   true,           ORANGE,        true,
                           {YELLOW, ORANGE_RED, YELLOW, ORANGE_RED}};
    co_await elementTick(g, fire);
}

engine::Task<> doFrozen(Gladiator& g) {
    const ElementTick frost{SE::FROZEN, DT::FROST, FX::FROZEN, A::FROZEN, "", false, BLUE, false, {}};
    co_await elementTick(g, frost);
}

engine::Task<> doElectrified(Gladiator& g) {
    const ElementTick lightning{SE::ELECTRIFIED, DT::LIGHTNING, FX::ELECTRIFIED, A::ELECTRIFIED,
                                "Electrified",   true,          AZURE,           true,
                                {BLACK, AZURE, BLACK, AZURE}};
    co_await elementTick(g, lightning);
}

engine::Task<> doPoisoned(Gladiator& g) {
    const ElementTick poison{SE::POISONED, DT::POISON, FX::POISONED, A::POISONED, "Poisoned", false,
                             GREEN_YELLOW, false, {}};
    co_await elementTick(g, poison);
}

engine::Task<> doNecrotized(Gladiator& g) {
    const ElementTick necrosis{SE::NECROTIZED, DT::NECROTIC, FX::NECROTIZED, A::NECROTIZED, "Necrotized",
                               false, REBECCA_PURPLE, false, {}};
    co_await elementTick(g, necrosis);
}

engine::Task<> doConfused(Gladiator& g) {
    RecordContext::playSFX("Confused");
    ArenaServices* screen = skillkit::screenOf(g);
    if (screen) screen->doVisualFX(FX::CONFUSED_DOTS, &g);
    g.playAnim(std::string(A::CONFUSED));
    if (screen) screen->doStatusSplat(&g, SE::CONFUSED);
    g.doEmotion(Emotions::PAIN);
    co_await engine::delay(0.5);
    co_await engine::nextIdleFrame();
}

engine::Task<> doEnraged(Gladiator& g) {
    RecordContext::playSFX("Enraged");
    const double speed = g.myGladiatorObject ? g.myGladiatorObject->getMoveSpeed() : 0;
    // Not awaited, so the animation and the splat go on while the fighter walks. Without a record
    // the speed is 0.
    statusWalk(g, false, speed, STATUS_WALK_STEPS);
    g.playAnim(std::string(A::WALK_FORWARD_ENRAGED));
    if (ArenaServices* screen = skillkit::screenOf(g)) screen->doStatusSplat(&g, SE::ENRAGED);
    g.doEmotion(Emotions::ANGRY);
    co_await engine::delay(1.0);
    co_await engine::nextIdleFrame();
}

engine::Task<> doScared(Gladiator& g) {
    RecordContext::playSFX("Scared");
    const double speed = g.myGladiatorObject ? g.myGladiatorObject->getMoveSpeed() : 0;
    // The negative speed turns the walk away from the opponent, and the forced flag makes it slow
    // down from the first step.
    statusWalk(g, true, -speed, STATUS_WALK_STEPS);
    g.playAnim(std::string(A::WALK_FORWARD_SCARED));
    if (ArenaServices* screen = skillkit::screenOf(g)) screen->doStatusSplat(&g, SE::SCARED);
    g.doEmotion(Emotions::SCARED);
    co_await engine::delay(1.0);
    co_await engine::nextIdleFrame();
}

engine::Task<> doStunned(Gladiator& g) {
    RecordContext::playSFX("Stunned");
    ArenaServices* screen = skillkit::screenOf(g);
    if (screen) screen->doVisualFX(FX::STUNNED_DOTS, &g);
    g.playAnim(std::string(A::STUNNED));
    if (screen) screen->doStatusSplat(&g, SE::STUNNED);
    // Eyes closed until the next round start resets the blink counter.
    g.doBlink();
    g.nextBlink = 6000;
    co_await engine::delay(1.0);
    co_await engine::nextIdleFrame();
}

namespace {

engine::Task<> statusWalk(Gladiator& g, bool forced, double speed, std::int64_t steps) {
    // One step per fixed-rate update; a positive speed points towards the opponent.
    constexpr double STEP_SECONDS = 1.0 / 60.0;
    constexpr double LEFT_BOUND = 100;
    constexpr double RIGHT_BOUND = 1180;
    g.forcedMovement = forced;
    g.isMoving = true;
    double v = speed;
    for (std::int64_t step = 0; step < steps; ++step) {
        co_await engine::delay(STEP_SECONDS);
        // Each early end leaves the loop by break, not by return, so that the two movement flags
        // are still cleared at the bottom.
        if (g.battleOver || g.fellOffChasm) break;
        const bool frozen = has(g, SE::FROZEN);
        double dir = 1;
        // Worked out anew for each step, since either fighter may have moved. Equal positions
        // count as the opponent being on the right.
        if (g.myEnemyGladiator) dir = g.myEnemyGladiator->getPosition().x >= g.getPosition().x ? 1 : -1;
        auto p = g.getPosition();
        // From x 400 with the opponent at 700, a speed of 5 leads to 405 and a speed of -5 to 395.
        // A frozen fighter moves by a hundredth of that, once, and the walk then ends.
        double x = static_cast<double>(p.x) + dir * (frozen ? v / 100 : v);
        x = std::clamp(x, LEFT_BOUND, RIGHT_BOUND);
        if (g.myEnemyGladiator) {
            // Never through the opponent.
            const double ex = g.myEnemyGladiator->getPosition().x;
            if (dir > 0) x = std::min(x, ex - ArenaServices::closeRange);
            if (dir < 0) x = std::max(x, ex + ArenaServices::closeRange);
            // A raging fighter already closer than close range would be pushed backwards by the
            // limits above, so it stays where it is. A fleeing one has a negative v and may be set
            // out to that limit.
            if (v > 0 && ((dir > 0 && x < p.x) || (dir < 0 && x > p.x))) x = p.x;
        }
        p.x = static_cast<float>(x);
        g.setPosition(p);
        if (frozen) break;
        // The slowing follows the move, so it counts from the next step. Of 38 unforced steps the
        // first 29 run at full speed, and the other 9 shrink by a tenth each.
        if (forced) {
            v *= 0.95;
        } else if (steps - step <= 10) {
            v *= 0.9;
        }
    }
    g.isMoving = false;
    g.forcedMovement = false;
}

}  // namespace

}  // namespace game::routines
