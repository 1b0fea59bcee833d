// A campaign run headless for sixty days: every activity passes its hours (fights stood in by
// their hours and rewards), the night begins the next day, and the clock, pay, festivals,
// weather, restocks, the day's opponents and the champions' ladder are checked on the way.
// A second run saves in the middle of a day and loads the game back.

#include "game/characters/GladiatorObject.h"
#include "game/characters/InventoryItem.h"
#include "game/globals/GameData.h"
#include "game/globals/GlobalVars.h"
#include "game/globals/SaveGamesData.h"
#include "game/tomes/TomeOfArenas.h"
#include "game/tomes/TomeOfChampions.h"
#include "game/tomes/TomeOfKnowledge.h"
#include "game/tomes/TomeOfRewards.h"
#include "game/tomes/TomeOfTime.h"

#include "support/GameWorld.h"

#include "engine/core/Translation.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

using game::GameData;
using game::GlobalVars;
using game::TomeOfTime;

// Plays campaign days on the live game data and keeps a forecast of its own beside it. A day runs
// in a fixed order: arriveAtHub, then shop visits and fights, then settle, then sleep. Hours,
// rewards and restocks go through the game's own calls, while countdown, restocks and rearmed are
// worked out here, so that the two sides can be compared. State carries over from day to day, so a
// slip on one day also shows in the days after it.
class Campaign {
public:
    explicit Campaign(std::uint64_t seed) : world_(seed) {
        GlobalVars::get().createNewGameData();
        g().setupNewGladiatorObject(true);
        // Must be read before setupNewCampaign, which already pays the first day's 100; read
        // later, the check on that pay would compare the gold with itself plus 100.
        startGold = hero().gold;
        g().setupNewCampaign();
        settle();
    }

    [[nodiscard]] GameData& g() { return *GlobalVars::get().gameData; }
    [[nodiscard]] game::GladiatorObject& hero() { return *g().myGladiatorObject; }
    [[nodiscard]] TomeOfTime& clock() { return TomeOfTime::get(); }
    harness::GameWorld& world() { return world_; }

    // Lets the restock and the opponents' generation finish, as the hub's frames would.
    void settle() {
        // Steps no frame when nothing is running, and gives up after 900 so that stuck work fails
        // the assertions below instead of hanging the run.
        for (int i = 0; i < 900 && (g().restockRunning() || g().generatingNPCGladiators()); ++i) world_.stepFrames(1);
        ASSERT_FALSE(g().restockRunning());
        ASSERT_FALSE(g().generatingNPCGladiators());
    }

    // The hub on arrival: greets a new day and makes its opponents.
    void arriveAtHub() {
        if (g().readyToGenerateNewGladiators) g().generateNPCGladiators();
        settle();
    }

    void addHours(int hours) {
        clock().addHours(hours);
        const int h = g().currentHour;
        // Only the hour landed on counts, not the hours passed through. From 6, a shop visit gives
        // 7 and a fight 10, which set nothing; the next fight gives 13 and sets the flag until
        // sleep clears it.
        if (h >= 12 && h <= 22) rearmed = true;
    }

    void visitShop() { addHours(1); }

    // A won duel: its hours, its count towards the restock, its gold and experience.
    void fight(int slot) {
        ++battles;
        addHours(3);
        g().battlesFoughtToday += 1;
        g().currentVictoriesHere += 1;
        // The slot is used unchecked as an index into the day's five fights, so it must be 0 to 4.
        hero().todaysFightsArray[static_cast<std::size_t>(slot)] = true;
        game::RewardEntry gold{"Gold", {std::int64_t{40}}};
        game::RewardEntry xp{"XP", {std::int64_t{60}}};
        game::TomeOfRewards::grantReward(hero(), gold);
        game::TomeOfRewards::grantReward(hero(), xp);
        countdown -= 1;
        const bool due = countdown == 0;
        // The forecast wraps before the comparison, since the game's counter is expected to read 6
        // again, not 0, right after the sixth battle.
        if (due) countdown = 6;
        g().changeBattlesUntilRestock();
        EXPECT_EQ(g().battlesUntilRestock, countdown);
        if (due) {
            ++restocks;
            EXPECT_TRUE(g().restockRunning()) << "every sixth battle restocks";
        }
    }

