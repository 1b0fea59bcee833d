/*
 * Paints a logo and the three ornaments it is built from: centred lettering, half a wreath and a
 * blade between two points. logo() turns the given width and height into positions and calls the
 * others from back to front, since each shape covers what was painted before. All of them draw on
 * the cairo context behind the Painter, which is the state they share. engraved() and sword()
 * restore that state on return, while laurel() leaves its last colour and line width set.
 */
#include "tools/picgen/kinds/TitleArt.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace titleart {

void engraved(picgen::Painter& p, std::string_view text, double cx, double cy, double size, picgen::Rgba top,
              picgen::Rgba bottom) {
    cairo_t* cr = p.cr();
    const std::string s(text);
    cairo_save(cr);
    cairo_select_font_face(cr, "DejaVu Serif", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cr, size);
    cairo_text_extents_t ext;
    cairo_text_extents(cr, s.c_str(), &ext);
    // The bearings are the offset from the pen position to the ink, so taking them off centres the
    // visible letters. With cx 200, width 100 and bearing 4, x is 146 and the ink runs from 150 to
    // 250.
    const double x = cx - ext.width / 2 - ext.x_bearing;
    const double y = cy - ext.height / 2 - ext.y_bearing;
    // Drop shadow, outline, fill, then a thin light rim for the engraved look.
    cairo_new_path(cr);
    cairo_move_to(cr, x + size * 0.04, y + size * 0.06);
    cairo_text_path(cr, s.c_str());
    cairo_set_source_rgba(cr, 0, 0, 0, 0.55);
    cairo_fill(cr);
    cairo_new_path(cr);
    cairo_move_to(cr, x, y);
    cairo_text_path(cr, s.c_str());
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_source_rgba(cr, 0.16, 0.08, 0.03, 1);
    cairo_set_line_width(cr, std::max(2.0, size * 0.09));
    // The preserving calls keep one text path for outline, fill and rim. The outline is centred on
    // the letter's edge and the fill then covers its inner half.
    cairo_stroke_preserve(cr);
    cairo_pattern_t* g = cairo_pattern_create_linear(0, cy - ext.height / 2, 0, cy + ext.height / 2);
    cairo_pattern_add_color_stop_rgba(g, 0, top.r, top.g, top.b, 1);
    cairo_pattern_add_color_stop_rgba(g, 0.55, bottom.r, bottom.g, bottom.b, 1);
    cairo_pattern_add_color_stop_rgba(g, 1, top.r * 0.8, top.g * 0.8, top.b * 0.8, 1);
    cairo_set_source(cr, g);
    cairo_fill_preserve(cr);
    // The context holds its own reference to the pattern, so this only gives up ours.
    cairo_pattern_destroy(g);
    cairo_set_source_rgba(cr, 1, 0.95, 0.8, 0.45);
    cairo_set_line_width(cr, std::max(0.8, size * 0.02));
    cairo_stroke(cr);
    cairo_restore(cr);
}

void laurel(picgen::Painter& p, double cx, double cy, double rx, double ry, int side, int leaves, double leaf,
            picgen::Rgba c) {
    cairo_t* cr = p.cr();
    // Along an ellipse round the centre, from just off the bottom up past the side.
    auto at = [&](double t, double& x, double& y, double& tangent) {
        // t from 0 to 1 sweeps 95 to 215 degrees, from just beside the bottom to above the middle.
        // The right branch mirrors x, so dx below changes sign with it.
        const double a = (95.0 + 120.0 * t) * 3.14159265 / 180.0;
        x = side < 0 ? cx + rx * std::cos(a) : cx - rx * std::cos(a);
        y = cy + ry * std::sin(a);
        const double dx = side < 0 ? -rx * std::sin(a) : rx * std::sin(a);
        const double dy = ry * std::cos(a);
        tangent = std::atan2(dy, dx);
    };
    const picgen::Rgba stem = c.shade(-0.45);
    cairo_new_path(cr);
    for (int i = 0; i <= 30; ++i) {
        double x, y, t;
        at(i / 30.0, x, y, t);
        if (i == 0) cairo_move_to(cr, x, y); else cairo_line_to(cr, x, y);
    }
    cairo_set_source_rgba(cr, stem.r, stem.g, stem.b, 1);
    cairo_set_line_width(cr, leaf * 0.18);
    cairo_stroke(cr);
    for (int i = 0; i < leaves; ++i) {
        double x, y, t;
        // The 0.6 keeps leaves off both ends of the stem: with 7 pairs, t runs from about 0.09 to
        // 0.94.
        at((i + 0.6) / leaves, x, y, t);
        const double grow = 0.7 + 0.3 * i / leaves;
        for (int k : {-1, 1}) {
            cairo_save(cr);
            cairo_translate(cr, x, y);
            cairo_rotate(cr, t + k * 0.55);
            cairo_scale(cr, leaf * grow, leaf * grow * 0.38);
            cairo_new_path(cr);
            // The circle is centred at 1 with radius 1, so it touches the origin and the leaf
            // grows out of the stem.
            cairo_arc(cr, 1.0, 0, 1.0, 0, 2 * 3.14159265);
            // Restoring keeps the path but drops the uneven scale, which would otherwise distort
            // the outline.
            cairo_restore(cr);
            const picgen::Rgba l = c.shade(k > 0 ? 0.18 : -0.08);
            cairo_set_source_rgba(cr, l.r, l.g, l.b, 1);
            cairo_fill_preserve(cr);
            cairo_set_source_rgba(cr, stem.r, stem.g, stem.b, 1);
            cairo_set_line_width(cr, 1.0);
            cairo_stroke(cr);
        }
    }
}

