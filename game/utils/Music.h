#pragma once

// The background-music tracks, named by constants whose values are the tracks' keys, with the
// file of each track and the two pick lists: the hub's three tracks and the arena's ten.

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace game {

class Music {
public:
    static constexpr std::string_view ARENA_TRACK_1 = "arena_track_1";
    static constexpr std::string_view ARENA_TRACK_2 = "arena_track_2";
    static constexpr std::string_view ARENA_TRACK_3 = "arena_track_3";
    static constexpr std::string_view ARENA_TRACK_4 = "arena_track_4";
    static constexpr std::string_view ARENA_TRACK_5 = "arena_track_5";
    static constexpr std::string_view ARENA_TRACK_6 = "arena_track_6";
    static constexpr std::string_view ARENA_TRACK_7 = "arena_track_7";
    static constexpr std::string_view ARENA_TRACK_8 = "arena_track_8";
    static constexpr std::string_view ARENA_TRACK_9 = "arena_track_9";
    static constexpr std::string_view ARENA_TRACK_10 = "arena_track_10";
    static constexpr std::string_view CHAMPION_ENTRANCE_1 = "champion_entrance_1";
    static constexpr std::string_view CHAMPION_ENTRANCE_2 = "champion_entrance_2";
    static constexpr std::string_view CHAMPION_ENTRANCE_3 = "champion_entrance_3";
    static constexpr std::string_view CHAMPION_ENTRANCE_4 = "champion_entrance_4";
    static constexpr std::string_view CHAMPION_ENTRANCE_5 = "champion_entrance_5";
    static constexpr std::string_view CHAMPION_ENTRANCE_6 = "champion_entrance_6";
    static constexpr std::string_view HUB_TRACK_1 = "hub_track_1";
    static constexpr std::string_view HUB_TRACK_2 = "hub_track_2";
    static constexpr std::string_view HUB_TRACK_3 = "hub_track_3";
    static constexpr std::string_view TITLE_THEME = "title_theme";
    static constexpr std::string_view INTRO_THEME = "intro_theme";
    static constexpr std::string_view CREATION_THEME = "creation_theme";
    static constexpr std::string_view FIRST_CHAPTER_THEME = "first_chapter_theme";
    static constexpr std::string_view CHAPTER_THEME = "chapter_theme";
    static constexpr std::string_view CHAMPION_INTRO_THEME = "champion_intro_theme";
    static constexpr std::string_view LEVEL_UP_THEME = "level_up_theme";
    static constexpr std::string_view LEVEL_UP_ALT_THEME = "level_up_alt_theme";
    static constexpr std::string_view FINAL_VICTORY_THEME = "final_victory_theme";
    static constexpr std::string_view ARENA_EXTRA_1 = "arena_extra_1";
    static constexpr std::string_view ARENA_EXTRA_2 = "arena_extra_2";
    static constexpr std::string_view ARENA_EXTRA_3 = "arena_extra_3";
    static constexpr std::string_view ARENA_EXTRA_4 = "arena_extra_4";
    static constexpr std::string_view ARENA_EXTRA_5 = "arena_extra_5";
    static constexpr std::string_view ARENA_EXTRA_6 = "arena_extra_6";
    static constexpr std::string_view ARENA_EXTRA_7 = "arena_extra_7";
    static constexpr std::string_view ARENA_EXTRA_8 = "arena_extra_8";

    struct Track {
        std::string_view key;
        std::string_view path;  // relative to resources/
    };

    // One entry per track constant; fixed at build time.
    static const std::array<Track, 36> MusicDictionary;

    static constexpr std::array<std::string_view, 3> shopMusicTracks = {HUB_TRACK_1, HUB_TRACK_2, HUB_TRACK_3};
    static constexpr std::array<std::string_view, 10> arenaMusicTracks = {
        ARENA_TRACK_1, ARENA_TRACK_2, ARENA_TRACK_3, ARENA_TRACK_4, ARENA_TRACK_5,
        ARENA_TRACK_6, ARENA_TRACK_7, ARENA_TRACK_8, ARENA_TRACK_9, ARENA_TRACK_10};

    // The file of a track; a key that is no track prints one line and gives nothing.
    [[nodiscard]] static std::optional<std::string> getMusicName(std::string_view key);
    // A uniform pick from the hub list, through the game's shared random draw.
    [[nodiscard]] static std::string_view getShopMusic();
    // A uniform pick from the arena list, through the game's shared random draw.
    [[nodiscard]] static std::string_view getRandomArenaMusic();
};

}  // namespace game