    // A beaten champion restocks every shop at once.
    void championRestock() {
        g().doStockShops(true);
        // Whatever was left of the count is dropped: with two battles to go, the next regular
        // restock is again six away.
        countdown = 6;
        ++restocks;
        EXPECT_TRUE(g().restockRunning());
        EXPECT_EQ(g().battlesUntilRestock, 6);
    }

    // The campfire: the level-up night when due, otherwise rest to 22 and sleep.
    void sleep() {
        if (hero().checkCanLevelUp()) {
            hero().doLevelUp();
            hero().doLevelUpComplete();
        }
        // The first test matters after midnight: at hour 1 the clock is below 22, but the next day
        // is already due, and setting 22 would turn the clock back. Going to the clock directly
        // also keeps this rest from setting rearmed.
        if (!g().readyToBeginNextDay && g().currentHour < 22) clock().setHour(22);
        rearmed = false;
        clock().beginNewDay();
    }

    int battles = 0;
    int restocks = 0;
    int countdown = 6;
    std::int64_t startGold = 0;
    bool rearmed = false;

private:
    harness::GameWorld world_;
};

// Turns each shop into one line, so comparing two lists checks items, quantities and their order.
// A plain item 12 named Sword, two in stock, Common at 50 gold, adds "12/Sword/2/Common/50;".
std::vector<std::string> stockNames(const GameData& g) {
    std::vector<std::string> names;
    for (const auto& shop : *g.shopKeepers) {
        std::string line = shop.shopName + ":";
        for (const auto& item : shop.inventory) {
            line += std::to_string(item->ID) + "/" + item->itemName + "/" + std::to_string(item->itemCurrentQty);
            // Enchanted pieces, blueprints and runes are priced again on loading; the rest keep theirs.
            const bool plain = item->itemPrefix == 0 && item->itemSuffix == 0 && item->runeID == 0 &&
                               item->itemMiscType != "blueprint" && item->itemMiscType != "rune";
            if (plain) line += "/" + item->itemRarity + "/" + std::to_string(item->itemGoldCost);
            line += ";";
        }
        names.push_back(line);
    }
    return names;
}

