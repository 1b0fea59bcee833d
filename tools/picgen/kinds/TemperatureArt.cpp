// The day's temperature icons beside the weather: a thermometer whose column and backdrop
// run from the blue of frost to the red of a heat wave.

#include "tools/picgen/PicGen.h"

#include <array>
#include <string>

namespace {

using picgen::Painter;
using picgen::Rgba;
using picgen::rgb;

struct Band {
    const char* word;
    double level;  // how full the column stands, 0..1
    unsigned sky;
    unsigned column;
};

constexpr std::array<Band, 5> BANDS = {{
    {"freezing", 0.12, 0x9ec8f0, 0x3a6ad8},
    {"cold", 0.3, 0xb8d8e8, 0x4a8ae0},
    {"mild", 0.5, 0xc8e0b0, 0x48a848},
    {"hot", 0.72, 0xf0d090, 0xe08030},
    {"heatwave", 0.95, 0xf0a070, 0xd83020},
}};

void thermometer(Painter& p, const Band& b) {
    p.roundRect(4, 4, 120, 120, 18).fillVertical(rgb(b.sky).shade(0.25), rgb(b.sky).shade(-0.2), 4, 124, true);
    p.stroke(rgb(0x2a2016), 4);
    // The glass tube and bulb, then the coloured column up to its level.
    p.roundRect(54, 18, 20, 76, 10).fillOutlined(rgb(0xf4f4f0), 3.0);
    p.ellipse(64, 98, 17, 17).fillOutlined(rgb(b.column), 3.0);
    const double top = 88 - b.level * 64;
    p.roundRect(58, top, 12, 96 - top, 6).fill(rgb(b.column));
    for (int i = 0; i < 5; ++i) p.line({{76, 28.0 + i * 13}, {84, 28.0 + i * 13}}).stroke(rgb(0x2a2016), 2);
    if (std::string(b.word) == "freezing") {
        // A snowflake beside the tube.
        for (int i = 0; i < 3; ++i) {
            const double dx[] = {0, 10, 10}, dy[] = {12, 6, -6};
            p.line({{30 - dx[i], 40 - dy[i]}, {30 + dx[i], 40 + dy[i]}}).stroke(rgb(0xffffff), 3);
        }
    }
    if (std::string(b.word) == "heatwave")
        for (int i = 0; i < 3; ++i)
            p.line({{24.0 + i * 8, 70}, {28.0 + i * 8, 58}, {24.0 + i * 8, 46}, {28.0 + i * 8, 34}}).stroke(rgb(0xfff0c0), 3);
}

void makeTemperaturePictures(picgen::Context& ctx) {
    for (const Band& b : BANDS)
        ctx.add("graphics/ui/icons/weather/pic_temperature_" + std::string(b.word) + ".png", 128, 128,
                [b](Painter& p) { thermometer(p, b); });
}

}  // namespace

PICGEN_KIND("temperature_art", makeTemperaturePictures);
