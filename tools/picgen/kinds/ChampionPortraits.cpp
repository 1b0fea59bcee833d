// The champions' portraits: a head-and-shoulders picture for every packed champion record
// (resources/champion_sources/*.json), named after its id as the game asks for it. The head
// follows the record's species, hair and beard, coloured from the record's own skin and hair
// colours when it has them; the training dummy is a straw dummy on its post.

#include "tools/picgen/PicGen.h"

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

constexpr int kWidth = 192;
constexpr int kHeight = 204;  // the arena panel shows it a little taller than wide
constexpr std::uintmax_t kMaxSourceBytes = 1 << 20;
constexpr double kLine = 3.0;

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
    std::optional<Rgba> skin;
    std::optional<Rgba> hairColour;
};

std::optional<Rgba> hexColour(const nlohmann::json& v) {
    if (!v.is_string()) return std::nullopt;
    std::string s = v.get<std::string>();
    if (!s.empty() && s[0] == '#') s.erase(0, 1);
    if (s.size() != 6 || s.find_first_not_of("0123456789abcdefABCDEF") != std::string::npos) return std::nullopt;
    return rgb(static_cast<std::uint32_t>(std::stoul(s, nullptr, 16)));
}

int whole(const nlohmann::json& g, const char* key, int fallback) {
    const auto it = g.find(key);
    return it != g.end() && it->is_number_integer() ? it->get<int>() : fallback;
}

std::optional<Champion> readChampion(const fs::path& file) {
    std::error_code ec;
    if (!fs::is_regular_file(file, ec) || fs::file_size(file, ec) > kMaxSourceBytes) return std::nullopt;
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    const auto src = nlohmann::json::parse(text.str(), nullptr, false);
    if (!src.is_object() || !src.contains("gladiatorData") || !src["gladiatorData"].is_object()) return std::nullopt;
    const auto& g = src["gladiatorData"];
    Champion c;
    c.id = whole(src, "championID", 0);
    if (c.id < 1 || c.id > 99) return std::nullopt;
    c.species = whole(g, "speciesNum", HUMAN);
    c.gender = whole(g, "genderNum", 1);
    c.hair = whole(g, "hairNum", 0);
    c.beard = whole(g, "beardNum", 0);
    c.dummy = g.value("championTRName", std::string()) == "TRAINING_DUMMY";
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
    return rgb(tones[static_cast<std::size_t>(c.id) % 5]);
}

Rgba hairOf(const Champion& c) {
    if (c.hairColour) return *c.hairColour;
    const std::uint32_t tones[] = {0x3a2a1c, 0x6a4424, 0xb08040, 0x1c1c20, 0xa8a4a0, 0x8a3a20};
    return rgb(tones[static_cast<std::size_t>(c.id + c.hair) % 6]);
}

void background(Painter& p, Rgba tint) {
    p.rect(0, 0, kWidth, kHeight).fillRadial(tint.mix(rgb(0x6a5a48), 0.7).shade(0.1), rgb(0x1e1812), 96, 80, 150);
}

// Shoulders in armour whose colour and trim vary by champion.
void shoulders(Painter& p, const Champion& c) {
    picgen::Rng rng("champion_portrait_armour" + std::to_string(c.id));
    const std::uint32_t metals[] = {0x8a8f98, 0x7a5a3a, 0xa08038, 0x5a6a80, 0x6a3a3a, 0x4a5a40};
    const Rgba metal = rgb(metals[rng.whole(0, 5)]);
    p.blob({{-10, 214}, {4, 168}, {44, 146}, {96, 140}, {148, 146}, {188, 168}, {202, 214}}).fillOutlined(metal.shade(-0.2), kLine);
    p.polygon({{70, 144}, {122, 144}, {112, 204}, {80, 204}}).fillOutlined(metal.shade(0.1), kLine * 0.7);
    for (double x : {40.0, 152.0}) {
        p.ellipse(x, 164, 34, 22).fillVertical(metal.shade(0.35), metal.shade(-0.25), 142, 186, true);
        p.stroke(metal.shade(-0.6), kLine);
        p.ellipse(x, 160, 5, 4).fill(rgb(0xd8c070));
    }
}

void neck(Painter& p, Rgba skin) {
    p.rect(78, 112, 36, 42).fillOutlined(skin.shade(-0.15), kLine);
}

