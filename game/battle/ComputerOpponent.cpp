// The computer opponent: an ordered cascade of tests on two fresh eight-sided dice, the two
// fighters' state and the arena's hazards. The first test that leads to an action ends the
// decision; every action goes through doAction, whose refusal brings a new decision.

#include "game/battle/ComputerOpponent.h"
#include "game/battle/AttackFlow.h"

#include "game/battle/ActionDispatch.h"
#include "game/battle/ArenaServices.h"
#include "game/battle/BattleAI.h"
#include "game/battle/BattleEnd.h"
#include "game/battle/RestAndItems.h"
#include "game/battle/RoundFlow.h"
#include "game/characters/Gladiator.h"
#include "game/characters/GladiatorObject.h"
#include "game/characters/InventorySystem.h"
#include "game/characters/RecordContext.h"
#include "game/characters/SkillRoutineKit.h"
#include "game/characters/SkillSystem.h"
#include "game/characters/StatusEffectSystem.h"
#include "game/tomes/ExpressionTypes.h"
#include "game/tomes/TomeOfCharacterClasses.h"
#include "game/tomes/TomeOfSkills.h"
#include "game/tomes/TomeOfSpecies.h"
#include "game/tomes/TomeOfStatusEffects.h"
#include "game/utils/JEXUtils.h"

#include <algorithm>

