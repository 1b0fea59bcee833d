#pragma once

// Enchantment blueprints: numbered affixes (100 to 244) that raise one statistic or talent of
// the wearer and put a word before (prefix) or after (suffix) an item's name. Rows come from
// the game-data file's blueprint table of the current game.

#include "game/globals/GameDataRows.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

class GameData;

class TomeOfBlueprints {
public:
    using BlueprintRow = game::BlueprintRow;

    struct Affix {
        int id;
        std::string_view prefix;
        std::string_view suffix;
    };
    static constexpr int FIRST_ID = 100;
    static constexpr int LAST_ID = 244;
    static constexpr int LAST_RANDOM_ID = 231;  // higher identifiers are never drawn at random
    // The 145 affix key pairs, by identifier.
    [[nodiscard]] static const std::vector<Affix>& affixes();

    // Sets the game's maxBlueprints from its table: the current game's, or a given one (the
    // game being prepared is not yet the current one).
    static void initBlueprints();
    static void initBlueprints(GameData& game);

    // A random row whose tier lies in [lowestTier, highestTier]; with a special statistic, the
    // highest row of that statistic's group that fits.
    [[nodiscard]] static BlueprintRow getBlueprintByTier(int lowestTier = 1, int highestTier = 9,
                                                         std::optional<std::string> specialStat = {});
    [[nodiscard]] static std::optional<BlueprintRow> getBlueprint(std::int64_t id);
    // Translated prefix or suffix word; "NONE" when no row matches.
    [[nodiscard]] static std::string getBlueprintName(std::int64_t id, bool prefix = true);
    [[nodiscard]] static std::optional<int> getBlueprintTier(std::int64_t id);
    [[nodiscard]] static int getBlueprintAmt(const BlueprintRow& row, bool talent = false);
    [[nodiscard]] static std::string getBlueprintSummary(std::int64_t id, bool prefix = true);
    [[nodiscard]] static int getBlueprintLevel(std::int64_t id);

    // The first id of a statistic's group of ten; strength for any other text.
    [[nodiscard]] static int statGroupStart(std::string_view stat);
};

}  // namespace game
