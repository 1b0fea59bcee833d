/*
 * Tests the main game record: what it writes to a save and reads back, its clock, battle state and
 * counters, the survival rounds and the stock of its shops. The round trip loads a fresh second
 * record, and another test feeds sections with gaps and wrong types, because loading recomputes or
 * overrides some fields instead of copying them. GlobalVars is shared state that steers loading
 * and screen changes, so the fixture resets it around its tests; the shop test builds a world of
 * its own.
 */
#include "game/globals/GameData.h"

#include "game/characters/GladiatorObject.h"
#include "game/characters/InventoryItem.h"
#include "game/globals/GlobalVars.h"
#include "game/tomes/GameModes.h"
#include "game/tomes/TomeOfArtefacts.h"

#include "game/tomes/ItemsTestWorld.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace game {
namespace {

// The save section's keys in the order they are written.
const std::vector<std::string> SECTION_KEYS = {
    "arenaName", "currentDay", "currentHour", "currentWeek", "currentTime", "currentChapter",
    "storyUnlocked", "weather", "locationData", "fogOfWarArray", "championsDefeated",
    "localChampionsDefeated", "grandChampionsDefeated", "grandChampionsFaced",
    "dungeonChampionsDefeated", "dungeonsUnlocked", "observatoryChampionsDefeated",
    "observatoryChampionsFaced", "seasonalChampionsDefeated", "currentLocationPos",
    "currentLocationName", "lastLocationName", "currentLocationLevel", "startingLocationName",
    "nextStoryName", "specialDoomsDayMessage", "battlesUntilRestock", "gameDifficultyLevel",
    "bossDifficultyLevel", "permadeathMode", "boostChampions", "unlimitedDays",
    "characterDiedForever", "timeOfDeath", "readyToGenerateNewGladiators", "enforcedSlumber",
    "currentAreaType", "miniAdventuresPool", "totalTimePlayed", "isGreatSentinel",
    "endGameReached", "returnFromSave", "codesUsed", "uniqueItemID", "trainedToday",
    "arenaRulesSetting", "dailyRules", "foughtStarbound", "defeatedStarbound",
    "defeatedByStarbound", "battlesFoughtToday", "seasonalTheme", "stellarCrystalLocationsUsed",
    "stellarBeamHits", "stellarBeamSignals", "inDungeon", "dungeonsComplete", "lfkCrystalBought",
    "battleCameraType", "miniAdventures", "uniqueIDCount", "adventurePositions",
    "seasonalPositions", "adventurePositionsUsed", "canPlaceAdventures", "showNewItemsText",
    "yourGameBuild", "usedCConsole", "newDayGoldGiven", "demonRiftChampions_Defeated",
    "demonRiftPositions", "dailyArena", "currentVictoriesHere", "maxVictoriesHere",
    "dailyArenaRules", "championLevel", "championName", "isFestivalDay", "daysUntilNextFestival"};

// GlobalVars outlives a single test, so it is reset before and after; a flag or hook set by one
// test would otherwise reach the next.
class GameDataTest : public ::testing::Test {
protected:
    void SetUp() override {
        GlobalVars::reset();
        // A fixed seed gives the same random draws in each run.
        engine::resetRng(3);
    }
    void TearDown() override { GlobalVars::reset(); }
};

TEST_F(GameDataTest, SaveSectionKeysInOrderAndRoundTrip) {
    GlobalVars::get().gameBuild = "Desktop";
    GameData a;
    a.arenaName = "ARENA_X";
    a.currentDay = 120;
    a.currentHour = 14;
    a.currentChapter = 7;
    a.weather = 4;
    a.championsDefeated = {3, 4};
    a.grandChampionsDefeated = {3, 25};
    a.grandChampionsFaced = {3, 25, 6};
    a.fogOfWarArray = CarriedValue(engine::Json::array({1, "x"}));
    a.currentLocationName = "THE_BADLANDS";
    a.gameDifficultyLevel = 6;
    // Differs from gameDifficultyLevel, whose value a load uses when this key is missing; equal
    // numbers would hide a lost key.
    a.bossDifficultyLevel = 2;
    a.permadeathMode = true;
    a.unlimitedDays = false;
    a.timeOfDeath = "12:00";
    a.codesUsed = {"ABC", "DEF"};
    a.uniqueItemID = 77;
    a.arenaRulesSetting = "RANDOM_RULES";
    a.dailyRules = {"RULE_TAG_TEAM"};
    a.dailyArenaRules = {"RULE_STANDARD", "RULE_TAG_TEAM"};
    a.foughtStarbound = true;
    a.defeatedStarbound = true;
    a.stellarBeamSignals = 3;
    a.totalTimePlayed = 3725;
    a.championLevel = 21;
    a.championName = "SOME_CHAMPION";
    a.isFestivalDay = true;
    a.daysUntilNextFestival = 9;
    a.battleCameraType = 1;

    engine::Json data = engine::Json::object();
    a.saveData(data);
    const engine::Json& s = data["gameData"];
    std::vector<std::string> keys;
    // The expected order is not alphabetical, so the comparison holds only while engine::Json
    // keeps keys in the order they were inserted.
    for (auto it = s.begin(); it != s.end(); ++it) keys.push_back(it.key());
    EXPECT_EQ(keys, SECTION_KEYS);
    EXPECT_EQ(s["championName"], "CHAMPION") << "always written as not yet known";
    EXPECT_EQ(s["yourGameBuild"], "Desktop");

    // A fresh record, so what is checked below does not lean on values set on a.
    GameData b;
    b.loadData(s);
    EXPECT_EQ(b.arenaName, "ARENA_X");
    EXPECT_EQ(b.currentDay, 120);
    EXPECT_EQ(b.currentHour, 14);
    EXPECT_EQ(b.currentChapter, 7);
    EXPECT_EQ(b.weather, 4);
    EXPECT_EQ(b.championsDefeated, a.championsDefeated);
    EXPECT_EQ(b.grandChampionsFaced, a.grandChampionsFaced);
    EXPECT_EQ(b.fogOfWarArray, a.fogOfWarArray);
    EXPECT_EQ(b.gameDifficultyLevel, 6);
    EXPECT_EQ(b.bossDifficultyLevel, 2);
    EXPECT_TRUE(b.permadeathMode);
    EXPECT_FALSE(b.unlimitedDays);
    EXPECT_EQ(b.codesUsed, a.codesUsed);
    EXPECT_EQ(b.uniqueItemID, 77);
    EXPECT_EQ(b.dailyArenaRules, a.dailyArenaRules);
    EXPECT_TRUE(b.foughtStarbound);
    EXPECT_FALSE(b.defeatedStarbound) << "forced false on every load";
    // This flag was not set on a. The defeated list holds 25, and in the next test a list with
    // "25" as its only entry sets the flag too.
    EXPECT_TRUE(b.isGreatSentinel) << "recomputed from the defeated grand champions";
    EXPECT_EQ(b.stellarBeamSignals, 3);
    EXPECT_EQ(b.totalTimePlayed, 3725);
    // The result is 27, not the 21 that was saved.
    EXPECT_EQ(b.championLevel, 4 + 23) << "read again from the chapter's champion (level 23) on every load";
    EXPECT_TRUE(b.isFestivalDay);
    EXPECT_EQ(b.daysUntilNextFestival, 9);
    EXPECT_EQ(b.battleCameraType, 1);
    EXPECT_EQ(b.yourGameBuild, "Desktop");
}

TEST_F(GameDataTest, LoadToleratesMissingAndWrongValues) {
    struct Case {
        engine::Json section;
        std::function<void(const GameData&)> check;
        const char* why;
    } cases[] = {
        {{{"gameDifficultyLevel", 5}},
         [](const GameData& g) { EXPECT_EQ(g.bossDifficultyLevel, 5); },
         "a missing champion difficulty takes the game difficulty"},
        {{{"stellarBeamSignals", true}},
         [](const GameData& g) { EXPECT_EQ(g.stellarBeamSignals, 1); }, "an older flag becomes 1"},
        {{{"currentDay", "seven"}, {"codesUsed", 4}},
         [](const GameData& g) {
             // A fresh record stands at day 1, whereas eraseOldData and doReady leave it at 0, as
             // later tests expect.
             EXPECT_EQ(g.currentDay, 1);
             EXPECT_TRUE(g.codesUsed.empty());
         },
         "wrong types keep the fresh values"},
        {{{"uniqueItemID", 12.5}},
         [](const GameData& g) { EXPECT_EQ(g.uniqueItemID, 1); }, "a counter that is no whole number"},
        {{{"currentHour", 9.0}, {"grandChampionsDefeated", {"25"}}},
         [](const GameData& g) {
             // The real 9.0 is taken as 9, and the text "25" in the list counts as the number 25.
             EXPECT_EQ(g.currentHour, 9);
             EXPECT_TRUE(g.isGreatSentinel);
         },
         "numbers may arrive as reals or text"},
        {engine::Json::array(),
         [](const GameData& g) { EXPECT_EQ(g.championLevel, 8); }, "a section that is no dictionary"},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.why);
        // Made anew for each case, since keeping the fresh value is part of what is checked.
        GameData g;
        g.loadData(c.section);
        c.check(g);
    }
}

