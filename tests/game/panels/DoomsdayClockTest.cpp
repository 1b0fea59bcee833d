/*
 * Checks the hub clock and the days-remaining countdown against campaign state that each test
 * writes directly into the shared game data. The clock takes in new state when it is created and
 * when the time changes; its counts follow at once, while the hour, chapter and weather picture
 * wait out a frame interval. The countdown is opened through a game scene, runs for a set time,
 * announces its end by a signal and goes away. Locale, game mode and final day are global, so
 * tests that change the locale or the mode put them back.
 */
#include "game/globals/GameData.h"
#include "game/globals/GlobalVars.h"
#include "game/globals/SignalManager.h"
#include "game/menus/GameScene.h"
#include "game/panels/DaysRemaining.h"
#include "game/panels/DoomsdayClock.h"
#include "game/tomes/GameModes.h"
#include "game/tomes/TomeOfArenas.h"
#include "game/tomes/TomeOfTime.h"

#include "support/GameWorld.h"

#include "engine/core/Translation.h"
#include "engine/render/Texture.h"
#include "engine/ui/Label.h"
#include "engine/ui/TextureRect.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace game {
namespace {

using W = TomeOfTime::Weathers;

constexpr std::string_view ICONS = "graphics/ui/icons/weather/";

// Replaces the global game data for each test, so no chapter or hour carries over. The arena name
// set here is the place that the countdown later shows.
class ClockPanels : public ::testing::Test {
protected:
    ClockPanels() {
        GlobalVars::get().gameData = std::make_unique<GameData>();
        game().arenaName = std::string(TomeOfArenas::arenas::ARENA_ULTRATUS_ARENA);
    }
    GameData& game() { return *GlobalVars::get().gameData; }
    // The tree owns the clock. Callers that loop free it again before making the next one.
    DoomsdayClock* makeClock() {
        auto* clock = world_.tree().getRoot().addChild(std::make_unique<DoomsdayClock>());
        world_.stepFrames(1);
        return clock;
    }
    // A path with a slash reaches a label inside a child panel.
    static std::string text(const DoomsdayClock* clock, std::string_view path) { return clock->label(path)->getText(); }

