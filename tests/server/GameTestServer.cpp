#include "GameTestServer.h"

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/websocket.hpp>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <deque>
#include <map>
#include <mutex>
#include <random>
#include <thread>

namespace testserver {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace websocket = beast::websocket;
using tcp = asio::ip::tcp;
using Json = nlohmann::ordered_json;

namespace {

// A client must send exactly this text as its version, or authenticate answers \"version
// mismatch\".
constexpr const char* PROTOCOL_VERSION = "0.0.1";
// Compared with the size of the id string, so it counts bytes.
constexpr std::size_t MAX_ID_CHARS = 64;
// The most ranks one leaderboard request may span: 1 to 1000 is answered, 1 to 1001 is not.
constexpr std::int64_t MAX_PAGE_ROWS = 1000;

// Looks up a key without throwing: a missing key, or a value that is no object, gives a shared
// null, so lookups can be chained. The result refers into obj, which must therefore outlive it.
const Json& member(const Json& obj, const char* key) {
    static const Json none;
    if (!obj.is_object()) return none;
    auto it = obj.find(key);
    return it == obj.end() ? none : *it;
}

// Anything but a string reads as empty, so callers treat a missing field and one of the wrong type
// alike.
std::string text(const Json& v) { return v.is_string() ? v.get<std::string>() : std::string{}; }

// Reads a number as an integer, cutting off any fraction (2.7 gives 2). On false, out is left as
// it was.
bool whole(const Json& v, std::int64_t& out) {
    if (!v.is_number()) return false;
    const double d = v.get<double>();
    // Written as a negated range so that NaN fails as well. The bound also keeps the cast below
    // defined, as converting a double too large for the integer type is not.
    if (!(d >= -1e12 && d <= 1e12)) return false;
    out = static_cast<std::int64_t>(d);
    return true;
}

// Every message to a client has this shape: an object with its type and its data.
std::string envelope(const char* type, Json data) {
    Json e = Json::object();
    e["type"] = type;
    e["data"] = std::move(data);
    return e.dump();
}

// Declared early because Impl holds pointers to sessions, while Session's own code calls into Impl
// and so must follow it.
struct Session;

}  // namespace

struct GameTestServer::Impl {
    // Declared first, so it is destroyed after the acceptor and the timer that are built on it.
    asio::io_context io;
    tcp::acceptor acceptor{io};
    asio::steady_timer lifetime{io};
    ServerOptions options;
    unsigned short port = 0;
    std::thread thread;
    std::atomic<bool> stopped{false};

    // Read by the tests' thread.
    mutable std::mutex countsMutex;
    // Messages received, by type. Both this and total change together under countsMutex.
    std::map<std::string, std::size_t> counts;
    std::size_t total = 0;
    // Authenticated connections. It goes up at a session's first logon and down in gone().
    std::atomic<std::size_t> online{0};

    // Not owning: a session is kept alive by the handlers of its pending reads and writes. Expired
    // entries are skipped by live().
    std::vector<std::weak_ptr<Session>> sessions;

    // --- challenges and fights ---
    struct Challenge {
        std::string challenger, challengee;
        Json arenaNumber;
    };
    // One pairing from the accepted challenge to its end. Index 0 or 1 is the side, as found by
    // fightOf, and 1 - side is the opponent.
    struct Fight {
        std::string uid[2];  // the challenger first
        int weather[3] = {1, 1, 1};
        bool ready[2] = {false, false};
        bool roundDone[2] = {false, false};
        bool arenaOver[2] = {false, false};
        // Set once both sides are ready. Until then battle actions, round ends and verdicts are
        // ignored, and leaving costs no loss.
        bool started = false;
    };
    std::vector<Challenge> challenges;
    std::vector<std::shared_ptr<Fight>> fights;
    // Wins and losses by player; read by the tests' thread too.
    std::map<std::string, std::pair<std::int64_t, std::int64_t>> records;
    std::atomic<std::size_t> decided{0};
    // Copies the size of fights after each change, so that other threads need not touch the vector
    // itself.
    std::atomic<std::size_t> inHand{0};
    std::mt19937_64 dice{std::random_device{}()};

