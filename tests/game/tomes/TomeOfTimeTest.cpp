/*
 * Drives the campaign clock through whole days: starting a day, spending hours, drawing weather
 * and turning the results into text. The clock works on the shared game data, so each test sets
 * the hour, arena or flags it depends on and then reads the same record back. Pay hangs on a flag
 * that beginNewDay sets and that addHours clears in the afternoon. Weather depends on the arena
 * name at the moment of the call, and temperature also on the hour.
 */
#include "game/tomes/TomeOfTime.h"

#include "game/characters/TalentSystem.h"
#include "game/tomes/TomeOfTalents.h"

#include "game/tomes/CampaignTestWorld.h"

#include "engine/core/Files.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>

namespace game {
namespace {

using testing::CampaignTestWorld;
using A = TomeOfArenas::arenas;
using W = TomeOfTime::Weathers;

TEST(TomeOfTimeDay, NewCampaignReachesAPaidFirstDayInTheUltratusArena) {
    CampaignTestWorld w;
    GameData& g = w.game();
    g.eraseOldData();
    w.player().myTalents->addTalent(TomeOfTalents::STARGAZER, 2, TalentSystem::ORIGINAL_ARRAY);
    w.player().myTalents->combineOriginalAndBonusTalents();
    // Leftovers of a previous day, put in so that the resets checked below have something to
    // clear. The array must keep its five entries and only lose its flags.
    w.player().todaysFightsArray = {true, true, false, true, false};
    g.battlesFoughtToday = 3;
    const auto gold = w.player().gold;
    const auto stars = w.player().stars;

    w.clock().beginNewDay();
    EXPECT_EQ(g.currentDay, 1);
    EXPECT_EQ(g.currentHour, 6);
    EXPECT_EQ(g.dailyArena, A::ARENA_ULTRATUS_ARENA);
    EXPECT_EQ(g.arenaName, A::ARENA_ULTRATUS_ARENA);
    EXPECT_EQ(g.dailyArenaRules, std::vector<std::string>{"RULE_STANDARD"});
    EXPECT_EQ(w.player().gold, gold + 100);
    // With STARGAZER at level 2 this is 2 + 2 x 2 = 6 stars.
    EXPECT_EQ(w.player().stars, stars + 2 + 4) << "two stars plus two per STARGAZER level";
    EXPECT_TRUE(g.newDayGoldGiven);
    EXPECT_TRUE(g.readyToBeginNextDay);
    EXPECT_TRUE(g.readyToGenerateNewGladiators);
    EXPECT_EQ(g.battlesFoughtToday, 0);
    EXPECT_EQ(w.player().todaysFightsArray, std::vector<bool>(5, false));
    EXPECT_FALSE(w.clock().graagQuote.empty());

    // Lost the first fight of the day (6 to 9) and rested: nothing re-armed the pay.
    w.clock().addHours(3);
    w.clock().beginNewDay();
    EXPECT_EQ(g.currentDay, 2);
    EXPECT_EQ(w.player().gold, gold + 100) << "a day begun with the pay flag set pays nothing";
}

// Spending hours has three outcomes. A sum of 23 or more sets the hour to 1 and ends the day; a
// sum from 12 to 22 clears the pay flag so the next day pays again; anything earlier just moves
// the hour. Passing through the afternoon is not enough: 11 + 12 = 23 ends the day with the flag
// still set.
TEST(TomeOfTimeDay, AddHoursWrapsAndReArmsThePayOnlyBetweenNoonAndTen) {
    struct Case {
        int start;
        int hours;
        int hour;
        // Expected newDayGoldGiven after the call: true means the pay still counts as given, false
        // that the next day will pay.
        bool paid;
        bool dayOver;
        const char* why;
    };
    const Case cases[] = {
        {6, 3, 9, true, false, "a morning fight leaves the pay given"},
        {9, 3, 12, false, false, "reaching noon re-arms it"},
        {19, 3, 22, false, false, "22 is still inside the window"},
        {21, 3, 1, true, true, "22 + 3 wraps to 1, not 2, and does not re-arm"},
        {20, 3, 1, true, true, "exactly 23 ends the day"},
        {11, 12, 1, true, true, "any excess still gives 1"},
    };
    CampaignTestWorld w;
    GameData& g = w.game();
    int signals = 0;
    // Counts the announcements: a call must send exactly one, even when it both wraps the hour and
    // ends the day.
    auto conn = SignalManager::get().timeUpdated.connect([&] { ++signals; });
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        // addHours changes the hour and both flags, so all three are set afresh for each case. The
        // pay flag starts as true so that re-arming it is visible.
        g.currentHour = c.start;
        g.newDayGoldGiven = true;
        g.readyToBeginNextDay = false;
        signals = 0;
        w.clock().addHours(c.hours);
        EXPECT_EQ(g.currentHour, c.hour);
        EXPECT_EQ(g.newDayGoldGiven, c.paid);
        EXPECT_EQ(g.readyToBeginNextDay, c.dayOver);
        EXPECT_EQ(signals, 1);
    }
}

TEST(TomeOfTimeDay, SetHourAndSetDay) {
    CampaignTestWorld w;
    GameData& g = w.game();
    g.newDayGoldGiven = true;
    // The same hour reached through addHours would have cleared the pay flag. Hour 23 is treated
    // alike by both: it becomes 1 and the day is over.
    w.clock().setHour(22);
    EXPECT_EQ(g.currentHour, 22);
    EXPECT_FALSE(g.readyToBeginNextDay);
    EXPECT_TRUE(g.newDayGoldGiven) << "setHour never re-arms the pay";
    w.clock().setHour(23);
    EXPECT_EQ(g.currentHour, 1);
    EXPECT_TRUE(g.readyToBeginNextDay);

    g.unlimitedDays = false;
    // Days are held within 1 and the final day. With limited days 0 becomes 1 and 400 becomes 301,
    // which leaves no days remaining.
    w.clock().setDay(0);
    EXPECT_EQ(g.currentDay, 1);
    w.clock().setDay(400);
    EXPECT_EQ(g.currentDay, 301) << "limited days stop at the deadline";
    EXPECT_EQ(w.clock().getDaysRemaining(), 0);
    EXPECT_TRUE(w.clock().checkForStarboundAppearance());
    g.unlimitedDays = true;
    // finalDay is checked after this call, made with the flag already switched; day 400 now lies
    // within the limit and is kept.
    w.clock().setDay(400);
    EXPECT_EQ(g.currentDay, 400);
    EXPECT_EQ(w.clock().finalDay, TomeOfTime::unlimitedFinalDay);
    EXPECT_FALSE(w.clock().checkForStarboundAppearance());
}

TEST(TomeOfTimeWeather, ANewDaysWeatherFollowsThePreviousArena) {
    CampaignTestWorld w;
    GameData& g = w.game();
    for (int day = 5; day < 25; ++day) {
        SCOPED_TRACE(day);
        g.currentDay = day;
        // Set again on every pass because beginNewDay replaces it with the new day's arena. The
        // weather must still come from the name set here, so it has to be settled before the arena
        // is drawn.
        g.arenaName = std::string(A::ARENA_THE_INFERNAL_CAVERNS);  // offers only heat waves
        w.clock().beginNewDay();
        EXPECT_EQ(g.weather, W::HEATWAVE);
        // The bounds are the arena's 0.3 and 0.4 scaled for hour 6, which is six hours from noon:
        // 1 - 0.083 x 6 = 0.502. The tiny margin absorbs floating-point error.
        EXPECT_GE(g.temperature, 0.3 * 0.502 - 1e-9);
        EXPECT_LE(g.temperature, 0.4 * 0.502 + 1e-9);
        EXPECT_NE(g.arenaName, A::ARENA_THE_HALL_OF_CHAMPIONS) << "the daily draw never takes the Hall";
    }
}

// Given three numbers, the weather is fully determined, so equal numbers give equal results. The
// last two rows differ in the third number alone, and both the hour and the weather option change
// with it.
TEST(TomeOfTimeWeather, ServerNumbersGiveTheSameHourTemperatureAndWeather) {
    struct Case {
        const char* arena;
        int n1, n2, n3;
        int hour;
        double temperature;
        int weather;
        const char* why;
    };
    // Temperatures shrink by 0.083 for each hour from noon, and these late and early hours lose a
    // further 0.2. Hour 22 gives 0.1 x 0.17 - 0.2 = -0.183; hour 3 gives -0.2 x 0.253 - 0.2 =
    // -0.2506. For the option, 10 x 0.05 = 0.5 rounds up to index 1 while 0.45 rounds down to 0.
    const Case cases[] = {
        {"ARENA_ULTRATUS_ARENA", 100, 100, 100, 22, 0.1 * (1 - 0.083 * 10) - 0.2, W::HEATWAVE,
         "the top numbers: hour 22, the arena's maximum in the evening, the last option"},
        {"ARENA_ULTRATUS_ARENA", 1, 60, 50, 11, 0.0, W::FINE, "a chance of 6 keeps the usual weather"},
        {"ARENA_CLIFFS_OF_CARNAGE", 5, 70, 10, 3, -0.2 * (1 - 0.083 * 9) - 0.2, W::HEATWAVE,
         "a chance of 7 and num3 10 pick option index 1; the minimum at night"},
        {"ARENA_CLIFFS_OF_CARNAGE", 5, 70, 9, 2, -0.2 * (1 - 0.083 * 10) - 0.2, W::FINE,
         "9 x 0.05 is 0.45, which picks index 0"},
    };
    CampaignTestWorld w;
    GameData& g = w.game();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        g.arenaName = c.arena;
        w.clock().setTodaysWeather(c.n1, c.n2, c.n3);
        EXPECT_EQ(g.currentHour, c.hour);
        EXPECT_NEAR(g.temperature, c.temperature, 1e-9);
        EXPECT_EQ(g.weather, c.weather);
    }
}

