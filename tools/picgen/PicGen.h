#pragma once

// The picture generator: every picture the game names is drawn here from vector shapes with
// Cairo, at build time, into the build's generated folder. Same input, same bytes, every run.
//
// A kind of picture lives in a file of its own under kinds/ and registers itself:
//
//   namespace {
//   void makeIcons(picgen::Context& ctx) {
//       ctx.add("graphics/ui/icons/icon_star.png", 64, 64, [](picgen::Painter& p) {
//           p.fill(p.star(32, 32, 28, 12, 5), picgen::rgb(0xf0c020));
//       });
//   }
//   }  // namespace
//   PICGEN_KIND("icons", makeIcons);
//
// A kind only lists its pictures (path, size, drawing); the driver draws them on several
// threads and writes a file only when its bytes changed, so an unchanged picture keeps its
// date. Drawing functions must not share mutable state.

#include "tools/picgen/Painter.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace picgen {

using DrawFn = std::function<void(Painter&)>;

struct Job {
    std::string path;  // relative to the output folder, '/' separated
    int width = 0;
    int height = 0;
    DrawFn draw;
};

// What a kind sees: the game's data tables and the list it adds its pictures to.
class Context {
public:
    Context(std::filesystem::path resources) : resources_(std::move(resources)) {}

    void add(std::string path, int width, int height, DrawFn draw);
    // resources/corvalon3/corvalon3_data.json, read on first use (an empty object when absent).
    [[nodiscard]] const nlohmann::json& gameData();
    [[nodiscard]] const std::filesystem::path& resources() const { return resources_; }

    [[nodiscard]] std::vector<Job>& jobs() { return jobs_; }

private:
    std::filesystem::path resources_;
    nlohmann::json gameData_;
    bool gameDataRead_ = false;
    std::vector<Job> jobs_;
};

using KindFn = void (*)(Context&);

struct Kind {
    std::string name;
    KindFn make = nullptr;
};

// Every registered kind, sorted by name so the order never depends on link order.
[[nodiscard]] std::vector<Kind> kinds();

struct KindRegistrar {
    KindRegistrar(const char* name, KindFn make);
};

}  // namespace picgen

#define PICGEN_CONCAT2(a, b) a##b
#define PICGEN_CONCAT(a, b) PICGEN_CONCAT2(a, b)
#define PICGEN_KIND(name, fn) \
    static const ::picgen::KindRegistrar PICGEN_CONCAT(picgenKind_, __LINE__){name, fn}
