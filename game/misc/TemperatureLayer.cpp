#include "game/misc/TemperatureLayer.h"

#include "engine/render/Canvas.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace game {

namespace {

constexpr int HAZE_BANDS = 5;
constexpr int HAZE_SEGMENTS = 12;
constexpr float FROST_DEPTH = 120;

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
    const float W = screenSize.x, H = screenSize.y;
    quad(canvas, {0, 0}, {W, 0}, {W, H}, {0, H}, c.withAlpha(w.top), c.withAlpha(w.floor));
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
    const float wobble = amplitude * W * 1.5f;
    const float peak = std::min(0.22f, amplitude * 14.0f);
    const float half = depth / HAZE_BANDS * 0.35f;
    for (int i = 0; i < HAZE_BANDS; ++i) {
        const float phase = cycle + static_cast<float>(i) / HAZE_BANDS;
        const float rise = phase - std::floor(phase);
        const float yc = H - rise * depth;
        // Faint as it leaves the floor and as it reaches the top of the haze.
        const float a = peak * std::sin(rise * engine::PI);
        const engine::Color solid = hot.withAlpha(a), clear = hot.withAlpha(0);
        for (int s = 0; s < HAZE_SEGMENTS; ++s) {
            const float x0 = W * static_cast<float>(s) / HAZE_SEGMENTS;
            const float x1 = W * static_cast<float>(s + 1) / HAZE_SEGMENTS;
            auto wave = [&](float x) { return wobble * std::sin(engine::TAU * (x / W * 3.0f + phase * 2.0f + i * 0.37f)); };
            const float w0 = wave(x0), w1 = wave(x1);
            quad(canvas, {x0, yc - half + w0}, {x1, yc - half + w1}, {x1, yc + w1}, {x0, yc + w0}, clear, solid);
            quad(canvas, {x0, yc + w0}, {x1, yc + w1}, {x1, yc + half + w1}, {x0, yc + half + w0}, solid, clear);
        }
    }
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
