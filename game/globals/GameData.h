#pragma once

// The current game: clock and place, campaign options, progress, the player's and opponents'
// records, the shopkeepers' stock and the tables read from the game-data file.
// GlobalVars owns exactly one and replaces it through createNewGameData; doReady prepares it.

#include "engine/core/Json.h"
#include "game/globals/CarriedValue.h"
#include "game/globals/GameDataRows.h"
#include "game/globals/RecordWorld.h"
#include "game/globals/ArenaData.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class TaskSlot;
}

namespace game {

class GladiatorObject;
class InventoryItem;

// One shop: its key (the shopkeeper's name) and its stock in display order.
struct ShopKeeper {
    std::string shopName;
    std::vector<std::shared_ptr<InventoryItem>> inventory;
};

class GameData {
public:
    enum BattleTypes : int {
        NO_BATTLE = 0,
        REGULAR_BATTLE = 1,
        LOCAL_CHAMPION_BATTLE = 2,
        ARENA_CHAMPION_BATTLE = 3,
        SURVIVAL = 4,
        TRAINING_DUMMY = 5,
        SIMULACRUM_BATTLE = 6,
    };

    // Weather kinds and daylight hours shared by the clock, the scenes and the skill rules.
    static constexpr int WEATHER_FINE = 1;
    static constexpr int WEATHER_STORM = 4;
    static constexpr int SUNRISE_HOUR = 6;
    static constexpr int SUNSET_HOUR = 17;
    // From the sunset hour up to this one the sky is the sunset's; after it, the evening's.
    static constexpr int LATE_HOUR = 20;
    // The one daytime rule: from the sunrise hour up to, not including, the sunset hour.
    [[nodiscard]] static constexpr bool isDaytimeHour(int hour) { return hour >= SUNRISE_HOUR && hour < SUNSET_HOUR; }
    [[nodiscard]] static constexpr bool isSunsetHour(int hour) { return hour >= SUNSET_HOUR && hour < LATE_HOUR; }
    // Before sunrise or from the late hour on.
    [[nodiscard]] static constexpr bool isEveningHour(int hour) { return hour < SUNRISE_HOUR || hour >= LATE_HOUR; }

    struct areaTypes {
        static constexpr std::string_view OVERWORLD = "Overworld";
        static constexpr std::string_view ARENA = "Arena";
        static constexpr std::string_view DUNGEON = "Dungeon";
        static constexpr std::string_view BATTLE_CARAVAN = "BattleCaravan";
    };

    static constexpr int maxLoadingPics = 23;

    GameData();
    ~GameData();
    // The world this game's rules ask about (its clock, weather, arena and the battle's answers).
    [[nodiscard]] RecordWorld& world() { return *world_; }
    GameData(const GameData&) = delete;
    GameData& operator=(const GameData&) = delete;

    // --- preparation and a new campaign ---
    void doReady();
    void resetGame();
    void eraseOldData();
    void setupNewCampaign();
    // The fixed options of an online career: both difficulties 3, no permadeath, no stronger
    // champions, the multiplayer mode.
    void setupMultiplayerBasics();
    void setSeason();

    void setBattleType(int type);
    [[nodiscard]] bool isChampionBattle() const;
    void setAreaType(std::string_view area) { currentAreaType = std::string(area); }
    [[nodiscard]] const std::string& getAreaType() const { return currentAreaType; }
    void setLoadingPicNum();
    // Recomputes totalTimePlayed from the clock and formats it "hh:mm:ss" (hours unbounded).
    std::string getTimePlayed();
    [[nodiscard]] std::int64_t getElapsedTimeSinceSave() const { return totalTimePlayed; }
    [[nodiscard]] static std::string formatTimePlayed(std::int64_t seconds);

    // --- the game-data file and record factories ---
    void loadGameData();
    // Reads the file; on a fault prints one line naming the file and the fault and stops the game.
    void loadDatabase();
    void loadGladiatorData();
    void loadZeroGladiator();
    void setupNewGladiatorObject(bool isHero, bool isBoss = false, bool allowRandomInventory = true,
                                 int bossNum = 0);
    void createNewEnemyGladiator();

    // --- save sections ---
    engine::Json& saveData(engine::Json& data) const;
    engine::Json& saveShopKeepersData(engine::Json& data) const;
    void loadData(const engine::Json& section);
    void loadShopKeepersData(const engine::Json& section);

    // --- shops ---
    // Makes the twelve records when there are none, asks for an unforced restock and, with no
    // opponents yet, generates them.
    void createShopKeepers();
    // Restocks shops 1 to 9 over the following frames when the countdown is 0 or below (forced:
    // always); returns at once.
    void doStockShops(bool forceRestock = false);
    void changeBattlesUntilRestock();
    void updateFightsUntilRestock();
    [[nodiscard]] ShopKeeper* getShopKeeper(std::string_view sName);
    // Repairs broken stock in the background (a forced restock), as a load to play does.
    void checkForBrokenShopItems();
    [[nodiscard]] bool restockRunning() const;

