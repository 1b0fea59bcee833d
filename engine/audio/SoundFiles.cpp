/*
 * Tries each root in turn, first with the name as given and then with its extension swapped, and
 * gives nullopt when no root holds a match.
 */
#include "engine/audio/SoundFiles.h"

#include "engine/core/Files.h"

#include <array>
#include <system_error>

namespace engine {

namespace {
constexpr std::array<std::string_view, 3> SOUND_EXTENSIONS = {".ogg", ".wav", ".mp3"};
}  // namespace

std::optional<std::filesystem::path> findSoundFile(std::string_view path,
                                                   std::span<const std::filesystem::path> roots) {
    if (path.empty() || !isSafeRelativePath(path)) return std::nullopt;
    const std::filesystem::path relative(path);
    std::error_code ec;
    for (const auto& root : roots) {
        if (root.empty()) continue;
        const auto exact = root / relative;
        if (std::filesystem::is_regular_file(exact, ec)) return exact;
        for (std::string_view ext : SOUND_EXTENSIONS) {
            auto other = exact;
            other.replace_extension(ext);
            // For "a.mp3" the list yields a.ogg, a.wav and a.mp3; the last is the exact path
            // already tried, so it is skipped.
            if (other != exact && std::filesystem::is_regular_file(other, ec)) return other;
        }
    }
    return std::nullopt;
}

}  // namespace engine
