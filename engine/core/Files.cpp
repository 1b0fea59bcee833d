/*
 * Settles where the game's data, resources and generated content live, and reads, writes and lists
 * files. A read opens its file once and examines the open descriptor, so the file checked is the
 * file read. A write fills a locked temporary beside its target, flushes it, renames it into place
 * and then sweeps out old temporaries whose lock is free. Writer and sweeper must agree on the
 * temporary's name pattern and on that lock. The folder overrides are process-wide statics with no
 * lock of their own.
 */
#include "engine/core/Files.h"

#include "engine/core/Log.h"

#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <system_error>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace engine {

namespace {

// Closes the descriptor on every way out of a scope, early returns included. In
// removeStaleTemporaries this also drops the lock taken there.
struct FdCloser {
    int fd;
    ~FdCloser() { ::close(fd); }
};

fs::path& dataOverride() {
    static fs::path p;
    return p;
}

fs::path defaultDataDir() {
    if (const char* env = std::getenv("CORVALON3_DATA_DIR"); env && *env) return fs::path(env);
    // SDL allocates this string, so it goes back through SDL_free once copied. A null result falls
    // through to a folder under the working directory.
    if (char* pref = SDL_GetPrefPath("Corvalon", "Corvalon3")) {
        fs::path p(pref);
        SDL_free(pref);
        return p;
    }
    return fs::current_path() / "corvalon3_data";
}

fs::path& generatedOverride() {
    static fs::path p;
    return p;
}

// Empty when the link cannot be read; a folder name joined to it is then relative to the working
// directory.
fs::path executableDir() {
    std::error_code ec;
    auto exe = fs::read_symlink("/proc/self/exe", ec);
    return ec ? fs::path() : exe.parent_path();
}

}  // namespace

// The override is looked up on every call, so a change takes effect at once. A failed creation is
// not reported here; the caller meets it when it uses the folder.
fs::path dataDir() {
    fs::path dir = dataOverride().empty() ? defaultDataDir() : dataOverride();
    std::error_code ec;
    fs::create_directories(dir, ec);
    return dir;
}

void setDataDirOverride(const fs::path& dir) { dataOverride() = dir; }

fs::path resourcesDir() {
    // Chosen once, on the first call; changing the environment variable later has no effect.
    static const fs::path dir = [] {
        if (const char* env = std::getenv("CORVALON3_RESOURCES"); env && *env) return fs::path(env);
        std::error_code ec;
        auto beside = executableDir() / "resources";
        // A "resources" folder beside the executable counts only if it holds "translations";
        // otherwise the built-in path is used.
        if (fs::is_directory(beside / "translations", ec)) return beside;
        return fs::path(CORVALON3_RESOURCE_DIR);
    }();
    return dir;
}

fs::path resourcePath(std::string_view relative) { return resourcesDir() / fs::path(relative); }

fs::path generatedDir() {
    // Asked before the cached default below, so an override works even after that default has been
    // fixed, and clearing it brings the same default back.
    if (!generatedOverride().empty()) return generatedOverride();
    static const fs::path dir = [] {
        if (const char* env = std::getenv("CORVALON3_GENERATED"); env && *env) return fs::path(env);
        std::error_code ec;
        auto beside = executableDir() / "generated";
        if (fs::is_directory(beside, ec)) return beside;
        return fs::path(CORVALON3_GENERATED_DIR);
    }();
    return dir;
}

void setGeneratedDirOverride(const fs::path& dir) { generatedOverride() = dir; }

fs::path findResource(std::string_view relative) {
    // Some names start with the resources folder itself ("resources/champions/..."); it is the
    // same root, so they are looked up as the rest of the name.
    constexpr std::string_view ROOT = "resources/";
    if (relative.starts_with(ROOT)) relative.remove_prefix(ROOT.size());
    fs::path own = resourcePath(relative);
    std::error_code ec;
    if (fs::is_regular_file(own, ec)) return own;
    fs::path made = generatedDir() / fs::path(relative);
    if (fs::is_regular_file(made, ec)) return made;
    return own;
}

