#pragma once

// Reads the game-data file: one JSON object holding the item, skill, talent, blueprint and rune
// tables, each keyed by the row's identifier written as decimal text. The game cannot run
// without it, so a fault is a result with a reason; soft problems come back as warnings
// (tests treat any warning as a failure).

#include "game/globals/GameDataRows.h"

#include <array>
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

struct GameDataTables {
    RowTable<ItemRow> itemData;
    RowTable<SkillRow> skillsData;
    RowTable<TalentRow> talentsData;
    RowTable<BlueprintRow> blueprintsData;
    RowTable<RuneRow> runesData;
};

class GameDataLoader {
public:
    // Relative to the resources folder.
    static constexpr std::string_view DATA_FILE = "corvalon3/corvalon3_data.json";
    // Many times the real file; a larger one is refused before it is read whole.
    static constexpr std::size_t MAX_FILE_BYTES = 16u * 1024u * 1024u;
    static constexpr std::array<std::string_view, 5> TABLE_NAMES = {
        "ItemTable", "SkillsTable", "TalentsTable", "BlueprintsTable", "RunesTable"};

    struct Result {
        std::optional<GameDataTables> tables;  // empty on a fault
        std::string fault;                     // why the file cannot be used
        std::vector<std::string> warnings;     // "origin: Table/key: problem", also logged
    };

    // The game's own file under the resources folder.
    [[nodiscard]] static std::filesystem::path dataFilePath();
    [[nodiscard]] static Result loadFile(const std::filesystem::path& path);
    // `origin` names the text in faults and warnings.
    [[nodiscard]] static Result parse(std::string_view text, std::string_view origin);
    // The console line for a fault: names the file and the fault.
    [[nodiscard]] static std::string faultLine(std::string_view origin, std::string_view fault);

    // The largest item ID from 11001 up to (not including) 12000; 11001 when none is larger.
    [[nodiscard]] static int computeMaxConsumableNum(const RowTable<ItemRow>& itemTable);
};

}  // namespace game