void sword(picgen::Painter& p, picgen::Pt pommel, picgen::Pt tip, double width) {
    const double dx = tip.x - pommel.x, dy = tip.y - pommel.y;
    const double len = std::hypot(dx, dy);
    // From here x runs along the sword, 0 at the pommel and len at the tip. The grip only has a
    // positive length if len exceeds 4.5 widths.
    p.save().translate(pommel.x, pommel.y).rotate(std::atan2(dy, dx));
    const double grip = len * 0.2;
    p.polygon({{grip, -width / 2}, {len * 0.9, -width / 2}, {len, 0}, {len * 0.9, width / 2}, {grip, width / 2}})
        .fillVertical(picgen::rgb(0xf4f4f0), picgen::rgb(0x8a9098), -width / 2, width / 2, true)
        .stroke(picgen::rgb(0x30343a), 2);
    p.line({{grip, 0}, {len * 0.88, 0}}).stroke(picgen::rgb(0xb0b6bc), 1.2);
    p.roundRect(grip - width * 0.35, -width * 1.6, width * 0.7, width * 3.2, width * 0.3).fillOutlined(BRONZE, 2);
    p.roundRect(width * 0.6, -width * 0.35, grip - width * 0.9, width * 0.7, width * 0.3).fillOutlined(picgen::rgb(0x5a3218), 2);
    p.ellipse(width * 0.5, 0, width * 0.55, width * 0.55).fillOutlined(GOLD, 2);
    p.restore();
}

void logo(picgen::Painter& p, double w, double h, bool withSwords) {
    const double cx = w / 2, cy = h / 2;
    if (withSwords) {
        sword(p, {w * 0.2, h * 0.92}, {w * 0.78, h * 0.06}, h * 0.05);
        sword(p, {w * 0.8, h * 0.92}, {w * 0.22, h * 0.06}, h * 0.05);
    }
    // Laurels behind the plate, rising from its lower corners.
    for (int side : {-1, 1}) laurel(p, cx, cy, w * 0.445, h * 0.44, side, 7, h * 0.075, picgen::rgb(0x7a9a3a));
    // A bronze plate behind the name.
    p.roundRect(w * 0.06, h * 0.28, w * 0.88, h * 0.44, h * 0.08)
        .fillVertical(picgen::rgb(0x4a1a12), picgen::rgb(0x240c08), h * 0.28, h * 0.72, true)
        .stroke(BRONZE, std::max(2.0, h * 0.018));
    p.roundRect(w * 0.075, h * 0.3, w * 0.85, h * 0.4, h * 0.07).stroke(GOLD.alpha(0.5), 1.2);
    // The smaller limit wins, so the name fits both ways: 800 by 300 gives 81 from the height, 600
    // by 300 gives 67.2 from the width.
    engraved(p, "CORVALON", cx, cy, std::min(h * 0.27, w * 0.112));
    // The numeral in a round seal below the plate.
    p.ellipse(cx, h * 0.82, h * 0.13, h * 0.13).fillRadial(picgen::rgb(0xb02a1c), BLOOD.shade(-0.3), cx, h * 0.8, h * 0.13, true)
        .stroke(GOLD, std::max(2.0, h * 0.015));
    engraved(p, "III", cx, h * 0.82, h * 0.14);
}

}  // namespace titleart