    // Sets side only when a fight is found; on null it keeps its old value.
    std::shared_ptr<Fight> fightOf(const std::string& uid, int& side);
    void endFight(const std::shared_ptr<Fight>& f);
    Json rollSet();
    Json recordOf(const std::string& uid);
    void sendRolls(const std::shared_ptr<Fight>& f, const char* type, const int first[2], int advantaged);
    std::vector<Json> madeUpLeaders;

    // Takes the lock because received() reads these numbers from another thread.
    void count(const std::string& type) {
        std::lock_guard lock(countsMutex);
        ++counts[type];
        ++total;
    }
    std::vector<std::shared_ptr<Session>> live();
    std::shared_ptr<Session> byId(const std::string& uid);
    void accept();
    void handle(const std::shared_ptr<Session>& s, const std::string& message);
    void leaveRoom(const std::shared_ptr<Session>& s);
    void gone(const std::shared_ptr<Session>& s);
    Json leaderboardRows();
    // Challenges and online battles (below); false for other types.
    bool handleDuel(const std::shared_ptr<Session>& s, const std::string& type, const Json& data);
    // A player gone or leaving while a challenge or a fight is in hand.
    void leaveDuel(const std::shared_ptr<Session>& s);
    void closeAll();
};

namespace {

// One client connection. Each asynchronous handler holds a shared pointer to it, so it lives until
// its last pending operation has finished.
struct Session : std::enable_shared_from_this<Session> {
    websocket::stream<beast::tcp_stream> ws;
    beast::flat_buffer buffer;
    // Messages waiting to be sent; the front one is being written and must stay in place until
    // that write completes.
    std::deque<std::string> outbox;
    // Not owned; the server joins its io thread before Impl goes away.
    GameTestServer::Impl* server;
    bool authenticated = false;
    bool closed = false;
    std::string uid;
    Json summary = Json::object();
    // Null until the client sends its leaderboard entry; leaderboardRows leaves such a player out.
    Json stats;
    // Empty while the player is in no room.
    std::string room;
    // The four record sections as last sent, handed to the opponent of an accepted challenge.
    Json sections = Json::object();

    Session(tcp::socket socket, GameTestServer::Impl* owner) : ws(std::move(socket)), server(owner) {}

