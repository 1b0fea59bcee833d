// A whole online duel between two game clients in two processes (this test's and the duel
// client program's) through the tests' game server: both see the same weather, first-turn
// dice and shared rolls, every action of one is replayed once on the other, and the winner's
// spare is relayed. A client killed mid-battle leaves the other the winner, by the server's
// word or, when the server says nothing, by the watchdog.

#include "GameTestServer.h"

#include "support/GameWorld.h"
#include "support/OnlineDuel.h"

#include "engine/core/Json.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char** environ;

namespace {

using harness::OnlineDuelReport;
namespace fs = std::filesystem;

// The other player, in its own process.
class OtherPlayer {
public:
    OtherPlayer(const std::string& address, const std::string& report) : report_(report) {
        fs::remove(report_);
        std::vector<std::string> args = {CORVALON3_DUEL_CLIENT, address, "rival-7", "Cassia", "answer", "hero-1", report_};
        std::vector<char*> argv;
        for (auto& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        if (posix_spawn(&pid_, CORVALON3_DUEL_CLIENT, nullptr, nullptr, argv.data(), environ) != 0) pid_ = -1;
    }
    ~OtherPlayer() {
        if (pid_ > 0) {
            kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
        }
    }
    [[nodiscard]] bool started() const { return pid_ > 0; }
    void killNow() {
        if (pid_ <= 0) return;
        kill(pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
        pid_ = -1;
    }
    // Its report, once it has written one (null after the wait).
    engine::Json report(std::chrono::seconds patience = std::chrono::seconds(60)) {
        const auto until = std::chrono::steady_clock::now() + patience;
        while (std::chrono::steady_clock::now() < until) {
            if (fs::exists(report_)) {
                std::ifstream in(report_);
                return engine::Json::parse(in, nullptr, false);
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        return nullptr;
    }

private:
    std::string report_;
    pid_t pid_ = -1;
};

std::string reportPath(const char* name) {
    return (fs::temp_directory_path() / (std::string("corvalon3_") + name + "_" + std::to_string(getpid()) + ".json")).string();
}

harness::OnlineDuelOptions challenger(const testserver::GameTestServer& server) {
    harness::OnlineDuelOptions o;
    o.serverAddress = server.address();
    o.uniqueID = "hero-1";
    o.name = "Titus";
    o.challenger = true;
    o.opponentID = "rival-7";
    return o;
}

TEST(OnlineDuelFlow, TwoMachinesPlayOneDuelAlikeToItsEnd) {
    testserver::GameTestServer server({.rooms = {"THE_BADLANDS"}, .lifetime = std::chrono::seconds(400)});
    OtherPlayer other(server.address(), reportPath("duel"));
    ASSERT_TRUE(other.started());
    harness::GameWorld world(3);
    const OnlineDuelReport mine = harness::playOnlineDuel(world, challenger(server));
    const engine::Json theirsJson = other.report();
    ASSERT_TRUE(theirsJson.is_object()) << "the other player wrote no report";
    const OnlineDuelReport theirs = OnlineDuelReport::fromJson(theirsJson);

    ASSERT_TRUE(mine.reachedArena);
    ASSERT_TRUE(theirs.reachedArena);
    EXPECT_TRUE(mine.ended);
    EXPECT_TRUE(theirs.ended);
    // One weather, one first turn, one set of dice.
    EXPECT_EQ(mine.hour, theirs.hour);
    EXPECT_EQ(mine.weather, theirs.weather);
    EXPECT_DOUBLE_EQ(mine.temperature, theirs.temperature);
    EXPECT_EQ(mine.mydiceroll, theirs.enemydiceroll);
    EXPECT_EQ(mine.enemydiceroll, theirs.mydiceroll);
    EXPECT_NE(mine.advantage, theirs.advantage) << "exactly one side breaks a tie";
    EXPECT_NE(mine.firstTurnWon, theirs.firstTurnWon) << "exactly one side starts";
    EXPECT_GE(mine.turnSyncs, 2);
    EXPECT_EQ(mine.commonRolls, theirs.commonRolls);
    // Every action once on both screens, in the same order.
    EXPECT_EQ(mine.performed, theirs.performed);
    EXPECT_EQ(mine.applied.size() + theirs.applied.size(), mine.performed.size());
    // One winner, and its spare relayed to both.
    EXPECT_NE(mine.won, theirs.won);
    EXPECT_FALSE(mine.disconnectionWin || theirs.disconnectionWin);
    EXPECT_FALSE(mine.defaultWin || theirs.defaultWin);
    EXPECT_EQ(server.fightsDecided(), 1u);
    const auto& winner = mine.won ? mine : theirs;
    const auto& loser = mine.won ? theirs : mine;
    EXPECT_EQ(winner.fightsWon, 1);
    EXPECT_EQ(loser.fightsLost, 1);
    EXPECT_TRUE(loser.verdictReceived) << "the loser's screen ran the winner's choice";
}

TEST(OnlineDuelFlow, AClientKilledMidBattleLeavesTheOtherTheWinner) {
    struct Row {
        bool tellLeaves;
        const char* why;
    } rows[] = {
        {true, "the server reports the closed connection as a leave"},
        {false, "the server says nothing: the watchdog ends the battle"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.why);
        testserver::GameTestServer server({.rooms = {"THE_BADLANDS"}, .lifetime = std::chrono::seconds(300), .tellLeaves = r.tellLeaves});
        OtherPlayer other(server.address(), reportPath("killed"));
        ASSERT_TRUE(other.started());
        std::atomic<bool> stop{false};
        std::thread killer([&] {
            while (!stop && server.received("gladiatorRoundComplete") < 4) std::this_thread::sleep_for(std::chrono::milliseconds(5));
            if (!stop) other.killNow();
        });
        harness::GameWorld world(5);
        const OnlineDuelReport mine = harness::playOnlineDuel(world, challenger(server));
        stop = true;
        killer.join();
        ASSERT_TRUE(mine.reachedArena);
        EXPECT_TRUE(mine.ended);
        EXPECT_TRUE(mine.won);
        EXPECT_EQ(mine.disconnectionWin, r.tellLeaves);
        EXPECT_EQ(mine.defaultWin, !r.tellLeaves);
        if (r.tellLeaves) {
            EXPECT_EQ(server.fightRecord("hero-1"), (std::pair<std::int64_t, std::int64_t>{1, 0}));
        }
    }
}

}  // namespace
