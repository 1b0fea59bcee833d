#pragma once

// The campaign clock: hour constants and weathers, the start of every campaign day (pay,
// weather, the day's arena and rules, festival), the passing of hours, the day's temperature
// and weather drawn from the current arena's record, and the clock's display texts. The state
// lives in the current GameData; the tome keeps only its constants, the deadline day and the
// fight-selector keeper's quote of the day.

#include "game/globals/GameData.h"
#include "game/globals/SingleInstance.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace game {

class TomeOfTime : public SingleInstance<TomeOfTime> {
public:
    static constexpr int sunriseHour = GameData::SUNRISE_HOUR;
    static constexpr int middayHour = 12;
    static constexpr int sunsetHour = GameData::SUNSET_HOUR;
    static constexpr int lateHour = GameData::LATE_HOUR;
    // Never shown: reaching it ends the day and the hour becomes 1.
    static constexpr int midnightHour = 23;
    static constexpr int limitedFinalDay = 301;
    static constexpr int unlimitedFinalDay = 9999999;
    static constexpr double extremeWeatherThreshold = 0.5;

    enum Weathers : int {
        FINE = GameData::WEATHER_FINE,
        LIGHT_RAIN = 2,
        HEAVY_RAIN = 3,
        STORM = GameData::WEATHER_STORM,
        SNOWSTORM = 5,
        HEATWAVE = 6,
    };


    // Starts the next campaign day; the argument is kept for its callers and changes nothing.
    void beginNewDay(bool startAtMidnight = false);
    // Reaching 23 or later wraps to 1 whatever the excess and ends the day.
    void addHours(int hours, bool allowDayToPass = false);
    void setHour(int hour);
    void setDay(int dayNum);
    // Non-zero numbers (1..100) come from the game server, so both players draw alike.
    void setTodaysWeather(int num1 = 0, int num2 = 0, int num3 = 0);

    // The world the rules ask (RecordContext) answers these.
    [[nodiscard]] static bool isDaytime();
    [[nodiscard]] static bool isSunset();
    [[nodiscard]] static bool isEvening();
    [[nodiscard]] static bool isExtremeWeather();
    [[nodiscard]] static bool isExtremeHeat();
    [[nodiscard]] static bool isExtremeCold();
    [[nodiscard]] static bool isSnowing();
    [[nodiscard]] static bool isStormy();
    [[nodiscard]] static bool isIndoors();
    // The clock has passed the day's last hour and no new day has begun (solo campaigns only).
    // Every action that costs hours then leads to the campfire: GameScene::spendHoursThenGo.
    [[nodiscard]] static bool isDayOver();

    // [translated text, icon path]; both empty for a weather outside 1..6.
    [[nodiscard]] static std::array<std::string, 2> getWeatherString();
    [[nodiscard]] static std::array<std::string, 2> getWeatherString(int weather, int hour);
    // [degrees text, icon path, translated band text].
    [[nodiscard]] static std::array<std::string, 3> getTemperatureString(double temperature);
    [[nodiscard]] static std::string getCurrentTime(bool showHour = true, bool showDay = true,
                                                    bool showWeek = false, bool showMonth = false);
    [[nodiscard]] static std::string getHourText(int hour);
    [[nodiscard]] static std::string getTravelTimeText(std::optional<int> hourAmt, bool shorthand = true);
    [[nodiscard]] std::string getGraagQuote() const;
    [[nodiscard]] int getDaysRemaining() const;
    [[nodiscard]] bool checkForStarboundAppearance() const;

    // Raised for good to the unlimited value by setDay in a campaign of unlimited days.
    int finalDay = limitedFinalDay;
    // Already translated; empty until the first new day after a load.
    std::string graagQuote;
};

}  // namespace game
