#pragma once

// What the skill routines (the families' *Routines.cpp files in battle/) share: the tables their
// steps read and the short names they use for them. Private to them.

#include "game/battle/ActionDispatch.h"
#include "game/characters/Gladiator.h"
#include "game/characters/GladiatorObject.h"
#include "game/characters/RecordContext.h"
#include "game/characters/SkillRoutineKit.h"
#include "game/battle/ArenaServices.h"
#include "game/tomes/ExpressionTypes.h"
#include "game/tomes/SpecialFX.h"
#include "game/tomes/TomeOfKnowledge.h"
#include "game/tomes/TomeOfSkills.h"
#include "game/tomes/TomeOfStatusEffects.h"

namespace game {

namespace kit = skillkit;

// The skills and the effects they leave.
using S = TomeOfSkills::skills;
using SE = TomeOfStatusEffects::statusEffectTypes;

// What a routine shows: the battle screen's effects and shakes, the fighter's face and mood.
using FX = SpecialFX::effects;
using Shake = TomeOfKnowledge::shakeSizes;
using Eyes = ExpressionTypes::eyes;
using Mouth = ExpressionTypes::mouth;
using Emo = ExpressionTypes::emotions;

}  // namespace game
