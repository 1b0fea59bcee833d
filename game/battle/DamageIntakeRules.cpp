// The rules of the damage intake that others ask too: the grade of a hit, whether a skill can
// be critical, the death test, and the status effects a hit carries.

#include "game/battle/DamageIntake.h"

#include "game/battle/ArenaServices.h"
#include "game/battle/BattleEnd.h"
#include "game/characters/DamageLevel.h"
#include "game/characters/GladiatorObject.h"
#include "game/characters/InventorySystem.h"
#include "game/characters/RecordContext.h"
#include "game/characters/SkillRoutineKit.h"
#include "game/characters/StatusEffectSystem.h"
#include "game/tomes/Animations.h"
#include "game/tomes/ArenaRules.h"
#include "game/tomes/TomeOfSkills.h"
#include "game/tomes/TomeOfStatusEffects.h"
#include "game/tomes/TomeOfTalents.h"
#include "game/utils/TitleCase.h"

namespace game::routines {

namespace {

using S = TomeOfSkills::skills;
using SE = TomeOfStatusEffects::statusEffectTypes;
using T = TomeOfTalents;
using RC = RecordContext;

// A fighter without a record or without a status effect system counts as bearing nothing, so
// callers may pass a null pointer.
bool bears(const Gladiator* g, std::string_view effect) {
    return g && g->myGladiatorObject && g->myGladiatorObject->myStatusEffects &&
           g->myGladiatorObject->myStatusEffects->checkForStatusEffect(effect) > 0;
}

// Takes the first member of the talent pair; a missing fighter or record gives 0.0, which
// getDamageLevel reads as not having the talent.
double talentOf(const Gladiator* g, std::int64_t talent) {
    return g && g->myGladiatorObject ? g->myGladiatorObject->getTalentAmount(talent).first : 0.0;
}

}  // namespace

DamageGrade getDamageLevel(Gladiator& victim, double damageAmt) {
    // Grading also writes to the victim: the threshold goes back to 2 on each call, even when
    // there is no opponent to grade against.
    victim.grievousThreshold = 2;
    DamageLevelInputs in;
    in.damage = damageAmt;
    in.allHitsCritical = RC::dailyRulesContain(ArenaRules::arenaRules::RULE_ALL_HITS_CRITICAL);
    Gladiator* attacker = victim.myEnemyGladiator;
    const Skill* skill = attacker ? attacker->currentSkill.get() : nullptr;
    in.element = skill ? std::string_view(skill->element) : std::string_view("physical");
    in.quickAttack = skill && skill->ID == S::ATTACK_QUICK;
    in.roll = victim.diceRoll;
    // Without an attacker's record the critical chance, battle rage and valour inputs keep the
    // defaults of DamageLevelInputs, and the hit is still graded.
    if (attacker && attacker->myGladiatorObject) {
        in.criticalChance = attacker->myGladiatorObject->getCriticalHitChance(victim.myGladiatorObject.get());
        in.attackerBattleRage = bears(attacker, SE::BATTLE_RAGE);
        const double valour = talentOf(attacker, T::HEART_OF_VALOUR);
        // The talent amount doubles as the health limit: with an amount of 20, a health percent of
        // 20 qualifies and 21 does not. The test for valour above 0 keeps a fighter without the
        // talent from qualifying at 0 health.
        in.heartOfValour = valour > 0 && attacker->myGladiatorObject->getHealthPercent() <= valour;
    }
    const DamageGrade grade = gradeDamage(in);
    if (grade.heartOfValourProcced) RC::playSFX("HeartOfValour");
    return grade;
}

bool checkCanBeCriticalHit(const Skill& cSkill) {
    if (RC::dailyRulesContain(ArenaRules::arenaRules::RULE_ALL_HITS_CRITICAL)) return true;
    return cSkill.element == "physical" || cSkill.element == "sonic";
}

bool checkForDeath(Gladiator& g, bool lostLimb) {
    if (!g.myGladiatorObject || !g.myGladiatorObject->checkIsDead()) return false;
    // Once battleOver is set the fighter still counts as dead, but doDeath is not called again, so
    // repeated checks do not report the end twice.
    if (g.battleOver) return true;
    // The severed limb's animation is used only when this blow took a limb and a name was stored;
    // otherwise the plain death plays.
    doDeath(g, lostLimb && g.lostLimbAnimName ? *g.lostLimbAnimName : std::string(Animations::animNames::DEATH1));
    return true;
}

void doCheckWeaponStatusEffectProc(Gladiator& victim, bool getAltWeapon) {
    const Gladiator* attacker = victim.myEnemyGladiator;
    const GladiatorObject* a = attacker ? attacker->myGladiatorObject.get() : nullptr;
    if (!a || !a->myInventory) return;
    const InventoryItemPtr weapon = a->myInventory->getCurrentWeapon(getAltWeapon);
    if (!weapon) return;
    const auto [chance, element] = a->getBonusRunicEffectChance(*weapon);
    if (chance <= 0) return;
    const ArenaServices* screen = skillkit::screenOf(victim);
    // Online, the shared roll is turned round, so a high one favours the rune: a common roll of 90
    // becomes 10 and beats a chance of 15. The comparison below is strict, so a roll equal to the
    // chance fails.
    const double roll = screen && screen->checkIsMultiplayer() ? 100.0 - RC::commonDiceRoll()
                                                               : static_cast<double>(RC::randomBetween(0, 100));
    if (roll >= chance) return;
    // A stand-alone skill carries the rune's element into the ordinary status effect path, with
    // both IDs 0 so that it matches no particular skill by number.
    Skill rune;
    rune.ID = 0;
    rune.skillID = 0;
    rune.skillName = TitleCase::capitalised(element, "");
    rune.element = element;
    rune.targetSelf = false;
    doCheckTakeDamageStatusEffects(victim, &rune);
}

engine::Task<> doCheckTakeDamageStatusEffects(Gladiator& victim, const Skill* skill) {
    const Gladiator* attacker = victim.myEnemyGladiator;
    if (!skill && attacker) skill = attacker->currentSkill.get();
    if (!skill || !victim.myGladiatorObject || !victim.myGladiatorObject->myStatusEffects) co_return;
    // The effect is built before the first wait, and nothing after this line reads skill. Keep it
    // so: the pointer may lead to a caller's local, such as the rune above, which does not outlive
    // that caller.
    const StatusEffect effect = TomeOfStatusEffects::getStatusEffect(*skill);
    StatusEffectSystem& effects = *victim.myGladiatorObject->myStatusEffects;
    if (effects.checkImmunity(effect.statusEffectType)) {
        victim.doStanding();
        co_return;
    }
    // An amount of 0 still lands, -1 does not, and an effect not flagged negative is passed over.
    // In those cases the victim goes straight to standing, without the pause.
    if (effect.amt > -1 && effect.negativeEffect) {
        effects.addStatusEffect(effect);
        co_await engine::delay(0.33);
    }
    victim.doStanding();
}

}  // namespace game::routines
