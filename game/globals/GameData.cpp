#include "game/globals/GameData.h"

#include "game/characters/GladiatorObject.h"
#include "game/characters/InventoryItem.h"
#include "game/globals/GameDataLoader.h"
#include "game/globals/GlobalVars.h"
#include "game/tomes/SeasonalThemes.h"
#include "game/tomes/TomeOfArenas.h"
#include "game/tomes/TomeOfArtefacts.h"
#include "game/tomes/TomeOfBlueprints.h"
#include "game/tomes/TomeOfShopKeepers.h"
#include "game/tomes/TomeOfTime.h"
#include "game/utils/JEXUtils.h"

#include "engine/core/Log.h"
#include "engine/core/TaskSlot.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace game {

namespace {

constexpr std::string_view STARTING_LOCATION = "THE_BADLANDS";

std::int64_t nowSeconds() { return static_cast<std::int64_t>(std::time(nullptr)); }

engine::Json intList(const std::vector<int>& v) {
    engine::Json out = engine::Json::array();
    for (int x : v) out.push_back(x);
    return out;
}

engine::Json textList(const std::vector<std::string>& v) {
    engine::Json out = engine::Json::array();
    for (const auto& x : v) out.push_back(x);
    return out;
}

// Save readers: a missing key keeps the field; a value of the wrong type keeps it too and says so.
class SectionReader {
public:
    explicit SectionReader(const engine::Json& section) : s_(section) {}

    [[nodiscard]] bool has(std::string_view key) const { return !engine::member(s_, key).is_null(); }

    void whole(std::string_view key, int& field) const {
        const auto& v = engine::member(s_, key);
        if (v.is_null()) return;
        if (v.is_number()) field = static_cast<int>(engine::asWhole(v));
        else bad(key);
    }
    void whole64(std::string_view key, std::int64_t& field) const {
        const auto& v = engine::member(s_, key);
        if (v.is_null()) return;
        if (v.is_number()) field = engine::asWhole(v);
        else bad(key);
    }
    void flag(std::string_view key, bool& field) const {
        const auto& v = engine::member(s_, key);
        if (v.is_null()) return;
        if (v.is_boolean() || v.is_number()) field = engine::asBool(v);
        else bad(key);
    }
    void text(std::string_view key, std::string& field) const {
        const auto& v = engine::member(s_, key);
        if (v.is_null()) return;
        if (v.is_string()) field = v.get<std::string>();
        else bad(key);
    }
    void list(std::string_view key, engine::Json& field) const {
        const auto& v = engine::member(s_, key);
        if (v.is_null()) return;
        if (v.is_array()) field = v;
        else bad(key);
    }
    void ints(std::string_view key, std::vector<int>& field) const {
        const auto& v = engine::member(s_, key);
        if (v.is_null()) return;
        if (!v.is_array()) return bad(key);
        field.clear();
        for (const auto& e : v) {
            if (e.is_number()) {
                field.push_back(static_cast<int>(engine::asWhole(e)));
                continue;
            }
            // A number written as text ("25"), digits only and short enough for an int.
            const std::string* t = e.get_ptr<const std::string*>();
            if (t != nullptr && !t->empty() && t->size() <= 9 &&
                std::all_of(t->begin(), t->end(), [](char c) { return c >= '0' && c <= '9'; }))
                field.push_back(std::atoi(t->c_str()));
            else
                bad(key);
        }
    }
    void texts(std::string_view key, std::vector<std::string>& field) const {
        const auto& v = engine::member(s_, key);
        if (v.is_null()) return;
        if (!v.is_array()) return bad(key);
        field.clear();
        for (const auto& e : v) {
            if (e.is_string()) field.push_back(e.get<std::string>());
            else bad(key);
        }
    }

private:
    static void bad(std::string_view key) {
        engine::log("gameData: \"" + std::string(key) + "\" has the wrong type; kept the default");
    }
    const engine::Json& s_;
};

}  // namespace

GameData::GameData()
    : restockTask_(std::make_unique<engine::TaskSlot>()),
      npcTask_(std::make_unique<engine::TaskSlot>()),
      brokenStockTask_(std::make_unique<engine::TaskSlot>()),
      bossRushTask_(std::make_unique<engine::TaskSlot>()),
      world_(std::make_unique<RecordContext::World>(this)) {}
GameData::~GameData() = default;

// --- preparation and a new campaign ---

void GameData::doReady() {
    resetGame();
    setLoadingPicNum();
    loadGameData();
    setSeason();
}

