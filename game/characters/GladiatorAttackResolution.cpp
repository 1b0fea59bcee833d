/*
 * Carries one attack from the hit roll to the end of the round. calculateAttackSuccess awaits the
 * roll, which leaves its verdict in lastAttackDefended, and then doAttack sends the skill down the
 * ranged or the normal path. The ranged path launches a projectile, while the normal path swings,
 * waits, and either has the enemy defend or applies the hit. Attacker and defender share state
 * through the members of the two gladiators, such as diceRoll and attackArea, so the roll must
 * come before the attack and the area must be settled before the defence. The coroutines check
 * their objects again after waits, because a fighter can go away meanwhile.
 */
#include "game/battle/RoundFlow.h"
#include "game/battle/TagTeamMoves.h"
#include "game/characters/Gladiator.h"
#include "game/battle/DamageIntake.h"

#include "engine/core/Log.h"
#include "engine/core/NodeHandle.h"
#include "engine/core/Translation.h"
#include "game/battle/ActionDispatch.h"
#include "game/battle/ArenaServices.h"
#include "game/characters/GladiatorAnimations.h"
#include "game/characters/GladiatorObject.h"
#include "game/characters/InventorySystem.h"
#include "game/characters/RecordContext.h"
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
#include "engine/core/Utf8.h"

#include <algorithm>

