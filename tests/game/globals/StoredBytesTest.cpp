// Stored files keep their bytes: a save and a settings file written now are compared byte for
// byte with files the game wrote before, and files read back are written again as they were.
// After an intended change of a file's form, CORVALON3_UPDATE_GOLDEN=1 rewrites the fixtures
// (tests/fixtures/save/); look at the difference before committing it.

#include "game/characters/CharacterTestWorld.h"

#include "game/globals/SaveGamesData.h"

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/SecureFile.h"
#include "engine/platform/Os.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace game::test {

namespace fs = std::filesystem;
using engine::Json;

namespace {

constexpr std::int64_t GOLDEN_ID = 1001;

fs::path fixturePath(std::string_view name) { return fs::path(CORVALON3_FIXTURE_DIR) / "save" / std::string(name); }

std::string readBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

bool updating() {
    const char* v = std::getenv("CORVALON3_UPDATE_GOLDEN");
    return v != nullptr && std::string_view(v) == "1";
}

// A save as a reviewer reads it: one key a line, in the order written. The game writes saves on
// one line; the fixtures hold them this way so a change shows as the lines it touches.
std::string pretty(const std::string& save) {
    return Json::parse(save).dump(2, ' ', false, Json::error_handler_t::replace) + "\n";
}

// Equal, or the place where they part (whole files are too long to print). Saves (".json") are
// compared pretty-printed; anything else byte for byte.
void expectFixtureBytes(const std::string& written, std::string_view name) {
    const fs::path path = fixturePath(name);
    const std::string got = path.extension() == ".json" ? pretty(written) : written;
    if (updating()) {
        fs::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << got;
        return;
    }
    ASSERT_TRUE(fs::exists(path)) << path;
    const std::string want = readBytes(path);
    if (got == want) return;
    std::size_t at = 0;
    while (at < got.size() && at < want.size() && got[at] == want[at]) ++at;
    const auto line = std::count(got.begin(), got.begin() + static_cast<std::ptrdiff_t>(at), '\n') + 1;
    const std::size_t from = at < 60 ? 0 : at - 60;
    ADD_FAILURE() << name << " differs on line " << line << " (" << got.size() << " bytes written, "
                  << want.size() << " in the fixture; CORVALON3_UPDATE_GOLDEN=1 rewrites it)\n  written: ..."
                  << got.substr(from, 120) << "\n  fixture: ..." << want.substr(from, 120);
}

// The login day is written as today's day of the month; the fixtures hold 0 there.
std::string withoutToday(std::string text) {
    const std::string today = "\"lastLoginDay\":" + std::to_string(engine::dateTime().day) + ",";
    const auto at = text.find(today);
    if (at != std::string::npos) text.replace(at, today.size(), "\"lastLoginDay\":0,");
    return text;
}

std::string withToday(std::string text) {
    const std::string zero = "\"lastLoginDay\":0,";
    const auto at = text.find(zero);
    if (at != std::string::npos) {
        text.replace(at, zero.size(), "\"lastLoginDay\":" + std::to_string(engine::dateTime().day) + ",");
    }
    return text;
}

}  // namespace

class StoredBytes : public CharacterTestWorld {
protected:
    void SetUp() override {
        CharacterTestWorld::SetUp();
        GlobalVars& g = GlobalVars::get();
        g.versionNumber = "1.0.9";
        g.versionNumberInt = 1009;
        g.gameBuild = "Desktop";
    }

