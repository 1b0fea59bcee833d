#pragma once

// Gladiator files: the player's saved games in the data folder and the read-only champion
// records shipped with the game. One encrypted file (and one PNG portrait) per gladiator; the
// file holds one dictionary with the current game, the record, its skills, battle bar,
// talents, inventory and the shopkeepers' stock.

#include "game/globals/SingleInstance.h"
#include "engine/core/Json.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Texture;
}

namespace game {

class GameData;
class GladiatorObject;

class SaveGamesData : public SingleInstance<SaveGamesData> {
public:
    static constexpr std::string_view saveFolderName = "corvalon3_savegames";
    // Far above any gladiator's save; a larger file is refused before it is read whole.
    static constexpr std::size_t MAX_SAVE_BYTES = 16u * 1024u * 1024u;
    // A save folder is listed whole on every visit to Load Campaign; beyond this many files
    // the rest are left out (with a console line) rather than the screen stalling.
    static constexpr std::size_t MAX_LISTED_FILES = 4096;
    // Champion records authored in an editor run live in a folder of their own in the data
    // folder, never among the player's saves, whose numbers they would share.
    static constexpr std::string_view championFolderName = "corvalon3_champions";
    // Champion numbers a record may carry (the shipped ones and any the editor adds).
    static constexpr std::int64_t MIN_CHAMPION_NUMBER = 1;
    static constexpr std::int64_t MAX_CHAMPION_NUMBER = 99;

    // Writes the current game under the player record's id (whatever gID says): 1 when
    // written, 0 when not (boss rush, no current game, or the write failed). The previous
    // file stays whole when a write fails. While a champion is being authored (both developer
    // flags) the record is written as champion record number gladiatorID instead
    // (doSaveChampion), so authoring never writes into the player's save folder.
    int doSaveGladiator(std::optional<std::int64_t> gID = std::nullopt,
                        const engine::Texture* image = nullptr);
    // Writes gObject as champion record championID into the authored champion folder, sealed
    // like the shipped records and without the current game. An empty number or one outside
    // MIN..MAX_CHAMPION_NUMBER is refused with a console line; false when not written.
    bool doSaveChampion(std::optional<std::int64_t> championID, GladiatorObject& gObject,
                        const engine::Texture* image = nullptr);
    // Fills gObject from a save (or a champion record, which never touches the current game). None without an id; false when the
    // file is missing ("No save data.") or cannot be opened ("Loading went wrong.").
    std::optional<bool> doLoadGladiator(std::optional<std::int64_t> gID, GladiatorObject& gObject,
                                        bool loadChampion = false, bool forceLoadPlayer = false);
    void doDeleteGladiator(std::optional<std::int64_t> gID);

    [[nodiscard]] std::filesystem::path getSaveFolder() const;
    [[nodiscard]] std::filesystem::path getSavePath(std::int64_t gID) const;
    [[nodiscard]] std::filesystem::path getImagePath(std::int64_t gID) const;
    // The record the champion loader reads: in an editor run an authored record wins over the
    // shipped one of the same number; any other run reads only the shipped records.
    [[nodiscard]] static std::filesystem::path getChampionPath(std::int64_t championID);
    [[nodiscard]] static std::filesystem::path getShippedChampionPath(std::int64_t championID);
    [[nodiscard]] static std::filesystem::path getAuthoredChampionFolder();
    [[nodiscard]] static std::filesystem::path getAuthoredChampionPath(std::int64_t championID);
    // File names (without folder) under a folder and its subfolders; ext without the dot. Each
    // name once, at most MAX_LISTED_FILES; links to folders are not followed, so a link to / or
    // a loop cannot run away.
    [[nodiscard]] std::vector<std::string> getAllFiles(const std::filesystem::path& folder,
                                                       std::string_view ext = {},
                                                       std::vector<std::string> list = {}) const;

    // The save dictionary of a record, its sections in the order of the file. `game` may be
    // null (a champion record): its two sections are then written empty.
    [[nodiscard]] static engine::Json buildSaveDictionary(GladiatorObject& gObject, const GameData* game);
    // Reads the record's sections of a save dictionary into gObject (systems made afresh).
    static void readRecordSections(const engine::Json& dict, GladiatorObject& gObject);
    // One encrypted record file, written atomically; false with a console line on failure.
    [[nodiscard]] static bool writeRecordFile(const std::filesystem::path& path, const engine::Json& dict,
                                              std::string_view passPhrase);
    [[nodiscard]] static std::string passPhrase();
    // Why the player's games cannot be saved or opened now, as a translation key: no usable
    // pass phrase (see BuildSettings). Empty when they can.
    [[nodiscard]] static std::string passPhraseFault();
    // Champion records ship with the game and are sealed under a phrase of their own (a build
    // setting), so the player's phrase, whatever it is, never stops them opening.
    [[nodiscard]] static std::string championPassPhrase();

    // The path of the file last touched.
    std::filesystem::path lastPath;
};

}  // namespace game