namespace game::routines {

namespace {

using S = TomeOfSkills::skills;
using SE = TomeOfStatusEffects::statusEffectTypes;
using SP = TomeOfSpecies::species;

// A fighter gives up on the 50th decision of a round at the latest.
constexpr std::int64_t MAX_DECISIONS = 50;

// A missing status effect system counts as not carrying the effect, so callers need no null test
// of their own.
bool carries(const GladiatorObject& g, std::string_view effect) {
    return g.myStatusEffects && g.myStatusEffects->checkForStatusEffect(effect) > 0;
}

// A true answer also proves that mySkills is set, which is why testSkill can go through the
// pointer straight after it.
bool learned(const GladiatorObject& g, std::int64_t skillID) {
    return g.mySkills && g.mySkills->checkForSkill(skillID);
}

bool holdsRanged(const GladiatorObject& g) {
    return g.myInventory && g.myInventory->hasRangedWeaponEquipped();
}

// Returns true once the skill has been handed to doAction, even if doAction then refuses it; the
// refusal starts a new decision by itself, so the caller must stop there. False means that nothing
// was started and the cascade may go on.
bool testSkill(Gladiator& g, std::int64_t skillID) {
    GladiatorObject& rec = *g.myGladiatorObject;
    if (!learned(rec, skillID)) return false;
    // currentSkill is set before the usability test and keeps the tested skill when that test
    // fails.
    g.currentSkill = rec.mySkills->getSkill(skillID);
    if (!g.currentSkill || !TomeOfSkills::checkSkillUsable(*g.currentSkill, rec)) return false;
    doAction(g, skillID);
    return true;
}

// n is the number of status effects on the fighter. Several species act on d1 > 5 - n, so more
// effects make the special likelier: with n = 1 a die of 5 or more passes, with n = 3 a die of 3
// or more, and from n = 5 any die does.
bool doSpeciesSpecial(Gladiator& g, int n, bool lowHealth, bool lowEssence, bool lowSpirit) {
    GladiatorObject& rec = *g.myGladiatorObject;
    const std::int64_t d1 = g.primaryAction.value_or(1);
    const std::int64_t d2 = g.secondaryAction.value_or(1);
    const ArenaServices* screen = skillkit::screenOf(g);
    // Without an arena inMelee is false, so the specials that need melee range are not picked.
    const bool inMelee = screen && screen->inMeleeRange();
    const bool inAttack = isInAttackRange(g);
    std::int64_t skill = 0;
    switch (rec.speciesNum) {
        case SP::SPECIES_HUMAN:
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
            if ((n > 0 && d1 > 5 - n) || (lowHealth && d1 > 2)) skill = S::PHOTOSYNTHESIS;
            break;
        case SP::SPECIES_SAGAN_BLOB:
            if ((lowHealth || hasLostLimb(g)) && d1 > 2) skill = S::BUBBLE_UP;
            break;
        case SP::SPECIES_HAXXAPOD:
            if (n > 0 && d1 > 5 - n && inMelee) skill = S::PARASITIC_BITE;
            break;
        case SP::SPECIES_AUTOMATON:
            // The percentage is drawn only when no countdown is running and health is low, because
            // the tests before it short-circuit. Each such decision then has a 25 in 100 chance to
            // start the countdown.
            if (g.detonateTurnsLeft == 0 && lowHealth && JEXUtils::randomBetween(1, 100) <= 25) skill = S::DETONATE;
            break;
        default:
            break;
    }
    // Zero stands for no special chosen, and the cascade goes on. A chosen one goes to doAction
    // without the learned and usable tests that testSkill makes.
    if (skill == 0) return false;
    doAction(g, skill);
    return true;
}

// Handles the enemy's position first: while the enemy stands next to a chasm, the fighter's own
// place at the edge matters only for the power attack. Returns true when an action or movement was
// started.
bool doChasmTactics(Gladiator& g) {
    GladiatorObject& rec = *g.myGladiatorObject;
    const std::int64_t d1 = g.primaryAction.value_or(1);
    const std::int64_t d2 = g.secondaryAction.value_or(1);
    const ArenaServices* screen = skillkit::screenOf(g);
    const bool inMelee = screen && screen->inMeleeRange();
    if (g.myEnemyGladiator && g.myEnemyGladiator->nextToChasm) {
        // Returning the result of testSkill directly means that a learned but unusable skill ends
        // the chasm tactics with false; the skills listed below it are not tried in its place.
        if (d1 <= 4 && learned(rec, S::GALE)) return testSkill(g, S::GALE);
        if (inMelee && d1 <= 4) {
            if (learned(rec, S::THIS_IS_ZEZARIR)) return testSkill(g, S::THIS_IS_ZEZARIR);
            if (learned(rec, S::SHOVE)) return testSkill(g, S::SHOVE);
            if (g.nextToChasm && !holdsRanged(rec)) {
                doAction(g, S::ATTACK_POWER);
                return true;
            }
        }
        return false;
    }
    if (!g.nextToChasm) return false;
    if (d1 <= 4 && learned(rec, S::GRAPPLE)) return testSkill(g, S::GRAPPLE);
    // The order of the thresholds splits the die. In melee range 1 and 2 jump forward here, and 3
    // goes on to the next test; out of melee range 1 to 3 all go there. With GRAPPLE learned, a
    // die of 4 or less has already returned above.
    if (inMelee && d1 <= 2) {
        doAIJump(g, false);
        return true;
    }
    if (d1 <= 3) {
        if (d2 == 1) {
            doAIJump(g, false);
        } else {
            // Straight into the walk: no log line, no essence and no refusal.
            g.doWalk(true);
        }
        return true;
    }
    return false;
}

bool doConsumables(Gladiator& g, bool lowHealth, bool lowEssence) {
    GladiatorObject& rec = *g.myGladiatorObject;
    const std::int64_t d1 = g.primaryAction.value_or(1);
    const std::int64_t d2 = g.secondaryAction.value_or(1);
    // A low-health fighter's second die has been lowered to 7 at most, so this free use is for
    // fighters in better health. The low-health way in on the next line accepts 7, which is a
    // drawn 8.
    const bool anyTime = !RecordContext::isBossRush() && !rec.isBot && !rec.checkIsAutomaton() && d2 == 8;
    if (!anyTime && !(lowHealth && d2 >= 7)) return false;
    // usedHolySkillThisBattle is tested here and again for the smites in doClassSkill, so once it
    // is set both are closed to this fighter.
    if (lowHealth && !rec.usedHolySkillThisBattle && (learned(rec, S::HOLY_HEAL) || learned(rec, S::UNHOLY_HEAL))) {
        doAction(g, rec.checkIsGood() ? S::HOLY_HEAL : S::UNHOLY_HEAL);
        return true;
    }
    if (!rec.myInventory || !rec.mySkills) return false;
    InventoryItemPtr item;
    // This band is wider than the 30% that makes lowHealth true. At 35 of 100 health lowHealth is
    // false, so a d1 of 1 finds no healing item, while at 25 of 100 any d1 looks for one. Essence
    // is considered only when health is above 40%.
    if (rec.currentHealth <= rec.maxHealth * 0.4) {
        if (lowHealth || d1 >= 2) item = rec.myInventory->checkConsumables("healing");
    } else if (rec.currentEssence <= rec.maxEssence * 0.4) {
        if (lowEssence || d1 >= 4) item = rec.myInventory->checkConsumables("essence");
    }
    if (d1 >= g.potionAggressiveness) {
        item = rec.myInventory->checkConsumables("misc");
        const int negatives =
            rec.myStatusEffects ? static_cast<int>(rec.myStatusEffects->getAllStatusEffects().size()) : 0;
        // A purification potion is dropped when there is no status effect to remove, and a
        // cooldown potion when checkAllSkillCooldowns reports fewer than 2, so neither is spent
        // for little or no gain.
        if (item && item->itemSkill == S::DRINK_PURIFICATION_POTION && negatives == 0) item = nullptr;
        if (item && item->itemSkill == S::DRINK_COOLDOWN_POTION && rec.mySkills->checkAllSkillCooldowns() < 2)
            item = nullptr;
    }
    if (!item) return false;
    SkillPtr skill = rec.mySkills->getSkill(item->itemSkill);
    if (!skill) return false;
    // The item is attached to its skill record and that same record travels in the params, so the
    // action can tell which item it is using. An item whose skill is not found has already ended
    // this step with false.
    skill->item = item;
    ActionParams params;
    params.skill = skill;
    doAction(g, item->itemSkill, params);
    return true;
}

// True tells doAILogic that the decision is over, either because a skill was handed to doAction or
// because the round moved on during the wait. False lets the cascade continue with the class
// skills.
engine::Task<bool> doCombatSkill(Gladiator& g) {
    GladiatorObject& rec = *g.myGladiatorObject;
    if (!rec.mySkills) co_return false;
    const std::string_view mechanic = g.secondaryAction.value_or(1) >= 7 ? TomeOfSkills::skillMechanics::ANY
                                                                          : TomeOfSkills::skillMechanics::DAMAGE;
    const std::int64_t last = rec.mySkills->getCombatSkillsArraySize() - 1;
    if (last == 0) co_return false;
    // The shared draw answers one frame later.
    co_await engine::nextIdleFrame();
    // Meanwhile the battle may have ended or moved on to the next round.
    if (g.battleOver || !g.myGladiatorObject || g.roundCompleteFlag || !g.isActiveGladiator) co_return true;
    // For an empty list last is -1; the lower bound of 0 keeps a negative index from reaching
    // chooseCombatSkills.
    const std::int64_t index = std::max<std::int64_t>(JEXUtils::randomBetween(0, last), 0);
    const std::string range = isInAttackRange(g) ? "melee" : "ranged";
    GladiatorObject* enemy = g.myEnemyGladiator ? g.myEnemyGladiator->myGladiatorObject.get() : nullptr;
    SkillPtr skill = rec.mySkills->chooseCombatSkills(mechanic, range, &rec, enemy, index);
    if (!skill) co_return false;
    doAction(g, skill->ID);
    co_return true;
}

// The branches form one chain whose class tests include the dice, so a knight, rogue, priest or
// bard whose own test fails can still reach the smite at the end.
bool doClassSkill(Gladiator& g, bool lowHealth, bool lowEssence, bool lowSpirit) {
    using C = TomeOfCharacterClasses::characterClasses;
    GladiatorObject& rec = *g.myGladiatorObject;
    const std::int64_t d1 = g.primaryAction.value_or(1);
    const std::int64_t d2 = g.secondaryAction.value_or(1);
    const std::string& cls = rec.characterClassName;
    std::int64_t skill = 0;
    if (cls == C::KNIGHT && lowSpirit && d2 >= 6) {
        skill = S::KNIGHTLY_RESOLVE;
    } else if (cls == C::ROGUE && !lowHealth && lowEssence && d2 >= 7) {
        skill = S::BLOOD_PACT;
    } else if (cls == C::PRIEST && lowHealth && d2 >= 5) {
        skill = S::CURE_WOUNDS;
    } else if (cls == C::BARD && lowEssence && d2 >= 5) {
        skill = S::ARIA_OF_RESPITE;
    } else if (!rec.usedHolySkillThisBattle && d1 >= 7 &&
               (learned(rec, S::HOLY_SMITE) || learned(rec, S::UNHOLY_SMITE)) && g.myEnemyGladiator &&
               g.myEnemyGladiator->myGladiatorObject &&
               g.myEnemyGladiator->myGladiatorObject->checkIsGood() != rec.checkIsGood()) {
        // Reached only with a d1 of 7 or 8 and an enemy of the other alignment; two good or two
        // evil fighters do not smite each other.
        skill = rec.checkIsGood() ? S::HOLY_SMITE : S::UNHOLY_SMITE;
    }
    if (skill == 0) return false;
    doAction(g, skill);
    return true;
}

// The last step of the cascade: each path through it starts an attack, a move, a block or a rest.
// From doAILogic it never sees a d2 of 5, which is used up before the call.
void doMovementOrAttack(Gladiator& g, bool lowHealth, bool lowEssence) {
    GladiatorObject& rec = *g.myGladiatorObject;
    const std::int64_t d1 = g.primaryAction.value_or(1);
    const std::int64_t d2 = g.secondaryAction.value_or(1);
    const ArenaServices* screen = skillkit::screenOf(g);
    const bool ranged = holdsRanged(rec);
    // True while the gap is smaller than farAwayRange, so a fighter without a ranged weapon steps
    // back only from inside that range. Without an arena it is false.
    const bool far = screen && screen->gladiatorDistance() < g.farAwayRange;
    // Leaps only when diceRoll2 is below the chance and the enemy is within the range tested with
    // 2.4; otherwise it walks forward. With a chance of 60, a roll of 59 can leap and a roll of 60
    // walks.
    const auto leap = [&](std::int64_t chance) {
        const bool close = screen && screen->inMeleeRange(2.4);
        doAction(g, g.diceRoll2 < chance && close ? S::ATTACK_LEAP : S::WALK_FORWARD);
    };
    const auto walkBackOrForward = [&] {
        doAction(g, ranged || (far && d2 >= 7) ? S::WALK_BACKWARD : S::WALK_FORWARD);
    };

    if (isInAttackRange(g)) {
        // Low health makes blocking likelier by lowering the bar for both dice from 7 to 5. Dice
        // of 6 and 6 block at low health but lead to an attack otherwise.
        const std::int64_t guard = lowHealth ? 5 : 7;
        if (!rec.lostShieldArm && rec.myInventory && rec.myInventory->hasShieldEquipped() && rec.mySkills &&
            rec.mySkills->checkSkillCooldown(S::SHIELD_BLOCK) < 1 && d1 >= guard && d2 >= guard) {
            doAction(g, S::SHIELD_BLOCK);
        } else if (d1 <= 7) {
            // This takes every d1 up to 7 that did not block, so the branches below share out only
            // a d1 of 8: at low health a jump back, otherwise whatever d2 says.
            doCPUFocusedAttack(g);
        } else if (lowHealth) {
            doAIJump(g, true);
        } else if (d2 <= 5) {
            doCPUFocusedAttack(g);
        } else if (d2 == 6) {
            doAction(g, S::WALK_BACKWARD);
        } else if (d2 == 7) {
            doAIJump(g, false);
        } else {
            doAction(g, S::REST);
        }
        return;
    }

    // Tiredness alone: with d2 at 2 or more, a d1 up to 6 rests and 7 or 8 walks. Raised or not,
    // nearby spikes close this branch, so the fighter does not settle down to rest beside them.
    if (lowEssence && !lowHealth && !g.nearSpikes && d2 >= 2) {
        if (d1 <= 6) {
            doAction(g, S::REST);
        } else {
            walkBackOrForward();
        }
        return;
    }
    // A low-health fighter's second die was lowered by one, so a d2 of 6 or more here means a
    // drawn 7 or 8, two chances in eight.
    if ((lowHealth || lowEssence) && d2 >= 6 && !g.nearSpikes) {
        if (d1 <= 3) {
            doAction(g, ranged && far ? S::WALK_BACKWARD : S::REST);
        } else if (d1 <= 5) {
            if (ranged) {
                doAction(g, S::WALK_BACKWARD);
            } else {
                leap(60);
            }
        } else if (d1 <= 7) {
            walkBackOrForward();
        } else if (lowHealth) {
            doAIJump(g, true);
        } else {
            doAction(g, ranged || d2 == 8 ? S::WALK_BACKWARD : S::WALK_FORWARD);
        }
        return;
    }
    if (d1 <= 7) {
        if (!ranged && d2 <= 6) {
            leap(70);
        } else if (!ranged) {
            doAIJump(g, false);
        } else if (d2 <= 4) {
            doAction(g, S::WALK_BACKWARD);
        } else {
            doAIJump(g, true);
        }
    } else if (d2 <= 3 && !g.nearSpikes) {
        doAction(g, S::REST);
    } else if (d2 <= 7) {
        // A d2 of 1 to 3 gets here only beside spikes, since the rest above takes it elsewhere.
        // There 1 and 2 jump back even without a ranged weapon, and 3 jumps forward.
        doAIJump(g, ranged || d2 <= 2);
    } else {
        doAction(g, S::WALK_BACKWARD);
    }
}

}  // namespace

bool hasLostLimb(const Gladiator& g) {
    if (!g.myGladiatorObject) return false;
    const GladiatorObject& rec = *g.myGladiatorObject;
    return rec.lostShieldArm || rec.lostWeaponArm || rec.lostBackLeg || rec.lostFrontLeg || rec.lostHead ||
           rec.lostTorso;
}

// Both dice are stored on the fighter, so the helpers called from here read the same roll. The
// order of the tests is the priority: each branch that starts something must return, or a second
// action would start in the same decision.
engine::Task<> doAILogic(Gladiator& g) {
    if (g.battleOver || !g.myGladiatorObject) co_return;
    GladiatorObject& rec = *g.myGladiatorObject;
    g.primaryAction = JEXUtils::randomBetween(1, 8);
    std::int64_t second = JEXUtils::randomBetween(1, 8);
    // The comparison is strict: with a maximum of 200, health of 59 is low and 60 is not.
    bool lowHealth = rec.currentHealth < rec.maxHealth * 0.3;
    bool lowEssence = rec.currentEssence < rec.maxEssence * 0.3;
    const bool lowSpirit = rec.currentSpirit < -(rec.maxSpirit / 2);
    // Low health shifts the second die down, with 1 as the floor: a drawn 8 becomes 7, and both 1
    // and 2 become 1. Every later threshold on secondaryAction has to be read with this shift in
    // mind.
    if (lowHealth) second = std::max<std::int64_t>(second - 1, 1);
    g.secondaryAction = second;
    const int negatives = rec.myStatusEffects ? static_cast<int>(rec.myStatusEffects->getAllStatusEffects().size()) : 0;

    if (rec.isTrainingDummy) {
        co_await engine::delay(0.5);
        doRoundComplete(g);
        co_return;
    }
    if (checkEnemyWantsToSurrender(g)) {
        doSurrender(g);
        co_return;
    }
    if (rec.currentEssence <= 0) {
        doAction(g, S::REST);
        co_return;
    }
    if (++g.actionsExhausted >= MAX_DECISIONS) {
        // A rest refused as well would decide for ever: the rest routine then runs unasked.
        if (g.actionsExhausted > MAX_DECISIONS) {
            doRest(g);
        } else {
            doAction(g, S::REST);
        }
        co_return;
    }
    // Tested before the spikes, skills and items, so a confused fighter ignores all of them.
    if (carries(rec, SE::CONFUSED)) {
        doConfusedAction(g);
        co_return;
    }
    const std::int64_t d1 = *g.primaryAction;
    ArenaServices* screen = skillkit::screenOf(g);
    const bool inMelee = screen && screen->inMeleeRange();

    // Raised spikes close by: get away from them first.
    if (g.nearSpikes && screen && screen->spikesUp && !rec.lostBothLegs && !carries(rec, SE::FROZEN)) {
        if (inMelee && d1 <= 3 && learned(rec, S::GRAPPLE)) {
            if (testSkill(g, S::GRAPPLE)) co_return;
            // A refused grab still leaves the spikes: jump clear like the others.
            doAIJump(g, d1 <= 2);
            co_return;
        }
        doAIJump(g, d1 <= 2);
        co_return;
    }
    if (!rec.usedSpecialSkillThisBattle && doSpeciesSpecial(g, negatives, lowHealth, lowEssence, lowSpirit)) co_return;
    // While the countdown runs, the automaton goes on as if in good condition, with no low-health
    // or low-essence choices. The second die keeps the value it was given above.
    if (rec.checkIsAutomaton() && g.detonateTurnsLeft > 0) {
        lowHealth = false;
        lowEssence = false;
    }
    // Either effect closes the chasm tactics, combat skills and class skills. Items, the bard's
    // taunt and plain moves stay open.
    const bool mayUseSkills = !carries(rec, SE::DEMORALIZED) && !carries(rec, SE::IMMOLATED);
    if (mayUseSkills && doChasmTactics(g)) co_return;
    if (doConsumables(g, lowHealth, lowEssence)) co_return;
    // A lower aggressiveness means more skills: at 6, a d2 of 6, 7 or 8 tries one.
    if (mayUseSkills && g.secondaryAction.value_or(1) >= g.aggressiveness) {
        const bool done = co_await doCombatSkill(g);
        if (done || g.battleOver) co_return;
    }
    if (mayUseSkills && !rec.checkIsAutomaton() && doClassSkill(g, lowHealth, lowEssence, lowSpirit)) co_return;
    const std::int64_t d2 = g.secondaryAction.value_or(1);
    // This takes the value 5 out of play for all the steps below.
    if (d2 == 5) {
        if (isInAttackRange(g)) {
            doCPUFocusedAttack(g);
        } else {
            doAction(g, S::WALK_BACKWARD);
        }
        co_return;
    }
    if (rec.characterClassName == TomeOfCharacterClasses::characterClasses::BARD && d2 >= 6) {
        // The bard's own taunt record, learned or not.
        g.currentSkill = rec.mySkills ? rec.mySkills->getSkill(S::TAUNT) : nullptr;
        if (g.currentSkill && TomeOfSkills::checkSkillUsable(*g.currentSkill, rec)) {
            doAction(g, S::TAUNT);
            co_return;
        }
        // Clears the refused taunt so that it does not remain the current skill while another
        // action is chosen.
        g.currentSkill = nullptr;
    }
    // Needs a living teammate and a d1 of 8. A diceRoll2 of 30 then tags out at low health but not
    // otherwise, since the limits are 40 and 10. The round is completed here because no action
    // goes through doAction.
    if (screen && screen->isTagTeamBattle && d1 == 8 && g.myTeamMateGladiator &&
        g.myTeamMateGladiator->myGladiatorObject && !g.myTeamMateGladiator->myGladiatorObject->checkIsDead() &&
        g.diceRoll2 <= (lowHealth ? 40 : 10)) {
        g.tagging = true;
        screen->doTagInTeamMate(false, true, false, false);
        doRoundComplete(g);
        co_return;
    }
    doMovementOrAttack(g, lowHealth, lowEssence);
}

}  // namespace game::routines
