// The heat haze on a GPU: a band drawn from the picture made of its strips gives the strips' own
// bytes at every strength; one picture is kept per strength, made again for a new renderer and
// given up with the layer; drawn in parts, the haze looks like the same frame drawn whole.

#include "../../engine/render/RenderTestKit.h"

#include "game/misc/TemperatureLayer.h"

#include "engine/core/SceneTree.h"
#include "engine/render/Canvas.h"
#include "engine/render/CanvasDrawer.h"
#include "engine/render/Sprite.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <iterator>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

using engine::Renderer;
using render_test::GlWindow;
using render_test::Headless;

using Picture = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// A varied opaque backdrop under an arena's heat (the cliffs' haze, a warm wash); the haze rises
// through the lower `upper` tenths of the stage.
struct HeatScene {
    engine::SceneTree tree;
    game::TemperatureLayer* layer = nullptr;
    explicit HeatScene(float upper = 8.5f) {
        auto* backdrop = tree.getRoot().createChild<engine::Sprite>("Backdrop");
        backdrop->setCentered(false);
        backdrop->setTexture(render_test::ramp(640, 360, 255));
        backdrop->setScale({2, 2});
        layer = tree.getRoot().createChild<game::TemperatureLayer>();
        engine::Material& m = *layer->getMaterial();
        m.setShaderParam("temperatureRange", 0.2f);
        m.setShaderParam("hotColor", engine::Color::fromBytes(255, 143, 24));
        m.setShaderParam("heatAmplitude", 0.01f);
        m.setShaderParam("heatPeriod", 120.0f);
        m.setShaderParam("heatUpperLimit", upper);
    }
};

Picture drawn(HeatScene& scene, Renderer& r, double time) {
    engine::drawCanvas(scene.tree.getRoot(), r, time);
    return {r.readStage(), SDL_FreeSurface};
}

// Where two stages differ: how many pixels, how many of them more than `margin` pixels from the
// left and right edges, and by how much at most in a channel.
struct Difference {
    int pixels = 0;
    int inside = 0;
    int most = 0;
};
Difference difference(SDL_Surface* a, SDL_Surface* b, int margin = 0) {
    Difference d;
    for (int y = 0; y < a->h; ++y)
        for (int x = 0; x < a->w; ++x) {
            const auto* p = static_cast<const std::uint8_t*>(a->pixels) + y * a->pitch + x * 4;
            const auto* q = static_cast<const std::uint8_t*>(b->pixels) + y * b->pitch + x * 4;
            int worst = 0;
            for (int k = 0; k < 4; ++k) worst = std::max(worst, std::abs(p[k] - q[k]));
            if (worst == 0) continue;
            ++d.pixels;
            if (x >= margin && x < a->w - margin) ++d.inside;
            d.most = std::max(d.most, worst);
        }
    return d;
}

// What the haze records in a frame at `time` (the frame is not drawn).
std::vector<engine::DrawCommand> hazeRecorded(HeatScene& scene, Renderer& r, double time) {
    r.beginRecording();
    r.beginFrame();
    std::vector<engine::DrawCommand> out;
    for (const engine::CanvasEntry& e : engine::collectCanvas(scene.tree.getRoot())) {
        const std::size_t first = r.recorded().size();
        engine::Canvas canvas(&r, time);
        canvas.setTransform(e.transform);
        canvas.setModulate(e.modulate);
        canvas.setMaterial(e.item->getMaterial().get());
        e.item->draw(canvas);
        if (e.item->getName() == "HeatHaze")
            out.insert(out.end(), r.recorded().begin() + static_cast<std::ptrdiff_t>(first), r.recorded().end());
    }
    (void)r.endRecording();
    return out;
}

// Every band strength (sixteenths, rising and fading) of the five bands, at sub-pixel sways.
std::vector<double> everyStrength() {
    std::vector<double> times;
    for (int k = 0; k < 100; ++k) times.push_back(0.013 + 0.0211 * k);
    return times;
}

// Where the band crosses the stage's left and right edges, GL cuts the strips drawn straight
// there (new corners where they leave the stage), not those drawn into the band's picture: about
// one pixel in a frame within a few pixels of those edges then differs, by a few levels.
TEST(HeatHazeOnAGpu, EachBandDrawnFromItsPictureGivesTheBytesOfItsStrips) {
    GlWindow w;
    SKIP_WITHOUT_GL(w);
    Renderer& r = w.renderer;
    struct Row {
        const char* why;
        engine::Vec2 position, size;
        int edgePixels;  // at most, in a frame, within EDGE of the stage's sides
    };
    constexpr int EDGE = 16;
    const Row rows[] = {
        {"within the stage, the layer moved by whole pixels", {60, 0}, {1100, 720}, 0},
        {"across the whole stage, as in the arena", {0, 0}, {1280, 720}, 2},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.why);
        HeatScene scene;
        scene.layer->setPosition(row.position);
        scene.layer->screenSize = row.size;
        std::set<std::uint64_t> pictures;
        for (double time : everyStrength()) {
            SCOPED_TRACE("time " + std::to_string(time));
            scene.layer->setKeepsHazePictures(true);
            const std::vector<engine::DrawCommand> kept = hazeRecorded(scene, r, time);
            ASSERT_FALSE(kept.empty());
            for (const engine::DrawCommand& c : kept) {
                ASSERT_EQ(c.kind, engine::DrawCommand::Kind::QUAD) << "a band is one picture";
                ASSERT_TRUE(c.texture);
                EXPECT_EQ(c.texture->width(), static_cast<int>(row.size.x) + 64);
                EXPECT_EQ(c.texture->height(), 48);
                EXPECT_EQ(c.rgba, 0xFFFFFFFFu) << "drawn as it is";
                EXPECT_EQ(c.box[0], std::round(c.box[0])) << "on whole pixels";
                EXPECT_EQ(c.box[1], std::round(c.box[1]));
                EXPECT_EQ(c.box[2] - c.box[0], row.size.x + 64) << "unscaled";
                pictures.insert(c.id);
            }
            const Picture fromPictures = drawn(scene, r, time);
            scene.layer->setKeepsHazePictures(false);
            for (const engine::DrawCommand& c : hazeRecorded(scene, r, time))
                EXPECT_EQ(c.kind, engine::DrawCommand::Kind::TRIANGLES) << "the strips";
            const Difference d = difference(fromPictures.get(), drawn(scene, r, time).get(), EDGE);
            EXPECT_EQ(d.inside, 0) << d.pixels << " pixels differ, by up to " << d.most;
            EXPECT_LE(d.pixels, row.edgePixels);
            EXPECT_LE(d.most, 8);
        }
        EXPECT_EQ(pictures.size(), 16u) << "one picture for each strength, kept for the next frames";
        const Picture withHaze = drawn(scene, r, 0.5);
        scene.layer->getMaterial()->setShaderParam("heatAmplitude", 0.0f);
        EXPECT_GT(difference(withHaze.get(), drawn(scene, r, 0.5).get()).inside, 10000) << "the haze shows";
    }
}