TEST_F(GameDataTest, ClockBattleAndCounters) {
    // 3725 is 1 * 3600 + 2 * 60 + 5.
    EXPECT_EQ(GameData::formatTimePlayed(3725), "01:02:05");
    // Hours do not roll over into days and may need more than two digits: 360000 / 3600 = 100.
    EXPECT_EQ(GameData::formatTimePlayed(360000), "100:00:00");
    EXPECT_EQ(GameData::formatTimePlayed(0), "00:00:00");

    GameData g;
    // inCombat follows from the battle type. Survival counts as combat but not as a champion
    // battle.
    g.setBattleType(GameData::NO_BATTLE);
    EXPECT_FALSE(g.inCombat);
    g.setBattleType(GameData::SURVIVAL);
    EXPECT_TRUE(g.inCombat);
    EXPECT_FALSE(g.isChampionBattle());
    g.setBattleType(GameData::ARENA_CHAMPION_BATTLE);
    EXPECT_TRUE(g.isChampionBattle());

    // The counter is raised and then returned, so 9,999,997 gives 9,999,998. The next step would
    // reach 9,999,999 and gives 1 instead, so that number is not handed out.
    g.uniqueItemID = 9'999'997;
    EXPECT_EQ(g.getUniqueItemID(), 9'999'998);
    EXPECT_EQ(g.getUniqueItemID(), 1) << "restarts at 9,999,999";

    g.grandChampionsFaced = {3};
    g.grandChampionsDefeated = {3};
    g.codesUsed = {"X"};
    g.startingLocationName = "ELSEWHERE";  // as an earlier save may have left it
    // Erasing is selective: the grand champions faced are kept, while those defeated and the used
    // codes are cleared.
    g.eraseOldData();
    EXPECT_EQ(g.grandChampionsFaced, std::vector<int>{3});
    EXPECT_TRUE(g.grandChampionsDefeated.empty());
    EXPECT_TRUE(g.codesUsed.empty());
    EXPECT_EQ(g.currentDay, 0);
    EXPECT_EQ(g.currentLocationName, "THE_BADLANDS");
    EXPECT_EQ(g.lastLocationName, "THE_BADLANDS");
    EXPECT_EQ(g.miniAdventuresPool.stored().size(), 52u);
    EXPECT_EQ(g.miniAdventuresPool.stored().front(), 52);
    // The festival day is drawn at random, so one call would show little. Repeated draws test the
    // range 7 to 21, with both ends allowed.
    for (int i = 0; i < 50; ++i) {
        g.eraseOldData();
        ASSERT_GE(g.daysUntilNextFestival, 7);
        ASSERT_LE(g.daysUntilNextFestival, 21);
    }
}