FileRead readRegularFile(const fs::path& path, std::size_t maxBytes) {
    FileRead out;
    auto refuse = [&out](FileFault fault, std::string reason) {
        // Fills in the fault and reason only. The bytes are set nowhere but at the very end, so a
        // refused read tests false even if part of the file was already read.
        out.fault = fault;
        out.reason = std::move(reason);
        return std::move(out);
    };
    // Non-blocking, so opening a pipe that no one writes to cannot stall; it is refused below.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        const int err = errno;
        if (err == ENOENT || err == ENOTDIR) return refuse(FileFault::MISSING, "does not exist");
        return refuse(FileFault::UNREADABLE, "cannot be opened (" + std::string(std::strerror(err)) + ")");
    }
    const FdCloser closer{fd};
    struct stat st {};
    if (::fstat(fd, &st) != 0) return refuse(FileFault::UNREADABLE, "cannot be examined");
    if (S_ISDIR(st.st_mode)) return refuse(FileFault::NOT_REGULAR, "is a folder, not a file");
    if (!S_ISREG(st.st_mode)) return refuse(FileFault::NOT_REGULAR, "is not a regular file (a device or a pipe)");
    const auto tooLarge = [&] { return "is larger than " + std::to_string(maxBytes) + " bytes"; };
    if (static_cast<std::uintmax_t>(st.st_size) > maxBytes) return refuse(FileFault::TOO_LARGE, tooLarge());
    // The size is only a hint: the file may grow or shrink while it is read.
    std::string data(static_cast<std::size_t>(st.st_size) + 1, '\0');
    std::size_t got = 0;
    // The buffer starts one byte longer than the reported size, so a file that has not changed
    // reaches its end without growing it: 10 bytes go into 11, and the next read returns 0.
    for (;;) {
        if (got == data.size()) {
            // The buffer never exceeds maxBytes + 1, so filling it at that size proves the file is
            // over the limit. With maxBytes 10000 and a reported size of 100 it grows 101, 4298,
            // 10001.
            if (data.size() > maxBytes) return refuse(FileFault::TOO_LARGE, tooLarge());
            data.resize(std::min(maxBytes + 1, data.size() * 2 + 4096));
        }
        const ssize_t n = ::read(fd, data.data() + got, data.size() - got);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return refuse(FileFault::UNREADABLE, "cannot be read (" + std::string(std::strerror(errno)) + ")");
        if (n == 0) break;
        got += static_cast<std::size_t>(n);
    }
    if (got > maxBytes) return refuse(FileFault::TOO_LARGE, tooLarge());
    data.resize(got);
    out.bytes = std::move(data);
    return out;
}

std::optional<std::string> readFile(const fs::path& path, std::size_t maxBytes) {
    return std::move(readRegularFile(path, maxBytes).bytes);
}

namespace {

// ".<name>.XXXXXX.tmp", as mkstemps makes it for `name`.
bool isOwnTemporary(std::string_view candidate, std::string_view name) {
    constexpr std::size_t UNIQUE = 6;
    constexpr std::string_view TAIL = ".tmp";
    // The exact length comes first, so the indexing and substr calls below stay in range. For
    // "save.dat" it is 1 + 8 + 1 + 6 + 4 = 20, as in ".save.dat.a1B2c3.tmp".
    if (candidate.size() != 1 + name.size() + 1 + UNIQUE + TAIL.size()) return false;
    if (candidate[0] != '.' || candidate.substr(1, name.size()) != name || candidate[1 + name.size()] != '.') return false;
    if (!candidate.ends_with(TAIL)) return false;
    const std::string_view unique = candidate.substr(2 + name.size(), UNIQUE);
    return std::all_of(unique.begin(), unique.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
    });
}

}  // namespace

