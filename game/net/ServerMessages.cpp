/*
 * Turns received JSON into typed records and builds the JSON and lobby rows that describe a
 * gladiator. The small field readers fill an out parameter and name a fault; the record readers
 * chain them, stop at the first fault and hand back either a full value or the reason. List
 * readers run a record reader over each entry. Nothing is kept between calls, so the functions
 * need no fixed order beyond opening the envelope before its "data" is read.
 */
#include "game/net/ServerMessages.h"

#include "game/characters/GladiatorObject.h"
#include "game/characters/InventorySystem.h"
#include "game/characters/SkillSystem.h"
#include "game/characters/TalentSystem.h"

#include "engine/core/Utf8.h"

#include <cmath>

namespace game {

using engine::Json;
using engine::member;

namespace {

// Larger than any level, score or count the game makes; refusing more keeps casts defined.
constexpr double MAX_NUMBER = 1e12;

// T appears only in the return type, so each call has to name it, as in refuse<ChatLine>(fault).
template <class T>
ServerRead<T> refuse(std::string why) {
    // The empty optional is what makes the result test false; callers look at that before they
    // touch the value.
    return {std::nullopt, std::move(why)};
}

// Writes out only on success. With required false a null value also counts as success and leaves
// out as it was, so the caller should pass an empty string; a value of another kind, such as a
// number, is still refused.
bool readText(const Json& obj, const char* key, std::string& out, std::string& fault, std::size_t maxChars,
              bool required = true) {
    const Json& v = member(obj, key);
    if (v.is_null() && !required) return true;
    if (!v.is_string()) {
        fault = std::string("\"") + key + "\" is not a text";
        return false;
    }
    // Taken by reference, so an oversized text is measured before it is copied into out.
    const auto& s = v.get_ref<const std::string&>();
    if (!engine::utf8::isValid(s)) {
        fault = std::string("\"") + key + "\" is not UTF-8";
        return false;
    }
    // The limit counts characters, not bytes, which is why validity is checked first: 256 two-byte
    // letters take 512 bytes and still pass a limit of 256.
    if (engine::utf8::length(s) > maxChars) {
        fault = std::string("\"") + key + "\" is longer than " + std::to_string(maxChars) + " characters";
        return false;
    }
    out = s;
    return true;
}

// Both limits are inclusive, and out keeps its old value on failure.
bool readNumber(const Json& obj, const char* key, double& out, std::string& fault, double lo, double hi) {
    const Json& v = member(obj, key);
    if (!v.is_number()) {
        fault = std::string("\"") + key + "\" is not a number";
        return false;
    }
    const double d = v.get<double>();
    // NaN compares false with both limits, so the range test alone would let it through.
    if (!std::isfinite(d) || d < lo || d > hi) {
        fault = std::string("\"") + key + "\" is out of range";
        return false;
    }
    out = d;
    return true;
}

// Goes through readNumber, so a fraction is accepted and cut toward zero: with limits 1 and 1000,
// 3.9 gives 3, while 0.5 and 1000.5 are refused before the cast. Limits up to MAX_NUMBER are exact
// as doubles.
bool readWhole(const Json& obj, const char* key, std::int64_t& out, std::string& fault, std::int64_t lo,
               std::int64_t hi) {
    double d = 0;
    if (!readNumber(obj, key, d, fault, static_cast<double>(lo), static_cast<double>(hi))) return false;
    out = static_cast<std::int64_t>(d);
    return true;
}

// All or nothing: one refused entry refuses the whole list, so a caller never gets a shortened
// one. An empty array is a valid, empty list.
template <class T, class Reader>
ServerRead<std::vector<T>> readList(const Json& v, Reader reader, const char* what) {
    if (!v.is_array()) return refuse<std::vector<T>>(std::string(what) + " is not a list");
    // Tested before the reserve, so the sender's count cannot size the allocation beyond the
    // limit; exactly SERVER_LIST_MAX_ENTRIES entries still pass.
    if (v.size() > SERVER_LIST_MAX_ENTRIES)
        return refuse<std::vector<T>>(std::string(what) + " has more than " + std::to_string(SERVER_LIST_MAX_ENTRIES) +
                                      " entries");
    std::vector<T> out;
    out.reserve(v.size());
    for (std::size_t i = 0; i < v.size(); ++i) {
        auto one = reader(v[i]);
        // Entries are counted from 1 in the text: a bad rating in v[2] reads: the leaderboard
        // entry 3: "elo" is not a number.
        if (!one) return refuse<std::vector<T>>(std::string(what) + " entry " + std::to_string(i + 1) + ": " + one.fault);
        out.push_back(std::move(*one.value));
    }
    return {std::move(out), {}};
}

}  // namespace

// The reference points into this summary, so it must not outlive it. A subclass that is present
// but empty is returned as it is, unlike in getGladiatorSubClassName.
const std::string& GladiatorSummary::classText() const {
    return characterSubClassName ? *characterSubClassName : characterClassName;
}

// Checks the envelope only. The type is not compared with known names, and the fields inside
// "data" are left to the record readers.
ServerRead<ServerMessage> readServerMessage(std::string_view text, std::size_t maxBytes) {
    engine::JsonRead read = engine::readJson(text, maxBytes, SERVER_MESSAGE_MAX_DEPTH);
    if (!read) return refuse<ServerMessage>(read.reason());
    Json& v = *read.value;
    if (!v.is_object()) return refuse<ServerMessage>("not a JSON object");
    const Json& type = member(v, "type");
    if (!type.is_string()) return refuse<ServerMessage>("no \"type\"");
    ServerMessage m;
    m.type = type.get<std::string>();
    // This size is in bytes, while readText counts characters.
    if (m.type.size() > SERVER_TEXT_MAX_CHARS) return refuse<ServerMessage>("\"type\" is too long");
    const Json& data = member(v, "data");
    // Null becomes an empty object, so later readers can look up members in any case and report
    // the field they miss. An array or a plain value is refused.
    if (data.is_null())
        m.data = Json::object();
    else if (data.is_object())
        m.data = data;
    else
        return refuse<ServerMessage>("\"data\" is not a record");
    return {std::move(m), {}};
}

ServerRead<GladiatorSummary> readGladiatorSummary(const Json& v) {
    if (!v.is_object()) return refuse<GladiatorSummary>("a gladiator summary is not a record");
    GladiatorSummary s;
    std::string fault;
    double level = 0;
    // The && chain stops at the first failure, so fault describes the first bad field in this
    // order.
    const bool ok = readText(v, "characterName", s.characterName, fault, SERVER_TEXT_MAX_CHARS) &&
                    readText(v, "uniqueID", s.uniqueID, fault, SERVER_TEXT_MAX_CHARS) &&
                    readNumber(v, "powerScore", s.powerScore, fault, 0, MAX_NUMBER) &&
                    readNumber(v, "characterLevel", level, fault, 1, 1000) &&
                    readText(v, "speciesName", s.speciesName, fault, SERVER_TEXT_MAX_CHARS) &&
                    readText(v, "characterClassName", s.characterClassName, fault, SERVER_TEXT_MAX_CHARS);
    if (!ok) return refuse<GladiatorSummary>(fault);
    // readText accepts an empty text, so the id needs its own test; lobby rows are removed by this
    // id.
    if (s.uniqueID.empty()) return refuse<GladiatorSummary>("\"uniqueID\" is empty");
    // The range 1 to 1000 was checked above, which keeps the cast defined; a fraction is dropped.
    s.characterLevel = static_cast<std::int64_t>(level);
    // A subclass of another kind counts as absent and classText falls back to the class. Once it
    // is a text, though, a bad one refuses the whole summary.
    if (member(v, "characterSubClassName").is_string()) {
        std::string sub;
        if (!readText(v, "characterSubClassName", sub, fault, SERVER_TEXT_MAX_CHARS))
            return refuse<GladiatorSummary>(fault);
        s.characterSubClassName = std::move(sub);
    }
    return {std::move(s), {}};
}

ServerRead<std::vector<GladiatorSummary>> readGladiatorSummaries(const Json& v) {
    return readList<GladiatorSummary>(v, readGladiatorSummary, "the gladiator list");
}

// Every field but "elo" is required.
ServerRead<LeaderboardRow> readLeaderboardRow(const Json& v) {
    if (!v.is_object()) return refuse<LeaderboardRow>("a leaderboard row is not a record");
    LeaderboardRow r;
    std::string fault;
    const bool ok = readText(v, "gladiatorName", r.gladiatorName, fault, SERVER_TEXT_MAX_CHARS) &&
                    readWhole(v, "characterLevel", r.characterLevel, fault, 1, 1000) &&
                    readText(v, "fightRecord", r.fightRecord, fault, SERVER_TEXT_MAX_CHARS) &&
                    readNumber(v, "powerScore", r.powerScore, fault, 0, MAX_NUMBER) &&
                    readText(v, "speciesName", r.speciesName, fault, SERVER_TEXT_MAX_CHARS) &&
                    readText(v, "characterClassName", r.characterClassName, fault, SERVER_TEXT_MAX_CHARS);
    if (!ok) return refuse<LeaderboardRow>(fault);
    // Null leaves the rating unset, which differs from a rating of 0. Negative ratings are
    // accepted.
    if (!member(v, "elo").is_null()) {
        double elo = 0;
        if (!readNumber(v, "elo", elo, fault, -MAX_NUMBER, MAX_NUMBER)) return refuse<LeaderboardRow>(fault);
        r.elo = elo;
    }
    return {std::move(r), {}};
}

ServerRead<std::vector<LeaderboardRow>> readLeaderboardRows(const Json& v) {
    return readList<LeaderboardRow>(v, readLeaderboardRow, "the leaderboard");
}

// Both totals are required; one bad total refuses the pair.
ServerRead<FightRecord> readFightRecord(const Json& v) {
    if (!v.is_object()) return refuse<FightRecord>("a fight record is not a record");
    FightRecord f;
    std::string fault;
    if (!readWhole(v, "fightsWon", f.fightsWon, fault, 0, static_cast<std::int64_t>(MAX_NUMBER)) ||
        !readWhole(v, "fightsLost", f.fightsLost, fault, 0, static_cast<std::int64_t>(MAX_NUMBER)))
        return refuse<FightRecord>(fault);
    return {f, {}};
}

// The populations keep the order of the received list. The two totals are optional in the result,
// so a caller can tell "not given" from a number.
ServerRead<RoomPopulations> readRoomPopulations(const Json& data) {
    RoomPopulations p;
    const Json& list = member(data, "populationArray");
    if (!list.is_array()) return refuse<RoomPopulations>("\"populationArray\" is not a list");
    if (list.size() > SERVER_LIST_MAX_ENTRIES) return refuse<RoomPopulations>("\"populationArray\" is too long");
    std::string fault;
    for (const Json& n : list) {
        // The kind test has to come first, because get<double>() throws on a text.
        if (!n.is_number() || !std::isfinite(n.get<double>()) || n.get<double>() < 0 || n.get<double>() > MAX_NUMBER)
            return refuse<RoomPopulations>("a population is not a count");
        p.populationArray.push_back(static_cast<std::int64_t>(n.get<double>()));
    }
    const Json& total = member(data, "totalgamesplayed");
    // With a total of 50, "playersonline" must be a valid number or the whole message is refused.
    // With a total of 0 it is not looked at and stays unset.
    if (!total.is_null()) {
        std::int64_t n = 0;
        if (!readWhole(data, "totalgamesplayed", n, fault, 0, static_cast<std::int64_t>(MAX_NUMBER)))
            return refuse<RoomPopulations>(fault);
        p.totalgamesplayed = n;
        // The online count is read only together with a total that says something.
        if (n != 0) {
            std::int64_t online = 0;
            if (!readWhole(data, "playersonline", online, fault, 0, static_cast<std::int64_t>(MAX_NUMBER)))
                return refuse<RoomPopulations>(fault);
            p.playersonline = online;
        }
    }
    return {std::move(p), {}};
}

// The text is required but may be empty; the sender fields may be missing.
ServerRead<ChatLine> readChatLine(const Json& data) {
    ChatLine line;
    std::string fault;
    if (!readText(data, "text", line.text, fault, SERVER_CHAT_MAX_CHARS)) return refuse<ChatLine>(fault);
    std::string id, name;
    if (!readText(data, "sender", id, fault, SERVER_TEXT_MAX_CHARS, false) ||
        !readText(data, "senderName", name, fault, SERVER_TEXT_MAX_CHARS, false))
        return refuse<ChatLine>(fault);
    // An empty sender is stored as no sender, so the optionals hold a value only when there is
    // something to show.
    if (!id.empty()) line.senderID = std::move(id);
    if (!name.empty()) line.senderName = std::move(name);
    return {std::move(line), {}};
}

std::string getGladiatorSubClassName(const GladiatorObject& g) {
    // An empty subclass is a record whose subclass was never chosen.
    if (g.characterSubClassName && !g.characterSubClassName->empty()) return *g.characterSubClassName;
    return g.characterClassName;
}

// The subclass travels under "characterClassName" and no "characterSubClassName" is written, so
// readGladiatorSummary gives the same class text back. An unset species is sent as an empty text
// because that reader requires a text there.
Json makeGladiatorSummary(const GladiatorObject& g) {
    Json s = Json::object();
    s["characterName"] = g.characterName;
    s["uniqueID"] = g.uniqueID;
    s["powerScore"] = g.powerScore;
    s["characterLevel"] = g.characterLevel;
    s["speciesName"] = g.speciesName.value_or(std::string{});
    s["characterClassName"] = getGladiatorSubClassName(g);
    return s;
}

// Differs from the summary: the id goes under "uid", the class is the plain one without the
// subclass, and the record is a single text, so 12 wins and 3 losses give "12 - 3".
Json makeLeaderboardStats(const GladiatorObject& g) {
    Json s = Json::object();
    s["gladiatorName"] = g.characterName;
    s["uid"] = g.uniqueID;
    s["fightRecord"] = std::to_string(g.fightsWon) + " - " + std::to_string(g.fightsLost);
    s["powerScore"] = g.powerScore;
    s["characterLevel"] = g.characterLevel;
    s["speciesName"] = g.speciesName.value_or(std::string{});
    s["characterClassName"] = g.characterClassName;
    return s;
}

// Overwrites these four keys in data and leaves its others alone. A gladiator without skills,
// talents or inventory still gets an empty object for that section.
void addRecordSections(GladiatorObject& g, Json& data) {
    Json record = Json::object();
    g.saveData(record);
    // The gladiator's saveData writes into a "gladiatorData" member of what it is given, so only
    // that member is moved out; the other three sections are taken whole.
    data["gladiatorData"] = std::move(record["gladiatorData"]);
    Json skills = Json::object();
    if (g.mySkills) g.mySkills->saveData(skills);
    data["skillsData"] = std::move(skills);
    Json talents = Json::object();
    if (g.myTalents) g.myTalents->saveData(talents);
    data["talentsData"] = std::move(talents);
    Json inventory = Json::object();
    if (g.myInventory) g.myInventory->saveData(inventory);
    data["inventoryData"] = std::move(inventory);
}

// Filled by position, so the values must follow the field order of GladiatorRow; two swapped
// strings would still compile.
GladiatorRow makeGladiatorRow(const GladiatorSummary& s, bool isBot) {
    return {s.characterName, s.uniqueID, s.powerScore, s.characterLevel, s.speciesName, s.classText(), isBot};
}

// Builds the same row straight from a gladiator object, so both sources look alike in the lobby.
GladiatorRow makeGladiatorRow(const GladiatorObject& g, bool isBot) {
    return {g.characterName,
            g.uniqueID,
            g.powerScore,
            g.characterLevel,
            g.speciesName.value_or(std::string{}),
            getGladiatorSubClassName(g),
            isBot};
}

}  // namespace game
