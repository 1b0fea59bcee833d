// The damage intake: a landed blow graded by the victim's defence roll, through the talents of
// both sides, armour and limbs, to the splat, the death test and what the blow gives back.

#include "game/battle/DamageIntake.h"
#include "game/battle/Healing.h"

#include "engine/core/NodeHandle.h"
#include "engine/core/Translation.h"
#include "game/battle/ArenaServices.h"
#include "game/battle/TagTeamMoves.h"
#include "game/characters/DamageLevel.h"
#include "game/characters/GladiatorObject.h"
#include "game/characters/InventorySystem.h"
#include "game/characters/RecordContext.h"
#include "game/characters/SkillRoutineKit.h"
#include "game/characters/StatusEffectSystem.h"
#include "game/tomes/Achievements.h"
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

namespace game::routines {

namespace {

using SE = TomeOfStatusEffects::statusEffectTypes;
using T = TomeOfTalents;
using L = DamageTypes::damageLevels;
using RC = RecordContext;
using Shake = TomeOfKnowledge::shakeSizes;

bool bears(const Gladiator* g, std::string_view effect) {
    return g && g->myGladiatorObject && g->myGladiatorObject->myStatusEffects &&
           g->myGladiatorObject->myStatusEffects->checkForStatusEffect(effect) > 0;
}

double talentOf(const Gladiator* g, std::int64_t talent) {
    return g && g->myGladiatorObject ? g->myGladiatorObject->getTalentAmount(talent).first : 0.0;
}

// A talent that fires when a roll is at most its amount; never without the talent.
bool procs(const Gladiator* g, std::int64_t talent, std::int64_t roll) {
    const double amount = talentOf(g, talent);
    return amount > 0 && static_cast<double>(roll) <= amount;
}

void stun(Gladiator& victim) {
    if (auto* effects = victim.myGladiatorObject->myStatusEffects.get())
        effects->addStatusEffectByName(SE::STUNNED, true, 2, 1);
}

// One blow on its way through the intake: what the steps read and hand on.
struct Blow {
    Gladiator& victim;
    GladiatorObject& record;
    const Skill& skill;
    double amt;  // as handed in
    engine::NodeHandle<Gladiator> attackerHandle;
    // The victim's opponent and its record; none when the link is gone or, after a wait, the
    // attacker has been freed.
    Gladiator* attacker = nullptr;
    GladiatorObject* a = nullptr;
    ArenaServices* screen = nullptr;
    bool multiplayer = false;
    bool physical = false;
    std::int64_t attackerHits = 0;
    double damage = 0;
    double levelAmount = 0;  // the graded damage before any bonus
    double shown = 0;
    std::string level;
    std::string damageAnim;
    bool instantKill = false;
    ArmourAbsorption armour;
    bool armourHitFirst = false;
    bool lostLimb = false;
    std::string limbText;

