#pragma once

// The screen names. Every change of screen names its target by one of these, and the screen
// change turns the name into the scene "scenes/menus/" + name.

#include <string_view>

namespace game {

class SceneNames {
public:
    static constexpr std::string_view PUBLISHER_SCENE = "PublisherScene";
    static constexpr std::string_view FIRST_RUN_SCENE = "FirstRunScene";
    static constexpr std::string_view TITLE_SCENE = "TitleScene";
    static constexpr std::string_view CREATE_CHARACTER_SCENE = "CreateCharacterScene";
    static constexpr std::string_view CHARACTER_PANEL_SCENE = "CharacterPanelScene";
    static constexpr std::string_view LEVELUP_SCENE = "LevelUpScene";
    static constexpr std::string_view CORVALON3_INTRO_SCENE = "Corvalon3IntroScene";
    static constexpr std::string_view CHAPTER_INTRO_SCENE = "ChapterIntroScene";
    static constexpr std::string_view BATTLE_CARAVAN_SCENE = "BattleCaravanScene";
    static constexpr std::string_view FIGHT_SELECTOR_SCENE = "FightSelectorScene";
    static constexpr std::string_view CAMPFIRE_SCENE = "CampfireScene";
    static constexpr std::string_view LOCAL_CHAMPION_INTRO_SCENE = "LocalChampionIntroScene";
    static constexpr std::string_view DOOMTREK_INTRO_SCENE = "DoomtrekIntroScene";
    static constexpr std::string_view CHAMPION_DEFEATED_SCENE = "ChampionDefeatedScene";
    static constexpr std::string_view ENDGAME_WIN_SCENE = "EndGameWinScene";
    static constexpr std::string_view ENDGAME_SUMMARY_SCENE = "EndGameSummaryScene";
    static constexpr std::string_view BATTLE_INTRO_SCENE = "BattleIntroScene";
    static constexpr std::string_view ARENA_SCENE = "ArenaScene";
    static constexpr std::string_view MULTIPLAYER_LOBBY_SCENE = "MultiplayerLobbyScene";
    // No such screen is built; the developer tools ask for it and the day-night tint compares
    // against it.
    static constexpr std::string_view OVERWORLD_SCENE = "OverworldScene";

    // Declared and never requested: no screen of these names exists.
    static constexpr std::string_view LOAD_GAME_SCENE = "LoadGameScene";
    static constexpr std::string_view SETTINGS_PANEL_SCENE = "SettingsPanel";
    static constexpr std::string_view TOWN_SCENE = "TownScene";
    static constexpr std::string_view ARENA_CHAMPION_INTRO_SCENE = "ArenaChampionIntroScene";
    static constexpr std::string_view YOU_ARE_CHAMPION_SCENE = "YouAreChampionScene";
    static constexpr std::string_view THANKYOU_SCENE = "ThankYouScene";
};

}  // namespace game
