// The computer opponent's moves outside the decision's cascade: the confused fighter's action,
// the aimed attack, the surrender test and the surrender, and the drawn jump.

#include "game/battle/ComputerOpponent.h"

#include "game/battle/ActionDispatch.h"
#include "game/battle/ArenaServices.h"
#include "game/battle/BattleAI.h"
#include "game/battle/BattleEnd.h"
#include "game/characters/Gladiator.h"
#include "game/characters/GladiatorObject.h"
#include "game/characters/InventorySystem.h"
#include "game/characters/RecordContext.h"
#include "game/characters/SkillRoutineKit.h"
#include "game/characters/SkillSystem.h"
#include "game/tomes/ExpressionTypes.h"
#include "game/tomes/TomeOfSkills.h"
#include "game/tomes/TomeOfSpecies.h"
#include "game/utils/JEXUtils.h"

namespace game::routines {

namespace {

using S = TomeOfSkills::skills;
using SP = TomeOfSpecies::species;

bool holdsRanged(const GladiatorObject& g) {
    return g.myInventory && g.myInventory->hasRangedWeaponEquipped();
}

}  // namespace

// Reads only the stored first die and diceRoll2, not the state of the fight. In multiplayer a
// confused fighter rests.
void doConfusedAction(Gladiator& g) {
    const ArenaServices* screen = skillkit::screenOf(g);
    if (screen && screen->checkIsMultiplayer()) {
        doAction(g, S::REST);
        return;
    }
    switch (g.primaryAction.value_or(0)) {
        case 1: doAction(g, g.diceRoll2 < 60 ? S::ATTACK_POWER : S::ATTACK_LEAP); return;
        case 2:
        case 3: doAction(g, S::ATTACK_MEDIUM); return;
        case 4: doAction(g, S::ATTACK_QUICK); return;
        case 5: doAction(g, S::WALK_FORWARD); return;
        case 6: doAction(g, S::REST); return;
        case 7: doAction(g, S::WALK_BACKWARD); return;
        // Takes an 8 and also a die that was never rolled, which reads as 0. The last argument
        // makes the jump's direction fully random, so the backward flag has no effect.
        default: doAIJump(g, true, true); return;
    }
}

void doCPUFocusedAttack(Gladiator& g) {
    if (!g.myGladiatorObject) return;
    GladiatorObject& rec = *g.myGladiatorObject;
    const std::int64_t d2 = g.secondaryAction.value_or(1);
    const ArenaServices* screen = skillkit::screenOf(g);
    // A ranged fighter caught in melee range makes room instead of attacking: a d2 up to 4 jumps
    // back, a higher one walks back.
    if (screen && screen->inMeleeRange() && holdsRanged(rec)) {
        if (d2 <= 4) {
            doAIJump(g, true);
        } else {
            doAction(g, S::WALK_BACKWARD);
        }
        return;
    }
    const GladiatorObject* enemy = g.myEnemyGladiator ? g.myEnemyGladiator->myGladiatorObject.get() : nullptr;
    if (d2 >= 5 && enemy && enemy->currentArmourTotal.value_or(0) > 0 && rec.mySkills) {
        // The first half of the weak point is a skill ID, used both to look up the aimed attack
        // and to start it. If that skill is missing, unusable or cooling down, the plain attack
        // below is used.
        const std::int64_t target = enemy->getArmourWeakPoint().first;
        SkillPtr aimed = rec.mySkills->getSkill(target);
        if (aimed && TomeOfSkills::checkSkillUsable(*aimed, rec) && rec.mySkills->checkSkillCooldown(target) == 0) {
            doAction(g, target);
            return;
        }
    }
    // A d2 of 1 or 2 gives the power attack, 3 to 6 the medium and 7 or 8 the quick one. Values
    // from 5 up get here only when no aimed attack was possible.
    doAction(g, d2 <= 2 ? S::ATTACK_POWER : d2 <= 6 ? S::ATTACK_MEDIUM : S::ATTACK_QUICK);
}

// Runs once per decision, not once per round, so a refused action brings another chance to give
// up.
bool checkEnemyWantsToSurrender(Gladiator& g) {
    if (!g.myGladiatorObject) return false;
    const GladiatorObject& rec = *g.myGladiatorObject;
    if (rec.checkIsArenaChampion()) return false;
    if (rec.speciesNum == SP::SPECIES_UNDEAD || rec.speciesNum == SP::SPECIES_AUTOMATON ||
        rec.speciesNum == SP::SPECIES_HAXXAPOD) {
        return false;
    }
    const std::int64_t drawn = JEXUtils::randomBetween(1, 250);
    if (rec.lostBothArms && holdsRanged(rec)) return true;
    const ArenaServices* screen = skillkit::screenOf(g);
    const std::int64_t turns = screen && screen->battleAI ? screen->battleAI->turnsPassed : 0;
    const GladiatorObject* enemy = g.myEnemyGladiator ? g.myEnemyGladiator->myGladiatorObject.get() : nullptr;
    // The chance grows with the length of the battle: on turn 50 a draw of 1 to 49 out of 250
    // passes, about 20%, and the coin flip below halves it. Up to turn 20 this way out is closed.
    if (turns > 20 && drawn < turns && enemy) {
        const double mine = JEXUtils::getPercent(rec.currentHealth, rec.maxHealth);
        const double theirs = JEXUtils::getPercent(enemy->currentHealth, enemy->maxHealth);
        // Gives up only when clearly losing: 30% against 80% qualifies, 30% against 65% does not.
        if (theirs > mine && theirs > 70 && mine <= 33) return JEXUtils::coinFlip(0.5);
    }
    return false;
}

// Callers do not wait for it, so the jump reaches doAction only after three idle frames, one
// before each draw. Negative x is backward, positive x forward.
engine::Task<> doAIJump(Gladiator& g, bool jumpBackwards, bool doRandomJump) {
    // Each shared draw answers one frame later.
    co_await engine::nextIdleFrame();
    double x = 0;
    if (doRandomJump) {
        x = JEXUtils::randomBetween(-0.99, 0.99, true);
    } else if (jumpBackwards) {
        x = JEXUtils::randomBetween(-0.9, -0.5, true);
    } else {
        x = JEXUtils::randomBetween(0.5, 0.9, true);
    }
    co_await engine::nextIdleFrame();
    const double y = JEXUtils::randomBetween(-0.99, -0.8, true);
    co_await engine::nextIdleFrame();
    // The added 200 makes the range 1200 to 2200.
    const double speed = JEXUtils::randomBetween(1000.0, 2000.0, true) + 200;
    // The round may have ended during those frames; without this test a late jump would start
    // outside the fighter's turn.
    if (g.battleOver || g.roundCompleteFlag || !g.isActiveGladiator) co_return;
    ActionParams params;
    params.direction = Vector2D{x, y};
    params.speed = speed;
    doAction(g, S::JUMP, params);
}

engine::Task<> doSurrender(Gladiator& g) {
    ArenaServices* screen = skillkit::screenOf(g);
    if (screen && screen->battleAI) screen->battleAI->hideBattleButtons();
    if (g.myGladiatorObject) g.myGladiatorObject->playVocalSound("Rest", 2);
    // Set before doDeath, so the death routine already finds the fighter marked as surrendered.
    g.surrendered = true;
    doDeath(g, "DeathSurrender");
    co_await engine::delay(1);
    RecordContext::playSFX("DamageArmour1");
    co_await engine::delay(0.3);
    // The record is tested again because it may have gone during the two waits.
    if (g.myGladiatorObject) g.myGladiatorObject->playVocalSound("Grunt", 0);
    g.doEmotion(ExpressionTypes::emotions::SAD);
}
}  // namespace game::routines
