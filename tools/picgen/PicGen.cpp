// Driver of the picture generator: collects the jobs of every registered kind, draws them on a
// few threads and writes each PNG only when its bytes changed.
//
// Usage: picgen OUTPUT_DIR RESOURCES_DIR [--kind NAME]... [--list] [--sheets DIR]
//
// --sheets DIR also writes contact sheets of every icon into DIR: icons.png with all of them and
// icons_<family>.png per icon folder, each icon with its name under it.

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

// The map is built on first use, so a registrar that runs during static initialisation finds it
// ready whatever the order of the source files. Its sorted keys also fix the order in which kinds
// run.
std::map<std::string, KindFn>& registry() {
    static std::map<std::string, KindFn> r;
    return r;
}

// Accepts a path below the output folder, with forward slashes, and refuses empty, "." and ".."
// parts, so "a//b" and "a/../b" both fail.
bool safeRelative(std::string_view p) {
    if (p.empty() || p.front() == '/' || p.find('\\') != std::string_view::npos) return false;
    std::size_t start = 0;
    // The <= lets a trailing slash produce one last empty part: for "a/" the second round starts
    // at 2, the size, and the path is refused.
    while (start <= p.size()) {
        std::size_t end = p.find('/', start);
        if (end == std::string_view::npos) end = p.size();
        std::string_view part = p.substr(start, end - start);
        if (part.empty() || part == "." || part == "..") return false;
        start = end + 1;
    }
    return true;
}

// Cairo hands over the PNG in pieces, so each call appends to the string behind closure.
cairo_status_t appendBytes(void* closure, const unsigned char* data, unsigned int length) {
    static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
    return CAIRO_STATUS_SUCCESS;
}

// A file that cannot be opened reads as empty text, so callers that must tell the two apart have
// to check first.
std::string readAll(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    if (!in) return {};
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The caller owns the returned surface and must destroy it. The canvas starts fully transparent,
// and a job with no draw function stays that way.
cairo_surface_t* draw(const Job& job) {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, job.width, job.height);
    cairo_t* cr = cairo_create(surface);
    cairo_set_antialias(cr, CAIRO_ANTIALIAS_GOOD);
    {
        Painter painter(cr, job.width, job.height);
        if (job.draw) job.draw(painter);
    }
    cairo_destroy(cr);
    cairo_surface_flush(surface);
    return surface;
}

