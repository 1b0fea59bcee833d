#pragma once

// The game's seven arenas and twelve terrain kinds, and the arena record every duel and
// campaign screen reads. Records are built on request from the name alone (and the hour, for
// the backdrop), so nothing here needs saving; the only changing value is the current name.

#include "game/globals/SingleInstance.h"
#include "game/globals/ArenaData.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace game {

class TomeOfArenas : public SingleInstance<TomeOfArenas> {
public:
    struct arenas {
        static constexpr std::string_view ARENA_ULTRATUS_ARENA = "ARENA_ULTRATUS_ARENA";
        static constexpr std::string_view ARENA_CLIFFS_OF_CARNAGE = "ARENA_CLIFFS_OF_CARNAGE";
        static constexpr std::string_view ARENA_THE_PIT_OF_MALICE = "ARENA_THE_PIT_OF_MALICE";
        static constexpr std::string_view ARENA_THE_VERTIGO_TOWER = "ARENA_THE_VERTIGO_TOWER";
        static constexpr std::string_view ARENA_THE_INFERNAL_CAVERNS = "ARENA_THE_INFERNAL_CAVERNS";
        static constexpr std::string_view ARENA_THE_BONE_PIT = "ARENA_THE_BONE_PIT";
        static constexpr std::string_view ARENA_THE_HALL_OF_CHAMPIONS = "ARENA_THE_HALL_OF_CHAMPIONS";
    };
    // In table order; the arena number is the position plus one.
    static constexpr std::array<std::string_view, 7> arenaKeys = {
        arenas::ARENA_ULTRATUS_ARENA,     arenas::ARENA_CLIFFS_OF_CARNAGE,
        arenas::ARENA_THE_PIT_OF_MALICE,  arenas::ARENA_THE_VERTIGO_TOWER,
        arenas::ARENA_THE_INFERNAL_CAVERNS, arenas::ARENA_THE_BONE_PIT,
        arenas::ARENA_THE_HALL_OF_CHAMPIONS};

    struct terrainTypes {
        static constexpr std::string_view TERRAIN_BEACH = "beach";
        static constexpr std::string_view TERRAIN_URBAN = "urban";
        static constexpr std::string_view TERRAIN_DESERT = "desert";
        static constexpr std::string_view TERRAIN_UNDERGROUND = "underground";
        static constexpr std::string_view TERRAIN_MOUNTAINS = "mountains";
        static constexpr std::string_view TERRAIN_TUNDRA = "tundra";
        static constexpr std::string_view TERRAIN_MARSH = "marsh";
        static constexpr std::string_view TERRAIN_FOREST = "forest";
        static constexpr std::string_view TERRAIN_PLAINS = "plains";
        static constexpr std::string_view TERRAIN_HILLS = "hills";
        static constexpr std::string_view TERRAIN_WATER_SHALLOW = "water_shallow";
        static constexpr std::string_view TERRAIN_WATER_DEEP = "water_deep";
    };
    static constexpr std::array<std::string_view, 12> allTerrains = {
        terrainTypes::TERRAIN_BEACH,     terrainTypes::TERRAIN_URBAN,  terrainTypes::TERRAIN_DESERT,
        terrainTypes::TERRAIN_UNDERGROUND, terrainTypes::TERRAIN_MOUNTAINS, terrainTypes::TERRAIN_TUNDRA,
        terrainTypes::TERRAIN_MARSH,     terrainTypes::TERRAIN_FOREST, terrainTypes::TERRAIN_PLAINS,
        terrainTypes::TERRAIN_HILLS,     terrainTypes::TERRAIN_WATER_SHALLOW,
        terrainTypes::TERRAIN_WATER_DEEP};

    // A new record for any name; a name that is no arena key gets the starting values and no
    // backdrop scene. The backdrop follows the clock at the moment of the call.
    [[nodiscard]] ArenaData getArenaData(std::string_view arenaName) const;
    // The same for a given hour, which the record's backdrop follows.
    [[nodiscard]] static ArenaData buildArenaData(std::string_view arenaName, int hour);
    // The forced name wins when set; the result is stored as the current name.
    std::string setCurrentArena(std::string_view aName);
    // Arena numbers of the seven keys; any other name is arena 1.
    [[nodiscard]] static int getArenaNumber(std::string_view arenaName);
    // The record of arena number n (text is read as a number), or none.
    [[nodiscard]] std::optional<ArenaData> getArenaDataByNumber(std::string_view arenaNum) const;
    [[nodiscard]] std::optional<ArenaData> getArenaDataByNumber(int arenaNum) const;
    [[nodiscard]] static bool isArenaKey(std::string_view name);
    // "graphics/ui/icons/weather/pic_terrain_<terrain>.png".
    [[nodiscard]] static std::string getTerrainPicture(std::string_view terrain);
    // The portrait by number, from the classic folder when that setting is on.
    [[nodiscard]] static std::string getArenaPortrait(const ArenaData& arena, bool classic);

    std::string forcedArenaName = "THE_BADLANDS";
    std::string currentArenaName;
};

}  // namespace game
