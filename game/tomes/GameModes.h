#pragma once

// What kind of game is being played. The mode strings go unchanged into every saved gladiator,
// so their values are part of the save format; they are not translation keys.

#include "game/globals/SingleInstance.h"

#include <string>
#include <string_view>

namespace game {

class GameModes : public SingleInstance<GameModes> {
public:
    struct gameModes {
        static constexpr std::string_view SOLO_CORVALON3 = "Corvalon3 Solo";
        static constexpr std::string_view MULTIPLAYER = "Multiplayer Arena";
        static constexpr std::string_view BOSS_RUSH = "Boss Rush";
    };

    void setGameMode(std::string_view mode) { gameMode = std::string(mode); }
    [[nodiscard]] const std::string& getGameMode() const { return gameMode; }
    [[nodiscard]] bool isMultiplayer() const { return gameMode == gameModes::MULTIPLAYER; }
    [[nodiscard]] bool isBossRush() const { return gameMode == gameModes::BOSS_RUSH; }
    [[nodiscard]] bool isCampaign() const { return gameMode == gameModes::SOLO_CORVALON3; }
    // Anything but multiplayer, also before a mode is set.
    [[nodiscard]] bool isSinglePlayer() const { return !isMultiplayer(); }

    // The translation key of a mode string; unknown or empty strings give the campaign's.
    [[nodiscard]] static std::string_view getGameModeString(std::string_view mode);
    // The champion records' folder under the build's generated champions folder, the same for
    // every mode.
    [[nodiscard]] static std::string_view getChampionSavePath() { return "corvalon3"; }

    // Empty until the start-up screen sets the campaign.
    std::string gameMode;
};

}  // namespace game