    // A record with a value of every kind a save section holds, set by hand, so the bytes do not
    // hang on how gladiators are drawn at creation.
    std::shared_ptr<GladiatorObject> filledRecord() {
        auto p = bareRecord(true);
        p->gladiatorID = GOLDEN_ID;
        p->uniqueID = "u-golden-1";
        p->characterName = "Aurelia \"Iron\" Vex";
        p->characterTitle = "THE_BOLD";
        p->characterLevel = 12;
        p->currentXP = 4321;
        p->alignmentValue = -250;
        p->victoryQuote = "Again, é!";
        p->bloodColorHex = "ff00ff00";
        p->hairColors = {"ff112233", "ff445566"};
        p->hairColorNum = 1;
        p->skinColors = {"ffaabbcc"};
        p->maxHairColor = 2;
        p->customSkinColorHex = "ff102030";
        p->speciesData = CarriedValue(Json::parse(R"({"kept":[1,2.5,"x"],"nested":{"a":null}})"));
        p->speciesNum = 3;
        p->homelandNum = 7;
        p->characterClassName = "WARRIOR";
        p->characterSubClassName = "FIGHTER";
        p->speciesName = "HUMAN";
        p->homelandBGPic = "homeland_07";
        p->featuresAvailable = true;
        p->nameOriginNum = 4;
        p->characterHeight = 187.3;
        p->characterWeight = 91.25;
        p->weaponNum = 10003;
        p->specialHairNum = 12;
        p->currentArmourTotal = 40.5;
        p->maxArmourTotal = 60;
        p->equipmentBurdenStatus = "LIGHT";
        p->avatarScaleX = 1.05;
        p->baseStrength = 14;
        p->totalStrength = 17.5;
        p->baseVitality = 9;
        p->fireResist = 15;
        p->gold = 98765;
        p->stars = 42;
        p->stellarCrystals = 3;
        p->facingDirection = "left";
        p->currentHealth = 133.75;
        p->maxHealth = 150;
        p->currentSpirit = -12.5;
        p->voiceSet = 9;
        p->voicePitch = 1.125;
        p->altMeleeWeapon = CarriedValue(Json::array({10003, "SWORD", Json::object({{"q", 1}})}));
        p->championID = 0;
        p->championTRName = "TR_NAME";
        p->todaysFightsArray = {true, false, true, false, false};
        for (const auto& e : Json::parse(
                 R"([["InvItem",10003,2,5,1,44],["InvItem",11001,0,0,3],["Gold",250],["Stat",2,"strength"],["XP",1.5]])"))
            p->rewardsArray.push_back(*RewardEntry::fromStored(e));
        p->fightsWon = 7;
        p->fightsLost = 2;
        p->characterTitlesArray = {"THE_BOLD", "SLAYER"};
        p->alwaysSpare = "spare";
        p->customSeason = "WINTER";
        p->compassPoint = {12.5, -3};
        p->favMeleeWeapon = "Sword of Tests";
        p->levelSeal = 11;
        p->crime = 1;
        p->steamID = 76561198000000000LL;
        p->isMultiplayerCharacter = false;
        p->preferredArenaNumber = 3;
        p->totalFights = 9;
        p->botFightsLeft = 5;
        p->lastLoginDay = engine::dateTime().day;
        p->invMemRef = 77;
        p->automatonCoreStat = "STRENGTH";
        return p;
    }

