#pragma once

// What the command line asks of a run: headless or windowed, how many frames, which seed,
// where to save the last frame, or only the usage or version text.

#include <cstdint>
#include <optional>
#include <string>

namespace engine {

struct RunOptions {
    bool headless = false;
    std::optional<std::uint64_t> frames;  // quit after this many frames
    std::optional<std::uint64_t> seed;    // fixes the random generator
    std::string screenshot;               // PNG path for the last frame, empty for none
    bool help = false;                    // print the usage and stop
    bool version = false;                 // print the version and stop
    // A developer's run: the developer panel and the champion editor work only in one.
    bool editor = false;
    // Print a gladiator rig's equipment positions and stop (a content-authoring aid).
    bool printEquipment = false;
};

// Reads --headless, --frames N, --seed N, --screenshot FILE (also --flag=value), --editor,
// --print-equipment, --help (-h) and --version. On a bad command line returns false and says why in `error`.
[[nodiscard]] bool parseRunOptions(int argc, const char* const* argv, RunOptions& out, std::string& error);

}  // namespace engine
