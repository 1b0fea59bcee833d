// The battle's effect pictures: one strip of square frames per sprite-sheet effect
// ("graphics/fx/sheets/fx_<n>.png", drawn bright so they read over any backdrop) and the
// light particle pictures the particle scenes tint ("graphics/fx/particles/<name>.png").

#include "tools/picgen/PicGen.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

namespace {

using picgen::Painter;
using picgen::Pt;
using picgen::Rgba;
using picgen::rgb;

constexpr int CELL = 128;
constexpr double C = CELL / 2.0;

enum class Style { SPARKS, RING, AURA, STREAK, DUST, DOTS, QUESTION, SWIPES, IMPACT, ICE, FLAME, CRACKLE, BOLT, BEAM,
                   SPIRAL, SPEED, SHARDS, RUNE, EXPLOSION };

// One row makes one picture. The number fx goes into the file name, and frames sets both the
// strip's width, 128 pixels a frame, and how finely the animation's time is cut.
struct Sheet {
    int fx;
    int frames;
    Style style;
    std::uint32_t main, accent;
};

// The same numbers and frame counts as the game's sheet table.
const std::vector<Sheet>& sheets() {
    static const std::vector<Sheet> s = {
        {2, 8, Style::SPARKS, 0xf0f0ff, 0xffe080},   {3, 10, Style::AURA, 0x60ff80, 0xe0ffe0},
        {4, 6, Style::STREAK, 0xffffff, 0xc0d0ff},   {5, 10, Style::RING, 0xffd040, 0xfff8c0},
        {6, 10, Style::RING, 0xb040ff, 0x401060},    {7, 9, Style::DUST, 0xb09070, 0x705030},
        {8, 8, Style::SPARKS, 0xffa020, 0xffff80},   {9, 12, Style::DOTS, 0xffe040, 0xffffff},
        {10, 12, Style::QUESTION, 0x80f0ff, 0xffffff}, {11, 8, Style::SWIPES, 0x4090ff, 0xd0e8ff},
        {12, 8, Style::IMPACT, 0x4080ff, 0xe0f0ff},  {19, 10, Style::ICE, 0xa0e8ff, 0xffffff},
        {20, 10, Style::FLAME, 0xff7010, 0xffe060},  {21, 8, Style::CRACKLE, 0x80e0ff, 0xffffff},
        {24, 8, Style::BOLT, 0xa0c0ff, 0xffffff},    {25, 8, Style::BOLT, 0xfff080, 0xffffff},
        {27, 10, Style::BEAM, 0xc080ff, 0xffffff},   {29, 10, Style::AURA, 0xffe030, 0xffffc0},
        {30, 8, Style::RING, 0x40f0ff, 0xe0ffff},    {31, 8, Style::IMPACT, 0xff8020, 0xffe0a0},
        {32, 10, Style::RING, 0xa0b0c8, 0xf0f4ff},   {34, 10, Style::AURA, 0xffffff, 0xd0f0ff},
        {35, 10, Style::SPIRAL, 0xd8e0e8, 0xffffff}, {36, 10, Style::AURA, 0xc04020, 0xffb080},
        {37, 10, Style::AURA, 0xff80c0, 0xffe0f0},   {38, 10, Style::RUNE, 0xa040e0, 0xe0b0ff},
        {39, 10, Style::RUNE, 0x80a060, 0xd0e0b0},   {40, 8, Style::IMPACT, 0xc060ff, 0xf0d0ff},
        {41, 10, Style::RUNE, 0xc0c0c0, 0xffffff},   {42, 10, Style::AURA, 0x4080ff, 0xffe080},
        {43, 10, Style::AURA, 0xffc020, 0xfff0b0},   {44, 8, Style::SHARDS, 0xa8b0b8, 0xffffff},
        {45, 10, Style::BOLT, 0x8060ff, 0xe0d8ff},   {46, 10, Style::IMPACT, 0xff3020, 0xffd080},
        {52, 10, Style::RING, 0xfff0d0, 0xffffff},   {55, 8, Style::SPEED, 0xa0ff60, 0xffffff},
        {66, 12, Style::EXPLOSION, 0xff6010, 0xffff90},
    };
    return s;
}

// Leaves an arc as the current path for the caller to stroke. The new path drops whatever was
// there, or cairo would join it to the arc by a line. Angles are in radians and y grows downwards,
// so going from 1.2 to 1.8 times pi passes over the top.
void arc(Painter& p, double cx, double cy, double r, double a0, double a1) {
    cairo_new_path(p.cr());
    cairo_arc(p.cr(), cx, cy, r, a0, a1);
}

// Draws frame f as if its cell began at 0, 0; the caller moves and clips the canvas. Each style
// derives its sizes from t, and the order of the rng draws decides a frame's random shape.
void drawFrame(Painter& p, const Sheet& s, int f, picgen::Rng& rng) {
    // Time runs from 0 on the first frame to 1 on the last, so frame 7 of 8 gives 7 / 7. The test
    // avoids dividing by zero for a single frame.
    const double t = s.frames > 1 ? static_cast<double>(f) / (s.frames - 1) : 1.0;
    // Stays bright early and drops late: 0.75 at half time, 0 on the last frame. Styles that must
    // stay visible longer use an alpha of their own.
    const double fade = 1.0 - t * t;
    const Rgba main = rgb(s.main), accent = rgb(s.accent);
    switch (s.style) {
    case Style::SPARKS:
        for (int i = 0; i < 10; ++i) {
            // The rays stand about 0.63 radians apart, so a jitter of 0.2 either way cannot make
            // neighbours swap places.
            const double a = i * 2 * M_PI / 10 + rng.real(-0.2, 0.2);
            // The inner end moves from 6 to 36 and the outer from 18 to 60, so the sparks fly out
            // and lengthen yet stay within the cell's half width of 64.
            const double r0 = 6 + 30 * t, r1 = 18 + 42 * t;
            p.line({{C + std::cos(a) * r0, C + std::sin(a) * r0}, {C + std::cos(a) * r1, C + std::sin(a) * r1}})
                .stroke(main.mix(accent, t).alpha(fade), 4 - 2 * t);
        }
        p.ellipse(C, C, 14 * (1 - t) + 1, 14 * (1 - t) + 1).fill(accent.alpha(fade));
        break;
    case Style::RING:
        p.ellipse(C, C, 16 + 40 * t, 16 + 40 * t).fillRadial(accent.alpha(0.5 * fade), main.alpha(0), C, C, 16 + 40 * t);
        // The ring thins from 12 to 2 pixels as it widens; at the end its outer edge is at 59,
        // still inside the cell.
        p.ellipse(C, C, 12 + 46 * t, 12 + 46 * t).stroke(main.alpha(fade), 10 * (1 - t) + 2);
        break;
    case Style::AURA: {
        // Swells from 26 to 52 at half time and shrinks back. The height factor of 1.2 brings the
        // peak to 62.4, just under the half cell.
        const double r = 26 + 26 * std::sin(M_PI * t);
        p.ellipse(C, C, r, r * 1.2).fillRadial(accent.alpha(0.7 * fade), main.alpha(0), C, C, r * 1.2);
        for (int i = 0; i < 6; ++i) {
            const double x = 28 + i * 14 + rng.real(-4, 4);
            // Stars rise 80 pixels over the animation, each starting 9 higher than the one before.
            // The last ones pass the cell's top, where the caller's clip cuts them off.
            const double y = 110 - (t * 80 + i * 9) + rng.real(-3, 3);
            p.star(x, y, 6, 2, 4).fill(main.mix(accent, 0.5).alpha(fade));
        }
        break;
    }
    case Style::STREAK:
        // The sweep opens from a fifth of its length at t = 0 to the full 0.7 pi at t = 0.4, then
        // only drifts onward while it fades.
        arc(p, C, C + 20, 44, M_PI * (1.15 + 0.1 * t), M_PI * (1.15 + 0.1 * t + 0.7 * std::min(1.0, t * 2 + 0.2)));
        p.stroke(main.alpha(fade), 10 * (1 - t) + 2);
        arc(p, C, C + 20, 36, M_PI * 1.25, M_PI * (1.25 + 0.5 * std::min(1.0, t * 2 + 0.2)));
        p.stroke(accent.alpha(0.6 * fade), 4);
        break;
    case Style::DUST:
        for (int i = 0; i < 7; ++i) {
            // Seven angles from pi to 2 pi cover the upper half circle, and halving the vertical
            // offset keeps the puffs low along the ground.
            const double a = M_PI + i * M_PI / 6;
            const double d = 10 + 44 * t;
            const double r = 8 + 14 * t + rng.real(0, 4);
            p.ellipse(C + std::cos(a) * d, 100 + std::sin(a) * d * 0.5, r, r * 0.8)
                .fill((i % 2 ? main : accent).alpha(0.8 * fade));
        }
        break;
    case Style::DOTS:
    case Style::QUESTION:
        for (int i = 0; i < 3; ++i) {
            // Three marks a third of a turn apart make two whole turns, so the last frame has the
            // same positions as the first. The flat 40 by 12 orbit looks like a circle seen from
            // the side.
            const double a = 2 * M_PI * (t * 2 + i / 3.0);
            const double x = C + std::cos(a) * 40, y = C + std::sin(a) * 12;
            // No gradual fade here: the marks stay at full strength and drop to 0.3 on the last
            // frame alone.
            const double alpha = f == s.frames - 1 ? 0.3 : 1.0;
            if (s.style == Style::DOTS) p.star(x, y, 10, 4, 5).fillOutlined(main.alpha(alpha), 1.5);
            else p.text("?", x, y, 24, main.alpha(alpha));
        }
        break;
    case Style::SWIPES:
        for (int i = 0; i < 3; ++i) {
            // Each swipe starts a little after the one before: the first is complete at t = 0.625,
            // the third at about 0.81. At t = 0 none has grown, so the first frame stays empty.
            const double grow = std::clamp(t * 1.6 - i * 0.15, 0.0, 1.0);
            if (grow <= 0) continue;
            arc(p, C - 20 + i * 14, C + 40, 50, M_PI * 1.2, M_PI * (1.2 + 0.6 * grow));
            p.stroke(main.mix(accent, 0.3 * i).alpha(fade), 6);
        }
        break;
    case Style::IMPACT:
        p.star(C, C, 20 + 40 * t, 8 + 16 * t, 8).fillRadial(accent.alpha(fade), main.alpha(0.8 * fade), C, C, 20 + 40 * t);
        p.ellipse(C, C, 10 + 50 * t, 10 + 50 * t).stroke(main.alpha(0.7 * fade), 3);
        break;
    case Style::ICE: {
        // The spikes are full length by half time, hold until t = 0.6, then fade evenly to
        // nothing.
        const double grow = std::min(1.0, t * 2), alpha = t < 0.6 ? 1.0 : 1.0 - (t - 0.6) / 0.4;
        for (int i = 0; i < 7; ++i) {
            // The middle spike, i = 3, points straight up, since negative y is upwards; the others
            // fan out 0.35 radians apart. Lengths repeat as 30, 42, 54.
            const double a = -M_PI / 2 + (i - 3) * 0.35;
            const double len = (30 + (i % 3) * 12) * grow;
            const Pt tip{C + std::cos(a) * len, 100 + std::sin(a) * len};
            const Pt l{C + std::cos(a - 1.4) * 7, 100 + std::sin(a - 1.4) * 7};
            const Pt r{C + std::cos(a + 1.4) * 7, 100 + std::sin(a + 1.4) * 7};
            p.polygon({l, tip, r}).fillVertical(accent.alpha(alpha), main.alpha(0.8 * alpha), 40, 110, true);
            // This stroke sets no path of its own; it outlines the spike just filled, whose path
            // the trailing true keeps.
            p.stroke(main.shade(-0.45).alpha(0.9 * alpha), 1.5);
        }
        break;
    }
    case Style::FLAME:
        for (int i = 0; i < 5; ++i) {
            // The height peaks at 70 plus up to 16 of flicker, so the highest tip is at y = 22,
            // inside the cell.
            const double x = 34 + i * 15, h = 30 + 40 * std::sin(M_PI * t) + rng.real(0, 16);
            p.blob({{x - 10, 108}, {x - 6, 108 - h * 0.5}, {x + rng.real(-4, 4), 108 - h}, {x + 6, 108 - h * 0.5}, {x + 10, 108}})
                .fillVertical(accent.alpha(fade), main.alpha(0.9 * fade), 108 - h, 108);
        }
        break;
    case Style::CRACKLE:
        for (int k = 0; k < 4; ++k) {
            // Each spark starts 10 to 20 pixels from the centre and wanders outwards in angle and
            // radius. The four steps between its five points add 24 to 48 pixels, so a long one
            // can reach the clip's edge.
            double a = rng.real(0, 2 * M_PI), r = rng.real(10, 20);
            std::vector<Pt> pts;
            for (int j = 0; j < 5; ++j) {
                pts.push_back({C + std::cos(a) * r, C + std::sin(a) * r});
                a += rng.real(-0.6, 0.6);
                r += rng.real(6, 12);
            }
            cairo_new_path(p.cr());
            cairo_move_to(p.cr(), pts[0].x, pts[0].y);
            for (const Pt& q : pts) cairo_line_to(p.cr(), q.x, q.y);
            // Odd frames are dimmed to 0.6, which makes the sparks flicker on top of the general
            // fade.
            p.stroke(accent.alpha((f % 2 ? 0.6 : 1.0) * fade), 2.5);
        }
        p.ellipse(C, C, 26, 26).fillRadial(main.alpha(0.4 * fade), main.alpha(0), C, C, 26);
        break;
    case Style::BOLT: {
        // The points are drawn once, before both passes, so the wide glow and the thin core follow
        // the same zigzag. They step down 16 pixels at a time from the cell's top to its floor.
        std::vector<Pt> pts{{C + rng.real(-10, 10), 0}};
        for (int j = 1; j <= 8; ++j) pts.push_back({C + rng.real(-22, 22), j * CELL / 8.0});
        // Frames 1, 4 and 7 are dimmed to 0.55 of their strength.
        const double flicker = (f % 3 == 1 ? 0.55 : 1.0) * fade;
        for (int pass = 0; pass < 2; ++pass) {
            cairo_new_path(p.cr());
            cairo_move_to(p.cr(), pts[0].x, pts[0].y);
            for (const Pt& q : pts) cairo_line_to(p.cr(), q.x, q.y);
            if (pass == 0) p.stroke(main.alpha(0.6 * flicker), 10);
            else p.stroke(accent.alpha(flicker), 3);
        }
        // The flash on the ground sits under the bolt's last point, wherever the jitter put it.
        p.ellipse(pts.back().x, 120, 22, 8).fillRadial(accent.alpha(0.8 * flicker), main.alpha(0), pts.back().x, 120, 22);
        break;
    }
    case Style::BEAM: {
        // Opens from 6 to 40 pixels and closes again. The beam's own alpha does not fade with
        // time, so its narrowing alone ends it, while the pool of light below vanishes at both
        // ends.
        const double w = 6 + 34 * std::sin(M_PI * t);
        p.rect(C - w / 2, 0, w, CELL).fillVertical(main.alpha(0.1), accent.alpha(0.85), 0, CELL);
        p.ellipse(C, 112, w, 10).fill(main.alpha(0.7 * std::sin(M_PI * t)));
        break;
    }
    case Style::SPIRAL:
        for (int arm = 0; arm < 3; ++arm) {
            cairo_new_path(p.cr());
            for (int j = 0; j <= 20; ++j) {
                // Arms start a third of a turn apart and each winds 5 radians outwards. The time
                // term adds two whole turns, so the last frame is oriented like the first.
                const double a = arm * 2 * M_PI / 3 + j * 0.25 + t * 4 * M_PI;
                const double r = 4 + j * 2.6;
                const double x = C + std::cos(a) * r, y = C + std::sin(a) * r * 0.45;
                if (j == 0) cairo_move_to(p.cr(), x, y);
                else cairo_line_to(p.cr(), x, y);
            }
            // The lower bound of 0.1 keeps the first frame visible, at an alpha of about 0.28
            // where the sine would give 0; the last frame still ends at nothing.
            p.stroke(main.mix(accent, 0.3 * arm).alpha(0.9 * std::sin(M_PI * std::max(0.1, t))), 4);
        }
        break;
    case Style::SPEED:
        for (int i = 0; i < 7; ++i) {
            // The lines rush left by 90 pixels. Staggered starts and two lengths, 30 and 42, keep
            // them from moving as one block.
            const double y = 20 + i * 14, x0 = 110 - t * 90 - (i % 3) * 10;
            p.line({{x0, y}, {x0 + 30 + (i % 2) * 12, y}}).stroke((i % 2 ? main : accent).alpha(fade), 3);
        }
        break;
    case Style::SHARDS:
        for (int i = 0; i < 8; ++i) {
            const double a = i * 2 * M_PI / 8 + rng.real(-0.3, 0.3), d = 8 + 50 * t;
            // Shards fly out at an even speed while the t squared term pulls them down, up to 30
            // pixels by the end.
            const double x = C + std::cos(a) * d, y = C + std::sin(a) * d + 30 * t * t;
            // Moving before turning makes each shard spin about its own middle. The restore must
            // close every turn of the loop, or the next shard would inherit this position and
            // angle.
            p.save().translate(x, y).rotate(a + t * 3);
            p.polygon({{-7, -4}, {6, -5}, {8, 3}, {-5, 5}}).fillOutlined((i % 2 ? main : accent).alpha(fade), 1.2);
            p.restore();
        }
        break;
    case Style::RUNE: {
        const double r = 44 * std::min(1.0, t * 3), alpha = t < 0.7 ? 1.0 : 1.0 - (t - 0.7) / 0.3;
        // Nothing is drawn at t = 0, where the radius is 0. Leaving here, before the save below,
        // keeps save and restore paired.
        if (r <= 1) break;
        p.ellipse(C, C, r, r * 0.5).stroke(main.alpha(alpha), 3);
        // The squash is set before the turn, so the star rotates within a flat disc on the ground.
        // The other way round, the flattening itself would turn with the star.
        p.save().translate(C, C).scale(1, 0.5).rotate(t * M_PI);
        p.star(0, 0, r * 0.9, r * 0.35, 5).stroke(accent.alpha(alpha), 2.5);
        p.restore();
        break;
    }
    case Style::EXPLOSION: {
        // The square root makes the blast burst out early: at t = 0.25 it has done half its
        // growth, 35 of a final 62 pixels.
        const double r = 8 + 54 * std::sqrt(t);
        p.ellipse(C, C, r, r).fillRadial(rgb(0xffffff, fade), main.alpha(0.0), C, C, r);
        p.ellipse(C, C, r * 0.8, r * 0.8).fillRadial(accent.alpha(fade), main.alpha(0.7 * fade), C, C, r * 0.8);
        if (t > 0.4)
            for (int i = 0; i < 6; ++i) {
                const double a = i * M_PI / 3 + 0.3;
                // Smoke comes last so that it covers the fire. At the end a puff reaches 0.8 * 62
                // + 14 = 63.6 pixels from the centre, barely inside the cell.
                p.ellipse(C + std::cos(a) * r * 0.8, C + std::sin(a) * r * 0.8, 10 * t + 4, 10 * t + 4)
                    .fill(rgb(0x403028, 0.7 * fade));
            }
        break;
    }
    }
}

// The callback is a plain function pointer, so only lambdas without captures can be passed here.
void particlePicture(picgen::Context& ctx, const char* name, int w, int h, void (*draw)(Painter&)) {
    ctx.add(std::string("graphics/fx/particles/") + name + ".png", w, h, draw);
}

void makeEffectPictures(picgen::Context& ctx) {
    for (const Sheet& s : sheets()) {
        const std::string path = "graphics/fx/sheets/fx_" + std::to_string(s.fx) + ".png";
        ctx.add(path, CELL * s.frames, CELL, [s, path](Painter& p) {
            for (int f = 0; f < s.frames; ++f) {
                // A fresh generator for every frame, seeded by path and frame number, keeps one
                // frame's random draws from shifting those of the next.
                picgen::Rng rng(path + "#" + std::to_string(f));
                // The clip is set in strip coordinates, before the move: frame 3 gets x from 384
                // to 512. The restore has to undo both, since clips only ever narrow and the next
                // frame's would otherwise be empty.
                p.save().rect(f * CELL, 0, CELL, CELL).clip().translate(f * CELL, 0);
                drawFrame(p, s, f, rng);
                p.restore();
            }
        });
    }
    // The temperature overlay's pictures, white for its colours: the wash ramps from faint at
    // the top to full at the floor; a heat band is a soft wavering stripe.
    ctx.add("graphics/fx/weather/temperature_wash.png", 8, 90, [](Painter& p) {
        p.rect(0, 0, 8, 90).fillVertical(rgb(0xffffff, 0.28), rgb(0xffffff, 1.0), 0, 90);
    });
    ctx.add("graphics/fx/weather/heat_band.png", 672, 24, [](Painter& p) {
        // Three strokes over the same wave, wide and faint to thin and strong, build a soft edge;
        // where all overlap, the opacity adds up to about 0.76.
        for (auto [width, alpha] : {std::pair{20.0, 0.25}, std::pair{12.0, 0.35}, std::pair{5.0, 0.5}}) {
            cairo_new_path(p.cr());
            for (int x = -8; x <= 680; x += 8) {
                // Three whole waves fit the width of 672, so the left and right edges meet at the
                // same height when bands are laid side by side. The path overshoots both edges to
                // keep its ends out of sight.
                const double y = 12 + 4 * std::sin(2 * M_PI * x / 672.0 * 3);
                if (x == -8) cairo_move_to(p.cr(), x, y);
                else cairo_line_to(p.cr(), x, y);
            }
            p.stroke(rgb(0xffffff, alpha), width);
        }
    });
    // Light pictures: each particle scene gives the colour.
    particlePicture(ctx, "soft", 32, 32, [](Painter& p) {
        p.ellipse(16, 16, 15, 15).fillRadial(rgb(0xffffff), rgb(0xffffff, 0), 16, 16, 15);
    });
    particlePicture(ctx, "spark", 32, 10, [](Painter& p) {
        // The gradient is a circle of radius 15 while the ellipse is only 3.5 high, so the fade
        // shows along the length.
        p.ellipse(16, 5, 15, 3.5).fillRadial(rgb(0xffffff), rgb(0xffffff, 0.1), 16, 5, 15);
    });
    particlePicture(ctx, "smoke", 48, 48, [](Painter& p) {
        p.blob({{8, 28}, {14, 12}, {28, 8}, {40, 16}, {42, 32}, {28, 42}, {14, 40}})
            .fillRadial(picgen::grey(0.95, 0.9), picgen::grey(0.8, 0), 24, 26, 22);
    });
    particlePicture(ctx, "zee", 32, 32, [](Painter& p) { p.text("Z", 16, 16, 26, rgb(0xffffff)); });
    particlePicture(ctx, "note", 32, 32, [](Painter& p) {
        p.ellipse(11, 24, 6, 4.5).fill(rgb(0xffffff));
        p.rect(15, 5, 2.5, 19).fill(rgb(0xffffff));
        p.polygon({{15, 5}, {26, 9}, {26, 14}, {17.5, 10}}).fill(rgb(0xffffff));
    });
    particlePicture(ctx, "leaf", 32, 32, [](Painter& p) {
        p.blob({{4, 26}, {12, 10}, {28, 4}, {22, 20}}).fillOutlined(picgen::grey(0.95), 1.5, -0.3);
        p.line({{6, 25}, {24, 8}}).stroke(picgen::grey(0.7), 1.2);
    });
    particlePicture(ctx, "bubble", 32, 32, [](Painter& p) {
        p.ellipse(16, 16, 12, 12).fill(rgb(0xffffff, 0.25), true);
        p.stroke(rgb(0xffffff, 0.9), 2);
        p.ellipse(12, 11, 3, 2).fill(rgb(0xffffff));
    });
    particlePicture(ctx, "skull", 32, 32, [](Painter& p) {
        p.ellipse(16, 13, 10, 10).fill(picgen::grey(0.95));
        p.rect(11, 19, 10, 7).fill(picgen::grey(0.95));
        p.ellipse(12, 13, 2.6, 3).fill(picgen::grey(0.15));
        p.ellipse(20, 13, 2.6, 3).fill(picgen::grey(0.15));
        // Dark slits over the jaw, drawn last, leave the light parts between them as teeth.
        for (double x : {13.0, 16.0, 19.0}) p.rect(x - 0.6, 22, 1.2, 4).fill(picgen::grey(0.3));
    });
    particlePicture(ctx, "cross", 32, 32, [](Painter& p) {
        // Both bars are fully opaque; with any transparency their overlap would show as a brighter
        // square.
        p.rect(12, 4, 8, 24).fill(rgb(0xffffff));
        p.rect(4, 12, 24, 8).fill(rgb(0xffffff));
    });
    particlePicture(ctx, "star", 32, 32, [](Painter& p) {
        p.star(16, 16, 15, 4, 4).fillRadial(rgb(0xffffff), rgb(0xffffff, 0.6), 16, 16, 15);
    });
    particlePicture(ctx, "flame", 32, 40, [](Painter& p) {
        // The gradient is centred low, at y = 28, so the flame is brightest near its base and
        // thins towards the tip.
        p.blob({{6, 34}, {8, 20}, {16, 4}, {24, 20}, {26, 34}, {16, 38}})
            .fillRadial(rgb(0xffffff), picgen::grey(0.9, 0.2), 16, 28, 20);
    });
    particlePicture(ctx, "shard", 24, 24, [](Painter& p) {
        p.polygon({{12, 1}, {16, 12}, {12, 23}, {8, 12}}).fill(rgb(0xffffff, 0.95), true);
        p.stroke(picgen::grey(0.8), 1);
    });
}

}  // namespace

PICGEN_KIND("effects_art", makeEffectPictures);
