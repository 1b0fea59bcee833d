#pragma once

// What the command line asks of a run: headless or windowed, how many frames, which seed,
// and where to save the last frame.

#include <cstdint>
#include <optional>
#include <string>

namespace engine {

struct RunOptions {
    bool headless = false;
    std::optional<std::uint64_t> frames;  // quit after this many frames
    std::optional<std::uint64_t> seed;    // fixes the random generator
    std::string screenshot;               // PNG path for the last frame, empty for none
};

// Reads --headless, --frames N, --seed N, --screenshot FILE (also --flag=value). On a bad
// command line returns false and says why in `error`.
[[nodiscard]] bool parseRunOptions(int argc, const char* const* argv, RunOptions& out, std::string& error);

}  // namespace engine