    static void fillGame(GameData& g) {
        g.arenaName = "ARENA_DUST";
        g.currentDay = 120;
        g.currentHour = 14;
        g.currentWeek = 18;
        g.currentChapter = 7;
        g.weather = 4;
        g.storyUnlocked = CarriedValue(Json::array({1, "INTRO"}));
        g.fogOfWarArray = CarriedValue(Json::parse(R"([[0,1,1],[1,0,0]])"));
        g.locationData = CarriedValue(Json::parse(R"([{"name":"THE_BADLANDS","level":2}])"));
        g.championsDefeated = {1, 2, 3};
        g.localChampionsDefeated = {1, 2};
        g.grandChampionsDefeated = {3, 25};
        g.grandChampionsFaced = {3, 25, 6};
        g.dungeonChampionsDefeated = CarriedValue(Json::array({4}));
        g.dungeonsUnlocked = CarriedValue(Json::array({"CRYPT"}));
        g.observatoryChampionsDefeated = CarriedValue(Json::array({2.5}));
        g.observatoryChampionsFaced = CarriedValue(Json::array({true}));
        g.seasonalChampionsDefeated = CarriedValue(Json::array({"WINTER_KING"}));
        g.currentLocationPos = CarriedValue(Json::array({120.5, 33}));
        g.currentLocationName = "THE_BADLANDS";
        g.lastLocationName = "RIVERTON";
        g.currentLocationLevel = 3;
        g.nextStoryName = 2;
        g.specialDoomsDayMessage = "Shops restocked";
        g.battlesUntilRestock = 4;
        g.gameDifficultyLevel = 6;
        g.bossDifficultyLevel = 2;
        g.permadeathMode = true;
        g.unlimitedDays = false;
        g.timeOfDeath = "12:00";
        g.currentAreaType = "Arena";
        g.miniAdventuresPool = CarriedValue(Json::array({52, 51, 7}));
        g.totalTimePlayed = 3725;
        g.codesUsed = {"ABC", "DEF"};
        g.uniqueItemID = 77;
        g.arenaRulesSetting = "RANDOM_RULES";
        g.dailyRules = {"RULE_TAG_TEAM"};
        g.foughtStarbound = true;
        g.battlesFoughtToday = 2;
        g.seasonalTheme = "WINTER";
        g.stellarCrystalLocationsUsed = CarriedValue(Json::array({5}));
        g.stellarBeamHits = 1;
        g.stellarBeamSignals = 3;
        g.dungeonsComplete = CarriedValue(Json::array({"CRYPT"}));
        g.battleCameraType = 1;
        g.miniAdventures = 2;
        g.uniqueIDCount = 19;
        g.adventurePositions = CarriedValue(Json::array({Json::array({1, 2})}));
        g.seasonalPositions = CarriedValue(Json::array({Json::array({3, 4})}));
        g.adventurePositionsUsed = CarriedValue(Json::array({0}));
        g.demonRiftChampions_Defeated = CarriedValue(Json::array({9}));
        g.demonRiftPositions = CarriedValue(Json::array({Json::array({5.5, 6})}));
        g.dailyArena = "ARENA_DUST";
        g.currentVictoriesHere = 1;
        g.maxVictoriesHere = 3;
        g.dailyArenaRules = {"RULE_STANDARD", "RULE_TAG_TEAM"};
        g.championLevel = 27;
        g.isFestivalDay = true;
        g.daysUntilNextFestival = 9;
    }

    // What the save file holds once opened, with today's login day written as 0.
    std::string openedSave(std::int64_t id) {
        const auto read = engine::SecureFile::readFile(SaveGamesData::get().getSavePath(id), SaveGamesData::passPhrase(),
                                                       SaveGamesData::MAX_SAVE_BYTES);
        EXPECT_TRUE(read) << engine::SecureFile::describe(read, "save");
        return read ? withoutToday(*read.bytes) : std::string();
    }

    // Seals the text (with today's login day) as the save of `id`.
    void sealSave(std::int64_t id, const std::string& text) {
        ASSERT_TRUE(engine::SecureFile::writeFile(SaveGamesData::get().getSavePath(id), withToday(text),
                                                  SaveGamesData::passPhrase()));
    }

    // Loads the save of `id` into the current game to play, then saves it again; the opened file.
    std::string loadAndSaveAgain(std::int64_t id) {
        GlobalVars::reset();
        GameModes::get().setGameMode(GameModes::gameModes::SOLO_CORVALON3);
        GlobalVars& g = GlobalVars::get();
        g.savePassPhrase = "a test pass phrase";
        g.versionNumber = "1.0.9";
        g.versionNumberInt = 1009;
        g.gameBuild = "Desktop";
        g.createNewGameData();
        game = g.gameData.get();
        auto loaded = std::make_shared<GladiatorObject>();
        loaded->setIsPlayer(true);
        game->myGladiatorObject = loaded;
        EXPECT_EQ(SaveGamesData::get().doLoadGladiator(id, *loaded), true);
        EXPECT_EQ(SaveGamesData::get().doSaveGladiator(), 1);
        return openedSave(*loaded->gladiatorID);
    }

    std::string settingsBytes() { return readBytes(SettingsData::settingsFilePath()); }
};

TEST_F(StoredBytes, ASaveIsWrittenAsBefore) {
    auto p = filledRecord();
    game->myGladiatorObject = p;
    GameData scratch;
    fillGame(scratch);
    const Json dict = SaveGamesData::buildSaveDictionary(*p, &scratch);
    ASSERT_TRUE(SaveGamesData::writeRecordFile(SaveGamesData::get().getSavePath(GOLDEN_ID), dict,
                                               SaveGamesData::passPhrase()));
    expectFixtureBytes(openedSave(GOLDEN_ID), "save_written.json");
}

