/*
 * Prepares the running game, starts a new campaign, makes gladiator records and moves the game's
 * state to and from its save sections. Preparation clears the old state, reads the data tables and
 * then makes the records that follow from them. One table of slots pairs save keys with fields and
 * serves both saving and loading, and values that a save does not settle are worked out once the
 * slots are filled. Shop stock has its own section, which belongs after the main one because a
 * load to play remakes the shops.
 */
#include "game/globals/GameData.h"

#include "game/characters/GladiatorObject.h"
#include "game/globals/GameDataLoader.h"
#include "game/globals/GlobalVars.h"
#include "game/globals/SaveSlots.h"
#include "game/tomes/GameModes.h"
#include "game/tomes/SeasonalThemes.h"
#include "game/tomes/TomeOfArenas.h"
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

}  // namespace

// The world is handed this object while it is still being constructed. The task slots are declared
// after the public records and tables, and members are destroyed in reverse order, so background
// runs end before the data they work on goes away.
GameData::GameData()
    : restockTask_(std::make_unique<engine::TaskSlot>()),
      npcTask_(std::make_unique<engine::TaskSlot>()),
      brokenStockTask_(std::make_unique<engine::TaskSlot>()),
      bossRushTask_(std::make_unique<engine::TaskSlot>()),
      world_(std::make_unique<RecordWorld>(this)) {}
// Defaulted here and not in the header, because the header only forward-declares TaskSlot and a
// unique_ptr needs the complete type to delete it.
GameData::~GameData() = default;

// --- preparation and a new campaign ---

void GameData::doReady() {
    // The season comes last because it depends on currentDay: the reset sets the day to 0, and
    // loadGameData may then start a campaign that begins a new day.
    resetGame();
    setLoadingPicNum();
    loadGameData();
    setSeason();
}

// Clears the campaign options as well as the progress. permadeathMode is cleared here and not in
// eraseOldData, so setupNewCampaign, which calls only the latter, keeps the player's choice.
// eraseOldData runs last, so its draw of daysUntilNextFestival is the one that stands.
void GameData::resetGame() {
    gameSetup = false;
    permadeathMode = false;
    characterDiedForever = false;
    enforcedSlumber = false;
    prepareForFestival();
    eraseOldData();
}

// Puts progress, clock and place back to a campaign's start. The difficulty levels,
// permadeathMode, boostChampions and the uniqueItemID counter are left as they are, so options
// chosen before setupNewCampaign survive it.
void GameData::eraseOldData() {
    currentDay = 0;  // the first new day makes it 1
    currentHour = 0;
    currentWeek = 1;
    currentTime = SUNRISE_HOUR;
    currentChapter = 1;
    weather = WEATHER_FINE;
    readyToBeginNextDay = false;
    dayOver = false;
    currentAreaType = std::string(areaTypes::BATTLE_CARAVAN);
    // A record read from an earlier save may have another starting place; a new campaign does not.
    currentLocationName = std::string(STARTING_LOCATION);
    lastLocationName = std::string(STARTING_LOCATION);
    // Until the first day draws the daily arena, the campaign stands at its starting place.
    arenaName = TomeOfArenas::get().setCurrentArena(STARTING_LOCATION);
    // Must follow the assignment of arenaName, since the record is looked up by that name.
    arenaData = TomeOfArenas::get().getArenaData(arenaName);
    championsDefeated.clear();
    localChampionsDefeated.clear();
    grandChampionsDefeated.clear();
    seasonalChampionsDefeated = CarriedValue::emptyList();
    observatoryChampionsDefeated = CarriedValue::emptyList();
    demonRiftChampions_Defeated = CarriedValue::emptyList();
    storyUnlocked = CarriedValue::emptyList();
    fogOfWarArray = CarriedValue::emptyList();
    currentLocationPos = CarriedValue::emptyList();
    championLevel = 8;
    characterDiedForever = false;
    endGameReached = false;
    isGreatSentinel = false;
    defeatedStarbound = false;
    defeatedByStarbound = false;
    codesUsed.clear();
    trainedToday = false;
    newDayGoldGiven = false;
    // A countdown of 0 means a restock is due, so the createShopKeepers call in setupNewCampaign
    // fills the shops straight away.
    battlesUntilRestock = 0;
    currentVictoriesHere = 0;
    hasAntaresTeamMate = false;
    allowForceSave = false;
    minigameInProgress = false;
    // Reset to none, not to an empty list: createShopKeepers generates opponents when there are
    // none yet.
    npcGladiatorsData.reset();
    daysUntilNextFestival = static_cast<int>(JEXUtils::randomBetween(7, 21));
    timeStarted = nowSeconds();
    engine::Json pool = engine::Json::array();
    // The pool holds 52 down to 1, in falling order.
    for (int n = 52; n >= 1; --n) pool.push_back(n);
    miniAdventuresPool = CarriedValue(std::move(pool));
    stellarCrystalLocationsUsed = CarriedValue::emptyList();
    dungeonsComplete = CarriedValue::emptyList();
    adventurePositions = CarriedValue::emptyList();
    seasonalPositions = CarriedValue::emptyList();
    adventurePositionsUsed = CarriedValue::emptyList();
    demonRiftPositions = CarriedValue::emptyList();
    canPlaceAdventures = true;
}

