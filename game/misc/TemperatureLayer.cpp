#include "game/misc/TemperatureLayer.h"

#include "engine/render/Canvas.h"
#include "engine/render/Renderer.h"
#include "engine/render/Textures.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <vector>

namespace game {

namespace {

constexpr int HAZE_BANDS = 5;
constexpr float HAZE_HEIGHT = 48;
constexpr float HAZE_MARGIN = 32;
constexpr float FROST_DEPTH = 120;
// The wash picture's strength at its faint end (it ramps straight to full at the other).
constexpr float WASH_FAINT = 0.28f;

// The heat band picture (tools/picgen: strokes 20, 12 and 5 wide at strengths 0.25, 0.35 and
// 0.5 laid over one another, along a sine of height 4 three times across a 672x24 picture) as
// five flat strips of the strokes' combined strengths, laid into `at`/`size` in colour `c`.
void hazeBand(engine::Canvas& canvas, engine::Vec2 at, engine::Vec2 size, engine::Color c) {
    constexpr float W = 672, H = 24;
    constexpr int STEP = 16;
    constexpr float EDGES[6] = {-10, -6, -2.5f, 2.5f, 6, 10};
    constexpr float OUTER = 0.25f, MIDDLE = 1 - 0.75f * 0.65f, CORE = 1 - 0.75f * 0.65f * 0.5f;
    constexpr float STRENGTHS[5] = {OUTER, MIDDLE, CORE, MIDDLE, OUTER};
    auto middle = [](float x) { return H / 2 + 4 * std::sin(engine::TAU * 3 * x / W); };
    const float kx = size.x / W, ky = size.y / H;
    std::vector<engine::Vec2> points;
    std::vector<engine::Color> colors;
    std::vector<int> indices;
    for (int s = 0; s < 5; ++s) {
        const engine::Color strip = c.withAlpha(c.a * STRENGTHS[s]);
        for (int x = 0; x <= static_cast<int>(W); x += STEP) {
            const float fx = static_cast<float>(x);
            // A stroke's width is across the line: a little taller where the line slopes.
            const float slope = (middle(fx + 1) - middle(fx - 1)) * 0.5f;
            const float stretch = std::sqrt(1 + slope * slope);
            for (int e : {s, s + 1}) {
                points.push_back({at.x + fx * kx, at.y + std::clamp(middle(fx) + EDGES[e] * stretch, 0.0f, H) * ky});
                colors.push_back(strip);
            }
            if (x > 0) {
                const int k = static_cast<int>(points.size()) - 4;
                indices.insert(indices.end(), {k, k + 2, k + 3, k, k + 3, k + 1});
            }
        }
    }
    canvas.drawMesh(points, colors, indices);
}

// A band's strips in colour `c`, drawn unblended into a clear picture of `size`: each pixel holds
// its strip's own colour and alpha, so blending the picture placed on whole pixels gives the
// bytes the strips give there. Null when the picture cannot be made.
engine::TexturePtr bandPicture(engine::Renderer& renderer, engine::Vec2 size, engine::Color c) {
    engine::RenderTarget target(static_cast<int>(size.x), static_cast<int>(size.y), &renderer);
    if (!renderer.beginTarget(target, 0)) return nullptr;
    engine::Canvas picture(&renderer, 0);
    engine::Material unblended;
    unblended.setShaderParam("blend_none", 1.0f);
    picture.setMaterial(&unblended);
    hazeBand(picture, {0, 0}, size, c);
    renderer.endTarget();
    return renderer.readTarget(target, "heat band");
}

void quad(engine::Canvas& canvas, engine::Vec2 a, engine::Vec2 b, engine::Vec2 c, engine::Vec2 d, engine::Color top,
          engine::Color bottom) {
    canvas.drawPolygon({a, b, c, d}, top, {top, top, bottom, bottom});
}

}  // namespace

// The band pictures of the renderer they were made on, one per colour (a strength snapped to
// sixteenths in the arena's heat colour): a full set of strengths, the least used given up first.
struct TemperatureLayer::BandPictures {
    static constexpr std::size_t MOST = 16;
    struct Kept {
        engine::Color color;
        engine::TexturePtr picture;
        std::uint64_t used = 0;
    };
    std::vector<Kept> kept;
    std::uint64_t generation = 0;
    std::uint64_t uses = 0;
    bool failed = false;  // on this renderer: not tried again