TEST(TomeOfTimeWeather, SoloDaysNeverReachTheExtremeBands) {
    CampaignTestWorld w;
    GameData& g = w.game();
    for (auto arena : TomeOfArenas::arenaKeys) {
        for (int i = 0; i < 200; ++i) {
            g.arenaName = std::string(arena);
            // Reset for each draw, since the temperature depends on the hour.
            g.currentHour = TomeOfTime::sunriseHour;
            w.clock().setTodaysWeather();
            // ASSERT stops at the first bad draw instead of repeating the failure for hundreds of
            // draws per arena.
            ASSERT_FALSE(TomeOfTime::isExtremeWeather()) << arena;
            const auto band = TomeOfTime::getTemperatureString(g.temperature)[2];
            ASSERT_NE(band, engine::tr("TEMPERATURE_HEAT_WAVE")) << arena;
            ASSERT_NE(band, engine::tr("TEMPERATURE_FREEZING")) << arena;
        }
    }
    g.arenaName = std::string(A::ARENA_THE_BONE_PIT);
    for (int i = 0; i < 50; ++i) {
        w.clock().setTodaysWeather();
        ASSERT_EQ(g.weather, W::FINE) << "an arena listing only FINE always gets it";
    }
}

TEST(TomeOfTimeText, HoursTemperaturesAndDurations) {
    CampaignTestWorld w;
    struct Hour {
        int hour;
        std::string text;
    };
    // Hours 12 to 22 read as 1pm to 11pm, 12 - 11 = 1 and 22 - 11 = 11, so no hour is shown as
    // 12pm. Hour 24 does not follow the subtraction and reads 12am.
    for (const Hour& h : {Hour{1, "1am"}, Hour{11, "11am"}, Hour{12, "1pm"}, Hour{22, "11pm"}, Hour{24, "12am"}}) {
        SCOPED_TRACE(h.hour);
        EXPECT_EQ(TomeOfTime::getHourText(h.hour), h.text) << "the hour less eleven after noon";
    }

    struct Temp {
        double t;
        bool metric;
        std::string degrees;
        std::string band;
    };
    // The Celsius rows fit 10 + 60 x t, rounded: 0.2008 gives 22.05, shown as 22C, and -0.41 gives
    // -14.6, shown as -15C. The bands follow the raw value: 0.4 is already a heat wave, while -0.4
    // is still cold and -0.41 freezing.
    const Temp temps[] = {
        {0.0502, true, "13C", "TEMPERATURE_MILD"},  {0.0502, false, "55F", "TEMPERATURE_MILD"},
        {-0.1004, true, "4C", "TEMPERATURE_COLD"},  {-0.1004, false, "39F", "TEMPERATURE_COLD"},
        {0.2008, true, "22C", "TEMPERATURE_HOT"},   {0.2008, false, "72F", "TEMPERATURE_HOT"},
        {0.05, true, "13C", "TEMPERATURE_MILD"},    {-0.4, true, "-14C", "TEMPERATURE_COLD"},
        {-0.41, true, "-15C", "TEMPERATURE_FREEZING"}, {0.4, true, "34C", "TEMPERATURE_HEAT_WAVE"},
    };
    for (const auto& t : temps) {
        SCOPED_TRACE(t.t);
        GlobalVars::get().settings().useMetricSystem = t.metric;
        const auto text = TomeOfTime::getTemperatureString(t.t);
        EXPECT_EQ(text[0], t.degrees);
        EXPECT_EQ(text[2], engine::tr(t.band));
        // rfind with start position 0 can match only at the beginning, so this tests for a prefix.
        EXPECT_EQ(text[1].rfind("graphics/ui/icons/weather/pic_temperature_", 0), 0u);
        EXPECT_TRUE(engine::fileExists(engine::findResource(text[1]))) << text[1] << " is generated";
    }
    GlobalVars::get().settings().useMetricSystem = true;

    struct Travel {
        std::optional<int> hours;
        bool shorthand;
        std::string text;
    };
    // Days are whole multiples of 24 with the rest as hours: 53 = 2 x 24 + 5. A rest of zero is
    // left out, as 48 shows, and a single day takes the singular word.
    const Travel travels[] = {
        {std::nullopt, true, engine::tr("UNKNOWN_TRAVEL_TIME")},
        {5, true, "5h"},
        {5, false, "5 " + engine::tr("HOURS")},
        {48, true, "2d"},
        {53, true, "2d, 5h"},
        {53, false, "2 " + engine::tr("DAYS") + ", 5 " + engine::tr("HOURS")},
        {24, false, "1 " + engine::tr("DAY")},
    };
    for (const auto& t : travels) {
        SCOPED_TRACE(t.text);
        EXPECT_EQ(TomeOfTime::getTravelTimeText(t.hours, t.shorthand), t.text);
    }

    const auto weather = TomeOfTime::getWeatherString(W::STORM, 12);
    EXPECT_EQ(weather[0], engine::tr("WEATHER_STORM"));
    EXPECT_EQ(weather[1], "graphics/ui/icons/weather/pic_weather_stormy.png");
    // The hour affects both parts: at 21 fine weather gets a night icon, and a heat wave is worded
    // as clear.
    EXPECT_EQ(TomeOfTime::getWeatherString(W::FINE, 21)[1], "graphics/ui/icons/weather/pic_weather_night_clear.png");
    EXPECT_EQ(TomeOfTime::getWeatherString(W::HEATWAVE, 21)[0], engine::tr("WEATHER_CLEAR"));
    EXPECT_TRUE(TomeOfTime::getWeatherString(7, 12)[0].empty()) << "no text for a weather outside 1..6";
}