void GameData::setupMultiplayerBasics() {
    gameDifficultyLevel = 3;
    bossDifficultyLevel = 3;
    permadeathMode = false;
    boostChampions = false;
    GameModes::get().setGameMode(GameModes::gameModes::MULTIPLAYER);
}

// The order matters. eraseOldData leaves the day at 0, the restock countdown at 0 and no
// opponents; createShopKeepers then asks for stock and opponents, and beginNewDay moves the clock
// on to the first day. gameSetup turns true only once all of that has been called.
void GameData::setupNewCampaign() {
    eraseOldData();
    createShopKeepers();
    TomeOfTime::get().beginNewDay();
    gameSetup = true;
}

// Overwrites the stored theme with the one for currentDay, so it has to be called again after the
// day is changed or loaded.
void GameData::setSeason() { seasonalTheme = std::string(SeasonalThemes::getSeasonalTheme(currentDay)); }

// Keeps battleType and inCombat in step; setting battleType directly would leave inCombat stale.
// NO_BATTLE (0) gives false, while TRAINING_DUMMY (5) counts as combat like any other positive
// type.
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
    // The system clock can be set back, which makes the difference from timeStarted negative; such
    // a time is shown as 00:00:00.
    if (seconds < 0) seconds = 0;
    char buf[48];
    // Two digits are a minimum width, not a limit: 3725 seconds give "01:02:05" and 360000 give
    // "100:00:00". The buffer has room for the hours of the largest 64-bit count.
    std::snprintf(buf, sizeof buf, "%02lld:%02lld:%02lld", static_cast<long long>(seconds / 3600),
                  static_cast<long long>((seconds / 60) % 60), static_cast<long long>(seconds % 60));
    return buf;
}

// --- the game-data file and record factories ---

void GameData::loadGameData() {
    arenaRulesSetting = "STANDARD_RULES";
    // The tables come before the records: loadDatabase drops the shopkeepers, so running it after
    // loadGladiatorData would throw away the shops that a campaign started there has just made.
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
    // The tables are moved out, not copied, so result.tables holds nothing useful after this
    // block.
    auto& t = *result.tables;
    itemData = std::move(t.itemData);
    skillsData = std::move(t.skillsData);
    talentsData = std::move(t.talentsData);
    blueprintsData = std::move(t.blueprintsData);
    runesData = std::move(t.runesData);
    // Stock made from the previous tables is dropped. With none left, the next createShopKeepers
    // makes the records again.
    shopKeepers.reset();
    // Takes the whole game object, so it has to wait until all five tables are in place.
    TomeOfBlueprints::initBlueprints(*this);
    maxConsumableNum = GameDataLoader::computeMaxConsumableNum(itemData);
}

// Without zenMaster neither a player record nor a campaign is made here, and both stay as
// resetGame left them. With it, the player's gladiator is made first and the campaign is started
// at once.
void GameData::loadGladiatorData() {
    if (!GlobalVars::get().zenMaster) return;
    setupNewGladiatorObject(true);
    setupNewCampaign();
}

void GameData::loadZeroGladiator() {
    setupNewGladiatorObject(false, false, true, -1);
    // The pointer is certain to be set: bossNum -1 takes the first branch of
    // setupNewGladiatorObject, which fills this record.
    zeroGladiatorObject->characterName = "ZERO_GLADIATOR";
}

