#include "engine/core/Log.h"
#include "engine/core/RunOptions.h"
#include "engine/platform/App.h"
#include "game/GameMain.h"

#include <cstdlib>
#include <string>

int main(int argc, char** argv) {
    engine::RunOptions options;
    std::string error;
    if (!engine::parseRunOptions(argc, argv, options, error)) {
        engine::log(error);
        engine::log("Usage: corvalon3 [--headless] [--frames N] [--seed N] [--screenshot FILE.png]");
        return 2;
    }
    engine::AppOptions appOptions;
    appOptions.run = options;
    engine::App app;
    if (!app.init(appOptions)) return EXIT_FAILURE;
    game::startGame(app.tree(), options.seed);
    return app.run();
}
