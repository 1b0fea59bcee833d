/*
 * Writes and reads gladiator records as one JSON dictionary sealed in a file, and finds, lists and
 * deletes such files. Saving gathers the sections from the record, its systems and the current
 * game, then seals the text under the player's or the champions' pass phrase. Loading runs the
 * other way and checks phrase, file and JSON before a section reaches the record. The current game
 * and the pass phrases come from GlobalVars, and lastPath keeps the path last tried, even when the
 * write or read then fails.
 */
#include "game/globals/SaveGamesData.h"

#include "game/characters/GladiatorObject.h"
#include "game/globals/GameData.h"
#include "game/globals/GlobalVars.h"
#include "game/tomes/GameModes.h"
#include "game/tomes/TomeOfChampions.h"

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/SecureFile.h"
#include "engine/core/Translation.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"

#include <algorithm>
#include <memory>
#include <system_error>

namespace game {

namespace fs = std::filesystem;
using engine::Json;
using engine::member;

namespace {

// Number 12 with ".dat" gives "gladiator12.dat"; the extension is passed with its dot, unlike the
// one getAllFiles takes.
std::string fileName(std::int64_t id, std::string_view ext) {
    return "gladiator" + std::to_string(id) + std::string(ext);
}

}  // namespace

std::string SaveGamesData::passPhrase() { return GlobalVars::get().savePassPhrase; }

std::string SaveGamesData::championPassPhrase() { return GlobalVars::get().championPassPhrase; }

// An existing phrase wins over any recorded fault. Without one the result is never empty, so
// callers can test it for emptiness alone and pass it to engine::tr.
std::string SaveGamesData::passPhraseFault() {
    const GlobalVars& gv = GlobalVars::get();
    if (!gv.savePassPhrase.empty()) return {};
    return gv.passPhraseFault.empty() ? "SAVE_REFUSED_NO_PASS_PHRASE" : gv.passPhraseFault;
}

// Creates the folder on every call, so asking for a path to load or delete also makes it. An error
// is dropped here and shows up later, when the file cannot be written or found.
fs::path SaveGamesData::getSaveFolder() const {
    const fs::path folder = engine::dataDir() / std::string(saveFolderName);
    std::error_code ec;
    fs::create_directories(folder, ec);
    return folder;
}

fs::path SaveGamesData::getSavePath(std::int64_t gID) const { return getSaveFolder() / fileName(gID, ".dat"); }

fs::path SaveGamesData::getImagePath(std::int64_t gID) const { return getSaveFolder() / fileName(gID, ".png"); }

fs::path SaveGamesData::getShippedChampionPath(std::int64_t championID) {
    // Packed by the build from resources/champion_sources, into its own generated folder.
    return engine::generatedDir() / "champions" / std::string(GameModes::getChampionSavePath()) /
           fileName(championID, ".dat");
}

fs::path SaveGamesData::getAuthoredChampionFolder() {
    return engine::dataDir() / std::string(championFolderName) / std::string(GameModes::getChampionSavePath());
}

fs::path SaveGamesData::getAuthoredChampionPath(std::int64_t championID) {
    return getAuthoredChampionFolder() / fileName(championID, ".dat");
}

// An editor run falls back to the shipped record when no authored file exists for the number, so
// champions not yet edited still load.
fs::path SaveGamesData::getChampionPath(std::int64_t championID) {
    if (GlobalVars::get().editorRun) {
        fs::path authored = getAuthoredChampionPath(championID);
        if (engine::fileExists(authored)) return authored;
    }
    return getShippedChampionPath(championID);
}

Json SaveGamesData::buildSaveDictionary(GladiatorObject& g, const GameData* game) {
    // The systems are dereferenced below, so they must all exist. One missing is enough to clear
    // all four, which is why the record is not const here.
    if (!g.myInventory || !g.mySkills || !g.myTalents || !g.myStatusEffects) g.clearAllSystems();
    Json data = Json::object();
    if (game) {
        game->saveData(data);
    } else {
        data["gameData"] = Json::object();
    }
    g.saveData(data);
    g.mySkills->saveData(data);
    g.myTalents->saveData(data);
    g.myInventory->saveData(data);
    if (game) {
        game->saveShopKeepersData(data);
    } else {
        data["shopKeepersData"] = Json::object();
    }
    return data;
}

void SaveGamesData::readRecordSections(const Json& dict, GladiatorObject& g) {
    if (!g.myInventory || !g.mySkills || !g.myTalents || !g.myStatusEffects) g.clearAllSystems(true);
    g.loadData(member(dict, "gladiatorData"));
    // The skills take two sections and the record itself, since the battle bar is stored apart
    // from the skills.
    g.mySkills->loadData(member(dict, "skillsData"), member(dict, "battleBarData"), &g);
    g.myTalents->loadData(member(dict, "talentsData"));
    g.myInventory->loadData(member(dict, "inventoryData"));
}

bool SaveGamesData::writeRecordFile(const fs::path& path, const Json& dict, std::string_view phrase) {
    // Values that cannot be written as text (bad UTF-8 in a typed name) are replaced, not thrown.
    const std::string text = dict.dump(-1, ' ', false, Json::error_handler_t::replace);
    return engine::SecureFile::writeFile(path, text, phrase);
}

// Boss rush returns 0 without a console line; the other refusals are logged. A portrait that
// cannot be written is logged too but does not change the result, because the record is already on
// disk by then.
int SaveGamesData::doSaveGladiator(std::optional<std::int64_t> /*gID*/, const engine::Texture* image) {
    if (GameModes::get().isBossRush()) return 0;
    const GlobalVars& gv = GlobalVars::get();
    GameData* game = gv.gameData.get();
    GladiatorObject* player = game ? game->myGladiatorObject.get() : nullptr;
    if (!player) {
        engine::log("Saving went wrong");
        return 0;
    }
    // The record being authored carries a champion's number, which may be a player's too.
    if (gv.zenMaster && gv.CREATE_BOSS_MODE) return doSaveChampion(player->gladiatorID, *player, image) ? 1 : 0;
    if (const std::string fault = passPhraseFault(); !fault.empty()) {
        engine::log("Saving refused: " + engine::tr(fault));
        return 0;
    }
    const std::int64_t id = player->getGladiatorID();
    lastPath = getSavePath(id);
    const Json dict = buildSaveDictionary(*player, game);
    if (!writeRecordFile(lastPath, dict, passPhrase())) {
        engine::log("Saving went wrong");
        return 0;
    }
    if (image && image->surface() && !engine::savePng(image->surface(), getImagePath(id).string())) {
        engine::log("Saving the portrait went wrong");
    }
    return 1;
}

bool SaveGamesData::doSaveChampion(std::optional<std::int64_t> championID, GladiatorObject& g,
                                   const engine::Texture* image) {
    if (!championID) {
        engine::log("Champion record not saved: no champion number was given.");
        return false;
    }
    // Both ends are allowed: 1 and 99 pass, 0 and 100 are refused before any folder is made or
    // file touched.
    if (*championID < MIN_CHAMPION_NUMBER || *championID > MAX_CHAMPION_NUMBER) {
        engine::log("Champion record not saved: " + std::to_string(*championID) + " is not a champion number (" +
                    std::to_string(MIN_CHAMPION_NUMBER) + " to " + std::to_string(MAX_CHAMPION_NUMBER) + ").");
        return false;
    }
    const std::string phrase = championPassPhrase();
    if (phrase.empty()) {
        engine::log("Champion record not saved: the build settings name no championPassPhrase.");
        return false;
    }
    std::error_code ec;
    // The error code is not looked at; if the folder could not be made, the write below fails and
    // reports it.
    fs::create_directories(getAuthoredChampionFolder(), ec);
    lastPath = getAuthoredChampionPath(*championID);
    // A champion record carries no game: loading one never touches the current game.
    const Json dict = buildSaveDictionary(g, nullptr);
    if (!writeRecordFile(lastPath, dict, phrase)) {
        engine::log("Saving went wrong");
        return false;
    }
    if (image && image->surface() &&
        !engine::savePng(image->surface(), (getAuthoredChampionFolder() / fileName(*championID, ".png")).string())) {
        engine::log("Saving the portrait went wrong");
    }
    engine::log("Champion record " + std::to_string(*championID) + " saved to " + lastPath.string());
    return true;
}

// The result has three states: empty without a number, false on a refused or failed load, true
// when filled. An optional holding false still tests as true, so callers must look at the value
// inside. The record's systems are cleared before any check, so a failed load leaves them cleared
// rather than as they were.
std::optional<bool> SaveGamesData::doLoadGladiator(std::optional<std::int64_t> gID, GladiatorObject& g,
                                                   bool loadChampion, bool forceLoadPlayer) {
    // A champion read into the player's record (the champion editor) leaves the current game
    // as it is: champion records hold none worth having.
    const bool countsAsPlayer = !loadChampion && (g.isPlayer || forceLoadPlayer);
    g.clearAllSystems(true);
    if (!gID) return std::nullopt;
    if (*gID < 0) {
        engine::log("No save data. " + std::to_string(*gID) + " is no gladiator's number.");
        return false;
    }
    if (loadChampion) g.setIsPlayer(false);
    lastPath = loadChampion ? getChampionPath(*gID) : getSavePath(*gID);
    const std::string fault = loadChampion ? (championPassPhrase().empty() ? "CHAMPION_RECORD_UNREADABLE" : "")
                                           : passPhraseFault();
    if (!fault.empty()) {
        // Opening with no phrase could only fail as "damaged"; say what is really wrong.
        engine::log("Loading refused: " + engine::tr(fault));
        return false;
    }
    const std::string phrase = loadChampion ? championPassPhrase() : passPhrase();
    // Anything above MAX_SAVE_BYTES, 16 * 1024 * 1024 = 16777216 bytes, is refused; the same limit
    // is given to the JSON reader for the opened text.
    const engine::SecureRead read = engine::SecureFile::readFile(lastPath, phrase, MAX_SAVE_BYTES);
    std::optional<Json> dict;
    // A missing file gets its own message, so that an empty slot is not reported as a file that
    // failed to open.
    if (read.error == engine::SecureFileError::NOT_FOUND) {
        engine::log("No save data. " + lastPath.string() + " does not exist.");
        return false;
    }
    if (!read) {
        engine::log("Loading went wrong. " + engine::SecureFile::describe(read, lastPath.string()));
        return false;
    }
    engine::JsonRead json = engine::readJson(*read.bytes, MAX_SAVE_BYTES);
    // Text such as [1, 2] is valid JSON but has no sections to look up. Turning it into a failed
    // read sends it through the same error branch as broken JSON.
    if (json && !json.value->is_object()) json = {std::nullopt, "not a JSON object", 0};
    if (!json) {
        engine::log("Loading went wrong. " + lastPath.string() + ": " + json.reason());
        return false;
    }
    dict = std::move(json.value);
    readRecordSections(*dict, g);
    if (loadChampion) {
        // Set again because the sections have been read since; what the file holds must not make a
        // champion the player.
        g.setIsPlayer(false);
        if (!g.checkIsTrainingDummy()) {
            // The number asked for replaces the one in the record, so a file copied under another
            // number loads as that champion. The stored name stays when the tome has no key for
            // the number.
            g.gladiatorID = *gID;
            const std::string_view key = TomeOfChampions::getChampionKey(*gID);
            if (!key.empty()) g.championTRName = std::string(key);
            g.setChampionID(*gID);
        }
    }
    if (countsAsPlayer) {
        if (GameData* game = GlobalVars::get().gameData.get()) {
            game->loadData(member(*dict, "gameData"));
            // The flag works once: the first player load with a current game takes the
            // shopkeepers' stock and clears it, and later loads leave the stock alone until it is
            // set again. With no current game it stays set.
            if (GlobalVars::get().loadingGladiatorToPlay) {
                GlobalVars::get().loadingGladiatorToPlay = false;
                game->loadShopKeepersData(member(*dict, "shopKeepersData"));
            }
        }
    }
    return true;
}

// Removes the save and its portrait from the player's folder; champion records are not reached
// from here. A file that does not exist is passed over, so a save without a portrait is no special
// case.
void SaveGamesData::doDeleteGladiator(std::optional<std::int64_t> gID) {
    if (!gID) return;
    for (const fs::path& p : {getSavePath(*gID), getImagePath(*gID)}) {
        if (engine::fileExists(p)) engine::removeFile(p);
    }
}

namespace {

// Deeper than anyone sorts saves by hand.
constexpr int MAX_SAVE_FOLDER_DEPTH = 8;

// Walks a folder depth first and adds bare file names to the shared list. The starting folder has
// depth 0, so folders at depth 8 are still read and those inside them are logged and skipped. A
// folder that cannot be opened costs only its own files.
void collectFiles(const fs::path& folder, std::string_view ext, int depth, std::vector<std::string>& list) {
    std::error_code ec;
    fs::directory_iterator it(folder, ec);
    if (ec) {
        engine::log("An error occurred when trying to access " + folder.string() + ".");
        return;
    }
    // Stepped with an error code: a folder that changes while it is listed must not throw.
    for (; !ec && it != fs::directory_iterator(); it.increment(ec)) {
        // One past the limit is enough to know the folder holds too many.
        if (list.size() > SaveGamesData::MAX_LISTED_FILES) return;
        const fs::directory_entry& entry = *it;
        const std::string name = entry.path().filename().string();
        // Leaves out hidden files and, as this comes before the folder test, whole hidden folders.
        if (name.empty() || name.front() == '.') continue;
        std::error_code typeEc;
        // is_directory follows links and would answer true for a link to a folder, so the link
        // itself is asked about first. A link to a regular file is still listed.
        const bool link = entry.is_symlink(typeEc);
        if (entry.is_directory(typeEc)) {
            if (link) continue;
            if (depth >= MAX_SAVE_FOLDER_DEPTH) {
                engine::log("Save folder " + entry.path().string() + " lies too deep; not searched.");
                continue;
            }
            collectFiles(entry.path(), ext, depth + 1, list);
        } else if (entry.is_regular_file(typeEc) &&
                   (ext.empty() || entry.path().extension() == "." + std::string(ext))) {
            // Names are compared without their folder: gladiator5.dat in two subfolders is listed
            // once, whichever is met first.
            if (std::find(list.begin(), list.end(), name) == list.end()) list.push_back(name);
        }
    }
    // A failed step ends the loop with the error code set; the names gathered so far are kept.
    if (ec) engine::log("An error occurred when trying to access " + folder.string() + ".");
}

}  // namespace

std::vector<std::string> SaveGamesData::getAllFiles(const fs::path& folder, std::string_view ext,
                                                    std::vector<std::string> list) const {
    collectFiles(folder, ext, 0, list);
    // The walk stops at 4097 names, which is cut to 4096 here with one console line; exactly 4096
    // gives none. Names the caller passed in count toward the limit.
    if (list.size() > MAX_LISTED_FILES) {
        list.resize(MAX_LISTED_FILES);
        engine::log("Save folder " + folder.string() + " holds more than " + std::to_string(MAX_LISTED_FILES) +
                    " files; only the first " + std::to_string(MAX_LISTED_FILES) + " are listed.");
    }
    return list;
}

}  // namespace game