// Fills one of three records. bossNum -1 is tested first and so wins over isHero: it makes the
// zero gladiator at level 2 without random inventory. Otherwise isHero chooses between the player
// and the opponent. Each record is built in a local pointer and stored only when finished, so the
// previous one stays in place during creation, and anyone still sharing it keeps it alive.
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
        // The opponent takes the player's current level, so the player's record should be made
        // first; level 1 is only the fallback.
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
    // The counter is raised before it is returned: a fresh 0 gives 1, and 41 gives 42. A negative
    // value is first put to 1 and so gives 2. From 9,999,998 the next number would be 9,999,999,
    // so 1 is returned instead.
    if (uniqueItemID < 0) uniqueItemID = 1;
    ++uniqueItemID;
    if (uniqueItemID >= 9'999'999) uniqueItemID = 1;
    return uniqueItemID;
}

// --- save sections ---

namespace {

using GD = GameData;
using GameSlots = SaveSlots<GameData>;
using slots::Way;

// A list only carried through; a missing one keeps the fresh record's.
constexpr slots::Carried CARRIED_LIST{1u << 20, true};

// Built once on first use and shared by saveData and loadData. The strings are the save format
// itself: renaming a field is harmless, but changing its key cuts it off from existing saves.
// Entries with two functions write and read by hand; SAVE_ONLY entries are written but not read
// back, and LOAD_ONLY ones the reverse.
const GameSlots& gameSlots() {
    static const GameSlots table = {
        {"arenaName", &GD::arenaName},
        {"currentDay", &GD::currentDay},
        {"currentHour", &GD::currentHour},
        {"currentWeek", &GD::currentWeek},
        {"currentTime", &GD::currentTime},
        {"currentChapter", &GD::currentChapter},
        {"storyUnlocked", &GD::storyUnlocked, CARRIED_LIST},
        {"weather", &GD::weather},
        {"locationData", &GD::locationData, CARRIED_LIST},
        {"fogOfWarArray", &GD::fogOfWarArray, CARRIED_LIST},
        {"championsDefeated", &GD::championsDefeated},
        {"localChampionsDefeated", &GD::localChampionsDefeated},
        {"grandChampionsDefeated", &GD::grandChampionsDefeated},
        {"grandChampionsFaced", &GD::grandChampionsFaced},
        {"dungeonChampionsDefeated", &GD::dungeonChampionsDefeated, CARRIED_LIST},
        {"dungeonsUnlocked", &GD::dungeonsUnlocked, CARRIED_LIST},
        {"observatoryChampionsDefeated", &GD::observatoryChampionsDefeated, CARRIED_LIST},
        {"observatoryChampionsFaced", &GD::observatoryChampionsFaced, CARRIED_LIST},
        {"seasonalChampionsDefeated", &GD::seasonalChampionsDefeated, CARRIED_LIST},
        {"currentLocationPos", &GD::currentLocationPos, CARRIED_LIST},
        {"currentLocationName", &GD::currentLocationName},
        {"lastLocationName", &GD::lastLocationName},
        {"currentLocationLevel", &GD::currentLocationLevel},
        {"startingLocationName", &GD::startingLocationName},
        {"nextStoryName", &GD::nextStoryName},
        {"specialDoomsDayMessage", &GD::specialDoomsDayMessage},
        {"battlesUntilRestock", &GD::battlesUntilRestock},
        {"gameDifficultyLevel", &GD::gameDifficultyLevel},
        // Missing in older saves: see loadData.
        {"bossDifficultyLevel", &GD::bossDifficultyLevel},
        {"permadeathMode", &GD::permadeathMode},
        {"boostChampions", &GD::boostChampions},
        {"unlimitedDays", &GD::unlimitedDays},
        {"characterDiedForever", &GD::characterDiedForever},
        {"timeOfDeath", &GD::timeOfDeath},
        {"readyToGenerateNewGladiators", &GD::readyToGenerateNewGladiators},
        {"enforcedSlumber", &GD::enforcedSlumber},
        {"currentAreaType", &GD::currentAreaType},
        {"miniAdventuresPool", &GD::miniAdventuresPool, CARRIED_LIST},
        // The value last computed by getTimePlayed: saving does not recompute it.
        {"totalTimePlayed", &GD::totalTimePlayed},
        // Recomputed on every load.
        {"isGreatSentinel", &GD::isGreatSentinel, slots::Flag{}, Way::SAVE_ONLY},
        {"endGameReached", &GD::endGameReached},
        {"returnFromSave", &GD::returnFromSave},
        {"codesUsed", &GD::codesUsed},
        {"uniqueItemID", [](const GD& g) { return engine::Json(g.uniqueItemID); },
         [](GD& g, const engine::Json& v, const LoadGuard&) {
             // A counter that is not a whole number starts again from 1.
             if (v.is_number_integer()) g.uniqueItemID = v.get<std::int64_t>();
             else if (!v.is_null())
                 g.uniqueItemID =
                     (v.is_number_float() && engine::asReal(v) == static_cast<double>(engine::asWhole(v)))
                         ? engine::asWhole(v)
                         : 1;
             // Both 41 and 41.0 give 41, while 41.5 or a text gives 1. A null leaves the counter
             // as it was. None of these cases refuses the value.
             return true;
         }},
        {"trainedToday", &GD::trainedToday},
        {"arenaRulesSetting", &GD::arenaRulesSetting},
        {"dailyRules", &GD::dailyRules},
        {"foughtStarbound", &GD::foughtStarbound},
        // False on every load.
        {"defeatedStarbound", &GD::defeatedStarbound, slots::Flag{}, Way::SAVE_ONLY},
        {"defeatedByStarbound", &GD::defeatedByStarbound, slots::Flag{}, Way::SAVE_ONLY},
        {"battlesFoughtToday", &GD::battlesFoughtToday},
        {"seasonalTheme", &GD::seasonalTheme},
        {"stellarCrystalLocationsUsed", &GD::stellarCrystalLocationsUsed, CARRIED_LIST},
        {"stellarBeamHits", &GD::stellarBeamHits},
        {"stellarBeamSignals", [](const GD& g) { return engine::Json(g.stellarBeamSignals); },
         [](GD& g, const engine::Json& v, const LoadGuard& guard) {
             // Older saves hold a flag here.
             if (v.is_boolean()) {
                 g.stellarBeamSignals = 1;
                 return true;
             }
             // The key is repeated because a reader written by hand receives only the record, the
             // value and the guard, not its own key.
             return slots::take(guard, "stellarBeamSignals", v, g.stellarBeamSignals, slots::Whole{});
         }},
        {"inDungeon", &GD::inDungeon},
        {"dungeonsComplete", &GD::dungeonsComplete, CARRIED_LIST},
        {"lfkCrystalBought", &GD::lfkCrystalBought},
        {"battleCameraType", &GD::battleCameraType},
        {"miniAdventures", &GD::miniAdventures},
        {"uniqueIDCount", &GD::uniqueIDCount},
        {"adventurePositions", &GD::adventurePositions, CARRIED_LIST},
        {"seasonalPositions", &GD::seasonalPositions, CARRIED_LIST},
        {"adventurePositionsUsed", &GD::adventurePositionsUsed, CARRIED_LIST},
        {"canPlaceAdventures", &GD::canPlaceAdventures},
        {"showNewItemsText", &GD::showNewItemsText},
        // Written as the build that writes it.
        {"yourGameBuild", [](const GD&) { return engine::Json(GlobalVars::get().gameBuild); },
         [](GD& g, const engine::Json& v, const LoadGuard& guard) { return guard.text(v, "yourGameBuild", g.yourGameBuild); }},
        {"usedCConsole", &GD::usedCConsole},
        {"newDayGoldGiven", &GD::newDayGoldGiven},
        {"demonRiftChampions_Defeated", &GD::demonRiftChampions_Defeated, CARRIED_LIST},
        {"demonRiftPositions", &GD::demonRiftPositions, CARRIED_LIST},
        {"dailyArena", &GD::dailyArena},
        {"currentVictoriesHere", &GD::currentVictoriesHere},
        {"maxVictoriesHere", &GD::maxVictoriesHere},
        {"dailyArenaRules", &GD::dailyArenaRules},
        {"championLevel", &GD::championLevel},
        // The next champion is looked up again on every load.
        {"championName", [](const GD&) { return engine::Json("CHAMPION"); },
         [](GD& g, const engine::Json& v, const LoadGuard& guard) { return guard.text(v, "championName", g.championName); }},
        {"isFestivalDay", &GD::isFestivalDay},
        {"daysUntilNextFestival", &GD::daysUntilNextFestival},
        // Read from older saves, never written.
        {"specialAdventuresAvailable", &GD::specialAdventuresAvailable, CARRIED_LIST, Way::LOAD_ONLY},
    };
    return table;
}

}  // namespace

