// The champions' portraits: a head-and-shoulders picture for every packed champion record
// (resources/champion_sources/*.json), named after its id as the game asks for it. The head is
// the rig's own, as the champion looks in the arena: the species' avatar and racial features,
// the record's hair and beard, coloured from the record's own skin and hair colours when it has
// them; the training dummy is a straw dummy on its post.

#include "tools/picgen/PicGen.h"
#include "tools/picgen/kinds/GladiatorArt.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using picgen::grey;
using picgen::Painter;
using picgen::Pt;
using picgen::Rgba;
using picgen::rgb;

// The size used for registering and for the background. The other shapes are placed by plain
// numbers for a 192 x 204 picture, with 96 as the middle, so changing these constants alone would
// not rescale the portrait.
constexpr int kWidth = 192;
constexpr int kHeight = 204;  // the arena panel shows it a little taller than wide
// 1,048,576 bytes; a larger file is turned down before any of it is read into memory.
constexpr std::uintmax_t kMaxSourceBytes = 1 << 20;
constexpr double kLine = 3.0;

// The values are the record's speciesNum, counting from HUMAN = 1 to AUTOMATON = 16. Inserting a
// name in the middle would shift the meaning of those after it.
enum Species {
    HUMAN = 1, GUNTERIAN, ELDOR_HATHIAN, CYCLADIAN, FAE, CRAGGITE, KLERGISH, HALLIAN, GLAMOURZON,
    UNDEAD, YEREN, GOLEM, FLORALISK, SAGAN_BLOB, HAXXAPOD, AUTOMATON
};

struct Champion {
    int id = 0;
    int species = HUMAN;
    int gender = 1;
    int hair = 0;
    int beard = 0;
    bool dummy = false;
    // Empty means that the record gives no usable colour, and the painters then choose one from
    // the species or the id.
    std::optional<Rgba> skin;
    std::optional<Rgba> hairColour;
};

std::optional<Rgba> hexColour(const nlohmann::json& v) {
    if (!v.is_string()) return std::nullopt;
    std::string s = v.get<std::string>();
    if (!s.empty() && s[0] == '#') s.erase(0, 1);
    // Exactly six hex digits may pass, so the conversion below cannot throw: "#8a5a30" becomes
    // 0x8a5a30, while "#fff" counts as no colour at all.
    if (s.size() != 6 || s.find_first_not_of("0123456789abcdefABCDEF") != std::string::npos) return std::nullopt;
    return rgb(static_cast<std::uint32_t>(std::stoul(s, nullptr, 16)));
}

// A missing key and a value of another kind, such as "3" or 2.0, both give the fallback.
int whole(const nlohmann::json& g, const char* key, int fallback) {
    const auto it = g.find(key);
    return it != g.end() && it->is_number_integer() ? it->get<int>() : fallback;
}

std::optional<Champion> readChampion(const fs::path& file) {
    std::error_code ec;
    // When the size cannot be read, file_size() returns the largest possible number, so this
    // comparison turns that file down too.
    if (!fs::is_regular_file(file, ec) || fs::file_size(file, ec) > kMaxSourceBytes) return std::nullopt;
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    // The false switches exceptions off: broken JSON yields a discarded value, which is not an
    // object and fails the next check.
    const auto src = nlohmann::json::parse(text.str(), nullptr, false);
    if (!src.is_object() || !src.contains("gladiatorData") || !src["gladiatorData"].is_object()) return std::nullopt;
    const auto& g = src["gladiatorData"];
    Champion c;
    c.id = whole(src, "championID", 0);
    // A missing championID arrives here as 0 and is dropped. The range also keeps the remainders
    // of the id, which choose colours and skulls, from going negative.
    if (c.id < 1 || c.id > 99) return std::nullopt;
    c.species = whole(g, "speciesNum", HUMAN);
    c.gender = whole(g, "genderNum", 1);
    c.hair = whole(g, "hairNum", 0);
    c.beard = whole(g, "beardNum", 0);
    c.dummy = g.value("championTRName", std::string()) == "TRAINING_DUMMY";
    // Asks contains() first because reading an absent key from a const object is undefined in this
    // library.
    if (g.contains("skinColorHex")) c.skin = hexColour(g["skinColorHex"]);
    if (g.contains("hairColorHex")) c.hairColour = hexColour(g["hairColorHex"]);
    return c;
}

