#include "game/characters/SkillRoutineKit.h"

#include "game/battle/ArenaServices.h"
#include "game/characters/Gladiator.h"
#include "game/characters/GladiatorObject.h"
#include "game/characters/RecordContext.h"
#include "game/characters/StatusEffectSystem.h"
#include "game/tomes/TomeOfSkills.h"
#include "game/tomes/TomeOfStatusEffects.h"
#include "game/utils/JEXUtils.h"

#include <cmath>

namespace game::skillkit {

ArenaServices* screenOf(const Gladiator& g) { return dynamic_cast<ArenaServices*>(g.arena); }

bool halted(const Gladiator& g) { return g.battleOver || !g.myGladiatorObject; }

void anim(Gladiator& g, std::string_view name, double blend) { g.playAnim(std::string(name), blend); }

void sound(std::string_view key, double pitch) { RecordContext::playSFX(key, pitch); }

void vocal(const Gladiator* g, std::string_view kind, std::int64_t count) {
    if (g && g->myGladiatorObject) g->myGladiatorObject->playVocalSound(kind, count);
}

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
    if (!effects || !caster.currentSkill) return;
    effects->addStatusEffect(TomeOfStatusEffects::getStatusEffect(*caster.currentSkill));
}

void addByKind(Gladiator* target, std::string_view kind, bool negative, std::int64_t amount, std::int64_t duration) {
    if (StatusEffectSystem* effects = effectsOf(target)) effects->addStatusEffectByName(kind, negative, amount, duration);
}

double skillDamage(const Gladiator& g) {
    const Gladiator* enemy = g.myEnemyGladiator;
    if (!g.currentSkill || !g.myGladiatorObject) return 0;
    GladiatorObject* opponent = enemy && enemy->myGladiatorObject ? enemy->myGladiatorObject.get() : nullptr;
    return TomeOfSkills::getSkillDamage(*g.currentSkill, *g.myGladiatorObject, opponent);
}

void damageEnemy(Gladiator& g, double amount) {
    if (Gladiator* enemy = g.myEnemyGladiator; enemy && enemy->myGladiatorObject) {
        enemy->doTakeDamage(g.currentSkill, amount);
    }
}

double percentOf(double maximum, double percent) { return JEXUtils::returnPercent(maximum, percent); }

double drawnPitch() { return static_cast<double>(RecordContext::randomBetween(90, 120)) / 100.0; }

double closeSpotBeside(const Gladiator& g, const Gladiator& facing) {
    const double x = g.getPosition().x;
    const bool left = facing.myGladiatorObject && facing.myGladiatorObject->facingLeft();
    return left ? x + ArenaServices::closeRange : x - ArenaServices::closeRange;
}

}  // namespace game::skillkit