TEST(CampaignDaysFlow, SixtyDaysOfClockPayFestivalsWeatherRestocksAndChampions) {
    Campaign c(21);
    GameData& g = c.g();
    ASSERT_EQ(g.currentDay, 1);
    EXPECT_EQ(g.currentHour, 6);
    EXPECT_EQ(g.dailyArena, game::TomeOfArenas::arenas::ARENA_ULTRATUS_ARENA);
    EXPECT_EQ(c.hero().gold, c.startGold + 100) << "the first day always pays";
    for (std::size_t i = 1; i <= 9; ++i) EXPECT_FALSE((*g.shopKeepers)[i].inventory.empty()) << "shop " << i;

    int festivals = 0;
    int lastCountdown = g.daysUntilNextFestival;
    std::set<std::string> arenasSeen;
    for (int day = 1; day <= 60; ++day) {
        SCOPED_TRACE("day " + std::to_string(day));
        ASSERT_EQ(g.currentDay, day);
        ASSERT_EQ(g.currentHour, TomeOfTime::sunriseHour);
        c.arriveAtHub();
        ASSERT_TRUE(g.npcGladiatorsData);
        ASSERT_EQ(g.npcGladiatorsData->size(), 5u);
        const auto L = c.hero().characterLevel;
        // The last step is 5, not 4, and the check caps levels at 80: a player of level 77 meets
        // 77, 78, 79, 80 and 80.
        const std::int64_t expected[] = {L, L + 1, L + 2, L + 3, L + 5};
        for (std::size_t i = 0; i < 5; ++i)
            EXPECT_EQ((*g.npcGladiatorsData)[i]->characterLevel, std::min<std::int64_t>(expected[i], 80));
        arenasSeen.insert(g.dailyArena);

        // Every twelfth day the chapter's champion is fought and beaten.
        if (day % 12 == 0) {
            const int chapter = g.currentChapter;
            const auto refusal = g.setupArenaChampion();
            ASSERT_FALSE(refusal) << *refusal;
            const int id = game::TomeOfChampions::getGrandChampionID(chapter);
            EXPECT_EQ(g.enemyGladiatorObject->championID, id);
            EXPECT_EQ(g.enemyGladiatorObject->championTRName, game::TomeOfChampions::getChampionKey(id));
            EXPECT_TRUE(g.isChampionBattle());
            const bool automaton = g.enemyGladiatorObject->checkIsAutomaton();
            EXPECT_EQ(g.arenaName, automaton ? "ARENA_ULTRATUS_ARENA" : "ARENA_THE_HALL_OF_CHAMPIONS");
            c.addHours(3);
            g.addToGrandChampionsFaced(id);
            g.addToGrandChampionsDefeated(id);
            g.setBattleType(GameData::NO_BATTLE);
            const int before = g.championLevel;
            EXPECT_EQ(g.doChapterComplete(), chapter + 1);
            c.championRestock();
            g.doSetupNextChampion();
            EXPECT_GT(g.championLevel, before);
            EXPECT_EQ(g.championName, engine::tr(game::TomeOfChampions::getChampionKey(
                                          game::TomeOfChampions::getGrandChampionID(chapter + 1))));
            EXPECT_FALSE(g.enemyGladiatorObject) << "the record read for the level is dropped";
            c.settle();
        }

        switch (day % 3) {
        case 0:  // a full day of shopping and four fights, resting at 19
            c.visitShop();
            for (int f = 0; f < 4; ++f) c.fight(f);
            break;
        case 1:  // lost the first fight and went to bed: nothing re-arms the pay
            c.fight(0);
            break;
        default:  // two shops and five fights: the clock passes 23 and wraps to 1
            c.visitShop();
            c.visitShop();
            for (int f = 0; f < 5; ++f) c.fight(f);
            // From 6 the clock goes 7, 8, 11, 14, 17, 20, and the last three hours must land on 1.
            // That hour does not set rearmed, but 14 already has, so the pay is still due.
            EXPECT_EQ(g.currentHour, 1);
            EXPECT_TRUE(g.readyToBeginNextDay);
            break;
        }
        c.settle();
        for (std::size_t i = 1; i <= 9; ++i) ASSERT_FALSE((*g.shopKeepers)[i].inventory.empty());

        // Read before sleep, which clears the flag; the gold is read here too, so the day's
        // winnings stay out of the difference.
        const bool payDue = c.rearmed;
        const auto gold = c.hero().gold;
        // The new day's weather and temperature are checked against the arena that stood here at
        // bedtime, so the name is kept before sleep can change it.
        const std::string previousArena = g.arenaName;
        c.sleep();
        EXPECT_EQ(c.hero().gold - gold, payDue ? 100 : 0) << "the pay follows the re-arming of the day before";
        const auto arena = game::TomeOfArenas::buildArenaData(previousArena, 6);
        EXPECT_NE(std::find(arena.weatherOptions.begin(), arena.weatherOptions.end(), g.weather),
                  arena.weatherOptions.end());
        EXPECT_GE(g.temperature, arena.temperatureRangeMin * 0.502 - 1e-9);
        EXPECT_LE(g.temperature, arena.temperatureRangeMax * 0.502 + 1e-9);
        EXPECT_EQ(c.hero().todaysFightsArray, std::vector<bool>(5, false));
        // The countdown falls by one each night, and a festival may come only after it stood at 1,
        // drawing a new one: 3, 2, 1, then a festival with, say, 9.
        if (g.isFestivalDay) {
            ++festivals;
            EXPECT_GE(g.daysUntilNextFestival, 7);
            EXPECT_LE(g.daysUntilNextFestival, 21);
            EXPECT_TRUE(g.festivalDiscount == 20 || g.festivalDiscount == 30 || g.festivalDiscount == 40 ||
                        g.festivalDiscount == 50);
            EXPECT_FALSE(g.festivalSaint.empty());
            EXPECT_EQ(lastCountdown, 1);
        } else {
            EXPECT_EQ(g.daysUntilNextFestival, lastCountdown - 1);
        }
        lastCountdown = g.daysUntilNextFestival;
    }
    EXPECT_GE(festivals, 2) << "a festival comes every 7 to 21 days";
    // The days hold 200 fights, so at least 33 restocks are wanted. A champion's restock throws
    // away the progress of up to five fights but counts as one itself, so the bound still holds.
    EXPECT_GE(c.restocks, c.battles / 6) << "every sixth battle, and each beaten champion";
    EXPECT_EQ(g.currentChapter, 6);
    EXPECT_EQ(g.grandChampionsDefeated, (std::vector<int>{3, 4, 5, 6, 7}));
    EXPECT_GT(c.hero().characterLevel, 1);
    EXPECT_GE(arenasSeen.size(), 4u);
    // The set is filled from dailyArena, not arenaName, so champion fights held in that hall do
    // not count.
    EXPECT_EQ(arenasSeen.count("ARENA_THE_HALL_OF_CHAMPIONS"), 0u);
}