void GameData::resetGame() {
    gameSetup = false;
    permadeathMode = false;
    characterDiedForever = false;
    enforcedSlumber = false;
    prepareForFestival();
    eraseOldData();
}

void GameData::eraseOldData() {
    currentDay = 0;  // the first new day makes it 1
    currentHour = 0;
    currentWeek = 1;
    currentTime = SUNRISE_HOUR;
    currentChapter = 1;
    weather = WEATHER_FINE;
    readyToBeginNextDay = false;
    currentAreaType = std::string(areaTypes::BATTLE_CARAVAN);
    // A record read from an earlier save may have another starting place; a new campaign does not.
    currentLocationName = std::string(STARTING_LOCATION);
    lastLocationName = std::string(STARTING_LOCATION);
    // Until the first day draws the daily arena, the campaign stands at its starting place.
    arenaName = TomeOfArenas::get().setCurrentArena(STARTING_LOCATION);
    arenaData = TomeOfArenas::get().getArenaData(arenaName);
    championsDefeated.clear();
    localChampionsDefeated.clear();
    grandChampionsDefeated.clear();
    seasonalChampionsDefeated = engine::Json::array();
    observatoryChampionsDefeated = engine::Json::array();
    demonRiftChampions_Defeated = engine::Json::array();
    storyUnlocked = engine::Json::array();
    fogOfWarArray = engine::Json::array();
    currentLocationPos = engine::Json::array();
    championLevel = 8;
    characterDiedForever = false;
    endGameReached = false;
    isGreatSentinel = false;
    defeatedStarbound = false;
    defeatedByStarbound = false;
    codesUsed.clear();
    trainedToday = false;
    newDayGoldGiven = false;
    battlesUntilRestock = 0;
    currentVictoriesHere = 0;
    hasAntaresTeamMate = false;
    allowForceSave = false;
    minigameInProgress = false;
    npcGladiatorsData.reset();
    daysUntilNextFestival = static_cast<int>(JEXUtils::randomBetween(7, 21));
    timeStarted = nowSeconds();
    miniAdventuresPool = engine::Json::array();
    for (int n = 52; n >= 1; --n) miniAdventuresPool.push_back(n);
    stellarCrystalLocationsUsed = engine::Json::array();
    dungeonsComplete = engine::Json::array();
    adventurePositions = engine::Json::array();
    seasonalPositions = engine::Json::array();
    adventurePositionsUsed = engine::Json::array();
    demonRiftPositions = engine::Json::array();
    canPlaceAdventures = true;
}

void GameData::setupNewCampaign() {
    eraseOldData();
    createShopKeepers();
    TomeOfTime::get().beginNewDay();
    gameSetup = true;
}

void GameData::setSeason() { seasonalTheme = std::string(SeasonalThemes::getSeasonalTheme(currentDay)); }

void GameData::setBattleType(int type) {
    battleType = type;
    inCombat = type > 0;
}

bool GameData::isChampionBattle() const {
    return battleType == LOCAL_CHAMPION_BATTLE || battleType == ARENA_CHAMPION_BATTLE;
}

void GameData::setLoadingPicNum() {
    loadingPicNum = static_cast<int>(JEXUtils::randomBetween(1, maxLoadingPics));
}

std::string GameData::getTimePlayed() {
    totalTimePlayed = nowSeconds() - timeStarted;
    return formatTimePlayed(totalTimePlayed);
}

std::string GameData::formatTimePlayed(std::int64_t seconds) {
    if (seconds < 0) seconds = 0;
    char buf[48];
    std::snprintf(buf, sizeof buf, "%02lld:%02lld:%02lld", static_cast<long long>(seconds / 3600),
                  static_cast<long long>((seconds / 60) % 60), static_cast<long long>(seconds % 60));
    return buf;
}

// --- the game-data file and record factories ---

void GameData::loadGameData() {
    arenaRulesSetting = "STANDARD_RULES";
    loadDatabase();
    loadGladiatorData();
    loadZeroGladiator();
}

void GameData::loadDatabase() {
    const auto path = GameDataLoader::dataFilePath();
    auto result = GameDataLoader::loadFile(path);
    if (!result.tables) {
        // Without its item, skill and talent tables the game has nothing to play with.
        engine::log(GameDataLoader::faultLine(path.string(), result.fault));
        std::exit(EXIT_FAILURE);
    }
    auto& t = *result.tables;
    itemData = std::move(t.itemData);
    skillsData = std::move(t.skillsData);
    talentsData = std::move(t.talentsData);
    blueprintsData = std::move(t.blueprintsData);
    runesData = std::move(t.runesData);
    shopKeepers.reset();
    TomeOfBlueprints::initBlueprints(*this);
    maxConsumableNum = GameDataLoader::computeMaxConsumableNum(itemData);
}