// 0 unchanged, 1 written, -1 failed.
int render(const Job& job, const fs::path& outDir) {
    cairo_surface_t* surface = draw(job);
    std::string png;
    // Encodes into memory first, so the bytes can be compared with the file on disk before
    // anything is written.
    const auto status = cairo_surface_write_to_png_stream(surface, appendBytes, &png);
    cairo_surface_destroy(surface);
    if (status != CAIRO_STATUS_SUCCESS) {
        std::cerr << "picgen: cannot encode " << job.path << "\n";
        return -1;
    }
    const fs::path target = outDir / fs::path(job.path);
    std::error_code ec;
    // An identical picture is left untouched and keeps its modification time.
    if (fs::is_regular_file(target, ec) && readAll(target) == png) return 0;
    // An error here is not checked, because opening the temporary file below then fails and
    // reports it.
    fs::create_directories(target.parent_path(), ec);
    // The temporary file sits beside its target, so the rename stays on one file system and the
    // picture appears under its final name in one step.
    fs::path tmp = target;
    tmp += ".tmp";
    {
        // The block closes the stream before the rename below.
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

// A grid of icons on a dark cloth, each shown at `cell` pixels with its file name beneath.
bool writeSheet(const std::vector<const Job*>& icons, const fs::path& target, const std::string& title,
                bool framed = false) {
    constexpr int cell = 72, caption = 14, pad = 8;
    // At least one column, so an empty list does not divide by zero in the row count.
    const int columns = std::min<int>(16, std::max<int>(1, static_cast<int>(icons.size())));
    // Rounds up: 20 icons fill 16 columns and need (20 + 15) / 16 = 2 rows, which makes a sheet
    // 1288 by 230 pixels.
    const int rows = (static_cast<int>(icons.size()) + columns - 1) / columns;
    const int w = columns * (cell + pad) + pad, h = 34 + rows * (cell + caption + pad) + pad;
    cairo_surface_t* sheet = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    cairo_t* cr = cairo_create(sheet);
    cairo_set_source_rgb(cr, 0.12, 0.1, 0.09);
    cairo_paint(cr);
    cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cr, 18);
    cairo_set_source_rgb(cr, 0.95, 0.85, 0.6);
    cairo_move_to(cr, pad, 24);
    cairo_show_text(cr, title.c_str());
    cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, 9);
    for (std::size_t i = 0; i < icons.size(); ++i) {
        const Job& job = *icons[i];
        // Column from the remainder, row from the whole division: icon 17 lands in column 1 of row
        // 1, at x = 88 and y = 128.
        const double x = pad + static_cast<double>(i % columns) * (cell + pad);
        const double y = 34 + static_cast<double>(i / columns) * (cell + caption + pad);
        // Draws the job afresh instead of loading its PNG, so a sheet does not depend on what is
        // on disk.
        cairo_surface_t* icon = draw(job);
        // The smaller ratio fits the whole picture without distortion: 144 by 72 scales by 0.5 to
        // 72 by 36 and is then moved down 18 to sit in the middle. Small pictures are enlarged the
        // same way.
        const double scale = std::min(static_cast<double>(cell) / job.width, static_cast<double>(cell) / job.height);
        cairo_save(cr);
        cairo_translate(cr, x + (cell - job.width * scale) / 2, y + (cell - job.height * scale) / 2);
        cairo_scale(cr, scale, scale);
        cairo_set_source_surface(cr, icon, 0, 0);
        cairo_paint(cr);
        if (framed) {  // the picture's own edges, to see that nothing is cut by them
            cairo_rectangle(cr, 0, 0, job.width, job.height);
            cairo_set_source_rgba(cr, 0.5, 0.7, 1.0, 0.5);
            // Undoes the scale, so the frame is one sheet pixel wide for any picture size.
            cairo_set_line_width(cr, 1.0 / scale);
            cairo_stroke(cr);
        }
        cairo_restore(cr);
        cairo_surface_destroy(icon);
        std::string name = fs::path(job.path).stem().string();
        if (name.starts_with("icon_")) name = name.substr(5);
        // Longer names become 13 characters and a "~", 14 in all.
        if (name.size() > 14) name = name.substr(0, 13) + "~";
        cairo_text_extents_t ext;
        cairo_text_extents(cr, name.c_str(), &ext);
        cairo_set_source_rgb(cr, 0.85, 0.8, 0.72);
        cairo_move_to(cr, x + (cell - ext.width) / 2 - ext.x_bearing, y + cell + 11);
        cairo_show_text(cr, name.c_str());
    }
    cairo_destroy(cr);
    std::error_code ec;
    fs::create_directories(target.parent_path(), ec);
    const bool ok = cairo_surface_write_to_png(sheet, target.string().c_str()) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(sheet);
    if (!ok) std::cerr << "picgen: cannot write " << target << "\n";
    return ok;
}

// Every icon the game can show: the pictures under graphics/ui/icons/, by folder.
bool writeSheets(const std::vector<Job>& jobs, const fs::path& dir) {
    const std::string root = "graphics/ui/icons/";
    std::map<std::string, std::vector<const Job*>> families;
    std::vector<const Job*> all;
    for (const Job& job : jobs) {
        if (!job.path.starts_with(root)) continue;
        const std::string rest = job.path.substr(root.size());
        const auto slash = rest.find('/');
        // The first folder below the root names the family; a picture lying directly in the root
        // goes to "general".
        families[slash == std::string::npos ? "general" : rest.substr(0, slash)].push_back(&job);
    }
    for (auto& [family, list] : families) {
        std::sort(list.begin(), list.end(), [](const Job* a, const Job* b) { return a->path < b->path; });
        // The map is walked in name order, so the combined sheet runs family by family, each
        // sorted by path.
        all.insert(all.end(), list.begin(), list.end());
    }
    bool ok = true;
    // Each writeSheet call stands before "&& ok", so one failed sheet does not stop the rest from
    // being written.
    for (const auto& [family, list] : families)
        ok = writeSheet(list, dir / ("icons_" + family + ".png"), "Icons: " + family + " (" + std::to_string(list.size()) + ")") && ok;
    ok = writeSheet(all, dir / "icons.png", "Every icon (" + std::to_string(all.size()) + ")") && ok;
    // The creation page's pictures and the portraits, framed by their edges.
    std::vector<std::pair<std::string, std::string>> folders = {
        {"portraits_champions", "champions/corvalon3/"},
        {"portraits_keepers", "graphics/shopkeepers/corvalon3/"},
        {"portraits_keepers_classic", "graphics/shopkeepers/corvalon3_retro/"}};
    // Two sets by three parts add six folders, such as "creation_gladiator_hair" for
    // "graphics/gladiator/hair/".
    for (const std::string set : {"gladiator", "gladiator_classic"})
        for (const std::string part : {"hair", "beard", "features"})
            folders.emplace_back("creation_" + set + "_" + part, "graphics/" + set + "/" + part + "/");
    for (const auto& [sheet, folder] : folders) {
        {
            std::vector<const Job*> list;
            for (const Job& job : jobs)
                if (job.path.starts_with(folder)) list.push_back(&job);
            std::sort(list.begin(), list.end(), [](const Job* a, const Job* b) {
                // Shorter paths come first, so unpadded numbers sort by value: "9.png" before
                // "10.png".
                return a->path.size() != b->path.size() ? a->path.size() < b->path.size() : a->path < b->path;
            });
            // A folder without pictures gets no sheet, unlike the full icon sheet above, which is
            // written even when empty.
            if (!list.empty())
                ok = writeSheet(list, dir / (sheet + ".png"), sheet + " (" + std::to_string(list.size()) + ")", true) && ok;
        }
    }
    return ok;
}

}  // namespace