// A record without colours of its own gets its species' usual ones (humans vary by id).
Rgba skinOf(const Champion& c) {
    if (c.skin) return *c.skin;
    switch (c.species) {
        case GUNTERIAN: return rgb(0xe0a090);
        case ELDOR_HATHIAN: return rgb(0x8fb4d8);
        case CYCLADIAN: return rgb(0xc8b078);
        case FAE: return rgb(0xf0d8e8);
        case CRAGGITE: return rgb(0x8a8478);
        case KLERGISH: return rgb(0xb83828);
        case HALLIAN: return rgb(0xd8c090);
        case GLAMOURZON: return rgb(0xd890c8);
        case UNDEAD: return rgb(0xd8d4bc);
        case YEREN: return rgb(0xf0f0f4);
        case FLORALISK: return rgb(0x6aa048);
        case SAGAN_BLOB: return rgb(0x78c8a0);
        case HAXXAPOD: return rgb(0x5a7a3a);
        case AUTOMATON: return rgb(0x9aa4b0);
        default: break;
    }
    const std::uint32_t tones[] = {0xf2c8a0, 0xe0a878, 0xc08058, 0x8c5a38, 0xf6d6b8};
    // The id picks the tone, so a champion looks the same on each run: id 7 gives 7 % 5 = 2, the
    // third one.
    return rgb(tones[static_cast<std::size_t>(c.id) % 5]);
}

Rgba hairOf(const Champion& c) {
    if (c.hairColour) return *c.hairColour;
    const std::uint32_t tones[] = {0x3a2a1c, 0x6a4424, 0xb08040, 0x1c1c20, 0xa8a4a0, 0x8a3a20};
    // The hair style counts as well: id 7 with style 3 gives 10 % 6 = 4, the fifth tone.
    return rgb(tones[static_cast<std::size_t>(c.id + c.hair) % 6]);
}

void background(Painter& p, Rgba tint) {
    p.rect(0, 0, kWidth, kHeight).fillRadial(tint.mix(rgb(0x6a5a48), 0.7).shade(0.1), rgb(0x1e1812), 96, 80, 150);
}

// Shoulders in armour whose colour and trim vary by champion.
void shoulders(Painter& p, const Champion& c) {
    // Seeding by id ties the armour to the champion, whatever other records are present.
    picgen::Rng rng("champion_portrait_armour" + std::to_string(c.id));
    const std::uint32_t metals[] = {0x8a8f98, 0x7a5a3a, 0xa08038, 0x5a6a80, 0x6a3a3a, 0x4a5a40};
    const Rgba metal = rgb(metals[rng.whole(0, 5)]);
    // The outline runs past both sides and the bottom of the picture, so its edge line shows only
    // along the shoulders.
    p.blob({{-10, 214}, {4, 168}, {44, 146}, {96, 140}, {148, 146}, {188, 168}, {202, 214}}).fillOutlined(metal.shade(-0.2), kLine);
    p.polygon({{70, 144}, {122, 144}, {112, 204}, {80, 204}}).fillOutlined(metal.shade(0.1), kLine * 0.7);
    for (double x : {40.0, 152.0}) {
        p.ellipse(x, 164, 34, 22).fillVertical(metal.shade(0.35), metal.shade(-0.25), 142, 186, true);
        p.stroke(metal.shade(-0.6), kLine);
        p.ellipse(x, 160, 5, 4).fill(rgb(0xd8c070));
    }
}

// The champion's own head as the rig draws it in the arena, over the armoured shoulders.
void drawChampion(Painter& p, const Champion& c) {
    // Starts from the species' own head; the lines below then overwrite what the record or the id
    // decides.
    picgen::gladiator::SpeciesHead h = picgen::gladiator::speciesHead(c.species);
    if (c.skin) h.skin = *c.skin;
    else if (c.species == HUMAN) h.skin = skinOf(c);
    if (h.avatar == 2 && c.gender == 2) h.avatar = 0;
    // Only these avatars take hair and beard from the record; the others keep what speciesHead()
    // gave them. Gender 2 gets no beard even if the record names one.
    if (h.avatar == 2 || h.avatar == 0 || h.avatar == 12) {
        h.hair = c.hair;
        h.beard = c.gender == 2 ? 0 : c.beard;
        h.longHairBehind = c.hair % 7 >= 2;
        h.hairColour = c.hairColour ? *c.hairColour : hairOf(c);
    }
    h.skull = 1 + c.id % picgen::gladiator::SKULL_TYPES;
    if (!c.skin && c.species != HUMAN) {
        // Champions of one species are told apart by a shade of skin and their eyes' colour.
        h.skin = h.skin.shade(((c.id % 5) - 2) * 0.1);
        const std::uint32_t eyes[] = {0xff4030, 0x40c8ff, 0xffd040};
        // Ids divisible by 4 keep the species' eyes. Id 7 gets 7 % 3 = 1, the second colour.
        if (h.uniqueEyes && c.id % 4 != 0) h.eyes = rgb(eyes[static_cast<std::size_t>(c.id) % 3]);
    }
    // Needs the final skin colour, so it follows the shading above, and it fills the whole
    // picture, so it precedes the other shapes.
    background(p, h.skin);
    shoulders(p, c);
    p.rect(80, 118, 32, 40).fillOutlined(h.skin.shade(-0.2), kLine);  // the neck
    picgen::gladiator::drawSpeciesHead(p, h, 92, 90, 1.95);
}

