// The battle's heads-up pictures: a talent icon for every skill of the game-data file (the
// command bar's faces), the usable items' pictures, the ring behind the command bar, the
// distance arrow, the fighter panel's header boxes, dice, armour diagram, health potions,
// portrait frame, speech bubble, special-bonus mark and the portrait's homeland backdrop.

#include "tools/picgen/Glyphs.h"
#include "tools/picgen/PicGen.h"

#include <cctype>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

namespace {

using picgen::Painter;
using picgen::Rgba;
using picgen::rgb;

// The frame colour says the tree a skill comes from.
Rgba treeColour(const std::string& tree) {
    // The names are compared exactly. An unknown tree, or the empty string makeBattleHud passes
    // when a row has no talentTree, gets the grey at the end.
    if (tree == "universal") return rgb(0x9a6a32);
    if (tree == "warfare") return rgb(0xa8322a);
    if (tree == "arcane") return rgb(0x3a5ec8);
    if (tree == "theatrics") return rgb(0x8a3aa8);
    if (tree == "use_items") return rgb(0x3a9a4a);
    if (tree == "survival") return rgb(0x2a8a8a);
    return rgb(0x6a6a70);
}

// One shape serves both directions: scaling x by -1 mirrors it about the centre. The tip at 28
// lands on x = 76 for dir 1 and on x = 20 for dir -1.
void arrow(Painter& p, double dir, Rgba c) {
    // dir 1 points right, -1 left.
    const double cx = 48;
    p.save().translate(cx, 48).scale(dir, 1);
    p.polygon({{-26, -9}, {4, -9}, {4, -22}, {28, 0}, {4, 22}, {4, 9}, {-26, 9}}).fillOutlined(c, 3);
    p.restore();
}

// The sword is built upright around (48, 50) and turned by `angle` radians. Blade, guard and grip
// meet at y = 12 and y = 17, so a change of length in one part has to shift the next.
void sword(Painter& p, Rgba blade, double angle) {
    p.save().translate(48, 50).rotate(angle);
    p.polygon({{-4, -34}, {0, -40}, {4, -34}, {4, 12}, {-4, 12}}).fillOutlined(blade, 2);
    p.rect(-14, 12, 28, 5).fillOutlined(rgb(0xc89a3a), 2);
    p.rect(-3, 17, 6, 14).fillOutlined(rgb(0x5a3a1a), 2);
    p.restore();
}

void bow(Painter& p) {
    p.save().translate(48, 48);
    p.line({{-10, -34}, {10, -18}, {14, 0}, {10, 18}, {-10, 34}}).stroke(rgb(0x7a4a1a), 6);
    // The string joins the same two end points as the limbs above.
    p.line({{-10, -34}, {-10, 34}}).stroke(rgb(0xe8e0d0), 2);
    p.line({{-28, 0}, {28, 0}}).stroke(rgb(0xd8d0c0), 3);
    p.polygon({{28, -6}, {38, 0}, {28, 6}}).fill(rgb(0xd8d0c0));
    p.restore();
}

// The strokes show the strength of an attack, 12 pixels apart from x = 18: three of them start at
// 18, 30 and 42. Zero draws nothing.
void slashes(Painter& p, int n) {
    for (int i = 0; i < n; ++i) {
        const double x = 18 + 12.0 * i;
        p.line({{x, 76}, {x + 10, 62}}).stroke(rgb(0xfff0c0), 4);
    }
}

// Draws a bottle filled to `fill`, from 0 to 1, in a box of w by h at the origin. The glass comes
// first, then the liquid, then the highlight over both.
void potionBottle(Painter& p, Rgba liquid, double fill, double w, double h) {
    const double cx = w / 2;
    p.roundRect(cx - w * 0.1, h * 0.06, w * 0.2, h * 0.16, 3).fillOutlined(rgb(0x8a5a2a), 2);
    p.ellipse(cx, h * 0.6, w * 0.36, h * 0.34).fillOutlined(rgb(0xd8e8f0, 0.9), 2);
    if (fill > 0) {
        p.save();
        // The clip is slightly smaller than the glass, which leaves a rim around the liquid. The
        // save and restore confine it; otherwise it would also cut what is drawn afterwards.
        p.ellipse(cx, h * 0.6, w * 0.33, h * 0.31).clip();
        // The surface rises as `fill` grows: at a height of 72, a fill of 0.6 gives 72 * (0.94 -
        // 0.372) = 40.9. The rectangle runs on past the bottom, and the clip cuts it to the round
        // shape.
        const double top = h * (0.94 - 0.62 * fill);
        p.rect(0, top, w, h).fill(liquid);
        p.restore();
    }
    p.ellipse(cx - w * 0.12, h * 0.5, w * 0.06, h * 0.08).fill(rgb(0xffffff, 0.6));
}

// The universal commands get a drawn symbol; every other skill its initials on a rune.
bool drawSymbol(Painter& p, const std::string& file) {
    const Rgba light = rgb(0xf4ead0);
    if (file == "rest") {
        p.ellipse(44, 48, 24, 24).fill(rgb(0xf0e080));
        // The dark disc covers part of the pale one and leaves a crescent.
        p.ellipse(56, 40, 20, 20).fill(rgb(0x2a2018));
        p.star(66, 30, 9, 3.5, 5).fill(light);
        p.star(74, 56, 6, 2.5, 5).fill(light);
    } else if (file == "walk_forward") {
        arrow(p, 1, light);
    } else if (file == "walk_backward") {
        arrow(p, -1, light);
    } else if (file == "jump" || file == "attack_leap") {
        p.line({{16, 76}, {34, 30}, {60, 22}, {80, 52}}).stroke(light, 6);
        p.polygon({{72, 56}, {86, 44}, {86, 62}}).fill(light);
        // The leap is the jump's curved arrow with a sword laid over it.
        if (file == "attack_leap") sword(p, rgb(0xd8dce4), 0.5);
    } else if (file.starts_with("attack_quick") || file.starts_with("attack_medium") || file.starts_with("attack_power")) {
        // The condition above lets in just three prefixes, so what is neither quick nor medium is
        // power. "attack_medium_ranged" gives two slashes and, by its ending, a bow in place of
        // the sword.
        const int n = file.starts_with("attack_quick") ? 1 : file.starts_with("attack_medium") ? 2 : 3;
        if (file.ends_with("_ranged"))
            bow(p);
        else
            sword(p, rgb(0xd8dce4), 0.6);
        slashes(p, n);
    } else if (file == "use_skill") {
        p.star(48, 48, 34, 14, 6).fillOutlined(rgb(0x80b0ff), 3);
    } else if (file == "use_item") {
        // The 96 by 96 box matches the talent icon's canvas.
        potionBottle(p, rgb(0x40c060), 0.6, 96, 96);
    } else if (file == "surrender") {
        p.line({{30, 84}, {30, 14}}).stroke(rgb(0x5a3a1a), 5);
        p.polygon({{32, 16}, {78, 24}, {70, 36}, {78, 48}, {32, 44}}).fillOutlined(rgb(0xffffff), 2);
    } else if (file == "holy_heal" || file == "holy_smite") {
        p.star(48, 48, 36, 18, 12).fill(rgb(0xffe080));
        p.ellipse(48, 48, 16, 16).fillOutlined(rgb(0xfff8e0), 2);
        // Heal and smite share the sun; the smite adds a bolt, drawn last so it stays visible.
        if (file == "holy_smite") p.polygon({{52, 16}, {40, 50}, {50, 50}, {42, 82}, {62, 42}, {52, 42}}).fill(rgb(0xffffff));
    } else if (file == "unholy_heal" || file == "unholy_smite") {
        p.polygon({{22, 14}, {36, 44}, {22, 46}}).fillOutlined(rgb(0x5a0a0a), 2);
        p.polygon({{74, 14}, {60, 44}, {74, 46}}).fillOutlined(rgb(0x5a0a0a), 2);
        p.ellipse(48, 56, 26, 26).fillOutlined(rgb(0xa01818), 2);
        if (file == "unholy_smite") p.polygon({{52, 30}, {40, 58}, {50, 58}, {42, 84}, {62, 52}, {52, 52}}).fill(rgb(0x20ff60));
    } else {
        // No branch has drawn anything at this point, so talentIcon can put the emblem on a clean
        // plate.
        return false;
    }
    return true;
}

// The universal commands keep their drawn symbol; every other skill its emblem.
void talentIcon(Painter& p, const std::string& file, const picgen::Emblem& emblem, const std::string& tree) {
    // The tree's colour, lightened and darkened, makes the plate and both borders. The coordinates
    // are fixed for a 96-pixel canvas.
    const Rgba frame = treeColour(tree);
    p.roundRect(3, 3, 90, 90, 14).fillVertical(frame.shade(0.25), frame.shade(-0.45), 3, 93);
    p.roundRect(3, 3, 90, 90, 14).stroke(frame.shade(-0.7), 3);
    p.roundRect(10, 10, 76, 76, 10).stroke(frame.shade(0.45).alpha(0.6), 2);
    // Returning here keeps the emblem from being painted over a drawn symbol.
    if (drawSymbol(p, file)) return;
    // A white glow, fading from 20% opacity to nothing, lifts the emblem off the plate.
    p.ellipse(48, 46, 34, 30).fillRadial(picgen::grey(1, 0.2), picgen::grey(1, 0), 48, 46, 36);
    picgen::drawEmblem(p, emblem, 48, 48, 30);
}

// The kind selects the drawing and the file name varies it. Potions, blueprints and runes return
// early; other kinds, the empty one included, reach the star at the end.
void itemPicture(Painter& p, const std::string& file, const std::string& kind) {
    const double w = p.width(), h = p.height();
    if (kind == "potion") {
        // Red is kept for names containing "health". The tests run in order and the first match
        // wins, so a name with both "essence" and "cooldown" turns blue. A name matching none gets
        // a blend seeded by the name itself, which ties the tint to the file.
        Rgba liquid = rgb(0xc83a30);
        if (file.find("essence") != std::string::npos) liquid = rgb(0x3a68d8);
        else if (file.find("cooldown") != std::string::npos) liquid = rgb(0x40d0e0);
        else if (file.find("purification") != std::string::npos) liquid = rgb(0xf0f0f0);
        else if (file.find("tranquility") != std::string::npos) liquid = rgb(0x80e0a0);
        else if (file.find("spirit") != std::string::npos) liquid = rgb(0xf0d040);
        else if (file.find("health") == std::string::npos) liquid = picgen::Rgba{0.5, 0.3, 0.7}.mix(rgb(0xff8040), picgen::Rng(file).real(0, 1));
        // The size is read from the start of the name: small fills 0.45, medium 0.65, and anything
        // else 0.85.
        potionBottle(p, liquid, file.starts_with("small") ? 0.45 : file.starts_with("medium") ? 0.65 : 0.85, w, h);
        if (file.find("superior") != std::string::npos) p.star(w * 0.78, h * 0.22, w * 0.14, w * 0.06, 5).fill(rgb(0xffe080));
        return;
    }
    if (kind == "blueprint") {
        p.roundRect(w * 0.12, h * 0.16, w * 0.76, h * 0.68, 6).fillOutlined(rgb(0x2a58a8), 2);
        // Starting at 1 puts the lines at 0.35, 0.5 and 0.65 of the height, inside the sheet.
        for (int i = 1; i < 4; ++i) p.line({{w * 0.2, h * (0.2 + 0.15 * i)}, {w * 0.8, h * (0.2 + 0.15 * i)}}).stroke(rgb(0xd0e0ff), 1.5);
        return;
    }
    if (kind == "rune") {
        p.blob({{w * 0.5, h * 0.1}, {w * 0.85, h * 0.4}, {w * 0.7, h * 0.9}, {w * 0.25, h * 0.85}, {w * 0.15, h * 0.4}})
            .fillOutlined(rgb(0x6a6a78), 2);
        picgen::drawGlyph(p, picgen::Glyph::SPARK, w / 2, h / 2, h * 0.26, rgb(0x80f0ff));
        return;
    }
    // Crystals, medallions and other trinkets.
    picgen::Rng rng(file);
    // The number of points is drawn before the tint, from one generator seeded by the file name,
    // so swapping the two draws would change both.
    p.star(w / 2, h / 2, w * 0.42, w * 0.2, rng.whole(5, 8)).fillOutlined(rgb(0x9ad0ff).mix(rgb(0xffd070), rng.real(0, 1)), 2);
}

// Three arcs of shrinking radius, 260, 246 and 232 on the 600-pixel canvas, go once around the
// circle, each fainter and thinner than the one before.
void swoosh(Painter& p) {
    const double c = p.width() / 2;
    for (int i = 0; i < 3; ++i) {
        const double r = c - 40 - 14.0 * i;
        cairo_t* cr = p.cr();
        // cairo_arc joins the arc to the current point with a straight line if there is one, so
        // the path has to be emptied first.
        cairo_new_path(cr);
        // Each arc spans 1.7 radians and the starts are 2.0 apart, which leaves gaps of 0.3. Three
        // steps make 6.0, less than a full turn of about 6.28, so the last does not run into the
        // first.
        cairo_arc(cr, c, c, r, 0.3 + i * 2.0, 0.3 + i * 2.0 + 1.7);
        p.stroke(rgb(0xffd890, 0.55 - 0.12 * i), 10 - 2.0 * i);
    }
    p.ellipse(c, c, c - 60, c - 60).stroke(rgb(0xffffff, 0.18), 3);
}

void distanceArrow(Painter& p) {
    const double w = p.width();
    p.polygon({{w * 0.5, w * 0.08}, {w * 0.9, w * 0.5}, {w * 0.64, w * 0.5}, {w * 0.64, w * 0.92}, {w * 0.36, w * 0.92},
               {w * 0.36, w * 0.5}, {w * 0.1, w * 0.5}})
        .fillOutlined(rgb(0xffc040), 2);
}

// One call makes either the translucent filling or the border, never both, because they are saved
// as separate pictures.
void headerBox(Painter& p, Rgba c, bool background) {
    const double w = p.width(), h = p.height();
    if (background) {
        p.roundRect(2, 2, w - 4, h - 4, 10).fillVertical(c.shade(-0.35).alpha(0.92), c.shade(-0.75).alpha(0.92), 2, h - 2);
        return;
    }
    // The dark stroke is 5 wide and the light one over it 3, so a one-pixel dark line stays on
    // both sides.
    p.roundRect(3, 3, w - 6, h - 6, 10).stroke(c.shade(-0.6), 5);
    p.roundRect(3, 3, w - 6, h - 6, 10).stroke(c.shade(0.2), 3);
}

void smallDie(Painter& p, bool good) {
    const double w = p.width();
    const Rgba c = good ? rgb(0x2a8a3a) : rgb(0xb02a22);
    p.polygon({{w * 0.5, w * 0.04}, {w * 0.92, w * 0.28}, {w * 0.92, w * 0.72}, {w * 0.5, w * 0.96}, {w * 0.08, w * 0.72},
               {w * 0.08, w * 0.28}})
        .fillOutlined(c, 2.5);
    p.polygon({{w * 0.5, w * 0.2}, {w * 0.78, w * 0.66}, {w * 0.22, w * 0.66}}).stroke(c.shade(0.45), 1.5);
}

// `which` is the index into `areas` in makeBattleHud: 0 head, 1 torso, 2 arms, 3 legs, and
// otherwise the shield. Reordering that list would put the shapes under the wrong names.
void armourArea(Painter& p, int which) {
    const double w = p.width(), h = p.height();
    const Rgba c = rgb(0xf4f4f4);
    switch (which) {
        case 0: p.ellipse(w / 2, h / 2, w * 0.42, h * 0.44).fillOutlined(c, 1.5, -0.6); break;
        case 1: p.roundRect(w * 0.08, h * 0.04, w * 0.84, h * 0.92, 5).fillOutlined(c, 1.5, -0.6); break;
        case 2:
            // The arms are one picture with an empty middle: at a width of 52 the gap is 31.2
            // pixels.
            p.roundRect(0, h * 0.04, w * 0.2, h * 0.8, 4).fillOutlined(c, 1.5, -0.6);
            p.roundRect(w * 0.8, h * 0.04, w * 0.2, h * 0.8, 4).fillOutlined(c, 1.5, -0.6);
            break;
        case 3:
            p.roundRect(w * 0.06, 0, w * 0.4, h, 4).fillOutlined(c, 1.5, -0.6);
            p.roundRect(w * 0.54, 0, w * 0.4, h, 4).fillOutlined(c, 1.5, -0.6);
            break;
        default:
            p.polygon({{w * 0.1, h * 0.06}, {w * 0.9, h * 0.06}, {w * 0.9, h * 0.5}, {w * 0.5, h * 0.95}, {w * 0.1, h * 0.5}})
                .fillOutlined(c, 1.5, -0.6);
            break;
    }
}

// Both calls stroke without filling, so the middle stays open for what lies behind the frame.
void portraitFrame(Painter& p) {
    const double w = p.width();
    p.roundRect(2, 2, w - 4, w - 4, 8).stroke(rgb(0x2a1a10), 5);
    p.roundRect(2, 2, w - 4, w - 4, 8).stroke(rgb(0xc8a050), 2.5);
}

void homeland(Painter& p) {
    const double w = p.width(), h = p.height();
    // The sky covers the whole canvas, and the hills and ground strip are painted over it in turn,
    // from far to near.
    p.rect(0, 0, w, h).fillVertical(rgb(0x6a8ab8), rgb(0xd8c8a0), 0, h * 0.7);
    p.polygon({{0, h * 0.62}, {w * 0.3, h * 0.4}, {w * 0.55, h * 0.58}, {w * 0.8, h * 0.36}, {w, h * 0.5}, {w, h}, {0, h}})
        .fill(rgb(0x5a6a48));
    p.rect(0, h * 0.78, w, h * 0.22).fill(rgb(0x8a6a40));
}

// Drawn at twice the size it is shown; the tail rises from the top left towards the portrait.
void speechBubble(Painter& p) {
    const Rgba paper = rgb(0xf6eed8);
    // The tail's root at y = 70 lies inside the body, which starts at y = 48, so the two shapes
    // overlap. The order is tail, body, patch; the patch's corners are worked out from this
    // triangle and must be recalculated when it changes.
    p.polygon({{72, 70}, {50, 2}, {140, 70}}).fillOutlined(paper, 5);
    p.roundRect(6, 48, 588, 138, 34).fillOutlined(paper, 5);
    // The tail shrunk by its outline: covers the body's outline across the tail's root.
    p.polygon({{74.3, 66.6}, {55.6, 8.8}, {132.1, 66.6}}).fill(paper);
}

void bonusMark(Painter& p) {
    const double c = p.width() / 2.0;
    // The glow's opacity reaches zero exactly at the ellipse's edge, so no rim shows.
    p.ellipse(c, c, c - 2, c - 2).fillRadial(rgb(0xfff4a0).alpha(0.85), rgb(0xffc040).alpha(0), c, c, c - 2);
    p.star(c, c, c * 0.82, c * 0.36, 8).fillOutlined(rgb(0xffd030), 3);
    p.star(c, c, c * 0.5, c * 0.22, 8).fill(rgb(0xfff8d0));
}

void makeBattleHud(picgen::Context& ctx) {
    const nlohmann::json& data = ctx.gameData();
    // Without the table no talent icons are added, and the pictures further down are still
    // registered.
    if (data.contains("SkillsTable")) {
        // The emblems are worked out once from the game data and then looked up by file name.
        const auto emblems = picgen::skillAndTalentEmblems(data);
        for (const auto& [id, row] : data["SkillsTable"].items()) {
            const std::string file = row.value("fileName", "");
            if (file.empty()) continue;
            const std::string tree = row.value("talentTree", "");
            std::vector<std::string> files{file};
            // The three basic attacks get a second icon for ranged use. The exact comparison
            // leaves longer names that merely start the same without one.
            if (file == "attack_quick" || file == "attack_medium" || file == "attack_power") files.push_back(file + "_ranged");
            for (const std::string& f : files) {
                // The callback captures its own copy of the emblem, so it does not depend on
                // `emblems`, which ends with this block.
                const picgen::Emblem emblem = emblems.at(f);
                ctx.add("graphics/ui/icons/talents/" + f + ".png", 96, 96,
                        [f, emblem, tree](Painter& p) { talentIcon(p, f, emblem, tree); });
            }
        }
    }
    if (data.contains("ItemTable")) {
        for (const auto& [id, row] : data["ItemTable"].items()) {
            // The default "" makes a row without an itemType count as not magic, so it is skipped.
            if (row.value("itemType", "") != "magic") continue;
            const std::string file = row.value("fileName", "");
            const std::string kind = row.value("itemMiscType", "");
            for (const char* folder : {"graphics/gladiator/", "graphics/gladiator_classic/"})
                ctx.add(std::string(folder) + "misc_items/" + file + ".png", 64, 64,
                        [file, kind](Painter& p) { itemPicture(p, file, kind); });
        }
    }
    // The bottle a fighter throws after drinking.
    for (const char* folder : {"graphics/gladiator/", "graphics/gladiator_classic/"})
        ctx.add(std::string(folder) + "misc_items/potion_empty.png", 64, 64,
                [](Painter& p) { potionBottle(p, rgb(0xc8d8e0), 0.0, p.width(), p.height()); });
    ctx.add("graphics/ui/battle/circular_swoosh.png", 600, 600, swoosh);
    ctx.add("graphics/ui/battle/distance_arrow.png", 40, 40, distanceArrow);
    const std::string nine = "ui_themes/NinePatches/ninepatch/";
    ctx.add(nine + "9slice_orange_headerbox.png", 64, 64, [](Painter& p) { headerBox(p, rgb(0xffa500), false); });
    ctx.add(nine + "9slice_orange_headerbox_bg.png", 64, 64, [](Painter& p) { headerBox(p, rgb(0xffa500), true); });
    ctx.add(nine + "9slice_royalblue_headerbox.png", 64, 64, [](Painter& p) { headerBox(p, rgb(0x4169e1), false); });
    ctx.add(nine + "9slice_royalblue_headerbox_bg.png", 64, 64, [](Painter& p) { headerBox(p, rgb(0x4169e1), true); });
    ctx.add("graphics/spritesheets/d20small_good.png", 48, 48, [](Painter& p) { smallDie(p, true); });
    ctx.add("graphics/spritesheets/d20small_bad.png", 48, 48, [](Painter& p) { smallDie(p, false); });
    // `areas`, `sizes` and the cases of armourArea share one index. A new area needs an entry in
    // both arrays, a case there and a higher loop limit.
    const char* areas[] = {"head", "torso", "arms", "legs", "shield"};
    const int sizes[][2] = {{24, 24}, {28, 30}, {52, 30}, {28, 34}, {22, 28}};
    for (int i = 0; i < 5; ++i)
        ctx.add(std::string("graphics/ui/misc/armour_area_") + areas[i] + ".png", sizes[i][0], sizes[i][1],
                [i](Painter& p) { armourArea(p, i); });
    // Dividing by 100.0 keeps the fraction; with integers, 20 / 100 would be 0 and the bottles
    // below 100 would be empty.
    for (int n : {0, 20, 40, 60, 80, 100})
        ctx.add("graphics/ui/misc/health_potion_big_" + std::to_string(n) + ".png", 56, 72,
                [n](Painter& p) { potionBottle(p, rgb(0xd0302a), n / 100.0, 56, 72); });
    ctx.add("graphics/ui/misc/portrait_frame.png", 96, 96, portraitFrame);
    ctx.add("graphics/ui/misc/battle_speech_bubble.png", 600, 192, speechBubble);
    ctx.add("graphics/ui/misc/special_bonus_procced.png", 112, 112, bonusMark);
    ctx.add("graphics/backgrounds/homelands/generic.jpg", 220, 220, homeland);
}

}  // namespace

PICGEN_KIND("battle_hud", makeBattleHud);