    // --- the day's opponents ---
    // Replaces the list and fills it over the next seconds: levels L, L+1, L+2, L+3 and L+5.
    void generateNPCGladiators(int amt = 5);
    [[nodiscard]] bool generatingNPCGladiators() const;

    // --- the daily arena ---
    void setDailyArena();
    [[nodiscard]] std::string getDailyArenaName();
    std::vector<std::string> getDailyArenaRules();
    void getChampionArena(bool isAutomaton);
    [[nodiscard]] bool checkIsBattleType(std::string_view rule) const;

    // --- progress, chapters and the next champion ---
    void addToChampionsDefeated(int id);
    void addToLocalChampionsDefeated(int id);
    void addToGrandChampionsDefeated(int id);
    // Developer aid: grand champions 1 to 12 and local champions 1 to 50 count as beaten.
    void addDebugChampions();
    void addToGrandChampionsFaced(int id);
    [[nodiscard]] bool checkHasDefeatedGrandChampion(int id) const;
    [[nodiscard]] bool checkHasFacedGrandChampion(int id) const;
    [[nodiscard]] std::vector<int> getTotalChampionsDefeatedArray() const;
    [[nodiscard]] int getCurrentChampionID() const { return currentChapter; }
    [[nodiscard]] int getLocalChampionsDefeated() const { return currentChapter; }
    [[nodiscard]] int getGrandChampionsDefeated() const { return currentChapter; }
    [[nodiscard]] int getTotalChampionsDefeated() const { return currentChapter; }
    [[nodiscard]] bool checkIsGreatSentinel() const;
    int doChapterComplete();
    // At least 1; never moves the chapter (a finished ladder keeps its last chapter).
    [[nodiscard]] int doGetRemainingChampions() const;
    // Reads the chapter's champion to learn its level and name; the opponent record is dropped.
    void doSetupNextChampion();
    // Loads the chapter's champion as the next opponent for the champion fight. On failure the
    // opponent and the battle type stay as they were and the reason (a translation key) is given.
    [[nodiscard]] std::optional<std::string> setupArenaChampion();

    // --- survival and festival ---
    void prepareNextSurvivalRound();
    void prepareForFestival();

    // --- boss rush ---
    void clearBossRush();
    void setupBossRush(bool randomized, bool doNextRound = true);
    void doNextBossRushRound();
    void doBossRushComplete();

    // --- bonus codes ---
    [[nodiscard]] bool checkCodeValid(std::string_view code) const;
    [[nodiscard]] bool checkCodesUsed(std::string_view code) const;
    bool addCode(std::string_view code);

    // A counter of item numbers unique within this game; restarts at 1 from 9,999,999.
    [[nodiscard]] std::int64_t getUniqueItemID();

    // --- records and tables ---
    std::shared_ptr<GladiatorObject> myGladiatorObject;
    std::shared_ptr<GladiatorObject> enemyGladiatorObject;
    std::shared_ptr<GladiatorObject> teamMateMyGladiatorObject;
    std::shared_ptr<GladiatorObject> teamMateEnemyGladiatorObject;
    std::shared_ptr<GladiatorObject> zeroGladiatorObject;
    // None until the first generation of the day's opponents; readers test its length.
    std::optional<std::vector<std::shared_ptr<GladiatorObject>>> npcGladiatorsData;
    // None until the shopkeepers are made.
    std::optional<std::vector<ShopKeeper>> shopKeepers;
    // The five tables of the game-data file, rows found by their ID.
    RowTable<ItemRow> itemData;
    RowTable<SkillRow> skillsData;
    RowTable<TalentRow> talentsData;
    RowTable<BlueprintRow> blueprintsData;
    RowTable<RuneRow> runesData;
    // What the random draws know of the tables: the blueprint and rune counts less one (the
    // last row is never drawn; rebuilt by every draw) and the largest consumable id below 12000.
    int maxBlueprints = 0;
    int maxRunes = 0;
    int maxConsumableNum = 11028;

    // --- clock, place and arena ---
    int currentDay = 1;
    int currentHour = 1;
    int currentWeek = 1;
    int currentTime = 1;
    int currentChapter = 1;
    int maxChapter = 25;
    int weather = WEATHER_FINE;
    double temperature = 0.0;
    bool readyToBeginNextDay = false;
    // The clock has passed the day's last hour and no new day has begun: every road leads to the
    // campfire (TomeOfTime::isDayOver). Not saved: a load at an hour before sunrise sets it again.
    bool dayOver = false;
    bool enforcedSlumber = false;
    std::string currentAreaType;  // empty: none yet
    std::string arenaName;        // empty: none yet
    std::string dailyArena;
    ArenaData arenaData;
    std::vector<std::string> dailyArenaRules;
    std::vector<std::string> dailyRules;
    std::string arenaRulesSetting = "STANDARD_RULES";
    std::string currentLocationName;
    std::string lastLocationName;
    std::string startingLocationName = "THE_BADLANDS";
    int currentLocationLevel = 1;
    std::string seasonalTheme;  // empty: none yet
    int loadingPicNum = 0;      // 0: none yet

