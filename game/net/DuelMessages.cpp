/*
 * Turns the JSON of duel and battle messages into typed records, or into a refusal that carries
 * its reason. Small field helpers check kind and range and put a reason into a shared fault
 * string; the readers chain them with ||, so the first bad field ends the reading and its reason
 * is the one reported. Readers for larger messages reuse the smaller ones on the same JSON.
 * Nothing is kept between calls.
 */
#include "game/net/DuelMessages.h"

#include "engine/core/Utf8.h"

#include <cmath>

namespace game {

using engine::Json;
using engine::member;

namespace {

// Far below 2^53, so every whole number up to this limit is exact as a double and the conversion
// in whole() loses nothing.
constexpr double MAX_COUNT = 1e12;

// T has to be named at each call, since it cannot be deduced from the reason alone.
template <class T>
ServerRead<T> refuse(std::string why) {
    return {std::nullopt, std::move(why)};
}

std::string quoted(const char* key) { return std::string("\"") + key + "\""; }

// Both bounds are inclusive, and out is written only on success, so a default survives a refusal.
bool number(const Json& obj, const char* key, double lo, double hi, double& out, std::string& fault) {
    const Json& v = member(obj, key);
    if (!v.is_number()) {
        fault = quoted(key) + " is not a number";
        return false;
    }
    const double d = v.get<double>();
    // The finiteness test is needed for NaN, which compares false against both bounds and would
    // otherwise pass as in range.
    if (!std::isfinite(d) || d < lo || d > hi) {
        fault = quoted(key) + " is out of range";
        return false;
    }
    out = d;
    return true;
}

// The value is read as a double and its fraction is cut off: 7.9 becomes 7. The range is checked
// before the cut, so 20.5 against an upper bound of 20 is refused rather than turned into 20, and
// the cast never meets a value too large for the integer.
bool whole(const Json& obj, const char* key, std::int64_t lo, std::int64_t hi, std::int64_t& out, std::string& fault) {
    double d = 0;
    if (!number(obj, key, static_cast<double>(lo), static_cast<double>(hi), d, fault)) return false;
    out = static_cast<std::int64_t>(d);
    return true;
}

bool flag(const Json& obj, const char* key, bool& out, std::string& fault) {
    const Json& v = member(obj, key);
    if (!v.is_boolean()) {
        fault = quoted(key) + " is not true or false";
        return false;
    }
    out = v.get<bool>();
    return true;
}

bool text(const Json& obj, const char* key, std::string& out, std::string& fault) {
    const Json& v = member(obj, key);
    // The order matters: get_ref throws on a value that is not a string, and the length is counted
    // only for valid UTF-8. An empty text passes; a reader that needs content must check for it,
    // as readOpponentSections does for the id.
    if (!v.is_string() || !engine::utf8::isValid(v.get_ref<const std::string&>()) ||
        engine::utf8::length(v.get_ref<const std::string&>()) > SERVER_TEXT_MAX_CHARS) {
        fault = quoted(key) + " is not a short text";
        return false;
    }
    out = v.get<std::string>();
    return true;
}

// The rolls stay doubles, so a fraction such as 42.5 is kept. On failure out may already hold the
// first rolls, which is harmless because the callers then drop the whole record.
bool rollSet(const Json& obj, const char* key, RollSet& out, std::string& fault) {
    const Json& v = member(obj, key);
    if (!v.is_object()) {
        fault = quoted(key) + " is not a roll set";
        return false;
    }
    if (!number(v, "diceRoll", 1, 100, out.diceRoll, fault) || !number(v, "diceRoll2", 1, 100, out.diceRoll2, fault) ||
        !number(v, "primaryAction", 1, 8, out.primaryAction, fault) ||
        !number(v, "secondaryAction", 1, 8, out.secondaryAction, fault)) {
        // Names the set in front of the field, since both fighters' sets use the same keys: hglad:
        // "diceRoll" is out of range.
        fault = std::string(key) + ": " + fault;
        return false;
    }
    return true;
}

bool fightRecord(const Json& obj, const char* key, FightRecord& out, std::string& fault) {
    ServerRead<FightRecord> r = readFightRecord(member(obj, key));
    if (!r) {
        fault = quoted(key) + ": " + r.fault;
        return false;
    }
    out = *r.value;
    return true;
}

}  // namespace

ServerRead<IncomingChallenge> readNewChallenge(const Json& data) {
    ServerRead<GladiatorSummary> s = readGladiatorSummary(member(data, "challengerobj"));
    if (!s) return refuse<IncomingChallenge>("\"challengerobj\": " + s.fault);
    IncomingChallenge c{std::move(*s.value), std::nullopt};
    const Json& arena = member(data, "arenaNumber");
    if (!arena.is_null()) {
        std::int64_t n = 0;
        std::string fault;
        // A missing or null number leaves the arena unset, but one that is present and malformed,
        // such as -1, refuses the whole challenge.
        if (!whole(data, "arenaNumber", 0, static_cast<std::int64_t>(MAX_COUNT), n, fault))
            return refuse<IncomingChallenge>(fault);
        // Zero is the server's "none".
        if (n != 0) c.arenaNumber = n;
    }
    return {std::move(c), {}};
}

ServerRead<ChallengeAnswer> readChallengeAnswer(const Json& data) {
    ChallengeAnswer a;
    std::string fault;
    if (!flag(data, "accepted", a.accepted, fault)) return refuse<ChallengeAnswer>(fault);
    // A decline ends here: its other fields are not looked at, and challenger, arenacode and data
    // keep their defaults.
    if (!a.accepted) return {std::move(a), {}};
    if (!text(data, "challenger", a.challenger, fault)) return refuse<ChallengeAnswer>(fault);
    if (!member(data, "arenacode").is_null()) {
        std::int64_t code = 0;
        if (!whole(data, "arenacode", 0, static_cast<std::int64_t>(MAX_COUNT), code, fault))
            return refuse<ChallengeAnswer>(fault);
        a.arenacode = code;
    }
    // Only the outer shape is checked at this point. The contents are checked by
    // readOpponentSections, once it is known which side is needed.
    for (const char* key : {"gladiatordatas", "gladiatortalents", "gladiatorskills", "gladiatorinventories"})
        if (!member(data, key).is_object()) return refuse<ChallengeAnswer>(quoted(key) + " is not a record");
    a.data = data;
    return {std::move(a), {}};
}

ServerRead<OpponentSections> readOpponentSections(const Json& data, const std::string& side) {
    // The section comes first and the side inside it: for the challenger's talents,
    // "gladiatortalents" and then "challenger".
    auto sideOf = [&](const char* key) -> const Json& { return member(member(data, key), side.c_str()); };
    OpponentSections o;
    o.gladiatorData = sideOf("gladiatordatas");
    const Json& talents = sideOf("gladiatortalents");
    const Json& skills = sideOf("gladiatorskills");
    const Json& inventory = sideOf("gladiatorinventories");
    if (!o.gladiatorData.is_object()) return refuse<OpponentSections>("the gladiator record is missing");
    std::string fault, name, id;
    // Name and id are checked but not returned separately. JEXServerUtils::buildOpponent later
    // takes uniqueID out of the record as a string without a test of its own, and relies on this
    // one.
    if (!text(o.gladiatorData, "characterName", name, fault) || !text(o.gladiatorData, "uniqueID", id, fault))
        return refuse<OpponentSections>("the gladiator record: " + fault);
    if (id.empty()) return refuse<OpponentSections>("the gladiator record has no id");
    if (!talents.is_object() || !skills.is_object() || !inventory.is_object())
        return refuse<OpponentSections>("a talent, skill or inventory section is not a record");
    // Each section travels inside a record keyed by its own name.
    o.talentsData = talents;
    o.skillsData = member(skills, "skillsData");
    o.battleBarData = member(skills, "battleBarData");
    // The inventory keeps its outer record here; buildOpponent takes the inner "inventoryData" out
    // of it.
    o.inventoryData = inventory;
    // Either half of the skills section may be absent and is then passed on as null; any other
    // kind that is not a record refuses the message.
    for (const Json* part : {&o.skillsData, &o.battleBarData})
        if (!part->is_null() && !part->is_object())
            return refuse<OpponentSections>("the skills section is not a record");
    return {std::move(o), {}};
}

ServerRead<WeatherNumbers> readWeatherNumbers(const Json& data) {
    WeatherNumbers w;
    std::int64_t n1 = 0, n2 = 0, n3 = 0;
    std::string fault;
    if (!whole(data, "num1", 1, 100, n1, fault) || !whole(data, "num2", 1, 100, n2, fault) ||
        !whole(data, "num3", 1, 100, n3, fault))
        return refuse<WeatherNumbers>(fault);
    // The range 1 to 100 was checked above, so narrowing to int cannot lose anything.
    w.num1 = static_cast<int>(n1);
    w.num2 = static_cast<int>(n2);
    w.num3 = static_cast<int>(n3);
    return {w, {}};
}

ServerRead<TurnRolls> readTurnRolls(const Json& data) {
    TurnRolls t;
    std::string fault;
    if (!whole(data, "commondiceroll", 1, 100, t.commondiceroll, fault) || !rollSet(data, "hglad", t.hglad, fault) ||
        !rollSet(data, "eglad", t.eglad, fault))
        return refuse<TurnRolls>(fault);
    return {t, {}};
}

ServerRead<AllReady> readAllReady(const Json& data) {
    AllReady a;
    std::string fault;
    const Json& dice = member(data, "dicerolls");
    if (!dice.is_object()) return refuse<AllReady>("\"dicerolls\" is not a record");
    // The two first-turn rolls and the advantage sit inside "dicerolls", while the win and loss
    // record sits beside it at the top level.
    if (!whole(dice, "mydiceroll", 1, 20, a.mydiceroll, fault) || !whole(dice, "enemydiceroll", 1, 20, a.enemydiceroll, fault) ||
        !flag(dice, "advantage", a.advantage, fault) || !fightRecord(data, "newwinandlossdata", a.newwinandlossdata, fault))
        return refuse<AllReady>(fault);
    // The round's dice lie at the top level of the same message under the keys of a turn sync, so
    // the same reader serves both.
    ServerRead<TurnRolls> rolls = readTurnRolls(data);
    if (!rolls) return refuse<AllReady>(rolls.fault);
    a.rolls = *rolls.value;
    return {a, {}};
}

// A null or missing params passes and is handed on as null. Only the list's length is limited
// here; what its elements hold is not checked.
ServerRead<RelayedAction> readRelayedAction(const Json& data) {
    RelayedAction r;
    std::string fault;
    if (!whole(data, "skillid", 1, 99999, r.skillid, fault)) return refuse<RelayedAction>(fault);
    const Json& params = member(data, "params");
    if (!params.is_null() && !params.is_array()) return refuse<RelayedAction>("\"params\" is not a list");
    if (params.is_array() && params.size() > RELAYED_PARAMS_MAX) return refuse<RelayedAction>("\"params\" is too long");
    r.params = params;
    return {std::move(r), {}};
}

// Both fighters' records are required, whichever way the verdict goes.
ServerRead<SpareOrKillVerdict> readSpareOrKill(const Json& data) {
    SpareOrKillVerdict v;
    std::string fault;
    if (!flag(data, "spare", v.spare, fault) || !fightRecord(data, "winnerRecord", v.winnerRecord, fault) ||
        !fightRecord(data, "loserRecord", v.loserRecord, fault))
        return refuse<SpareOrKillVerdict>(fault);
    return {v, {}};
}

ServerRead<FightRecord> readOpponentLeft(const Json& data) {
    FightRecord f;
    std::string fault;
    if (!fightRecord(data, "newwinandlossdata", f, fault)) return refuse<FightRecord>(fault);
    return {f, {}};
}

ServerRead<Heckle> readHeckle(const Json& data) {
    Heckle h;
    std::string fault;
    if (!text(data, "username", h.username, fault) || !whole(data, "hecklenum", 1, HECKLE_COUNT, h.hecklenum, fault))
        return refuse<Heckle>(fault);
    return {std::move(h), {}};
}

}  // namespace game