void eyes(Painter& p, double y, double spread, Rgba iris, bool lashes) {
    for (double s : {-1.0, 1.0}) {
        const double x = 96 + s * spread;
        p.ellipse(x, y, 8, 5.5).fillOutlined(grey(0.97), 1.6);
        p.ellipse(x + s * 0.5, y + 0.5, 3.4, 3.4).fill(iris);
        p.ellipse(x + s * 0.5, y + 0.5, 1.5, 1.5).fill(grey(0.05));
        if (lashes) p.line({{x - 8, y - 4}, {x, y - 7}, {x + 8, y - 4}}).stroke(grey(0.1), 2.2);
    }
}

void humanFace(Painter& p, const Champion& c, Rgba skin, Rgba hair) {
    const bool female = c.gender == 2;
    const bool pig = c.species == GUNTERIAN;
    const bool longEars = c.species == ELDOR_HATHIAN || c.species == FAE || c.species == HALLIAN;
    // Ears behind the head.
    for (double s : {-1.0, 1.0}) {
        if (longEars) p.polygon({{96 + s * 30, 78}, {96 + s * 60, 52}, {96 + s * 34, 98}}).fillOutlined(skin.shade(-0.05), kLine);
        else if (pig) p.polygon({{96 + s * 22, 50}, {96 + s * 48, 34}, {96 + s * 40, 66}}).fillOutlined(skin.shade(-0.05), kLine);
        else p.ellipse(96 + s * 36, 86, 8, 12).fillOutlined(skin.shade(-0.05), kLine);
    }
    const double jaw = female ? 30 : 36;
    p.blob({{96, 36}, {132, 56}, {134, 92}, {96 + jaw * 0.6, 122}, {96, 130}, {96 - jaw * 0.6, 122}, {58, 92}, {60, 56}})
        .fillOutlined(skin, kLine);
    p.ellipse(82, 104, 8, 5).fill(rgb(0xe07060, female ? 0.35 : 0.15));
    p.ellipse(110, 104, 8, 5).fill(rgb(0xe07060, female ? 0.35 : 0.15));
    eyes(p, 84, 16, c.species == KLERGISH ? rgb(0xf0c020) : rgb(0x406080), female);
    for (double s : {-1.0, 1.0})
        p.line({{96 + s * 8, 74}, {96 + s * 24, female ? 72.0 : 70.0}}).stroke(hair.shade(-0.2), female ? 2.5 : 4.5);
    if (pig) {
        p.ellipse(96, 104, 14, 10).fillOutlined(skin.shade(0.1), kLine * 0.8);
        p.ellipse(91, 104, 2.5, 3.5).fill(grey(0.2));
        p.ellipse(101, 104, 2.5, 3.5).fill(grey(0.2));
    } else {
        p.line({{96, 86}, {92, 102}, {99, 104}}).stroke(skin.shade(-0.45), 2.2);
    }
    p.line({{84, 116}, {96, female ? 119.0 : 117.0}, {108, 116}}).stroke(female ? rgb(0xa03040) : skin.shade(-0.5), female ? 3.2 : 2.4);
    if (c.species == KLERGISH)
        for (double s : {-1.0, 1.0})
            p.polygon({{96 + s * 18, 46}, {96 + s * 44, 12}, {96 + s * 30, 52}}).fillOutlined(rgb(0x302820), kLine);
}

void hairOnTop(Painter& p, const Champion& c, Rgba hair) {
    if (c.hair <= 0) return;
    picgen::Rng rng("champion_portrait_hair" + std::to_string(c.hair));
    const bool longHair = c.gender == 2 || c.hair % 3 == 0;
    const double height = 26 + rng.real(0, 12);
    if (longHair) {
        p.blob({{96, 36 - height * 0.3}, {140, 50}, {146, 110}, {136, 150}, {126, 96}, {124, 60}, {96, 52}, {68, 60}, {66, 96},
                {56, 150}, {46, 110}, {52, 50}})
            .fillOutlined(hair, kLine);
    } else {
        p.blob({{96, 48 - height}, {124, 42 - height * 0.4}, {136, 66}, {130, 76}, {120, 58}, {96, 54}, {72, 58}, {62, 76},
                {56, 66}, {68, 42 - height * 0.4}})
            .fillOutlined(hair, kLine);
    }
    for (int i = 0; i < 4; ++i) {
        const double x = 74 + i * 14 + rng.real(-3, 3);
        p.line({{x, 50 - height * 0.5}, {x + 6, 58}}).stroke(hair.shade(-0.35), 1.6);
    }
}