void GameData::loadGladiatorData() {
    if (!GlobalVars::get().zenMaster) return;
    setupNewGladiatorObject(true);
    setupNewCampaign();
}

void GameData::loadZeroGladiator() {
    setupNewGladiatorObject(false, false, true, -1);
    zeroGladiatorObject->characterName = "ZERO_GLADIATOR";
}

void GameData::setupNewGladiatorObject(bool isHero, bool /*isBoss*/, bool allowRandomInventory,
                                       int bossNum) {
    auto record = std::make_shared<GladiatorObject>();
    if (bossNum == -1) {
        record->setIsPlayer(false);
        record->createNewGladiator(2, false, false);
        zeroGladiatorObject = std::move(record);
    } else if (isHero) {
        record->setIsPlayer(true);
        const auto& globals = GlobalVars::get();
        record->createNewGladiator(globals.zenMaster ? globals.debugCharLevel : 1);
        myGladiatorObject = std::move(record);
    } else {
        std::int64_t level = 1;
        if (myGladiatorObject) level = myGladiatorObject->characterLevel;
        else engine::log("An opponent was made before the player's gladiator; level 1 taken.");
        record->setIsPlayer(false);
        record->createNewGladiator(level, false, allowRandomInventory);
        enemyGladiatorObject = std::move(record);
    }
}

void GameData::createNewEnemyGladiator() { setupNewGladiatorObject(false); }

// --- identifiers ---

std::int64_t GameData::getUniqueItemID() {
    if (uniqueItemID < 0) uniqueItemID = 1;
    ++uniqueItemID;
    if (uniqueItemID >= 9'999'999) uniqueItemID = 1;
    return uniqueItemID;
}

// --- save sections ---

