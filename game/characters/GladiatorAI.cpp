// The computer opponent: an ordered cascade of tests on two fresh eight-sided dice, the two
// fighters' state and the arena's hazards. The first test that leads to an action ends the
// decision; every action goes through doAction, whose refusal brings a new decision.

#include "game/battle/BattleEnd.h"
#include "game/battle/RoundFlow.h"
#include "game/characters/Gladiator.h"

#include "game/battle/ActionDispatch.h"
#include "game/battle/ArenaServices.h"
#include "game/battle/BattleAI.h"
#include "game/characters/GladiatorObject.h"
#include "game/characters/InventorySystem.h"
#include "game/characters/RecordContext.h"
#include "game/characters/SkillSystem.h"
#include "game/characters/StatusEffectSystem.h"
#include "game/tomes/ExpressionTypes.h"
#include "game/tomes/TomeOfCharacterClasses.h"
#include "game/tomes/TomeOfSkills.h"
#include "game/tomes/TomeOfSpecies.h"
#include "game/tomes/TomeOfStatusEffects.h"
#include "game/utils/JEXUtils.h"

#include <algorithm>

namespace game {

namespace {

using S = TomeOfSkills::skills;
using SE = TomeOfStatusEffects::statusEffectTypes;
using SP = TomeOfSpecies::species;

// A fighter gives up on the 50th decision of a round at the latest.
constexpr std::int64_t MAX_DECISIONS = 50;

// False when the fighter has no status effect component, so callers can ask about an effect
// without testing the pointer first. The two helpers below treat their components the same way.
bool carries(const GladiatorObject& g, std::string_view effect) {
    return g.myStatusEffects && g.myStatusEffects->checkForStatusEffect(effect) > 0;
}

bool learned(const GladiatorObject& g, std::int64_t skillID) {
    return g.mySkills && g.mySkills->checkForSkill(skillID);
}

bool holdsRanged(const GladiatorObject& g) {
    return g.myInventory && g.myInventory->hasRangedWeaponEquipped();
}

}  // namespace

// Any single missing part is enough. A fighter without its object counts as whole.
// doSpeciesSpecial uses this as an alternative to low health for one species.
bool Gladiator::hasLostLimb() const {
    if (!myGladiatorObject) return false;
    const GladiatorObject& g = *myGladiatorObject;
    return g.lostShieldArm || g.lostWeaponArm || g.lostBackLeg || g.lostFrontLeg || g.lostHead || g.lostTorso;
}

// Returns true once doAction has been called, not once the action has been accepted. A false means
// the skill is unlearned, has no record or is unusable now, and no action was started, so the
// caller may still choose another. The fighter's object must exist, as it is dereferenced without
// a test.
bool Gladiator::testSkill(std::int64_t skillID) {
    GladiatorObject& g = *myGladiatorObject;
    if (!learned(g, skillID)) return false;
    currentSkill = g.mySkills->getSkill(skillID);
    if (!currentSkill || !TomeOfSkills::checkSkillUsable(*currentSkill, g)) return false;
    routines::doAction(*this, skillID);
    return true;
}

// Runs one decision. The tests stand in order of priority, and each branch that acts must return,
// or a second action would follow in the same decision. The dice are stored in primaryAction and
// secondaryAction because the helpers read them from there instead of taking them as arguments.
engine::Task<> Gladiator::doAILogic() {
    if (battleOver || !myGladiatorObject) co_return;
    GladiatorObject& g = *myGladiatorObject;
    primaryAction = JEXUtils::randomBetween(1, 8);
    std::int64_t second = JEXUtils::randomBetween(1, 8);
    bool lowHealth = g.currentHealth < g.maxHealth * 0.3;
    bool lowEssence = g.currentEssence < g.maxEssence * 0.3;
    // Spirit can go below zero: with a maximum of 100, it counts as low only under -50.
    const bool lowSpirit = g.currentSpirit < -(g.maxSpirit / 2);
    // Low health shifts the second die down by one but keeps it at 1 or more. A roll of 8 becomes
    // 7, and rolls of 1 and 2 both give 1. A wounded fighter therefore never sees a second die of
    // 8, which matters for each later test that asks for exactly 8.
    if (lowHealth) second = std::max<std::int64_t>(second - 1, 1);
    secondaryAction = second;
    const int negatives = g.myStatusEffects ? static_cast<int>(g.myStatusEffects->getAllStatusEffects().size()) : 0;

    // A training dummy takes no action, so nothing else would end its round. It waits half a
    // second and completes the round itself.
    if (g.isTrainingDummy) {
        co_await engine::delay(0.5);
        routines::doRoundComplete(*this);
        co_return;
    }
    if (checkEnemyWantsToSurrender()) {
        doSurrender();
        co_return;
    }
    if (g.currentEssence <= 0) {
        routines::doAction(*this, S::REST);
        co_return;
    }
    // The counter goes up before the comparison, so decision 50 asks for a rest through doAction,
    // and from decision 51 on doRest is called directly.
    if (++actionsExhausted >= MAX_DECISIONS) {
        // A rest refused as well would decide for ever: the rest routine then runs unasked.
        if (actionsExhausted > MAX_DECISIONS) {
            doRest();
        } else {
            routines::doAction(*this, S::REST);
        }
        co_return;
    }
    // Confusion is tested ahead of the hazards and skills, so a confused fighter does not try to
    // escape spikes or a chasm on purpose.
    if (carries(g, SE::CONFUSED)) {
        doConfusedAction();
        co_return;
    }
    // Copied here, so the tests further down keep using this value even after the wait inside
    // doCombatSkill.
    const std::int64_t d1 = *primaryAction;
    ArenaServices* screen = services();
    const bool inMelee = screen && screen->inMeleeRange();

    // Raised spikes close by: get away from them first.
    if (nearSpikes && screen && screen->spikesUp && !g.lostBothLegs && !carries(g, SE::FROZEN)) {
        // With the first die at 1 to 3 the fighter tries a grapple. Otherwise it jumps, backwards
        // on 1 or 2 and forwards on 3 to 8. A grapple that testSkill turns down at 3 therefore
        // ends in a forward jump.
        if (inMelee && d1 <= 3 && learned(g, S::GRAPPLE)) {
            if (testSkill(S::GRAPPLE)) co_return;
            // A refused grab still leaves the spikes: jump clear like the others.
            doAIJump(d1 <= 2);
            co_return;
        }
        doAIJump(d1 <= 2);
        co_return;
    }
    if (!g.usedSpecialSkillThisBattle && doSpeciesSpecial(negatives, lowHealth, lowEssence, lowSpirit)) co_return;
    // While an automaton's countdown runs, its low health and essence no longer count.
    // doConsumables then returns false at once, since automatons are also barred from its other
    // way in, and the later movement choices are those of a healthy fighter. This must come after
    // doSpeciesSpecial, which needs the real health value.
    if (g.checkIsAutomaton() && detonateTurnsLeft > 0) {
        lowHealth = false;
        lowEssence = false;
    }
    // These two effects bar the chasm tactics, combat skills and class skills. The species special
    // above and the consumables below are not affected.
    const bool mayUseSkills = !carries(g, SE::DEMORALIZED) && !carries(g, SE::IMMOLATED);
    if (mayUseSkills && doChasmTactics()) co_return;
    if (doConsumables(lowHealth, lowEssence)) co_return;
    // A higher aggressiveness makes combat skills rarer. With a value of 4, a second die of 4 to 8
    // passes, five rolls in eight. At low health the shifted die needs a roll of 5 to 8, four in
    // eight.
    if (mayUseSkills && secondaryAction.value_or(1) >= aggressiveness) {
        const bool done = co_await doCombatSkill();
        // The battle can end during the wait inside doCombatSkill, so battleOver is tested again
        // even when no skill was chosen.
        if (done || battleOver) co_return;
    }
    if (mayUseSkills && !g.checkIsAutomaton() && doClassSkill(lowHealth, lowEssence, lowSpirit)) co_return;
    const std::int64_t d2 = secondaryAction.value_or(1);
    // A second die of 5 is settled here in both cases, so doMovementOrAttack is not reached with
    // it from this method.
    if (d2 == 5) {
        if (isInAttackRange()) {
            doCPUFocusedAttack();
        } else {
            routines::doAction(*this, S::WALK_BACKWARD);
        }
        co_return;
    }
    if (g.characterClassName == TomeOfCharacterClasses::characterClasses::BARD && d2 >= 6) {
        // The bard's own taunt record, learned or not.
        currentSkill = g.mySkills ? g.mySkills->getSkill(S::TAUNT) : nullptr;
        if (currentSkill && TomeOfSkills::checkSkillUsable(*currentSkill, g)) {
            routines::doAction(*this, S::TAUNT);
            co_return;
        }
        // Drops the unusable taunt, so it does not stay behind as the current skill when the
        // decision goes on.
        currentSkill = nullptr;
    }
    // Needs a first die of 8 and a living team mate, then diceRoll2 of at most 10, or 40 at low
    // health. The tag does not pass through doAction, so the round is completed here by hand.
    if (screen && screen->isTagTeamBattle && d1 == 8 && myTeamMateGladiator &&
        myTeamMateGladiator->myGladiatorObject && !myTeamMateGladiator->myGladiatorObject->checkIsDead() &&
        diceRoll2 <= (lowHealth ? 40 : 10)) {
        tagging = true;
        screen->doTagInTeamMate(false, true, false, false);
        routines::doRoundComplete(*this);
        co_return;
    }
    doMovementOrAttack(lowHealth, lowEssence);
}

// Picks the species' one special skill and returns true if it was asked for. The caller has
// already checked that no special was used in this battle. The count n lowers the threshold in the
// tests of the form d1 > 5 - n: with n at 0 the first die must be 6 or more, with 2 it must be 4
// or more, and from 5 on every roll passes.
bool Gladiator::doSpeciesSpecial(int n, bool lowHealth, bool lowEssence, bool lowSpirit) {
    GladiatorObject& g = *myGladiatorObject;
    const std::int64_t d1 = primaryAction.value_or(1);
    const std::int64_t d2 = secondaryAction.value_or(1);
    const ArenaServices* screen = services();
    const bool inMelee = screen && screen->inMeleeRange();
    const bool inAttack = isInAttackRange();
    std::int64_t skill = 0;
    switch (g.speciesNum) {
        case SP::SPECIES_HUMAN:
            // Without any status effect, low spirit alone is not enough: it also takes a first die
            // of 8 and a second of 7 or 8. With one effect, a first die of 5 or more will do.
            if ((n > 0 || (lowSpirit && d2 >= 7 && d1 == 8)) && d1 > 5 - n) skill = S::THE_HUMAN_SPIRIT;
            break;
        case SP::SPECIES_GUNTERIAN:
            if (d1 > 4 && d2 > 4) skill = S::ANCESTRAL_WARCRY;
            break;
        case SP::SPECIES_ELDOR_HATHIAN:
            if (d1 > 4 && d2 > 4) skill = S::OCCULT_AURA;
            break;
        case SP::SPECIES_CYCLADIAN:
            if (d1 > 4 && !inAttack) skill = S::CALL_OF_THE_SEA;
            break;
        case SP::SPECIES_FAE:
            if (d1 > 5 && !lowEssence) skill = S::ELEMENTAL_FUSING;
            break;
        case SP::SPECIES_CRAGGITE:
            if ((n > 0 || lowSpirit || (d1 == 8 && d2 == 8)) && d1 > 5 - n && inAttack) skill = S::MOUNTAIN_AIR;
            break;
        case SP::SPECIES_KLERGISH:
            if ((d1 > 7 || (lowHealth && d1 >= 2)) && inAttack) skill = S::HOG_HACK;
            break;
        case SP::SPECIES_HALLIAN:
            if (((d1 > 4 && d2 > 4) || lowHealth) && inMelee) skill = S::FLEET_FOOT;
            break;
        case SP::SPECIES_GLAMOURZON:
            if (d1 > 3 && d2 > 2 && inAttack) skill = S::WRATH_OF_ELITIA;
            break;
        case SP::SPECIES_UNDEAD:
            if (lowHealth && d1 >= 3) skill = S::GRAVE_PACT;
            break;
        case SP::SPECIES_YEREN:
            if (d1 > 3 && d2 > 3 && inMelee) skill = S::LIMB_FROM_LIMB;
            break;
        case SP::SPECIES_GOLEM:
            if (lowHealth && d1 >= 4) skill = S::ROCK_OF_AGES;
            break;
        case SP::SPECIES_FLORALISK:
            // Low health needs only a first die of 3 or more. Otherwise the count decides: with
            // two effects a 4 is enough, with none the skill is not chosen.
            if ((n > 0 && d1 > 5 - n) || (lowHealth && d1 > 2)) skill = S::PHOTOSYNTHESIS;
            break;
        case SP::SPECIES_SAGAN_BLOB:
            if ((lowHealth || hasLostLimb()) && d1 > 2) skill = S::BUBBLE_UP;
            break;
        case SP::SPECIES_HAXXAPOD:
            if (n > 0 && d1 > 5 - n && inMelee) skill = S::PARASITIC_BITE;
            break;
        case SP::SPECIES_AUTOMATON:
            // The countdown must be at 0, so a running one is not started again. The extra draw
            // gives a chance of one in four on each decision at low health, independent of both
            // dice.
            if (detonateTurnsLeft == 0 && lowHealth && JEXUtils::randomBetween(1, 100) <= 25) skill = S::DETONATE;
            break;
        default:
            break;
    }
    if (skill == 0) return false;
    routines::doAction(*this, skill);
    return true;
}

// Handles a fighter standing next to a chasm, with the enemy's position tested first. While the
// enemy is next to one, the code for the fighter's own escape is not reached. A false lets
// doAILogic go on to consumables and skills.
bool Gladiator::doChasmTactics() {
    GladiatorObject& g = *myGladiatorObject;
    const std::int64_t d1 = primaryAction.value_or(1);
    const std::int64_t d2 = secondaryAction.value_or(1);
    const ArenaServices* screen = services();
    const bool inMelee = screen && screen->inMeleeRange();
    if (myEnemyGladiator && myEnemyGladiator->nextToChasm) {
        // The result of testSkill is final: if the learned skill is unusable now, the choices
        // below are not tried in this decision. The same holds for the other testSkill returns in
        // this method.
        if (d1 <= 4 && learned(g, S::GALE)) return testSkill(S::GALE);
        if (inMelee && d1 <= 4) {
            if (learned(g, S::THIS_IS_ZEZARIR)) return testSkill(S::THIS_IS_ZEZARIR);
            if (learned(g, S::SHOVE)) return testSkill(S::SHOVE);
            if (nextToChasm && !holdsRanged(g)) {
                routines::doAction(*this, S::ATTACK_POWER);
                return true;
            }
        }
        return false;
    }
    if (!nextToChasm) return false;
    if (d1 <= 4 && learned(g, S::GRAPPLE)) return testSkill(S::GRAPPLE);
    if (inMelee && d1 <= 2) {
        doAIJump(false);
        return true;
    }
    if (d1 <= 3) {
        // Reached with a first die of 3, or with 1 or 2 outside melee range. Only a second die of
        // 1 leads to a jump; the rest walk forward.
        if (d2 == 1) {
            doAIJump(false);
        } else {
            // Straight into the walk: no log line, no essence and no refusal.
            doWalk(true);
        }
        return true;
    }
    return false;
}

// Returns true if a heal or an item was asked for. A false means nothing suitable was found and
// the decision goes on.
bool Gladiator::doConsumables(bool lowHealth, bool lowEssence) {
    GladiatorObject& g = *myGladiatorObject;
    const std::int64_t d1 = primaryAction.value_or(1);
    const std::int64_t d2 = secondaryAction.value_or(1);
    const bool anyTime = !RecordContext::isBossRush() && !g.isBot && !g.checkIsAutomaton() && d2 == 8;
    // The first way in needs a second die of 8, which low health rules out, so it serves fighters
    // in better shape. The second needs low health and 7 after the shift, that is a roll of 8.
    // Either way it comes to one roll in eight.
    if (!anyTime && !(lowHealth && d2 >= 7)) return false;
    // The same flag also bars the smite in doClassSkill.
    if (lowHealth && !g.usedHolySkillThisBattle && (learned(g, S::HOLY_HEAL) || learned(g, S::UNHOLY_HEAL))) {
        routines::doAction(*this, g.checkIsGood() ? S::HOLY_HEAL : S::UNHOLY_HEAL);
        return true;
    }
    if (!g.myInventory || !g.mySkills) return false;
    InventoryItemPtr item;
    // The limit of 40 percent is wider than the 30 percent of lowHealth. At 35 percent a healing
    // item is looked for unless the first die is 1, while under 30 percent the die does not
    // matter. Essence is considered only when health is above its limit.
    if (g.currentHealth <= g.maxHealth * 0.4) {
        if (lowHealth || d1 >= 2) item = g.myInventory->checkConsumables("healing");
    } else if (g.currentEssence <= g.maxEssence * 0.4) {
        if (lowEssence || d1 >= 4) item = g.myInventory->checkConsumables("essence");
    }
    if (d1 >= potionAggressiveness) {
        item = g.myInventory->checkConsumables("misc");
        const int negatives = g.myStatusEffects ? static_cast<int>(g.myStatusEffects->getAllStatusEffects().size()) : 0;
        // A purification potion is passed over when there is no status effect, and a cooldown
        // potion when checkAllSkillCooldowns gives less than 2.
        if (item && item->itemSkill == S::DRINK_PURIFICATION_POTION && negatives == 0) item = nullptr;
        if (item && item->itemSkill == S::DRINK_COOLDOWN_POTION && g.mySkills->checkAllSkillCooldowns() < 2) item = nullptr;
    }
    if (!item) return false;
    SkillPtr skill = g.mySkills->getSkill(item->itemSkill);
    if (!skill) return false;
    // The item is attached to the skill record before the record goes into the parameters, so the
    // action can tell which item is being used.
    skill->item = item;
    ActionParams params;
    params.skill = skill;
    routines::doAction(*this, item->itemSkill, params);
    return true;
}

// A true tells doAILogic to stop, either because a skill was asked for or because the round moved
// on during the wait. A false lets the decision continue with the class skills.
engine::Task<bool> Gladiator::doCombatSkill() {
    GladiatorObject& g = *myGladiatorObject;
    if (!g.mySkills) co_return false;
    // A second die of 7 or 8 opens the choice to any mechanic; lower values ask for damage only.
    const std::string_view mechanic = secondaryAction.value_or(1) >= 7 ? TomeOfSkills::skillMechanics::ANY
                                                                        : TomeOfSkills::skillMechanics::DAMAGE;
    const std::int64_t last = g.mySkills->getCombatSkillsArraySize() - 1;
    if (last == 0) co_return false;
    // The shared draw answers one frame later.
    co_await engine::nextIdleFrame();
    // Meanwhile the battle may have ended or moved on to the next round.
    if (battleOver || !myGladiatorObject || roundCompleteFlag || !isActiveGladiator) co_return true;
    // Five skills give an index from 0 to 4. With an empty list last is -1, and the lower bound
    // keeps the index from going negative.
    const std::int64_t index = std::max<std::int64_t>(JEXUtils::randomBetween(0, last), 0);
    const std::string range = isInAttackRange() ? "melee" : "ranged";
    GladiatorObject* enemy = myEnemyGladiator ? myEnemyGladiator->myGladiatorObject.get() : nullptr;
    SkillPtr skill = g.mySkills->chooseCombatSkills(mechanic, range, &g, enemy, index);
    if (!skill) co_return false;
    routines::doAction(*this, skill->ID);
    co_return true;
}

// The first matching branch wins, so a knight with low spirit and a second die of 6 or more gets
// the class skill even when a smite would also qualify. The smite is open to any class, but needs
// a first die of 7 or 8 and an enemy of the opposite alignment.
bool Gladiator::doClassSkill(bool lowHealth, bool lowEssence, bool lowSpirit) {
    using C = TomeOfCharacterClasses::characterClasses;
    GladiatorObject& g = *myGladiatorObject;
    const std::int64_t d1 = primaryAction.value_or(1);
    const std::int64_t d2 = secondaryAction.value_or(1);
    const std::string& cls = g.characterClassName;
    std::int64_t skill = 0;
    if (cls == C::KNIGHT && lowSpirit && d2 >= 6) {
        skill = S::KNIGHTLY_RESOLVE;
    } else if (cls == C::ROGUE && !lowHealth && lowEssence && d2 >= 7) {
        skill = S::BLOOD_PACT;
    } else if (cls == C::PRIEST && lowHealth && d2 >= 5) {
        skill = S::CURE_WOUNDS;
    } else if (cls == C::BARD && lowEssence && d2 >= 5) {
        skill = S::ARIA_OF_RESPITE;
    } else if (!g.usedHolySkillThisBattle && d1 >= 7 && (learned(g, S::HOLY_SMITE) || learned(g, S::UNHOLY_SMITE)) &&
               myEnemyGladiator && myEnemyGladiator->myGladiatorObject &&
               myEnemyGladiator->myGladiatorObject->checkIsGood() != g.checkIsGood()) {
        skill = g.checkIsGood() ? S::HOLY_SMITE : S::UNHOLY_SMITE;
    }
    if (skill == 0) return false;
    routines::doAction(*this, skill);
    return true;
}

// The last step of the cascade: each path asks for an action or starts a jump, so it returns
// nothing. In attack range the fighter blocks, strikes or gives ground; out of range the choice
// depends on health, essence, nearby spikes and whether a ranged weapon is held.
void Gladiator::doMovementOrAttack(bool lowHealth, bool lowEssence) {
    GladiatorObject& g = *myGladiatorObject;
    const std::int64_t d1 = primaryAction.value_or(1);
    const std::int64_t d2 = secondaryAction.value_or(1);
    const ArenaServices* screen = services();
    const bool ranged = holdsRanged(g);
    const bool far = screen && screen->gladiatorDistance() < farAwayRange;
    const auto leap = [&](std::int64_t chance) {
        const bool close = screen && screen->inMeleeRange(2.4);
        // Leaps only if diceRoll2 is below the given chance and the enemy is within the distance
        // passed above. Otherwise it walks forward.
        routines::doAction(*this, diceRoll2 < chance && close ? S::ATTACK_LEAP : S::WALK_FORWARD);
    };
    const auto walkBackOrForward = [&] {
        routines::doAction(*this, ranged || (far && d2 >= 7) ? S::WALK_BACKWARD : S::WALK_FORWARD);
    };

    if (isInAttackRange()) {
        // Both dice must reach the guard value. At 7 that is four of the 64 pairs; at low health
        // the value drops to 5, which makes blocking likelier although the second die is shifted
        // down.
        const std::int64_t guard = lowHealth ? 5 : 7;
        if (!g.lostShieldArm && g.myInventory && g.myInventory->hasShieldEquipped() && g.mySkills &&
            g.mySkills->checkSkillCooldown(S::SHIELD_BLOCK) < 1 && d1 >= guard && d2 >= guard) {
            routines::doAction(*this, S::SHIELD_BLOCK);
        } else if (d1 <= 7) {
            doCPUFocusedAttack();
        } else if (lowHealth) {
            doAIJump(true);
        } else if (d2 <= 5) {
            doCPUFocusedAttack();
        } else if (d2 == 6) {
            routines::doAction(*this, S::WALK_BACKWARD);
        } else if (d2 == 7) {
            doAIJump(false);
        } else {
            routines::doAction(*this, S::REST);
        }
        return;
    }

    // Resting is ruled out next to spikes. A second die of 1 also skips this block and falls
    // through to the general choices at the end.
    if (lowEssence && !lowHealth && !nearSpikes && d2 >= 2) {
        if (d1 <= 6) {
            routines::doAction(*this, S::REST);
        } else {
            walkBackOrForward();
        }
        return;
    }
    if ((lowHealth || lowEssence) && d2 >= 6 && !nearSpikes) {
        if (d1 <= 3) {
            routines::doAction(*this, ranged && far ? S::WALK_BACKWARD : S::REST);
        } else if (d1 <= 5) {
            if (ranged) {
                routines::doAction(*this, S::WALK_BACKWARD);
            } else {
                leap(60);
            }
        } else if (d1 <= 7) {
            walkBackOrForward();
        } else if (lowHealth) {
            doAIJump(true);
        } else {
            routines::doAction(*this, ranged || d2 == 8 ? S::WALK_BACKWARD : S::WALK_FORWARD);
        }
        return;
    }
    if (d1 <= 7) {
        if (!ranged && d2 <= 6) {
            leap(70);
        } else if (!ranged) {
            doAIJump(false);
        } else if (d2 <= 4) {
            routines::doAction(*this, S::WALK_BACKWARD);
        } else {
            doAIJump(true);
        }
    } else if (d2 <= 3 && !nearSpikes) {
        routines::doAction(*this, S::REST);
    } else if (d2 <= 7) {
        doAIJump(ranged || d2 <= 2);
    } else {
        routines::doAction(*this, S::WALK_BACKWARD);
    }
}

// The first die alone picks the action, with no regard to range, learned skills or hazards. In
// multiplayer a confused fighter just rests.
void Gladiator::doConfusedAction() {
    const ArenaServices* screen = services();
    if (screen && screen->checkIsMultiplayer()) {
        routines::doAction(*this, S::REST);
        return;
    }
    switch (primaryAction.value_or(0)) {
        case 1: routines::doAction(*this, diceRoll2 < 60 ? S::ATTACK_POWER : S::ATTACK_LEAP); return;
        case 2:
        case 3: routines::doAction(*this, S::ATTACK_MEDIUM); return;
        case 4: routines::doAction(*this, S::ATTACK_QUICK); return;
        case 5: routines::doAction(*this, S::WALK_FORWARD); return;
        case 6: routines::doAction(*this, S::REST); return;
        case 7: routines::doAction(*this, S::WALK_BACKWARD); return;
        // Covers a roll of 8 and a missing die, which value_or turns into 0. The first argument
        // has no effect here, since doAIJump tests the random flag first.
        default: doAIJump(true, true); return;
    }
}

void Gladiator::doCPUFocusedAttack() {
    if (!myGladiatorObject) return;
    GladiatorObject& g = *myGladiatorObject;
    const std::int64_t d2 = secondaryAction.value_or(1);
    const ArenaServices* screen = services();
    // With a ranged weapon in melee range the fighter makes room instead of striking, so a call to
    // this method does not always end in an attack.
    if (screen && screen->inMeleeRange() && holdsRanged(g)) {
        if (d2 <= 4) {
            doAIJump(true);
        } else {
            routines::doAction(*this, S::WALK_BACKWARD);
        }
        return;
    }
    const GladiatorObject* enemy = myEnemyGladiator ? myEnemyGladiator->myGladiatorObject.get() : nullptr;
    // An aimed strike needs an armoured enemy, a usable skill and no cooldown left. If one of
    // these fails, the plain attack follows: with a second die of 5 that is the medium one.
    if (d2 >= 5 && enemy && enemy->currentArmourTotal.value_or(0) > 0 && g.mySkills) {
        const std::int64_t target = enemy->getArmourWeakPoint().first;
        SkillPtr aimed = g.mySkills->getSkill(target);
        if (aimed && TomeOfSkills::checkSkillUsable(*aimed, g) && g.mySkills->checkSkillCooldown(target) == 0) {
            routines::doAction(*this, target);
            return;
        }
    }
    routines::doAction(*this, d2 <= 2 ? S::ATTACK_POWER : d2 <= 6 ? S::ATTACK_MEDIUM : S::ATTACK_QUICK);
}

// Despite the name, this decides whether this fighter itself gives up, by its own state compared
// with the enemy's. Champions and three species never do.
bool Gladiator::checkEnemyWantsToSurrender() {
    if (!myGladiatorObject) return false;
    const GladiatorObject& g = *myGladiatorObject;
    if (g.checkIsArenaChampion()) return false;
    if (g.speciesNum == SP::SPECIES_UNDEAD || g.speciesNum == SP::SPECIES_AUTOMATON ||
        g.speciesNum == SP::SPECIES_HAXXAPOD) {
        return false;
    }
    const std::int64_t drawn = JEXUtils::randomBetween(1, 250);
    if (g.lostBothArms && holdsRanged(g)) return true;
    const ArenaServices* screen = services();
    const std::int64_t turns = screen && screen->battleAI ? screen->battleAI->turnsPassed : 0;
    const GladiatorObject* enemy = myEnemyGladiator ? myEnemyGladiator->myGladiatorObject.get() : nullptr;
    // The chance grows with the length of the battle. At turn 21 a draw of 1 to 20 out of 250
    // passes, which is 8 percent; at turn 101 it is 40 percent. The fighter must also be at 33
    // percent health or less against an enemy above 70, and a coin flip still has to agree.
    if (turns > 20 && drawn < turns && enemy) {
        const double mine = JEXUtils::getPercent(g.currentHealth, g.maxHealth);
        const double theirs = JEXUtils::getPercent(enemy->currentHealth, enemy->maxHealth);
        if (theirs > mine && theirs > 70 && mine <= 33) return JEXUtils::coinFlip(0.5);
    }
    return false;
}

// Negative x jumps backwards and positive x forwards. The random flag overrides jumpBackwards and
// allows either direction, including nearly no sideways movement.
engine::Task<> Gladiator::doAIJump(bool jumpBackwards, bool doRandomJump) {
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
    // The final speed lies between 1200 and 2200.
    const double speed = JEXUtils::randomBetween(1000.0, 2000.0, true) + 200;
    // Three frames have passed since the decision, so the battle or the round may have ended
    // meanwhile. Without this test a late jump could be played outside the fighter's turn.
    if (battleOver || roundCompleteFlag || !isActiveGladiator) co_return;
    ActionParams params;
    params.direction = Vector2D{x, y};
    params.speed = speed;
    routines::doAction(*this, S::JUMP, params);
}

// Ends the battle for this fighter through doDeath, then plays out the sounds and the sad face
// over a little more than a second.
engine::Task<> Gladiator::doSurrender() {
    ArenaServices* screen = services();
    if (screen && screen->battleAI) screen->battleAI->hideBattleButtons();
    if (myGladiatorObject) myGladiatorObject->playVocalSound("Rest", 2);
    // Set before doDeath, so the flag is already in place while the death routine runs.
    surrendered = true;
    routines::doDeath(*this, "DeathSurrender");
    co_await engine::delay(1);
    RecordContext::playSFX("DamageArmour1");
    co_await engine::delay(0.3);
    // The object is tested again because it may have gone away during the two waits.
    if (myGladiatorObject) myGladiatorObject->playVocalSound("Grunt", 0);
    doEmotion(ExpressionTypes::emotions::SAD);
}

}  // namespace game
