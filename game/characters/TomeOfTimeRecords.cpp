// The clock's steps that touch the player's record (a new day's gold and stars, today's fights)
// and the weather questions, which the record's view of the world answers.

#include "game/tomes/TomeOfTime.h"

#include "game/characters/GladiatorObject.h"
#include "game/characters/RecordContext.h"
#include "game/globals/GameData.h"
#include "game/globals/GlobalVars.h"
#include "game/globals/SignalManager.h"
#include "game/tomes/TomeOfTalents.h"
#include "game/utils/JEXUtils.h"
#include "engine/core/Translation.h"

#include <algorithm>
#include <string>

namespace game {

// Moves the running game to the next morning: it resets the day's counters, pays the daily reward,
// then restocks the shops and draws the arena. Without a game it does nothing.
void TomeOfTime::beginNewDay(bool /*startAtMidnight*/) {
    GameData* g = currentGame();
    if (g == nullptr) return;
    g->readyToBeginNextDay = true;
    g->dayOver = false;
    // The number becomes part of the translation key, so the range has to match the quotes that
    // exist.
    graagQuote = engine::tr("GRAAG_QUOTE_" + std::to_string(JEXUtils::randomBetween(1, 51)));
    g->setLoadingPicNum();
    g->currentDay += 1;
    g->battlesFoughtToday = 0;
    g->trainedToday = false;
    g->currentHour = sunriseHour;
    // Read before the new day's arena is drawn: the weather follows yesterday's arena.
    setTodaysWeather();
    // The flag stops a second payment if this runs again while it is still set. It is set even
    // when there is no gladiator to receive the reward.
    if (!g->newDayGoldGiven) {
        g->newDayGoldGiven = true;
        if (auto& hero = g->myGladiatorObject) {
            hero->changeGold(100);
            // The cast drops any fraction: a talent amount of 1.5 adds one star to the two basic
            // ones, three in all.
            const auto stargazer = static_cast<std::int64_t>(hero->getTalentAmount(TomeOfTalents::STARGAZER).first);
            hero->changeStars(2 + stargazer);
        }
    }
    g->doStockShops();
    g->setDailyArena();
    // Emitted after the restocking and the arena draw, so a listener that reads either finds the
    // new day's values.
    SignalManager::get().timeUpdated.emit();
    g->readyToGenerateNewGladiators = true;
    // Replaces the list with five unfought entries, whatever its length was before.
    if (g->myGladiatorObject) g->myGladiatorObject->todaysFightsArray.assign(5, false);
    g->prepareForFestival();
}

bool TomeOfTime::isDaytime() { return RecordContext::isDaytime(); }

bool TomeOfTime::isSunset() { return RecordContext::isSunset(); }

bool TomeOfTime::isEvening() { return RecordContext::isEvening(); }

bool TomeOfTime::isExtremeWeather() { return RecordContext::isExtremeWeather(); }

bool TomeOfTime::isExtremeHeat() { return RecordContext::isExtremeHeat(); }

bool TomeOfTime::isExtremeCold() { return RecordContext::isExtremeCold(); }

bool TomeOfTime::isSnowing() { return RecordContext::isSnowing(); }

bool TomeOfTime::isStormy() { return RecordContext::isStormy(); }

bool TomeOfTime::isIndoors() { return RecordContext::isIndoors(); }

// Picks the quote by priority: a tag team day comes first, then the starter line for a level 1
// gladiator, then the quote drawn in beginNewDay. Without a game the stored quote is returned.
std::string TomeOfTime::getGraagQuote() const {
    const GameData* g = currentGame();
    if (g != nullptr) {
        const auto& rules = g->dailyArenaRules;
        if (std::find(rules.begin(), rules.end(), "RULE_TAG_TEAM") != rules.end())
            return engine::tr("GRAAG_QUOTE_TAGTEAMS_1");
        if (g->myGladiatorObject && g->myGladiatorObject->characterLevel == 1)
            return engine::tr("GRAAG_QUOTE_STARTER");
    }
    return graagQuote;
}

}  // namespace game
