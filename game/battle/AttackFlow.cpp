// The attack: the hit roll against the opponent (and its preview for the command bar), the
// choice of a swing or a shot, the swing itself, and the hand-over of a landed hit to the
// routine's on-hit effect or the opponent's damage intake; the opponent's visible defence on a
// miss.

#include "game/battle/AttackFlow.h"

#include "engine/core/Log.h"
#include "engine/core/NodeHandle.h"
#include "engine/core/Translation.h"
#include "engine/core/Utf8.h"
#include "game/battle/ActionDispatch.h"
#include "game/battle/ArenaServices.h"
#include "game/battle/DamageIntake.h"
#include "game/battle/RoundFlow.h"
#include "game/battle/TagTeamMoves.h"
#include "game/characters/GladiatorAnimations.h"
#include "game/characters/GladiatorObject.h"
#include "game/characters/InventorySystem.h"
#include "game/characters/RecordContext.h"
#include "game/characters/SkillRoutineKit.h"
#include "game/characters/SkillSystem.h"
#include "game/characters/StatusEffectSystem.h"
#include "game/tomes/Achievements.h"
#include "game/tomes/Animations.h"
#include "game/tomes/DamageTypes.h"
#include "game/tomes/ExpressionTypes.h"
#include "game/tomes/SpecialFX.h"
#include "game/tomes/TomeOfKnowledge.h"
#include "game/tomes/TomeOfSkills.h"
#include "game/tomes/TomeOfStatusEffects.h"
#include "game/tomes/TomeOfTalents.h"
#include "game/utils/TitleCase.h"

#include <algorithm>