int removeStaleTemporaries(const fs::path& path, std::chrono::seconds olderThan) {
    const fs::path folder = path.has_parent_path() ? path.parent_path() : fs::path(".");
    const std::string name = path.filename().string();
    const auto now = std::chrono::system_clock::now();
    int removed = 0;
    std::error_code ec;
    for (auto it = fs::directory_iterator(folder, ec); !ec && it != fs::directory_iterator(); it.increment(ec)) {
        const fs::path candidate = it->path();
        if (!isOwnTemporary(candidate.filename().string(), name)) continue;
        struct stat before {};
        // lstat looks at the entry itself, so a symbolic link with a matching name is passed over
        // rather than followed.
        if (::lstat(candidate.c_str(), &before) != 0 || !S_ISREG(before.st_mode)) continue;
        const auto modified = std::chrono::system_clock::time_point(std::chrono::seconds(before.st_mtime));
        // A modification time in the future gives a negative age, which also counts as too young
        // when olderThan is zero or more.
        if (now - modified < olderThan) continue;  // perhaps another writer's, still at work
        const int fd = ::open(candidate.c_str(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
        if (fd < 0) continue;
        const FdCloser closer{fd};
        // A writer holds its temporary locked until it is renamed: a free lock means its
        // writer is gone (killed, or the machine went down).
        struct stat held {};
        if (::flock(fd, LOCK_EX | LOCK_NB) != 0 || ::fstat(fd, &held) != 0) continue;
        // The name may have passed to another file between lstat and open. Equal inode and device
        // show that the locked file is the one whose age was checked.
        if (held.st_ino != before.st_ino || held.st_dev != before.st_dev) continue;
        if (::unlink(candidate.c_str()) == 0) ++removed;
    }
    return removed;
}

bool writeFileAtomic(const fs::path& path, std::string_view bytes) {
    std::error_code ec;
    if (path.has_parent_path()) fs::create_directories(path.parent_path(), ec);
    // A hidden name of this write's own: folder walks skip it, and no other writer shares it.
    const fs::path folder = path.has_parent_path() ? path.parent_path() : fs::path(".");
    std::string pattern = (folder / ("." + path.filename().string() + ".XXXXXX.tmp")).string();
    // The 4 is the length of ".tmp", which mkstemps must leave alone. It writes the unique letters
    // into pattern itself, which then holds the real name. A change to this form must be matched
    // in isOwnTemporary.
    int fd = ::mkstemps(pattern.data(), 4);
    if (fd < 0) {
        log("Could not write " + path.string() + " (" + std::strerror(errno) + ")");
        return false;
    }
    const fs::path tmp(pattern);
    // Held until the rename, so a later writer can tell a live temporary from a stale one.
    (void)::flock(fd, LOCK_EX);
    (void)::fchmod(fd, 0644);
    const char* p = bytes.data();
    std::size_t left = bytes.size();
    int err = 0;
    while (left > 0) {
        const ssize_t n = ::write(fd, p, left);
        if (n < 0 && errno == EINTR) continue;
        // A write that returns 0 is treated as an I/O error; otherwise the loop could spin without
        // progress. A short write just moves on to the remaining bytes.
        if (n <= 0) {
            err = n < 0 ? errno : EIO;
            break;
        }
        p += n;
        left -= static_cast<std::size_t>(n);
    }
    // Flushed before the rename, so the final name is not given to contents that have not yet
    // reached the disk.
    if (err == 0 && ::fsync(fd) != 0) err = errno;
    // Renamed while still open and locked; closing first would leave an unlocked temporary.
    if (err == 0) {
        // The temporary is in the target's own folder, so the rename replaces the old file in one
        // step instead of copying between file systems.
        fs::rename(tmp, path, ec);
        if (ec) err = ec.value();
    }
    // The cause is already kept in err, so ec can be reused here without changing what gets
    // logged.
    if (err != 0) fs::remove(tmp, ec);
    if (::close(fd) != 0 && err == 0) err = errno;
    if (err != 0) {
        log("Could not write " + path.string() + " (" + std::strerror(err) + ")");
        return false;
    }
    // Writes cut short by a kill leave their temporaries; the next good write clears them.
    (void)removeStaleTemporaries(path, STALE_TEMPORARY_AGE);
    return true;
}

bool fileExists(const fs::path& path) {
    std::error_code ec;
    return fs::is_regular_file(path, ec);
}

// False both when nothing was there and when removal failed. An empty folder is removed too.
bool removeFile(const fs::path& path) {
    std::error_code ec;
    return fs::remove(path, ec);
}

// The extension is compared exactly, dot and case included, so ".dat" does not match "a.DAT". A
// missing folder gives an empty list, and an error during the walk ends it with what was found so
// far.
std::vector<fs::path> listFiles(const fs::path& dir, std::string_view extension, bool recursive) {
    std::vector<fs::path> out;
    std::error_code ec;
    if (!fs::is_directory(dir, ec)) return out;
    auto take = [&](const fs::directory_entry& e) {
        if (!e.is_regular_file(ec)) return;
        if (extension.empty() || e.path().extension() == extension) out.push_back(e.path());
    };
    if (recursive) {
        for (auto it = fs::recursive_directory_iterator(dir, ec); !ec && it != fs::recursive_directory_iterator();
             it.increment(ec))
            take(*it);
    } else {
        for (auto it = fs::directory_iterator(dir, ec); !ec && it != fs::directory_iterator(); it.increment(ec))
            take(*it);
    }
    // Directory order is unspecified; sorting makes the result repeatable.
    std::sort(out.begin(), out.end());
    return out;
}

// Judges the text alone and never touches the disk, so symbolic links are not considered. Whole
// components are compared: "a..b" passes, while "a/../b" is refused even though it would end up
// inside the folder.
bool isSafeRelativePath(std::string_view relative) {
    if (relative.empty()) return false;
    // The system calls take null-terminated strings, so an embedded null would make them see a
    // shorter path than the one checked here.
    if (relative.find('\0') != std::string_view::npos) return false;
    if (relative.find('\\') != std::string_view::npos) return false;
    fs::path p(relative);
    if (p.is_absolute() || p.has_root_name() || p.has_root_directory()) return false;
    for (const auto& part : p)
        if (part == "..") return false;
    return true;
}

}  // namespace engine