TEST(TomeOfTimeText, PhasesAndTheKeepersLine) {
    CampaignTestWorld w;
    GameData& g = w.game();
    for (int h = 0; h <= 23; ++h) {
        g.currentHour = h;
        // Adding the three answers catches a gap (0) as well as an overlap (2 or more) at any
        // hour.
        const int phases = int(TomeOfTime::isDaytime()) + int(TomeOfTime::isSunset()) + int(TomeOfTime::isEvening());
        EXPECT_EQ(phases, 1) << "hour " << h << " lies in exactly one phase";
    }
    g.currentHour = 16;
    EXPECT_TRUE(TomeOfTime::isDaytime());
    g.currentHour = 19;
    EXPECT_TRUE(TomeOfTime::isSunset());

    // The stored line has the lowest priority. A tag team rule replaces it first, then character
    // level 1 brings the starter line, and with neither of these the stored line comes through.
    w.clock().graagQuote = "today's line";
    g.dailyArenaRules = {"RULE_TAG_TEAM"};
    EXPECT_EQ(w.clock().getGraagQuote(), engine::tr("GRAAG_QUOTE_TAGTEAMS_1"));
    g.dailyArenaRules = {"RULE_STANDARD"};
    w.player().characterLevel = 1;
    EXPECT_EQ(w.clock().getGraagQuote(), engine::tr("GRAAG_QUOTE_STARTER"));
    w.player().characterLevel = 2;
    EXPECT_EQ(w.clock().getGraagQuote(), "today's line");
}

}  // namespace
}  // namespace game
