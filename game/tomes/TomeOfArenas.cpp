/*
 * Builds arena records by copying one row of a constant table over a default ArenaData and
 * choosing the backdrop scene by hour. Lookups by number turn the number into a key through
 * arenaKeys and then take the same path as lookups by name. The hour comes from the current game,
 * or is noon without one. The table and arenaKeys must list the arenas in the same order, because
 * each of them yields arena numbers.
 */
#include "game/tomes/TomeOfArenas.h"

#include "game/globals/GameData.h"
#include "game/globals/GlobalVars.h"
#include "game/tomes/ArenaRules.h"
#include "game/utils/Music.h"

#include <charconv>
#include <memory>

namespace game {

namespace {

using A = TomeOfArenas::arenas;

// The arena's own values over the starting ones.
struct ArenaRow {
    // Rows are filled by position, so the order of these fields must match the order of the values
    // in the table; swapping two fields of the same type would compile and mix up their data.
    std::string_view key;
    double tMin, tMax, heatAmplitude, heatUpperLimit;
    std::vector<int> weathers;
    std::string_view ambient;
    bool chasm, spikes;
    std::string_view sceneDay, sceneSunset, sceneEvening;
    std::string_view dayPath, sunsetPath, eveningPath;
    std::string_view bg, mg, fg, pillars;
    std::vector<std::string_view> music;
};

// Weather numbers as they are stored in a record's weatherOptions.
constexpr int FINE = 1;
constexpr int HEATWAVE = 6;

// The table is built on the first call and shared from then on; callers get a reference and copy
// what they need.
const std::vector<ArenaRow>& rows() {
    using M = Music;
    // Where an arena looks the same at several hours, its scene name is repeated: the Bone Pit has
    // one scene for all three and leaves its sunset and evening paths empty, while the Pit of
    // Malice uses its evening scene at sunset as well.
    static const std::vector<ArenaRow> table = {
        {A::ARENA_ULTRATUS_ARENA, -0.1, 0.1, 0, 8.5, {FINE, HEATWAVE}, "HighWind", false, true,
         "ArenaUltratusDay", "ArenaUltratusSunset", "ArenaUltratusEvening", "ultratus_day/",
         "ultratus_sunset/", "ultratus_evening/", "bg_empty_retro.jpg", "fg_retro.png", "", "",
         {M::ARENA_TRACK_1, M::ARENA_TRACK_2, M::ARENA_EXTRA_2}},
        {A::ARENA_CLIFFS_OF_CARNAGE, -0.2, 0.2, 0.01, 8.5, {FINE, HEATWAVE}, "HighWind", true, false,
         "ArenaCliffsDay", "ArenaCliffsSunset", "ArenaCliffsEvening", "cliffs_day/", "cliffs_sunset/",
         "cliffs_evening/", "bg_retro.jpg", "fg_retro.png", "fg_walls_retro.png", "",
         {M::ARENA_TRACK_3, M::ARENA_TRACK_4, M::ARENA_EXTRA_3}},
        {A::ARENA_THE_PIT_OF_MALICE, 0.1, 0.3, 0.005, 10, {FINE, HEATWAVE}, "ArenaCrowd", true, false,
         "ArenaPitOfMaliceDay", "ArenaPitOfMaliceEvening", "ArenaPitOfMaliceEvening",
         "underground_pit_day/", "underground_pit_evening/", "underground_pit_evening/",
         "pit_bg_retro.jpg", "pit_fg_retro.png", "", "",
         {M::ARENA_TRACK_5, M::ARENA_TRACK_6, M::ARENA_EXTRA_4}},
        {A::ARENA_THE_VERTIGO_TOWER, 0.0, 0.0, 0, 8.5, {FINE, HEATWAVE}, "HighWind", true, false,
         "ArenaVertigoTowerDay", "ArenaVertigoTowerSunset", "ArenaVertigoTowerEvening", "pillar_day/",
         "pillar_sunset/", "pillar_night/", "pillar_bg_retro.jpg", "pillar_fg_retro.png", "", "",
         {M::ARENA_TRACK_7, M::ARENA_TRACK_8, M::ARENA_EXTRA_5}},
        {A::ARENA_THE_INFERNAL_CAVERNS, 0.3, 0.4, 0.009, 7.0, {HEATWAVE}, "Cavern", false, false,
         "ArenaInfernalCaverns", "ArenaInfernalCaverns", "ArenaInfernalCaverns", "lava_arena/", "", "",
         "bg_retro.jpg", "fg_retro.png", "mg_pillars_left_retro.png", "fg_pillars_retro.png",
         {M::ARENA_TRACK_9, M::ARENA_TRACK_10, M::ARENA_EXTRA_6}},
        {A::ARENA_THE_BONE_PIT, -0.3, 0.2, 0, 8.5, {FINE}, "Cavern", false, true, "ArenaBonePit",
         "ArenaBonePit", "ArenaBonePit", "bone_pit/", "", "", "bone_pit_bg_retro.jpg",
         "bone_pit_fg_retro.png", "bone_pit_walls_retro.png", "",
         {M::ARENA_TRACK_4, M::ARENA_TRACK_10, M::ARENA_EXTRA_1}},
        {A::ARENA_THE_HALL_OF_CHAMPIONS, -0.2, 0.0, 0, 8.5, {FINE}, "HighWind", false, false,
         "ArenaHallOfChampionsDay", "ArenaHallOfChampionsSunset", "ArenaHallOfChampionsEvening",
         "hall_of_champions_day/", "hall_of_champions_sunset/", "hall_of_champions_evening/",
         "hall_of_champions_bg_retro.jpg", "hall_of_champions_fg_retro.png",
         "throne_room_pillars_retro.png", "", {M::CHAMPION_INTRO_THEME}},
    };
    return table;
}

// Noon stands in when there is no current game, so a record can still be built.
int currentHour() {
    const GameData* g = GlobalVars::get().gameData.get();
    return g ? g->currentHour : 12;
}

}  // namespace

bool TomeOfArenas::isArenaKey(std::string_view name) {
    for (auto key : arenaKeys)
        if (key == name) return true;
    return false;
}

ArenaData TomeOfArenas::buildArenaData(std::string_view arenaName, int hour) {
    // Starts from the record's default values; a name without a row keeps them apart from its name
    // and music.
    ArenaData r;
    r.arenaName = std::string(arenaName);
    for (std::size_t i = 0; i < rows().size(); ++i) {
        const ArenaRow& row = rows()[i];
        if (row.key != arenaName) continue;
        // The number is the row's position plus one, so the third row, the Pit of Malice, gets 3.
        // getArenaNumber counts the same way over arenaKeys, and getArenaPortrait puts this number
        // in the file name.
        r.arenaNum = static_cast<int>(i) + 1;
        r.temperatureRangeMin = row.tMin;
        r.temperatureRangeMax = row.tMax;
        r.heatAmplitude = row.heatAmplitude;
        r.heatUpperLimit = row.heatUpperLimit;
        r.weatherOptions = row.weathers;
        r.ambientFX = std::string(row.ambient);
        r.hasChasm = row.chasm;
        r.hasSpikes = row.spikes;
        r.dayPath = std::string(row.dayPath);
        r.sunsetPath = std::string(row.sunsetPath);
        r.eveningPath = std::string(row.eveningPath);
        r.bgParallaxSpriteName = std::string(row.bg);
        r.mgParallaxSpriteName = std::string(row.mg);
        r.fgParallaxSpriteName = std::string(row.fg);
        r.fgParallaxPillarsSpriteName = std::string(row.pillars);
        // Default tracks are dropped first, so that the record holds the row's music alone.
        r.musicTrack.clear();
        for (auto m : row.music) r.musicTrack.emplace_back(m);
        // Evening is the starting choice, replaced when the hour counts as day or, failing that,
        // as sunset; any other hour keeps it.
        std::string_view scene = row.sceneEvening;
        if (GameData::isDaytimeHour(hour)) scene = row.sceneDay;
        else if (GameData::isSunsetHour(hour)) scene = row.sceneSunset;
        r.fileScene = std::string(scene);
        return r;
    }
    // No row matched: one random arena track replaces the list, and fileScene stays at its
    // default.
    r.musicTrack = {std::string(Music::getRandomArenaMusic())};
    return r;
}

// Const for this object only: with zenMaster on, the call also writes the rules setting into the
// shared current game.
ArenaData TomeOfArenas::getArenaData(std::string_view arenaName) const {
    ArenaData r = buildArenaData(arenaName, currentHour());
    // A developer aid: every arena then shows the random rules.
    if (GlobalVars::get().zenMaster)
        if (GameData* g = GlobalVars::get().gameData.get())
            g->arenaRulesSetting = std::string(ArenaRules::settings::RANDOM_RULES);
    return r;
}

// Use the returned name rather than the one passed in, since a forced name replaces it.
std::string TomeOfArenas::setCurrentArena(std::string_view aName) {
    currentArenaName = forcedArenaName.empty() ? std::string(aName) : forcedArenaName;
    return currentArenaName;
}

int TomeOfArenas::getArenaNumber(std::string_view arenaName) {
    for (std::size_t i = 0; i < arenaKeys.size(); ++i)
        if (arenaKeys[i] == arenaName) return static_cast<int>(i) + 1;
    // An unknown name can't be told from the first arena by this result; ask isArenaKey when that
    // matters.
    return 1;
}

std::optional<ArenaData> TomeOfArenas::getArenaDataByNumber(int arenaNum) const {
    // Checked before the subtraction and cast below, where 0 would become -1 and then a huge
    // index.
    if (arenaNum < 1 || arenaNum > static_cast<int>(arenaKeys.size())) return std::nullopt;
    return getArenaData(arenaKeys[static_cast<std::size_t>(arenaNum - 1)]);
}

// The whole text must be a number: "7" works, while "7a", " 7", "+7" and empty text give no
// record. "-1" parses and is then turned down by the range check.
std::optional<ArenaData> TomeOfArenas::getArenaDataByNumber(std::string_view arenaNum) const {
    int n = 0;
    const auto* end = arenaNum.data() + arenaNum.size();
    const auto res = std::from_chars(arenaNum.data(), end, n);
    // Catches text with no leading number or one too large for an int, and also leftover
    // characters after the number.
    if (res.ec != std::errc() || res.ptr != end) return std::nullopt;
    return getArenaDataByNumber(n);
}

std::string TomeOfArenas::getTerrainPicture(std::string_view terrain) {
    return "graphics/ui/icons/weather/pic_terrain_" + std::string(terrain) + ".png";
}

// Arena 3 with classic on gives "graphics/backgrounds/arena_portraits_retro/arena_portrait3.jpg".
// The number comes from the record, so it must have been built for a known arena to point at that
// arena's picture.
std::string TomeOfArenas::getArenaPortrait(const ArenaData& arena, bool classic) {
    const std::string folder = classic ? "graphics/backgrounds/arena_portraits_retro/arena_portrait"
                                       : "graphics/backgrounds/arena_portraits/arena_portrait";
    return folder + std::to_string(arena.arenaNum) + ".jpg";
}

}  // namespace game