namespace game {

namespace {

using S = TomeOfSkills::skills;
using SE = TomeOfStatusEffects::statusEffectTypes;
using A = Animations::animNames;
using L = DamageTypes::damageLevels;
using RC = RecordContext;

bool bears(const Gladiator* g, std::string_view effect) {
    return g && g->myGladiatorObject && g->myGladiatorObject->myStatusEffects &&
           g->myGladiatorObject->myStatusEffects->checkForStatusEffect(effect) > 0;
}

// The length test comes first, so short names never match. Upper-casing lets both "ATTACK_MEDIUM"
// and "AttackTorso1" pass.
bool startsWithAttack(std::string_view animName) {
    if (animName.size() < 6) return false;
    return engine::utf8::asciiUpper(animName.substr(0, 6)) == "ATTACK";
}

// The returned pointer is borrowed from the gladiator's object and null when there is none;
// callers test it before use.
const InventorySystem* inventoryOf(const Gladiator* g) {
    return g && g->myGladiatorObject ? g->myGladiatorObject->myInventory.get() : nullptr;
}

bool rangedEquipped(const Gladiator* g) {
    const InventorySystem* inv = inventoryOf(g);
    return inv && inv->hasRangedWeaponEquipped();
}

std::string_view gunAnimation(std::int64_t weaponID) {
    switch (weaponID) {
        case 10500: case 10501: return A::ATTACK_PHASER;
        case 10502: return A::ATTACK_LASER;
        case 10503: case 10504: return A::ATTACK_MECH_GUN;
        case 10505: return A::ATTACK_CHAIN_GUN;
        case 10506: return A::ATTACK_FLAMETHROWER;
        case 10507: case 10708: return A::ATTACK_AUTOCANNON;
        default: return A::ATTACK_LASER;
    }
}

constexpr std::int64_t AUTOCANNON = 10507;

}  // namespace

// Works out the chance and compares it with the enemy's diceRoll, not the attacker's. A skill
// passed in becomes currentSkill and stays so; a null one keeps the current skill. If a fighter or
// skill is missing, the default HitRoll comes back.
HitRoll Gladiator::rollToHit(bool simulated, std::shared_ptr<Skill> skill) {
    if (skill) currentSkill = std::move(skill);
    HitRoll roll;
    Gladiator* enemy = myEnemyGladiator;
    if (!currentSkill || !myGladiatorObject || !enemy || !enemy->myGladiatorObject) return roll;
    GladiatorObject& defender = *enemy->myGladiatorObject;
    auto [chance, why] = TomeOfSkills::getSkillHitChance(*currentSkill, *myGladiatorObject, &defender, simulated);
    if (defender.currentEssence <= 0) {
        if (simulated) chance += 20;
        // Capping the die makes a defender without essence easier to hit: a die of 85 becomes 20,
        // so any chance of 20 or more now lands.
        enemy->diceRoll = std::min<std::int64_t>(enemy->diceRoll, 20);
        why += "\n" + engine::tr("ENEMY") + " " + engine::tr("NO") + "_" + engine::tr("ESSENCE") + " : +100";
    }
    chance = std::clamp(chance, 0, 100);
    // A die equal to the chance is a hit: at a chance of 60, a die of 60 lands and 61 is defended.
    roll.defended = enemy->diceRoll > chance;
    const ArenaServices* screen = services();
    // A melee skill out of reach fails whatever the die says, unless it is a unique skill. The
    // fizzled mark keeps checkDefended from showing dice that decided nothing.
    if (currentSkill->skillRange == "melee" && !currentSkill->uniqueSkill && screen && !screen->inMeleeRange()) {
        roll.defended = true;
        roll.fizzled = true;
    }
    // Comes last so that it overrides the comparison above. A real roll leaves the chance as
    // computed and forces only the die and the verdict; a preview reports 0 and plays no sound.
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

// The preview: it gives the chance and its explanation without touching the streak counters,
// showing dice or setting lastAttackDefended.
std::pair<int, std::string> Gladiator::checkDefended(bool /*simulated*/, std::shared_ptr<Skill> skill) {
    HitRoll roll = rollToHit(true, std::move(skill));
    return {roll.chance, std::move(roll.why)};
}

// The real roll. It updates the streaks that the spirit formulas read later, and leaves the
// verdict in lastAttackDefended for doNormalAttack.
engine::Task<bool> Gladiator::checkDefended(std::shared_ptr<Skill> skill) {
    const HitRoll roll = rollToHit(false, std::move(skill));
    Gladiator* enemy = myEnemyGladiator;
    if (!currentSkill || !myGladiatorObject || !enemy) {
        // With nothing to roll for, the attack counts as defended, so no damage can follow from
        // it.
        lastAttackDefended = true;
        co_return true;
    }
    const bool person = myGladiatorObject->checkIsPlayer();
    if (roll.defended) {
        ++missesInARow;
        hitsInARow = 0;
        // The counters belong to the attacker, so five misses in a row by a fighter who is not the
        // player are five defences for the player. Testing for exactly 5 awards it once per
        // streak.
        if (!person && missesInARow == 5) RC::doAchievement(Achievements::acArray::ACH_DEFEND_10_TIMES);
    } else {
        missesInARow = 0;
        // Only physical hits lengthen the hit streak; any other hit ends the miss streak and
        // leaves hitsInARow as it was.
        if (currentSkill->element == "physical") {
            ++hitsInARow;
            if (person && hitsInARow == 5) RC::doAchievement(Achievements::acArray::ACH_HIT_10_TIMES);
        }
    }
    if (ArenaServices* screen = services(); screen && !roll.fizzled) {
        screen->showDice(enemy, enemy->diceRoll, !roll.defended);
    }
    co_await engine::nextIdleFrame();
    lastAttackDefended = roll.defended;
    co_return roll.defended;
}

engine::Task<> Gladiator::calculateAttackSuccess() {
    // A throw needs something to throw: refused like any action that cannot be done, so the
    // round never waits for the stall watchdog.
    if (currentSkill && currentSkill->ID == S::THROW_WEAPON) {
        const InventorySystem* inv = inventoryOf(this);
        if (!inv || !inv->getCurrentWeapon()) {
            engine::log("CANNOT DO RANGED ATTACK , NO WEAPON");
            routines::doCannotPerformAction(*this);
            co_return;
        }
    }
    // Must finish before doAttack, which leads to code that reads the stored verdict.
    co_await checkDefended();
    doAttack();
}

void Gladiator::doAttack() {
    if (!currentSkill && myGladiatorObject && myGladiatorObject->mySkills) {
        currentSkill = myGladiatorObject->mySkills->getSkill(S::ATTACK_MEDIUM);
    }
    if (!currentSkill) {
        routines::doRoundComplete(*this);
        return;
    }
    // Copied to the gladiator because doNormalAttack may replace "all" with a drawn area, and the
    // skill itself must keep "all" for its next use.
    attackArea = currentSkill->attackArea;
    if (currentSkill->animUseName.empty()) currentSkill->animUseName = "ATTACK_MEDIUM";
    const Skill& skill = *currentSkill;
    const bool ranged = rangedEquipped(this);
    const bool specialRanged = TomeOfSkills::isSpecialRangedSkill(static_cast<int>(skill.ID));
    // The order of the tests matters. A throw goes the ranged way even without a ranged weapon
    // equipped, and a sonic skill stays normal even with one. After that a ranged weapon claims
    // the special ranged skills and the animations starting with "Attack", except the leap.
    if (skill.ID == S::THROW_WEAPON) {
        doRangedAttack();
    } else if (skill.element == "sonic") {
        doNormalAttack();
    } else if (ranged && specialRanged) {
        doRangedAttack();
    } else if (skill.ID != S::ATTACK_LEAP && startsWithAttack(skill.animUseName) && ranged) {
        doRangedAttack();
    } else {
        doNormalAttack();
    }
}

engine::Task<> Gladiator::doRangedAttack() {
    const InventorySystem* inv = inventoryOf(this);
    const InventoryItemPtr weapon = inv ? inv->getCurrentWeapon() : nullptr;
    if (!weapon || !currentSkill) {
        // Ends the round rather than leave it to the stall watchdog.
        engine::log("CANNOT DO RANGED ATTACK , NO WEAPON");
        routines::doRoundComplete(*this);
        co_return;
    }
    const Skill& skill = *currentSkill;
    const bool throwing = skill.ID == S::THROW_WEAPON;
    // The bow animation is also the fallback: a weapon that is neither bow nor gun keeps it unless
    // it is being thrown.
    std::string anim(A::ATTACK_BOW);
    if (throwing) {
        anim = skill.animUseName;
    } else if (weapon->itemWeaponType == "bow") {
        if (TomeOfSkills::isSpecialRangedSkill(static_cast<int>(skill.ID))) anim = skill.animUseName;
    } else if (weapon->itemWeaponType == "gun") {
        anim = gunAnimation(weapon->ID);
    }
    playAnim(anim, 0.25);
    myGladiatorObject->playWeaponSound(false);
    co_await engine::delay(0.33);
    // The gladiator's object may have been released during the wait.
    if (!myGladiatorObject) co_return;
    ArenaServices* screen = services();
    if (throwing) {
        showWeapon(false);
    } else if (weapon->ID == AUTOCANNON && screen && weaponNode) {
        screen->doEffect("shockwave", weaponNode->getGlobalPosition(), 4);
    }
    // Asked again because the weapon may have changed during the wait. Once a projectile is
    // launched this function no longer ends the round; it does so itself only when there is no
    // weapon or no screen.
    const InventoryItemPtr still = inv->getCurrentWeapon();
    if (still && screen) {
        screen->createProjectile(weaponNode, this, still, myEnemyGladiator);
    } else {
        routines::doRoundComplete(*this);
    }
}

engine::Task<> Gladiator::doNormalAttack() {
    Gladiator* enemy = myEnemyGladiator;
    if (!currentSkill || !myGladiatorObject || !enemy || !enemy->myGladiatorObject) {
        routines::doRoundComplete(*this);
        co_return;
    }
    // The waits below can outlast the enemy, so the defence goes through this handle, which is
    // tested for null before use.
    engine::NodeHandle<Gladiator> enemyHandle(enemy);
    GladiatorObject& g = *myGladiatorObject;
    const Skill& skill = *currentSkill;
    // Without a stored verdict the attack counts as defended.
    bool defended = lastAttackDefended.value_or(true);
    double damage = TomeOfSkills::getSkillDamage(*currentSkill, g, enemy->myGladiatorObject.get());
    if (TomeOfSkills::isElementalSkill(static_cast<int>(skill.ID))) {
        if (!skill.element.empty()) g.lastElement = skill.element;
        const double vortex = g.getTalentAmount(TomeOfTalents::VORTEX).first;
        // The talent amount acts as a percentage against the second die: at 15, a die of 15 or
        // lower doubles the damage and 16 does not.
        if (vortex > 0 && static_cast<double>(diceRoll2) <= vortex) {
            doSpecialBonusProcced("VORTEX");
            damage *= 2;
        }
    }
    ArenaServices* screen = services();
    // The same reach test as in rollToHit, made again because the swing is still played when out
    // of reach, but must not hurt.
    const bool outOfRange = !skill.uniqueSkill && skill.skillRange == "melee" && screen && !screen->inMeleeRange();

    std::string animName = skill.animUseName.empty() ? std::string("ATTACK_MEDIUM") : skill.animUseName;
    if (startsWithAttack(animName) && skill.ID != S::ATTACK_LEAP) {
        const std::int64_t roll = screen && screen->checkIsMultiplayer() ? RC::commonDiceRoll() : RC::randomBetween(1, 100);
        // The drawn area replaces the skill's own animation.
        std::string_view ownAnim = skill.animUseName;
        if (attackArea == "all") {
            static constexpr const char* areas[] = {"legs", "arms", "torso", "head"};
            // Splits 1 to 100 into four equal parts: 1 to 25 legs, 26 to 50 arms, 51 to 75 torso,
            // 76 to 100 head. A roll of 60 gives 59 / 25 = 2, the torso. The clamp keeps the index
            // inside the array for any other roll.
            const auto quarter = static_cast<std::size_t>(std::clamp<std::int64_t>((roll - 1) / 25, 0, 3));
            ownAnim = {};
            // Stored on the gladiator because the enemy's doDefend reads it to choose the matching
            // defence.
            attackArea = areas[quarter];
        }
        const std::string area = attackArea.value_or("");
        if (screen) {
            screen->showDebugInfo(g.characterName + " " + skill.skillName + " " + std::to_string(roll) + " " + area);
            const std::string areaKey = engine::utf8::asciiUpper(area);
            screen->doFightLog(engine::tr(skill.skillName) + " : " + TitleCase::capitalised(engine::tr(areaKey)), this);
        }
        const InventorySystem* inv = g.myInventory.get();
        int variant = 1;
        std::string insert;
        // The first match wins, so dual wielding comes before the other forms. A weapon form keeps
        // variant 1, and only a plain swing draws one of the three.
        if (inv && inv->hasDualWieldingEquipped()) insert = "Dual";
        else if (inv && inv->hasSonicWeaponEquipped()) insert = "SonicWeapon";
        else if (inv && inv->hasTwoHandedWeaponEquipped()) insert = "TwoHanded";
        else variant = static_cast<int>(RC::randomBetween(1, GladiatorAnimations::SWING_VARIANTS));
        // Aimed attacks swing at their own area, and a skill's complete name is kept: the
        // literal composition gave names no rig has ("ATTACK_MEDIUM2", "AttackTorso12").
        animName = GladiatorAnimations::attackSwingName(ownAnim, area, insert, variant);
        if (bears(this, SE::COLOSSUS)) {
            static constexpr std::string_view colossus[] = {A::COLOSSUS_HIT_1, A::COLOSSUS_HIT_2, A::COLOSSUS_HIT_3};
            animName = colossus[RC::randomBetween(1, 3) - 1];
        }
        const bool dual = inv && inv->hasDualWieldingEquipped();
        // Runs after the swing and colossus choices so that it overrides both. A lost weapon arm
        // alone changes nothing for a dual wielder. Whichever limb takes over, the damage is
        // quartered: 40 becomes 10, or 80 becomes 20 after a vortex doubling.
        if (g.lostBothArms || (g.lostWeaponArm && !dual)) {
            if (!g.lostShieldArm) animName = A::ATTACK_SHIELD_ARM;
            else if (g.lostBothLegs) animName = A::HEADBUTT;
            else if (!g.lostBackLeg) animName = A::KICK_BACK;
            else if (!g.lostFrontLeg) animName = A::KICK_FRONT;
            damage /= 4;
        }
    }

    const bool ranged = rangedEquipped(this);
    // Forces a miss and plays the swing without the weapon sound. Within reach, a fighter with a
    // ranged weapon plays no swing here, and so also skips the short wait before the result.
    if (outOfRange) {
        defended = true;
        playAnim(animName, 0.25);
    } else if (!ranged) {
        playAnim(animName, 0.25);
        g.playWeaponSound(false);
    }
    if (skill.ID == S::ATTACK_POWER || skill.ID == S::ATTACK_LEAP) RC::playSFX("WhooshPower");
    else if (skill.ID == S::ATTACK_MEDIUM) RC::playSFX("WhooshMedium");
    else if (skill.ID == S::ATTACK_QUICK) RC::playSFX("WhooshQuick");
    if (RC::coinFlip(0.2)) {
        g.playVocalSound("Grunt", 0);
    } else {
        RC::playSFX("Whoosh");
    }

    if (defended) {
        if (!ranged) co_await engine::delay(0.25);
        if (!myGladiatorObject) co_return;
        // Fetched again, since the pointer taken before the wait may be stale.
        screen = services();
        if (screen) screen->doVisualFX(SpecialFX::effects::MISSED_FLASH, this);
        const double units = myGladiatorObject->spiritUnits;
        const double m = static_cast<double>(missesInARow);
        // Spirit lost grows with the streak: with 10 units, a first miss costs 10 * (0.25 + 0.1) =
        // 3.5 and a third costs 10 * (0.5 + 0.3) = 8. The current miss is already counted.
        tallyUpSpirit(-(missesInARow > 1 ? units * (0.5 + 0.1 * m) : units * (0.25 + 0.1 * m)));
        if (Gladiator* defender = enemyHandle.get()) defender->doDefend(currentSkill);
        standAfter(0.8);
    } else {
        if (!ranged) co_await engine::delay(0.25);
        if (!myGladiatorObject) co_return;
        doAttackSuccess(damage);
    }
    // A skill with its own follow-up holds the round open longer, 1.75 seconds against 0.25,
    // whether the attack hit or not.
    co_await engine::delay(nextFunctionAfterAttack ? 1.75 : 0.25);
    routines::doRoundComplete(*this);
}

void Gladiator::doAttackSuccess(double dmg) {
    Gladiator* enemy = myEnemyGladiator;
    if (!enemy || !myGladiatorObject) return;
    // The skill routine's own on-hit effect replaces the standard result.
    if (nextFunctionAfterAttack) {
        // The follow-up takes over completely: `dmg` is not applied and no spirit is gained here,
        // so it must do both itself if they are wanted.
        nextFunctionAfterAttack(*this);
    } else {
        const double units = myGladiatorObject->spiritUnits;
        const double h = static_cast<double>(hitsInARow);
        // Mirrors the loss on a miss but pays more: with 10 units, a streak of 1 gives 3.5 and a
        // streak of 3 gives 10 * (1 + 0.3) = 13.
        tallyUpSpirit(hitsInARow > 1 ? units * (1 + 0.1 * h) : units * (0.25 + 0.1 * h));
        routines::doTakeDamage(*enemy, currentSkill, dmg);
    }
    standAfter(0.08);
    routines::teammateReactAfter(*this, 1.08, true);
}

// The callers here do not await it, so the return to standing overlaps with whatever they do next.
engine::Task<> Gladiator::standAfter(double seconds) {
    co_await engine::delay(seconds);
    standStill();
}

// Runs on the defender, so myEnemyGladiator is the attacker, whose attackArea picks the defence
// animation. A missing skill is treated as physical.
void Gladiator::doDefend(const std::shared_ptr<Skill>& enemyCurrentSkill) {
    if (!myGladiatorObject) return;
    const Gladiator* attacker = myEnemyGladiator;
    const std::string area = attacker && attacker->attackArea ? *attacker->attackArea : "";
    std::string anim = "Defend" + TomeOfSkills::getAnimName(area) + "1";
    const std::string element = enemyCurrentSkill ? enemyCurrentSkill->element : "physical";
    const bool physical = element == "physical" || element == "none";
    ArenaServices* screen = services();
    const bool outOfRange = enemyCurrentSkill && enemyCurrentSkill->skillRange == "melee" && screen &&
                            !screen->inMeleeRange();
    const InventorySystem* inv = myGladiatorObject->myInventory.get();
    // The first match decides: being impervious beats being out of reach, which beats the essence
    // shield, which beats a carried shield. The block is therefore recorded only when none of the
    // others applies.
    if (bears(this, SE::IMPERVIOUS)) {
        anim = A::ROCK_OF_AGES;
    } else if (outOfRange) {
        anim = A::IDLE;
    } else if (bears(this, SE::ESSENCE_SHIELD)) {
        anim = A::IDLE;
    } else if (physical && inv && inv->hasShieldEquipped()) {
        shieldBlockedAttack = true;
        anim = A::SHIELD_BLOCK_QUICK;
    }
    playAnim(anim, 0.2);
    if (!outOfRange && screen) screen->doScreenShake(TomeOfKnowledge::shakeSizes::SMALL);

    using DL = DamageTypes::damageLevels;
    std::string_view kind = DL::RESISTED;
    if (physical) {
        // Follows a similar order to the animation: out of reach is a dodge, then a shield block,
        // then a dodge for a defender holding a ranged weapon, and a parry for the rest. Skills
        // that are not physical end as resisted, or ignored when sonic.
        if (outOfRange) {
            kind = DL::DODGED;
            if (RC::coinFlip(0.3)) {
                doFacialExpression(ExpressionTypes::eyes::FUNNY, ExpressionTypes::mouth::LAUGH);
                myGladiatorObject->playVocalSound("Laugh", 0);
            }
            RC::playSFX("Whoosh");
        } else if (shieldBlockedAttack) {
            kind = DL::BLOCKED;
            RC::playSFX("ShieldBlock");
        } else if (inv && inv->hasRangedWeaponEquipped()) {
            kind = DL::DODGED;
            RC::playSFX("Whoosh");
        } else {
            kind = DL::PARRIED;
            myGladiatorObject->playWeaponSound(true);
        }
    } else if (element == "sonic") {
        kind = DL::IGNORED;
        RC::playSFX("Whoosh");
    } else {
        RC::playSFX("Whoosh");
    }
    if (screen) {
        DamageSplatInfo splat;
        splat.value = 0;
        splat.level = kind;
        splat.element = element;
        // This fighter's own die, the one rollToHit compared with the attacker's chance.
        splat.diceRoll = diceRoll;
        screen->doDamageSplat(this, splat);
    }
    standAfter(0.33);
}

}  // namespace game