void beard(Painter& p, const Champion& c, Rgba hair) {
    if (c.beard <= 0) return;
    picgen::Rng rng("champion_portrait_beard" + std::to_string(c.beard));
    const double length = 14 + rng.real(0, 26);
    p.blob({{60, 96}, {72, 112}, {96, 116}, {120, 112}, {132, 96}, {128, 126}, {96, 130 + length}, {64, 126}}).fillOutlined(hair, kLine);
    p.blob({{78, 112}, {96, 108}, {114, 112}, {96, 120}}).fill(rgb(0x502020));  // the mouth through it
}

void creatureHead(Painter& p, const Champion& c, Rgba skin) {
    switch (c.species) {
        case UNDEAD:
            p.blob({{96, 34}, {134, 56}, {132, 96}, {116, 112}, {112, 130}, {80, 130}, {76, 112}, {60, 96}, {58, 56}})
                .fillOutlined(skin, kLine);
            for (double s : {-1.0, 1.0}) {
                p.ellipse(96 + s * 16, 84, 11, 12).fill(grey(0.12));
                p.ellipse(96 + s * 16, 86, 3, 3).fill(rgb(0x60e0c0));
            }
            p.polygon({{96, 96}, {90, 108}, {102, 108}}).fill(grey(0.2));
            for (int i = 0; i < 5; ++i) p.line({{82.0 + i * 7, 118}, {82.0 + i * 7, 128}}).stroke(grey(0.35), 1.6);
            break;
        case YEREN:
            for (int i = 0; i < 14; ++i) {
                const double a = M_PI * 2 * i / 14;
                p.ellipse(96 + 40 * std::cos(a), 84 + 44 * std::sin(a), 14, 14).fillOutlined(skin.shade(-0.05), kLine * 0.6);
            }
            p.ellipse(96, 84, 42, 46).fill(skin);
            p.ellipse(96, 92, 26, 28).fillOutlined(rgb(0x8aa0b8), kLine * 0.6);
            eyes(p, 84, 11, rgb(0x202840), false);
            p.blob({{84, 106}, {96, 102}, {108, 106}, {96, 114}}).fill(rgb(0x302838));
            break;
        case CRAGGITE:
        case GOLEM:
            p.polygon({{62, 48}, {90, 32}, {126, 38}, {136, 70}, {130, 110}, {106, 130}, {80, 128}, {58, 104}}).fillOutlined(skin, kLine);
            p.polygon({{66, 72}, {128, 70}, {126, 78}, {68, 80}}).fill(skin.shade(-0.3));
            for (double s : {-1.0, 1.0}) p.ellipse(96 + s * 16, 88, 6, 4).fill(rgb(0xf0a030));
            p.line({{80, 112}, {112, 112}}).stroke(skin.shade(-0.5), 3);
            p.line({{70, 56}, {84, 64}, {80, 44}}).stroke(skin.shade(-0.4), 1.6);
            break;
        case FLORALISK:
            for (int i = 0; i < 7; ++i) {
                const double a = M_PI * (1.1 + i * 0.135);
                const double x = 96 + 40 * std::cos(a), y = 84 + 44 * std::sin(a);
                p.blob({{x, y}, {x + 22 * std::cos(a) - 8, y + 22 * std::sin(a)}, {x + 34 * std::cos(a), y + 34 * std::sin(a)},
                        {x + 22 * std::cos(a) + 8, y + 22 * std::sin(a)}})
                    .fillOutlined(skin.shade(-0.15), kLine * 0.7);
            }
            p.blob({{96, 38}, {132, 58}, {132, 100}, {96, 128}, {60, 100}, {60, 58}}).fillOutlined(skin, kLine);
            eyes(p, 82, 15, rgb(0xc02040), false);
            p.line({{82, 112}, {96, 108}, {110, 112}}).stroke(skin.shade(-0.5), 2.4);
            break;
        case SAGAN_BLOB:
            p.blob({{96, 30}, {138, 60}, {142, 112}, {96, 136}, {50, 112}, {54, 60}}).fillRadial(skin.shade(0.3), skin.shade(-0.2), 86, 70, 70, true);
            p.stroke(skin.shade(-0.55), kLine);
            p.ellipse(80, 58, 8, 14).fill(grey(1.0, 0.5));
            p.ellipse(96, 86, 14, 14).fillOutlined(grey(0.97), 2);
            p.ellipse(98, 88, 6, 6).fill(grey(0.08));
            p.line({{80, 114}, {96, 120}, {112, 114}}).stroke(skin.shade(-0.6), 2.4);
            break;
        case HAXXAPOD:
            for (double s : {-1.0, 1.0}) {
                p.line({{96 + s * 12, 44}, {96 + s * 30, 14}, {96 + s * 46, 8}}).stroke(skin.shade(-0.4), 3);
                p.polygon({{96 + s * 8, 118}, {96 + s * 26, 124}, {96 + s * 12, 140}}).fillOutlined(skin.shade(-0.2), kLine * 0.7);
            }
            p.blob({{96, 40}, {128, 56}, {132, 92}, {112, 124}, {80, 124}, {60, 92}, {64, 56}}).fillOutlined(skin, kLine);
            for (double s : {-1.0, 1.0}) p.ellipse(96 + s * 20, 80, 14, 17).fillRadial(rgb(0xe04030), rgb(0x401010), 96 + s * 16, 74, 18);
            break;
        case AUTOMATON:
        default:
            p.rect(92, 16, 8, 24).fillOutlined(skin.shade(-0.2), 2);
            p.ellipse(96, 16, 6, 6).fill(rgb(0xe04040));
            p.roundRect(58, 38, 76, 88, 12).fillVertical(skin.shade(0.3), skin.shade(-0.25), 38, 126, true);
            p.stroke(skin.shade(-0.6), kLine);
            p.roundRect(66, 70, 60, 20, 6).fillOutlined(grey(0.12), 2, 0.3);
            p.rect(72, 76, 48, 8).fill(c.id % 2 == 0 ? rgb(0x40a0ff) : rgb(0xff5030));
            for (int i = 0; i < 4; ++i) p.line({{76.0 + i * 13, 104}, {76.0 + i * 13, 116}}).stroke(skin.shade(-0.5), 3);
            break;
    }
}