    void start() {
        beast::error_code ignored;
        // Small messages go out at once instead of being held back to be merged.
        beast::get_lowest_layer(ws).socket().set_option(tcp::no_delay(true), ignored);
        // A longer message makes the read fail, which ends the connection through gone().
        ws.read_message_max(GameTestServer::MAX_MESSAGE_BYTES);
        ws.async_accept([self = shared_from_this()](beast::error_code ec) {
            if (ec) return self->server->gone(self);
            self->read();
        });
    }
    void read() {
        ws.async_read(buffer, [self = shared_from_this()](beast::error_code ec, std::size_t) {
            if (ec) return self->server->gone(self);
            std::string message = beast::buffers_to_string(self->buffer.data());
            // The text has been copied out, so the buffer is emptied; otherwise the next message
            // would be added behind this one.
            self->buffer.consume(self->buffer.size());
            self->server->handle(self, message);
            // The next read starts only after this message is handled, so one client's messages
            // are taken strictly in order.
            self->read();
        });
    }
    // Queues a message and starts writing only if nothing was waiting. The stream allows one write
    // at a time, so with others queued the running write's handler carries on to this one.
    void send(std::string message) {
        if (closed) return;
        outbox.push_back(std::move(message));
        if (outbox.size() == 1) writeNext();
    }
    void writeNext() {
        ws.text(true);
        ws.async_write(asio::buffer(outbox.front()), [self = shared_from_this()](beast::error_code ec, std::size_t) {
            if (ec) return self->server->gone(self);
            // Removed only now, because the write used the string's memory without copying it.
            self->outbox.pop_front();
            if (!self->outbox.empty()) self->writeNext();
        });
    }
    // Closes the socket without a WebSocket goodbye. Pending reads and writes then fail, and their
    // handlers reach gone().
    void cut() {
        beast::error_code ignored;
        beast::get_lowest_layer(ws).socket().close(ignored);
    }
};

}  // namespace

// Returns owning pointers in a new list, so a caller may loop over it while sessions come and go.
std::vector<std::shared_ptr<Session>> GameTestServer::Impl::live() {
    std::vector<std::shared_ptr<Session>> out;
    for (auto& w : sessions)
        if (auto s = w.lock(); s && !s->closed) out.push_back(s);
    return out;
}

// Finds a logged-on player's open connection, or null. A closed session no longer counts, so its
// id can be used to log on again.
std::shared_ptr<Session> GameTestServer::Impl::byId(const std::string& uid) {
    for (auto& s : live())
        if (s->authenticated && s->uid == uid) return s;
    return nullptr;
}

void GameTestServer::Impl::accept() {
    acceptor.async_accept([this](beast::error_code ec, tcp::socket socket) {
        // Closing the acceptor in closeAll brings an error here, and returning without a new
        // accept ends the loop.
        if (ec) return;
        // Counts open connections, logged on or not. One too many is closed without an answer, and
        // accepting goes on.
        if (live().size() >= MAX_PLAYERS) {
            beast::error_code ignored;
            socket.close(ignored);
        } else {
            auto s = std::make_shared<Session>(std::move(socket), this);
            sessions.push_back(s);
            s->start();
        }
        accept();
    });
}

void GameTestServer::Impl::leaveRoom(const std::shared_ptr<Session>& s) {
    if (s->room.empty()) return;
    const std::string was = s->room;
    // Cleared before the others are told, with the name kept in was to find them. Without a room
    // the method has already returned, so calling it twice is harmless.
    s->room.clear();
    Json data = {{"gObject", s->summary}};
    for (auto& other : live())
        if (other != s && other->room == was) other->send(envelope("newroomeventleave", data));
}

// A dropped connection leaves its room like a "leaveroom".
void GameTestServer::Impl::gone(const std::shared_ptr<Session>& s) {
    // A read and a write can both fail on the same connection; the first one does the work and the
    // second stops here. Marking it closed first also keeps live() from offering this session as a
    // receiver.
    if (s->closed) return;
    s->closed = true;
    leaveRoom(s);
    leaveDuel(s);
    if (s->authenticated) --online;
    s->cut();
}

// Puts the made-up rows and the connected players' own entries in one list, highest score first. A
// missing or non-numeric score ranks as 0, and equal scores keep their order, made-up rows before
// players.
Json GameTestServer::Impl::leaderboardRows() {
    std::vector<Json> rows = madeUpLeaders;
    for (auto& s : live())
        if (s->authenticated && s->stats.is_object()) rows.push_back(s->stats);
    std::stable_sort(rows.begin(), rows.end(), [](const Json& a, const Json& b) {
        const Json& pa = member(a, "powerScore");
        const Json& pb = member(b, "powerScore");
        return (pa.is_number() ? pa.get<double>() : 0.0) > (pb.is_number() ? pb.get<double>() : 0.0);
    });
    Json out = Json::array();
    for (auto& r : rows) out.push_back(r);
    return out;
}

namespace {

// Replaces only the sections that came as objects; a partial update leaves the others as last
// sent.
void keepSections(Session& s, const Json& data) {
    for (const char* key : {"gladiatorData", "skillsData", "talentsData", "inventoryData"})
        if (member(data, key).is_object()) s.sections[key] = member(data, key);
}

}  // namespace

void GameTestServer::Impl::handle(const std::shared_ptr<Session>& s, const std::string& message) {
    // Parsing without exceptions: bad text yields a discarded value, which is counted under its
    // own label and gets no answer.
    Json e = Json::parse(message, nullptr, false);
    if (e.is_discarded() || !e.is_object() || !member(e, "type").is_string()) {
        count("(not an envelope)");
        return;
    }
    const std::string type = member(e, "type").get<std::string>();
    // Refers into e, or to the shared null if there is no data, so the code below can look up
    // fields without checking first.
    const Json& data = member(e, "data");
    count(type);

    if (type == "authenticate") {
        // The checks run in order and the first failure names the result. The same connection may
        // log on again, since byId finding s itself is no conflict.
        const std::string uid = text(member(data, "username"));
        std::string result = "authsuccess";
        if (uid.empty() || uid.size() > MAX_ID_CHARS)
            result = "no username";
        else if (text(member(data, "version")) != PROTOCOL_VERSION)
            result = "version mismatch";
        else if (byId(uid) != nullptr && byId(uid) != s)
            result = "already logged on";
        if (result == "authsuccess") {
            // Only the first logon of a connection counts, to match the single decrease in gone().
            if (!s->authenticated) ++online;
            s->authenticated = true;
            s->uid = uid;
            if (member(data, "gladiatorobject").is_object()) s->summary = member(data, "gladiatorobject");
            keepSections(*s, data);
        }
        s->send(envelope("authresult", {{"result", result}}));
        // The server's fair-play verdict on a player it has banned.
        if (result == "authsuccess" &&
            std::find(options.banned.begin(), options.banned.end(), uid) != options.banned.end())
            s->send(envelope("banned", Json::object()));
        return;
    }
    // Nothing but logging on is taken from a stranger.
    if (!s->authenticated) return;

    if (type == "updategladiatordata") {
        // What other players see of this one, in room lists, join and leave notices and
        // challenges.
        if (member(data, "gladiatorobject").is_object()) s->summary = member(data, "gladiatorobject");
        keepSections(*s, data);
    } else if (handleDuel(s, type, data)) {
        return;
    } else if (type == "updateleaderboard") {
        if (member(data, "gladiatorstats").is_object()) s->stats = member(data, "gladiatorstats");
    } else if (type == "getpopulation") {
        // One number for each room, in the order of options.rooms; the names are not sent.
        Json counts = Json::array();
        for (const auto& room : options.rooms) {
            std::int64_t n = 0;
            for (auto& other : live())
                if (other->authenticated && other->room == room) ++n;
            counts.push_back(n);
        }
        s->send(envelope("gotroompopulations", {{"populationArray", counts},
                                                {"totalgamesplayed", 0},
                                                {"playersonline", online.load()}}));
    } else if (type == "getgladsinroom") {
        const std::string room = text(member(data, "roomname"));
        Json members = Json::array();
        for (auto& other : live())
            if (other->authenticated && !room.empty() && other->room == room) members.push_back(other->summary);
        s->send(envelope("recgladiatorsinroom", {{"gArray", members}}));
    } else if (type == "joinroom") {
        const std::string room = text(member(data, "roomname"));
        // Only the rooms in the options exist; a request for another one gets no answer.
        if (std::find(options.rooms.begin(), options.rooms.end(), room) == options.rooms.end()) return;
        // Joining the room one is in already changes nothing.
        if (s->room == room) return;
        // Must come before the new name is stored, as leaveRoom finds the old neighbours by
        // s->room.
        leaveRoom(s);
        s->room = room;
        Json joined = {{"gObject", s->summary}};
        for (auto& other : live())
            if (other != s && other->room == room) other->send(envelope("newroomeventjoin", joined));
    } else if (type == "leaveroom") {
        if (text(member(data, "roomname")) == s->room) leaveRoom(s);
    } else if (type == "newchatmessage") {
        const std::string room = text(member(data, "roomname"));
        // A line is taken only for the room the sender is in, and passed on to everyone there, the
        // sender included. The sender's id is the one from logon, not from the message.
        if (room.empty() || room != s->room) return;
        Json line = {{"text", text(member(data, "text"))},
                     {"roomname", room},
                     {"sender", s->uid},
                     {"senderName", text(member(s->summary, "characterName"))}};
        for (auto& other : live())
            if (other->room == room) other->send(envelope("newchatmessage", line));
    } else if (type == "getleaderboard") {
        std::int64_t lo = 0, hi = 0;
        const std::string by = text(member(data, "rankedby"));
        const bool known = by == "OVERALL" || by == "TODAY" || by == "THIS_WEEK" || by == "THIS_MONTH";
        // Ranks start at 1. As whole() has bounded both numbers, hi - lo cannot overflow.
        if (!whole(member(data, "min"), lo) || !whole(member(data, "max"), hi) || !known || lo < 1 || hi < lo ||
            hi - lo >= MAX_PAGE_ROWS)
            return;
        Json all = leaderboardRows();
        Json page = Json::array();
        // A page past the end is cut short: with 5 rows, ranks 4 to 10 return the rows at index 3
        // and 4. If lo is beyond the end, the page is empty.
        for (std::int64_t rank = lo; rank <= hi && rank <= static_cast<std::int64_t>(all.size()); ++rank)
            page.push_back(all[static_cast<std::size_t>(rank - 1)]);
        s->send(envelope("gotleaderboarddata", {{"leaderboardarray", page}}));
    }
}


// --- challenges and online battles ---

std::shared_ptr<GameTestServer::Impl::Fight> GameTestServer::Impl::fightOf(const std::string& uid, int& side) {
    for (auto& f : fights)
        for (int i = 0; i < 2; ++i)
            if (f->uid[i] == uid) {
                side = i;
                return f;
            }
    return nullptr;
}

// The caller's pointer must be a copy of its own, as fightOf returns, not a reference into fights,
// because erasing moves the elements.
void GameTestServer::Impl::endFight(const std::shared_ptr<Fight>& f) {
    std::erase(fights, f);
    inHand = fights.size();
}

Json GameTestServer::Impl::rollSet() {
    // Both ends are included, so roll(1, 8) gives 1 to 8.
    auto roll = [this](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(dice); };
    return Json{{"diceRoll", roll(1, 100)}, {"diceRoll2", roll(1, 100)}, {"primaryAction", roll(1, 8)},
                {"secondaryAction", roll(1, 8)}};
}

Json GameTestServer::Impl::recordOf(const std::string& uid) {
    // Callers must not hold countsMutex, which cannot be locked twice by one thread. A player not
    // seen before gets a new 0 to 0 entry.
    std::lock_guard lock(countsMutex);
    const auto& r = records[uid];
    return Json{{"fightsWon", r.first}, {"fightsLost", r.second}};
}

// The same dice to both, each seeing its own fighter as "hglad".
void GameTestServer::Impl::sendRolls(const std::shared_ptr<Fight>& f, const char* type, const int first[2],
                                     int advantaged) {
    const int common = std::uniform_int_distribution<int>(1, 100)(dice);
    const Json sets[2] = {rollSet(), rollSet()};
    // Each side finds its own set under \"hglad\" and the other's under \"eglad\". With first =
    // {7, 15} and advantaged = 0, side 0 gets 7 against 15 with the advantage, and side 1 gets 15
    // against 7 without. A null first, as used between rounds, leaves these rolls and the records
    // out.
    for (int i = 0; i < 2; ++i) {
        auto who = byId(f->uid[i]);
        if (!who) continue;
        Json data = {{"commondiceroll", common}, {"hglad", sets[i]}, {"eglad", sets[1 - i]}};
        if (first != nullptr) {
            data["dicerolls"] = {{"mydiceroll", first[i]}, {"enemydiceroll", first[1 - i]}, {"advantage", i == advantaged}};
            data["newwinandlossdata"] = recordOf(f->uid[i]);
        }
        who->send(envelope(type, data));
    }
}

// Returns true for each type it knows, even when the message is ignored, so that handle() looks no
// further.
bool GameTestServer::Impl::handleDuel(const std::shared_ptr<Session>& s, const std::string& type, const Json& data) {
    if (type == "challengereq") {
        const std::string challengee = text(member(data, "challengee"));
        auto other = byId(challengee);
        // The named challenger must be the sender itself, and nobody can challenge themselves or a
        // player who is not online.
        if (!other || other == s || text(member(data, "challenger")) != s->uid) return true;
        // A player has one open challenge at most: a new one replaces the last, and the player
        // challenged before is not told.
        std::erase_if(challenges, [&](const Challenge& c) { return c.challenger == s->uid; });
        challenges.push_back({s->uid, challengee, member(data, "arenaNumber")});
        Json sent = {{"challengerobj", s->summary}};
        if (member(data, "arenaNumber").is_number()) sent["arenaNumber"] = member(data, "arenaNumber");
        other->send(envelope("newchallenge", sent));
    } else if (type == "challengereqcancelled") {
        const std::string challengee = text(member(data, "challengee"));
        const auto before = challenges.size();
        std::erase_if(challenges, [&](const Challenge& c) { return c.challenger == s->uid && c.challengee == challengee; });
        // The other side hears of it only if an open challenge was really removed, so a late or
        // repeated cancel stays silent.
        if (challenges.size() != before)
            if (auto other = byId(challengee)) other->send(envelope("challengecancelled", Json::object()));
    } else if (type == "challengeans") {
        const std::string challenger = text(member(data, "challenger"));
        auto it = std::find_if(challenges.begin(), challenges.end(), [&](const Challenge& c) {
            return c.challenger == challenger && c.challengee == s->uid;
        });
        if (it == challenges.end()) return true;
        // Erased before the answer is looked at, so a challenge can be answered once, whether
        // accepted or refused.
        challenges.erase(it);
        auto other = byId(challenger);
        if (!other) return true;
        // Anything but a true boolean counts as a refusal, and only the challenger is told.
        if (!member(data, "accepted").is_boolean() || !member(data, "accepted").get<bool>()) {
            other->send(envelope("challengeans", {{"accepted", false}}));
            return true;
        }
        int ignored = 0;
        // A player can be in one fight at a time, since fightOf returns the first match. Here the
        // acceptance is dropped without a message.
        if (fightOf(challenger, ignored) || fightOf(s->uid, ignored)) return true;
        auto f = std::make_shared<Fight>();
        f->uid[0] = challenger;
        f->uid[1] = s->uid;
        for (int& n : f->weather) n = std::uniform_int_distribution<int>(1, 100)(dice);
        fights.push_back(f);
        inHand = fights.size();
        // Pairs one section of both players; a section never sent appears as null.
        auto both = [&](const char* section) {
            return Json{{"challenger", member(other->sections, section)}, {"challengee", member(s->sections, section)}};
        };
        Json answer = {{"accepted", true},
                       {"arenacode", 1},
                       {"challenger", challenger},
                       {"gladiatordatas", both("gladiatorData")},
                       {"gladiatortalents", both("talentsData")},
                       {"gladiatorskills", both("skillsData")},
                       {"gladiatorinventories", both("inventoryData")}};
        // Built once, so both sides receive the same text.
        const std::string sent = envelope("challengeans", answer);
        other->send(sent);
        s->send(sent);
    } else if (type == "setWeather") {
        int side = 0;
        if (auto f = fightOf(s->uid, side))
            s->send(envelope("doweatherreceived",
                             {{"num1", f->weather[0]}, {"num2", f->weather[1]}, {"num3", f->weather[2]}}));
    } else if (type == "readypressed") {
        int side = 0;
        auto f = fightOf(s->uid, side);
        // A second press is ignored, so the opponent is told once and the opening rolls are sent
        // once.
        if (!f || f->ready[side]) return true;
        f->ready[side] = true;
        if (auto other = byId(f->uid[1 - side])) other->send(envelope("opponentreadypressed", Json::object()));
        if (!f->ready[0] || !f->ready[1]) return true;
        f->started = true;
        // First-turn d20s; a tie goes to the side with the advantage.
        const int first[2] = {std::uniform_int_distribution<int>(1, 20)(dice),
                              std::uniform_int_distribution<int>(1, 20)(dice)};
        // The side with the advantage is drawn evenly, 0 or 1, whether or not the rolls tie.
        sendRolls(f, "allready", first, std::uniform_int_distribution<int>(0, 1)(dice));
    } else if (type == "broadcastbattleaction") {
        // Relayed at once, so in the order received and never after a later turn sync.
        int side = 0;
        auto f = fightOf(s->uid, side);
        if (!f || !f->started) return true;
        if (auto other = byId(f->uid[1 - side]))
            other->send(envelope("domultiplayerturn", {{"skillid", member(data, "skillid")}, {"params", member(data, "params")}}));
    } else if (type == "gladiatorRoundComplete") {
        int side = 0;
        auto f = fightOf(s->uid, side);
        if (!f || !f->started) return true;
        f->roundDone[side] = true;
        if (!f->roundDone[0] || !f->roundDone[1]) return true;
        // The first side to finish waits here for the other. Both marks are cleared before the new
        // dice go out, so the next round needs two new messages.
        f->roundDone[0] = f->roundDone[1] = false;
        sendRolls(f, "dosyncturnsfromserver", nullptr, 0);
    } else if (type == "doHeckle") {
        int side = 0;
        auto f = fightOf(s->uid, side);
        std::int64_t n = 0;
        // Only 1 to 4 are passed on; the sender gets the message too.
        if (!f || !whole(member(data, "hecklenum"), n) || n < 1 || n > 4) return true;
        const std::string sent = envelope("hecklereceived", {{"username", s->uid}, {"hecklenum", n}});
        for (const auto& uid : f->uid)
            if (auto who = byId(uid)) who->send(sent);
    } else if (type == "arenaover") {
        // Without a spare-or-kill choice an ending is no result.
        int side = 0;
        if (auto f = fightOf(s->uid, side)) f->arenaOver[side] = true;
    } else if (type == "spareorkill") {
        // The first choice is the result; the winner is who made it.
        int side = 0;
        auto f = fightOf(s->uid, side);
        // A choice without a true or false leaves the fight open, so a proper one can still
        // follow.
        if (!f || !f->started || !member(data, "spare").is_boolean()) return true;
        const std::string loser = f->uid[1 - side];
        {
            // The lock ends with this block, because recordOf below takes it again.
            std::lock_guard lock(countsMutex);
            ++records[s->uid].first;
            ++records[loser].second;
        }
        const Json verdict = {{"spare", member(data, "spare")}, {"winnerRecord", recordOf(s->uid)}, {"loserRecord", recordOf(loser)}};
        for (const auto& uid : f->uid)
            if (auto who = byId(uid)) who->send(envelope("spareorkillreceived", verdict));
        // Raised after the records are written, so a test that waits for this number finds them up
        // to date.
        ++decided;
        // With the fight gone, a later choice by either side finds none and is ignored.
        endFight(f);
    } else if (type == "leavearena") {
        leaveDuel(s);
    } else {
        return false;
    }
    return true;
}

// Leaving a fight, by "leavearena" or a closed connection: the other side hears
// "opponenthasleft"; in a battle under way the one who left has lost it.
void GameTestServer::Impl::leaveDuel(const std::shared_ptr<Session>& s) {
    // A connection that never logged on has no id and so nothing to leave.
    if (s->uid.empty()) return;
    // Open challenges made by or to this player go as well, without a notice to the other side.
    std::erase_if(challenges, [&](const Challenge& c) { return c.challenger == s->uid || c.challengee == s->uid; });
    int side = 0;
    auto f = fightOf(s->uid, side);
    if (!f) return;
    const std::string stayer = f->uid[1 - side];
    if (f->started) {
        // Released at the end of this block, before recordOf takes the same lock further down.
        std::lock_guard lock(countsMutex);
        ++records[stayer].first;
        ++records[s->uid].second;
    }
    endFight(f);
    // With this option off the opponent hears nothing, but the fight has ended and the records
    // have changed all the same.
    if (!options.tellLeaves) return;
    if (auto other = byId(stayer)) other->send(envelope("opponenthasleft", {{"newwinandlossdata", recordOf(stayer)}}));
}

// Runs on the io thread. With acceptor, timer and sockets closed, the pending handlers finish with
// errors, nothing is left to wait for, and io.run() returns.
void GameTestServer::Impl::closeAll() {
    beast::error_code ignored;
    acceptor.close(ignored);
    lifetime.cancel();
    for (auto& s : live()) s->cut();
    stopped = true;
}

GameTestServer::GameTestServer(ServerOptions options) : impl_(std::make_shared<Impl>()) {
    impl_->options = std::move(options);
    for (int i = 1; i <= impl_->options.leaderboardRows; ++i) {
        char name[32];
        std::snprintf(name, sizeof name, "Leader %03d", i);
        // Rows come out already ranked: i = 1 gives \"Leader 001\" with record \"999 - 1\", power
        // score 99999 and elo 1999, and each later row is one lower.
        impl_->madeUpLeaders.push_back(Json{{"gladiatorName", name},
                                            {"uid", std::string("leader") + std::to_string(i)},
                                            {"fightRecord", std::to_string(1000 - i) + " - " + std::to_string(i)},
                                            {"powerScore", 100000 - i},
                                            {"characterLevel", 40},
                                            {"speciesName", "HUMAN"},
                                            {"characterClassName", "WARRIOR"},
                                            {"elo", 2000 - i}});
    }
    tcp::endpoint at(asio::ip::make_address("127.0.0.1"), impl_->options.port);
    impl_->acceptor.open(at.protocol());
    // Lets a fixed port be bound again soon after an earlier server used it.
    impl_->acceptor.set_option(tcp::acceptor::reuse_address(true));
    impl_->acceptor.bind(at);
    impl_->acceptor.listen();
    // Read back from the socket, since asking for port 0 lets the system choose a free one.
    impl_->port = impl_->acceptor.local_endpoint().port();
    impl_->accept();
    impl_->lifetime.expires_after(impl_->options.lifetime);
    impl_->lifetime.async_wait([impl = impl_.get()](beast::error_code ec) {
        // Cancelling the timer also calls this handler, but with an error, so only a real expiry
        // closes the server from here.
        if (!ec) impl->closeAll();
    });
    // Started last: everything above is set up before a second thread can see it. The plain
    // pointer holds because the destructor joins this thread.
    impl_->thread = std::thread([impl = impl_.get()] { impl->io.run(); });
}

GameTestServer::~GameTestServer() {
    // Posted, not called directly, because sessions and sockets belong to the io thread. If the
    // lifetime has already run out, that thread has ended and the join simply returns.
    asio::post(impl_->io, [impl = impl_.get()] { impl->closeAll(); });
    impl_->thread.join();
}

unsigned short GameTestServer::port() const { return impl_->port; }

std::string GameTestServer::address() const { return "127.0.0.1:" + std::to_string(port()); }

// An empty type asks for the total of all messages, including those that were no envelope.
std::size_t GameTestServer::received(const std::string& type) const {
    std::lock_guard lock(impl_->countsMutex);
    if (type.empty()) return impl_->total;
    auto it = impl_->counts.find(type);
    return it == impl_->counts.end() ? 0 : it->second;
}

std::size_t GameTestServer::fightsDecided() const { return impl_->decided.load(); }

std::size_t GameTestServer::fightsInHand() const { return impl_->inHand.load(); }

std::pair<std::int64_t, std::int64_t> GameTestServer::fightRecord(const std::string& uid) const {
    std::lock_guard lock(impl_->countsMutex);
    // Uses find, so asking about an unknown player returns 0 and 0 without adding an entry.
    auto it = impl_->records.find(uid);
    return it == impl_->records.end() ? std::pair<std::int64_t, std::int64_t>{0, 0} : it->second;
}

std::size_t GameTestServer::playersOnline() const { return impl_->online.load(); }

// Blocks the caller until closeAll has run, looking every 50 milliseconds. Without the destructor,
// that happens when the lifetime runs out.
void GameTestServer::wait() {
    while (!impl_->stopped.load()) std::this_thread::sleep_for(std::chrono::milliseconds(50));
}

}  // namespace testserver
