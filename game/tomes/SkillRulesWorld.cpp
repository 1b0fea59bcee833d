/*
 * Answers the skill rules' questions from the current game's state and from two replaceable
 * callbacks. Without a current game each weather, arena and time test is false. The callbacks live
 * in function-local statics, which the setters overwrite and the readers consult on each call.
 */
#include "game/tomes/SkillRulesWorld.h"

#include "engine/core/Json.h"
#include "game/characters/GladiatorObject.h"
#include "game/globals/GameData.h"
#include "game/globals/GlobalVars.h"
#include "game/utils/JEXUtils.h"

namespace game {

namespace {

const GameData* currentGame() { return GlobalVars::get().gameData.get(); }

// Built on first use, so a setter may run during start-up without depending on the order in which
// globals are initialised.
std::function<bool(const GladiatorObject&)>& meleeRangeQuery() {
    static std::function<bool(const GladiatorObject&)> query;
    return query;
}

std::function<int()>& commonDiceQuery() {
    static std::function<int()> query;
    return query;
}

}  // namespace

bool SkillRulesWorld::isExtremeCold() {
    const GameData* gd = currentGame();
    return gd && gd->temperature <= -0.5;
}

bool SkillRulesWorld::isExtremeHeat() {
    const GameData* gd = currentGame();
    return gd && gd->temperature >= 0.5;
}

bool SkillRulesWorld::isStormy() {
    const GameData* gd = currentGame();
    return gd && gd->weather == GameData::WEATHER_STORM;
}

bool SkillRulesWorld::isIndoors() {
    const GameData* gd = currentGame();
    return gd && gd->arenaData.isIndoors;
}

bool SkillRulesWorld::isDaytime() {
    const GameData* gd = currentGame();
    // Sunrise hour counts as day, sunset hour does not.
    return gd && gd->currentHour >= GameData::SUNRISE_HOUR && gd->currentHour < GameData::SUNSET_HOUR;
}

int SkillRulesWorld::commonDiceRoll() {
    // With no callback installed each call draws a new number, so a caller that needs one roll for
    // several tests must keep the result.
    if (const auto& query = commonDiceQuery()) return query();
    return static_cast<int>(JEXUtils::randomBetween(1, 100));
}

bool SkillRulesWorld::inMeleeRange(const GladiatorObject& g) {
    const auto& query = meleeRangeQuery();
    return query ? query(g) : false;
}

// Passing an empty function clears the callback, and inMeleeRange then answers false.
void SkillRulesWorld::setMeleeRangeQuery(std::function<bool(const GladiatorObject&)> query) {
    meleeRangeQuery() = std::move(query);
}

void SkillRulesWorld::setCommonDiceQuery(std::function<int()> query) { commonDiceQuery() = std::move(query); }

}  // namespace game
