#pragma once

// Healing, essence, the drunk potions' effects, and the fighter's tint by status with the red
// flash of a hit.

#include "engine/core/Task.h"
#include "game/characters/Gladiator.h"

#include <string_view>

namespace game::routines {

// Health by amt (refused while poisoned) with a healing splat, none for blood magic.
void doHeal(Gladiator& g, double amt, const Skill* skill = nullptr, std::string_view eText = "");
// Essence by amt (signed), its splat shown before the change.
void doChangeEssence(Gladiator& g, double amt, const Skill* skill = nullptr, bool showDamageSplat = true);
// The drunk potion's effect; the current skill carries the potion item.
void doPotionEffect(Gladiator& g);
engine::Task<> doTranquilityEffect(Gladiator& g);
engine::Task<> doPurifyEffect(Gladiator& g);
// The tint of the first telling status effect borne, or none.
void restoreDefaultColour(Gladiator& g);
// Red for a moment, then the status tint.
engine::Task<> flashColour(Gladiator& g);

}  // namespace game::routines