engine::Json& GameData::saveData(engine::Json& data) const {
    engine::Json s = engine::Json::object();
    s["arenaName"] = arenaName;
    s["currentDay"] = currentDay;
    s["currentHour"] = currentHour;
    s["currentWeek"] = currentWeek;
    s["currentTime"] = currentTime;
    s["currentChapter"] = currentChapter;
    s["storyUnlocked"] = storyUnlocked;
    s["weather"] = weather;
    s["locationData"] = locationData;
    s["fogOfWarArray"] = fogOfWarArray;
    s["championsDefeated"] = intList(championsDefeated);
    s["localChampionsDefeated"] = intList(localChampionsDefeated);
    s["grandChampionsDefeated"] = intList(grandChampionsDefeated);
    s["grandChampionsFaced"] = intList(grandChampionsFaced);
    s["dungeonChampionsDefeated"] = dungeonChampionsDefeated;
    s["dungeonsUnlocked"] = dungeonsUnlocked;
    s["observatoryChampionsDefeated"] = observatoryChampionsDefeated;
    s["observatoryChampionsFaced"] = observatoryChampionsFaced;
    s["seasonalChampionsDefeated"] = seasonalChampionsDefeated;
    s["currentLocationPos"] = currentLocationPos;
    s["currentLocationName"] = currentLocationName;
    s["lastLocationName"] = lastLocationName;
    s["currentLocationLevel"] = currentLocationLevel;
    s["startingLocationName"] = startingLocationName;
    s["nextStoryName"] = nextStoryName;
    s["specialDoomsDayMessage"] = specialDoomsDayMessage;
    s["battlesUntilRestock"] = battlesUntilRestock;
    s["gameDifficultyLevel"] = gameDifficultyLevel;
    s["bossDifficultyLevel"] = bossDifficultyLevel;
    s["permadeathMode"] = permadeathMode;
    s["boostChampions"] = boostChampions;
    s["unlimitedDays"] = unlimitedDays;
    s["characterDiedForever"] = characterDiedForever;
    s["timeOfDeath"] = timeOfDeath;
    s["readyToGenerateNewGladiators"] = readyToGenerateNewGladiators;
    s["enforcedSlumber"] = enforcedSlumber;
    s["currentAreaType"] = currentAreaType;
    s["miniAdventuresPool"] = miniAdventuresPool;
    s["totalTimePlayed"] = totalTimePlayed;
    s["isGreatSentinel"] = isGreatSentinel;
    s["endGameReached"] = endGameReached;
    s["returnFromSave"] = returnFromSave;
    s["codesUsed"] = textList(codesUsed);
    s["uniqueItemID"] = uniqueItemID;
    s["trainedToday"] = trainedToday;
    s["arenaRulesSetting"] = arenaRulesSetting;
    s["dailyRules"] = textList(dailyRules);
    s["foughtStarbound"] = foughtStarbound;
    s["defeatedStarbound"] = defeatedStarbound;
    s["defeatedByStarbound"] = defeatedByStarbound;
    s["battlesFoughtToday"] = battlesFoughtToday;
    s["seasonalTheme"] = seasonalTheme;
    s["stellarCrystalLocationsUsed"] = stellarCrystalLocationsUsed;
    s["stellarBeamHits"] = stellarBeamHits;
    s["stellarBeamSignals"] = stellarBeamSignals;
    s["inDungeon"] = inDungeon;
    s["dungeonsComplete"] = dungeonsComplete;
    s["lfkCrystalBought"] = lfkCrystalBought;
    s["battleCameraType"] = battleCameraType;
    s["miniAdventures"] = miniAdventures;
    s["uniqueIDCount"] = uniqueIDCount;
    s["adventurePositions"] = adventurePositions;
    s["seasonalPositions"] = seasonalPositions;
    s["adventurePositionsUsed"] = adventurePositionsUsed;
    s["canPlaceAdventures"] = canPlaceAdventures;
    s["showNewItemsText"] = showNewItemsText;
    s["yourGameBuild"] = GlobalVars::get().gameBuild;
    s["usedCConsole"] = usedCConsole;
    s["newDayGoldGiven"] = newDayGoldGiven;
    s["demonRiftChampions_Defeated"] = demonRiftChampions_Defeated;
    s["demonRiftPositions"] = demonRiftPositions;
    s["dailyArena"] = dailyArena;
    s["currentVictoriesHere"] = currentVictoriesHere;
    s["maxVictoriesHere"] = maxVictoriesHere;
    s["dailyArenaRules"] = textList(dailyArenaRules);
    s["championLevel"] = championLevel;
    // The next champion is looked up again on every load.
    s["championName"] = "CHAMPION";
    s["isFestivalDay"] = isFestivalDay;
    s["daysUntilNextFestival"] = daysUntilNextFestival;
    data["gameData"] = std::move(s);
    return data;
}

