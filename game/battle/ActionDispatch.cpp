// The action entry: the usability test, the cost, the fight-log line, then the routine by id.

#include "game/battle/ActionDispatch.h"
#include "game/battle/AttackFlow.h"

#include "engine/core/Translation.h"
#include "game/battle/ArenaServices.h"
#include "game/battle/BattleAI.h"
#include "game/battle/ComputerOpponent.h"
#include "game/battle/HolyRoutines.h"
#include "game/battle/RestAndItems.h"
#include "game/battle/RoundFlow.h"
#include "game/battle/SpeciesRoutines.h"
#include "game/battle/SpellRoutines.h"
#include "game/battle/TauntRoutines.h"
#include "game/battle/WarfareRoutines.h"
#include "game/characters/GladiatorObject.h"
#include "game/characters/InventorySystem.h"
#include "game/characters/SkillRoutineKit.h"
#include "game/characters/SkillSystem.h"
#include "game/tomes/TomeOfSkills.h"
#include "game/tomes/TomeOfStatusEffects.h"
#include "game/tomes/TomeOfTalents.h"

#include <string>

namespace game::routines {

namespace {

using S = TomeOfSkills::skills;
using SE = TomeOfStatusEffects::statusEffectTypes;

// Answers false for a fighter without a record or a status list, so callers need no checks of
// their own.
bool carries(const Gladiator& g, std::string_view effect) {
    return g.myGladiatorObject && g.myGladiatorObject->myStatusEffects &&
           g.myGladiatorObject->myStatusEffects->checkForStatusEffect(effect) > 0;
}

// A missing record reads as 0, which the callers' tests for an amount above 0 treat as not having
// the talent.
double talentAmount(const Gladiator& g, std::int64_t talent) {
    return g.myGladiatorObject ? g.myGladiatorObject->getTalentAmount(talent).first : 0.0;
}

// The fight log names the skill, or for a drink the potion drunk.
std::string fightLogText(const Skill& skill, const ActionParams& params) {
    // rfind with position 0 tests only the start of the name. The potion is taken from the skill
    // itself, then from the skill in the parameters; with neither, the line is formatted with an
    // empty name.
    if (skill.skillName.rfind("DRINK", 0) == 0) {
        const InventoryItemPtr& item = skill.item ? skill.item : (params.skill ? params.skill->item : nullptr);
        return engine::format(engine::tr("DRINK_POTION"), {item ? item->itemName : std::string()});
    }
    return engine::tr(skill.skillName);
}

// The numbered spells ("FIRE_BALL_3") with no routine of their own fly as magic projectiles.
bool isNumberedSpell(const std::string& name) { return name.size() >= 2 && name[name.size() - 2] == '_'; }

}  // namespace

// Takes one action from request to broadcast: find the skill, test it, log it, start its cooldown,
// then either use an item or charge essence and dispatch. forceAction skips only the usability
// test; a skill the fighter does not have is refused all the same.
void doAction(Gladiator& g, std::int64_t actionID, const ActionParams& params, bool forceAction) {
    if (g.battleOver || !g.myGladiatorObject) return;
    ArenaServices* screen = skillkit::screenOf(g);
    if (screen) screen->doShowHecklePanel(false);
    GladiatorObject& record = *g.myGladiatorObject;
    // Swapped before the lookup, so the skill, the log line, the cooldown and the broadcast all
    // speak of REST.
    if (record.isBot && actionID == S::PROVOKE) actionID = S::REST;
    // Kept on the fighter because most routines receive only g and have no other way to learn
    // which skill is running.
    g.currentSkill = record.mySkills ? record.mySkills->getSkill(actionID) : nullptr;
    // The null test has to come first, since the usability test dereferences the skill.
    if (!g.currentSkill || (!forceAction && !TomeOfSkills::checkSkillUsable(*g.currentSkill, record))) {
        doCannotPerformAction(g);
        return;
    }
    (void)record.checkUseSpecialSkill(actionID, true);
    // Fills in the item from its id when the skill does not hold it yet. This has to happen before
    // the log line below, which names the potion from it.
    if (g.currentSkill->itemID > 0 && !g.currentSkill->item && record.myInventory) {
        g.currentSkill->item = record.myInventory->getInventoryItemByID(g.currentSkill->itemID);
    }
    if (screen) screen->doFightLog(fightLogText(*g.currentSkill, params), &g);

    // An elemental skill escapes its cooldown when the roll is no higher than the talent: with an
    // amount of 20, rolls up to 20 do and 21 does not. The test for more than 0 keeps a roll of 0
    // from counting for a fighter without the talent.
    const double alteredReality = talentAmount(g, TomeOfTalents::ALTERED_REALITY);
    if (TomeOfSkills::isElementalSkill(static_cast<int>(actionID)) && alteredReality > 0 &&
        alteredReality >= static_cast<double>(g.diceRoll2)) {
        g.doSpecialBonusProcced("ALTERED_REALITY");
    } else if (record.mySkills) {
        record.mySkills->triggerCooldown(actionID);
    }
    routines::doAddMyCurrentSkillStatusEffect(g);

    // An item's skill uses the item instead of essence and its own routine.
    if (params.skill && params.skill->item) {
        // An item's use is told before it takes effect.
        if (screen) screen->broadcastBattleAction(actionID, params);
        // Uses the item handed in with the parameters, not the one found for currentSkill.
        // Returning here skips the essence charge, the routine and the second broadcast, so the
        // action is told once.
        doUseItem(g, params.skill->item);
        return;
    }

    const int cost = TomeOfSkills::getEssenceCost(*g.currentSkill, record);
    const double magi = talentAmount(g, TomeOfTalents::ORDER_OF_THE_MAGI);
    // Compares the same roll as the cooldown test above, so the two talents are not independent:
    // with both at 20, a roll of 15 on an elemental skill spares the cooldown and the essence
    // together.
    if (magi > 0 && static_cast<double>(g.diceRoll2) <= magi) {
        g.doSpecialBonusProcced("ORDER_OF_THE_MAGI");
    } else if (!(actionID != S::BOUNDLESS_ENERGY && carries(g, SE::BOUNDLESS_ENERGY))) {
        // Reached when the talent did not make the action free and the fighter is not under
        // BOUNDLESS_ENERGY; casting BOUNDLESS_ENERGY itself is charged even while the effect
        // lasts. The threshold is worked out before the essence changes, and a free action leaves
        // it as it was.
        g.arcaneFuryThreshold = checkArcaneFuryThreshold(g);
        record.changeEssenceValue(-cost);
    }
    dispatchAction(g, actionID, params);
    // Told once the routine has started, the replay of the other player's own action included.
    if (screen) screen->broadcastBattleAction(actionID, params);
}

// Handles a refused action without ending the round itself: a computer fighter goes back to its
// decision logic, while a real player hears a grunt and gets the battle buttons again to choose
// anew.
void doCannotPerformAction(Gladiator& g) {
    if (!g.myGladiatorObject) return;
    if (!g.myGladiatorObject->checkIsRealPerson()) {
        doAILogic(g);
        return;
    }
    g.myGladiatorObject->playVocalSound("Grunt", 0);
    // The buttons return only when there is a screen and it has a battleAI; without them the grunt
    // is the only response.
    if (auto* screen = skillkit::screenOf(g); screen && screen->battleAI) screen->battleAI->showBattleButtons();
}

void dispatchAction(Gladiator& g, std::int64_t actionID, const ActionParams& params) {
    // The groups are asked in this order, and the first to answer true has already run its
    // routine, so the rest are not tried. An id listed in two groups would run only in the earlier
    // one, and an id in none of them goes to castOrRest.
    if (dispatchBasics(g, actionID, params) || dispatchTaunts(g, actionID) || dispatchWarfare(g, actionID) ||
        dispatchSpells(g, actionID) || dispatchSpecies(g, actionID)) {
        return;
    }
    castOrRest(g);
}

// Moving, resting, the plain attacks and the weapon's own actions.
bool dispatchBasics(Gladiator& g, std::int64_t actionID, const ActionParams& params) {
    switch (actionID) {
        case S::WALK_FORWARD: g.doWalk(true); return true;
        case S::WALK_BACKWARD: g.doWalk(false); return true;
        // The jump is the one action here that reads the parameters, which is why only this group
        // receives them.
        case S::JUMP: g.doJump(params.direction, params.speed); return true;
        case S::REST: doRest(g); return true;
        case S::ATTACK_POWER: case S::ATTACK_MEDIUM: case S::ATTACK_QUICK: case S::ATTACK_HEAD:
        case S::ATTACK_LEGS: case S::ATTACK_TORSO: case S::ATTACK_ARMS:
            // All seven attacks share one routine, and the id is not passed on; what sets them
            // apart has to be read from g, where doAction stored currentSkill.
            calculateAttackSuccess(g);
            return true;
        case S::THROW_WEAPON: doThrowWeapon(g); return true;
        case S::SWITCH_WEAPON: doSwitchWeapon(g); return true;
        default: return false;
    }
}

// The voice weapons and the body's noises.
bool dispatchTaunts(Gladiator& g, std::int64_t actionID) {
    switch (actionID) {
        // A bot's PROVOKE does not arrive here by way of doAction, which has turned it into REST
        // by then.
        case S::TAUNT: case S::BOAST: case S::PROVOKE: case S::INTIMIDATE: doVoiceWeapon(g); return true;
        case S::I_AM_FARTACUS: doFartacus(g); return true;
        case S::FART: doFart(g); return true;
        case S::BURP: doBurp(g); return true;
        default: return false;
    }
}

// Warfare and class strikes.
bool dispatchWarfare(Gladiator& g, std::int64_t actionID) {
    switch (actionID) {
        case S::BARBARIAN_STORM: doBarbarianStorm(g); return true;
        case S::MIGHTY_SMASH: doMightySmash(g); return true;
        // ATTACK_LEAP runs the same routine as CHARGE.
        case S::CHARGE: case S::ATTACK_LEAP: doCharge(g); return true;
        case S::PHALANX: doPhalanx(g); return true;
        case S::PSYCHE_UP: doPsycheUp(g); return true;
        case S::SUNDER_ARMOUR: doSunderArmour(g); return true;
        case S::ULTRA_SMASH: doUltraSmash(g); return true;
        case S::COLOSSUS: doColossus(g); return true;
        case S::COMMAND: doCommand(g); return true;
        case S::SHIELD_BLOCK: doShieldBlock(g); return true;
        case S::SHOVE: doShove(g); return true;
        case S::GRAPPLE: doGrapple(g); return true;
        case S::SURRENDER: doSurrender(g); return true;
        case S::HAMSTRING: doHamstring(g); return true;
        case S::TRUE_SHOT: doTrueShot(g); return true;
        case S::SUPPRESSIVE_FIRE: doSuppressiveFire(g); return true;
        case S::DAZING_SHOT: doDazingShot(g); return true;
        case S::EAGLE_TALON: doEagleTalon(g); return true;
        case S::HEART_PIERCE: doHeartPierce(g); return true;
        case S::KNIGHTLY_RESOLVE: doKnightlyResolve(g); return true;
        case S::WARRIOR_STRIKE: doWarriorStrike(g); return true;
        case S::SHADOW_STRIKE: doShadowStrike(g); return true;
        case S::HONOURED_SALUTE: doHonouredSalute(g); return true;
        case S::THIS_IS_ZEZARIR: doThisIsZezarir(g); return true;
        default: return false;
    }
}

// Spells, magic projectiles and sonic weapons.
bool dispatchSpells(Gladiator& g, std::int64_t actionID) {
    switch (actionID) {
        case S::GALE: doGale(g); return true;
        case S::TELEPORT: doTeleport(g); return true;
        case S::LITTLE_FAT_KID: doLittleFatKid(g); return true;
        case S::BOUNDLESS_ENERGY: doBoundlessEnergy(g); return true;
        case S::SWIFT_CORVALON: doSwiftCorvalon(g); return true;
        case S::ESSENCE_SHIELD: doEssenceShield(g); return true;
        case S::POWER_CHORD: case S::WAIL: case S::SOLO: case S::SHRED: case S::REQUIEM_OF_STORMS:
            doSonicWeapon(g);
            return true;
        // Claimed by id here, so the numbered bolts get their own routine and do not reach the
        // projectile fallback in castOrRest.
        case S::LIGHTNING_BOLT_1: case S::LIGHTNING_BOLT_2: case S::LIGHTNING_BOLT_3: case S::LIGHTNING_BOLT_4:
        case S::LIGHTNING_BOLT_5:
            doLightningBoltAttack(g);
            return true;
        case S::HEX: doHex(g); return true;
        case S::SLUGGISH: doSluggish(g); return true;
        case S::NULLIFY: doNullify(g); return true;
        case S::STUPIFY: doStupify(g); return true;
        case S::REPUGNUS: doRepugnus(g); return true;
        case S::SUPRAGENIUS: doSupragenius(g); return true;
        case S::GREAT_AURA: doGreatAura(g); return true;
        case S::MOLTEN_DEATH: doMoltenDeath(g); return true;
        case S::GHOST_STRIKE: doGhostStrike(g); return true;
        case S::LETHARGY: doLethargy(g); return true;
        case S::HEAVENLY_LIGHT: doHeavenlyLight(g); return true;
        // These three fly as magic projectiles too, but are listed by id because the fallback
        // accepts only names with an underscore second from the end.
        case S::ARCANE_BLAST: case S::FLAME_HANDS: case S::SPIRITUAL_HAMMER: doMagicProjectileAttack(g); return true;
        case S::CURE_WOUNDS: doCureWounds(g); return true;
        case S::ARIA_OF_RESPITE: doAriaOfRest(g); return true;
        case S::PURIFY: doPurify(g); return true;
        case S::BLOOD_PACT: doBloodPact(g); return true;
        default: return false;
    }
}

// Species specials, holy and unholy skills, the reaper's bargain and detonation.
bool dispatchSpecies(Gladiator& g, std::int64_t actionID) {
    switch (actionID) {
        case S::THE_HUMAN_SPIRIT: doHumanSpirit(g); return true;
        case S::ANCESTRAL_WARCRY: doAncestralWarcry(g); return true;
        case S::OCCULT_AURA: doOccultAura(g); return true;
        case S::CALL_OF_THE_SEA: doCallOfTheSea(g); return true;
        case S::ELEMENTAL_FUSING: doElementalFusing(g); return true;
        case S::MOUNTAIN_AIR: doMountainAir(g); return true;
        case S::HOG_HACK: doHogHack(g); return true;
        case S::FLEET_FOOT: doFleetFoot(g); return true;
        case S::WRATH_OF_ELITIA: doWrathOfElitia(g); return true;
        case S::GRAVE_PACT: doGravePact(g); return true;
        case S::LIMB_FROM_LIMB: doLimbFromLimb(g); return true;
        case S::ROCK_OF_AGES: doRockOfAges(g); return true;
        case S::PHOTOSYNTHESIS: doPhotoSynthesis(g); return true;
        case S::BUBBLE_UP: doBubbleUp(g); return true;
        case S::PARASITIC_BITE: doParasiticBite(g); return true;
        case S::GRAVITY_PLUNGE: doGravityPlunge(g); return true;
        case S::NEUTRON_COLLISION: doNeutronCollision(g); return true;
        case S::METEOR_SHOWER: doMeteorShower(g); return true;
        case S::DETONATE: doDetonate(g); return true;
        case S::REAPERS_BARGAIN: doReapersBargain(g); return true;
        // The holy and unholy versions share a routine, here and in the smite below.
        case S::HOLY_HEAL: case S::UNHOLY_HEAL: doHolyHeal(g); return true;
        case S::HOLY_SMITE: case S::UNHOLY_SMITE: doHolySmite(g); return true;
        default: return false;
    }
}

void castOrRest(Gladiator& g) {
    // Exactly one character may follow the underscore: FIRE_BALL_3 matches, while a name ending in
    // _10 has a digit in that place and does not.
    if (g.currentSkill && isNumberedSpell(g.currentSkill->skillName)) {
        doMagicProjectileAttack(g);
    } else {
        // An id that no group knows, or a missing currentSkill, ends in a rest, so a dispatched
        // action always runs some routine.
        doRest(g);
    }
}

void completeRoundOf(Gladiator& g, std::int64_t round) {
    // The caller names the round it means to finish, and a request that no longer matches is
    // dropped: one made for round 4 does nothing once roundNumber is 5.
    if (round == g.roundNumber) routines::doRoundComplete(g);
}

}  // namespace game::routines
