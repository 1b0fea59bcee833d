#pragma once

// File access for the game: the player's data folder, the read-only resources folder and
// atomic writes. Failures print one plain line and return false or nullopt; nothing throws.

#include <chrono>
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

namespace fs = std::filesystem;

// The player's data folder: CORVALON3_DATA_DIR when set, else SDL's preference path.
// Created on first use.
[[nodiscard]] fs::path dataDir();
// For tests and tools: override the data folder for this process (empty restores the default).
void setDataDirOverride(const fs::path& dir);

// The game's resources/ folder: CORVALON3_RESOURCES when set, else beside the executable,
// else the source tree's copy.
[[nodiscard]] fs::path resourcesDir();
[[nodiscard]] fs::path resourcePath(std::string_view relative);
// Content made at build time (pictures, sounds): CORVALON3_GENERATED when set, else the
// "generated" folder beside the executable, else the build's own folder.
[[nodiscard]] fs::path generatedDir();
// For tests and tools: override the generated folder for this process (empty restores it).
void setGeneratedDirOverride(const fs::path& dir);
// A content file by relative path: the one in resources/ wins, so authored art replaces a
// generated file one at a time; then the generated one; else the resources/ path (missing).
// A leading "resources/" names the same root and is looked up as the rest of the name.
[[nodiscard]] fs::path findResource(std::string_view relative);

// For a caller that names no tighter limit of its own.
inline constexpr std::size_t DEFAULT_MAX_FILE_BYTES = 16u * 1024u * 1024u;

enum class FileFault { NONE, MISSING, NOT_REGULAR, TOO_LARGE, UNREADABLE };

// A whole file's bytes, or why there are none: "is a folder", "is larger than N bytes"...
struct FileRead {
    std::optional<std::string> bytes;
    FileFault fault = FileFault::NONE;
    std::string reason;
    [[nodiscard]] explicit operator bool() const { return bytes.has_value(); }
};

// Reads only regular files: a folder, a pipe or a device (which may never end) is refused, and
// so is a file over `maxBytes`, before it is read whole. Never throws and never blocks on a pipe.
[[nodiscard]] FileRead readRegularFile(const fs::path& path, std::size_t maxBytes);
// readRegularFile without the reason.
[[nodiscard]] std::optional<std::string> readFile(const fs::path& path,
                                                  std::size_t maxBytes = DEFAULT_MAX_FILE_BYTES);

// Writes a temporary file of its own beside `path`, flushes it to disk and renames it over
// `path`, so an interrupted write never damages the previous file and two writers at once
// never meet in the same temporary file: the last rename wins, whole.
// After a good write it removes what writes of the same file cut short left behind (see
// removeStaleTemporaries).
[[nodiscard]] bool writeFileAtomic(const fs::path& path, std::string_view bytes);
// A temporary older than this whose writer holds no lock on it is stale.
inline constexpr std::chrono::seconds STALE_TEMPORARY_AGE{60};
// Removes writeFileAtomic's own temporaries for `path` (".<name>.XXXXXX.tmp" beside it) that
// are older than `olderThan` and no longer held by a writer; nothing else is touched. Returns
// how many went.
int removeStaleTemporaries(const fs::path& path, std::chrono::seconds olderThan);

[[nodiscard]] bool fileExists(const fs::path& path);
bool removeFile(const fs::path& path);
// Files under `dir` whose extension (".dat") matches, sorted by path; empty extension means all.
[[nodiscard]] std::vector<fs::path> listFiles(const fs::path& dir, std::string_view extension,
                                              bool recursive);

// True when `relative` stays inside its base folder: no absolute path, no "..", no drive.
[[nodiscard]] bool isSafeRelativePath(std::string_view relative);

}  // namespace engine
