#include "game/characters/StatusEffectSystem.h"

#include "game/characters/GladiatorObject.h"
#include "game/characters/RecordContext.h"
#include "game/tomes/TomeOfStatusEffects.h"
#include "game/tomes/TomeOfTalents.h"

#include <algorithm>

namespace game {

using engine::asBool;
using engine::asString;
using engine::asWhole;
using engine::member;
using SE = TomeOfStatusEffects::statusEffectTypes;
using T = TomeOfTalents::talents;

namespace {

std::string kindOf(const engine::Json& e) { return asString(member(e, "statusEffectType")); }

}  // namespace

void StatusEffectSystem::setupStatusEffects(GladiatorObject* gObject) {
    automatonImmunities = {std::string(SE::ENRAGED),    std::string(SE::ANGUISHED),
                           std::string(SE::CONFUSED),   std::string(SE::DEMORALIZED),
                           std::string(SE::DESPAIRING), std::string(SE::HOPELESS),
                           std::string(SE::SCARED),     std::string(SE::STUNNED),
                           std::string(SE::WRETCHED)};
    myGladiatorObject = gObject;
    RecordContext::emitStatusEffectChanged();
}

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
    engine::Json effect = TomeOfStatusEffects::addStatusEffectByName(
        statusEffectName, static_cast<int>(amt), static_cast<int>(cooldownMax));
    effect["negativeEffect"] = isNegative;
    addStatusEffect(effect);
}

void StatusEffectSystem::addStatusEffect(const engine::Json& newStatusEffect) {
    if (checkForStatusEffect(SE::DETONATING) || checkForStatusEffect(SE::IMPERVIOUS)) return;
    if (!RecordContext::inCombat()) return;
    const std::string kind = kindOf(newStatusEffect);
    if (kind == SE::NORMAL) return;

    if (engine::Json* old = getStatusEffectObject(kind)) {
        // A refresh keeps the longer countdown but never runs past the duration.
        auto& e = *old;
        e["amt"] = newStatusEffect.value("amt", engine::Json(0));
        const auto cd = std::max(asWhole(member(e, "cooldown")), asWhole(member(newStatusEffect, "cooldown")));
        const auto cdMax =
            std::max(asWhole(member(e, "cooldownMax")), asWhole(member(newStatusEffect, "cooldownMax")));
        e["cooldown"] = std::min(cd, cdMax);
        e["cooldownMax"] = cdMax;
        e["skillID"] = newStatusEffect.value("skillID", engine::Json(0));
        return;
    }
    statusEffectsArray.push_back(newStatusEffect);
    if (myGladiatorObject) myGladiatorObject->updateGladiatorStats();
    RecordContext::emitStatusEffectChanged();
}

std::int64_t StatusEffectSystem::checkForStatusEffect(std::string_view statusEffectType) const {
    for (const auto& e : statusEffectsArray) {
        if (kindOf(e) == statusEffectType) return asWhole(member(e, "amt"));
    }
    return 0;
}

engine::Json* StatusEffectSystem::getStatusEffectObject(std::string_view statusEffectType) {
    for (auto& e : statusEffectsArray) {
        if (kindOf(e) == statusEffectType) return &e;
    }
    return nullptr;
}

std::vector<std::string> StatusEffectSystem::getAllStatusEffects(bool negativeOnly) const {
    std::vector<std::string> kinds;
    for (const auto& e : statusEffectsArray) {
        if (!negativeOnly || asBool(member(e, "negativeEffect"))) kinds.push_back(kindOf(e));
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

void StatusEffectSystem::clearStatusEffect(std::string_view kind) {
    auto it = std::find_if(statusEffectsArray.begin(), statusEffectsArray.end(),
                           [&](const engine::Json& e) { return kindOf(e) == kind; });
    if (it != statusEffectsArray.end()) {
        (*it)["cooldown"] = 0;
        statusEffectsArray.erase(it);
        // The essence-shield orb on screen belongs to the battle actor, which removes it when
        // it sees the effect gone (destroyEssenceShield).
    }
    if (myGladiatorObject) myGladiatorObject->updateGladiatorStats();
    RecordContext::emitStatusEffectChanged();
}

void StatusEffectSystem::clearAllStatusEffects() {
    while (!statusEffectsArray.empty()) clearStatusEffect(kindOf(statusEffectsArray.front()));
    statusEffectsArray.clear();
}

void StatusEffectSystem::clearAllNegStatusEffects() {
    for (const auto& kind : getAllStatusEffects(true)) clearStatusEffect(kind);
}

bool StatusEffectSystem::clearPosOrNegStatusEffect(bool isNegative) {
    std::vector<std::string> kinds;
    for (const auto& e : statusEffectsArray) {
        if (asBool(member(e, "negativeEffect")) == isNegative) kinds.push_back(kindOf(e));
    }
    if (kinds.empty()) return false;
    const auto index = RecordContext::randomBetween(0, static_cast<std::int64_t>(kinds.size()) - 1);
    clearStatusEffect(kinds[static_cast<std::size_t>(index)]);
    return true;
}

void StatusEffectSystem::updateCooldowns(std::string_view whichCooldown) {
    // Kinds are taken first: clearing an effect changes the list being walked.
    std::vector<std::string> kinds;
    for (const auto& e : statusEffectsArray) kinds.push_back(kindOf(e));
    const auto goodSpirits = TomeOfStatusEffects::getSpiritArray(true);
    const auto badSpirits = TomeOfStatusEffects::getSpiritArray(false);
    for (const auto& kind : kinds) {
        engine::Json* e = getStatusEffectObject(kind);
        if (!e) continue;
        const auto cd = asWhole(member(*e, "cooldown"));
        const auto cdMax = asWhole(member(*e, "cooldownMax"));
        if (cd > 0 && cdMax < 100) {
            if (!whichCooldown.empty() && kind != whichCooldown) continue;
            (*e)["cooldown"] = cd - 1;
            if (cd - 1 <= 0) {
                clearStatusEffect(kind);
                const bool spirit =
                    std::find(goodSpirits.begin(), goodSpirits.end(), kind) != goodSpirits.end() ||
                    std::find(badSpirits.begin(), badSpirits.end(), kind) != badSpirits.end();
                if (spirit && myGladiatorObject) {
                    myGladiatorObject->setSpecialSpirit(RecordContext::isMultiplayer());
                }
            }
        } else {
            (*e)["cooldown"] = 0;
        }
    }
    RecordContext::emitStatusEffectChanged();
}

}  // namespace game
