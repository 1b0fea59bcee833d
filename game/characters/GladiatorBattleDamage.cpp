/*
 * Resolves a blow on the fighter who receives it. In doTakeDamage, this is the victim and
 * myEnemyGladiator the striker, whose talents and streak shape the amount. The blow is graded, may
 * be stopped by a protective effect, is raised by talents, passes through armour, and then changes
 * health, spirit and limbs. The level string is rewritten on the way and steers limb loss, blood
 * and knockback, so the order of the steps matters. The other functions carry the follow-ups, such
 * as death, status effects and weapon runes.
 */
#include "game/characters/Gladiator.h"

#include "engine/core/NodeHandle.h"
#include "engine/core/Translation.h"
#include "game/battle/ArenaServices.h"
#include "game/battle/BattleAI.h"
#include "game/characters/DamageLevel.h"
#include "game/characters/GladiatorObject.h"
#include "game/characters/InventorySystem.h"
#include "game/characters/RecordContext.h"
#include "game/characters/StatusEffectSystem.h"
#include "game/tomes/Achievements.h"
#include "game/tomes/Animations.h"
#include "game/tomes/ArenaRules.h"
#include "game/tomes/DamageTypes.h"
#include "game/tomes/ExpressionTypes.h"
#include "game/tomes/SpecialFX.h"
#include "game/tomes/TomeOfArtefacts.h"
#include "game/tomes/TomeOfKnowledge.h"
#include "game/tomes/TomeOfSkills.h"
#include "game/tomes/TomeOfStatusEffects.h"
#include "game/tomes/TomeOfTalents.h"
#include "game/utils/TitleCase.h"

#include <algorithm>
#include <cmath>

