/*
 * Keeps the timed effects on one fighter, at most one per kind when they are added through
 * addStatusEffect. addStatusEffectByName applies the immunities and builds the record, and
 * addStatusEffect merges it into the list or appends it. updateCooldowns counts the effects down,
 * and removals go through clearStatusEffect, which also refreshes the fighter's stats and tells
 * listeners. setupStatusEffects must run first, since the immunity checks and stat updates need
 * the owner it stores.
 */
#include "game/characters/StatusEffectSystem.h"

#include "engine/core/Task.h"

#include "game/characters/Gladiator.h"
#include "game/characters/GladiatorObject.h"
#include "game/characters/RecordContext.h"
#include "game/tomes/TomeOfStatusEffects.h"
#include "game/tomes/TomeOfTalents.h"

#include <algorithm>

namespace game {

using SE = TomeOfStatusEffects::statusEffectTypes;
using T = TomeOfTalents::talents;

// The immunity list is filled for every fighter, but checkAutomatonImmunities consults it only
// when the owner is an automaton. Effects already in the list are kept.
void StatusEffectSystem::setupStatusEffects(GladiatorObject* gObject) {
    automatonImmunities = {std::string(SE::ENRAGED),    std::string(SE::ANGUISHED),
                           std::string(SE::CONFUSED),   std::string(SE::DEMORALIZED),
                           std::string(SE::DESPAIRING), std::string(SE::HOPELESS),
                           std::string(SE::SCARED),     std::string(SE::STUNNED),
                           std::string(SE::WRETCHED)};
    myGladiatorObject = gObject;
    RecordContext::emitStatusEffectChanged();
}

// The checks run from broad to narrow: COGNITIVE_FIREWALL stops negative effects, DETONATING or
// IMPERVIOUS stops all new ones, and an automaton refuses the kinds on its list. The elemental
// talents in checkImmunity are not consulted here.
void StatusEffectSystem::addStatusEffectByName(std::string_view statusEffectName, bool isNegative,
                                               std::int64_t amt, std::int64_t cooldownMax) {
    auto* talents = myGladiatorObject ? myGladiatorObject->myTalents.get() : nullptr;
    if (isNegative && talents && talents->checkForTalent(T::COGNITIVE_FIREWALL) > 0) {
        RecordContext::emitStatusEffectChanged();
        return;
    }
    if (checkForStatusEffect(SE::DETONATING) || checkForStatusEffect(SE::IMPERVIOUS)) {
        RecordContext::emitStatusEffectChanged();
        return;
    }
    if (checkAutomatonImmunities(statusEffectName)) return;
    StatusEffect effect = TomeOfStatusEffects::addStatusEffectByName(
        statusEffectName, static_cast<int>(amt), static_cast<int>(cooldownMax));
    // The caller decides whether the effect counts as negative, whatever the tome's record says;
    // the clearing methods sort by this flag.
    effect.negativeEffect = isNegative;
    addStatusEffect(effect);
}

// Repeats the DETONATING and IMPERVIOUS check because it can also be called directly. Outside
// combat, and for the NORMAL kind, nothing is added.
void StatusEffectSystem::addStatusEffect(const StatusEffect& newStatusEffect) {
    if (checkForStatusEffect(SE::DETONATING) || checkForStatusEffect(SE::IMPERVIOUS)) return;
    if (!RecordContext::inCombat()) return;
    const std::string& kind = newStatusEffect.statusEffectType;
    if (kind == SE::NORMAL) return;

    if (StatusEffect* old = getStatusEffectObject(kind)) {
        // A refresh keeps the longer countdown but never runs past the duration.
        StatusEffect& e = *old;
        // The new amount replaces the old one even when it is smaller. For the countdown, an old 2
        // of 3 met by a new 5 of 4 gives a duration of 4 and a cooldown of min(5, 4) = 4.
        e.amt = newStatusEffect.amt;
        const auto cd = std::max(e.cooldown, newStatusEffect.cooldown);
        const auto cdMax = std::max(e.cooldownMax, newStatusEffect.cooldownMax);
        e.cooldown = std::min(cd, cdMax);
        e.cooldownMax = cdMax;
        e.skillID = newStatusEffect.skillID;
        return;
    }
    statusEffectsArray.push_back(newStatusEffect);
    if (myGladiatorObject) myGladiatorObject->updateGladiatorStats();
    RecordContext::emitStatusEffectChanged();
}

// Gives the amount of the effect, which callers also use as yes or no. An effect stored with
// amount 0 therefore reads as absent; getStatusEffectObject tells the two apart.
std::int64_t StatusEffectSystem::checkForStatusEffect(std::string_view statusEffectType) const {
    for (const auto& e : statusEffectsArray) {
        if (e.statusEffectType == statusEffectType) return e.amt;
    }
    return 0;
}

// The pointer leads into the vector, so adding or clearing an effect can make it invalid. Fetch it
// again after such a call.
StatusEffect* StatusEffectSystem::getStatusEffectObject(std::string_view statusEffectType) {
    for (auto& e : statusEffectsArray) {
        if (e.statusEffectType == statusEffectType) return &e;
    }
    return nullptr;
}

// Returns copies of the kinds, so a caller can clear effects while walking the result.
std::vector<std::string> StatusEffectSystem::getAllStatusEffects(bool negativeOnly) const {
    std::vector<std::string> kinds;
    for (const auto& e : statusEffectsArray) {
        if (!negativeOnly || e.negativeEffect) kinds.push_back(e.statusEffectType);
    }
    return kinds;
}

bool StatusEffectSystem::hasSpecialSpirit() const {
    for (bool good : {true, false}) {
        for (const auto& kind : TomeOfStatusEffects::getSpiritArray(good)) {
            if (checkForStatusEffect(kind)) return true;
        }
    }
    return false;
}

// Each elemental talent protects against one kind only, and what is left is decided by the
// automaton list. Without an owner the answer is false.
bool StatusEffectSystem::checkImmunity(std::string_view kind) const {
    auto* talents = myGladiatorObject ? myGladiatorObject->myTalents.get() : nullptr;
    auto has = [&](T t) { return talents && talents->checkForTalent(t) > 0; };
    if (kind == SE::FROZEN && has(T::FROST_BONUS)) return true;
    if (kind == SE::POISONED && has(T::POISON_BONUS)) return true;
    if (kind == SE::ELECTRIFIED && has(T::LIGHTNING_BONUS)) return true;
    if (kind == SE::NECROTIZED && has(T::NECROTIC_BONUS)) return true;
    if (kind == SE::IMMOLATED && has(T::FIRE_BONUS)) return true;
    return checkAutomatonImmunities(kind);
}

bool StatusEffectSystem::checkAutomatonImmunities(std::string_view kind) const {
    if (!myGladiatorObject || !myGladiatorObject->checkIsAutomaton()) return false;
    return std::find(automatonImmunities.begin(), automatonImmunities.end(), kind) !=
           automatonImmunities.end();
}

// kind is read again after the erase, so it must not point into the record being removed. Stats
// and listeners are refreshed even when the effect was not there.
void StatusEffectSystem::clearStatusEffect(std::string_view kind) {
    auto it = std::find_if(statusEffectsArray.begin(), statusEffectsArray.end(),
                           [&](const StatusEffect& e) { return e.statusEffectType == kind; });
    if (it != statusEffectsArray.end()) {
        statusEffectsArray.erase(it);
        // The essence-shield orb on screen belongs to the battle actor: it breaks with the shield.
        if (kind == SE::ESSENCE_SHIELD && myGladiatorObject && myGladiatorObject->myGladiator) {
            myGladiatorObject->myGladiator->destroyEssenceShield();
        }
    }
    if (myGladiatorObject) myGladiatorObject->updateGladiatorStats();
    RecordContext::emitStatusEffectChanged();
}

void StatusEffectSystem::clearAllStatusEffects() {
    // By value: clearing frees the record the name would point into.
    while (!statusEffectsArray.empty()) clearStatusEffect(std::string(statusEffectsArray.front().statusEffectType));
    statusEffectsArray.clear();
}

void StatusEffectSystem::clearAllNegStatusEffects() {
    for (const auto& kind : getAllStatusEffects(true)) clearStatusEffect(kind);
}

namespace {

// In battle the shared draw answers one idle frame later, and the drawn effect goes then, as
// long as the fighter still shows the same record.
engine::Task<> clearAfterTheDraw(Gladiator& actor, GladiatorObject* record, std::string kind) {
    co_await engine::nextIdleFrame();
    if (actor.myGladiatorObject.get() != record || !record->myStatusEffects) co_return;
    record->myStatusEffects->clearStatusEffect(kind);
}

}  // namespace

// Clears one random effect of the given sign and returns false when there is none, in which case
// no random number is drawn. With three matching kinds the index is drawn from 0 to 2.
bool StatusEffectSystem::clearPosOrNegStatusEffect(bool isNegative) {
    std::vector<std::string> kinds;
    for (const auto& e : statusEffectsArray) {
        if (e.negativeEffect == isNegative) kinds.push_back(e.statusEffectType);
    }
    if (kinds.empty()) return false;
    const auto index = RecordContext::battleRandomBetween(0, static_cast<std::int64_t>(kinds.size()) - 1);
    std::string kind = kinds[static_cast<std::size_t>(index)];
    Gladiator* actor = myGladiatorObject ? myGladiatorObject->myGladiator : nullptr;
    // With a live actor showing this record, the effect is still in the list when true is returned
    // and goes a frame later. Otherwise it is cleared at once.
    if (actor && actor->isInsideTree() && actor->myGladiatorObject.get() == myGladiatorObject) {
        // A caller that does not wait counts the running clear as done.
        clearAfterTheDraw(*actor, myGladiatorObject, std::move(kind));
        return true;
    }
    clearStatusEffect(kind);
    return true;
}

void StatusEffectSystem::updateCooldowns(std::string_view whichCooldown) {
    // Kinds are taken first: clearing an effect changes the list being walked.
    std::vector<std::string> kinds;
    for (const auto& e : statusEffectsArray) kinds.push_back(e.statusEffectType);
    const auto goodSpirits = TomeOfStatusEffects::getSpiritArray(true);
    const auto badSpirits = TomeOfStatusEffects::getSpiritArray(false);
    for (const auto& kind : kinds) {
        StatusEffect* e = getStatusEffectObject(kind);
        if (!e) continue;
        const auto cd = e->cooldown;
        const auto cdMax = e->cooldownMax;
        // Only effects with time left and a duration below 100 count down. Others have their
        // cooldown set to 0 and stay until something clears them: 5 of 100 becomes 0 and remains,
        // while 1 of 3 reaches 0 and is removed. An empty whichCooldown counts down every such
        // kind.
        if (cd > 0 && cdMax < 100) {
            if (!whichCooldown.empty() && kind != whichCooldown) continue;
            e->cooldown = cd - 1;
            if (cd - 1 <= 0) {
                // From here on e is invalid, so the code below uses only kind.
                clearStatusEffect(kind);
                const bool spirit =
                    std::find(goodSpirits.begin(), goodSpirits.end(), kind) != goodSpirits.end() ||
                    std::find(badSpirits.begin(), badSpirits.end(), kind) != badSpirits.end();
                // The expired spirit has already left the list when the owner's special spirit is
                // set again.
                if (spirit && myGladiatorObject) {
                    myGladiatorObject->setSpecialSpirit(RecordContext::isMultiplayer());
                }
            }
        } else {
            e->cooldown = 0;
        }
    }
    RecordContext::emitStatusEffectChanged();
}

}  // namespace game