TEST_F(GameDataTest, LoadToPlayRestartsTheClockFromTimePlayed) {
    // Has to be set before loadData, because the load prepares the record for play under this
    // flag. TearDown clears it.
    GlobalVars::get().loadingGladiatorToPlay = true;
    GameData g;
    g.loadData(engine::Json{{"totalTimePlayed", 3600}});
    EXPECT_TRUE(g.gameSetup);
    EXPECT_GE(g.totalTimePlayed, 3600);
    // Leaves one second of slack, as the clock may tick between the load and this check.
    EXPECT_LE(g.totalTimePlayed, 3601);
    ASSERT_TRUE(g.shopKeepers);
    EXPECT_EQ(g.shopKeepers->size(), 12u);
}

TEST_F(GameDataTest, PreparedRecordOutsideDeveloperMode) {
    GameData g;
    g.doReady();
    EXPECT_EQ(g.currentDay, 0);
    EXPECT_EQ(g.currentHour, 0);
    EXPECT_GE(g.daysUntilNextFestival, 7);
    EXPECT_LE(g.daysUntilNextFestival, 21);
    EXPECT_GE(g.loadingPicNum, 1);
    EXPECT_LE(g.loadingPicNum, 23);
    EXPECT_FALSE(g.myGladiatorObject) << "no player record without developer mode";
    ASSERT_TRUE(g.zeroGladiatorObject);
    EXPECT_EQ(g.zeroGladiatorObject->characterName, "ZERO_GLADIATOR");
    EXPECT_EQ(g.zeroGladiatorObject->characterLevel, 2);
    // doReady fills the data tables as well; the test makes no loadDatabase call of its own.
    EXPECT_FALSE(g.itemData.empty());
}

