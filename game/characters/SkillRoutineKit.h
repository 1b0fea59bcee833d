#pragma once

// The short steps every skill routine is made of: presentation on the battle screen (quiet
// when the fighter stands on no battle screen) and the current skill's damage and effect,
// which always go through the victim's damage intake and status-effect system; and the few
// whole routines that skills of different families share.

#include "engine/core/Math.h"
#include "engine/core/Task.h"
#include "game/characters/GladiatorOnHit.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace game {

class ArenaServices;
class Gladiator;
class StatusEffectSystem;

namespace skillkit {

[[nodiscard]] ArenaServices* screenOf(const Gladiator& g);
// The fighter is gone from the fight: its routine stops at its next step.
[[nodiscard]] bool halted(const Gladiator& g);
// The one way a routine waits: when the wait ends and the fighter has left the fight meanwhile,
// the routine ends there, so no step after a wait checks that by hand.
[[nodiscard]] engine::detail::EndingAwaiter<engine::detail::DelayAwaiter> wait(const Gladiator& g, double seconds);
[[nodiscard]] engine::detail::EndingAwaiter<engine::detail::TaskAwaiter<bool>> settle(const Gladiator& g,
                                                                                    const engine::Task<bool>& step);
// A wait that ends the routine only when the fighter has lost its record meanwhile, not when
// its battle is over: for the steps that play out regardless (the detonation's blast, which
// ends the battle itself, and the iron will's reaction).
[[nodiscard]] engine::detail::EndingAwaiter<engine::detail::DelayAwaiter> waitBound(const Gladiator& g,
                                                                                  double seconds);

void anim(Gladiator& g, std::string_view name, double blend = 0.5);
void sound(std::string_view key, double pitch = 1.0);
void vocal(const Gladiator* g, std::string_view kind, std::int64_t count);
void fx(Gladiator& by, int effect, Gladiator* on, double size = 0);
void shockwave(Gladiator& g, engine::Vec2 at, double power);
void shake(Gladiator& g, int size);
void cameraOn(Gladiator& by, Gladiator* target);
void emotion(Gladiator* g, std::string_view kind);

[[nodiscard]] StatusEffectSystem* effectsOf(const Gladiator* g);
[[nodiscard]] bool bears(const Gladiator* g, std::string_view kind);
// The caster's current skill's own effect on the target.
void skillEffectOn(const Gladiator& caster, Gladiator* target);
void addByKind(Gladiator* target, std::string_view kind, bool negative, std::int64_t amount, std::int64_t duration);
// The current skill's damage against the opponent's record.
[[nodiscard]] double skillDamage(const Gladiator& g);
// Hands the amount to the opponent's damage intake with the current skill.
void damageEnemy(Gladiator& g, double amount);
// The percentage of a maximum, rounded to the nearest whole number.
[[nodiscard]] double percentOf(double maximum, double percent);
// A pitch from 0.90 to 1.20 in steps of 0.01.
[[nodiscard]] double drawnPitch();
// x beside the fighter: 220 on the side the opponent faces.
[[nodiscard]] double closeSpotBeside(const Gladiator& g, const Gladiator& facing);

// The opponent stands within the battle screen's melee range times the factor.
[[nodiscard]] bool inReach(const Gladiator& g, double factor = 1.0);
[[nodiscard]] double knockbackPower(const Gladiator& g);
[[nodiscard]] double armourLeft(const Gladiator* g);
[[nodiscard]] double maxHealthOf(const Gladiator* g);
// The opponent cries out, then takes the current skill's damage (drawn after the cry).
void hurtEnemy(Gladiator& g);
// The opponent cries out, then takes the amount.
void hurtEnemy(Gladiator& g, double amount);
// A broken piece's splat on the fighter that lost it.
void showBrokenPiece(Gladiator& victim, const std::string& name);

// A blow from the sky on the opponent: the camera on it, the caster's voice and mood, the cast
// and the effect at once, the hit roll 0.5 s later.
engine::Task<> skyStrike(Gladiator& g, std::string_view voice, std::string_view emotion, std::string_view soundKey,
                         int effect);
// A call on the opponent: the animation and sound, 0.33 s later the effect on the caster and the
// hit roll with the on-hit callback named, the face back 1.5 s after.
engine::Task<> summonStrike(Gladiator& g, std::string_view animName, std::string_view soundKey, int effect,
                            OnHit onHit);

}  // namespace skillkit

}  // namespace game
