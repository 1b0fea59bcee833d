#pragma once

// Every text of the character sheet's vital statistics, built from one record and the current
// game: the power score, the eight primary statistics, the weapons and armour blocks and the
// long miscellaneous column. Kept apart from the panel so the read-out can be checked line by
// line without drawing anything.
//
// Text areas are rich-text markup: headings in light blue, labels ("text : ") in gold,
// warnings in red; every line ends with a line break.

#include <array>
#include <string>
#include <string_view>

namespace game {

class GameData;
class GladiatorObject;

class VitalStatsReadout {
public:
    static constexpr std::string_view HEADING_COLOR = "#47b9f5";
    static constexpr std::string_view LABEL_COLOR = "#ffd47e";
    static constexpr std::string_view WARNING_COLOR = "#ff0808";
    static constexpr std::size_t MAX_ITEM_NAME = 37;

    struct PrimaryRow {
        std::string name;
        std::string base;
        std::string total;
    };

    std::string primaryHeader;
    std::string secondaryHeader;
    std::string miscHeader;
    std::string powerScore;
    std::array<std::string, 3> primarySubHeader;
    std::array<PrimaryRow, 8> primary;
    std::string weaponsHeading;
    std::string damageHeading;
    std::string weaponsLeft;
    std::string weaponsRight;
    std::string armourHeading;
    std::string armourValueHeading;
    std::string weightHeading;
    std::string armourLeft;
    std::string armourMiddle;
    std::string armourRight;
    std::string statHeading;
    std::string misc;

    // Reads (and, as reading health does, refills) the record. `game` may be null.
    [[nodiscard]] static VitalStatsReadout build(GladiatorObject& g, GameData* game, bool metric);

    // --- the text forms ---
    [[nodiscard]] static std::string heading(std::string_view text);
    [[nodiscard]] static std::string label(std::string_view text);
    [[nodiscard]] static std::string warning(std::string_view text);
    // The translated key in title case.
    [[nodiscard]] static std::string title(std::string_view key);
    // A name cut to MAX_ITEM_NAME characters and "..." when longer.
    [[nodiscard]] static std::string itemName(std::string_view name);
    [[nodiscard]] static std::string number(double value);
    // The small sign that stands before a figure ("health", "fire"...), as inline markup.
    [[nodiscard]] static std::string sign(std::string_view name);

private:
    void buildWeapons(GladiatorObject& g);
    void buildArmour(GladiatorObject& g);
    void buildMisc(GladiatorObject& g, GameData* game, bool metric);
};

}  // namespace game
