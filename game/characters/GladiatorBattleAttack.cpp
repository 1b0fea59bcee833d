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
        // An item's use is told before it takes effect.
        if (screen) screen->broadcastBattleAction(actionID, params);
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
    dispatchAction(actionID, params);
    // Told once the routine has started, the replay of the other player's own action included.
    if (screen) screen->broadcastBattleAction(actionID, params);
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

}  // namespace game