TEST_F(StoredBytes, ASaveLoadedAndSavedAgainKeepsItsBytes) {
    // The filled record as the game would have saved it: its totals, health and armour
    // worked out by the game's own rules, not set by hand.
    auto p = filledRecord();
    p->currentXP = 123;  // below the next level's mark, whole heights and weights
    p->characterHeight = 188;
    p->characterWeight = 92;
    p->updateGladiatorStats();
    game->myGladiatorObject = p;
    GameData scratch;
    fillGame(scratch);
    ASSERT_TRUE(SaveGamesData::writeRecordFile(SaveGamesData::get().getSavePath(GOLDEN_ID),
                                               SaveGamesData::buildSaveDictionary(*p, &scratch),
                                               SaveGamesData::passPhrase()));
    // Loading recomputes what the record derives (totals, health, the next champion), so the
    // first save after a load differs from the fixture in those places only ...
    const std::string once = loadAndSaveAgain(GOLDEN_ID);
    expectFixtureBytes(once, "save_reloaded.json");
    // ... and from then on a load and a save change nothing but the item counter: every load
    // reads the next champion's record, whose items take fresh numbers.
    sealSave(GOLDEN_ID, once);
    Json again = Json::parse(loadAndSaveAgain(GOLDEN_ID));
    Json before = Json::parse(once);
    EXPECT_GT(again["gameData"]["uniqueItemID"].get<std::int64_t>(), before["gameData"]["uniqueItemID"].get<std::int64_t>());
    again["gameData"].erase("uniqueItemID");
    before["gameData"].erase("uniqueItemID");
    EXPECT_EQ(again, before);
}

TEST_F(StoredBytes, AnOldOrOddSaveIsRepairedAsBefore) {
    // Older forms (a flag for a count, reals and texts for whole numbers, keys missing) and
    // values out of kind or range, as a hand-edited file holds them.
    const std::string odd = readBytes(fixturePath("save_odd.json"));
    ASSERT_FALSE(odd.empty());
    sealSave(GOLDEN_ID, odd);
    engine::LogCapture log;
    expectFixtureBytes(loadAndSaveAgain(GOLDEN_ID), "save_odd_saved.json");
    EXPECT_FALSE(log.lines().empty()) << "repairs are reported";
}

TEST_F(StoredBytes, ASettingsFileIsWrittenAsBefore) {
    SettingsData& s = GlobalVars::get().settings();
    s.soundVolume = 0.25;
    s.musicVolume = 1.0;
    s.uiVolume = 0.0;
    s.soundFXVolume = 0.333;
    s.runFullScreen = true;
    s.doBloom = false;
    s.languageNum = 2;
    s.firstPlaythrough = false;
    s.gladiatorIDCount = 1234;
    s.achievementsArray = {"ACH_ROLL_20", "ACH_SPIKES"};
    s.useGridInShops = true;
    s.bossRushUnlocked = true;
    s.bossRushBestRound = 7;
    s.bossRushBestRoundRandom = 3;
    s.bossRushBestChampion = "Yeti";
    s.bossRushBestChampionRandom = "Varnok \"the\" Grey";
    s.useClassicArenas = true;
    s.allowLimbLoss = false;
    ASSERT_TRUE(s.saveSettings(true));
    const std::string written = settingsBytes();
    expectFixtureBytes(written, "settings_written.save");

    // Read back and written again: the same bytes.
    SettingsData::reset();
    GlobalVars::get().settings().loadSettings();
    ASSERT_TRUE(GlobalVars::get().settings().saveSettings(true));
    EXPECT_EQ(settingsBytes(), written);
}

TEST_F(StoredBytes, AnOddSettingsFileIsRepairedAsBefore) {
    const std::string odd = readBytes(fixturePath("settings_odd.save"));
    ASSERT_FALSE(odd.empty());
    ASSERT_TRUE(engine::writeFileAtomic(SettingsData::settingsFilePath(), odd));
    engine::LogCapture log;
    SettingsData::reset();
    GlobalVars::get().settings().loadSettings();
    ASSERT_TRUE(GlobalVars::get().settings().saveSettings(true));
    expectFixtureBytes(settingsBytes(), "settings_odd_saved.save");
    EXPECT_FALSE(log.lines().empty()) << "repairs are reported";
}

}  // namespace game::test
