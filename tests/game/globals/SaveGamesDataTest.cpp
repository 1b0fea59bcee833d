// Save files: round trips, older saves, damaged and hostile files, champion records.

#include "game/characters/CharacterTestWorld.h"

#include "game/globals/LoadGuard.h"
#include "game/globals/SaveGamesData.h"
#include "game/tomes/TomeOfSkills.h"
#include "game/tomes/TomeOfTalents.h"

#include "support/FileSizeLimit.h"

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/SecureFile.h"
#include "engine/core/Translation.h"

#include <algorithm>
#include <fstream>
#include <functional>

#include <sys/stat.h>

namespace game::test {

namespace fs = std::filesystem;
using engine::Json;

// Gives the tests a player with something in every section, a form of the save dictionary that can
// be compared, and a way to plant raw bytes as a save file.
class SaveFiles : public CharacterTestWorld {
protected:
    // Values differ from a fresh record so that a section lost on the way would show. The player
    // made here is the one doSaveGladiator writes, which is why the tests never pass it in.
    // Statistics are recomputed last, after the class, talent, items and skill are in place.
    std::shared_ptr<GladiatorObject> richPlayer() {
        auto p = makePlayer();
        p->setCharacterClass("BARD", "TROUBADOUR");
        p->characterName = "Maximus Testus";
        p->victoryQuote = "Again!";
        p->gold = 1234;
        p->alignmentValue = 40;
        p->myTalents->addTalent(TomeOfTalents::DUAL_WIELDING, 1);
        p->myInventory->addItemToInventoryByID(11001);
        p->myInventory->addItemToInventoryByID(11001);
        p->myInventory->addItemToInventoryByID(1001);
        p->mySkills->addSkill(TomeOfSkills::CHARGE);
        p->mySkills->addSkillToBattleBar(TomeOfSkills::CHARGE, 3);
        p->updateGladiatorStats();
        return p;
    }

    // Builds the dictionary without a current game and irons out differences that a correct round
    // trip may cause, so that two records can be compared section by section.
    static Json sections(GladiatorObject& g) {
        Json d = SaveGamesData::buildSaveDictionary(g, nullptr);
        // Save and load reverse the inventory; compare its entries as a set.
        std::vector<std::string> items;
        // The entry's number is dropped and its whole content becomes text, so sorting gives the
        // same list whatever order the items were in.
        for (const auto& [k, v] : d["inventoryData"].items()) items.push_back(v.dump());
        std::sort(items.begin(), items.end());
        d["inventoryData"] = items;
        // The species special and the holy pair come back through the species and the
        // alignment, so the owned skills are compared as a set.
        std::vector<std::string> skills;
        // Only the skill ids are kept. Differences inside a skill entry do not show up in this
        // comparison.
        for (const auto& [k, v] : d["skillsData"].items()) skills.push_back(k);
        std::sort(skills.begin(), skills.end());
        d["skillsData"] = skills;
        // Every recompute appends twelve empty entries; the placed skills must match.
        auto& bar = d["battleBarData"]["battleBarArray1"];
        while (!bar.empty() && bar.back() == SkillSystem::NO_SKILL_ID) bar.erase(bar.size() - 1);
        return d;
    }