    engine::TexturePtr pictureFor(engine::Renderer& renderer, engine::Vec2 size, engine::Color c) {
        if (generation != engine::currentRendererGeneration()) {
            kept.clear();
            failed = false;
            generation = engine::currentRendererGeneration();
        }
        ++uses;
        for (Kept& k : kept)
            if (k.color == c) {
                k.used = uses;
                return k.picture;
            }
        if (failed) return nullptr;
        engine::TexturePtr made = bandPicture(renderer, size, c);
        if (!made) {
            failed = true;
            return nullptr;
        }
        if (kept.size() >= MOST)
            kept.erase(std::min_element(kept.begin(), kept.end(),
                                        [](const Kept& a, const Kept& b) { return a.used < b.used; }));
        kept.push_back({c, made, uses});
        return made;
    }
};

// The haze moves every frame: drawn apart from the still wash, over it.
class TemperatureLayer::Haze : public engine::Node2D {
public:
    explicit Haze(const TemperatureLayer& layer) : engine::Node2D("HeatHaze"), layer_(layer) {}
    void draw(engine::Canvas& canvas) override {
        const engine::MaterialPtr& m = layer_.getMaterial();
        if (!m) return;
        canvas.setMaterial(nullptr);
        layer_.drawHaze(canvas, *m, layer_.keepsHazePictures_ ? &pictures_ : nullptr);
        layer_.drawFrost(canvas, *m);
    }

private:
    const TemperatureLayer& layer_;
    BandPictures pictures_;
};

TemperatureLayer::TemperatureLayer(std::string name) : engine::Node2D(std::move(name)) {
    setMaterial(std::make_shared<engine::Material>(std::string(PROGRAM)));
    setStill(true);
    createChild<Haze>(*this);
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

void TemperatureLayer::drawHaze(engine::Canvas& canvas, const engine::Material& m, BandPictures* pictures) const {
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
    engine::Renderer* renderer = canvas.renderer();
    // On a GPU the band's strokes as flat strips on whole pixels: no picture to resample per pixel
    // (on llvmpipe the five sampled bands cost as much as the whole-stage wash). Drawn once into a
    // picture of their own, a band is one quad instead of 420 triangles, and the same bytes where
    // that picture lands on whole stage pixels, unscaled and unmodulated.
    const bool gpu = renderer != nullptr && !renderer->isSoftware();
    const engine::Transform2D& t = canvas.getTransform();
    const bool wholeShift =
        t.a == 1 && t.b == 0 && t.c == 0 && t.d == 1 && t.tx == std::round(t.tx) && t.ty == std::round(t.ty);
    if (!gpu || !wholeShift || W != std::round(W) || !(canvas.getModulate() == engine::Color{}) ||
        !renderer->drawsAtStageSize())
        pictures = nullptr;
    const engine::TexturePtr band = gpu ? nullptr : engine::loadTexture(HAZE_PICTURE);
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
        const engine::Vec2 at{-HAZE_MARGIN + sway, yc - HAZE_HEIGHT * 0.5f}, size{W + 2 * HAZE_MARGIN, HAZE_HEIGHT};
        if (gpu) {
            const engine::Vec2 place{std::round(at.x), std::round(at.y)};
            const engine::Color c = hot.withAlpha(a);
            if (engine::TexturePtr picture = pictures ? pictures->pictureFor(*renderer, size, c) : nullptr)
                canvas.drawTextureRect(picture, {place, size});
            else hazeBand(canvas, place, size, c);
            continue;
        }
        // One size for every band, so the resized band picture is made once.
        tint.setShaderParam("color", hot.withAlpha(a));
        canvas.setMaterial(&tint);
        canvas.drawTextureRect(band, {at, size});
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