// Registering a name again replaces the earlier function.
KindRegistrar::KindRegistrar(const char* name, KindFn make) { registry()[name] = make; }

std::vector<Kind> kinds() {
    std::vector<Kind> out;
    for (const auto& [name, fn] : registry()) out.push_back({name, fn});
    return out;
}

void Context::add(std::string path, int width, int height, DrawFn draw) {
    // Sizes are raised to at least 1, which the scale division in writeSheet relies on.
    jobs_.push_back({std::move(path), std::max(1, width), std::max(1, height), std::move(draw)});
}

const nlohmann::json& Context::gameData() {
    if (!gameDataRead_) {
        // Set before the read, so a missing or broken file is tried and reported just once.
        gameDataRead_ = true;
        const std::string text = readAll(resources_ / "corvalon3" / "corvalon3_data.json");
        // With exceptions turned off, bad JSON comes back as a discarded value. A missing file
        // reads as empty text and ends the same way.
        gameData_ = nlohmann::json::parse(text, nullptr, false);
        if (gameData_.is_discarded() || !gameData_.is_object()) {
            std::cerr << "picgen: the game-data file is missing or broken; item pictures skipped\n";
            // Callers then get an empty object and can look up keys without a check of their own.
            gameData_ = nlohmann::json::object();
        }
    }
    return gameData_;
}

}  // namespace picgen

int main(int argc, char** argv) {
    if (argc < 3) {
        std::cerr << "usage: picgen OUTPUT_DIR RESOURCES_DIR [--kind NAME]... [--list] [--sheets DIR]\n";
        return 2;
    }
    const fs::path outDir = argv[1];
    std::set<std::string> only;
    bool list = false;
    fs::path sheets;
    for (int i = 3; i < argc; ++i) {
        std::string a = argv[i];
        if (a == "--list") list = true;
        else if (a == "--sheets" && i + 1 < argc) sheets = argv[++i];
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
        // Marks where this kind's jobs begin, so the loop below checks and assigns just those.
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
    // Stops only after every kind has been checked, so one run reports all the bad paths, and
    // before any picture is written.
    if (!ok) return 1;
    if (list) {
        for (const auto& [path, kind] : owner) std::cout << kind << " " << path << "\n";
        return 0;
    }

    auto& jobs = ctx.jobs();
    std::atomic<std::size_t> nextJob{0};
    std::atomic<int> written{0};
    std::atomic<bool> failed{false};
    // hardware_concurrency() may return 0 when the count is unknown, which becomes 1; a 16-thread
    // machine uses 4.
    const unsigned threads = std::clamp(std::thread::hardware_concurrency(), 1u, 4u);
    std::vector<std::thread> pool;
    for (unsigned t = 0; t < threads; ++t) {
        pool.emplace_back([&] {
            // The atomic counter hands each index to one thread. The job list no longer changes
            // here, and main has refused duplicate paths, so no two threads write the same target.
            for (std::size_t i = nextJob++; i < jobs.size(); i = nextJob++) {
                const int r = picgen::render(jobs[i], outDir);
                if (r < 0) failed = true;
                if (r > 0) ++written;
            }
        });
    }
    // All pictures must be finished before the count and the failure flag are reported.
    for (auto& th : pool) th.join();

    // The list of everything made, for tests and for anyone asking what exists.
    std::string manifest;
    // owner is sorted by path, so the text does not depend on thread timing or the order of kinds.
    for (const auto& [path, kind] : owner) manifest += path + "\n";
    const fs::path manifestPath = outDir / "picgen_manifest.txt";
    // A run limited by --kind knows only part of the pictures, so it leaves the full list alone.
    if (only.empty() && picgen::readAll(manifestPath) != manifest) {
        std::ofstream(manifestPath, std::ios::binary | std::ios::trunc) << manifest;
    }
    if (!sheets.empty() && !picgen::writeSheets(jobs, sheets)) failed = true;
    std::cout << "picgen: " << jobs.size() << " pictures, " << written << " written\n";
    // Exit code 1 means a bad path, picture or sheet, and 2 above means wrong arguments.
    return failed ? 1 : 0;
}