TEST(CampaignDaysFlow, SavingInTheMiddleOfADayKeepsShopsDayHourAndLadder) {
    Campaign c(5);
    GameData& g = c.g();
    for (int day = 1; day < 9; ++day) {
        c.arriveAtHub();
        c.visitShop();
        c.fight(0);
        c.fight(1);
        c.settle();
        c.sleep();
    }
    c.arriveAtHub();
    g.addToGrandChampionsFaced(3);
    c.visitShop();
    c.fight(0);
    c.fight(1);
    // Two fights a day make this the eighteenth, which starts a restock; it has to finish before
    // the save, or the shops could still change between saving and the snapshot below.
    c.settle();
    ASSERT_EQ(g.currentHour, 13);
    game::TomeOfKnowledge::addSpecialCode("");  // nothing
    ASSERT_TRUE(g.addCode(std::string(game::TomeOfKnowledge::gibberishArray[1])));

    ASSERT_EQ(game::SaveGamesData::get().doSaveGladiator(), 1);
    const auto id = *c.hero().gladiatorID;
    // Plain copies are taken before a new game is created, because the later checks must not read
    // the old data through g; l is bound to the loaded game instead.
    const auto shops = stockNames(g);
    const int day = g.currentDay;
    const int chapter = g.currentChapter;
    const int championLevel = g.championLevel;
    const std::string championName = g.championName;
    const auto faced = g.grandChampionsFaced;
    const auto restock = g.battlesUntilRestock;
    const auto rules = g.dailyArenaRules;
    const auto arena = g.dailyArena;
    const auto weather = g.weather;
    const auto countdown = g.daysUntilNextFestival;
    const bool paid = g.newDayGoldGiven;

    // A fresh game at the title screen, then the load list's road.
    GlobalVars& gv = GlobalVars::get();
    gv.createNewGameData();
    gv.gameData->setupNewGladiatorObject(true);
    gv.loadingGladiatorToPlay = true;
    ASSERT_EQ(game::SaveGamesData::get().doLoadGladiator(id, *gv.gameData->myGladiatorObject, false, true), true);
    GameData& l = *gv.gameData;
    c.settle();
    // These extra frames give late work a chance to touch the loaded stock, so the comparison at
    // the end would catch a change made after loading.
    for (int i = 0; i < 120; ++i) c.world().stepFrames(1);  // the broken-stock check runs on

    EXPECT_EQ(l.currentDay, day);
    EXPECT_EQ(l.currentHour, 13);
    EXPECT_EQ(l.currentChapter, chapter);
    EXPECT_EQ(l.championLevel, championLevel) << "8: four above the first champion's level 4";
    EXPECT_EQ(championName, "CHAMPION") << "no chapter intro has named the champion yet";
    EXPECT_EQ(l.championName, engine::tr("THE_FEARFUL_PRISONER")) << "looked up again from the ladder";
    EXPECT_EQ(l.grandChampionsFaced, faced);
    EXPECT_EQ(l.battlesUntilRestock, restock);
    EXPECT_EQ(l.dailyArenaRules, rules);
    EXPECT_EQ(l.dailyArena, arena);
    EXPECT_EQ(l.weather, weather);
    EXPECT_EQ(l.daysUntilNextFestival, countdown);
    EXPECT_EQ(l.newDayGoldGiven, paid);
    EXPECT_EQ(l.codesUsed.size(), 1u);
    EXPECT_EQ(l.temperature, 0.0) << "not saved";
    EXPECT_EQ(stockNames(l), shops) << "the same shops, entry for entry";
}

}  // namespace
