// One player of an online duel in a process of its own, for the flow tests that fight two:
// corvalon3_duel_client ADDRESS UID NAME (challenge|answer) OPPONENT_UID REPORT_FILE
// It writes what it saw as JSON into REPORT_FILE when the duel is over (or it gave up).

#include "support/GameWorld.h"
#include "support/OnlineDuel.h"

#include <cstdio>
#include <fstream>
#include <string>

int main(int argc, char** argv) {
    if (argc != 7) {
        std::fprintf(stderr, "usage: %s ADDRESS UID NAME challenge|answer OPPONENT_UID REPORT_FILE\n", argv[0]);
        return 2;
    }
    harness::OnlineDuelOptions options;
    options.serverAddress = argv[1];
    options.uniqueID = argv[2];
    options.name = argv[3];
    options.challenger = std::string(argv[4]) == "challenge";
    options.opponentID = argv[5];
    harness::OnlineDuelReport report;
    {
        harness::GameWorld world(7);
        report = harness::playOnlineDuel(world, options);
    }
    const std::string path = argv[6];
    const std::string partial = path + ".part";
    {
        std::ofstream out(partial);
        out << report.toJson().dump();
    }
    // Whole or not at all: the test reads the file once it exists.
    std::rename(partial.c_str(), path.c_str());
    return report.ended ? 0 : 1;
}