TEST(HeatHazeOnAGpu, ItsPicturesAreMadeAgainForANewRendererAndGoneWithTheLayer) {
    auto pictures = [](HeatScene& scene, Renderer& r) {
        std::vector<std::weak_ptr<engine::Texture>> out;
        for (const engine::DrawCommand& c : hazeRecorded(scene, r, 0.4))
            if (c.kind == engine::DrawCommand::Kind::QUAD) out.push_back(c.texture);
        return out;
    };
    auto expired = [](const std::vector<std::weak_ptr<engine::Texture>>& made) {
        for (const auto& p : made)
            if (!p.expired()) return false;
        return !made.empty();
    };
    auto scene = std::make_unique<HeatScene>();
    std::vector<std::weak_ptr<engine::Texture>> first;
    {
        GlWindow w;
        SKIP_WITHOUT_GL(w);
        first = pictures(*scene, w.renderer);
        ASSERT_FALSE(first.empty());
    }
    GlWindow again;
    SKIP_WITHOUT_GL(again);
    Renderer& r = again.renderer;
    const std::vector<std::weak_ptr<engine::Texture>> second = pictures(*scene, r);
    EXPECT_TRUE(expired(first)) << "the old renderer's pictures are given up";
    EXPECT_EQ(second.size(), first.size());
    const Picture fromPictures = drawn(*scene, r, 0.4);
    scene->layer->setKeepsHazePictures(false);
    EXPECT_LE(difference(fromPictures.get(), drawn(*scene, r, 0.4).get(), 16).inside, 0)
        << "the new pictures draw the strips";
    scene.reset();
    // Neither the frame drawn nor the one shown holds a band any more: a stage without haze.
    HeatScene none(0);
    (void)drawn(none, r, 0);
    (void)drawn(none, r, 0);
    EXPECT_TRUE(expired(second)) << "gone with the layer";
}

// Frames a sixtieth of a second apart, with jumps that bring new strengths, drawn as the window's
// loop draws them (only the changed squares) against each drawn whole by a fresh renderer.
template <typename Open>
void checkHazeInParts(const Open& open) {
    const double times[] = {0.50, 0.5167, 0.5333, 0.55, 0.9, 0.9167, 1.4, 1.4167, 1.4333};
    std::vector<Picture> whole;
    double wholeScreens = 0;
    for (double time : times) {
        auto fresh = open();
        if (!fresh->ok) return;
        HeatScene alone(2);
        whole.push_back(drawn(alone, fresh->renderer, time));
        wholeScreens = fresh->renderer.stats().screens();
    }
    auto kept = open();
    Renderer& r = kept->renderer;
    HeatScene scene(2);
    double least = 10;
    for (std::size_t f = 0; f < std::size(times); ++f) {
        SCOPED_TRACE("frame " + std::to_string(f));
        EXPECT_TRUE(engine::drawCanvasIfChanged(scene.tree.getRoot(), r, times[f]));
        if (f > 0) least = std::min(least, r.stats().screens());
        const Picture shown{r.readStage(), SDL_FreeSurface};
        const Difference d = difference(shown.get(), whole[f].get());
        EXPECT_EQ(d.pixels, 0) << "by up to " << d.most;
        r.present();
        // After a present a GPU's back buffer holds anything, unless it is shown by copy.
        if (!r.isSoftware() && !r.copiesChangedParts()) {
            SDL_SetRenderDrawColor(r.sdl(), 255, 0, 255, 255);
            SDL_RenderClear(r.sdl());
        }
    }
    EXPECT_LT(least, wholeScreens - 0.3) << "some frames drawn only in their changed squares";
}

TEST(HeatHaze, DrawnInPartsLooksLikeTheFrameDrawnWhole) {
    checkHazeInParts([] { return std::make_unique<Headless>(); });
}

TEST(HeatHazeOnAGpu, DrawnInPartsLooksLikeTheFrameDrawnWhole) {
    {
        GlWindow w;
        SKIP_WITHOUT_GL(w);
    }
    for (bool copy : {true, false}) {
        SCOPED_TRACE(copy ? "shown by copy where GL draws on the processor" : "through the kept stage");
        checkHazeInParts([copy] { return std::make_unique<GlWindow>(copy); });
    }
}

}  // namespace
