#include "game/characters/Gladiator.h"

#include "engine/core/Random.h"
#include "engine/core/Translation.h"
#include "game/battle/ArenaServices.h"
#include "game/battle/BattleAI.h"
#include "game/characters/DamageLevel.h"
#include "game/characters/GladiatorObject.h"
#include "game/characters/InventorySystem.h"
#include "game/characters/RecordContext.h"
#include "game/characters/SkillSystem.h"
#include "game/tomes/ArenaRules.h"
#include "game/tomes/DamageTypes.h"
#include "game/tomes/ExpressionTypes.h"
#include "game/tomes/TomeOfSkills.h"
#include "game/tomes/TomeOfStatusEffects.h"
#include "game/tomes/TomeOfTalents.h"
#include "game/utils/JEXUtils.h"

#include <algorithm>
#include <cctype>
#include <cmath>

namespace game {

namespace {

using S = TomeOfSkills::skills;
using SE = TomeOfStatusEffects::statusEffectTypes;

bool carries(const Gladiator* g, std::string_view effect) {
    return g && g->myGladiatorObject && g->myGladiatorObject->myStatusEffects &&
           g->myGladiatorObject->myStatusEffects->checkForStatusEffect(effect) > 0;
}

double talentAmount(const Gladiator* g, std::int64_t talent) {
    return g && g->myGladiatorObject ? g->myGladiatorObject->getTalentAmount(talent).first : 0.0;
}

bool isStandardAttack(std::int64_t id) {
    switch (id) {
        case S::ATTACK_POWER: case S::ATTACK_MEDIUM: case S::ATTACK_QUICK: case S::ATTACK_HEAD:
        case S::ATTACK_LEGS: case S::ATTACK_TORSO: case S::ATTACK_ARMS:
            return true;
        default:
            return false;
    }
}

// The fight log names the skill, or for a drink the potion drunk.
std::string fightLogText(const Skill& skill, const ActionParams& params) {
    if (skill.skillName.rfind("DRINK", 0) == 0) {
        const InventoryItemPtr& item = skill.item ? skill.item : (params.skill ? params.skill->item : nullptr);
        return engine::format(engine::tr("DRINK_POTION"), {item ? item->itemName : std::string()});
    }
    return engine::tr(skill.skillName);
}

}  // namespace

ArenaServices* Gladiator::services() const { return dynamic_cast<ArenaServices*>(arena); }

void Gladiator::doAction(std::int64_t actionID, const ActionParams& params, bool forceAction) {
    if (battleOver || !myGladiatorObject) return;
    ArenaServices* screen = services();
    if (screen) screen->doShowHecklePanel(false);
    GladiatorObject& g = *myGladiatorObject;
    if (g.isBot && actionID == S::PROVOKE) actionID = S::REST;
    currentSkill = g.mySkills ? g.mySkills->getSkill(actionID) : nullptr;
    if (!currentSkill || (!forceAction && !TomeOfSkills::checkSkillUsable(*currentSkill, g))) {
        doCannotPerformAction();
        return;
    }
    (void)g.checkUseSpecialSkill(actionID, true);
    if (currentSkill->itemID > 0 && !currentSkill->item && g.myInventory) {
        currentSkill->item = g.myInventory->getInventoryItemByID(currentSkill->itemID);
    }
    if (screen) screen->doFightLog(fightLogText(*currentSkill, params), this);

    const double alteredReality = talentAmount(this, TomeOfTalents::ALTERED_REALITY);
    if (TomeOfSkills::isElementalSkill(static_cast<int>(actionID)) && alteredReality > 0 &&
        alteredReality >= static_cast<double>(diceRoll2)) {
        doSpecialBonusProcced("ALTERED_REALITY");
    } else if (g.mySkills) {
        g.mySkills->triggerCooldown(actionID);
    }
    doAddMyCurrentSkillStatusEffect();

    // An item's skill uses the item instead of essence and its own routine.
    if (params.skill && params.skill->item) {
        doUseItem(params.skill->item);
        return;
    }

    const int cost = TomeOfSkills::getEssenceCost(*currentSkill, g);
    const double magi = talentAmount(this, TomeOfTalents::ORDER_OF_THE_MAGI);
    if (magi > 0 && static_cast<double>(diceRoll2) <= magi) {
        doSpecialBonusProcced("ORDER_OF_THE_MAGI");
    } else if (!(actionID != S::BOUNDLESS_ENERGY && carries(this, SE::BOUNDLESS_ENERGY))) {
        arcaneFuryThreshold = checkArcaneFuryThreshold();
        g.changeEssenceValue(-cost);
    }
    dispatchAction(actionID);
}

void Gladiator::dispatchAction(std::int64_t actionID) {
    switch (actionID) {
        case S::WALK_FORWARD: doWalk(true); return;
        case S::WALK_BACKWARD: doWalk(false); return;
        case S::REST: doRest(); return;
        case S::SURRENDER: doSurrender(); return;
        default: break;
    }
    if (isStandardAttack(actionID)) {
        calculateAttackSuccess();
        return;
    }
    // Skill routines that do not stand yet end the round as a rest.
    doRest();
}

void Gladiator::doCannotPerformAction() {
    if (!myGladiatorObject) return;
    if (!myGladiatorObject->checkIsRealPerson()) {
        doAILogic();
        return;
    }
    myGladiatorObject->playVocalSound("Grunt", 0);
    if (auto* screen = services(); screen && screen->battleAI) screen->battleAI->showBattleButtons();
}

bool Gladiator::checkArcaneFuryThreshold() const {
    if (!myGladiatorObject) return false;
    const GladiatorObject& g = *myGladiatorObject;
    const double amount = talentAmount(this, TomeOfTalents::ARCANE_FURY);
    return amount > 0 && g.currentEssence >= g.maxEssence * amount / 100;
}

bool Gladiator::isInAttackRange() const {
    const ArenaServices* screen = services();
    const bool melee = screen && screen->inMeleeRange();
    const bool ranged = myGladiatorObject && myGladiatorObject->myInventory &&
                        myGladiatorObject->myInventory->hasRangedWeaponEquipped();
    return ranged != melee;
}

engine::Task<> Gladiator::doRest() {
    playAnim("Rest", 0.3);
    co_await engine::delay(0.5);
    doRoundComplete();
}

engine::Task<> Gladiator::doWalk(bool forwards) {
    // One step along the floor, towards or away from the opponent, inside the arena.
    constexpr double STEP = 120;
    constexpr double LEFT_BOUND = 100;
    constexpr double RIGHT_BOUND = 1180;
    double dir = 1;
    if (myEnemyGladiator) dir = myEnemyGladiator->getPosition().x >= getPosition().x ? 1 : -1;
    if (!forwards) dir = -dir;
    auto p = getPosition();
    double x = std::clamp(static_cast<double>(p.x) + dir * STEP, LEFT_BOUND, RIGHT_BOUND);
    if (myEnemyGladiator && forwards) {
        // Never walk through the opponent.
        const double ex = myEnemyGladiator->getPosition().x;
        const double closest = ArenaServices::closeRange;
        if (dir > 0) x = std::min(x, ex - closest);
        if (dir < 0) x = std::max(x, ex + closest);
        if ((dir > 0 && x < p.x) || (dir < 0 && x > p.x)) x = p.x;
    }
    playAnim(forwards ? "WalkForward" : "WalkBackward", 0.2);
    co_await engine::delay(0.5);
    p.x = static_cast<float>(x);
    setPosition(p);
    doRoundComplete();
}

// Stand-ins until the item, standing and death routines land: the refusals and the round's
// end as those routines will give them, without their presentation or the item's effect.
void Gladiator::doUseItem(std::shared_ptr<InventoryItem> item) {
    if (!myGladiatorObject) return;
    GladiatorObject& g = *myGladiatorObject;
    SkillPtr skill = item && g.mySkills ? g.mySkills->getSkill(item->itemSkill) : nullptr;
    if (g.lostBothArms || !item || !skill || !TomeOfSkills::checkSkillUsable(*skill, g)) {
        doCannotPerformAction();
        return;
    }
    if (g.myInventory) (void)g.myInventory->removeItemFromInventory(*item);
    skill->item = item;
    currentSkill = skill;
    if (item->itemMiscType == "potion") g.potionCooldown = g.maxPotionCooldown;
    doRest();
}

engine::Task<> Gladiator::doStanding() {
    const auto* screen = services();
    co_await engine::delay(screen && screen->checkIsMultiplayer() ? 0.1 : JEXUtils::randomBetween(0.03, 0.23, true));
    if (myGladiatorObject && myGladiatorObject->checkIsDead()) co_return;
    doIdle();
}

}  // namespace game
