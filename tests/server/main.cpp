// The tests' game server as a program of its own, for flow tests that run the game in two
// processes: corvalon3_test_server PORT [SECONDS] [ROOM…]. It prints "listening on PORT" once
// it takes connections, and stops by itself after SECONDS (120 when not given).

#include "GameTestServer.h"

#include <cstdio>
#include <cstdlib>
#include <string>

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s PORT [SECONDS] [ROOM...]\n", argv[0]);
        return 2;
    }
    testserver::ServerOptions options;
    const long port = std::strtol(argv[1], nullptr, 10);
    if (port < 0 || port > 65535) {
        std::fprintf(stderr, "not a port: %s\n", argv[1]);
        return 2;
    }
    options.port = static_cast<unsigned short>(port);
    if (argc >= 3) {
        const long seconds = std::strtol(argv[2], nullptr, 10);
        if (seconds <= 0 || seconds > 3600) {
            std::fprintf(stderr, "not a lifetime in seconds (1 to 3600): %s\n", argv[2]);
            return 2;
        }
        options.lifetime = std::chrono::seconds(seconds);
    }
    for (int i = 3; i < argc; ++i) options.rooms.emplace_back(argv[i]);
    options.leaderboardRows = 130;
    testserver::GameTestServer server(options);
    std::printf("listening on %u\n", server.port());
    std::fflush(stdout);
    server.wait();
    return 0;
}
