#pragma once

// A thin layer over a Cairo context for the generator's kinds: colours, paths and fills that
// read like a drawing recipe. The Cairo context stays reachable for anything not wrapped.

#include <cairo.h>

#include <cstdint>
#include <initializer_list>
#include <string_view>
#include <utility>

namespace picgen {

struct Rgba {
    double r = 1, g = 1, b = 1, a = 1;
    [[nodiscard]] Rgba alpha(double na) const { return {r, g, b, na}; }
    // Towards white (t > 0) or black (t < 0), t in -1..1.
    [[nodiscard]] Rgba shade(double t) const;
    [[nodiscard]] Rgba mix(const Rgba& o, double t) const;
};

// 0xRRGGBB.
[[nodiscard]] Rgba rgb(std::uint32_t hex, double a = 1.0);
[[nodiscard]] Rgba grey(double level, double a = 1.0);

// Deterministic numbers from a text (a picture's path) and a counter.
class Rng {
public:
    explicit Rng(std::string_view seedText);
    explicit Rng(std::uint64_t seed) : state_(seed) {}
    [[nodiscard]] std::uint64_t next();
    // Uniform in [lo, hi).
    [[nodiscard]] double real(double lo, double hi);
    // Uniform in [lo, hi], both included.
    [[nodiscard]] int whole(int lo, int hi);

private:
    std::uint64_t state_;
};

struct Pt {
    double x = 0, y = 0;
};

class Painter {
public:
    Painter(cairo_t* cr, int width, int height) : cr_(cr), width_(width), height_(height) {}

    [[nodiscard]] cairo_t* cr() const { return cr_; }
    [[nodiscard]] int width() const { return width_; }
    [[nodiscard]] int height() const { return height_; }

    // Paths (each starts a new path).
    Painter& rect(double x, double y, double w, double h);
    Painter& roundRect(double x, double y, double w, double h, double radius);
    Painter& ellipse(double cx, double cy, double rx, double ry);
    Painter& polygon(std::initializer_list<Pt> points);
    Painter& polygon(const Pt* points, std::size_t count);
    // A smooth closed shape through the points (Catmull-Rom turned into curves).
    Painter& blob(const Pt* points, std::size_t count);
    Painter& blob(std::initializer_list<Pt> points);
    Painter& star(double cx, double cy, double outer, double inner, int spikes);
    // An open line through the points (stroke it).
    Painter& line(std::initializer_list<Pt> points);

    // Paint the current path. `keep` leaves it for an outline after the fill.
    Painter& fill(Rgba c, bool keep = false);
    // Fill with a vertical gradient from top colour to bottom colour across [y0, y1].
    Painter& fillVertical(Rgba top, Rgba bottom, double y0, double y1, bool keep = false);
    Painter& fillRadial(Rgba inner, Rgba outer, double cx, double cy, double radius, bool keep = false);
    Painter& stroke(Rgba c, double width);

    // Fill, then a darker outline of the same shape: the look of every part.
    Painter& fillOutlined(Rgba c, double outline = 3.0, double darken = -0.55);

    // Transform stack.
    Painter& save();
    Painter& restore();
    Painter& translate(double x, double y);
    Painter& rotate(double radians);
    Painter& scale(double sx, double sy);
    // Restricts drawing to the current path until restore().
    Painter& clip();

    // Short text (labels on icons), centred on a point; DejaVu Sans via Cairo's toy API.
    Painter& text(std::string_view s, double cx, double cy, double size, Rgba c, bool bold = true);

private:
    cairo_t* cr_;
    int width_;
    int height_;
};

}  // namespace picgen
