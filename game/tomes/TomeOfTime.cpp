/*
 * Moves the campaign clock, draws temperature and weather for the current arena, and turns hours,
 * weather and travel times into display texts. Its state sits in the current GameData, and the
 * calls that change it return without effect when no game exists. Hour changes wrap at
 * midnightHour and either start a new day or raise dayOver, which isDayOver later reads. Hours are
 * written before timeUpdated is emitted, so listeners see the wrapped value.
 */
#include "game/tomes/TomeOfTime.h"

#include "game/globals/GameData.h"
#include "game/globals/GlobalVars.h"
#include "game/globals/SettingsData.h"
#include "game/globals/SignalManager.h"
#include "game/tomes/GameModes.h"
#include "game/tomes/TomeOfArenas.h"
#include "game/tomes/TomeOfTalents.h"
#include "game/utils/JEXUtils.h"

#include "engine/core/Translation.h"
#include "engine/core/Utf8.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>

namespace game {

namespace {

// Products such as 100 x 0.22 land a hair above the whole number they stand for; rounding up
// must not count that hair as another hour.
int ceilWhole(double v) { return static_cast<int>(std::ceil(v - 1e-9)); }
// Halves move away from zero: 2.5 becomes 3 and -2.5 becomes -3.
int roundHalfAway(double v) { return static_cast<int>(std::round(v)); }

// The first character of a text, lower-cased when it is ASCII.
std::string firstLetterLower(const std::string& text) {
    // Without this, the length of a first character that does not exist would be asked for.
    if (text.empty()) return {};
    // Cuts by the byte length of the first UTF-8 character, so an accented or Chinese letter is
    // kept whole rather than split.
    return engine::utf8::asciiLower(std::string_view(text).substr(0, engine::utf8::charLength(text, 0)));
}

bool chineseLocale() { return GlobalVars::get().settings().checkChineseLocale(); }

constexpr std::string_view ICONS = "graphics/ui/icons/weather/";

}  // namespace

// The excess over midnight is dropped: hour 21 plus 5 makes 26, which becomes 1 and not 3. With
// allowDayToPass the new day begins at once; otherwise only the two flags are raised and the day
// waits for someone to start it.
void TomeOfTime::addHours(int hours, bool allowDayToPass) {
    GameData* g = currentGame();
    if (g == nullptr) return;
    g->currentHour += hours;
    if (g->currentHour >= middayHour && g->currentHour < midnightHour) g->newDayGoldGiven = false;
    if (g->currentHour >= midnightHour) {
        g->currentHour = 1;
        if (allowDayToPass) {
            beginNewDay();
        } else {
            g->readyToBeginNextDay = true;
            g->dayOver = true;
        }
    }
    SignalManager::get().timeUpdated.emit();
}

// Unlike addHours, this never begins a day itself and leaves newDayGoldGiven alone.
void TomeOfTime::setHour(int hour) {
    GameData* g = currentGame();
    if (g == nullptr) return;
    g->currentHour = hour;
    if (g->currentHour >= midnightHour) {
        g->currentHour = 1;
        g->readyToBeginNextDay = true;
        g->dayOver = true;
    }
    SignalManager::get().timeUpdated.emit();
}

void TomeOfTime::setDay(int dayNum) {
    GameData* g = currentGame();
    if (g == nullptr) return;
    if (g->unlimitedDays) finalDay = unlimitedFinalDay;
    dayNum = std::max(dayNum, 1);
    // One day short of the target, because beginNewDay starts the day after currentDay.
    g->currentDay = dayNum - 1;
    // With finalDay at 301, asking for day 400 gives 399, cut to 300. Unlimited campaigns skip the
    // cut.
    if (!g->unlimitedDays) g->currentDay = std::min(g->currentDay, finalDay - 1);
    beginNewDay();
}

void TomeOfTime::setTodaysWeather(int num1, int num2, int num3) {
    GameData* g = currentGame();
    if (g == nullptr) return;
    const ArenaData r = TomeOfArenas::buildArenaData(g->arenaName, g->currentHour);
    double t = 0;
    if (num1 != 0) {
        // For num3 from 1 to 100 the hour runs from 1 to 22, one short of midnightHour, so a
        // server draw cannot end the day through setHour.
        setHour(ceilWhole(num3 * 0.22));
        // Maps 1..100 onto -0.49..0.5, then holds the result within the arena's range; 50 gives 0.
        t = num3 * 0.01 - 0.5;
        if (t <= r.temperatureRangeMin) t = r.temperatureRangeMin;
        else if (t >= r.temperatureRangeMax) t = r.temperatureRangeMax;
    } else {
        t = JEXUtils::randomBetween(r.temperatureRangeMin, r.temperatureRangeMax, true);
    }
    // Shrinks the value towards 0 the further the hour is from noon: at 12 the factor is 1, at 6
    // it is 0.502, at 1 it is 0.087. This follows the range check, so the night cut below can take
    // the result under the arena's minimum.
    t *= 1.0 - 0.083 * std::abs(middayHour - g->currentHour);
    if (!GameData::isDaytimeHour(g->currentHour)) t -= 0.2;

    int chance = 0;
    // Tens round up into 1..10: 60 gives 6 and 61 gives 7, which is where the first weather option
    // stops being certain.
    if (num2 != 0) chance = std::clamp(ceilWhole(num2 * 0.1), 1, 10);
    else chance = static_cast<int>(JEXUtils::randomBetween(1, 10));

    const auto& options = r.weatherOptions;
    const int last = static_cast<int>(options.size()) - 1;
    int weather = FINE;
    // The empty check must come before the other branches, since they read options.front() or
    // index the list.
    if (r.terrain == TomeOfArenas::terrainTypes::TERRAIN_UNDERGROUND || options.empty()) {
        weather = FINE;
    } else if (chance <= 6) {
        weather = options.front();
    } else if (num3 != 0) {
        // 30 gives 1.5 and so index 2, while 100 gives 5; the cap at last keeps shorter lists in
        // bounds.
        weather = options[static_cast<std::size_t>(std::min(roundHalfAway(num3 * 0.05), last))];
    } else {
        weather = options[static_cast<std::size_t>(JEXUtils::randomBetween(0, last))];
    }
    g->temperature = t;
    g->weather = weather;
}

// Reads the flag that addHours and setHour raise; with no game the answer is false.
bool TomeOfTime::isDayOver() {
    const GameData* g = currentGame();
    // Multiplayer and boss-rush hours follow their own rules and never end a campaign day.
    const GameModes& modes = GameModes::get();
    return g != nullptr && g->dayOver && !modes.isMultiplayer() && !modes.isBossRush();
}

std::array<std::string, 2> TomeOfTime::getWeatherString() {
    const GameData* g = currentGame();
    if (g == nullptr) return {};
    return getWeatherString(g->weather, g->currentHour);
}

// Only clear skies differ between day and night; the other weathers keep one icon at any hour.
// HEATWAVE shares the text and icons of FINE.
std::array<std::string, 2> TomeOfTime::getWeatherString(int weather, int hour) {
    const std::string icons(ICONS);
    const bool daytime = GameData::isDaytimeHour(hour);
    switch (weather) {
    case FINE:
    case HEATWAVE: {
        std::string icon = "pic_weather_night_clear.png";
        // A fresh flip at every request, so the sky looks alive.
        if (daytime) icon = JEXUtils::coinFlip() ? "pic_weather_sunny.png" : "pic_weather_mostly_fine.png";
        return {engine::tr("WEATHER_CLEAR"), icons + icon};
    }
    case LIGHT_RAIN: return {engine::tr("WEATHER_LIGHT_RAIN"), icons + "pic_weather_light_rain.png"};
    case HEAVY_RAIN: return {engine::tr("WEATHER_HEAVY_RAIN"), icons + "pic_weather_heavy_rain.png"};
    case STORM: return {engine::tr("WEATHER_STORM"), icons + "pic_weather_stormy.png"};
    case SNOWSTORM: return {engine::tr("WEATHER_SNOW"), icons + "pic_weather_snowy.png"};
    default: return {};
    }
}

std::array<std::string, 3> TomeOfTime::getTemperatureString(double t) {
    // A value of 0 means 10 degrees Celsius and 0.5 means 40.
    int degrees = roundHalfAway(10 + t * 60);
    std::string unit = "C";
    if (!GlobalVars::get().settings().useMetricSystem) {
        // Converts the already rounded Celsius figure: 0.01 gives 10.6, rounded to 11, and then 52
        // Fahrenheit.
        degrees = roundHalfAway(degrees * 1.8 + 32);
        unit = "F";
    }
    std::string_view key = "TEMPERATURE_HEAT_WAVE";
    std::string_view icon = "pic_temperature_heatwave.png";
    // The bands test the raw value, not the degrees, so the unit setting cannot shift them. Each
    // limit belongs to the warmer band: 0.05 is already mild, and 0.4 keeps the heat wave preset
    // above.
    if (t < -0.4) {
        key = "TEMPERATURE_FREEZING";
        icon = "pic_temperature_freezing.png";
    } else if (t < 0.05) {
        key = "TEMPERATURE_COLD";
        icon = "pic_temperature_cold.png";
    } else if (t < 0.2) {
        key = "TEMPERATURE_MILD";
        icon = "pic_temperature_mild.png";
    } else if (t < 0.4) {
        key = "TEMPERATURE_HOT";
        icon = "pic_temperature_hot.png";
    }
    return {std::to_string(degrees) + unit, std::string(ICONS) + std::string(icon), engine::tr(key)};
}

std::string TomeOfTime::getHourText(int hour) {
    // Has to come first, or 24 would fall through to the last line and read 13 PM.
    if (hour == 24) return "12" + engine::tr("TIME_AM");
    if (hour <= 11) return std::to_string(hour) + engine::tr("TIME_AM");
    // Eleven, not twelve: noon reads 1 PM, as the clock always has.
    return std::to_string(hour - 11) + engine::tr("TIME_PM");
}

std::string TomeOfTime::getCurrentTime(bool showHour, bool showDay, bool /*showWeek*/, bool /*showMonth*/) {
    const GameData* g = currentGame();
    std::string text;
    if (showHour && g != nullptr) text = getHourText(g->currentHour);
    if (showDay) text = engine::tr("DAY") + text;
    return text;
}

// In English, 50 hours reads "2d, 2h" in shorthand; an exact multiple of 24 leaves out the hours.
// No value at all means the time is unknown, which is distinct from 0 hours.
std::string TomeOfTime::getTravelTimeText(std::optional<int> hourAmt, bool shorthand) {
    if (!hourAmt) return engine::tr("UNKNOWN_TRAVEL_TIME");
    const int hours = *hourAmt;
    const int days = hours / 24;
    const std::string h = std::to_string(hours);
    if (hours < 24) {
        if (!shorthand) return h + " " + engine::tr("HOURS");
        if (chineseLocale()) return h + "时";
        return h + firstLetterLower(engine::tr("HOURS"));
    }
    const int rest = hours % 24;
    const std::string d = std::to_string(days);
    if (shorthand) {
        if (chineseLocale()) return d + "天";
        std::string text = d + firstLetterLower(engine::tr("DAY"));
        if (rest > 0) text += ", " + std::to_string(rest) + firstLetterLower(engine::tr("HOURS"));
        return text;
    }
    std::string text = d + " " + engine::tr(days > 1 ? "DAYS" : "DAY");
    if (rest > 0) text += ", " + std::to_string(rest) + " " + engine::tr("HOURS");
    return text;
}

// Goes negative once currentDay passes finalDay; with no game the full finalDay is returned.
int TomeOfTime::getDaysRemaining() const {
    const GameData* g = currentGame();
    return finalDay - (g ? g->currentDay : 0);
}

// In a campaign limited to 301 days this turns true on day 301, when 0 days remain, and stays true
// on later days.
bool TomeOfTime::checkForStarboundAppearance() const {
    const GameData* g = currentGame();
    if (g == nullptr || g->unlimitedDays) return false;
    return getDaysRemaining() <= 0;
}

}  // namespace game
