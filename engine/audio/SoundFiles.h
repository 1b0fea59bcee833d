#pragma once

// Where a sound named by path is found. The game names sounds by their catalogue paths
// ("sounds/ui/button_click1.mp3"), while a file may come in another format: a generated sound
// is stored as ".ogg" and a recording may be any of ".ogg", ".wav" or ".mp3". So each folder,
// in order, is asked first for the exact path and then for the same stem with those
// extensions; the first folder that has either wins. The game's folders are resources/ (where
// a recording replaces a generated sound) and then the generated folder.

#include <filesystem>
#include <optional>
#include <span>
#include <string_view>

namespace engine {

[[nodiscard]] std::optional<std::filesystem::path> findSoundFile(std::string_view path,
                                                                 std::span<const std::filesystem::path> roots);

}  // namespace engine
