/*
 * Turns the command line into one run and an exit status. Bad options, help and version are
 * answered before an App exists; the other paths initialise it first, then either print the
 * equipment positions or start the game in the app's tree and hand control to its loop.
 */
#include "engine/core/Log.h"
#include "engine/core/RunOptions.h"
#include "engine/platform/App.h"
#include "game/GameMain.h"

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

// The raw string keeps line breaks as typed, and its last newline matters because fputs adds none.
constexpr const char* USAGE = R"(Usage: corvalon3 [OPTION]...
Starts Corvalon 3, a gladiator game, in a window.

Options:
  --headless           run without a window or sound device (for tests and screenshots)
  --frames N           quit after N frames (a headless frame is 1/60 s of game time)
  --seed N             fix the random generator's seed, so a run can be repeated
  --screenshot FILE    save the last frame as a PNG picture in FILE before quitting
  --editor             an editor run, for the game's developers: the developer panel opens
                       on its key chord (Ctrl and backslash held), the cheat console is on the
                       character sheet, and the champion editor can be reached
  --print-equipment    print the equipment positions of a gladiator rig and quit
  -h, --help           print this help and quit
  --version            print the game's version and quit
Options that take a value also read --option=VALUE.

Environment:
  CORVALON3_DATA_DIR   folder for settings, saves and achievements
                       (default: ~/.local/share/Corvalon/Corvalon3/)
  CORVALON3_SAVE_PASSPHRASE, CORVALON3_SERVER_ADDRESS, CORVALON3_LOCAL_SERVER_ADDRESS,
  CORVALON3_LIVE_SERVER_ADDRESS, CORVALON3_TEST_SERVER_ADDRESS
                       override the build settings of the same names in
                       resources/config/build_settings.json

Example: corvalon3 --headless --frames 120 --screenshot title.png
)";

}  // namespace

int main(int argc, char** argv) {
    engine::RunOptions options;
    std::string error;
    if (!engine::parseRunOptions(argc, argv, options, error)) {
        engine::log(error);
        engine::log("Try 'corvalon3 --help' for the options.");
        // Status 2 keeps a usage error apart from the EXIT_FAILURE of a failed init.
        return 2;
    }
    // Tested before version, so `--help --version` prints only the help.
    if (options.help) {
        std::fputs(USAGE, stdout);
        return EXIT_SUCCESS;
    }
    if (options.version) {
        std::puts(game::versionText().c_str());
        return EXIT_SUCCESS;
    }
    engine::AppOptions appOptions;
    // Must come before the copy into appOptions.run: init gets that copy, so a later change to
    // options would not reach it.
    if (options.printEquipment) options.headless = true;
    appOptions.run = options;
    engine::App app;
    if (!app.init(appOptions)) return EXIT_FAILURE;
    if (options.printEquipment) return game::printEquipmentPositions(app.tree());
    // The tree is filled before run() starts, and run()'s result becomes the exit status.
    game::startGame(app.tree(), options.seed, options.editor);
    return app.run();
}
