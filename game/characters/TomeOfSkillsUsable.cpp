// Usability checks of TomeOfSkills: the first failing check names the reason.

#include "game/characters/RecordContext.h"
#include "game/tomes/TomeOfSkills.h"

#include "engine/core/Plural.h"
#include "engine/core/Translation.h"
#include "game/characters/GladiatorObject.h"
#include "game/globals/GameData.h"
#include "game/globals/GlobalVars.h"
#include "game/tomes/ArenaRules.h"
#include "game/tomes/GameModes.h"
#include "game/tomes/ItemTypes.h"
#include "game/tomes/TomeOfStatusEffects.h"

namespace game {

namespace {

using K = TomeOfStatusEffects::statusEffectTypes;
using R = ArenaRules::arenaRules;
using S = TomeOfSkills;

// Hands the reason to GlobalVars and returns false, so a check can refuse in one return statement.
// A usability query is therefore not free of side effects: each refusal reports a reason, even
// when the caller only wants the answer.
bool refuse(const std::string& reason) {
    GlobalVars::get().doReasonCannotUse(reason);
    return false;
}

bool refuseKey(std::string_view key) { return refuse(engine::tr(key)); }

// An arena-rule refusal: the rule heading, " : ", one blank, then the rule.
bool refuseRule(std::string_view rule) {
    return refuse(engine::tr("RULE_HEADING") + " : " + " " + engine::tr(rule));
}

// Holds one skill, one fighter and the facts that several checks share, for a single call of run.
// It keeps references to both, so it must not outlive them. Each partial check returns true to go
// on, or false once a reason has been reported.
class Check {
public:
    Check(const Skill& skill, GladiatorObject& g, bool inMelee)
        : skill_(skill), g_(g), id_(static_cast<int>(skill.skillID != 0 ? skill.skillID : skill.ID)),
          inMelee_(inMelee) {
        gd_ = GlobalVars::get().gameData.get();
        inv_ = g.myInventory.get();
        // A fighter without an inventory counts as having no ranged weapon, and so falls under the
        // melee rules below.
        ranged_ = inv_ && inv_->hasRangedWeaponEquipped();
        item_ = skill.item != nullptr;
    }

    bool run();

private:
    // Without game data no arena rule applies, so the rule-based refusals drop out.
    bool rule(std::string_view r) const {
        return gd_ && ArenaRules::get().checkArenaHasRule(r, gd_->dailyArenaRules);
    }
    bool status(std::string_view k) const {
        return g_.myStatusEffects && g_.myStatusEffects->checkForStatusEffect(k) != 0;
    }
    bool dual() const { return inv_ && inv_->hasDualWieldingEquipped(); }
    bool multiplayerOrBot() const { return GameModes::get().isMultiplayer() || g_.isBot; }
    bool is(std::initializer_list<int> ids) const {
        for (int i : ids)
            if (i == id_) return true;
        return false;
    }
    // Skills of these two elements are exempt from the general arm tests in checkLimbs; only the
    // ids and cases named there still stop them.
    bool elementIsWeaponLike() const { return skill_.element == "none" || skill_.element == "sonic"; }

    bool checkItem() const;
    bool checkLimbs() const;
    bool checkDistance() const;
    bool checkSingles() const;
    bool checkRange() const;

