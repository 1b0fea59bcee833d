/*
 * Wraps a borrowed Cairo context in chainable drawing calls and adds the colour arithmetic and
 * repeatable random numbers that go with them. A path method replaces the context's current path,
 * and a fill, stroke or clip then uses it up, unless a fill is told to keep it. Colour, path,
 * transform and clip all live in the Cairo context, so the order of calls matters: path first,
 * then paint. Shapes are laid down under the transform in force when the path method runs, while
 * pen width and gradient coordinates follow the transform at painting time.
 */
#include "tools/picgen/Painter.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace picgen {

// Moves each channel a share of the way to 1 or 0 and leaves alpha alone: 0.2 at t = 0.5 becomes
// 0.6, and 0.8 at t = -0.55 becomes 0.36.
Rgba Rgba::shade(double t) const {
    t = std::clamp(t, -1.0, 1.0);
    if (t >= 0) return {r + (1 - r) * t, g + (1 - g) * t, b + (1 - b) * t, a};
    return {r * (1 + t), g * (1 + t), b * (1 + t), a};
}

// Blends alpha as well as colour. t is not clamped, so values outside 0..1 run past the two
// colours.
Rgba Rgba::mix(const Rgba& o, double t) const {
    return {r + (o.r - r) * t, g + (o.g - g) * t, b + (o.b - b) * t, a + (o.a - a) * t};
}

Rgba rgb(std::uint32_t hex, double a) {
    return {((hex >> 16) & 0xff) / 255.0, ((hex >> 8) & 0xff) / 255.0, (hex & 0xff) / 255.0, a};
}

Rgba grey(double level, double a) { return {level, level, level, a}; }

Rng::Rng(std::string_view seedText) {
    std::uint64_t h = 1469598103934665603ull;  // FNV-1a
    // The unsigned type keeps bytes above 127 from being sign-extended into the hash, so a seed
    // text gives the same numbers whether plain char is signed or not.
    for (unsigned char c : seedText) {
        h ^= c;
        h *= 1099511628211ull;
    }
    state_ = h;
}

std::uint64_t Rng::next() {  // splitmix64
    // Only the counter is stored. The scrambling below works on the copy z, so it never feeds back
    // into the sequence.
    std::uint64_t z = (state_ += 0x9e3779b97f4a7c15ull);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
    return z ^ (z >> 31);
}

double Rng::real(double lo, double hi) {
    // The top 53 bits, as many as a double holds exactly, are divided by 2^53 to give a value in
    // [0, 1). A shifted value of 2^52 gives 0.5, so real(10, 20) returns 15.
    return lo + (hi - lo) * (static_cast<double>(next() >> 11) / 9007199254740992.0);
}

int Rng::whole(int lo, int hi) {
    // An empty or single-value range returns without drawing a number, so the calls after it see
    // an unshifted sequence.
    if (hi <= lo) return lo;
    return lo + static_cast<int>(next() % static_cast<std::uint64_t>(hi - lo + 1));
}

Painter& Painter::rect(double x, double y, double w, double h) {
    cairo_new_path(cr_);
    cairo_rectangle(cr_, x, y, w, h);
    return *this;
}

Painter& Painter::roundRect(double x, double y, double w, double h, double radius) {
    // Limits the corners to half the shorter side: a 10 by 4 box asked for radius 5 gets 2, and
    // its short ends become half circles.
    radius = std::min({radius, w / 2, h / 2});
    cairo_new_path(cr_);
    cairo_new_sub_path(cr_);
    // cairo_arc joins its start to the current point with a straight line, so these four corners
    // also draw the edges between them.
    cairo_arc(cr_, x + w - radius, y + radius, radius, -M_PI / 2, 0);
    cairo_arc(cr_, x + w - radius, y + h - radius, radius, 0, M_PI / 2);
    cairo_arc(cr_, x + radius, y + h - radius, radius, M_PI / 2, M_PI);
    cairo_arc(cr_, x + radius, y + radius, radius, M_PI, 3 * M_PI / 2);
    cairo_close_path(cr_);
    return *this;
}

Painter& Painter::ellipse(double cx, double cy, double rx, double ry) {
    cairo_new_path(cr_);
    // A zero scale would put the whole Cairo context into an error state, so a flat ellipse leaves
    // an empty path and the next fill paints nothing.
    if (rx <= 0 || ry <= 0) return *this;
    cairo_save(cr_);
    cairo_translate(cr_, cx, cy);
    cairo_scale(cr_, rx, ry);
    cairo_arc(cr_, 0, 0, 1, 0, 2 * M_PI);
    // The path survives the restore but the scale does not, so a later stroke keeps an even width
    // instead of being stretched with the ellipse.
    cairo_restore(cr_);
    cairo_close_path(cr_);
    return *this;
}

Painter& Painter::polygon(const Pt* pts, std::size_t n) {
    cairo_new_path(cr_);
    for (std::size_t i = 0; i < n; ++i) {
        if (i == 0) cairo_move_to(cr_, pts[i].x, pts[i].y);
        else cairo_line_to(cr_, pts[i].x, pts[i].y);
    }
    cairo_close_path(cr_);
    return *this;
}

Painter& Painter::polygon(std::initializer_list<Pt> points) { return polygon(points.begin(), points.size()); }