    // Goes around the save code, so any content can be placed at a save's path. The stream is a
    // temporary that closes at the end of its statement, so the bytes are written out before the
    // caller goes on.
    void writeRaw(const fs::path& path, std::string_view bytes) {
        fs::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << bytes;
    }
};

TEST_F(SaveFiles, PlayerRoundTripComparesEqual) {
    auto p = richPlayer();
    // The result is 1 for a written save and 0 for a refused or failed one. The argument 5 does
    // not become the id: the record had none, so it is given the next one from the settings file.
    ASSERT_EQ(SaveGamesData::get().doSaveGladiator(5), 1);
    const auto id = *p->gladiatorID;
    EXPECT_EQ(id, 1001) << "the first id of a fresh settings file";
    EXPECT_TRUE(fs::exists(SaveGamesData::get().getSavePath(id)));

    auto loaded = std::make_shared<GladiatorObject>();
    loaded->setIsPlayer(true);
    ASSERT_EQ(SaveGamesData::get().doLoadGladiator(id, *loaded), true);
    const Json a = sections(*p);
    const Json b = sections(*loaded);
    // Going key by key names the field that differs. Comparing the whole section would only say
    // that something in it does.
    for (const auto& [key, value] : a["gladiatorData"].items()) {
        SCOPED_TRACE(key);
        EXPECT_EQ(value, b["gladiatorData"][key]);
    }
    for (const char* section : {"skillsData", "battleBarData", "talentsData", "inventoryData"}) {
        SCOPED_TRACE(section);
        EXPECT_EQ(a[section], b[section]);
    }
}

TEST_F(SaveFiles, SectionKeysInWriteOrder) {
    auto p = richPlayer();
    // With a game passed in, the dictionary also carries the gameData and shopKeepersData
    // sections.
    const Json d = SaveGamesData::buildSaveDictionary(*p, game);
    std::vector<std::string> order;
    for (const auto& [k, v] : d.items()) order.push_back(k);
    const std::vector<std::string> expected = {"gameData",    "gladiatorData", "skillsData",     "battleBarData",
                                               "talentsData", "inventoryData", "shopKeepersData"};
    // The order is part of what is checked, so the dictionary has to keep the order in which its
    // keys were added.
    EXPECT_EQ(order, expected);
    const auto& g = d["gladiatorData"];
    // Adding or removing a saved field changes this count, and a field added at the end also
    // changes the last key checked below.
    EXPECT_EQ(g.size(), 198u);
    EXPECT_EQ(g.begin().key(), "uniqueID");
    EXPECT_EQ((--g.end()).key(), "automatonCoreStat");
    EXPECT_EQ(g["isPlayer"], true);
}

TEST_F(SaveFiles, OlderSaveWithoutNewerKeysTakesDefaults) {
    auto p = richPlayer();
    Json d = SaveGamesData::buildSaveDictionary(*p, game);
    // Erasing keys from a current dictionary gives the same shape as a save from before those keys
    // existed. Loading must fill each gap with a default and not refuse the file.
    for (const char* key : {"automatonCoreStat", "invMemRef", "levelSeal", "crime", "customSeason", "botFightsLeft",
                            "lastLoginDay"}) {
        d["gladiatorData"].erase(key);
    }
    // A whole section may be absent too, not just single keys.
    d.erase("talentsData");
    // Writing the record directly puts it at number 77 and keeps the gaps, which a normal save
    // would fill again.
    ASSERT_TRUE(SaveGamesData::writeRecordFile(SaveGamesData::get().getSavePath(77), d, SaveGamesData::passPhrase()));
    auto loaded = std::make_shared<GladiatorObject>();
    loaded->setIsPlayer(true);
    ASSERT_EQ(SaveGamesData::get().doLoadGladiator(77, *loaded), true);
    EXPECT_EQ(loaded->characterName, "Maximus Testus");
    EXPECT_EQ(loaded->customSeason, "NORMAL");
    EXPECT_EQ(loaded->crime, 0);
    EXPECT_EQ(loaded->levelSeal, 0);
    EXPECT_TRUE(loaded->automatonCoreStat.empty());
    // With lastLoginDay erased, the load sees a day that differs from today and refills the count
    // to 12.
    EXPECT_EQ(loaded->botFightsLeft, 12) << "a new day refills the bot fights";
}

TEST_F(SaveFiles, NoSaveIsSealedWithoutAPassPhraseAndTheOldOneIsKept) {
    auto p = richPlayer();
    // One good save is made first, so there is something that a refused save could spoil.
    ASSERT_EQ(SaveGamesData::get().doSaveGladiator(), 1);
    const fs::path path = SaveGamesData::get().getSavePath(*p->gladiatorID);
    const std::string sealed = *engine::readFile(path);
    // The working phrase is copied before the loop clears it. It is needed again at the end to
    // open the same file.
    const std::string phrase = GlobalVars::get().savePassPhrase;
    // A separate translation object loaded from the shipped folder shows that the reasons have
    // real texts, whatever the shared one happens to hold.
    engine::Translation english;
    ASSERT_TRUE(english.loadFolder(engine::resourcePath("translations")));

    struct Case { const char* fault; const char* why; };
    const Case cases[] = {
        {"SAVE_REFUSED_SETTINGS_MISSING", "no build settings file"},
        {"SAVE_REFUSED_SETTINGS_DAMAGED", "a damaged one"},
        {"SAVE_REFUSED_NO_PASS_PHRASE", "one that names no phrase"},
        {"", "an empty phrase however it came"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        GlobalVars::get().savePassPhrase.clear();
        GlobalVars::get().passPhraseFault = c.fault;
        // An empty phrase with no recorded fault still has to give a reason, so it is reported as
        // SAVE_REFUSED_NO_PASS_PHRASE.
        const std::string expected = *c.fault != '\0' ? c.fault : "SAVE_REFUSED_NO_PASS_PHRASE";
        EXPECT_EQ(SaveGamesData::passPhraseFault(), expected);
        EXPECT_TRUE(english.has(expected)) << "the reason has a text";
        engine::LogCapture log;
        // The record must differ from the file, otherwise a save that wrongly went through would
        // be harder to notice.
        p->gold = 99999;
        EXPECT_EQ(SaveGamesData::get().doSaveGladiator(), 0);
        EXPECT_TRUE(log.contains("Saving refused: " + engine::tr(expected)));
        EXPECT_EQ(*engine::readFile(path), sealed) << "the player's save is untouched";
        auto loaded = std::make_shared<GladiatorObject>();
        // Loading is refused for the same missing phrase. The log has to give that reason and not
        // blame the file, which is intact.
        EXPECT_EQ(SaveGamesData::get().doLoadGladiator(*p->gladiatorID, *loaded), false);
        EXPECT_TRUE(log.contains("Loading refused: " + engine::tr(expected)));
        EXPECT_FALSE(log.contains("wrong pass phrase")) << "it is not the file's fault";
    }
    // Given a phrase again, the save opens as it was written and the next save goes through.
    GlobalVars::get().savePassPhrase = phrase;
    GlobalVars::get().passPhraseFault.clear();
    EXPECT_TRUE(SaveGamesData::passPhraseFault().empty());
    auto loaded = std::make_shared<GladiatorObject>();
    loaded->setIsPlayer(true);
    ASSERT_EQ(SaveGamesData::get().doLoadGladiator(*p->gladiatorID, *loaded), true);
    // 1234 comes from the file. The record in memory still holds 99999, so this value shows that
    // the refused saves never reached the disk.
    EXPECT_EQ(loaded->gold, 1234);
    EXPECT_EQ(SaveGamesData::get().doSaveGladiator(), 1);
}

TEST_F(SaveFiles, DamagedFilesAreRefusedWhole) {
    auto p = richPlayer();
    ASSERT_EQ(SaveGamesData::get().doSaveGladiator(), 1);
    const auto path = SaveGamesData::get().getSavePath(*p->gladiatorID);
    const std::string good = *engine::readFile(path);
    std::string flipped = good;
    // Flips a single bit in the middle of the container. One changed bit is enough for the whole
    // file to be refused.
    flipped[flipped.size() / 2] = static_cast<char>(flipped[flipped.size() / 2] ^ 0x40);
    // This text and the three after it are sealed correctly under the right phrase. The container
    // opens, so the refusal has to come from the check of what is inside.
    const auto notJson = engine::SecureFile::encrypt("{\"gladiatorData\": [1, 2", SaveGamesData::passPhrase());
    const auto notDict = engine::SecureFile::encrypt("[1, 2, 3]", SaveGamesData::passPhrase());
    // A parser that calls itself for each level could run out of stack on 90000 nested lists, so
    // the depth has to be limited before the content is used.
    const auto tooDeep = engine::SecureFile::encrypt(
        "{\"gladiatorData\":" + std::string(90000, '[') + std::string(90000, ']') + "}", SaveGamesData::passPhrase());
    // The largest double is about 1.8e308, so 1e999 has no finite value and the file is refused.
    const auto hugeNumber =
        engine::SecureFile::encrypt(R"({"gladiatorData": {"gold": 1e999}})", SaveGamesData::passPhrase());
    // Sealing returns an optional, and the table below reads all four, so they must be present
    // first.
    ASSERT_TRUE(notJson && notDict && tooDeep && hugeNumber);
    struct Row { std::string bytes; const char* why; };
    const Row rows[] = {
        {good.substr(0, good.size() / 3), "truncated"},
        {flipped, "one flipped byte"},
        {"", "empty file"},
        {"plain text, not a container", "not a container"},
        {*notJson, "not JSON inside"},
        {*notDict, "not a dictionary inside"},
        {*tooDeep, "nested far deeper than any save"},
        {*hugeNumber, "a number beyond a double"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.why);
        writeRaw(path, r.bytes);
        engine::LogCapture log;
        auto g = std::make_shared<GladiatorObject>();
        // The path stays the same for every row and only the bytes change. A refusal returns false
        // and logs one line start that names the file.
        EXPECT_EQ(SaveGamesData::get().doLoadGladiator(*p->gladiatorID, *g), false);
        EXPECT_TRUE(log.contains("Loading went wrong. " + path.string() + ": "));
    }
    // The good bytes are put back first, so the wrong phrase is the only thing left that can make
    // the load fail.
    writeRaw(path, good);
    GlobalVars::get().savePassPhrase = "another phrase";
    engine::LogCapture log;
    auto g = std::make_shared<GladiatorObject>();
    EXPECT_EQ(SaveGamesData::get().doLoadGladiator(*p->gladiatorID, *g), false) << "wrong pass phrase";
    EXPECT_TRUE(log.contains("Loading went wrong."));
    // A number without a file also gives false, but with its own message, so a missing save can be
    // told from a damaged one.
    EXPECT_EQ(SaveGamesData::get().doLoadGladiator(424242, *g), false);
    EXPECT_TRUE(log.contains("No save data. " + SaveGamesData::get().getSavePath(424242).string() + " does not exist."));
    // Without a number there is nothing to look for, and the answer is empty and not false.
    // Callers have to tell three results apart.
    EXPECT_EQ(SaveGamesData::get().doLoadGladiator(std::nullopt, *g), std::nullopt);
    EXPECT_TRUE(g->myInventory && g->mySkills) << "the systems are made afresh first";
}

TEST_F(SaveFiles, ASaveThatIsNoFileOrTooLargeIsRefusedWithItsReason) {
    const fs::path path = SaveGamesData::get().getSavePath(31);
    struct Case {
        std::function<void()> make;
        const char* line;
        const char* why;
    } cases[] = {
        {[&] { fs::create_directories(path); }, " is a folder, not a file", "a folder in its place"},
        {[&] { fs::create_symlink("/dev/zero", path); }, " is not a regular file", "a device that never ends"},
        {[&] {
             // The file is stretched to one byte over the limit without writing 16 MB by hand.
             // 16777216 is 16 * 1024 * 1024.
             writeRaw(path, "");
             fs::resize_file(path, SaveGamesData::MAX_SAVE_BYTES + 1);
         },
         " is larger than 16777216 bytes", "refused before it is read whole"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        // Clears what the previous case left at the same path, be it a folder or a link. For a
        // link only the link itself is removed, not the device it points to.
        fs::remove_all(path);
        c.make();
        engine::LogCapture log;
        auto g = std::make_shared<GladiatorObject>();
        // The kind of file has to be checked before reading: a read of /dev/zero up to its end
        // would never finish.
        EXPECT_EQ(SaveGamesData::get().doLoadGladiator(31, *g), false);
        EXPECT_TRUE(log.contains("Loading went wrong. " + path.string() + c.line)) << log.lines().size();
    }
    fs::remove_all(path);
}

TEST_F(SaveFiles, HostileValuesAreRepaired) {
    auto p = richPlayer();
    // Starts from a valid record, so whatever gets repaired comes from the values changed below.
    Json d = SaveGamesData::buildSaveDictionary(*p, nullptr);
    auto& g = d["gladiatorData"];
    // These three texts hold steps out of a folder. After loading, the first two may contain no
    // ".." and the third no slash.
    g["homelandBGPic"] = "../../../../etc/passwd";
    g["baseSpeciesName"] = "..\\..\\windows";
    g["championTRName"] = "../x";
    // Too large for a 32-bit integer. Converting an out-of-range double to an integer is undefined
    // in C++, so the range has to be checked before the conversion.
    g["speciesNum"] = 99999999999.0;
    g["hairNum"] = -5;
    g["voiceSet"] = "loud";
    g["characterLevel"] = 1e300;
    g["gold"] = "a lot";
    g["skinColorHex"] = "not a colour";
    // A list may mix good and bad entries: one valid colour, a number, and six letters that are
    // not hexadecimal.
    g["skinColors"] = {"ff0000", 7, "zzzzzz"};
    g["todaysFightsArray"] = {true};
    g["characterName"] = std::string(100000, 'x');
    g["gladiatorID"] = -12;
    g["uniqueID"] = Json::object({{"a", 1}});
    g["alwaysSpare"] = "maybe";
    // None of these may stay on the bar as an unknown number. After loading, each slot is either
    // empty or an id that the skill system can find.
    d["battleBarData"]["battleBarArray1"] = Json::array({1e20, "x", -1, 101});
    d["skillsData"]["evil"] = "not an entry";
    d["inventoryData"]["0"] = {{"ID", 11001}, {"itemCurrentQty", 1e12}, {"itemLevel", "high"}, {"itemRarity", "mythic"}};
    // No item has this id, so the entry is dropped, while the item above it is kept with its
    // quantity held to 9999 at most.
    d["inventoryData"]["1"] = {{"ID", 987654}};
    d["talentsData"]["306"] = {{"talentID", 306}, {"currentLevel", 1e9}};
    ASSERT_TRUE(SaveGamesData::writeRecordFile(SaveGamesData::get().getSavePath(66), d, SaveGamesData::passPhrase()));

    engine::LogCapture log;
    auto r = std::make_shared<GladiatorObject>();
    r->setIsPlayer(true);
    // Unlike a damaged container, a readable record with bad values still loads. Each bad value is
    // replaced or limited on its own, so the player keeps the rest.
    ASSERT_EQ(SaveGamesData::get().doLoadGladiator(66, *r), true);
    EXPECT_FALSE(log.lines().empty()) << "each repair says so";
    EXPECT_EQ(r->homelandBGPic.value_or("").find(".."), std::string::npos);
    EXPECT_EQ(r->baseSpeciesName.value_or("").find(".."), std::string::npos);
    EXPECT_EQ(r->championTRName.find('/'), std::string::npos);
    // The species number has to end between 1 and 16, whatever the file said.
    EXPECT_GE(r->speciesNum, 1);
    EXPECT_LE(r->speciesNum, 16);
    EXPECT_GE(r->hairNum, 0);
    EXPECT_LE(r->voiceSet, 41);
    EXPECT_LE(r->characterLevel, 80);
    EXPECT_GE(r->gold, 0);
    // The file gave a single entry of the wrong type, yet the list comes back with its full five.
    EXPECT_EQ(r->todaysFightsArray.size(), 5u);
    EXPECT_LE(r->characterName.size(), 256u);
    EXPECT_FALSE(r->uniqueID.empty());
    EXPECT_TRUE(r->alwaysSpare.empty());
    for (auto c : r->skinColors) EXPECT_TRUE(LoadGuard::normalColour(c).has_value());
    for (auto id : r->mySkills->battleBarArray1) EXPECT_TRUE(id == SkillSystem::NO_SKILL_ID || r->mySkills->retrieveSkillFromData(id));
    for (const auto& item : r->myInventory->invItems) {
        EXPECT_LE(item->itemCurrentQty, 9999);
        EXPECT_NE(item->ID, 987654);
    }
    // The file asked for a level of one billion in talent 306. At most 100 may be left.
    EXPECT_LE(r->myTalents->checkForTalent(306, TalentSystem::ORIGINAL_ARRAY), 100);
}

TEST_F(SaveFiles, SaveUsesThePlayersIdAndNeverRunsInBossRush) {
    auto p = richPlayer();
    // With an id already on the record, the argument 5 is ignored, and no file with that number
    // may appear.
    p->gladiatorID = 1001;
    ASSERT_EQ(SaveGamesData::get().doSaveGladiator(5), 1);
    EXPECT_TRUE(fs::exists(SaveGamesData::get().getSavePath(1001)));
    EXPECT_FALSE(fs::exists(SaveGamesData::get().getSavePath(5)));
    GameModes::get().setGameMode(GameModes::gameModes::BOSS_RUSH);
    // A number not used before makes the check below clear: any file under it could only come from
    // the boss rush save.
    p->gladiatorID = 2002;
    EXPECT_EQ(SaveGamesData::get().doSaveGladiator(), 0);
    EXPECT_FALSE(fs::exists(SaveGamesData::get().getSavePath(2002)));
}

TEST_F(SaveFiles, FailedSaveReportsAndKeepsTheOldFile) {
    auto p = richPlayer();
    ASSERT_EQ(SaveGamesData::get().doSaveGladiator(), 1);
    const auto path = SaveGamesData::get().getSavePath(*p->gladiatorID);
    const std::string before = *engine::readFile(path);
    // Makes the new content differ from the old, so a partial or full overwrite would show in the
    // comparison at the end.
    p->gold = 1;
    engine::LogCapture log;
    {
        // The disk fills part way through the write.
        harness::FileSizeLimit limit(64);
        // The limit of 64 bytes holds only inside this block, so the checks after it run under
        // normal conditions. The save has to notice the short write and report 0.
        EXPECT_EQ(SaveGamesData::get().doSaveGladiator(), 0);
    }
    EXPECT_TRUE(log.contains("Saving went wrong"));
    // This holds only if the new bytes do not go straight over the old file: the old save may be
    // replaced only once the new one is complete.
    EXPECT_EQ(*engine::readFile(path), before) << "the previous save stays whole";
}

TEST_F(SaveFiles, ShopSectionIsReadOnlyWhenLoadingToPlay) {
    auto p = richPlayer();
    game->createShopKeepers();
    auto item = std::make_shared<InventoryItem>();
    // The result of find is dereferenced on the next line, so the item has to be known to exist.
    ASSERT_TRUE(game->itemData.contains(11001));
    item->createItem(*game->itemData.find(11001));
    (*game->shopKeepers)[0].inventory.push_back(item);
    ASSERT_EQ(SaveGamesData::get().doSaveGladiator(), 1);
    (*game->shopKeepers)[0].inventory.clear();

    // The flag makes the next load read the shops too. The shelf was emptied after saving, so the
    // one item found at the end can only come from the file.
    GlobalVars::get().loadingGladiatorToPlay = true;
    auto g = std::make_shared<GladiatorObject>();
    g->setIsPlayer(true);
    ASSERT_EQ(SaveGamesData::get().doLoadGladiator(*p->gladiatorID, *g), true);
    // The load clears the flag itself. If it stayed set, a later load meant only for viewing a
    // gladiator would overwrite the shops of the running game.
    EXPECT_FALSE(GlobalVars::get().loadingGladiatorToPlay);
    EXPECT_EQ((*game->shopKeepers)[0].inventory.size(), 1u);
}

TEST_F(SaveFiles, TrainingDummyChampionRecord) {
    ASSERT_TRUE(fs::exists(SaveGamesData::getChampionPath(1))) << "the packed training dummy ships";
    EXPECT_EQ(SaveGamesData::getChampionPath(1).parent_path().parent_path().parent_path(), engine::generatedDir())
        << "packed into the build's generated folder, not the checkout";
    // Champion records are sealed under their own phrase, not the player's.
    GlobalVars::get().savePassPhrase = "whatever the player chose";
    // The dummy's statistics are worked out from the current player, so a player has to exist
    // before the record is loaded.
    makePlayer();
    auto dummy = std::make_shared<GladiatorObject>();
    dummy->gladiatorID = 555;
    // The third argument selects the champion records, and the number names the record to read.
    // The id 555 already on the object plays no part in finding the file.
    ASSERT_EQ(SaveGamesData::get().doLoadGladiator(1, *dummy, true), true);
    EXPECT_FALSE(dummy->isPlayer);
    EXPECT_TRUE(dummy->isTrainingDummy);
    EXPECT_EQ(dummy->championTRName, "TRAINING_DUMMY");
    EXPECT_EQ(dummy->baseStrength, 1) << "the player at level 1: 1.25 rounds to 1";
}

// The champion editor works on the player's record; its records must never reach the
// player's save folder, whose file numbers they share.
TEST_F(SaveFiles, AuthoredChampionRecordsKeepToTheirOwnFolder) {
    auto p = richPlayer();
    ASSERT_EQ(SaveGamesData::get().doSaveGladiator(), 1);
    const std::int64_t playerID = *p->gladiatorID;
    const fs::path playerSave = SaveGamesData::get().getSavePath(playerID);
    // The bytes of the player's save are kept, to be compared once every kind of champion save has
    // been tried.
    const std::string before = *engine::readFile(playerSave);
    GlobalVars& gv = GlobalVars::get();
    // The editor is switched on by these two flags together, and from here on the ordinary save
    // call behaves differently too.
    gv.zenMaster = true;
    gv.CREATE_BOSS_MODE = true;

    struct Case {
        std::optional<std::int64_t> number;
        bool written;
        const char* line;
        const char* why;
    };
    // Champion numbers run from 1 to 99, and the rows test both ends and the values next to them.
    // A player's id starts at 1001 in a fresh settings file, so the range alone keeps the two
    // kinds of number apart.
    const Case cases[] = {
        {std::nullopt, false, "no champion number", "an empty number field"},
        {0, false, "0 is not a champion number (1 to 99)", "0 names no champion"},
        {-3, false, "-3 is not a champion number", "below the range"},
        {100, false, "100 is not a champion number", "above the range"},
        {1, true, "Champion record 1 saved", "the lowest number"},
        {99, true, "Champion record 99 saved", "the highest number"},
        {playerID, false, "is not a champion number", "a player's number is no champion's"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        engine::LogCapture log;
        EXPECT_EQ(SaveGamesData::get().doSaveChampion(c.number, *p), c.written);
        EXPECT_TRUE(log.contains(c.line)) << c.line;
        if (c.written) {
            EXPECT_TRUE(fs::exists(SaveGamesData::getAuthoredChampionPath(*c.number)));
            // A record lies two levels below the champion folder's parent: data folder, champion
            // folder, one more folder, then the file.
            EXPECT_EQ(SaveGamesData::getAuthoredChampionPath(*c.number).parent_path().parent_path(),
                      dataDir / SaveGamesData::championFolderName);
        }
    }

    // While authoring, the ordinary save road writes the champion record of the record's number.
    p->gladiatorID = 3;
    ASSERT_EQ(SaveGamesData::get().doSaveGladiator(), 1);
    EXPECT_TRUE(fs::exists(SaveGamesData::getAuthoredChampionPath(3)));
    EXPECT_FALSE(fs::exists(SaveGamesData::get().getSavePath(3)));
    p->gladiatorID = playerID;
    // The id is outside 1 to 99, so the save is refused. It must not fall back to the player's own
    // folder, where the same number is a real file.
    EXPECT_EQ(SaveGamesData::get().doSaveGladiator(), 0) << "the player's own number is refused";
    EXPECT_EQ(*engine::readFile(playerSave), before) << "the player's save is never touched";
    // Listing the whole folder catches a stray file under any number, not just the ones checked
    // above.
    std::vector<std::string> saves = SaveGamesData::get().getAllFiles(SaveGamesData::get().getSaveFolder(), "dat");
    EXPECT_EQ(saves, std::vector<std::string>{playerSave.filename().string()});
}

TEST_F(SaveFiles, TheChampionLoaderReadsAuthoredRecordsInAnEditorRunOnly) {
    auto p = richPlayer();
    // An unusual amount of gold marks the editor's record, so the loaded value tells which of the
    // two files was read.
    p->gold = 424242;
    ASSERT_TRUE(SaveGamesData::get().doSaveChampion(3, *p));
    struct Case {
        bool editorRun;
        bool authored;
        const char* why;
    };
    for (const Case& c : {Case{true, true, "an editor run reads what the editor wrote"},
                          Case{false, false, "a player's run reads only the shipped records"}}) {
        SCOPED_TRACE(c.why);
        GlobalVars::get().editorRun = c.editorRun;
        // The path choice is checked apart from the load, so a wrong file and a wrong read fail in
        // different places.
        EXPECT_EQ(SaveGamesData::getChampionPath(3), c.authored ? SaveGamesData::getAuthoredChampionPath(3)
                                                                : SaveGamesData::getShippedChampionPath(3));
        auto champion = bareRecord();
        ASSERT_EQ(SaveGamesData::get().doLoadGladiator(3, *champion, true), true);
        EXPECT_EQ(champion->gold == 424242, c.authored) << champion->gold;
        EXPECT_EQ(champion->championID, 3);
    }
    // The choice is made for each number: record 3 was written by the editor, record 4 was not,
    // and the same run uses both folders.
    GlobalVars::get().editorRun = true;
    EXPECT_EQ(SaveGamesData::getChampionPath(4), SaveGamesData::getShippedChampionPath(4))
        << "a number the editor never wrote falls back to the shipped record";
}

TEST_F(SaveFiles, LoadingAChampionIntoThePlayersRecordKeepsTheCurrentGame) {
    auto p = richPlayer();
    game->currentDay = 17;
    game->currentChapter = 2;
    // A champion record written with a game section, as a player save would be.
    GameData other;
    // These values differ from the running game's 17 and 2, so any part of the file's game section
    // that leaked in would show.
    other.currentDay = 99;
    other.currentChapter = 9;
    const Json dict = SaveGamesData::buildSaveDictionary(*p, &other);
    // The record is written directly and not through the editor's save, so the folder has to be
    // made here first.
    fs::create_directories(SaveGamesData::getAuthoredChampionFolder());
    ASSERT_TRUE(SaveGamesData::writeRecordFile(SaveGamesData::getAuthoredChampionPath(5), dict,
                                               SaveGamesData::championPassPhrase()));
    GlobalVars::get().editorRun = true;
    // Loading into the player's own record is the risky case, since a normal player save does
    // bring its game section with it.
    ASSERT_TRUE(p->isPlayer);
    // The champion argument has to keep the game section out even though the file holds one and
    // the target is the player.
    ASSERT_EQ(SaveGamesData::get().doLoadGladiator(5, *p, true), true);
    EXPECT_EQ(game->currentDay, 17);
    EXPECT_EQ(game->currentChapter, 2);
    // Compares the addresses: a new game object with equal values would still cut off code that
    // holds the old one.
    EXPECT_EQ(GlobalVars::get().gameData.get(), game) << "the same game goes on";
    EXPECT_EQ(p->championID, 5);
}

TEST_F(SaveFiles, ListsFilesRecursively) {
    const fs::path root = dataDir / "listing";
    writeRaw(root / "gladiator1.dat", "x");
    writeRaw(root / "sub" / "gladiator2.dat", "x");
    writeRaw(root / "gladiator1.png", "x");
    writeRaw(root / ".hidden.dat", "x");
    // The walk enters subfolders and returns bare file names. The extension filter drops the
    // image, and the file whose name begins with a dot is left out as well.
    auto names = SaveGamesData::get().getAllFiles(root, "dat");
    // A folder is walked in no fixed order, so the names are sorted before comparing.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"gladiator1.dat", "gladiator2.dat"}));
    engine::LogCapture log;
    // A missing folder gives an empty list and a log line, so callers need not check for it first.
    EXPECT_TRUE(SaveGamesData::get().getAllFiles(root / "missing").empty());
    EXPECT_TRUE(log.contains("An error occurred when trying to access"));
}

TEST_F(SaveFiles, AFolderOfTooManyFilesIsListedUpToTheLimit) {
    const fs::path root = dataDir / "crowded";
    fs::create_directories(root / "sub");
    // The loop runs up to and including the limit, which makes 4097 files, one too many. Odd
    // numbers go into the subfolder, so neither folder alone is over the limit and the count has
    // to cover the whole walk.
    for (std::size_t i = 0; i <= SaveGamesData::MAX_LISTED_FILES; ++i)
        std::ofstream(root / (i % 2 ? "sub" : ".") / ("gladiator" + std::to_string(i) + ".dat")) << "x";
    engine::LogCapture log;
    EXPECT_EQ(SaveGamesData::get().getAllFiles(root, "dat").size(), SaveGamesData::MAX_LISTED_FILES);
    EXPECT_TRUE(log.contains("holds more than 4096 files"));
    log.clear();
    // File 0 has an even number and lies in the top folder. Removing it leaves exactly 4096, the
    // largest number that may be listed without a warning.
    fs::remove(root / "gladiator0.dat");
    EXPECT_EQ(SaveGamesData::get().getAllFiles(root, "dat").size(), SaveGamesData::MAX_LISTED_FILES);
    EXPECT_FALSE(log.contains("holds more than")) << "exactly the limit is listed whole";
}

TEST_F(SaveFiles, TheWalkFollowsNoFolderLinksAndCountsEachSaveOnce) {
    const fs::path root = dataDir / "linked";
    const fs::path elsewhere = dataDir / "elsewhere";
    writeRaw(root / "gladiator1.dat", "x");
    writeRaw(root / "sub" / "gladiator2.dat", "x");
    // The same file name as in the top folder. Names stand for save numbers, so the second copy
    // must not add an entry.
    writeRaw(root / "copy" / "gladiator1.dat", "x");
    writeRaw(elsewhere / "gladiator9.dat", "x");
    // This link leads back to the top, so a walk that followed it would go round in circles.
    fs::create_directory_symlink(root, root / "sub" / "loop");
    fs::create_directory_symlink(elsewhere, root / "outside");
    // The pipe has the right extension but is no regular file. Opening one for reading normally
    // waits until something writes to it, so it must not be listed as a save.
    ASSERT_EQ(::mkfifo((root / "pipe.dat").c_str(), 0600), 0);
    auto names = SaveGamesData::get().getAllFiles(root, "dat");
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"gladiator1.dat", "gladiator2.dat"}))
        << "a loop, a link out of the folder, a second copy and a pipe count nothing";
}

}  // namespace game::test