    const Skill& skill_;
    GladiatorObject& g_;
    int id_;
    bool inMelee_;
    GameData* gd_ = nullptr;
    InventorySystem* inv_ = nullptr;
    bool ranged_ = false;
    bool item_ = false;
};

bool Check::checkItem() const {
    if (!item_) return true;
    const std::string area = gd_ ? gd_->getAreaType() : std::string();
    // An item fit for this area must still not be above its user's level.
    if (skill_.areaSpecial == "dungeon" && area != GameData::areaTypes::DUNGEON)
        return refuseKey("CANNOT_USE_DUNGEON_ONLY");
    if (skill_.areaSpecial == "arena" && area != GameData::areaTypes::ARENA)
        return refuseKey("CANNOT_USE_ARENA_ONLY");
    // Equal levels pass: a level 10 fighter may use a level 10 item but not a level 11 one. The
    // message names the required level and the item.
    if (skill_.item->itemLevel > g_.characterLevel) {
        return refuse(engine::format(engine::tr("TOO_LOW_LEVEL"),
                                     {std::to_string(skill_.item->itemLevel), skill_.item->itemName}));
    }
    return true;
}

// Tests the loss of both arms first, so the weapon arm rules apply only while the fighter is not
// marked as having lost both.
bool Check::checkLimbs() const {
    if (g_.lostBothArms) {
        // With both arms gone, the quick attack without a ranged weapon, the leg attack, skills of
        // element "none" or "sonic" and dual wielders get past the general test. USE_ITEM and
        // SHOVE are named separately so that none of those exemptions lets them through.
        if ((id_ == S::ATTACK_QUICK && ranged_) ||
            (!is({S::ATTACK_QUICK, S::ATTACK_LEGS}) && !elementIsWeaponLike() && !dual()) ||
            id_ == S::USE_ITEM || id_ == S::SHOVE)
            return refuseKey("CANNOT_USE_MISSING_BOTH_ARMS");
    } else if (g_.lostWeaponArm) {
        // The second half overrides the exemptions of the first: a physical damage skill is
        // refused with a ranged weapon in hand, even if its id is in the list or the fighter dual
        // wields.
        if ((!is({S::DETONATE, S::ATTACK_QUICK, S::ATTACK_TORSO, S::ATTACK_ARMS}) && !elementIsWeaponLike() &&
             !dual()) ||
            (skill_.element == "physical" && skill_.skillMechanic == "damage" && ranged_))
            return refuseKey("CANNOT_USE_MISSING_WEAPON_ARM");
    }
    return true;
}

// Matches the distance to the weapon in hand: a ranged weapon needs a gap and anything else needs
// contact. This covers the three basic attacks and the physical "meleeAndRanged" skills aimed at
// someone else; other skills pass here.
bool Check::checkDistance() const {
    const bool weaponAttack =
        is({S::ATTACK_QUICK, S::ATTACK_MEDIUM, S::ATTACK_POWER}) ||
        (skill_.skillRange == "meleeAndRanged" && skill_.element == "physical" && !skill_.targetSelf);
    if (!weaponAttack) return true;
    if (ranged_ && inMelee_) return refuseKey("CANNOT_USE_TOO_CLOSE");
    if (!ranged_ && !inMelee_) return refuseKey("CANNOT_USE_TOO_FAR");
    return true;
}

// Holds the conditions that belong to single skills. An id enters at most one branch, and an id
// that is not listed passes. Within a branch the order of the tests decides which reason the
// player sees when several apply.
bool Check::checkSingles() const {
    if (id_ == S::ARIA_OF_RESPITE) {
        if (status(K::ESSENCE_SHIELD))
            return refuse(engine::format(engine::tr("CANNOT_USE_SKILL_WITH_ANOTHER"), {engine::tr("ESSENCE_SHIELD")}));
    } else if (id_ == S::SHIELD_BLOCK) {
        if (g_.lostShieldArm) return refuseKey("CANNOT_USE_MISSING_SHIELD_ARM");
        if (!(inv_ && inv_->hasShieldEquipped())) return refuseKey("CANNOT_USE_NO_SHIELD");
    } else if (id_ == S::USE_SKILL) {
        // The first blood rule also bans special skills, and both cases show the text of the
        // no-special-skills rule.
        if (rule(R::RULE_NO_SPECIAL_SKILLS) || rule(R::RULE_FIRST_BLOOD)) return refuseRule(R::RULE_NO_SPECIAL_SKILLS);
        if (status(K::ELECTRIFIED)) return refuseKey("CANNOT_USE_ELECTRIFIED");
        if (status(K::DEMORALIZED)) return refuseKey("CANNOT_USE_DEMORALIZED");
    } else if (id_ == S::USE_ITEM) {
        if (multiplayerOrBot()) return refuseKey("CANNOT_USE_MULTIPLAYER");
        // Here a running potion cooldown blocks item use as a whole, while the item part of run
        // applies it only to potions.
        if (g_.potionCooldown > 0)
            return refuse(engine::formatCount("CANNOT_USE_POTION_COOLDOWN", g_.potionCooldown, {std::to_string(g_.potionCooldown)}));
        if (rule(R::RULE_NO_ITEMS)) return refuseRule(R::RULE_NO_ITEMS);
        if (status(K::IMMOLATED)) return refuseKey("CANNOT_USE_IMMOLATED");
        if (status(K::HOPELESS)) return refuseKey("CANNOT_USE_HOPELESS");
    } else if (is({S::CHARGE, S::ATTACK_LEAP})) {
        if (ranged_) return refuseKey("CANNOT_USE_IS_MELEE_SKILL");
        if (status(K::FROZEN)) return refuseKey("CANNOT_USE_FROZEN");
        if (g_.lostBothLegs) return refuseKey("CANNOT_USE_MISSING_LEGS");
    } else if (is({S::JUMP, S::WALK_BACKWARD, S::WALK_FORWARD, S::SHADOW_STRIKE, S::TELEPORT, S::BARBARIAN_STORM})) {
        if (status(K::FROZEN)) return refuseKey("CANNOT_USE_FROZEN");
        if (g_.lostBothLegs) return refuseKey("CANNOT_USE_MISSING_LEGS");
    } else if (id_ == S::THROW_WEAPON) {
        if (dual()) return refuseKey("CANNOT_USE_DUAL_WIELDING");
        if (g_.lostWeaponArm) return refuseKey("CANNOT_USE_MISSING_WEAPON_ARM");
        if (ranged_) return refuseKey("CANNOT_USE_THROW");
        // Refused here, not in the attack, so a throw with empty hands writes no fight-log line.
        if (!inv_ || !inv_->getCurrentWeapon()) return refuseKey("CANNOT_USE_NO_MELEE_WEAPON");
    } else if (id_ == S::SWITCH_WEAPON) {
        if (multiplayerOrBot()) return refuseKey("CANNOT_USE_MULTIPLAYER");
        // Switching needs one weapon of each kind, and each may be in hand or in the inventory. A
        // ranged weapon in hand with a melee weapon in the inventory passes this line and the
        // melee test below.
        if (!ranged_ && !(inv_ && inv_->checkInventoryHasRangedWeapon())) return refuseKey("CANNOT_USE_NO_RANGED_WEAPON");
        const bool meleeEquipped = inv_ && inv_->hasMeleeWeaponEquipped();
        if (!meleeEquipped && !(inv_ && inv_->checkInventoryHasMeleeWeapon())) return refuseKey("CANNOT_USE_NO_MELEE_WEAPON");
        if (dual()) return refuseKey("CANNOT_USE_DUAL_WIELDING");
        if (g_.lostWeaponArm) return refuseKey("CANNOT_USE_MISSING_WEAPON_ARM");
        // An empty list stands in for the day's rules when there is no game data.
        const std::vector<std::string> none;
        if (ranged_ && ArenaRules::get().checkArenaHasMeleeOnlyRule(gd_ ? gd_->dailyArenaRules : none))
            return refuseKey("RULE_HEADING");
        if (!ranged_ && rule(R::RULE_DOUBLE_RANGED)) return refuseKey("RULE_HEADING");
    } else if (is({S::SHRED, S::POWER_CHORD, S::WAIL, S::SOLO, S::REQUIEM_OF_STORMS})) {
        // checkLimbs lets the "sonic" element through without arms, so these skills test each arm
        // here before they ask for the weapon.
        if (g_.lostShieldArm) return refuseKey("CANNOT_USE_MISSING_SHIELD_ARM");
        if (g_.lostWeaponArm) return refuseKey("CANNOT_USE_MISSING_WEAPON_ARM");
        if (!(inv_ && inv_->hasSonicWeaponEquipped())) return refuseKey("CANNOT_USE_NO_SONIC_WEAPON");
    }
    return true;
}

// Applies the skill's own range word. A "melee" skill needs contact and, apart from the four
// listed ids, no ranged weapon; a "ranged" skill needs a ranged weapon and a gap. Other words
// pass, and the physical "meleeAndRanged" skills were already handled by checkDistance.
bool Check::checkRange() const {
    if (skill_.skillRange == "melee") {
        if (ranged_ && !is({S::SHOVE, S::WRATH_OF_ELITIA, S::SHADOW_STRIKE, S::THIS_IS_ZEZARIR}))
            return refuseKey("CANNOT_USE_IS_MELEE_SKILL");
        if (!inMelee_) return refuseKey("CANNOT_USE_TOO_FAR");
    } else if (skill_.skillRange == "ranged") {
        if (!ranged_) return refuseKey("CANNOT_USE_IS_RANGED_SKILL");
        if (inMelee_) return refuseKey("CANNOT_USE_TOO_CLOSE");
    }
    return true;
}

// Runs the tests from general to specific: state and cooldown, weather, item, limbs and distance,
// then the essence. The order decides which of several reasons is shown, and the cost is computed
// only for a skill that has passed everything else.
bool Check::run() {
    if (status(K::IMPERVIOUS)) return refuseKey("CANNOT_USE_IMPERVIOUS");
    if (g_.mySkills && g_.mySkills->checkSkillCooldown(id_) > 0) return refuseKey("CANNOT_USE_COOLDOWN");
    // Both ends of this id band are included, so 1000 and 2999 are special skills and 999 and 3000
    // are not.
    if (id_ >= 1000 && id_ <= 2999 && (rule(R::RULE_NO_SPECIAL_SKILLS) || rule(R::RULE_FIRST_BLOOD)))
        return refuseRule(R::RULE_NO_SPECIAL_SKILLS);

    const std::string& el = skill_.element;
    if (el == "fire" && RecordContext::isExtremeCold()) return refuseKey("CANNOT_USE_FIRE_COLD");
    if (el == "frost" && RecordContext::isExtremeHeat()) return refuseKey("CANNOT_USE_COLD_HEAT");
    if (el == "poison" && RecordContext::isStormy()) return refuseKey("CANNOT_USE_POISON_RAIN");
    if (el == "lightning" && RecordContext::isIndoors()) return refuseKey("CANNOT_USE_LIGHTNING_INDOORS");

    // The two bands adjoin, so ids 1200 to 1399 are the ones asked about earlier use in this
    // battle.
    if (((id_ >= 1200 && id_ <= 1299) || (id_ >= 1300 && id_ <= 1399)) && g_.checkUseSpecialSkill(id_, false))
        return refuseKey("ONCE_PER_BATTLE");
    if (!checkItem()) return false;
    if (g_.lostHead && el == "sonic") return refuseKey("CANNOT_USE_SONIC");
    // One lost leg is enough to stop this skill, whereas the jumps and charges in checkSingles are
    // refused only when both are gone.
    if ((g_.lostFrontLeg || g_.lostBackLeg) && id_ == S::THIS_IS_ZEZARIR) return refuseKey("CANNOT_USE_MISSING_LEGS");
    // The rule looks at the weapon in hand, not at the skill, so the same attacks pass here with a
    // ranged weapon. ATTACK_LEAP is then turned down in checkSingles, which demands a melee weapon
    // for it.
    if (is({S::ATTACK_QUICK, S::ATTACK_MEDIUM, S::ATTACK_POWER, S::ATTACK_LEAP}) && !ranged_ &&
        rule(R::RULE_NO_MELEE_ATTACKS))
        return refuseRule(R::RULE_NO_MELEE_ATTACKS);
    // The chain stops at the first failure, so only one reason is reported.
    if (!checkLimbs() || !checkDistance() || !checkSingles() || !checkRange()) return false;

    // Skills outside the universal tree meet the special skill rules here even if their id lies
    // outside the band tested at the top. A skill carried by an item skips this, unless its id is
    // between 1200 and 1299, and answers to the item tests below.
    if ((id_ >= 1200 && id_ <= 1299) || (skill_.talentTree != "universal" && !item_)) {
        if (rule(R::RULE_NO_SPECIAL_SKILLS)) return refuseRule(R::RULE_NO_SPECIAL_SKILLS);
        if (status(K::ELECTRIFIED)) return refuseKey("CANNOT_USE_ELECTRIFIED");
        if (status(K::DEMORALIZED)) return refuseKey("CANNOT_USE_DEMORALIZED");
    }
    if (item_) {
        // A drink blocks the next potions for its rounds, however the potion is reached.
        if (skill_.item->itemMiscType == ItemTypes::itemMagicTypes::POTION && g_.potionCooldown > 0)
            return refuse(engine::formatCount("CANNOT_USE_POTION_COOLDOWN", g_.potionCooldown, {std::to_string(g_.potionCooldown)}));
        // The same limits as for USE_ITEM are repeated because a skill carried by an item has its
        // own id and never enters that branch.
        if (rule(R::RULE_NO_ITEMS)) return refuseRule(R::RULE_NO_ITEMS);
        if (status(K::IMMOLATED)) return refuseKey("CANNOT_USE_IMMOLATED");
        if (status(K::HOPELESS)) return refuseKey("CANNOT_USE_HOPELESS");
        if (g_.lostBothArms) return refuseKey("CANNOT_USE_MISSING_BOTH_ARMS");
    }
    // Boundless energy waives the price entirely. Otherwise essence equal to the cost is enough: a
    // cost of 68 is refused at 67 and accepted at 68, and the refusal ends in " (68)".
    if (!status(K::BOUNDLESS_ENERGY)) {
        const int cost = S::getEssenceCost(skill_, g_);
        if (g_.currentEssence < cost)
            return refuse(engine::tr("CANNOT_USE_NOT_ENOUGH_ESSENCE") + " (" + std::to_string(cost) + ")");
    }
    return true;
}

}  // namespace

bool TomeOfSkills::checkSkillUsable(const Skill& skill, GladiatorObject& g) {
    // REST is usable in any state, even on cooldown or while impervious, so a fighter always has a
    // move left. Returning here also spares the range lookup.
    if (skill.skillID == REST || skill.ID == REST) return true;
    return checkSkillUsable(skill, g, RecordContext::inMeleeRange(g));
}

// Takes the range answer from the caller, for whom inMeleeRange may describe a position other than
// the current one. The test for REST is repeated because this overload can be called directly.
bool TomeOfSkills::checkSkillUsable(const Skill& skill, GladiatorObject& g, bool inMeleeRange) {
    if (skill.skillID == REST || skill.ID == REST) return true;
    Check check(skill, g, inMeleeRange);
    return check.run();
}

}  // namespace game
