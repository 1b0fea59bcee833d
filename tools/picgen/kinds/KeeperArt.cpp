// The shopkeepers' portraits, large (beside the shop's lists) and small (a bust in a frame),
// in the new and the classic art sets, and the two speech bubbles they talk in.

#include "tools/picgen/kinds/KeeperArt.h"

#include "tools/picgen/PicGen.h"

#include <array>
#include <string>

namespace {

using picgen::Painter;
using picgen::Rgba;
using picgen::rgb;

// Draws a shopkeeper from one row of a looks table, so the large portrait, the small bust and the
// town's round button show the same person. drawKeeper does this for the three frames, working
// back to front: backdrop, body, head, face, then hair or headgear and the ring. Face and hair are
// measured in units of the head's radius, so one set of numbers fits each size. makeKeeperPictures
// lists the shop's files for both art sets, while drawRoundIcon lets other code draw the round
// frame by stem. The speech bubbles are independent of the table.
enum class Hair { BALD, SHORT, LONG, HOOD, HELMET, KNIGHT, MOHAWK, TOPKNOT };

// One row of the table. The stem is both the file name and the lookup key, and two stems, graag
// and training_dummy, also switch on extra details in drawKeeper.
struct Keeper {
    const char* stem;
    unsigned skin;
    unsigned cloth;
    // Colours the brows and the beard too, so it matters even for bald, hooded and helmeted
    // keepers.
    unsigned hair;
    Hair style;
    double width;  // how broad the keeper is, 1 is an ordinary build
    bool beard;
    // Rows that leave this out get true; sir_berran is the one row that sets it to false.
    bool shop = true;  // has a shop's portraits; else only the town's round icon
};

// Each keeper's looks, the same in the shop, on the town's buttons and in both art sets.
constexpr std::array<Keeper, 12> KEEPERS = {{
    {"bors", 0xd8a878, 0x7a4a22, 0x5a3018, Hair::SHORT, 1.25, true},
    {"brunhilda", 0xe8b890, 0x8a2a3a, 0xe0b040, Hair::LONG, 1.3, false},
    {"cycladian", 0x9a8a7a, 0x3a4a6a, 0x2a2a2a, Hair::HELMET, 1.2, true},
    {"father_painbringer", 0xe0c0a0, 0x2a1a2a, 0x8a8a8a, Hair::HOOD, 1.0, true},
    {"forest_brat", 0xc89a68, 0x3a6a2a, 0x8a5a2a, Hair::MOHAWK, 0.85, false},
    {"gabs_deej", 0xf0e0e0, 0x1a1a22, 0x101018, Hair::LONG, 0.95, false},
    {"hechaos", 0xb06a50, 0x6a3a1a, 0x1a1a1a, Hair::HELMET, 1.35, true},
    {"lfk", 0xf0c8a0, 0x5a3a8a, 0xc07a30, Hair::SHORT, 1.4, false},
    {"mr_muji", 0xe8c89a, 0x2a5a6a, 0x202020, Hair::TOPKNOT, 0.95, true},
    {"training_dummy", 0xc8a878, 0x8a6a40, 0x6a5030, Hair::BALD, 1.1, false},
    {"graag", 0x7f9a62, 0x5c3a22, 0x2a2018, Hair::BALD, 1.25, false},
    {"sir_berran", 0xe0b894, 0x8a8e98, 0xd8d8d0, Hair::KNIGHT, 1.15, true, false},
}};

// FULL has its own proportions and no backdrop. MINI and ROUND share the bust's proportions and
// differ in backdrop and ring.
enum class Frame { FULL, MINI, ROUND };

// One keeper, drawn into a frame of the given size; the bust fills the lower part. The round
// frame is the town's button: the keeper's colour behind the head, cut to a circle.
void drawKeeper(Painter& p, const Keeper& k, bool classic, Frame frame, Rgba backing = rgb(0x2c2a34)) {
    // True for the round frame as well, so code that is meant for MINI alone has to test the frame
    // itself.
    const bool mini = frame != Frame::FULL;
    const double w = p.width(), h = p.height();
    const Rgba bg = classic ? rgb(0x6a5038) : rgb(0x2c2a34);
    if (frame == Frame::MINI) p.roundRect(0, 0, w, h, w * 0.1).fillVertical(bg.shade(0.2), bg.shade(-0.3), 0, h);
    if (frame == Frame::ROUND) {
        p.ellipse(w / 2, h / 2, w / 2 - 3, h / 2 - 3)
            .fillRadial(backing.shade(0.35), backing.shade(-0.35), w * 0.4, h * 0.35, w * 0.6, true);
        // The circle just filled becomes the clip, which keeps the shoulders inside the button.
        // The matching restore is near the end of the function, so a return in between would leave
        // the clip in force.
        p.save().clip();
    }
    // The classic set pulls skin 30 percent and cloth 35 percent towards a tan, which gives it a
    // common warm tint; the hair colour stays as it is.
    const Rgba skin = classic ? rgb(k.skin).mix(rgb(0xc0a070), 0.3) : rgb(k.skin);
    const Rgba cloth = classic ? rgb(k.cloth).mix(rgb(0x8a6a40), 0.35) : rgb(k.cloth);
    const Rgba hair = rgb(k.hair);
    const double cx = w / 2;
    // This is the head's radius, not its height. A 400 by 550 portrait gets 77 with the centre at
    // 165; a 128 pixel bust gets about 33 with the centre at about 58.
    const double head = (mini ? h * 0.26 : h * 0.14);
    const double headY = mini ? h * 0.45 : h * 0.3;
    const double outline = mini ? 2.5 : 4.0;
    // Shoulders and body.
    const double sw = w * 0.36 * k.width;
    p.blob({{cx - sw, h}, {cx - sw * 0.9, headY + head * 1.5}, {cx, headY + head * 1.1}, {cx + sw * 0.9, headY + head * 1.5},
            {cx + sw, h}})
        .fillOutlined(cloth, outline);
    // The arms are placed by picture height and fit the full portrait alone. In a 128 pixel bust
    // they would lie at about 83, over a chin that reaches down to 91.
    if (!mini) {
        // A collar, sleeves down the sides, forearms folded over the belly with their hands, and
        // a belt with a buckle.
        p.blob({{cx - head * 0.7, headY + head * 1.05}, {cx, headY + head * 1.6}, {cx + head * 0.7, headY + head * 1.05},
                {cx, headY + head * 1.3}})
            .fill(cloth.shade(-0.35));
        // The factor of -1 or 1 mirrors the sleeve about the centre line, so one set of points
        // serves both sides.
        for (double sd : {-1.0, 1.0}) {
            p.blob({{cx + sd * sw * 0.95, headY + head * 1.6}, {cx + sd * sw * 1.02, h * 0.62}, {cx + sd * sw * 0.7, h * 0.7},
                    {cx + sd * sw * 0.6, headY + head * 1.9}})
                .fillOutlined(cloth.shade(-0.12), outline);
        }
        // The forearm is given relative to the belly's centre so that it turns about that point.
        p.save().translate(cx, h * 0.645).rotate(0.08);
        p.roundRect(-sw * 0.82, -h * 0.035, sw * 1.3, h * 0.07, h * 0.03).fillOutlined(skin.shade(-0.08), outline);
        // The first turn is undone before the second begins, otherwise the two would add up. This
        // arm spans -0.48 to 0.82 of the half-width, the mirror of the first, and lies over it.
        p.restore().save().translate(cx, h * 0.675).rotate(-0.08);
        p.roundRect(-sw * 0.48, -h * 0.035, sw * 1.3, h * 0.07, h * 0.03).fillOutlined(skin.shade(-0.02), outline);
        p.restore();
        // The hands are back in picture coordinates, so moving the forearms doesn't move them.
        p.ellipse(cx + sw * 0.62, h * 0.64, h * 0.04, h * 0.035).fillOutlined(skin, outline);
        p.ellipse(cx - sw * 0.62, h * 0.68, h * 0.04, h * 0.035).fillOutlined(skin, outline);
        p.rect(cx - sw * 0.85, h * 0.78, sw * 1.7, h * 0.04).fill(cloth.shade(-0.5));
        // The buckle is 0.05 of the height against the belt's 0.04, so it stands out a little
        // above and below.
        p.rect(cx - w * 0.04, h * 0.775, w * 0.08, h * 0.05).fill(rgb(0xe0c060));
        // The seam stops at 0.6 of the height, just above the folded arms, which begin near 0.61.
        p.line({{cx, headY + head * 1.6}, {cx, h * 0.6}}).stroke(cloth.shade(-0.3), outline * 0.7);
    }
    // The back of long hair has to go down before the head, which then covers its middle. The
    // fringe follows in the switch below.
    if (k.style == Hair::LONG) p.ellipse(cx, headY + head * 0.4, head * 1.15, head * 1.5).fill(hair);
    p.ellipse(cx, headY, head * 0.92, head).fillOutlined(skin, outline);
    // Ears, eyes, brows, mouth.
    p.ellipse(cx - head * 0.92, headY, head * 0.16, head * 0.26).fillOutlined(skin, outline * 0.6);
    p.ellipse(cx + head * 0.92, headY, head * 0.16, head * 0.26).fillOutlined(skin, outline * 0.6);
    // The eye offsets are shared with the dummy's crosses further down, so both move together.
    const double ey = headY - head * 0.08, ex = head * 0.36;
    for (double s : {-1.0, 1.0}) {
        p.ellipse(cx + s * ex, ey, head * 0.15, head * 0.11).fill(rgb(0xf6efd8));
        p.ellipse(cx + s * ex, ey, head * 0.06, head * 0.07).fill(rgb(0x201010));
        p.line({{cx + s * (ex - head * 0.2), ey - head * 0.24}, {cx + s * (ex + head * 0.18), ey - head * 0.2}})
            .stroke(hair.shade(-0.2), outline);
    }
    p.ellipse(cx, headY + head * 0.18, head * 0.12, head * 0.16).fill(skin.shade(-0.15));
    if (k.beard) {
        // The beard goes on before the mouth, which would otherwise vanish beneath it.
        p.blob({{cx - head * 0.8, headY + head * 0.2}, {cx - head * 0.5, headY + head * 1.15}, {cx, headY + head * 1.35},
                {cx + head * 0.5, headY + head * 1.15}, {cx + head * 0.8, headY + head * 0.2}, {cx, headY + head * 0.55}})
            .fill(hair.shade(0.05));
    }
    p.line({{cx - head * 0.28, headY + head * 0.5}, {cx, headY + head * 0.58}, {cx + head * 0.28, headY + head * 0.5}})
        .stroke(rgb(0x3a2018), outline);
    // The stem is a plain char pointer, so it is wrapped in a string to compare the text and not
    // the address.
    if (std::string(k.stem) == "graag")
        p.polygon({{cx - head * 0.2, headY + head * 0.52}, {cx - head * 0.14, headY + head * 0.3},
                   {cx - head * 0.08, headY + head * 0.52}})
            .fill(rgb(0xf4ecd8));
    // There is no default, and a new style without a case here would leave the head bare.
    switch (k.style) {
        case Hair::SHORT:
            // The outline runs over the crown, and its last point drops back to 0.62 above the
            // centre, which leaves the forehead free.
            p.blob({{cx - head * 0.95, headY - head * 0.1}, {cx - head * 0.7, headY - head * 0.9}, {cx, headY - head * 1.08},
                    {cx + head * 0.7, headY - head * 0.9}, {cx + head * 0.95, headY - head * 0.1}, {cx, headY - head * 0.62}})
                .fill(hair);
            break;
        case Hair::LONG:
            p.blob({{cx - head, headY + head * 0.2}, {cx - head * 0.8, headY - head * 0.9}, {cx, headY - head * 1.12},
                    {cx + head * 0.8, headY - head * 0.9}, {cx + head, headY + head * 0.2}, {cx, headY - head * 0.55}})
                .fill(hair);
            break;
        case Hair::HOOD:
            // The hood is made of the cloth colour. The last three points run back up inside the
            // outer edge and leave an opening for the face.
            p.blob({{cx - head * 1.25, headY + head * 1.2}, {cx - head * 1.1, headY - head * 0.8}, {cx, headY - head * 1.35},
                    {cx + head * 1.1, headY - head * 0.8}, {cx + head * 1.25, headY + head * 1.2}, {cx + head * 0.9, headY},
                    {cx, headY - head * 0.8}, {cx - head * 0.9, headY}})
                .fillOutlined(cloth.shade(0.1), outline);
            break;
        case Hair::HELMET:
            // The rim sits on the brows, so the eyes show beneath it.
            p.blob({{cx - head * 1.02, headY - head * 0.34}, {cx - head * 0.9, headY - head * 0.95}, {cx, headY - head * 1.2},
                    {cx + head * 0.9, headY - head * 0.95}, {cx + head * 1.02, headY - head * 0.34}})
                .fillOutlined(rgb(0x9aa0a8), outline);
            p.rect(cx - head * 0.06, headY - head * 1.15, head * 0.12, head * 0.78).fill(rgb(0x6a7078));
            // The horns go on after the dome, with their bases inside its edge so that no gap
            // shows.
            p.polygon({{cx - head * 0.9, headY - head * 0.6}, {cx - head * 1.4, headY - head * 1.3}, {cx - head * 0.7, headY - head * 0.85}})
                .fillOutlined(rgb(0xf0e8d0), outline * 0.6);
            p.polygon({{cx + head * 0.9, headY - head * 0.6}, {cx + head * 1.4, headY - head * 1.3}, {cx + head * 0.7, headY - head * 0.85}})
                .fillOutlined(rgb(0xf0e8d0), outline * 0.6);
            break;
        case Hair::KNIGHT:
            // A knight's polished helm with a red plume and a nose guard.
            p.blob({{cx - head * 1.02, headY - head * 0.3}, {cx - head * 0.92, headY - head * 0.98}, {cx, headY - head * 1.22},
                    {cx + head * 0.92, headY - head * 0.98}, {cx + head * 1.02, headY - head * 0.3}})
                .fillOutlined(rgb(0xd8dce4), outline);
            p.rect(cx - head * 1.02, headY - head * 0.44, head * 2.04, head * 0.14).fill(rgb(0xc8a040));
            // The guard hangs from the band to just below eye level. It reaches 0.07 to each side,
            // while the eyes begin at 0.21, so they stay clear.
            p.rect(cx - head * 0.07, headY - head * 0.4, head * 0.14, head * 0.5).fillOutlined(rgb(0xb8bcc4), outline * 0.5);
            // The plume rises 1.75 head radii. In a 96 pixel button that puts its tip at about
            // -0.5, so the round clip trims it.
            p.blob({{cx - head * 0.1, headY - head * 1.18}, {cx + head * 0.3, headY - head * 1.75}, {cx + head * 0.95, headY - head * 1.6},
                    {cx + head * 0.5, headY - head * 1.3}, {cx + head * 0.15, headY - head * 1.12}})
                .fillOutlined(rgb(0xc02828), outline * 0.6);
            break;
        case Hair::MOHAWK:
            p.polygon({{cx - head * 0.2, headY - head * 0.8}, {cx - head * 0.1, headY - head * 1.5}, {cx + head * 0.05, headY - head * 0.95},
                       {cx + head * 0.18, headY - head * 1.45}, {cx + head * 0.25, headY - head * 0.8}})
                .fill(hair);
            break;
        case Hair::TOPKNOT:
            p.blob({{cx - head * 0.9, headY - head * 0.2}, {cx - head * 0.6, headY - head * 0.92}, {cx, headY - head * 1.04},
                    {cx + head * 0.6, headY - head * 0.92}, {cx + head * 0.9, headY - head * 0.2}, {cx, headY - head * 0.7}})
                .fill(hair);
            // The knot's lower edge is at 0.98 and the cap's top at 1.04, so the two join.
            p.ellipse(cx, headY - head * 1.18, head * 0.24, head * 0.2).fill(hair);
            break;
        case Hair::BALD: p.ellipse(cx - head * 0.3, headY - head * 0.6, head * 0.22, head * 0.12).fill(rgb(0xffffff, 0.25)); break;
    }
    if (std::string(k.stem) == "training_dummy") {
        // Straw stitched into a sack: a cross for each eye.
        for (double s : {-1.0, 1.0}) {
            // The crosses lie over the ordinary eyes drawn earlier, which still show around them.
            p.line({{cx + s * ex - head * 0.12, ey - head * 0.1}, {cx + s * ex + head * 0.12, ey + head * 0.1}}).stroke(rgb(0x2a1a10), outline);
            p.line({{cx + s * ex + head * 0.12, ey - head * 0.1}, {cx + s * ex - head * 0.12, ey + head * 0.1}}).stroke(rgb(0x2a1a10), outline);
        }
    }
    // The border comes last to cover the body's edge. It is inset by 1 and reaches 2 to each side
    // of its path, so 3 of its 4 pixels show.
    if (frame == Frame::MINI) p.roundRect(1, 1, w - 2, h - 2, w * 0.1).stroke(classic ? rgb(0xc0c0c0) : rgb(0xe8c070), 4);
    if (frame == Frame::ROUND) {
        // The clip is lifted before the ring is drawn, or the outer half of the stroke would be
        // cut away.
        p.restore();
        p.ellipse(w / 2, h / 2, w / 2 - 3, h / 2 - 3).stroke(classic ? rgb(0xc0c0c0) : rgb(0xe8c070), 4);
    }
}

void bubble(Painter& p, bool mini) {
    const double w = p.width(), h = p.height();
    const double tail = mini ? 26 : 34;
    p.roundRect(4, 4, w - tail - 8, h - 8, mini ? 18 : 26).fillOutlined(rgb(0xf4ead2), 4, -0.6);
    // The tail starts 4 pixels inside the bubble and has no outline, so it wipes out the border
    // where they meet. At width 400 the bubble ends at 362, the tail starts at 358 and its tip is
    // at 398.
    p.polygon({{w - tail - 8, h * 0.35}, {w - 2, h * 0.5}, {w - tail - 8, h * 0.62}}).fill(rgb(0xf4ead2));
}

void makeKeeperPictures(picgen::Context& ctx) {
    for (const bool classic : {false, true}) {
        const std::string folder = classic ? "graphics/shopkeepers/corvalon3_retro/" : "graphics/shopkeepers/corvalon3/";
        for (const Keeper& k : KEEPERS) {
            if (!k.shop) continue;
            ctx.add(folder + k.stem + ".png", 400, 550, [k, classic](Painter& p) { drawKeeper(p, k, classic, Frame::FULL); });
            // The arena keeper's small portrait belongs to the arena entrance's own pictures.
            if (std::string(k.stem) == "graag") continue;
            // Each art set ends up with 11 full portraits and 10 busts, as sir_berran has already
            // been skipped and graag gets no bust here.
            ctx.add(folder + "mini_" + k.stem + ".png", 128, 128, [k, classic](Painter& p) { drawKeeper(p, k, classic, Frame::MINI); });
        }
    }
    ctx.add("graphics/ui/misc/speech_bubble.png", 400, 220, [](Painter& p) { bubble(p, false); });
    ctx.add("graphics/ui/misc/mini_speech_bubble.png", 360, 160, [](Painter& p) { bubble(p, true); });
}

}  // namespace

namespace picgen::keepers {

// Compares the text of the stem and takes the first match. The shop flag isn't looked at, so
// sir_berran gets his button although he has no shop portrait.
bool drawRoundIcon(Painter& p, std::string_view stem, bool classic, Rgba backing) {
    for (const Keeper& k : KEEPERS)
        if (stem == k.stem) {
            drawKeeper(p, k, classic, Frame::ROUND, backing);
            return true;
        }
    return false;
}

}  // namespace picgen::keepers

PICGEN_KIND("keeper_art", makeKeeperPictures);