void drawChampion(Painter& p, const Champion& c) {
    const Rgba skin = skinOf(c);
    const Rgba hair = hairOf(c);
    background(p, skin);
    shoulders(p, c);
    const bool creature = c.species == UNDEAD || c.species == YEREN || c.species == CRAGGITE || c.species == GOLEM ||
                          c.species == FLORALISK || c.species == SAGAN_BLOB || c.species == HAXXAPOD || c.species == AUTOMATON;
    neck(p, creature && c.species == AUTOMATON ? grey(0.4) : skin);
    if (creature) {
        creatureHead(p, c, skin);
        return;
    }
    if (c.gender == 2 && c.hair > 0)  // long hair falls behind the shoulders
        p.blob({{56, 70}, {136, 70}, {148, 150}, {96, 158}, {44, 150}}).fillOutlined(hair.shade(-0.15), kLine);
    humanFace(p, c, skin, hair);
    beard(p, c, hair);
    hairOnTop(p, c, hair);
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
            p.line({{96 + s * 84, y}, {96 + s * (92 + rng.real(0, 10)), y + rng.real(-12, 12)}}).stroke(straw.shade(rng.real(-0.3, 0.1)), 2);
        }
    p.blob({{30, 214}, {40, 160}, {96, 146}, {152, 160}, {162, 214}}).fillOutlined(sack.shade(-0.1), kLine);
    p.line({{96, 150}, {96, 204}}).stroke(sack.shade(-0.45), 2);
    for (double y = 156; y < 204; y += 8) p.line({{92, y}, {100, y + 4}}).stroke(sack.shade(-0.45), 1.5);
    for (int i = 0; i < 12; ++i) {
        const double x = 84 + rng.real(0, 24);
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
    for (double x = 80; x <= 112; x += 8) p.line({{x, 105}, {x, 115}}).stroke(grey(0.15), 2);
}

void makeChampionPortraits(picgen::Context& ctx) {
    std::vector<fs::path> files;
    std::error_code ec;
    for (fs::directory_iterator it(ctx.resources() / "champion_sources", ec), end; !ec && it != end; it.increment(ec))
        if (it->path().extension() == ".json") files.push_back(it->path());
    std::sort(files.begin(), files.end());
    for (const fs::path& file : files) {
        const auto champion = readChampion(file);
        if (!champion) continue;
        const Champion c = *champion;
        ctx.add("champions/corvalon3/gladiator" + std::to_string(c.id) + ".png", kWidth, kHeight, [c](Painter& p) {
            if (c.dummy) drawDummy(p);
            else drawChampion(p, c);
        });
    }
}

}  // namespace

PICGEN_KIND("champion_portraits", makeChampionPortraits);