// Collects the slots in a separate object and then replaces the whole "gameData" entry, so no keys
// from an earlier section remain. Other entries of data are untouched, and the same object is
// returned so that calls can be chained.
engine::Json& GameData::saveData(engine::Json& data) const {
    engine::Json s = engine::Json::object();
    gameSlots().save(*this, s);
    data["gameData"] = std::move(s);
    return data;
}

// Reads a section over the present record, then derives what the save does not settle. The slots
// must be filled first, because the later steps read the loaded values. For example, day 3 at hour
// 2 loads as a day already over, whereas hour 6 or a fresh record's hour 0 does not.
void GameData::loadData(const engine::Json& section) {
    const LoadGuard guard("gameData");
    // Leaves before anything is changed, so the derived values and the next champion also stay as
    // they were.
    if (!section.is_object()) {
        engine::log("gameData: the section is not a dictionary; nothing was read");
        return;
    }
    gameSlots().load(*this, section, guard);
    // A save with gameDifficultyLevel 2 and no boss level gets 2 for both. This has to follow the
    // load, since it copies the difficulty just read; a null in the save is treated like a missing
    // key.
    if (engine::member(section, "bossDifficultyLevel").is_null()) bossDifficultyLevel = gameDifficultyLevel;

    // The slots for these two are not read, so without these lines a true left in the record from
    // before the load would survive it.
    defeatedStarbound = false;
    defeatedByStarbound = false;
    // Saved after the clock wrapped: the day is still over.
    dayOver = currentDay >= 1 && currentHour >= 1 && currentHour < SUNRISE_HOUR;
    isGreatSentinel = checkIsGreatSentinel();

    if (GlobalVars::get().loadingGladiatorToPlay) {
        // Clearing first makes createShopKeepers build new records instead of keeping the old
        // game's. It may also start a restock, which loadShopKeepersData cancels before it puts
        // the saved stock in. That section must therefore be loaded after this one, or its stock
        // would be dropped here.
        shopKeepers.reset();
        createShopKeepers();
        // Replaces the theme read from the save with the one for the loaded day.
        setSeason();
        gameSetup = true;
        // Moves the start back by the time already played, so that time away from the game is not
        // counted. With 3600 seconds saved, timeStarted becomes an hour ago; getTimePlayed then
        // gives 01:00:00 and goes on counting from there.
        timeStarted = nowSeconds() - totalTimePlayed;
        getTimePlayed();
    }
    // Runs on every load of a valid section, to play or not, because the save holds only the
    // placeholder "CHAMPION" for the name. It needs the loaded chapter and drops the current
    // opponent record.
    doSetupNextChampion();
}

engine::Json& GameData::saveShopKeepersData(engine::Json& data) const {
    // An empty list stands in when no shops have been made, since this const method cannot make
    // them. It is static so that the choice below binds to an existing vector and copies no stock.
    static const std::vector<ShopKeeper> none;
    return TomeOfShopKeepers::saveShopKeepers(data, shopKeepers ? *shopKeepers : none, itemData);
}

// Needs the item table, so loadDatabase must have run. In a load to play it comes after loadData,
// whose createShopKeepers may have started the restock cancelled here.
void GameData::loadShopKeepersData(const engine::Json& section) {
    // The saved stock is what the player saw; a restock asked for while the game was being
    // read must not overwrite it over the next frames.
    restockTask_->cancel();
    // Replaces the whole list, so pointers obtained earlier from getShopKeeper no longer hold. It
    // comes before the check below, which has to look at the loaded stock and not at the old one.
    shopKeepers = TomeOfShopKeepers::loadShopKeepers(section, itemData);
    // Not awaited: broken stock is replaced over the next frames.
    checkForBrokenShopItems();
}

}  // namespace game
