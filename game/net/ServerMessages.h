#pragma once

// The records that travel in the game server's messages, and the readers that take them out of
// received JSON. Everything a peer or the server sends is outside data: each reader checks kind,
// size and range field by field and says why it refused, so a strange message changes nothing.

#include "engine/core/Json.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

class GladiatorObject;

// A gladiator as the server lists it (room lists, joins, leaves, challenges).
struct GladiatorSummary {
    std::string characterName;
    std::string uniqueID;
    double powerScore = 0;
    std::int64_t characterLevel = 1;
    std::string speciesName;
    std::string characterClassName;
    // Only some summaries carry it; when present it is the class text.
    std::optional<std::string> characterSubClassName;

    // "characterSubClassName" when the summary has it, else "characterClassName".
    [[nodiscard]] const std::string& classText() const;
};

// A room member as the lobby lists it; the room's computer gladiator is marked.
struct GladiatorRow {
    std::string characterName;
    std::string uniqueID;
    double powerScore = 0;
    std::int64_t characterLevel = 1;
    std::string speciesName;
    std::string classText;
    bool isBot = false;
};

struct LeaderboardRow {
    std::string gladiatorName;
    std::int64_t characterLevel = 1;
    std::string fightRecord;
    double powerScore = 0;
    std::string speciesName;
    std::string characterClassName;
    // Some rows have no rating; the leaderboard shows "???" for them.
    std::optional<double> elo;
};

// One player's totals as the server counts them.
struct FightRecord {
    std::int64_t fightsWon = 0;
    std::int64_t fightsLost = 0;
};

struct RoomPopulations {
    std::vector<std::int64_t> populationArray;
    // Absent or zero: the totals keep their earlier values.
    std::optional<std::int64_t> totalgamesplayed;
    std::optional<std::int64_t> playersonline;
};

// A received chat line with the sender the server attached, where it gave one.
struct ChatLine {
    std::string text;
    std::optional<std::string> senderID;
    std::optional<std::string> senderName;
};

// A received envelope: its type and its "data" (an empty object when it had none).
struct ServerMessage {
    std::string type;
    engine::Json data;
};

// Limits on what is read: a message is at most what the socket takes; these bound the rest.
inline constexpr std::size_t SERVER_MESSAGE_MAX_DEPTH = 32;
inline constexpr std::size_t SERVER_TEXT_MAX_CHARS = 256;
inline constexpr std::size_t SERVER_CHAT_MAX_CHARS = 2048;
inline constexpr std::size_t SERVER_LIST_MAX_ENTRIES = 1000;

// The outcome of a reader: the value, or why it was refused (for one console line).
template <class T>
struct ServerRead {
    std::optional<T> value;
    std::string fault;
    [[nodiscard]] explicit operator bool() const { return value.has_value(); }
};

// The envelope of one received text: a JSON object with a text "type". Anything else is refused.
[[nodiscard]] ServerRead<ServerMessage> readServerMessage(std::string_view text, std::size_t maxBytes);

[[nodiscard]] ServerRead<GladiatorSummary> readGladiatorSummary(const engine::Json& v);
[[nodiscard]] ServerRead<std::vector<GladiatorSummary>> readGladiatorSummaries(const engine::Json& v);
[[nodiscard]] ServerRead<LeaderboardRow> readLeaderboardRow(const engine::Json& v);
[[nodiscard]] ServerRead<std::vector<LeaderboardRow>> readLeaderboardRows(const engine::Json& v);
[[nodiscard]] ServerRead<FightRecord> readFightRecord(const engine::Json& v);
[[nodiscard]] ServerRead<RoomPopulations> readRoomPopulations(const engine::Json& data);
[[nodiscard]] ServerRead<ChatLine> readChatLine(const engine::Json& data);

// What the game sends about its own gladiator.
[[nodiscard]] engine::Json makeGladiatorSummary(const GladiatorObject& g);
[[nodiscard]] engine::Json makeLeaderboardStats(const GladiatorObject& g);
// The four record sections, in the form the save file holds them.
void addRecordSections(GladiatorObject& g, engine::Json& data);
// The class text of a record: its subclass unless it has none, else its class.
[[nodiscard]] std::string getGladiatorSubClassName(const GladiatorObject& g);
[[nodiscard]] GladiatorRow makeGladiatorRow(const GladiatorSummary& s, bool isBot = false);
[[nodiscard]] GladiatorRow makeGladiatorRow(const GladiatorObject& g, bool isBot = false);

}  // namespace game
