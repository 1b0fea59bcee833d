#pragma once

// The arena's temperature over the whole screen, drawn from the named parameters of its
// "temperature" material (set by the effects layer from the arena record): a warm or cold wash
// by "temperatureRange" in "hotColor" or "coldColor", a heat haze of "heatAmplitude" rising
// from the floor to "heatUpperLimit" tenths of the screen every "heatPeriod" frames, and frost
// at the edges by "coldFXStrength". Our renderer cannot bend the picture beneath, so the haze
// is drawn as wavering bands of hot air instead. The wash and the bands are pictures, whose
// blending costs the software renderer far less than shaded polygons of the same size; on a GPU
// the wash is shaded corners and each band a picture made there of its strokes' strips. The
// wash does not change while the temperature holds: it is drawn still (see
// CanvasItem::setStill), with the backdrop's kept picture; the haze and the frost over it are
// drawn by a child, "HeatHaze".

#include "engine/render/Node2D.h"

#include <string_view>

namespace game {

class TemperatureLayer : public engine::Node2D {
public:
    static constexpr std::string_view PROGRAM = "temperature";
    static constexpr std::string_view WASH_PICTURE = "graphics/fx/weather/temperature_wash.png";
    static constexpr std::string_view HAZE_PICTURE = "graphics/fx/weather/heat_band.png";

    explicit TemperatureLayer(std::string name = "TemperatureLayer");

    engine::Vec2 screenSize{1280, 720};

    // Opacity of the wash at the top and at the floor for a temperature range.
    struct Wash {
        float top = 0;
        float floor = 0;
    };
    [[nodiscard]] static Wash washFor(float temperatureRange);

    void draw(engine::Canvas& canvas) override;

    // On a GPU each band's strips are drawn once per strength into a picture, made on first use
    // on the current renderer, and the band is drawn as that picture; off, as its strips (the
    // same pixels), to compare with.
    void setKeepsHazePictures(bool on) { keepsHazePictures_ = on; }

private:
    class Haze;
    struct BandPictures;
    void drawWash(engine::Canvas& canvas, const engine::Material& m) const;
    void drawHaze(engine::Canvas& canvas, const engine::Material& m, BandPictures* pictures) const;
    void drawFrost(engine::Canvas& canvas, const engine::Material& m) const;

    bool keepsHazePictures_ = true;
};

}  // namespace game