// A record asks for the next screen through GlobalVars' hook; it never opens one itself.
TEST_F(GameDataTest, SurvivalRoundsAskForTheirNextScreenThroughTheHook) {
    std::vector<std::pair<std::string, double>> asked;
    // The name is copied into a string because a string_view need not stay valid after the call.
    // The hook refers to the local list, so it is removed before the test ends.
    GlobalVars::get().changeScreen = [&](std::string_view name, double fade) { asked.emplace_back(name, fade); };
    GameData g;
    // With a limit of 2, the first two calls open the arena. The third opens the caravan, sets the
    // round back to 0 and enforces slumber, which must still be off after the second.
    g.maxSurvivalRound = 2;
    g.prepareNextSurvivalRound();
    g.prepareNextSurvivalRound();
    EXPECT_FALSE(g.enforcedSlumber);
    g.prepareNextSurvivalRound();
    const std::vector<std::pair<std::string, double>> expected = {
        {"ArenaScene", 1}, {"ArenaScene", 1}, {"BattleCaravanScene", 1}};
    EXPECT_EQ(asked, expected) << "two rounds in the arena, then the caravan once the last is won";
    EXPECT_EQ(g.currentSurvivalRound, 0);
    EXPECT_TRUE(g.enforcedSlumber);

    GlobalVars::get().changeScreen = nullptr;
    engine::LogCapture log;
    // The round counter is at 0 again, so this call asks for the arena, now with no hook to take
    // the request.
    g.prepareNextSurvivalRound();
    EXPECT_TRUE(log.contains("\"ArenaScene\" stays unopened")) << "with no screen layer, a console line says so";
}

TEST(GameDataShops, StockSectionRoundTrip) {
    testing::ItemsTestWorld world(4, 20);
    GameData& g = world.game();
    g.createShopKeepers();
    auto& shops = *g.shopKeepers;
    for (auto& shop : shops) shop.inventory.clear();  // only the entries below
    shops[1].inventory.push_back(world.item(10104));
    auto rare = world.item(2010);
    // Made rare at level 40, the item comes out as epic. The pointer is kept so that prefix,
    // suffix and name can be compared after loading.
    TomeOfArtefacts::makeRareItem(*rare, false, std::nullopt, 40);
    shops[3].inventory.push_back(rare);
    shops[8].inventory.push_back(world.item(11003));

    engine::Json data = engine::Json::object();
    g.saveShopKeepersData(data);
    // Each shop gets an entry under its index as text, even with nothing in stock, so the indexes
    // still match after loading.
    ASSERT_EQ(data["shopKeepersData"].size(), 12u);
    EXPECT_TRUE(data["shopKeepersData"]["0"].empty());

    g.loadShopKeepersData(data["shopKeepersData"]);
    ASSERT_TRUE(g.shopKeepers);
    // Taken again from the record after the load, not through the earlier reference, so the checks
    // see the list it holds now.
    auto& loaded = *g.shopKeepers;
    EXPECT_EQ(loaded[3].shopName, "CYCLADIAN");
    ASSERT_EQ(loaded[1].inventory.size(), 1u);
    ASSERT_EQ(loaded[3].inventory.size(), 1u);
    EXPECT_EQ(loaded[1].inventory[0]->ID, 10104);
    EXPECT_EQ(loaded[3].inventory[0]->itemPrefix, rare->itemPrefix);
    EXPECT_EQ(loaded[3].inventory[0]->itemSuffix, rare->itemSuffix);
    EXPECT_EQ(loaded[3].inventory[0]->itemRarity, "epic");
    EXPECT_EQ(loaded[3].inventory[0]->itemName, rare->itemName);
    EXPECT_EQ(loaded[8].inventory[0]->ID, 11003);
}

}  // namespace
}  // namespace game

namespace game {

TEST_F(GameDataTest, AMultiplayerCareerHasFixedOptions) {
    // The fixture makes no GameModes::reset call, so the test does it before and after; otherwise
    // the multiplayer mode could carry over into other tests.
    GameModes::reset();
    GameData g;
    g.gameDifficultyLevel = 5;
    g.bossDifficultyLevel = 1;
    g.permadeathMode = true;
    g.boostChampions = true;
    g.setupMultiplayerBasics();
    // One difficulty starts above 3 and the other below, so a mere upper or lower limit would not
    // pass.
    EXPECT_EQ(g.gameDifficultyLevel, 3);
    EXPECT_EQ(g.bossDifficultyLevel, 3);
    EXPECT_FALSE(g.permadeathMode);
    EXPECT_FALSE(g.boostChampions);
    EXPECT_EQ(GameModes::get().getGameMode(), GameModes::gameModes::MULTIPLAYER);
    GameModes::reset();
}

}  // namespace game