    // --- campaign options ---
    int gameDifficultyLevel = 3;
    int bossDifficultyLevel = 3;
    bool permadeathMode = false;
    bool boostChampions = false;
    bool unlimitedDays = true;

    // --- progress (champion identifiers) ---
    std::vector<int> championsDefeated;
    std::vector<int> localChampionsDefeated;
    std::vector<int> grandChampionsDefeated;
    std::vector<int> grandChampionsFaced;
    // Lists only carried in saves: read and written back as they were.
    CarriedValue seasonalChampionsDefeated = CarriedValue::emptyList();
    CarriedValue observatoryChampionsDefeated = CarriedValue::emptyList();
    CarriedValue observatoryChampionsFaced = CarriedValue::emptyList();
    CarriedValue dungeonsUnlocked = CarriedValue::emptyList();
    CarriedValue dungeonChampionsDefeated = CarriedValue::emptyList();
    CarriedValue demonRiftChampions_Defeated = CarriedValue::emptyList();
    CarriedValue storyUnlocked = CarriedValue::emptyList();
    CarriedValue fogOfWarArray = CarriedValue::emptyList();
    CarriedValue currentLocationPos = CarriedValue::emptyList();
    CarriedValue locationData = CarriedValue::emptyList();
    int championLevel = 8;
    std::string championName = "CHAMPION";
    bool characterDiedForever = false;
    std::string timeOfDeath;
    bool endGameReached = false;
    bool isGreatSentinel = false;
    bool foughtStarbound = false;
    bool defeatedStarbound = false;
    bool defeatedByStarbound = false;
    std::vector<std::string> codesUsed;
    bool usedCConsole = false;

    // --- the day and the battle ---
    int battlesFoughtToday = 0;
    bool trainedToday = false;
    bool newDayGoldGiven = false;
    bool readyToGenerateNewGladiators = true;
    int battlesUntilRestock = 0;
    int maxBattlesUntilRestock = 6;
    int MPFightsUntilRestock = 5;
    bool showNewItemsText = false;
    std::string specialDoomsDayMessage;
    int battleType = NO_BATTLE;
    bool inCombat = false;
    int fightSelectedGladiatorNum = 0;
    int currentSurvivalRound = 0;
    int maxSurvivalRound = 4;
    int currentVictoriesHere = 0;
    int maxVictoriesHere = 0;
    int battleCameraType = 3;
    bool hasAntaresTeamMate = false;
    bool isLevellingUp = false;
    std::string forceCharacterPanelSection;  // empty: none
    bool forceResetTalents = false;
    bool returnFromSave = false;
    bool returnFromOverworld = false;
    bool allowForceSave = false;
    bool minigameInProgress = false;
    bool gameSetup = false;

    // --- boss rush ---
    bool bossRushRandomized = false;
    int bossRushCurrentRound = 0;
    int bossRushMaxRounds = 0;
    int bossRushLoopLevel = 0;
    int bossRushHour = 6;
    std::vector<int> bossRushChampionsArray;
    int bossRushTotalRounds = 0;
    std::string bossRushChampionName;

    // --- festival ---
    bool isFestivalDay = false;
    int daysUntilNextFestival = 100;
    std::string festivalSaint = "Foozle";
    int festivalDiscount = 50;  // per cent

    // --- identifiers ---
    std::int64_t uniqueItemID = 0;
    std::int64_t uniqueIDCount = 0;
    std::int64_t randomID = 0;

    // --- time played (whole seconds of the system clock) ---
    std::int64_t timeStarted = 0;
    std::int64_t totalTimePlayed = 0;

    // --- kept only for the save format ---
    CarriedValue miniAdventuresPool = CarriedValue::emptyList();
    CarriedValue specialAdventuresAvailable = CarriedValue::emptyList();
    int nextStoryName = 0;
    CarriedValue stellarCrystalLocationsUsed = CarriedValue::emptyList();
    int stellarBeamHits = 0;
    int stellarBeamSignals = 0;
    bool inDungeon = false;
    CarriedValue dungeonsComplete = CarriedValue::emptyList();
    bool lfkCrystalBought = false;
    int miniAdventures = 0;
    CarriedValue adventurePositions = CarriedValue::emptyList();
    CarriedValue seasonalPositions = CarriedValue::emptyList();
    CarriedValue adventurePositionsUsed = CarriedValue::emptyList();
    CarriedValue demonRiftPositions = CarriedValue::emptyList();
    bool canPlaceAdventures = true;
    std::string yourGameBuild;

private:
    // Background runs of this game; they end with it. A new run replaces an older one.
    std::unique_ptr<engine::TaskSlot> restockTask_;
    std::unique_ptr<engine::TaskSlot> npcTask_;
    std::unique_ptr<engine::TaskSlot> brokenStockTask_;
    std::unique_ptr<engine::TaskSlot> bossRushTask_;
    std::unique_ptr<RecordWorld> world_;
};

}  // namespace game