    harness::GameWorld world_;
};

TEST_F(ClockPanels, ShowsTheCampaignStateAndNeverMovesTheChapter) {
    struct Case {
        int chapter;
        int beaten;
        int restock;
        int hour;
        int weather;
        std::string count, caption, battles, chapterText, hourText, icon;
        const char* why;
    };
    // The champion count is 25 less the chapter, but at least 1: chapter 13 gives 12, and chapter
    // 25 would give 0 and shows 1. Hours before 12 read as they are, later ones eleven less: 12 is
    // 1pm, 17 is 6pm.
    const Case cases[] = {
        {1, 0, 5, 6, W::LIGHT_RAIN, "24", "Champions remain", "Battles", "Chapter I", "6am", "pic_weather_light_rain.png",
         "first chapter: the whole ladder ahead"},
        {13, 12, 2, 17, W::SNOWSTORM, "12", "Champions remain", "Battles", "Chapter XIII", "6pm",
         "pic_weather_snowy.png", "mid-ladder; the hour reads eleven back"},
        {24, 23, 1, 12, W::STORM, "1", "Champion remains", "Battle", "Chapter XXIV", "1pm", "pic_weather_stormy.png",
         "last champion; one battle reads singular"},
        {25, 24, 0, 20, W::FINE, "1", "Champion remains", "Battles", "Chapter XXV", "9pm",
         "pic_weather_night_clear.png", "ladder finished: still 1 shown, and chapter 25 stays"},
        {25, 24, 3, 8, W::HEAVY_RAIN, "1", "Champion remains", "Battles", "Chapter XXV", "8am",
         "pic_weather_heavy_rain.png", "a second refresh at 25 changes nothing either"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        game().currentChapter = c.chapter;
        // The list of beaten champions is rebuilt to fit the row's chapter, so the two never
        // contradict each other.
        game().grandChampionsDefeated.clear();
        for (int id = 1; id <= c.beaten; ++id) game().grandChampionsDefeated.push_back(id);
        game().battlesUntilRestock = c.restock;
        game().currentHour = c.hour;
        game().weather = c.weather;
        // A new clock for each row draws everything at once; a kept one could still hold the last
        // row's hour and picture, which are refreshed only at intervals.
        DoomsdayClock* clock = makeClock();
        EXPECT_TRUE(clock->isVisible()) << "on screen from its creation";
        EXPECT_EQ(text(clock, "ChampionsRemain"), c.count);
        EXPECT_EQ(text(clock, "ChampionsRemainText"), c.caption);
        EXPECT_EQ(text(clock, "PanelRestock/Time"), std::to_string(c.restock));
        EXPECT_EQ(text(clock, "PanelRestock/Battles"), c.battles);
        EXPECT_EQ(text(clock, "PanelRestock/Stat"), "Till shops restock");
        EXPECT_EQ(text(clock, "PicWeather/Stat"), c.chapterText);
        EXPECT_EQ(text(clock, "PicWeather/Time"), c.hourText);
        EXPECT_EQ(clock->getWeatherIcon(), std::string(ICONS) + c.icon);
        ASSERT_NE(clock->getPicWeather()->getTexture(), nullptr);
        EXPECT_FALSE(clock->getPicWeather()->getTexture()->isPlaceholder()) << "the generated picture is found";
        // Refreshes in both ways, by a direct call and by the signal, before checking that the
        // chapter has not moved.
        clock->updateClock();
        SignalManager::get().timeUpdated.emit();
        EXPECT_EQ(game().currentChapter, c.chapter) << "refreshing the clock leaves the chapter alone";
        // Ties the label to the rule in the game data, so the two cannot drift apart.
        EXPECT_EQ(game().doGetRemainingChampions(), std::stoi(c.count));
        // queueFree takes effect later, so a frame has to pass before the next row; until then the
        // old clock could still answer timeUpdated.
        clock->queueFree();
        world_.stepFrames(1);
    }
}

TEST_F(ClockPanels, TheRestockWordAgreesWithItsNumberInEveryLanguage) {
    struct Case {
        const char* locale;
        int battles;
        const char* word;
        const char* why;
    };
    // The plural rule comes from the language, not from a simple test for 1: zero is plural in
    // English but singular in French, and Polish has three forms.
    const Case cases[] = {
        {"en", 1, "Battle", "English: one"},
        {"en", 0, "Battles", "English: none counts as many"},
        {"en", 5, "Battles", "English: many"},
        {"tr", 1, "Savaş", "Turkish: a noun after a number stays singular"},
        {"tr", 5, "Savaş", "Turkish: the same for five"},
        {"pl", 1, "walka", "Polish: one"},
        {"pl", 2, "walki", "Polish: two to four"},
        {"pl", 5, "walk", "Polish: five and more"},
        {"pl", 22, "walki", "Polish: twenty-two takes the few form"},
        {"fr", 0, "Combat", "French: zero is singular"},
        {"fr", 1, "Combat", "French: one"},
        {"fr", 5, "Combats", "French: many"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        // Set before the clock is made, so that its first texts are already in this language.
        engine::translation().setLocale(c.locale);
        game().battlesUntilRestock = c.battles;
        DoomsdayClock* clock = makeClock();
        EXPECT_EQ(text(clock, "PanelRestock/Battles"), c.word);
        clock->queueFree();
        world_.stepFrames(1);
    }
    // The locale is global, and later tests expect English texts.
    engine::translation().setLocale("en");
}

TEST_F(ClockPanels, AClockChangeRefreshesCountsAtOnceAndPicturesAtMostEveryThirtyFrames) {
    game().currentChapter = 3;
    game().battlesUntilRestock = 4;
    game().currentHour = 9;
    game().weather = W::LIGHT_RAIN;
    // The first refresh fills in everything, and the picture interval counts from there.
    DoomsdayClock* clock = makeClock();
    ASSERT_EQ(text(clock, "PicWeather/Time"), "9am");

    // A fight won: a champion beaten, a battle counted, three hours gone, the sky changed.
    game().currentChapter = 4;
    game().battlesUntilRestock = 3;
    game().weather = W::STORM;
    // The fields above are plain writes that tell nobody; changing the time is what makes the
    // clock refresh, so it comes last. The count then reads 25 - 4 = 21, while the hour, now 12,
    // is not shown yet.
    TomeOfTime::get().addHours(3);
    EXPECT_EQ(text(clock, "ChampionsRemain"), "21");
    EXPECT_EQ(text(clock, "PanelRestock/Time"), "3");
    EXPECT_EQ(text(clock, "PicWeather/Time"), "9am") << "within 30 frames the hour stays";
    EXPECT_EQ(text(clock, "PicWeather/Stat"), "Chapter III");
    EXPECT_EQ(clock->getWeatherIcon(), std::string(ICONS) + "pic_weather_light_rain.png");

    // Lets the interval run out. The next time change then brings the hour (14 - 11 = 3pm), the
    // chapter and the picture up to date together.
    world_.stepFrames(DoomsdayClock::REFRESH_FRAMES);
    TomeOfTime::get().setHour(14);
    EXPECT_EQ(text(clock, "PicWeather/Time"), "3pm");
    EXPECT_EQ(text(clock, "PicWeather/Stat"), "Chapter IV");
    EXPECT_EQ(clock->getWeatherIcon(), std::string(ICONS) + "pic_weather_stormy.png");
}

// The first argument shows or hides the clock, the second its weather and time part. Hiding sets
// allowShowing to false, and later calls to show are then ignored for the clock itself.
TEST_F(ClockPanels, HidingClosesTheLatchForGoodAndTheTimeCanBeLeftOut) {
    DoomsdayClock* clock = makeClock();
    clock->showDoomsdayClock(true, false);
    EXPECT_TRUE(clock->isVisible());
    EXPECT_FALSE(clock->getPicWeather()->isVisible());
    clock->showDoomsdayClock(false, true);
    EXPECT_FALSE(clock->isVisible());
    clock->showDoomsdayClock(true, true);
    EXPECT_FALSE(clock->isVisible()) << "once hidden through the call it stays hidden";
    EXPECT_FALSE(clock->allowShowing);
    // The second argument still works after the latch has closed. isVisible reads the part's own
    // flag, so it can be true although the clock around it is hidden.
    EXPECT_TRUE(clock->getPicWeather()->isVisible());
}

TEST_F(ClockPanels, PlaceTexts) {
    // Adds made-up names to the translation table for the edge cases, and stops the test if they
    // do not load, since the expected texts depend on them.
    ASSERT_TRUE(engine::translation().loadCsv("key,en\nTEST_OBSERVATORY_3,Observatory 3\n"
                                              "TEST_OBSERVATORY_X,Observatory X\nTEST_OBSERVERS,The Observers' Hall\n",
                                              "test"));
    struct Case {
        std::string_view key;
        std::string place;
        const char* why;
    };
    const Case cases[] = {
        {"ARENA_THE_BONE_PIT", "The Bone Pit", "an arena reads its translated name"},
        {"TEST_OBSERVATORY_3", "Observatory III", "an observatory reads its numeral"},
        {"TEST_OBSERVATORY_X", "Observatory X", "no digit after the blank: the name as it is"},
        {"TEST_OBSERVERS", "The Observers' Hall", "only a name that begins with the word counts"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(DaysRemaining::placeText(c.key), c.place);
    }
}

TEST_F(ClockPanels, TheGameScreenOpensTheCountdownWhichEndsByItself) {
    struct Case {
        bool unlimited;
        bool multiplayer;
        bool shown, countShown;
        const char* why;
    };
    // The countdown depends on two settings: multiplayer hides the whole panel, and unlimited days
    // hide only the number and its caption.
    const Case cases[] = {
        {false, false, true, true, "a deadline: count, caption and place"},
        {true, false, true, false, "unlimited days: only the place"},
        {false, true, false, false, "multiplayer: never shown"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        game().unlimitedDays = c.unlimited;
        game().currentDay = 41;
        // A request flag that opening the panel has to clear; it is set again for each row so that
        // the check is not met by the last one.
        game().returnFromOverworld = true;
        TomeOfTime::get().finalDay = c.unlimited ? TomeOfTime::unlimitedFinalDay : TomeOfTime::limitedFinalDay;
        GameModes::get().setGameMode(c.multiplayer ? GameModes::gameModes::MULTIPLAYER
                                                   : GameModes::gameModes::SOLO_CORVALON3);
        auto* scene = world_.tree().getRoot().addChild(std::make_unique<GameScene>("TestScene"));
        scene->createChild<engine::Node>("UILayer");
        world_.clearSounds();
        int completed = 0;
        // The lambda holds a reference to completed, which ends with this pass of the loop, so the
        // connection is cut before then.
        auto conn = SignalManager::get().daysRemainingComplete.connect([&] { ++completed; });

        scene->doShowDaysRemainingPanel();
        world_.stepFrames(1);
        EXPECT_FALSE(game().returnFromOverworld);
        // The panel is created even in multiplayer, so this must be non-null in every row; only
        // its visibility differs.
        auto* panel = dynamic_cast<DaysRemaining*>(scene->daysRemainingPanel.get());
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(panel->isVisible(), c.shown);
        // Asks about visibility in the tree, since a text's own flag can be on while its parent is
        // hidden.
        EXPECT_EQ(panel->getDaysText()->isVisibleInTree(), c.countShown);
        EXPECT_EQ(panel->getDaysUntilReturnText()->isVisibleInTree(), c.countShown);
        EXPECT_EQ(world_.playedSound("DaysRemainingThrob"), c.shown);
        if (c.shown) {
            EXPECT_EQ(panel->getLocationText()->getText(), "The Ultratus Arena");
            if (c.countShown) {
                // The number follows from currentDay 41 and limitedFinalDay, so a change to either
                // changes it.
                EXPECT_EQ(panel->getDaysText()->getText(), "260");
                EXPECT_EQ(panel->getDaysUntilReturnText()->getText(), "Days remaining");
            }
            // Runs slightly past the countdown's end, so that the signal and the removal have both
            // happened.
            world_.advanceSeconds(DaysRemaining::COUNTDOWN_TIME + 0.2);
            EXPECT_EQ(completed, 1) << "the countdown's end announces itself once";
            EXPECT_EQ(scene->daysRemainingPanel.get(), nullptr) << "and the panel is gone";
        }
        conn.disconnect();
        scene->queueFree();
        world_.stepFrames(1);
    }
    // The last row leaves the global mode on multiplayer, which would hide the countdown in later
    // tests.
    GameModes::get().setGameMode(GameModes::gameModes::SOLO_CORVALON3);
}

}  // namespace
}  // namespace game
