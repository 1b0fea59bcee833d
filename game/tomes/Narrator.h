#pragma once

// The arena announcer's spoken lines, each a key of the sound catalogue, and the six lines
// that may open a battle. Callers play them as effects.

#include <array>
#include <string_view>

namespace game {

class Narrator {
public:
    static constexpr std::string_view ARENA_CHAMPION_DEFEATED = "ArenaChampionDefeated";
    static constexpr std::string_view DECAPITATON = "Decapitation";
    static constexpr std::string_view FACETHEARENACHAMPION = "FaceTheArenaChampion";
    static constexpr std::string_view FATALITY = "Fatality";
    static constexpr std::string_view PREPAREFORBATTLE = "PrepareForBattle";
    static constexpr std::string_view GLADIATORSPREPARETOFIGHT = "GladiatorsPrepareToFight";
    static constexpr std::string_view GLADIATORSWESALUTEYOU = "GladiatorsWeSaluteYou";
    static constexpr std::string_view PREPARETOFIGHT = "PrepareToFight";
    static constexpr std::string_view READYTOFIGHT = "ReadyToFight";
    static constexpr std::string_view WEWHOAREABOUTTODIE = "WeWhoAreAboutToDie";
    static constexpr std::string_view YOUAREVICTORIOUS = "YouAreVictorious";
    static constexpr std::string_view YOUHAVEBEENDEFEATED = "YouHaveBeenDefeated";
    static constexpr std::string_view YOUHAVELOSTTOTHEARENACHAMPION = "YouHaveLostToTheArenaChampion";

    static constexpr std::array<std::string_view, 6> Intros = {
        PREPAREFORBATTLE, PREPARETOFIGHT, GLADIATORSPREPARETOFIGHT,
        GLADIATORSWESALUTEYOU, READYTOFIGHT, WEWHOAREABOUTTODIE};

    // One of the opening lines, each equally likely, through the game's shared random draw.
    [[nodiscard]] static std::string_view getIntro();
};

}  // namespace game
