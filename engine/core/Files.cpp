#include "engine/core/Files.h"

#include "engine/core/Log.h"

#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <system_error>

#include <fcntl.h>
#include <unistd.h>

namespace engine {

namespace {

fs::path& dataOverride() {
    static fs::path p;
    return p;
}

fs::path defaultDataDir() {
    if (const char* env = std::getenv("CORVALON3_DATA_DIR"); env && *env) return fs::path(env);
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

fs::path executableDir() {
    std::error_code ec;
    auto exe = fs::read_symlink("/proc/self/exe", ec);
    return ec ? fs::path() : exe.parent_path();
}

}  // namespace

fs::path dataDir() {
    fs::path dir = dataOverride().empty() ? defaultDataDir() : dataOverride();
    std::error_code ec;
    fs::create_directories(dir, ec);
    return dir;
}

void setDataDirOverride(const fs::path& dir) { dataOverride() = dir; }

fs::path resourcesDir() {
    static const fs::path dir = [] {
        if (const char* env = std::getenv("CORVALON3_RESOURCES"); env && *env) return fs::path(env);
        std::error_code ec;
        auto beside = executableDir() / "resources";
        if (fs::is_directory(beside / "translations", ec)) return beside;
        return fs::path(CORVALON3_RESOURCE_DIR);
    }();
    return dir;
}

fs::path resourcePath(std::string_view relative) { return resourcesDir() / fs::path(relative); }

fs::path generatedDir() {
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
    fs::path own = resourcePath(relative);
    std::error_code ec;
    if (fs::is_regular_file(own, ec)) return own;
    fs::path made = generatedDir() / fs::path(relative);
    if (fs::is_regular_file(made, ec)) return made;
    return own;
}

std::optional<std::string> readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::string data((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) return std::nullopt;
    return data;
}

bool writeFileAtomic(const fs::path& path, std::string_view bytes) {
    std::error_code ec;
    if (path.has_parent_path()) fs::create_directories(path.parent_path(), ec);
    fs::path tmp = path;
    tmp += ".tmp";
    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0) {
        log("Could not write " + path.string());
        return false;
    }
    const char* p = bytes.data();
    std::size_t left = bytes.size();
    bool ok = true;
    while (left > 0) {
        ssize_t n = ::write(fd, p, left);
        if (n <= 0) {
            ok = false;
            break;
        }
        p += n;
        left -= static_cast<std::size_t>(n);
    }
    if (ok && ::fsync(fd) != 0) ok = false;
    if (::close(fd) != 0) ok = false;
    if (!ok) {
        fs::remove(tmp, ec);
        log("Could not write " + path.string());
        return false;
    }
    fs::rename(tmp, path, ec);
    if (ec) {
        fs::remove(tmp, ec);
        log("Could not write " + path.string());
        return false;
    }
    return true;
}

bool fileExists(const fs::path& path) {
    std::error_code ec;
    return fs::is_regular_file(path, ec);
}

bool removeFile(const fs::path& path) {
    std::error_code ec;
    return fs::remove(path, ec);
}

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
    std::sort(out.begin(), out.end());
    return out;
}

bool isSafeRelativePath(std::string_view relative) {
    if (relative.empty()) return false;
    if (relative.find('\0') != std::string_view::npos) return false;
    if (relative.find('\\') != std::string_view::npos) return false;
    fs::path p(relative);
    if (p.is_absolute() || p.has_root_name() || p.has_root_directory()) return false;
    for (const auto& part : p)
        if (part == "..") return false;
    return true;
}

}  // namespace engine
