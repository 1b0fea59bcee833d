#include "game/misc/TemperatureLayer.h"

#include "engine/render/Canvas.h"
#include "engine/render/Renderer.h"
#include "engine/render/Textures.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace game {

namespace {

constexpr int HAZE_BANDS = 5;
constexpr float HAZE_HEIGHT = 48;
constexpr float HAZE_MARGIN = 32;
constexpr float FROST_DEPTH = 120;
// The wash picture's strength at its faint end (it ramps straight to full at the other).
constexpr float WASH_FAINT = 0.28f;

void quad(engine::Canvas& canvas, engine::Vec2 a, engine::Vec2 b, engine::Vec2 c, engine::Vec2 d, engine::Color top,
          engine::Color bottom) {
    canvas.drawPolygon({a, b, c, d}, top, {top, top, bottom, bottom});
}

}  // namespace

TemperatureLayer::TemperatureLayer(std::string name) : engine::Node2D(std::move(name)) {
    setMaterial(std::make_shared<engine::Material>(std::string(PROGRAM)));
}

TemperatureLayer::Wash TemperatureLayer::washFor(float range) {
    // Heat gathers at the floor, cold comes down from the sky; an arena at 0 shows nothing.
    const float r = std::clamp(std::fabs(range), 0.0f, 1.0f);
    if (r < 0.001f) return {};
    return range > 0 ? Wash{r * 0.15f, r * 0.55f} : Wash{r * 0.5f, r * 0.15f};
}

void TemperatureLayer::draw(engine::Canvas& canvas) {
    const engine::MaterialPtr& m = getMaterial();
    if (!m) return;
    // The parameters draw this layer themselves; nothing is recoloured.
    canvas.setMaterial(nullptr);
    drawWash(canvas, *m);
    drawHaze(canvas, *m);
    drawFrost(canvas, *m);
    canvas.setMaterial(m.get());
}

void TemperatureLayer::drawWash(engine::Canvas& canvas, const engine::Material& m) const {
    const float range = m.getFloat("temperatureRange", 0);
    const Wash w = washFor(range);
    if (w.top <= 0 && w.floor <= 0) return;
    const engine::Color c = range > 0 ? m.getColor("hotColor") : m.getColor("coldColor");
    // The ramp picture is clear at the top and full at the bottom; cold turns it over.
    const bool cold = range < 0;
    const engine::Renderer* renderer = canvas.renderer();
    if (renderer != nullptr && !renderer->isSoftware()) {
        // On a GPU the same straight ramp as shaded corners: no picture to sample per pixel.
        const float alpha = std::max(w.top, w.floor);
        const engine::Color faint = c.withAlpha(alpha * WASH_FAINT), full = c.withAlpha(alpha);
        const engine::Color top = cold ? full : faint, bottom = cold ? faint : full;
        quad(canvas, {0, 0}, {screenSize.x, 0}, screenSize, {0, screenSize.y}, top, bottom);
        return;
    }
    // Coloured once into the picture itself: the software renderer blends an unmodulated
    // picture several times faster than it modulates one while blending.
    engine::Material tint("tint");
    tint.setShaderParam("color", c.withAlpha(std::max(w.top, w.floor)));
    canvas.setMaterial(&tint);
    canvas.drawTextureRect(engine::loadTexture(WASH_PICTURE), {{0, 0}, screenSize}, {}, {}, false, cold);
    canvas.setMaterial(nullptr);
}

void TemperatureLayer::drawHaze(engine::Canvas& canvas, const engine::Material& m) const {
    const float amplitude = m.getFloat("heatAmplitude", 0);
    if (amplitude <= 0) return;
    const float period = std::max(1.0f, m.getFloat("heatPeriod", 120));
    const float upper = std::clamp(m.getFloat("heatUpperLimit", 8.5f), 0.0f, 10.0f);
    const float W = screenSize.x, H = screenSize.y;
    const float top = H * (1.0f - upper / 10.0f);
    const float depth = H - top;
    if (depth <= 1) return;
    const engine::Color hot = m.getColor("hotColor");
    // Frames at 60 a second: one band climbs the haze in `period` frames.
    const float cycle = static_cast<float>(canvas.getTime()) * 60.0f / period;
    const float wobble = std::min(HAZE_MARGIN, amplitude * W * 1.5f);
    const float peak = std::min(0.22f, amplitude * 14.0f);
    const engine::TexturePtr band = engine::loadTexture(HAZE_PICTURE);
    engine::Material tint("tint");
    for (int i = 0; i < HAZE_BANDS; ++i) {
        const float phase = cycle + static_cast<float>(i) / HAZE_BANDS;
        const float rise = phase - std::floor(phase);
        const float yc = H - rise * depth;
        // Faint as it leaves the floor and as it reaches the top of the haze; it sways as it goes.
        // Snapped to sixteenths: each strength is one coloured band picture, kept for reuse.
        const float a = peak * std::round(std::sin(rise * engine::PI) * 16.0f) / 16.0f;
        if (a <= 0) continue;
        const float sway = wobble * std::sin(engine::TAU * (phase * 2.0f + static_cast<float>(i) * 0.37f));
        // One size for every band, so the resized band picture is made once.
        tint.setShaderParam("color", hot.withAlpha(a));
        canvas.setMaterial(&tint);
        canvas.drawTextureRect(band, {{-HAZE_MARGIN + sway, yc - HAZE_HEIGHT * 0.5f}, {W + 2 * HAZE_MARGIN, HAZE_HEIGHT}});
    }
    canvas.setMaterial(nullptr);
}

void TemperatureLayer::drawFrost(engine::Canvas& canvas, const engine::Material& m) const {
    const float strength = std::clamp(m.getFloat("coldFXStrength", 0), 0.0f, 1.0f);
    if (strength <= 0) return;
    const engine::Color ice = lerp(m.getColor("coldColor"), engine::Color{1, 1, 1, 1}, 0.6f);
    const engine::Color edge = ice.withAlpha(strength * 0.6f), clear = ice.withAlpha(0);
    const float W = screenSize.x, H = screenSize.y, d = FROST_DEPTH;
    quad(canvas, {0, 0}, {W, 0}, {W, d}, {0, d}, edge, clear);
    quad(canvas, {0, H - d}, {W, H - d}, {W, H}, {0, H}, clear, edge);
    canvas.drawPolygon({{0, 0}, {d, 0}, {d, H}, {0, H}}, edge, {edge, clear, clear, edge});
    canvas.drawPolygon({{W - d, 0}, {W, 0}, {W, H}, {W - d, H}}, edge, {clear, edge, edge, clear});
}

}  // namespace game