namespace game {

namespace {

using S = TomeOfSkills::skills;
using SE = TomeOfStatusEffects::statusEffectTypes;
using T = TomeOfTalents;
using L = DamageTypes::damageLevels;
using RC = RecordContext;
using Shake = TomeOfKnowledge::shakeSizes;

bool bears(const Gladiator* g, std::string_view effect) {
    return g && g->myGladiatorObject && g->myGladiatorObject->myStatusEffects &&
           g->myGladiatorObject->myStatusEffects->checkForStatusEffect(effect) > 0;
}

// A missing fighter or record gives 0, which callers read as not having the talent.
double talentOf(const Gladiator* g, std::int64_t talent) {
    return g && g->myGladiatorObject ? g->myGladiatorObject->getTalentAmount(talent).first : 0.0;
}

// A talent that fires when a roll is at most its amount; never without the talent.
bool procs(const Gladiator* g, std::int64_t talent, std::int64_t roll) {
    // An amount of 15 fires on rolls 1 to 15 and not on 16, which is a 15 percent chance on a roll
    // from 1 to 100.
    const double amount = talentOf(g, talent);
    return amount > 0 && static_cast<double>(roll) <= amount;
}

// The victim must have a record, as it is read without a check; doTakeDamage has made sure of that
// before calling.
void stun(Gladiator& victim) {
    if (auto* effects = victim.myGladiatorObject->myStatusEffects.get())
        effects->addStatusEffectByName(SE::STUNNED, true, 2, 1);
}

}  // namespace

// Called on the victim: it gathers the attacker's skill, talents and critical chance together with
// the victim's own diceRoll, and gradeDamage does the grading. It also resets grievousThreshold,
// which doTakeDamage compares with the attacker's roll afterwards, so the grading has to come
// first. Without an attacker the blow counts as physical and the attacker inputs keep their
// defaults.
DamageGrade Gladiator::getDamageLevel(double damageAmt) {
    grievousThreshold = 2;
    DamageLevelInputs in;
    in.damage = damageAmt;
    in.allHitsCritical = RC::dailyRulesContain(ArenaRules::arenaRules::RULE_ALL_HITS_CRITICAL);
    Gladiator* attacker = myEnemyGladiator;
    const Skill* skill = attacker ? attacker->currentSkill.get() : nullptr;
    in.element = skill ? std::string_view(skill->element) : std::string_view("physical");
    in.quickAttack = skill && skill->ID == S::ATTACK_QUICK;
    in.roll = diceRoll;
    if (attacker && attacker->myGladiatorObject) {
        in.criticalChance = attacker->myGladiatorObject->getCriticalHitChance(myGladiatorObject.get());
        in.attackerBattleRage = bears(attacker, SE::BATTLE_RAGE);
        const double valour = talentOf(attacker, T::HEART_OF_VALOUR);
        // The talent's amount is a health limit here: with 25 it counts once the attacker's health
        // percentage is 25 or lower.
        in.heartOfValour = valour > 0 && attacker->myGladiatorObject->getHealthPercent() <= valour;
    }
    const DamageGrade grade = gradeDamage(in);
    if (grade.heartOfValourProcced) RC::playSFX("HeartOfValour");
    return grade;
}

bool Gladiator::checkCanBeCriticalHit(const Skill& cSkill) const {
    if (RC::dailyRulesContain(ArenaRules::arenaRules::RULE_ALL_HITS_CRITICAL)) return true;
    return cSkill.element == "physical" || cSkill.element == "sonic";
}

// The skill is held by shared pointer so that it outlives the waits below even if the attacker
// moves on to another one. The amt parameter stays untouched, because the case where armour stops
// everything needs the original figure again.
engine::Task<> Gladiator::doTakeDamage(std::shared_ptr<Skill> enemyCurrentSkill, double amt) {
    if (!myGladiatorObject || !enemyCurrentSkill) co_return;
    GladiatorObject& g = *myGladiatorObject;
    const Skill& skill = *enemyCurrentSkill;
    // The raw attacker pointer is good only until the next wait. After one, the handle is asked
    // again and may give null, so the later code tests for a missing attacker.
    engine::NodeHandle<Gladiator> attackerHandle(myEnemyGladiator);
    Gladiator* attacker = myEnemyGladiator;
    GladiatorObject* a = attacker ? attacker->myGladiatorObject.get() : nullptr;
    ArenaServices* screen = services();
    const bool multiplayer = screen && screen->checkIsMultiplayer();
    const bool physical = skill.element == "physical";
    const std::int64_t attackerHits = attacker ? attacker->hitsInARow : 0;

    double damage = amt;
    // Both halvings can apply, each rounding up: 25 becomes 13 and then 7.
    if (bears(this, SE::UNYIELDING)) damage = std::ceil(damage * 0.5);
    if (bears(attacker, SE::ANGUISHED)) damage = std::ceil(damage * 0.5);
    const std::string area = attacker && attacker->attackArea ? *attacker->attackArea : "torso";
    const std::string damageAnim = "Damage" + TomeOfSkills::getAnimName(area) + "1";
    playAnim(damageAnim, 0.2);

    const DamageGrade grade = getDamageLevel(damage);
    damage = grade.damage;
    // The graded amount before any talent bonus, kept for skills that bypass armour.
    const double levelAmount = damage;
    std::string level(grade.level);

    // The bonus grows with the streak: three hits in a row with a talent amount of 5 add 15
    // percent, so 100 becomes 115. The number passed with the sound climbs from 1.1 at two hits to
    // 1.4 at five and stays there.
    if (physical && attackerHits > 1 && talentOf(attacker, T::ULTIMATE_WARRIOR) > 0) {
        damage = RC::addPercent(damage, static_cast<double>(attackerHits) * talentOf(attacker, T::ULTIMATE_WARRIOR));
        RC::playSFX("UltimateWarrior", 0.9 + 0.1 * static_cast<double>(std::min<std::int64_t>(attackerHits, 5)));
    }
    double shown = damage;
    damageLevel = level;
    std::string extraText;

    // A detonating fighter ignores the blow altogether. The Impervious case below also loses no
    // health, but the skill's status effect is still tried on it.
    if (detonateTurnsLeft > 0) {
        RC::playSFX("Immune");
        if (screen) screen->doStatusSplat(this, SE::DETONATING);
        standStill();
        co_return;
    }
    if (bears(this, SE::IMPERVIOUS)) {
        RC::playSFX("Immune");
        standStill();
        doCheckTakeDamageStatusEffects(&skill);
        co_return;
    }
    // The graded amount goes to changeHealthValue directly, so armour and the talents further down
    // play no part in a shielded blow.
    if (bears(this, SE::ESSENCE_SHIELD)) {
        g.changeHealthValue(-damage);
        if (screen) {
            DamageSplatInfo splat;
            splat.value = -damage;
            splat.splatTex = "essenceSplat";
            splat.element = skill.element;
            screen->doDamageSplat(this, splat);
        }
        RC::playSFX("EssenceOrbHit");
        standStill();
        doCheckTakeDamageStatusEffects(&skill);
        co_return;
    }

    // This raises only the level and leaves the amount as it is. The level alone is enough to open
    // the spirit and limb loss steps further down.
    if (attacker && attacker->diceRoll > grievousThreshold && bears(attacker, SE::BATTLE_RAGE) &&
        checkCanBeCriticalHit(skill)) {
        level = L::CRITICAL;
    }
    if (physical && talentOf(attacker, T::ARCANE_FURY) > 0 && attacker->arcaneFuryThreshold) {
        RC::playSFX("AlteredReality");
    }

    bool instantKill = false;
    const bool taunt = TomeOfSkills::isSpecialTauntSkill(static_cast<int>(skill.ID));
    if (skill.element == "sonic" || taunt) {
        // Trickster tests the attacker's second roll, while Virtuoso and Guitar God test the
        // victim's, so a doubled taunt does not make the other two more likely.
        if (taunt && attacker && procs(attacker, T::TRICKSTER, attacker->diceRoll2)) {
            attacker->doSpecialBonusProcced("TRICKSTER");
            damage *= 2;
        }
        // A proc needs a talent amount above 0, which needs an attacker with a record, so attacker
        // and a are used here without null checks.
        if (procs(attacker, T::VIRTUOSO, diceRoll2)) {
            a->playVocalSound("Laugh", 0);
            attacker->doFacialExpression(ExpressionTypes::eyes::ANGRY, ExpressionTypes::mouth::LAUGH);
            // The victim's rank sets a minimum share of its health. With 1000 maximum health that
            // is 100, 200 or 250 for the ranks tested, and the whole 1000 for anyone else outside
            // multiplayer. Taking the larger value keeps a blow that was already stronger.
            const double most = g.maxHealth;
            if (g.checkIsUltratusOmega()) {
                damage = std::max(damage, RC::returnPercent(most, 10));
            } else if (g.checkIsGrandChampion()) {
                damage = std::max(damage, RC::returnPercent(most, 20));
            } else if (g.checkIsArenaChampion() || multiplayer) {
                damage = std::max(damage, RC::returnPercent(most, 25));
            } else {
                instantKill = true;
                damage = most;
            }
            level = L::CRITICAL;
            if (screen) {
                screen->doVisualFX(SpecialFX::effects::WARRIOR_STRIKE, this);
                auto at = getPosition();
                at.y -= 200;
                screen->doEffect("shockwave", at, 3);
            }
            RC::playSFX("GuitarVirtuoso");
        } else if (procs(attacker, T::GUITAR_GOD, diceRoll2)) {
            stun(*this);
            if (screen) screen->doVisualFX(SpecialFX::effects::KNIGHTLY_RESOLVE, attacker);
            RC::playSFX("GuitarStun");
        }
    }
    if (skill.ID < 1300 && !physical && skill.element != "sonic" && procs(attacker, T::WILD_MAGIC, diceRoll2)) {
        RC::playSFX("WildMagic");
        damage = RC::addPercent(damage, 50);
        if (screen) screen->doVisualFX(SpecialFX::effects::WILD_MAGIC, this);
    }
    // The figure for the splat and the achievements is tracked apart from damage. When armour took
    // part it keeps this value from before the absorption, while damage goes on with what is left.
    shown = damage;

    ArmourAbsorption armour;
    bool armourHitFirst = false;
    if (skill.bypassArmour) {
        // Bonuses do not reach through; an instant kill still does.
        if (!instantKill) damage = levelAmount;
        shown = damage;
        armour = {damage, "", ""};
    } else {
        armour = checkArmourAbsorbed(&skill, damage);
        damage = armour.damageLeft;
        // This is read after the absorption, so it asks whether armour remains. A piece broken by
        // this blow sets the flag as well and uses up the rest of the blow; only an instant kill
        // still reaches health.
        armourHitFirst = g.getArmourValue() > 0;
        if (!armour.broken.empty()) {
            armourHitFirst = true;
            damage = 0;
        }
    }

    co_await engine::delay(0.1);
    // The record may be gone after the wait, and the attacker, its record and the arena are all
    // looked up anew before anything is changed.
    if (!myGladiatorObject) co_return;
    attacker = attackerHandle.get();
    a = attacker ? attacker->myGladiatorObject.get() : nullptr;
    screen = services();

    const double units = g.spiritUnits;
    bool lostLimb = false;
    std::string limbText;
    if (damage > 0 || instantKill) {
        if (instantKill) {
            // Absorption may have lowered the amount, or a broken piece set it to 0, so full
            // health is put back for the kill.
            damage = g.maxHealth;
            level = L::CRITICAL;
        }
        // The bonus comes after armour and so enlarges only what got through. A blow with no
        // attacker record or inventory receives it too.
        if (!a || !a->myInventory || a->myInventory->getCurrentWeaponType() == "sword") {
            damage = RC::addPercent(damage, TomeOfArtefacts::weaponSpecialBonus);
        }
        if (!armourHitFirst) shown = damage;
        g.changeHealthValue(-damage);
        // The level is tested before a death below turns it into YIELD or FATAL, so a deadly
        // critical still costs spirit and can still take a limb. With 10 spirit units a critical
        // costs 10 and a grievous blow 20.
        if (level == L::CRITICAL || level == L::GRIEVOUS) {
            tallyUpSpirit(level == L::GRIEVOUS ? -2 * units : -units);
            LimbLossInputs in;
            in.level = level;
            in.skillRange = skill.skillRange;
            in.multiplayer = multiplayer;
            in.commonRoll = RC::commonDiceRoll();
            in.victimRoll2 = diceRoll2;
            in.trainingDummy = g.isTrainingDummy;
            in.primalRage = talentOf(attacker, T::PRIMAL_RAGE) > 0;
            in.allowLimbLoss = RC::allowLimbLoss();
            // The decision function draws through this callback, so its extra rolls come from the
            // battle's own random source.
            const LimbLossDecision limb = decideLimbLoss(in, [](std::int64_t lo, std::int64_t hi) {
                return RC::battleRandomBetween(lo, hi);
            });
            lostLimbChance = limb.draw;
            if (limb.sever) {
                auto [text, limbArea] = doLoseLimb(&skill, limb.side);
                limbText = text;
                // The shadow is given the same side and area, so its outline loses the same limb
                // as the fighter.
                if (myShadow && !isShadow) (void)myShadow->doLoseLimb(&skill, limb.side, limbArea);
            }
            // A limb counts as lost only if doLoseLimb returned a text. The death animation and
            // the choice of label rely on this.
            lostLimb = !limbText.empty();
        } else if (attackerHits > 1) {
            // Lighter blows wear spirit down only in a streak: with 10 units and three hits in a
            // row the loss is 10 times 0.8, or 8. The armour case below uses half of that, 4.
            tallyUpSpirit(-units * (0.5 + 0.1 * static_cast<double>(attackerHits)));
        }
        g.playDamageSound();
        if (!g.checkIsDead()) {
            g.playVocalSound("Hurt", 15);
        } else {
            // From here the level tells how the fight ends for this fighter and no longer how hard
            // the blow was.
            level = g.checkCanYield() ? L::YIELD : L::FATAL;
        }
        flashColour();
        if (!armour.broken.empty()) {
            level = L::ARMOUR_AND_REGULAR;
            RC::playSFX("Armour_Broke");
        }
        doEmotion(ExpressionTypes::emotions::PAIN);
    } else {
        if (attackerHits > 1) tallyUpSpirit(-units * (0.25 + 0.05 * static_cast<double>(attackerHits)));
        flashColour();
        // Armour stopped everything, yet the original amount is put back so that the follow-ups
        // requiring more than 1 damage still run. A blow of 30 that was fully absorbed can still
        // poison or stun.
        damage = amt;
        level = L::ARMOUR;
        doEmotion(ExpressionTypes::emotions::ANGRY);
        g.playDamageArmourSound();
        if (RC::coinFlip(0.3)) g.playVocalSound("Grunt", 0);
    }
    damageLevel = level;

    // Just one label fits on the splat. A broken piece comes first unless a limb was lost, then
    // damaged armour, then the limb.
    if (!armour.broken.empty() && !lostLimb) {
        extraText = TitleCase::capitalised(armour.broken) + " " + TitleCase::capitalised(engine::tr("BROKEN"));
    } else if (!armour.damaged.empty()) {
        extraText = armour.damaged;
    } else {
        extraText = limbText;
    }
    if (screen) screen->doScreenShake(Shake::SMALL);

    // A skill can push by itself; grievous and fatal blows push whatever the skill says, but a
    // yield does not.
    bool knockback = skill.knockback;
    int bloodSize = Shake::SMALL;
    if (level == L::CRITICAL) {
        bloodSize = Shake::BIG;
    } else if (level == L::GRIEVOUS || level == L::FATAL) {
        bloodSize = Shake::HUGE;
        knockback = true;
    }
    // Each limit is tested separately, so a blow showing 1200 earns the awards for 1000, 500 and
    // 100 together. The shown figure counts, which may include what armour absorbed.
    if (!g.checkIsPlayer()) {
        if (shown > 2500) RC::doAchievement(Achievements::acArray::ACH_DAMAGE_2500);
        if (shown > 1000) RC::doAchievement(Achievements::acArray::ACH_DAMAGE_1000);
        if (shown > 500) RC::doAchievement(Achievements::acArray::ACH_DAMAGE_500);
        if (shown > 100) RC::doAchievement(Achievements::acArray::ACH_DAMAGE_100);
    }
    if (screen) {
        screen->doBloodSplat(bloodSize, this, nullptr, true);
        DamageSplatInfo splat;
        splat.value = shown;
        splat.level = level;
        splat.element = skill.element;
        splat.text = extraText;
        splat.diceRoll = diceRoll;
        screen->doDamageSplat(this, splat);
    }
    if (!lostLimb) playAnim(damageAnim, 0.2);
    if (knockback && a) knockBack(1 + a->getKnockbackPower(g));

    // Death is settled before stuns, runes and skill effects are tried, so a fallen fighter
    // receives none of them.
    const bool dead = checkForDeath(lostLimb);
    if (!dead && damage > 1) {
        if (physical) {
            if (procs(attacker, T::CONCUSSIVE_BLOWS, diceRoll2)) {
                if (screen) screen->doVisualFX(SpecialFX::effects::STUNNED_DOTS, this);
                RC::playSFX("ConcussiveBlows");
                stun(*this);
            }
            // The main weapon and the alternative one are each tried for a rune.
            doCheckWeaponStatusEffectProc(false);
            doCheckWeaponStatusEffectProc(true);
        }
        doCheckTakeDamageStatusEffects(&skill);
    }

    if (damage > 1) {
        if (skill.element == "sonic" && talentOf(attacker, T::CAPTIVATION) > 0) {
            doChangeEssence(-(1 + RC::returnPercent(g.maxEssence, talentOf(attacker, T::CAPTIVATION))), &skill, false);
        }
        // A killing blow no longer has either of these levels, so a fallen fighter gets no heal
        // from this loop. The two talents heal separately: at 200 maximum health, 10 in each gives
        // 21 twice.
        const bool heavy = level == L::CRITICAL || level == L::GRIEVOUS;
        for (std::int64_t talent : {T::EXCELSIOR, T::SOLAR_TECH}) {
            if (!heavy || talentOf(this, talent) <= 0) continue;
            co_await engine::delay(0.3);
            if (!myGladiatorObject) co_return;
            RC::playSFX("Excelsior");
            doHeal(1 + RC::returnPercent(g.maxHealth, talentOf(this, talent)));
        }
        const bool elemental = TomeOfSkills::isElementalSkill(static_cast<int>(skill.ID));
        if (elemental && talentOf(attackerHandle.get(), T::BLOOD_MAGIC) > 0) {
            co_await engine::delay(0.3);
            // The caster may have left during the wait. The heal is a share of the shown figure,
            // so armour on the victim does not reduce it.
            if (Gladiator* caster = attackerHandle.get()) {
                caster->doHeal(1 + RC::returnPercent(shown, talentOf(caster, T::BLOOD_MAGIC)), nullptr, "BLOOD_MAGIC");
            }
        }
    }
    teammateReactAfter(1.0, false);
}

// True means the fighter is dead, not that a death was just started: once the battle is over it
// still answers true but plays no second death.
bool Gladiator::checkForDeath(bool lostLimb) {
    if (!myGladiatorObject || !myGladiatorObject->checkIsDead()) return false;
    if (battleOver) return true;
    doDeath(lostLimb && lostLimbAnimName ? *lostLimbAnimName : std::string(Animations::animNames::DEATH1));
    return true;
}

void Gladiator::doCheckWeaponStatusEffectProc(bool getAltWeapon) {
    const Gladiator* attacker = myEnemyGladiator;
    const GladiatorObject* a = attacker ? attacker->myGladiatorObject.get() : nullptr;
    if (!a || !a->myInventory) return;
    const InventoryItemPtr weapon = a->myInventory->getCurrentWeapon(getAltWeapon);
    if (!weapon) return;
    const auto [chance, element] = a->getBonusRunicEffectChance(*weapon);
    if (chance <= 0) return;
    const ArenaServices* screen = services();
    // A roll below the chance lets the rune work, so with 30 a 29 passes and a 30 fails.
    // Multiplayer uses the common roll turned round: 80 becomes 20 and passes.
    const double roll = screen && screen->checkIsMultiplayer() ? 100.0 - RC::commonDiceRoll()
                                                               : static_cast<double>(RC::randomBetween(0, 100));
    if (roll >= chance) return;
    // Only the element matters here: the bare skill lets a rune pass through the same immunity and
    // effect checks as a real one.
    Skill rune;
    rune.ID = 0;
    rune.skillID = 0;
    rune.skillName = TitleCase::capitalised(element, "");
    rune.element = element;
    rune.targetSelf = false;
    doCheckTakeDamageStatusEffects(&rune);
}

// Without a skill argument the attacker's current skill is used. An immune fighter just returns to
// its stance.
engine::Task<> Gladiator::doCheckTakeDamageStatusEffects(const Skill* skill) {
    const Gladiator* attacker = myEnemyGladiator;
    if (!skill && attacker) skill = attacker->currentSkill.get();
    if (!skill || !myGladiatorObject || !myGladiatorObject->myStatusEffects) co_return;
    // The effect is built from the skill before the wait below. Nothing after that wait may read
    // the skill, because the rune check passes the address of a local that is gone by then.
    const StatusEffect effect = TomeOfStatusEffects::getStatusEffect(*skill);
    StatusEffectSystem& effects = *myGladiatorObject->myStatusEffects;
    if (effects.checkImmunity(effect.statusEffectType)) {
        standStill();
        co_return;
    }
    // An amount of 0 still applies and -1 does not. Effects not marked negative are never put on
    // the struck fighter here.
    if (effect.amt > -1 && effect.negativeEffect) {
        effects.addStatusEffect(effect);
        co_await engine::delay(0.33);
    }
    standStill();
}

}  // namespace game

namespace game {

engine::Task<> Gladiator::doSpecialBonusProcced(std::string /*talentName*/) {
    co_await engine::delay(0.5);
    if (ArenaServices* screen = services()) screen->showSpecialBonusProcced(this);
    RC::playSFX("AlteredReality");
}

void Gladiator::standStill() { doStanding(); }

engine::Task<> Gladiator::doSecondWinded() {
    if (ArenaServices* screen = services()) screen->doStatusSplat(this, SE::SECOND_WIND);
    co_await engine::delay(1.0);
    // The arena is looked up a second time because a full second has passed since the splat.
    ArenaServices* screen = services();
    if (screen) {
        screen->doVisualFX(SpecialFX::effects::COLOSSUS, this);
        screen->doFightLog(engine::tr("SECOND_WIND") + " !", this);
    }
    RC::playSFX("SecondWind");
    playAnim("Celebrate4", 0.2);
}

void Gladiator::doSaveGladiator() {
    if (ArenaServices* screen = services()) screen->saveFightersRecord();
}

void Gladiator::knockBack(double amt) { doKnockback(amt); }

}  // namespace game