Painter& Painter::blob(const Pt* p, std::size_t n) {
    cairo_new_path(cr_);
    if (n < 3) return polygon(p, n);
    // Wraps an index round the ring of points. The extra + n is needed because % keeps the sign in
    // C++: for n = 5, index -1 becomes 4.
    auto at = [&](std::ptrdiff_t i) { return p[(i % static_cast<std::ptrdiff_t>(n) + n) % n]; };
    cairo_move_to(cr_, p[0].x, p[0].y);
    for (std::size_t i = 0; i < n; ++i) {
        const auto ii = static_cast<std::ptrdiff_t>(i);
        Pt p0 = at(ii - 1), p1 = at(ii), p2 = at(ii + 1), p3 = at(ii + 2);
        // Each handle is a sixth of the distance between the neighbours on either side. Adjoining
        // segments share that direction at their common point, so no corner shows there.
        cairo_curve_to(cr_, p1.x + (p2.x - p0.x) / 6, p1.y + (p2.y - p0.y) / 6, p2.x - (p3.x - p1.x) / 6,
                       p2.y - (p3.y - p1.y) / 6, p2.x, p2.y);
    }
    cairo_close_path(cr_);
    return *this;
}

Painter& Painter::blob(std::initializer_list<Pt> points) { return blob(points.begin(), points.size()); }

Painter& Painter::star(double cx, double cy, double outer, double inner, int spikes) {
    std::vector<Pt> pts;
    for (int i = 0; i < spikes * 2; ++i) {
        double r = (i % 2 == 0) ? outer : inner;
        // Starts straight up, as y grows downwards, and alternates the radii: 5 spikes make 10
        // points, 36 degrees apart.
        double a = -M_PI / 2 + i * M_PI / spikes;
        pts.push_back({cx + r * std::cos(a), cy + r * std::sin(a)});
    }
    return polygon(pts.data(), pts.size());
}

Painter& Painter::line(std::initializer_list<Pt> points) {
    cairo_new_path(cr_);
    bool first = true;
    for (const Pt& q : points) {
        if (first) cairo_move_to(cr_, q.x, q.y);
        else cairo_line_to(cr_, q.x, q.y);
        first = false;
    }
    return *this;
}

Painter& Painter::fill(Rgba c, bool keep) {
    cairo_set_source_rgba(cr_, c.r, c.g, c.b, c.a);
    if (keep) cairo_fill_preserve(cr_);
    else cairo_fill(cr_);
    return *this;
}

Painter& Painter::fillVertical(Rgba top, Rgba bottom, double y0, double y1, bool keep) {
    cairo_pattern_t* pat = cairo_pattern_create_linear(0, y0, 0, y1);
    cairo_pattern_add_color_stop_rgba(pat, 0, top.r, top.g, top.b, top.a);
    cairo_pattern_add_color_stop_rgba(pat, 1, bottom.r, bottom.g, bottom.b, bottom.a);
    cairo_set_source(cr_, pat);
    if (keep) cairo_fill_preserve(cr_);
    else cairo_fill(cr_);
    // The context holds its own reference to the pattern, so this drops only ours.
    cairo_pattern_destroy(pat);
    return *this;
}

Painter& Painter::fillRadial(Rgba inner, Rgba outer, double cx, double cy, double radius, bool keep) {
    cairo_pattern_t* pat = cairo_pattern_create_radial(cx, cy, 0, cx, cy, radius);
    cairo_pattern_add_color_stop_rgba(pat, 0, inner.r, inner.g, inner.b, inner.a);
    cairo_pattern_add_color_stop_rgba(pat, 1, outer.r, outer.g, outer.b, outer.a);
    cairo_set_source(cr_, pat);
    if (keep) cairo_fill_preserve(cr_);
    else cairo_fill(cr_);
    cairo_pattern_destroy(pat);
    return *this;
}

Painter& Painter::stroke(Rgba c, double width) {
    cairo_set_source_rgba(cr_, c.r, c.g, c.b, c.a);
    cairo_set_line_width(cr_, width);
    cairo_set_line_join(cr_, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr_, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr_);
    return *this;
}

Painter& Painter::fillOutlined(Rgba c, double outline, double darken) {
    // Keeps the path, which the stroke needs. The stroke is centred on the edge, so half its width
    // falls outside the shape.
    fill(c, true);
    return stroke(c.shade(darken), outline);
}

Painter& Painter::save() {
    cairo_save(cr_);
    return *this;
}
Painter& Painter::restore() {
    cairo_restore(cr_);
    return *this;
}
Painter& Painter::translate(double x, double y) {
    cairo_translate(cr_, x, y);
    return *this;
}
Painter& Painter::rotate(double radians) {
    cairo_rotate(cr_, radians);
    return *this;
}
Painter& Painter::scale(double sx, double sy) {
    cairo_scale(cr_, sx, sy);
    return *this;
}
Painter& Painter::clip() {
    cairo_clip(cr_);
    return *this;
}

Painter& Painter::text(std::string_view s, double cx, double cy, double size, Rgba c, bool bold) {
    // Cairo wants a null-terminated string, which a string_view does not promise.
    std::string str(s);
    cairo_select_font_face(cr_, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL,
                           bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr_, size);
    cairo_text_extents_t ext;
    cairo_text_extents(cr_, str.c_str(), &ext);
    cairo_new_path(cr_);
    // Centres the inked box rather than the text origin: with cx 50, width 20 and bearing 2 the
    // origin is 38 and the ink spans 40 to 60.
    cairo_move_to(cr_, cx - ext.width / 2 - ext.x_bearing, cy - ext.height / 2 - ext.y_bearing);
    cairo_set_source_rgba(cr_, c.r, c.g, c.b, c.a);
    cairo_show_text(cr_, str.c_str());
    return *this;
}

}  // namespace picgen