namespace game::routines {

namespace {

using S = TomeOfSkills::skills;
using SE = TomeOfStatusEffects::statusEffectTypes;
using A = Animations::animNames;
using L = DamageTypes::damageLevels;
using RC = RecordContext;

// Null-tolerant down the whole chain: a missing fighter, record or effect list counts as not
// bearing the effect, so callers can ask without checking first.
bool bears(const Gladiator* g, std::string_view effect) {
    return g && g->myGladiatorObject && g->myGladiatorObject->myStatusEffects &&
           g->myGladiatorObject->myStatusEffects->checkForStatusEffect(effect) > 0;
}

// The prefix is compared in upper case, so both naming styles pass: "ATTACK_BOW" and
// "AttackTorso1" alike. Names shorter than six characters are turned away before the cut.
bool startsWithAttack(std::string_view animName) {
    if (animName.size() < 6) return false;
    return engine::utf8::asciiUpper(animName.substr(0, 6)) == "ATTACK";
}

// The pointer is borrowed from the fighter's record, which keeps ownership; test the record again
// before using it after a wait.
const InventorySystem* inventoryOf(const Gladiator* g) {
    return g && g->myGladiatorObject ? g->myGladiatorObject->myInventory.get() : nullptr;
}

bool rangedEquipped(const Gladiator* g) {
    const InventorySystem* inv = inventoryOf(g);
    return inv && inv->hasRangedWeaponEquipped();
}

// Picks the firing animation by weapon ID, so a new gun needs a row here. An ID without one falls
// back to the laser animation instead of failing.
std::string_view gunAnimation(std::int64_t weaponID) {
    switch (weaponID) {
        case 10500:
        case 10501: return A::ATTACK_PHASER;
        case 10502: return A::ATTACK_LASER;
        case 10503:
        case 10504: return A::ATTACK_MECH_GUN;
        case 10505: return A::ATTACK_CHAIN_GUN;
        case 10506: return A::ATTACK_FLAMETHROWER;
        case 10507:
        case 10708: return A::ATTACK_AUTOCANNON;
        default: return A::ATTACK_LASER;
    }
}

constexpr std::int64_t AUTOCANNON = 10507;

// Without a record the amount is 0, which the caller's "amount > 0" test reads as not having the
// talent.
double talentAmount(const Gladiator* g, std::int64_t talent) {
    return g && g->myGladiatorObject ? g->myGladiatorObject->getTalentAmount(talent).first : 0.0;
}

// One hit roll against the opponent.
struct HitRoll {
    // The defaults are the answer when no roll can be made: chance 0 and defended, so an
    // incomplete set-up counts as a miss and not as a free hit.
    int chance = 0;
    std::string why;
    bool defended = true;
    bool fizzled = false;  // a melee skill out of melee range
};

// Shared by the preview and the real roll so both follow the same rules. Even a simulated call
// writes to the fighters: it can replace g.currentSkill and change the opponent's diceRoll. The
// attacker has no die here; the opponent's diceRoll, set before this call, is measured against the
// hit chance.
HitRoll rollToHit(Gladiator& g, bool simulated, std::shared_ptr<Skill> skill) {
    if (skill) g.currentSkill = std::move(skill);
    HitRoll roll;
    Gladiator* enemy = g.myEnemyGladiator;
    if (!g.currentSkill || !g.myGladiatorObject || !enemy || !enemy->myGladiatorObject) return roll;
    GladiatorObject& defender = *enemy->myGladiatorObject;
    auto [chance, why] = TomeOfSkills::getSkillHitChance(*g.currentSkill, *g.myGladiatorObject, &defender, simulated);
    // An opponent out of essence has its die held to 20 at most, so a chance of 20 or more is sure
    // to hit. With chance 45 and die 80, the die becomes 20 and 20 > 45 is false: not defended.
    if (defender.currentEssence <= 0) {
        if (simulated) chance += 20;
        enemy->diceRoll = std::min<std::int64_t>(enemy->diceRoll, 20);
        why += "\n" + engine::tr("ENEMY") + " " + engine::tr("NO") + "_" + engine::tr("ESSENCE") + " : +100";
    }
    // Clamped before the comparison, so bonuses cannot push the chance out of range: at 100, a die
    // of up to 100 does not defend.
    chance = std::clamp(chance, 0, 100);
    // A tie goes to the attacker: with chance 65, a die of 65 is a hit and 66 is a defence.
    roll.defended = enemy->diceRoll > chance;
    const ArenaServices* screen = skillkit::screenOf(g);
    // Distance overrules the die, and fizzled records that the die did not decide. Unique skills
    // are exempt, and with no arena screen the test is skipped. The chance itself stays as
    // computed, so a preview still shows it.
    if (g.currentSkill->skillRange == "melee" && !g.currentSkill->uniqueSkill && screen && !screen->inMeleeRange()) {
        roll.defended = true;
        roll.fizzled = true;
    }
    // Tested last so that immunity overrules everything above. The die is raised to 100 so that
    // the number shown on screen agrees with the defence; the sound is kept for the real roll, as
    // the preview may be asked without any attack following.
    if (bears(enemy, SE::IMPERVIOUS)) {
        if (simulated) chance = 0;
        enemy->diceRoll = 100;
        roll.defended = true;
        if (!simulated) RC::playSFX("Immune");
        why += "\n" + engine::tr("ENEMY") + " " + engine::tr("IMMUNE");
    }
    roll.chance = chance;
    roll.why = std::move(why);
    return roll;
}

// The standing pose after a hit or a defence, a while later.
engine::Task<> standAfter(Gladiator& g, double seconds) {
    co_await engine::delay(seconds);
    g.doStanding();
}

}  // namespace

// The flag only selects this overload: the roll is run as simulated whatever value is passed.
std::pair<int, std::string> checkDefended(Gladiator& g, bool /*simulated*/, std::shared_ptr<Skill> skill) {
    HitRoll roll = rollToHit(g, true, std::move(skill));
    return {roll.chance, std::move(roll.why)};
}

// The roll and the streaks are settled before the first wait; lastAttackDefended is written after
// it. Code that needs the verdict has to await this task, not just start it.
engine::Task<bool> checkDefended(Gladiator& g, std::shared_ptr<Skill> skill) {
    const HitRoll roll = rollToHit(g, false, std::move(skill));
    Gladiator* enemy = g.myEnemyGladiator;
    // Repeats the conditions under which no roll was made, and leaves a stored verdict of
    // "defended" so that a later swing does not read the one from an earlier attack.
    if (!g.currentSkill || !g.myGladiatorObject || !enemy) {
        g.lastAttackDefended = true;
        co_return true;
    }
    const bool person = g.myGladiatorObject->checkIsPlayer();
    if (roll.defended) {
        ++g.missesInARow;
        g.hitsInARow = 0;
        // Asked for when the opponent's count of misses reaches exactly 5; further misses in the
        // same streak do not ask again.
        if (!person && g.missesInARow == 5) RC::doAchievement(Achievements::acArray::ACH_DEFEND_10_TIMES);
    } else {
        g.missesInARow = 0;
        // Only physical hits lengthen the hit streak. A hit with another element leaves it where
        // it was, while any miss sets it back to 0.
        if (g.currentSkill->element == "physical") {
            ++g.hitsInARow;
            if (person && g.hitsInARow == 5) RC::doAchievement(Achievements::acArray::ACH_HIT_10_TIMES);
        }
    }
    // No die is shown for a skill used out of melee range, since the die had no part in that
    // result.
    if (ArenaServices* screen = skillkit::screenOf(g); screen && !roll.fizzled) {
        screen->showDice(enemy, enemy->diceRoll, !roll.defended);
    }
    co_await engine::nextIdleFrame();
    g.lastAttackDefended = roll.defended;
    co_return roll.defended;
}

engine::Task<> calculateAttackSuccess(Gladiator& g) {
    // A throw needs something to throw: refused like any action that cannot be done, so the
    // round never waits for the stall watchdog.
    if (g.currentSkill && g.currentSkill->ID == S::THROW_WEAPON) {
        const InventorySystem* inv = inventoryOf(&g);
        if (!inv || !inv->getCurrentWeapon()) {
            engine::log("CANNOT DO RANGED ATTACK , NO WEAPON");
            routines::doCannotPerformAction(g);
            co_return;
        }
    }
    // Has to be awaited: doNormalAttack reads lastAttackDefended, which is set only at the end of
    // this check.
    co_await checkDefended(g);
    doAttack(g);
}

// Expects the verdict of checkDefended to be stored already. Ending the round when there is no
// skill at all keeps the battle moving.
void doAttack(Gladiator& g) {
    // A fighter without a chosen skill falls back to its own medium attack, if its skill list has
    // one.
    if (!g.currentSkill && g.myGladiatorObject && g.myGladiatorObject->mySkills) {
        g.currentSkill = g.myGladiatorObject->mySkills->getSkill(S::ATTACK_MEDIUM);
    }
    if (!g.currentSkill) {
        routines::doRoundComplete(g);
        return;
    }
    // Copied onto the fighter because the swing may replace "all" with a drawn area, and doDefend
    // reads it from there; the skill keeps its own setting.
    g.attackArea = g.currentSkill->attackArea;
    if (g.currentSkill->animUseName.empty()) g.currentSkill->animUseName = "ATTACK_MEDIUM";
    const Skill& skill = *g.currentSkill;
    const bool ranged = rangedEquipped(&g);
    const bool specialRanged = TomeOfSkills::isSpecialRangedSkill(static_cast<int>(skill.ID));
    // The order matters. A throw is a shot whatever is held, and a sonic skill is a swing even
    // with a ranged weapon in hand. After that a ranged weapon turns special ranged skills and
    // "ATTACK..." animations into shots: with a bow, ATTACK_MEDIUM is shot. The leap is kept out
    // of that name test because it moves the body.
    if (skill.ID == S::THROW_WEAPON) {
        doRangedAttack(g);
    } else if (skill.element == "sonic") {
        doNormalAttack(g);
    } else if (ranged && specialRanged) {
        doRangedAttack(g);
    } else if (skill.ID != S::ATTACK_LEAP && startsWithAttack(skill.animUseName) && ranged) {
        doRangedAttack(g);
    } else {
        doNormalAttack(g);
    }
}

// Plays the shot, waits for the moment of release, then hands a projectile to the arena. When a
// projectile is launched the round is not ended here; that is left to doNormalAttack once the shot
// lands.
engine::Task<> doRangedAttack(Gladiator& g) {
    const InventorySystem* inv = inventoryOf(&g);
    const InventoryItemPtr weapon = inv ? inv->getCurrentWeapon() : nullptr;
    if (!weapon || !g.currentSkill) {
        // Ends the round rather than leave it to the stall watchdog.
        engine::log("CANNOT DO RANGED ATTACK , NO WEAPON");
        routines::doRoundComplete(g);
        co_return;
    }
    const Skill& skill = *g.currentSkill;
    const bool throwing = skill.ID == S::THROW_WEAPON;
    // The bow shot is the default, kept also for a weapon that is neither bow nor gun. A bow uses
    // the skill's own animation only for the special ranged skills.
    std::string anim(A::ATTACK_BOW);
    if (throwing) {
        anim = skill.animUseName;
    } else if (weapon->itemWeaponType == "bow") {
        if (TomeOfSkills::isSpecialRangedSkill(static_cast<int>(skill.ID))) anim = skill.animUseName;
    } else if (weapon->itemWeaponType == "gun") {
        anim = gunAnimation(weapon->ID);
    }
    g.playAnim(anim, 0.25);
    g.myGladiatorObject->playWeaponSound(false);
    co_await engine::delay(0.33);
    // The record may have gone during the wait, and the inventory pointer taken above goes with
    // it, so this check must come before inv is used again.
    if (!g.myGladiatorObject) co_return;
    ArenaServices* screen = skillkit::screenOf(g);
    if (throwing) {
        g.showWeapon(false);
    } else if (weapon->ID == AUTOCANNON && screen && g.weaponNode) {
        screen->doEffect("shockwave", g.weaponNode->getGlobalPosition(), 4);
    }
    // Read again after the wait because the weapon in hand may have changed meanwhile. With none
    // left there is no projectile to finish the round, so it is ended here.
    const InventoryItemPtr still = inv->getCurrentWeapon();
    if (still && screen) {
        screen->createProjectile(g.weaponNode, &g, still, g.myEnemyGladiator);
    } else {
        routines::doRoundComplete(g);
    }
}

// Turns the stored verdict into a visible result: works out damage, picks the animation, waits for
// the contact, then calls doDefend or doAttackSuccess and ends the round. Damage is computed
// before the wait and passed along, so changes during the swing do not alter it.
engine::Task<> doNormalAttack(Gladiator& g) {
    Gladiator* enemy = g.myEnemyGladiator;
    if (!g.currentSkill || !g.myGladiatorObject || !enemy || !enemy->myGladiatorObject) {
        routines::doRoundComplete(g);
        co_return;
    }
    // The opponent may leave the scene during the waits below; after them it is reached through
    // this handle, which is tested for null, and not through the raw pointer.
    engine::NodeHandle<Gladiator> enemyHandle(enemy);
    GladiatorObject& record = *g.myGladiatorObject;
    const Skill& skill = *g.currentSkill;
    // With no verdict stored, the attack counts as defended.
    bool defended = g.lastAttackDefended.value_or(true);
    double damage = TomeOfSkills::getSkillDamage(*g.currentSkill, record, enemy->myGladiatorObject.get());
    if (TomeOfSkills::isElementalSkill(static_cast<int>(skill.ID))) {
        if (!skill.element.empty()) record.lastElement = skill.element;
        // The talent amount works as a percentage against the second die: with an amount of 15, a
        // diceRoll2 of 15 or less doubles the damage and 16 does not.
        const double vortex = record.getTalentAmount(TomeOfTalents::VORTEX).first;
        if (vortex > 0 && static_cast<double>(g.diceRoll2) <= vortex) {
            g.doSpecialBonusProcced("VORTEX");
            damage *= 2;
        }
    }
    ArenaServices* screen = skillkit::screenOf(g);
    const bool outOfRange = !skill.uniqueSkill && skill.skillRange == "melee" && screen && !screen->inMeleeRange();

    std::string animName = skill.animUseName.empty() ? std::string("ATTACK_MEDIUM") : skill.animUseName;
    if (startsWithAttack(animName) && skill.ID != S::ATTACK_LEAP) {
        // In multiplayer the shared roll is used so that both sides draw the same target area;
        // offline a private roll will do.
        const std::int64_t roll =
            screen && screen->checkIsMultiplayer() ? RC::commonDiceRoll() : RC::randomBetween(1, 100);
        // The drawn area replaces the skill's own animation.
        std::string_view ownAnim = skill.animUseName;
        if (g.attackArea == "all") {
            static constexpr const char* areas[] = {"legs", "arms", "torso", "head"};
            // Splits 1 to 100 into four equal parts: 1-25 legs, 26-50 arms, 51-75 torso, 76-100
            // head. A roll of 51 gives 50 / 25 = 2, the torso. The clamp keeps the index inside
            // the table for a roll outside that range.
            const auto quarter = static_cast<std::size_t>(std::clamp<std::int64_t>((roll - 1) / 25, 0, 3));
            ownAnim = {};
            g.attackArea = areas[quarter];
        }
        const std::string area = g.attackArea.value_or("");
        if (screen) {
            screen->showDebugInfo(record.characterName + " " + skill.skillName + " " + std::to_string(roll) + " " +
                                  area);
            const std::string areaKey = engine::utf8::asciiUpper(area);
            screen->doFightLog(engine::tr(skill.skillName) + " : " + TitleCase::capitalised(engine::tr(areaKey)), &g);
        }
        const InventorySystem* inv = record.myInventory.get();
        int variant = 1;
        std::string insert;
        // The first match wins, so dual wielding goes before the sonic and two-handed sets. These
        // three keep variant 1; only the plain swing draws among several variants.
        if (inv && inv->hasDualWieldingEquipped()) insert = "Dual";
        else if (inv && inv->hasSonicWeaponEquipped()) insert = "SonicWeapon";
        else if (inv && inv->hasTwoHandedWeaponEquipped()) insert = "TwoHanded";
        else variant = static_cast<int>(RC::randomBetween(1, GladiatorAnimations::SWING_VARIANTS));
        // Aimed attacks swing at their own area, and a skill's complete name is kept: the
        // literal composition gave names no rig has ("ATTACK_MEDIUM2", "AttackTorso12").
        animName = GladiatorAnimations::attackSwingName(ownAnim, area, insert, variant);
        // Overrides the name composed above. The draw of 1 to 3 is shifted by one to index the
        // table.
        if (bears(&g, SE::COLOSSUS)) {
            static constexpr std::string_view colossus[] = {A::COLOSSUS_HIT_1, A::COLOSSUS_HIT_2, A::COLOSSUS_HIT_3};
            animName = colossus[RC::randomBetween(1, 3) - 1];
        }
        const bool dual = inv && inv->hasDualWieldingEquipped();
        // Comes after the other choices because a missing arm rules out whatever swing they
        // picked. The fighter strikes with what is left: shield arm, then head if both legs are
        // gone, then back leg, then front leg. A dual wielder who lost only the weapon arm keeps
        // the normal swing.
        if (record.lostBothArms || (record.lostWeaponArm && !dual)) {
            if (!record.lostShieldArm) animName = A::ATTACK_SHIELD_ARM;
            else if (record.lostBothLegs) animName = A::HEADBUTT;
            else if (!record.lostBackLeg) animName = A::KICK_BACK;
            else if (!record.lostFrontLeg) animName = A::KICK_FRONT;
            // Such an improvised blow does a quarter of the damage, for example 40 becomes 10.
            damage /= 4;
        }
    }

    const bool ranged = rangedEquipped(&g);
    // Being out of range overrules a stored hit. Otherwise a fighter holding a ranged weapon plays
    // no swing here, since doRangedAttack has already played the shot.
    if (outOfRange) {
        defended = true;
        g.playAnim(animName, 0.25);
    } else if (!ranged) {
        g.playAnim(animName, 0.25);
        record.playWeaponSound(false);
    }
    if (skill.ID == S::ATTACK_POWER || skill.ID == S::ATTACK_LEAP) RC::playSFX("WhooshPower");
    else if (skill.ID == S::ATTACK_MEDIUM) RC::playSFX("WhooshMedium");
    else if (skill.ID == S::ATTACK_QUICK) RC::playSFX("WhooshQuick");
    if (RC::coinFlip(0.2)) {
        record.playVocalSound("Grunt", 0);
    } else {
        RC::playSFX("Whoosh");
    }

    if (defended) {
        // Gives the swing time to reach the opponent. A projectile has already arrived, so its
        // result shows at once.
        if (!ranged) co_await engine::delay(0.25);
        if (!g.myGladiatorObject) co_return;
        screen = skillkit::screenOf(g);
        if (screen) screen->doVisualFX(SpecialFX::effects::MISSED_FLASH, &g);
        const double units = g.myGladiatorObject->spiritUnits;
        const double m = static_cast<double>(g.missesInARow);
        // A miss costs spirit, and more as the streak grows. With 10 units, the first miss takes
        // 10 * (0.25 + 0.1) = 3.5 and the third takes 10 * (0.5 + 0.3) = 8.
        g.tallyUpSpirit(-(g.missesInARow > 1 ? units * (0.5 + 0.1 * m) : units * (0.25 + 0.1 * m)));
        if (Gladiator* defender = enemyHandle.get()) doDefend(*defender, g.currentSkill);
        // Not awaited, so the return to the standing pose overlaps the wait and the end of the
        // round below.
        standAfter(g, 0.8);
    } else {
        if (!ranged) co_await engine::delay(0.25);
        if (!g.myGladiatorObject) co_return;
        doAttackSuccess(g, damage);
    }
    // A skill with its own on-hit effect gets 1.75 seconds before the round ends, so the effect
    // has time to play. The longer wait applies after a miss too, because only the presence of the
    // effect is tested.
    co_await engine::delay(g.nextFunctionAfterAttack ? 1.75 : 0.25);
    routines::doRoundComplete(g);
}

void doAttackSuccess(Gladiator& g, double dmg) {
    Gladiator* enemy = g.myEnemyGladiator;
    if (!enemy || !g.myGladiatorObject) return;
    // The skill routine's own on-hit effect replaces the standard result.
    if (g.nextFunctionAfterAttack) {
        g.nextFunctionAfterAttack(g);
    } else {
        const double units = g.myGladiatorObject->spiritUnits;
        const double h = static_cast<double>(g.hitsInARow);
        // Mirrors the loss on a miss, but steeper from the second hit in a row: with 10 units, a
        // streak of 1 gives 3.5 and a streak of 3 gives 10 * (1 + 0.3) = 13.
        g.tallyUpSpirit(g.hitsInARow > 1 ? units * (1 + 0.1 * h) : units * (0.25 + 0.1 * h));
        routines::doTakeDamage(*enemy, g.currentSkill, dmg);
    }
    standAfter(g, 0.08);
    teammateReactAfter(g, 1.08, true);
}

// Here g is the defender, and the attacker is found through its myEnemyGladiator. Purely the look
// and sound of a defence: no damage is dealt and no verdict is changed.
void doDefend(Gladiator& g, const std::shared_ptr<Skill>& enemyCurrentSkill) {
    if (!g.myGladiatorObject) return;
    const Gladiator* attacker = g.myEnemyGladiator;
    // Taken from the attacker and not from the skill, because the swing may have drawn a definite
    // area in place of "all".
    const std::string area = attacker && attacker->attackArea ? *attacker->attackArea : "";
    std::string anim = "Defend" + TomeOfSkills::getAnimName(area) + "1";
    const std::string element = enemyCurrentSkill ? enemyCurrentSkill->element : "physical";
    const bool physical = element == "physical" || element == "none";
    ArenaServices* screen = skillkit::screenOf(g);
    const bool outOfRange =
        enemyCurrentSkill && enemyCurrentSkill->skillRange == "melee" && screen && !screen->inMeleeRange();
    const InventorySystem* inv = g.myGladiatorObject->myInventory.get();
    // First match wins: immunity has its own pose, and an attack that falls short or meets an
    // essence shield leaves the fighter idle. A held shield is raised only against physical blows,
    // and the flag set there steers the sound and the splat below.
    if (bears(&g, SE::IMPERVIOUS)) {
        anim = A::ROCK_OF_AGES;
    } else if (outOfRange) {
        anim = A::IDLE;
    } else if (bears(&g, SE::ESSENCE_SHIELD)) {
        anim = A::IDLE;
    } else if (physical && inv && inv->hasShieldEquipped()) {
        g.shieldBlockedAttack = true;
        anim = A::SHIELD_BLOCK_QUICK;
    }
    g.playAnim(anim, 0.2);
    if (!outOfRange && screen) screen->doScreenShake(TomeOfKnowledge::shakeSizes::SMALL);

    using DL = DamageTypes::damageLevels;
    // Stands for elements other than physical, "none" and sonic; the branches below replace it for
    // the rest.
    std::string_view kind = DL::RESISTED;
    if (physical) {
        if (outOfRange) {
            kind = DL::DODGED;
            if (RC::coinFlip(0.3)) {
                g.doFacialExpression(ExpressionTypes::eyes::FUNNY, ExpressionTypes::mouth::LAUGH);
                g.myGladiatorObject->playVocalSound("Laugh", 0);
            }
            RC::playSFX("Whoosh");
        } else if (g.shieldBlockedAttack) {
            kind = DL::BLOCKED;
            RC::playSFX("ShieldBlock");
        } else if (inv && inv->hasRangedWeaponEquipped()) {
            kind = DL::DODGED;
            RC::playSFX("Whoosh");
        } else {
            kind = DL::PARRIED;
            g.myGladiatorObject->playWeaponSound(true);
        }
    } else if (element == "sonic") {
        kind = DL::IGNORED;
        RC::playSFX("Whoosh");
    } else {
        RC::playSFX("Whoosh");
    }
    if (screen) {
        DamageSplatInfo splat;
        // A value of 0 makes the splat report the kind of defence instead of an amount of damage.
        splat.value = 0;
        splat.level = kind;
        splat.element = element;
        splat.diceRoll = g.diceRoll;
        screen->doDamageSplat(&g, splat);
    }
    standAfter(g, 0.33);
}

bool checkArcaneFuryThreshold(const Gladiator& g) {
    if (!g.myGladiatorObject) return false;
    const GladiatorObject& record = *g.myGladiatorObject;
    const double amount = talentAmount(&g, TomeOfTalents::ARCANE_FURY);
    // The talent amount is the percentage of maximum essence that must still be there: with a
    // maximum of 200 and an amount of 75, the threshold is met from 150 upwards.
    return amount > 0 && record.currentEssence >= record.maxEssence * amount / 100;
}

bool isInAttackRange(const Gladiator& g) {
    const ArenaServices* screen = skillkit::screenOf(g);
    const bool melee = screen && screen->inMeleeRange();
    const bool ranged = g.myGladiatorObject && g.myGladiatorObject->myInventory &&
                        g.myGladiatorObject->myInventory->hasRangedWeaponEquipped();
    // True when exactly one of the two holds: a ranged weapon needs distance, any other needs
    // melee range. An archer standing next to the opponent is therefore not in range. Without a
    // screen the distance counts as not melee.
    return ranged != melee;
}

}  // namespace game::routines
