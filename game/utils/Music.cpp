/*
 * Maps track keys to file paths and draws random keys for the hub and the arena. The two pickers
 * return a key, not a path, so their result goes through getMusicName to reach a file. The table
 * is made of constants alone, so it is ready before any constructor that runs at start-up and
 * reads it.
 */
#include "game/utils/Music.h"

#include "game/utils/JEXUtils.h"

#include "engine/core/Log.h"

namespace game {

// Most tracks lie in sounds/music/; the later soundtrack has a folder of its own.
const std::array<Music::Track, 36> Music::MusicDictionary = {{
    {ARENA_TRACK_1, "sounds/music/arena_track_1.mp3"},
    {ARENA_TRACK_2, "sounds/music/arena_track_2.mp3"},
    {ARENA_TRACK_3, "sounds/music/arena_track_3.mp3"},
    {ARENA_TRACK_4, "sounds/music/arena_track_4.mp3"},
    {ARENA_TRACK_5, "sounds/music/arena_track_5.mp3"},
    {ARENA_TRACK_6, "sounds/music/arena_track_6.mp3"},
    {ARENA_TRACK_7, "sounds/music/arena_track_7.mp3"},
    {ARENA_TRACK_8, "sounds/music/arena_track_8.mp3"},
    {ARENA_TRACK_9, "sounds/music/arena_track_9.mp3"},
    {ARENA_TRACK_10, "sounds/music/corvalon3_vantor/arena_track_10.mp3"},
    {CHAMPION_ENTRANCE_1, "sounds/music/champion_entrance_1.mp3"},
    {CHAMPION_ENTRANCE_2, "sounds/music/champion_entrance_2.mp3"},
    {CHAMPION_ENTRANCE_3, "sounds/music/champion_entrance_3.mp3"},
    {CHAMPION_ENTRANCE_4, "sounds/music/champion_entrance_4.mp3"},
    {CHAMPION_ENTRANCE_5, "sounds/music/champion_entrance_5.mp3"},
    {CHAMPION_ENTRANCE_6, "sounds/music/champion_entrance_6.mp3"},
    {HUB_TRACK_1, "sounds/music/corvalon3_vantor/hub_track_1.wav"},
    {HUB_TRACK_2, "sounds/music/corvalon3_vantor/hub_track_2.mp3"},
    {HUB_TRACK_3, "sounds/music/corvalon3_vantor/hub_track_3.mp3"},
    {TITLE_THEME, "sounds/music/corvalon3_vantor/title_theme.mp3"},
    {INTRO_THEME, "sounds/music/corvalon3_vantor/intro_theme.mp3"},
    {CREATION_THEME, "sounds/music/corvalon3_vantor/creation_theme.mp3"},
    {FIRST_CHAPTER_THEME, "sounds/music/corvalon3_vantor/first_chapter_theme.mp3"},
    {CHAPTER_THEME, "sounds/music/chapter_theme.wav"},
    {CHAMPION_INTRO_THEME, "sounds/music/corvalon3_vantor/champion_intro_theme.mp3"},
    {LEVEL_UP_THEME, "sounds/music/level_up_theme.mp3"},
    {LEVEL_UP_ALT_THEME, "sounds/music/level_up_alt_theme.mp3"},
    {FINAL_VICTORY_THEME, "sounds/music/final_victory_theme.mp3"},
    {ARENA_EXTRA_1, "sounds/music/corvalon3_vantor/arena_extra_1.mp3"},
    {ARENA_EXTRA_2, "sounds/music/corvalon3_vantor/arena_extra_2.mp3"},
    {ARENA_EXTRA_3, "sounds/music/corvalon3_vantor/arena_extra_3.mp3"},
    {ARENA_EXTRA_4, "sounds/music/corvalon3_vantor/arena_extra_4.mp3"},
    {ARENA_EXTRA_5, "sounds/music/corvalon3_vantor/arena_extra_5.mp3"},
    {ARENA_EXTRA_6, "sounds/music/corvalon3_vantor/arena_extra_6.mp3"},
    {ARENA_EXTRA_7, "sounds/music/arena_extra_7.mp3"},
    {ARENA_EXTRA_8, "sounds/music/arena_extra_8.mp3"},
}};

// Walks the table and returns the first exact match, case included, as a string the caller owns.
// For example, "hub_track_1" gives a .wav path while "hub_track_2" gives an .mp3 one, so the
// extension cannot be guessed from the key.
std::optional<std::string> Music::getMusicName(std::string_view key) {
    for (const auto& t : MusicDictionary)
        if (t.key == key) return std::string(t.path);
    engine::log("Music track not in the catalogue: \"" + std::string(key) + "\"");
    return std::nullopt;
}

std::string_view Music::getShopMusic() {
    // The size is made signed before one is taken off, giving the bounds 0 and 2 for three tracks.
    // Both follow the list, so adding a track needs no change here.
    const auto i = JEXUtils::randomBetween(0, static_cast<std::int64_t>(shopMusicTracks.size()) - 1);
    return shopMusicTracks[static_cast<std::size_t>(i)];
}

// The returned view points at constant text and stays valid for the whole run. Nothing remembers
// the previous pick, so the same track can come twice in a row.
std::string_view Music::getRandomArenaMusic() {
    const auto i = JEXUtils::randomBetween(0, static_cast<std::int64_t>(arenaMusicTracks.size()) - 1);
    return arenaMusicTracks[static_cast<std::size_t>(i)];
}

}  // namespace game