void GameData::loadData(const engine::Json& section) {
    if (!section.is_object()) {
        engine::log("gameData: the section is not a dictionary; nothing was read");
        return;
    }
    SectionReader r(section);
    r.text("arenaName", arenaName);
    r.whole("currentDay", currentDay);
    r.whole("currentHour", currentHour);
    r.whole("currentWeek", currentWeek);
    r.whole("currentTime", currentTime);
    r.whole("currentChapter", currentChapter);
    r.list("storyUnlocked", storyUnlocked);
    r.whole("weather", weather);
    r.list("locationData", locationData);
    r.list("fogOfWarArray", fogOfWarArray);
    r.ints("championsDefeated", championsDefeated);
    r.ints("localChampionsDefeated", localChampionsDefeated);
    r.ints("grandChampionsDefeated", grandChampionsDefeated);
    r.ints("grandChampionsFaced", grandChampionsFaced);
    r.list("dungeonChampionsDefeated", dungeonChampionsDefeated);
    r.list("dungeonsUnlocked", dungeonsUnlocked);
    r.list("observatoryChampionsDefeated", observatoryChampionsDefeated);
    r.list("observatoryChampionsFaced", observatoryChampionsFaced);
    r.list("seasonalChampionsDefeated", seasonalChampionsDefeated);
    r.list("currentLocationPos", currentLocationPos);
    r.text("currentLocationName", currentLocationName);
    r.text("lastLocationName", lastLocationName);
    r.whole("currentLocationLevel", currentLocationLevel);
    r.text("startingLocationName", startingLocationName);
    r.whole("nextStoryName", nextStoryName);
    r.text("specialDoomsDayMessage", specialDoomsDayMessage);
    r.whole("battlesUntilRestock", battlesUntilRestock);
    r.whole("gameDifficultyLevel", gameDifficultyLevel);
    if (r.has("bossDifficultyLevel")) r.whole("bossDifficultyLevel", bossDifficultyLevel);
    else bossDifficultyLevel = gameDifficultyLevel;
    r.flag("permadeathMode", permadeathMode);
    r.flag("boostChampions", boostChampions);
    r.flag("unlimitedDays", unlimitedDays);
    r.flag("characterDiedForever", characterDiedForever);
    r.text("timeOfDeath", timeOfDeath);
    r.flag("readyToGenerateNewGladiators", readyToGenerateNewGladiators);
    r.flag("enforcedSlumber", enforcedSlumber);
    r.text("currentAreaType", currentAreaType);
    r.list("miniAdventuresPool", miniAdventuresPool);
    r.whole64("totalTimePlayed", totalTimePlayed);
    r.flag("endGameReached", endGameReached);
    r.flag("returnFromSave", returnFromSave);
    r.texts("codesUsed", codesUsed);
    {
        // A counter that is not a whole number starts again from 1.
        const auto& v = engine::member(section, "uniqueItemID");
        if (v.is_number_integer()) uniqueItemID = v.get<std::int64_t>();
        else if (!v.is_null())
            uniqueItemID = (v.is_number_float() && engine::asReal(v) == static_cast<double>(engine::asWhole(v)))
                               ? engine::asWhole(v)
                               : 1;
    }
    r.flag("trainedToday", trainedToday);
    r.text("arenaRulesSetting", arenaRulesSetting);
    r.texts("dailyRules", dailyRules);
    r.flag("foughtStarbound", foughtStarbound);
    r.whole("battlesFoughtToday", battlesFoughtToday);
    r.text("seasonalTheme", seasonalTheme);
    r.list("stellarCrystalLocationsUsed", stellarCrystalLocationsUsed);
    r.whole("stellarBeamHits", stellarBeamHits);
    if (engine::member(section, "stellarBeamSignals").is_boolean()) stellarBeamSignals = 1;
    else r.whole("stellarBeamSignals", stellarBeamSignals);
    r.flag("inDungeon", inDungeon);
    r.list("dungeonsComplete", dungeonsComplete);
    r.flag("lfkCrystalBought", lfkCrystalBought);
    r.whole("battleCameraType", battleCameraType);
    r.whole("miniAdventures", miniAdventures);
    r.whole64("uniqueIDCount", uniqueIDCount);
    r.list("adventurePositions", adventurePositions);
    r.list("seasonalPositions", seasonalPositions);
    r.list("adventurePositionsUsed", adventurePositionsUsed);
    r.flag("canPlaceAdventures", canPlaceAdventures);
    r.flag("showNewItemsText", showNewItemsText);
    r.text("yourGameBuild", yourGameBuild);
    r.flag("usedCConsole", usedCConsole);
    r.flag("newDayGoldGiven", newDayGoldGiven);
    r.list("demonRiftChampions_Defeated", demonRiftChampions_Defeated);
    r.list("demonRiftPositions", demonRiftPositions);
    r.text("dailyArena", dailyArena);
    r.whole("currentVictoriesHere", currentVictoriesHere);
    r.whole("maxVictoriesHere", maxVictoriesHere);
    r.texts("dailyArenaRules", dailyArenaRules);
    r.whole("championLevel", championLevel);
    r.text("championName", championName);
    r.flag("isFestivalDay", isFestivalDay);
    r.whole("daysUntilNextFestival", daysUntilNextFestival);
    r.list("specialAdventuresAvailable", specialAdventuresAvailable);

    defeatedStarbound = false;
    defeatedByStarbound = false;
    isGreatSentinel = checkIsGreatSentinel();

    if (GlobalVars::get().loadingGladiatorToPlay) {
        shopKeepers.reset();
        createShopKeepers();
        setSeason();
        gameSetup = true;
        timeStarted = nowSeconds() - totalTimePlayed;
        getTimePlayed();
    }
    doSetupNextChampion();
}

engine::Json& GameData::saveShopKeepersData(engine::Json& data) const {
    static const std::vector<ShopKeeper> none;
    return TomeOfShopKeepers::saveShopKeepers(data, shopKeepers ? *shopKeepers : none, itemData);
}

void GameData::loadShopKeepersData(const engine::Json& section) {
    // The saved stock is what the player saw; a restock asked for while the game was being
    // read must not overwrite it over the next frames.
    restockTask_->cancel();
    shopKeepers = TomeOfShopKeepers::loadShopKeepers(section, itemData);
    // Not awaited: broken stock is replaced over the next frames.
    checkForBrokenShopItems();
}

}  // namespace game
