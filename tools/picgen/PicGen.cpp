// Driver of the picture generator: collects the jobs of every registered kind, draws them on a
// few threads and writes each PNG only when its bytes changed.
//
// Usage: picgen OUTPUT_DIR RESOURCES_DIR [--kind NAME]... [--list]

#include "tools/picgen/PicGen.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <iterator>
#include <map>
#include <mutex>
#include <set>
#include <thread>

namespace fs = std::filesystem;

namespace picgen {

namespace {

std::map<std::string, KindFn>& registry() {
    static std::map<std::string, KindFn> r;
    return r;
}

bool safeRelative(std::string_view p) {
    if (p.empty() || p.front() == '/' || p.find('\\') != std::string_view::npos) return false;
    std::size_t start = 0;
    while (start <= p.size()) {
        std::size_t end = p.find('/', start);
        if (end == std::string_view::npos) end = p.size();
        std::string_view part = p.substr(start, end - start);
        if (part.empty() || part == "." || part == "..") return false;
        start = end + 1;
    }
    return true;
}

cairo_status_t appendBytes(void* closure, const unsigned char* data, unsigned int length) {
    static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
    return CAIRO_STATUS_SUCCESS;
}

std::string readAll(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    if (!in) return {};
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// 0 unchanged, 1 written, -1 failed.
int render(const Job& job, const fs::path& outDir) {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, job.width, job.height);
    cairo_t* cr = cairo_create(surface);
    cairo_set_antialias(cr, CAIRO_ANTIALIAS_GOOD);
    {
        Painter painter(cr, job.width, job.height);
        if (job.draw) job.draw(painter);
    }
    cairo_destroy(cr);
    cairo_surface_flush(surface);
    std::string png;
    const auto status = cairo_surface_write_to_png_stream(surface, appendBytes, &png);
    cairo_surface_destroy(surface);
    if (status != CAIRO_STATUS_SUCCESS) {
        std::cerr << "picgen: cannot encode " << job.path << "\n";
        return -1;
    }
    const fs::path target = outDir / fs::path(job.path);
    std::error_code ec;
    if (fs::is_regular_file(target, ec) && readAll(target) == png) return 0;
    fs::create_directories(target.parent_path(), ec);
    fs::path tmp = target;
    tmp += ".tmp";
    {
        std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
        out.write(png.data(), static_cast<std::streamsize>(png.size()));
        if (!out) {
            std::cerr << "picgen: cannot write " << tmp << "\n";
            return -1;
        }
    }
    fs::rename(tmp, target, ec);
    if (ec) {
        std::cerr << "picgen: cannot write " << target << ": " << ec.message() << "\n";
        return -1;
    }
    return 1;
}

}  // namespace

KindRegistrar::KindRegistrar(const char* name, KindFn make) { registry()[name] = make; }

std::vector<Kind> kinds() {
    std::vector<Kind> out;
    for (const auto& [name, fn] : registry()) out.push_back({name, fn});
    return out;
}

void Context::add(std::string path, int width, int height, DrawFn draw) {
    jobs_.push_back({std::move(path), std::max(1, width), std::max(1, height), std::move(draw)});
}

const nlohmann::json& Context::gameData() {
    if (!gameDataRead_) {
        gameDataRead_ = true;
        const std::string text = readAll(resources_ / "corvalon3" / "corvalon3_data.json");
        gameData_ = nlohmann::json::parse(text, nullptr, false);
        if (gameData_.is_discarded() || !gameData_.is_object()) {
            std::cerr << "picgen: the game-data file is missing or broken; item pictures skipped\n";
            gameData_ = nlohmann::json::object();
        }
    }
    return gameData_;
}

}  // namespace picgen

int main(int argc, char** argv) {
    if (argc < 3) {
        std::cerr << "usage: picgen OUTPUT_DIR RESOURCES_DIR [--kind NAME]... [--list]\n";
        return 2;
    }
    const fs::path outDir = argv[1];
    std::set<std::string> only;
    bool list = false;
    for (int i = 3; i < argc; ++i) {
        std::string a = argv[i];
        if (a == "--list") list = true;
        else if (a == "--kind" && i + 1 < argc) only.insert(argv[++i]);
        else {
            std::cerr << "picgen: unknown argument " << a << "\n";
            return 2;
        }
    }

    picgen::Context ctx(argv[2]);
    std::map<std::string, std::string> owner;  // path -> kind, to refuse two kinds on one file
    bool ok = true;
    for (const auto& kind : picgen::kinds()) {
        if (!only.empty() && !only.contains(kind.name)) continue;
        const std::size_t before = ctx.jobs().size();
        kind.make(ctx);
        for (std::size_t i = before; i < ctx.jobs().size(); ++i) {
            const auto& path = ctx.jobs()[i].path;
            if (!picgen::safeRelative(path)) {
                std::cerr << "picgen: kind " << kind.name << " names an unsafe path: " << path << "\n";
                ok = false;
            } else if (auto [it, fresh] = owner.emplace(path, kind.name); !fresh) {
                std::cerr << "picgen: " << path << " is made by both " << it->second << " and " << kind.name << "\n";
                ok = false;
            }
        }
    }
    if (!ok) return 1;
    if (list) {
        for (const auto& [path, kind] : owner) std::cout << kind << " " << path << "\n";
        return 0;
    }

    auto& jobs = ctx.jobs();
    std::atomic<std::size_t> nextJob{0};
    std::atomic<int> written{0};
    std::atomic<bool> failed{false};
    const unsigned threads = std::clamp(std::thread::hardware_concurrency(), 1u, 4u);
    std::vector<std::thread> pool;
    for (unsigned t = 0; t < threads; ++t) {
        pool.emplace_back([&] {
            for (std::size_t i = nextJob++; i < jobs.size(); i = nextJob++) {
                const int r = picgen::render(jobs[i], outDir);
                if (r < 0) failed = true;
                if (r > 0) ++written;
            }
        });
    }
    for (auto& th : pool) th.join();

    // The list of everything made, for tests and for anyone asking what exists.
    std::string manifest;
    for (const auto& [path, kind] : owner) manifest += path + "\n";
    const fs::path manifestPath = outDir / "picgen_manifest.txt";
    if (only.empty() && picgen::readAll(manifestPath) != manifest) {
        std::ofstream(manifestPath, std::ios::binary | std::ios::trunc) << manifest;
    }
    std::cout << "picgen: " << jobs.size() << " pictures, " << written << " written\n";
    return failed ? 1 : 0;
}