    Blow(Gladiator& v, const Skill& s, double amount)
        : victim(v), record(*v.myGladiatorObject), skill(s), amt(amount), attackerHandle(v.myEnemyGladiator) {
        attacker = v.myEnemyGladiator;
        a = attacker ? attacker->myGladiatorObject.get() : nullptr;
        screen = skillkit::screenOf(v);
        multiplayer = screen && screen->checkIsMultiplayer();
        physical = skill.element == "physical";
        attackerHits = attacker ? attacker->hitsInARow : 0;
    }
    // After a wait the attacker is read again, through its handle only.
    void reread() {
        attacker = attackerHandle.get();
        a = attacker ? attacker->myGladiatorObject.get() : nullptr;
        screen = skillkit::screenOf(victim);
    }
};

// Unyielding halves the blow, and an anguished attacker's again.
double halved(const Blow& b, double damage) {
    if (bears(&b.victim, SE::UNYIELDING)) damage = std::ceil(damage * 0.5);
    if (bears(b.attacker, SE::ANGUISHED)) damage = std::ceil(damage * 0.5);
    return damage;
}

// The flinch at the area the attacker aimed at.
std::string damageAnimationOf(const Blow& b) {
    const std::string area = b.attacker && b.attacker->attackArea ? *b.attacker->attackArea : "torso";
    return "Damage" + TomeOfSkills::getAnimName(area) + "1";
}

// The victim's defence roll grades the hit.
void gradeHit(Blow& b) {
    const DamageGrade grade = getDamageLevel(b.victim, b.damage);
    b.damage = grade.damage;
    b.levelAmount = b.damage;
    b.level = std::string(grade.level);
}

// The ultimate warrior's physical blows grow with the attacker's hits in a row.
void addStreakBonus(Blow& b) {
    if (b.physical && b.attackerHits > 1 && talentOf(b.attacker, T::ULTIMATE_WARRIOR) > 0) {
        b.damage =
            RC::addPercent(b.damage, static_cast<double>(b.attackerHits) * talentOf(b.attacker, T::ULTIMATE_WARRIOR));
        RC::playSFX("UltimateWarrior", 0.9 + 0.1 * static_cast<double>(std::min<std::int64_t>(b.attackerHits, 5)));
    }
}

// A detonating, impervious or essence-shielded victim takes the blow its own way, and the
// intake ends there.
bool wardedOff(Blow& b) {
    Gladiator& v = b.victim;
    if (v.detonateTurnsLeft > 0) {
        RC::playSFX("Immune");
        if (b.screen) b.screen->doStatusSplat(&v, SE::DETONATING);
        v.doStanding();
        return true;
    }
    if (bears(&v, SE::IMPERVIOUS)) {
        RC::playSFX("Immune");
        v.doStanding();
        doCheckTakeDamageStatusEffects(v, &b.skill);
        return true;
    }
    if (bears(&v, SE::ESSENCE_SHIELD)) {
        b.record.changeHealthValue(-b.damage);
        if (b.screen) {
            DamageSplatInfo splat;
            splat.value = -b.damage;
            splat.splatTex = "essenceSplat";
            splat.element = b.skill.element;
            b.screen->doDamageSplat(&v, splat);
        }
        RC::playSFX("EssenceOrbHit");
        v.doStanding();
        doCheckTakeDamageStatusEffects(v, &b.skill);
        return true;
    }
    return false;
}

// Battle rage labels the hit critical; the damage stays as graded.
void markBattleRage(Blow& b) {
    if (b.attacker && b.attacker->diceRoll > b.victim.grievousThreshold && bears(b.attacker, SE::BATTLE_RAGE) &&
        checkCanBeCriticalHit(b.skill)) {
        b.level = L::CRITICAL;
    }
}

void playArcaneFury(const Blow& b) {
    if (b.physical && b.attacker && talentOf(b.attacker, T::ARCANE_FURY) > 0 && b.attacker->arcaneFuryThreshold) {
        RC::playSFX("AlteredReality");
    }
}

// The trickster's doubled taunt, the virtuoso's floor or instant kill, the guitar god's stun.
void doSonicAndTauntTalents(Blow& b) {
    const bool taunt = TomeOfSkills::isSpecialTauntSkill(static_cast<int>(b.skill.ID));
    if (b.skill.element != "sonic" && !taunt) return;
    Gladiator& v = b.victim;
    Gladiator* attacker = b.attacker;
    if (taunt && attacker && procs(attacker, T::TRICKSTER, attacker->diceRoll2)) {
        attacker->doSpecialBonusProcced("TRICKSTER");
        b.damage *= 2;
    }
    if (attacker && b.a && procs(attacker, T::VIRTUOSO, v.diceRoll2)) {
        b.a->playVocalSound("Laugh", 0);
        attacker->doFacialExpression(ExpressionTypes::eyes::ANGRY, ExpressionTypes::mouth::LAUGH);
        const GladiatorObject& g = b.record;
        const double most = g.maxHealth;
        if (g.checkIsUltratusOmega()) {
            b.damage = std::max(b.damage, RC::returnPercent(most, 10));
        } else if (g.checkIsGrandChampion()) {
            b.damage = std::max(b.damage, RC::returnPercent(most, 20));
        } else if (g.checkIsArenaChampion() || b.multiplayer) {
            b.damage = std::max(b.damage, RC::returnPercent(most, 25));
        } else {
            b.instantKill = true;
            b.damage = most;
        }
        b.level = L::CRITICAL;
        if (b.screen) {
            b.screen->doVisualFX(SpecialFX::effects::WARRIOR_STRIKE, &v);
            auto at = v.getPosition();
            at.y -= 200;
            b.screen->doEffect("shockwave", at, 3);
        }
        RC::playSFX("GuitarVirtuoso");
    } else if (procs(attacker, T::GUITAR_GOD, v.diceRoll2)) {
        stun(v);
        if (b.screen) b.screen->doVisualFX(SpecialFX::effects::KNIGHTLY_RESOLVE, attacker);
        RC::playSFX("GuitarStun");
    }
}

// A low spell (not physical, not sonic) may gain half again.
void doWildMagic(Blow& b) {
    const Skill& skill = b.skill;
    if (skill.ID < 1300 && !b.physical && skill.element != "sonic" &&
        procs(b.attacker, T::WILD_MAGIC, b.victim.diceRoll2)) {
        RC::playSFX("WildMagic");
        b.damage = RC::addPercent(b.damage, 50);
        if (b.screen) b.screen->doVisualFX(SpecialFX::effects::WILD_MAGIC, &b.victim);
    }
}

// The armour of the attacked area takes the blow; a piece that breaks swallows all of it.
void takeArmour(Blow& b) {
    if (b.skill.bypassArmour) {
        // Bonuses do not reach through; an instant kill still does.
        if (!b.instantKill) b.damage = b.levelAmount;
        b.shown = b.damage;
        b.armour = {b.damage, "", ""};
        return;
    }
    b.armour = checkArmourAbsorbed(b.victim, &b.skill, b.damage);
    b.damage = b.armour.damageLeft;
    b.armourHitFirst = b.record.getArmourValue() > 0;
    if (!b.armour.broken.empty()) {
        b.armourHitFirst = true;
        b.damage = 0;
    }
}

// A critical or grievous blow may sever a limb, on the victim and on its shadow alike.
void severLimb(Blow& b) {
    Gladiator& v = b.victim;
    LimbLossInputs in;
    in.level = b.level;
    in.skillRange = b.skill.skillRange;
    in.multiplayer = b.multiplayer;
    in.commonRoll = RC::commonDiceRoll();
    in.victimRoll2 = v.diceRoll2;
    in.trainingDummy = b.record.isTrainingDummy;
    in.primalRage = talentOf(b.attacker, T::PRIMAL_RAGE) > 0;
    in.allowLimbLoss = RC::allowLimbLoss();
    const LimbLossDecision limb =
        decideLimbLoss(in, [](std::int64_t lo, std::int64_t hi) { return RC::battleRandomBetween(lo, hi); });
    v.lostLimbChance = limb.draw;
    if (limb.sever) {
        auto [text, limbArea] = doLoseLimb(v, &b.skill, limb.side);
        b.limbText = text;
        if (v.myShadow && !v.isShadow) (void)doLoseLimb(*v.myShadow, &b.skill, limb.side, limbArea);
    }
    b.lostLimb = !b.limbText.empty();
}

// Damage got through (or the blow kills outright): health, spirit, limbs, voice and face.
void takeDamageThrough(Blow& b) {
    Gladiator& v = b.victim;
    GladiatorObject& g = b.record;
    const double units = g.spiritUnits;
    if (b.instantKill) {
        b.damage = g.maxHealth;
        b.level = L::CRITICAL;
    }
    if (!b.a || !b.a->myInventory || b.a->myInventory->getCurrentWeaponType() == "sword") {
        b.damage = RC::addPercent(b.damage, TomeOfArtefacts::weaponSpecialBonus);
    }
    if (!b.armourHitFirst) b.shown = b.damage;
    g.changeHealthValue(-b.damage);
    if (b.level == L::CRITICAL || b.level == L::GRIEVOUS) {
        v.tallyUpSpirit(b.level == L::GRIEVOUS ? -2 * units : -units);
        severLimb(b);
    } else if (b.attackerHits > 1) {
        v.tallyUpSpirit(-units * (0.5 + 0.1 * static_cast<double>(b.attackerHits)));
    }
    g.playDamageSound();
    if (!g.checkIsDead()) {
        g.playVocalSound("Hurt", 15);
    } else {
        b.level = g.checkCanYield() ? L::YIELD : L::FATAL;
    }
    flashColour(v);
    if (!b.armour.broken.empty()) {
        b.level = L::ARMOUR_AND_REGULAR;
        RC::playSFX("Armour_Broke");
    }
    v.doEmotion(ExpressionTypes::emotions::PAIN);
}

// Armour took it all: the later steps go on with the amount handed in.
void takeNothingThrough(Blow& b) {
    Gladiator& v = b.victim;
    GladiatorObject& g = b.record;
    const double units = g.spiritUnits;
    if (b.attackerHits > 1) v.tallyUpSpirit(-units * (0.25 + 0.05 * static_cast<double>(b.attackerHits)));
    flashColour(v);
    b.damage = b.amt;
    b.level = L::ARMOUR;
    v.doEmotion(ExpressionTypes::emotions::ANGRY);
    g.playDamageArmourSound();
    if (RC::coinFlip(0.3)) g.playVocalSound("Grunt", 0);
}

// The splat's text: the broken piece, else the damaged one, else the lost limb.
std::string extraTextOf(const Blow& b) {
    if (!b.armour.broken.empty() && !b.lostLimb) {
        return TitleCase::capitalised(b.armour.broken) + " " + TitleCase::capitalised(engine::tr("BROKEN"));
    }
    if (!b.armour.damaged.empty()) return b.armour.damaged;
    return b.limbText;
}

void awardDamageAchievements(const Blow& b) {
    if (b.record.checkIsPlayer()) return;
    if (b.shown > 2500) RC::doAchievement(Achievements::acArray::ACH_DAMAGE_2500);
    if (b.shown > 1000) RC::doAchievement(Achievements::acArray::ACH_DAMAGE_1000);
    if (b.shown > 500) RC::doAchievement(Achievements::acArray::ACH_DAMAGE_500);
    if (b.shown > 100) RC::doAchievement(Achievements::acArray::ACH_DAMAGE_100);
}

// The shake, the blood and the splat, the flinch again, and the knockback (forced by a
// grievous or fatal blow).
void showTheHit(const Blow& b) {
    Gladiator& v = b.victim;
    const std::string extraText = extraTextOf(b);
    if (b.screen) b.screen->doScreenShake(Shake::SMALL);
    bool knockback = b.skill.knockback;
    int bloodSize = Shake::SMALL;
    if (b.level == L::CRITICAL) {
        bloodSize = Shake::BIG;
    } else if (b.level == L::GRIEVOUS || b.level == L::FATAL) {
        bloodSize = Shake::HUGE;
        knockback = true;
    }
    awardDamageAchievements(b);
    if (b.screen) {
        b.screen->doBloodSplat(bloodSize, &v, nullptr, true);
        DamageSplatInfo splat;
        splat.value = b.shown;
        splat.level = b.level;
        splat.element = b.skill.element;
        splat.text = extraText;
        splat.diceRoll = v.diceRoll;
        b.screen->doDamageSplat(&v, splat);
    }
    if (!b.lostLimb) v.playAnim(b.damageAnim, 0.2);
    if (knockback && b.a) v.doKnockback(1 + b.a->getKnockbackPower(b.record));
}

// A living victim may be stunned by concussive blows and take the weapons' runes; every hit
// tries the skill's own status effect.
void doHitEffects(Blow& b) {
    Gladiator& v = b.victim;
    if (b.physical) {
        if (procs(b.attacker, T::CONCUSSIVE_BLOWS, v.diceRoll2)) {
            if (b.screen) b.screen->doVisualFX(SpecialFX::effects::STUNNED_DOTS, &v);
            RC::playSFX("ConcussiveBlows");
            stun(v);
        }
        // The runes are the attacker's: none once it is gone.
        if (b.attacker) {
            doCheckWeaponStatusEffectProc(v, false);
            doCheckWeaponStatusEffectProc(v, true);
        }
    }
    doCheckTakeDamageStatusEffects(v, &b.skill);
}

// A sonic blow of a captivating attacker drains essence.
void drainCaptivation(const Blow& b) {
    if (b.skill.element == "sonic" && talentOf(b.attacker, T::CAPTIVATION) > 0) {
        doChangeEssence(b.victim, -(1 + RC::returnPercent(b.record.maxEssence, talentOf(b.attacker, T::CAPTIVATION))),
                        &b.skill, false);
    }
}

}  // namespace

engine::Task<> doTakeDamage(Gladiator& victim, std::shared_ptr<Skill> enemyCurrentSkill, double amt) {
    if (!victim.myGladiatorObject || !enemyCurrentSkill) co_return;
    Blow b(victim, *enemyCurrentSkill, amt);
    b.damage = halved(b, amt);
    b.damageAnim = damageAnimationOf(b);
    victim.playAnim(b.damageAnim, 0.2);
    gradeHit(b);
    addStreakBonus(b);
    b.shown = b.damage;
    victim.damageLevel = b.level;
    if (wardedOff(b)) co_return;
    markBattleRage(b);
    playArcaneFury(b);
    doSonicAndTauntTalents(b);
    doWildMagic(b);
    b.shown = b.damage;
    takeArmour(b);

    co_await engine::delay(0.1);
    if (!victim.myGladiatorObject) co_return;
    b.reread();
    if (b.damage > 0 || b.instantKill) {
        takeDamageThrough(b);
    } else {
        takeNothingThrough(b);
    }
    victim.damageLevel = b.level;
    showTheHit(b);
    const bool dead = checkForDeath(victim, b.lostLimb);
    if (!dead && b.damage > 1) doHitEffects(b);

    // What the blow gives back: essence drained, health healed by the victim's talents after a
    // heavy blow, the blood mage's share of the shown damage.
    if (b.damage > 1) {
        drainCaptivation(b);
        const bool heavy = b.level == L::CRITICAL || b.level == L::GRIEVOUS;
        for (std::int64_t talent : {T::EXCELSIOR, T::SOLAR_TECH}) {
            if (!heavy || talentOf(&victim, talent) <= 0) continue;
            co_await engine::delay(0.3);
            if (!victim.myGladiatorObject) co_return;
            RC::playSFX("Excelsior");
            doHeal(victim, 1 + RC::returnPercent(b.record.maxHealth, talentOf(&victim, talent)));
        }
        const bool elemental = TomeOfSkills::isElementalSkill(static_cast<int>(b.skill.ID));
        if (elemental && talentOf(b.attackerHandle.get(), T::BLOOD_MAGIC) > 0) {
            co_await engine::delay(0.3);
            if (Gladiator* caster = b.attackerHandle.get()) {
                doHeal(*caster, 1 + RC::returnPercent(b.shown, talentOf(caster, T::BLOOD_MAGIC)), nullptr,
                       "BLOOD_MAGIC");
            }
        }
    }
    teammateReactAfter(victim, 1.0, false);
}

}  // namespace game::routines