// A sack head on a post with a crossbar, straw sticking out of every seam.
void drawDummy(Painter& p) {
    const Rgba wood = rgb(0x8a5a30);
    const Rgba sack = rgb(0xc8a868);
    const Rgba straw = rgb(0xe8c850);
    background(p, rgb(0x907040));
    p.rect(86, 120, 20, 90).fillOutlined(wood, kLine);
    p.roundRect(8, 150, 176, 18, 6).fillOutlined(wood, kLine);
    picgen::Rng rng("champion_portrait_dummy");
    for (double s : {-1.0, 1.0})
        for (int i = 0; i < 9; ++i) {
            const double y = 152 + rng.real(0, 14);
            // s mirrors the straws about x 96. They start at x 12 and 180, inside the crossbar,
            // and end beyond it.
            p.line({{96 + s * 84, y}, {96 + s * (92 + rng.real(0, 10)), y + rng.real(-12, 12)}}).stroke(straw.shade(rng.real(-0.3, 0.1)), 2);
        }
    p.blob({{30, 214}, {40, 160}, {96, 146}, {152, 160}, {162, 214}}).fillOutlined(sack.shade(-0.1), kLine);
    p.line({{96, 150}, {96, 204}}).stroke(sack.shade(-0.45), 2);
    for (double y = 156; y < 204; y += 8) p.line({{92, y}, {100, y + 4}}).stroke(sack.shade(-0.45), 1.5);
    for (int i = 0; i < 12; ++i) {
        const double x = 84 + rng.real(0, 24);
        // These start at y 34, under the sack head painted next, which hides their roots and
        // leaves the tips as a tuft.
        p.line({{x, 34}, {x + rng.real(-14, 14), 8 + rng.real(0, 12)}}).stroke(straw.shade(rng.real(-0.3, 0.15)), 2.2);
    }
    p.blob({{96, 30}, {134, 52}, {138, 96}, {118, 128}, {96, 132}, {74, 128}, {54, 96}, {58, 52}}).fillOutlined(sack, kLine);
    for (int i = 0; i < 18; ++i) {  // the weave
        const double x = 66 + rng.real(0, 60), y = 46 + rng.real(0, 74);
        p.line({{x, y}, {x + 6, y + rng.real(-1, 1)}}).stroke(sack.shade(-0.25), 1);
    }
    p.roundRect(66, 126, 60, 12, 5).fillOutlined(rgb(0xa07840), kLine * 0.7);  // the rope at the neck
    for (double s : {-1.0, 1.0}) {
        const double x = 96 + s * 16;
        p.line({{x - 7, 76}, {x + 7, 90}}).stroke(grey(0.15), 3.5);
        p.line({{x + 7, 76}, {x - 7, 90}}).stroke(grey(0.15), 3.5);
    }
    p.line({{78, 110}, {114, 110}}).stroke(grey(0.15), 2.5);
    // Steps of 8 are exact in a double, so the last stitch at 112 is reached and there are five.
    for (double x = 80; x <= 112; x += 8) p.line({{x, 105}, {x, 115}}).stroke(grey(0.15), 2);
}

void makeChampionPortraits(picgen::Context& ctx) {
    std::vector<fs::path> files;
    std::error_code ec;
    // A folder that cannot be opened sets ec and ends the loop at once, leaving no portraits and
    // raising no exception.
    for (fs::directory_iterator it(ctx.resources() / "champion_sources", ec), end; !ec && it != end; it.increment(ec))
        if (it->path().extension() == ".json") files.push_back(it->path());
    // Directory order is unspecified; sorting keeps the order of registration the same from run to
    // run.
    std::sort(files.begin(), files.end());
    for (const fs::path& file : files) {
        const auto champion = readChampion(file);
        if (!champion) continue;
        const Champion c = *champion;
        // The painter holds its own copy of the record, as c ends with the loop's turn. The name
        // comes from the id alone, so two records with one id would register the same path twice.
        ctx.add("champions/corvalon3/gladiator" + std::to_string(c.id) + ".png", kWidth, kHeight, [c](Painter& p) {
            if (c.dummy) drawDummy(p);
            else drawChampion(p, c);
        });
    }
}

}  // namespace

PICGEN_KIND("champion_portraits", makeChampionPortraits);
