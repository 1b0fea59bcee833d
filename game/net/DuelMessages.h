#pragma once

// The records of challenges and online battles as the server sends them, and their checked
// readers. A peer's numbers are held to the ranges the battle relies on (first-turn rolls 1-20,
// weather numbers 1-100, the shared dice 1-100 and 1-8); a message outside them is refused as a
// whole with the reason, so both machines never play from numbers one of them could not use.

#include "game/net/ServerMessages.h"

#include "engine/core/Json.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace game {

// "newchallenge": who challenges, and in which arena (a number with no arena record, or none,
// fights in the first arena).
struct IncomingChallenge {
    GladiatorSummary challenger;
    std::optional<std::int64_t> arenaNumber;
};

// One side's four record sections out of an accepted "challengeans".
struct OpponentSections {
    engine::Json gladiatorData;
    engine::Json talentsData;
    engine::Json skillsData;
    engine::Json battleBarData;
    engine::Json inventoryData;
};

// "challengeans": a decline needs nothing but "accepted"; an acceptance carries both sides'
// sections (read later, for the side the reader needs).
struct ChallengeAnswer {
    bool accepted = false;
    std::optional<std::int64_t> arenacode;
    std::string challenger;
    engine::Json data;
};

// "doweatherreceived".
struct WeatherNumbers {
    int num1 = 0;
    int num2 = 0;
    int num3 = 0;
};

// A fighter's four rolls for one round ("hglad", "eglad"), kept as received.
struct RollSet {
    double diceRoll = 1;
    double diceRoll2 = 1;
    double primaryAction = 1;
    double secondaryAction = 1;
};

// "dosyncturnsfromserver" and the rolls part of "allready".
struct TurnRolls {
    std::int64_t commondiceroll = 1;
    RollSet hglad;
    RollSet eglad;
};

// "allready".
struct AllReady {
    std::int64_t mydiceroll = 1;
    std::int64_t enemydiceroll = 1;
    bool advantage = false;
    FightRecord newwinandlossdata;
    TurnRolls rolls;
};

// "domultiplayerturn": the action and its parameters as the other machine's actor received them.
struct RelayedAction {
    std::int64_t skillid = 0;
    engine::Json params;
};

// "spareorkillreceived".
struct SpareOrKillVerdict {
    bool spare = false;
    FightRecord winnerRecord;
    FightRecord loserRecord;
};

// "hecklereceived".
struct Heckle {
    std::string username;
    std::int64_t hecklenum = 1;
};

inline constexpr std::int64_t HECKLE_COUNT = 4;
// A relayed action's parameter list is short: a direction and a speed, or one skill.
inline constexpr std::size_t RELAYED_PARAMS_MAX = 8;

[[nodiscard]] ServerRead<IncomingChallenge> readNewChallenge(const engine::Json& data);
[[nodiscard]] ServerRead<ChallengeAnswer> readChallengeAnswer(const engine::Json& data);
// The sections under "challenger" or "challengee"; each must be a record, and the gladiator
// section must name the gladiator (a text name and id).
[[nodiscard]] ServerRead<OpponentSections> readOpponentSections(const engine::Json& data, const std::string& side);
[[nodiscard]] ServerRead<WeatherNumbers> readWeatherNumbers(const engine::Json& data);
[[nodiscard]] ServerRead<TurnRolls> readTurnRolls(const engine::Json& data);
[[nodiscard]] ServerRead<AllReady> readAllReady(const engine::Json& data);
[[nodiscard]] ServerRead<RelayedAction> readRelayedAction(const engine::Json& data);
[[nodiscard]] ServerRead<SpareOrKillVerdict> readSpareOrKill(const engine::Json& data);
[[nodiscard]] ServerRead<FightRecord> readOpponentLeft(const engine::Json& data);
[[nodiscard]] ServerRead<Heckle> readHeckle(const engine::Json& data);

}  // namespace game
