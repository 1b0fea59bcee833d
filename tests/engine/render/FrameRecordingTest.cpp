#include "RenderTestKit.h"

#include "engine/core/SceneTree.h"
#include "engine/render/CanvasDrawer.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/ui/ColorRect.h"
#include "engine/ui/TextureRect.h"
#include "ShownWindow.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using engine::Renderer;
using render_test::GlWindow;
using render_test::Headless;
using render_test::ramp;

// A one-colour rectangle of a test scene.
engine::ColorRect* addRect(engine::Node& parent, const std::string& name, engine::Vec2 at, engine::Vec2 size,
                           engine::Color colour) {
    auto* r = parent.createChild<engine::ColorRect>(name, colour);
    r->setPosition(at);
    r->setSize(size);
    return r;
}

engine::TexturePtr solid(int w, int h, std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, r, g, b, a));
    return std::make_shared<engine::Texture>(s, "solid");
}

// A band about the middle of a square picture, its colours varying so a misplaced piece shows.
engine::TexturePtr ringPicture(int size, float inner, float outer) {
    engine::TexturePtr t = ramp(size, size, 220);
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, size, size, 32, SDL_PIXELFORMAT_RGBA32);
    auto* p = static_cast<std::uint8_t*>(s->pixels);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const float d = std::hypot(static_cast<float>(x) + 0.5f - size * 0.5f, static_cast<float>(y) + 0.5f - size * 0.5f);
            std::uint8_t* q = p + y * s->pitch + x * 4;
            q[0] = static_cast<std::uint8_t>(x * 3), q[1] = static_cast<std::uint8_t>(y * 3), q[2] = 200;
            q[3] = d >= inner && d <= outer && x > size / 3 ? 230 : 0;
        }
    return std::make_shared<engine::Texture>(s, "ring");
}

bool sameStage(Renderer& r, SDL_Surface* other) {
    SDL_Surface* s = r.readStage();
    const bool same = s != nullptr && other != nullptr &&
                      std::memcmp(s->pixels, other->pixels, static_cast<std::size_t>(s->pitch) * s->h) == 0;
    SDL_FreeSurface(s);
    return same;
}

// A scene posed and drawn for `frames` frames into one stage, using its kept pictures, against
// its last pose drawn alone into a fresh stage: the same pixels, and fewer than `screens` stages
// drawn in the last frame. `build` sets the scene up in a tree and returns how to pose it.
void expectKeptLikeDrawnAnew(const std::function<std::function<void(int)>(engine::SceneTree&)>& build, int frames,
                             double screens, const char* why) {
    Headless kept;
    ASSERT_TRUE(kept.ok);
    engine::SceneTree tree;
    const auto pose = build(tree);
    for (int frame = 0; frame < frames; ++frame) {
        pose(frame);
        engine::drawCanvas(tree.getRoot(), kept.renderer, 0);
    }
    EXPECT_LT(kept.renderer.stats().screens(), screens) << why;
    SDL_Surface* fromKept = kept.renderer.readStage();
    kept.renderer.close();
    Headless anew;
    ASSERT_TRUE(anew.ok);
    engine::SceneTree same;
    build(same)(frames - 1);
    engine::drawCanvas(same.getRoot(), anew.renderer, 0);
    EXPECT_TRUE(sameStage(anew.renderer, fromKept));
    SDL_FreeSurface(fromKept);
}

TEST(FrameRecording, DrawsTheSamePicturesAsDrawingAtOnce) {
    Headless h;
    ASSERT_TRUE(h.ok);
    Renderer& r = h.renderer;
    const auto backdrop = ramp(640, 360, 255), glass = ramp(50, 40, 128), under = solid(30, 30, 255, 0, 0, 255);
    // Something drawn before an opaque picture over the whole stage, a doubled backdrop, a
    // translucent and a mirrored picture, a clipped fill and a picture mostly off the stage.
    auto scene = [&] {
        r.beginFrame(10, 20, 30);
        const float src[4] = {0, 0, 30, 30}, at[2] = {5, 5}, x1[2] = {1, 0}, y1[2] = {0, 1};
        r.drawTextureQuad(*under, src, at, x1, y1, 0xFFFFFFFF);
        const float bsrc[4] = {0, 0, 640, 360}, zero[2] = {0, 0}, x2[2] = {2, 0}, y2[2] = {0, 2};
        r.drawTextureQuad(*backdrop, bsrc, zero, x2, y2, 0xFFFFFFFF);
        const float gsrc[4] = {0, 0, 50, 40}, g[2] = {100, 80}, gm[2] = {-3, 0}, gy[2] = {0, 3};
        r.drawTextureQuad(*glass, gsrc, g, gm, gy, 0xFF8040C0);
        r.setClip(true, 300, 300, 40, 20);
        r.fillRect(290, 290, 100, 100, 0x00FF0080);
        r.setClip(false);
        const float off[2] = {1270, 700};
        r.drawTextureQuad(*glass, gsrc, off, x1, y1, 0xFFFFFFFF);
    };
    scene();
    SDL_Surface* direct = r.readStage();
    r.beginRecording();
    scene();
    EXPECT_TRUE(r.endRecording());
    r.drawRecorded();
    EXPECT_TRUE(sameStage(r, direct)) << "leaving out the hidden and blending the opaque as copies changes nothing";
    EXPECT_EQ(r.stats().draws, 4u) << "the picture under the backdrop is hidden; the clear too";
    SDL_FreeSurface(direct);
}

// An opaque fill of one colour over the whole stage hides what lies beneath it as an opaque
// picture does; anything short of that does not.
TEST(FrameRecording, AnOpaqueFillOverTheStageHidesWhatIsBeneath) {
    Headless h;
    ASSERT_TRUE(h.ok);
    Renderer& r = h.renderer;
    const auto under = solid(30, 30, 255, 0, 0, 255), glass = ramp(50, 40, 128), plain = solid(8, 8, 40, 90, 160, 255);
    auto corners = [](float x0, float y0, float x1, float y1, std::uint32_t rgba) {
        const auto c = [rgba](float x, float y) {
            return engine::Vertex{x, y, static_cast<std::uint8_t>(rgba >> 24), static_cast<std::uint8_t>(rgba >> 16),
                                  static_cast<std::uint8_t>(rgba >> 8), static_cast<std::uint8_t>(rgba), 0, 0};
        };
        return std::vector<engine::Vertex>{c(x0, y0), c(x1, y0), c(x1, y1), c(x0, y1)};
    };
    const std::vector<int> quad = {0, 1, 2, 0, 2, 3};
    struct Row {
        const char* why;
        std::function<void()> cover;
        bool hides;
    };
    const Row rows[] = {
        {"a fill at full strength", [&] { r.fillRect(0, 0, 1280, 720, 0x336699FF); }, true},
        {"a fill reaching past the stage", [&] { r.fillRect(-10, -6, 1300, 740, 0x336699FF); }, true},
        {"two triangles of one colour", [&] { r.drawTriangles(nullptr, corners(0, 0, 1280, 720, 0x336699FF), quad); },
         true},
        {"a fill a little translucent", [&] { r.fillRect(0, 0, 1280, 720, 0x336699FE); }, false},
        {"a fill short of the right edge", [&] { r.fillRect(0, 0, 1279, 720, 0x336699FF); }, false},
        {"a fill short of the bottom edge", [&] { r.fillRect(0, 0, 1280, 719, 0x336699FF); }, false},
        {"triangles a little translucent",
         [&] { r.drawTriangles(nullptr, corners(0, 0, 1280, 720, 0x336699FE), quad); }, false},
        {"triangles added to what is beneath",
         [&] { r.drawTriangles(nullptr, corners(0, 0, 1280, 720, 0x336699FF), quad, engine::BlendMode::ADD); }, false},
        {"triangles of two colours",
         [&] {
             auto v = corners(0, 0, 1280, 720, 0x336699FF);
             v[2].a = 100;
             r.drawTriangles(nullptr, v, quad);
         },
         false},
        {"triangles of a picture", [&] { r.drawTriangles(plain.get(), corners(0, 0, 1280, 720, 0xFFFFFFFF), quad); },
         false},
        {"a fill within a clip",
         [&] {
             r.setClip(true, 0, 0, 1280, 720);
             r.fillRect(0, 0, 1280, 720, 0x336699FF);
             r.setClip(false);
         },
         false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.why);
        auto scene = [&] {
            r.beginFrame(10, 20, 30);
            const float src[4] = {0, 0, 30, 30}, at[2] = {5, 5}, x1[2] = {1, 0}, y1[2] = {0, 1};
            r.drawTextureQuad(*under, src, at, x1, y1, 0xFFFFFFFF);
            row.cover();
            const float gsrc[4] = {0, 0, 50, 40}, g[2] = {10, 8};
            r.drawTextureQuad(*glass, gsrc, g, x1, y1, 0xFFFFFFFF);
        };
        scene();
        SDL_Surface* direct = r.readStage();
        r.beginRecording();
        scene();
        r.endRecording();
        r.drawRecorded();
        EXPECT_TRUE(sameStage(r, direct));
        EXPECT_EQ(r.stats().draws, row.hides ? 2u : 3u) << "the picture under the cover is left out";
        SDL_FreeSurface(direct);
    }
}

TEST(FrameRecording, AFrameLikeTheOneShownIsNotDrawnAgain) {
    Headless h;
    ASSERT_TRUE(h.ok);
    engine::SceneTree tree;
    auto* sprite = tree.getRoot().createChild<engine::Sprite>("S");
    sprite->setTexture(ramp(40, 40, 255));
    sprite->setPosition({200, 200});
    auto draw = [&] { return engine::drawCanvasIfChanged(tree.getRoot(), h.renderer, 0); };
    ASSERT_TRUE(draw()) << "the first frame is always drawn";
    struct Row {
        const char* why;
        std::function<void()> change;
        bool drawn;
    };
    const Row rows[] = {
        {"nothing changed", [] {}, false},
        {"a third of a pixel is not worth a frame", [&] { sprite->setPosition({200.3f, 200}); }, false},
        {"small moves add up to a frame", [&] { sprite->setPosition({200.6f, 200}); }, true},
        {"a colour change", [&] { sprite->setModulate({1, 1, 1, 0.5f}); }, true},
        {"a turn about the middle", [&] { sprite->setRotation(0.1f); }, true},
        {"new pixels in the same picture", [&] { sprite->getTexture()->markDirty(); }, true},
        {"another picture of the same size", [&] { sprite->setTexture(ramp(40, 40, 255)); }, true},
        {"the shown picture was lost", [&] { h.renderer.invalidate(); }, true},
        {"hidden", [&] { sprite->hide(); }, true},
        {"still hidden", [] {}, false},
        {"shown again wholly beyond the stage's right edge", [&] { sprite->show(), sprite->setPosition({1330, 200}); }, false},
        {"moving and turning out there", [&] { sprite->setPosition({1500, 900}), sprite->setRotation(1); }, false},
        {"a pixel's reach from the edge", [&] { sprite->setPosition({1300.5f, 200}); }, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.why);
        row.change();
        EXPECT_EQ(draw(), row.drawn);
    }
}

TEST(FrameRecording, AKeptBackdropLooksLikeOneDrawnAnew) {
    const auto far = ramp(650, 360, 255), near = ramp(660, 150, 140), bird = ramp(24, 16, 200);
    using Move = std::function<void(engine::Vec2)>;
    struct Row {
        const char* why;
        std::function<Move(engine::SceneTree&)> build;  // what moves in front
    };
    const Row rows[] = {
        {"two doubled picture layers, a bird between them and a fighter in front",
         [&](engine::SceneTree& tree) -> Move {
             auto add = [&](const char* name, const engine::TexturePtr& t, engine::Vec2 at, float scale, bool still) {
                 auto* s = tree.getRoot().createChild<engine::Sprite>(name);
                 s->setCentered(false);
                 s->setTexture(t);
                 s->setPosition(at);
                 s->setScale({scale, scale});
                 s->setStill(still);
                 return s;
             };
             add("Far", far, {-7, 0}, 2, true);
             add("Bird", bird, {300, 150}, 1, false);
             add("Near", near, {-3, 200}, 2, true);
             engine::Sprite* fighter = add("Fighter", bird, {600, 400}, 1.5f, false);
             return [fighter](engine::Vec2 at) { fighter->setPosition(at); };
         }},
        {"a plain fill over the stage, two translucent bands over it and an ember in front",
         [](engine::SceneTree& tree) -> Move {
             auto add = [&](const std::string& name, engine::Vec2 at, engine::Vec2 size, engine::Color colour) {
                 return addRect(tree.getRoot(), name, at, size, colour);
             };
             add("Plain", {0, 0}, {1280, 720}, {0.06f, 0.05f, 0.045f, 1})->setStill(true);
             add("Glow", {0, 300}, {1280, 420}, {0.3f, 0.11f, 0.04f, 0.3f})->setStill(true);
             add("Glow", {0, 500}, {1280, 220}, {0.3f, 0.11f, 0.04f, 0.5f})->setStill(true);
             engine::ColorRect* ember = add("Ember", {600, 400}, {5.5f, 5.5f}, {1, 0.55f, 0.2f, 0.8f});
             return [ember](engine::Vec2 at) { ember->setPosition(at); };
         }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.why);
        expectKeptLikeDrawnAnew(
            [&](engine::SceneTree& tree) -> std::function<void(int)> {
                const Move move = row.build(tree);
                return [move](int frame) { move({600.0f + 10.0f * static_cast<float>(frame), 400}); };
            },
            3, 1.05, "the still layers come as one kept picture");
    }
}

TEST(FrameRecording, MoreLayersUnderWhatMovesThanKeptPicturesLookLikeEveryLayerDrawn) {
    // A bird above each of six still layers: more layers under what moves than pictures of them
    // are kept, so the lowest birds are drawn again from a nearer picture or from the cover.
    const auto layer = ramp(660, 360, 255), veil = ramp(64, 36, 80), bird = ramp(24, 16, 200);
    auto build = [&](engine::SceneTree& tree) {
        std::vector<engine::Sprite*> birds;
        for (int i = 0; i < 6; ++i) {
            auto* s = tree.getRoot().createChild<engine::Sprite>("Layer" + std::to_string(i));
            s->setCentered(false);
            s->setTexture(i == 0 ? layer : veil);
            s->setScale(i == 0 ? engine::Vec2{2, 2} : engine::Vec2{20, 20});
            s->setStill(true);
            birds.push_back(tree.getRoot().createChild<engine::Sprite>("Bird" + std::to_string(i)));
            birds.back()->setTexture(bird);
        }
        return birds;
    };
    auto pose = [](const std::vector<engine::Sprite*>& birds, int frame) {
        for (std::size_t i = 0; i < birds.size(); ++i)
            birds[i]->setPosition({100.0f + 150.0f * static_cast<float>(i) + 5.0f * static_cast<float>(frame), 300});
    };
    expectKeptLikeDrawnAnew(
        [&](engine::SceneTree& tree) -> std::function<void(int)> {
            const auto birds = build(tree);
            return [birds, &pose](int frame) { pose(birds, frame); };
        },
        3, 1.5, "from the kept pictures");
}

// After a present a GPU's back buffer holds anything (here it may well be kept): made so. Not
// where it is shown by copy, which keeps it on purpose.
void presentAndLose(Renderer& r) {
    r.present();
    if (r.copiesChangedParts()) return;
    SDL_SetRenderDrawColor(r.sdl(), 255, 0, 255, 255);
    SDL_RenderClear(r.sdl());
}

using Picture = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// What the window shows on the display (not GL's back buffer).
Picture shownInWindow(Renderer& r) {
    return {readShownWindow(r.window(), Renderer::STAGE_WIDTH, Renderer::STAGE_HEIGHT), SDL_FreeSurface};
}

// A kept backdrop, a translucent wash over it all, a clipped panel, a turning ring, a sprite
// creeping a third of a pixel a frame, one hopping to and fro and one coming and going (the
// frames differ in length); once the wash shifts, so most of the stage changes in that frame.
struct ChangingScene {
    static constexpr int FRAMES = 9;
    static constexpr std::uint32_t CLEAR = 0x000000FF;
    engine::TexturePtr far = ramp(650, 360, 255), wash = ramp(64, 36, 70), dot = ramp(24, 16, 200), blink = ramp(20, 20, 255);
    engine::TexturePtr ringTexture = ringPicture(300, 120, 135);
    struct Nodes {
        engine::TextureRect* ring = nullptr;
        engine::Sprite* creeper = nullptr;
        engine::Sprite* blinker = nullptr;
        engine::Sprite* hopper = nullptr;
        engine::Sprite* wash = nullptr;
    };
    Nodes build(engine::SceneTree& tree) const {
        Nodes scene;
        auto* back = tree.getRoot().createChild<engine::Sprite>("Far");
        back->setCentered(false);
        back->setTexture(far);
        back->setScale({2, 2});
        back->setStill(true);
        auto* clip = tree.getRoot().createChild<engine::ColorRect>("Clip");
        clip->setPosition({500, 300});
        clip->setSize({200, 120});
        clip->setColor({0.2f, 0.4f, 0.6f, 0.5f});
        clip->setClipContents(true);
        auto* inside = clip->createChild<engine::Sprite>("Inside");
        inside->setTexture(dot);
        inside->setScale({6, 6});
        inside->setPosition({180, 60});
        scene.ring = tree.getRoot().createChild<engine::TextureRect>("Ring");
        scene.ring->setTexture(ringTexture);
        scene.ring->setRingOnly(true);
        scene.ring->setPosition({420, 200});
        scene.ring->setPivotOffset({150, 150});
        scene.creeper = tree.getRoot().createChild<engine::Sprite>("Creeper");
        scene.creeper->setTexture(dot);
        scene.creeper->setPosition({100, 600});
        scene.blinker = tree.getRoot().createChild<engine::Sprite>("Blinker");
        scene.blinker->setTexture(blink);
        scene.blinker->setPosition({160, 620});
        scene.hopper = tree.getRoot().createChild<engine::Sprite>("Hopper");
        scene.hopper->setTexture(dot);
        scene.wash = tree.getRoot().createChild<engine::Sprite>("Wash");
        scene.wash->setCentered(false);
        scene.wash->setTexture(wash);
        scene.wash->setScale({20, 20});
        return scene;
    }
    static void pose(Nodes& scene, int frame) {
        scene.ring->setRotation(0.013f * static_cast<float>(frame));
        scene.creeper->setPosition({100.0f + 0.3f * static_cast<float>(frame), 600});
        scene.hopper->setPosition({frame % 2 == 0 ? 900.0f : 1100.0f, 100});
        scene.blinker->setPosition({160.0f + 30.0f * static_cast<float>(frame), 620});
        scene.blinker->setVisible(frame % 3 == 2);
        scene.wash->setPosition({frame >= 4 ? -3.0f : 0.0f, 0});
    }
};

// The mover hops 40 px a frame on a bare stage (a clear, nothing opaque covering it), under two
// translucent layers over it all (so a GPU finds the frame worth drawing in parts).
struct BareStage {
    static constexpr int FRAMES = 4;
    static constexpr std::uint32_t CLEAR = 0x203040FF;
    engine::TexturePtr dot = ramp(24, 16, 200), veil = ramp(64, 36, 60);
    struct Nodes {
        engine::Sprite* mover = nullptr;
    };
    Nodes build(engine::SceneTree& tree) const {
        for (const char* name : {"Veil", "Mist"}) {
            auto* v = tree.getRoot().createChild<engine::Sprite>(name);
            v->setCentered(false);
            v->setTexture(veil);
            v->setScale({20, 20});
        }
        auto* s = tree.getRoot().createChild<engine::Sprite>("Dot");
        s->setTexture(dot);
        s->setPosition({300, 300});
        Nodes scene;
        scene.mover = tree.getRoot().createChild<engine::Sprite>("Mover");
        scene.mover->setTexture(dot);
        return scene;
    }
    static void pose(Nodes& scene, int frame) { scene.mover->setPosition({600.0f + 40.0f * static_cast<float>(frame), 200}); }
};

// A plain fill over the stage and translucent bands over it, all still: a haze near the top
// with a spark moving within it (drawn before the bands), and embers over them all, small fills
// far apart drifting up, one coming and going, and one in each of two corners of the stage
// changing colour. From the fourth frame on a band has another colour: the kept pictures are
// made again while the changed squares are drawn.
struct GlowStage {
    static constexpr int FRAMES = 6;
    static constexpr std::uint32_t CLEAR = 0x000000FF;
    struct Nodes {
        engine::ColorRect* spark = nullptr;
        std::vector<engine::ColorRect*> embers;
        std::vector<engine::ColorRect*> corners;
        engine::ColorRect* band = nullptr;
    };
    Nodes build(engine::SceneTree& tree) const {
        auto add = [&](const std::string& name, engine::Vec2 at, engine::Vec2 size, engine::Color colour) {
            return addRect(tree.getRoot(), name, at, size, colour);
        };
        Nodes n;
        add("Plain", {0, 0}, {1280, 720}, {0.06f, 0.05f, 0.045f, 1})->setStill(true);
        add("Haze", {0, 100}, {1280, 100}, {0.5f, 0.5f, 0.6f, 0.4f})->setStill(true);
        n.spark = add("Spark", {0, 0}, {4, 4}, {1, 1, 0.8f, 0.9f});
        for (int i = 0; i < 3; ++i) {
            const float y = 400.0f + 100.0f * static_cast<float>(i);
            n.band = add("Glow" + std::to_string(i), {0, y}, {1280, 101}, {0.3f, 0.11f, 0.04f, 0.2f + 0.2f * static_cast<float>(i)});
            n.band->setStill(true);
        }
        for (int i = 0; i < 5; ++i) n.embers.push_back(add("Ember" + std::to_string(i), {0, 0}, {5.5f, 5.5f}, {1, 0.55f, 0.2f, 0.8f}));
        for (const engine::Vec2 at : {engine::Vec2{0, 0}, engine::Vec2{1273, 713}})
            n.corners.push_back(add("Corner", at, {7, 7}, {}));
        return n;
    }
    static void pose(Nodes& n, int frame) {
        const float f = static_cast<float>(frame);
        n.spark->setPosition({200 + 9 * f, 140});
        const engine::Vec2 from[5] = {{40, 690}, {300, 560}, {700.5f, 600}, {1100, 420}, {1230, 300}};
        for (std::size_t i = 0; i < n.embers.size(); ++i)
            n.embers[i]->setPosition({from[i].x + 0.7f * f * static_cast<float>(i), from[i].y - 7.3f * f});
        n.embers[4]->setVisible(frame % 2 == 1);
        for (engine::ColorRect* corner : n.corners)
            corner->setColor(frame % 2 == 0 ? engine::Color{1, 0.9f, 0.5f, 1} : engine::Color{0.2f, 0.6f, 1, 1});
        n.band->setColor(frame >= 3 ? engine::Color{0.35f, 0.1f, 0.05f, 0.6f} : engine::Color{0.3f, 0.11f, 0.04f, 0.6f});
    }
};

// A kept backdrop of a plain fill and two bands, nothing moving among them; over it a veil that
// stands still while embers rise through its edge, two embers crossing each other on the edge of
// two squares, one drifting far off, a clipped panel (its lining cut by it) whose spark leaves
// it, and a picture whose
// strength pulses with an ember passing over it; and a row of embers far apart over the bands.
// Every change is small and far from the others.
struct EmberField {
    static constexpr int FRAMES = 6;
    static constexpr std::uint32_t CLEAR = 0x000000FF;
    engine::TexturePtr glow = ramp(120, 60, 200);
    struct Nodes {
        std::vector<engine::ColorRect*> embers;
        engine::ColorRect* spark = nullptr;
        engine::Sprite* glow = nullptr;
    };
    Nodes build(engine::SceneTree& tree) const {
        const auto add = addRect;
        engine::Node& root = tree.getRoot();
        Nodes n;
        add(root, "Plain", {0, 0}, {1280, 720}, {0.06f, 0.05f, 0.045f, 1})->setStill(true);
        add(root, "Low", {0, 420}, {1280, 150}, {0.3f, 0.11f, 0.04f, 0.3f})->setStill(true);
        add(root, "Lower", {0, 570}, {1280, 150}, {0.3f, 0.11f, 0.04f, 0.6f})->setStill(true);
        add(root, "Veil", {400, 300}, {300, 200}, {0.4f, 0.5f, 0.9f, 0.5f});
        n.glow = root.createChild<engine::Sprite>("Glow");
        n.glow->setCentered(false);
        n.glow->setTexture(glow);
        n.glow->setPosition({96, 64});
        for (int i = 0; i < 13; ++i) n.embers.push_back(add(root, "Ember" + std::to_string(i), {0, 0}, {6.5f, 6.5f}, {1, 0.55f, 0.2f, 0.7f}));
        auto* panel = add(root, "Panel", {900, 100}, {160, 120}, {0.2f, 0.4f, 0.6f, 0.5f});
        panel->setClipContents(true);
        // Larger than the panel, which cuts it.
        add(*panel, "Lining", {-30, -30}, {220, 180}, {0.9f, 0.3f, 0.5f, 0.4f});
        n.spark = add(*panel, "Spark", {0, 0}, {12, 12}, {1, 1, 0.8f, 0.9f});
        return n;
    }
    static void pose(Nodes& n, int frame) {
        const float f = static_cast<float>(frame);
        const engine::Vec2 at[5] = {{500, 520 - 11 * f}, {958 + 1.5f * f, 600}, {962 - 1.5f * f, 603}, {1220, 690 - 7 * f},
                                    {60 + 9 * f, 100 + 3 * f}};
        for (std::size_t i = 0; i < 5; ++i) n.embers[i]->setPosition(at[i]);
        // And a row of them far apart over the bands.
        for (std::size_t i = 5; i < n.embers.size(); ++i) n.embers[i]->setPosition({30 + 150 * static_cast<float>(i - 5), 680 - 4 * f});
        n.spark->setPosition({140 + 5 * f, 50});
        n.glow->setModulate({1, 1, 1, frame % 2 == 0 ? 0.9f : 0.6f});
    }
};

// Draws frames 0..frames-1 one by one, as the window's loop does, calling `after` with each
// frame's number once it is drawn; the stage's share drawn in the last one.
template <class Scene>
double drawFrames(const Scene& scene, Renderer& r, int frames, const std::function<void(int)>& after = {}) {
    engine::SceneTree tree;
    typename Scene::Nodes nodes = scene.build(tree);
    double screens = 0;
    for (int frame = 0; frame < frames; ++frame) {
        Scene::pose(nodes, frame);
        EXPECT_TRUE(engine::drawCanvasIfChanged(tree.getRoot(), r, 0, Scene::CLEAR)) << frame;
        screens = r.stats().screens();
        if (after) after(frame);
    }
    return screens;
}

// One frame drawn at once, in a tree of its own; the stage's share drawn.
template <class Scene>
double drawWhole(const Scene& scene, Renderer& r, int frame) {
    engine::SceneTree tree;
    typename Scene::Nodes nodes = scene.build(tree);
    Scene::pose(nodes, frame);
    engine::drawCanvas(tree.getRoot(), r, 0, Scene::CLEAR);
    return r.stats().screens();
}

TEST(FrameRecording, DrawingOnlyWhatChangedLooksLikeDrawingItAll) {
    // `wholeAbove`: the stage's share the last frame drawn whole takes, to show the parts save.
    auto check = [](const auto& scene, int frames, double wholeAbove) {
        Headless parts;
        ASSERT_TRUE(parts.ok);
        EXPECT_LT(drawFrames(scene, parts.renderer, frames), 1.0) << "only the squares of what changed are drawn again";
        SDL_Surface* fromParts = parts.renderer.readStage();
        parts.renderer.close();

        Headless whole;
        ASSERT_TRUE(whole.ok);
        EXPECT_GT(drawWhole(scene, whole.renderer, frames - 1), wholeAbove);
        EXPECT_TRUE(sameStage(whole.renderer, fromParts));
        SDL_FreeSurface(fromParts);
    };
    {
        SCOPED_TRACE("the changing scene: the ring and the sprites");
        check(ChangingScene{}, ChangingScene::FRAMES, 2.0);
    }
    {
        SCOPED_TRACE("embers over a kept backdrop of a plain fill and bands");
        check(GlowStage{}, GlowStage::FRAMES, 1.3);
    }
    {
        SCOPED_TRACE("embers through a veil, a clipped spark and a pulsing picture over a kept backdrop");
        check(EmberField{}, EmberField::FRAMES, 1.1);
    }
}

TEST(FrameRecording, DrawingOnlyWhatChangedOnABareStageClearsOnlyThoseParts) {
    const BareStage scene;
    Headless parts;
    ASSERT_TRUE(parts.ok);
    drawFrames(scene, parts.renderer, 3);
    SDL_Surface* fromParts = parts.renderer.readStage();
    parts.renderer.close();
    Headless whole;
    ASSERT_TRUE(whole.ok);
    drawWhole(scene, whole.renderer, 2);
    EXPECT_TRUE(sameStage(whole.renderer, fromParts)) << "the sprite that stood still is still there";
    SDL_FreeSurface(fromParts);
}

// Through the kept stage (GL not shown by copy): presented between frames, the window's back
// buffer lost each time, the kept stage not.
TEST(FrameRecordingOnAGpu, DrawingOnlyWhatChangedInTheKeptStageLooksLikeDrawingItAll) {
    auto check = [](const auto& scene, int frames) {
        SDL_Surface* fromParts = nullptr;
        {
            GlWindow parts(false);
            SKIP_WITHOUT_GL(parts);
            EXPECT_FALSE(parts.renderer.copiesChangedParts());
            EXPECT_LT(drawFrames(scene, parts.renderer, frames,
                                 [&](int frame) {
                                     if (frame + 1 < frames) presentAndLose(parts.renderer);
                                 }),
                      1.5)
                << "the kept stage's copy and the changed squares";
            fromParts = parts.renderer.readStage();
        }
        GlWindow whole(false);
        SKIP_WITHOUT_GL(whole);
        EXPECT_GT(drawWhole(scene, whole.renderer, frames - 1), 2.0);
        EXPECT_TRUE(sameStage(whole.renderer, fromParts));
        SDL_FreeSurface(fromParts);
    };
    {
        SCOPED_TRACE("the changing scene");
        check(ChangingScene{}, ChangingScene::FRAMES);
    }
    {
        SCOPED_TRACE("the bare stage: the sprite that stood still is still there");
        check(BareStage{}, BareStage::FRAMES);
    }
}

// Each frame drawn whole in a window of its own, as the window shows it.
template <class Scene>
std::vector<Picture> framesDrawnWhole(const Scene& scene, int frames) {
    std::vector<Picture> pictures;
    GlWindow whole(true);
    if (!whole.ok) return pictures;
    for (int frame = 0; frame < frames; ++frame) {
        drawWhole(scene, whole.renderer, frame);
        pictures.emplace_back(whole.renderer.readStage(), SDL_FreeSurface);
    }
    return pictures;
}

// GL drawing on the processor, shown by copy from a back buffer that keeps the shown frame: what
// the window shows after each present is the frame drawn whole, and only the changed squares
// were drawn. One frame goes unpresented: the next present shows its parts too.
TEST(FrameRecordingOnAGpu, AWindowShownInPartsShowsEachFrameAsDrawnWhole) {
    auto check = [](const auto& scene, int frames, int unpresented) {
        const std::vector<Picture> expected = framesDrawnWhole(scene, frames);
        GlWindow parts(true);
        SKIP_WITHOUT_COPY_PATH(parts);
        ASSERT_EQ(expected.size(), static_cast<std::size_t>(frames));
        Renderer& r = parts.renderer;
        const double last = drawFrames(scene, r, frames, [&](int frame) {
            if (frame == unpresented) return;
            r.present();
            // The first present at a size is a swap, after which the back buffer holds anything.
            if (frame == 0) SDL_SetRenderDrawColor(r.sdl(), 255, 0, 255, 255), SDL_RenderClear(r.sdl());
            SCOPED_TRACE(frame);
            EXPECT_TRUE(samePicture(shownInWindow(r).get(), expected[frame].get()));
        });
        EXPECT_LT(last, 1.0) << "only the changed squares, straight into the window's back buffer";
    };
    {
        SCOPED_TRACE("the changing scene");
        check(ChangingScene{}, ChangingScene::FRAMES, -1);
    }
    {
        SCOPED_TRACE("the bare stage, its third frame (the first in parts) not presented");
        check(BareStage{}, BareStage::FRAMES, 2);
    }
    {
        SCOPED_TRACE("embers far apart over a kept backdrop of a plain fill and bands");
        check(GlowStage{}, GlowStage::FRAMES, -1);
    }
    {
        SCOPED_TRACE("embers through a veil, a clipped spark and a pulsing picture, one frame not presented");
        check(EmberField{}, EmberField::FRAMES, 3);
    }
}

// A kept backdrop of a plain fill; over its left half, two veils whose colour changes every
// frame: each frame after the first is drawn in parts (under 3/4 of the stage), yet covers more
// than a stage of pixels.
struct VeiledHalf {
    static constexpr int FRAMES = 4;
    static constexpr std::uint32_t CLEAR = 0x000000FF;
    struct Nodes {
        std::vector<engine::ColorRect*> veils;
    };
    Nodes build(engine::SceneTree& tree) const {
        auto* plain = tree.getRoot().createChild<engine::ColorRect>("Plain", engine::Color{0.2f, 0.3f, 0.1f, 1});
        plain->setSize({1280, 720});
        plain->setStill(true);
        Nodes n;
        for (const char* name : {"Veil", "Mist"}) {
            n.veils.push_back(tree.getRoot().createChild<engine::ColorRect>(name, engine::Color{}));
            n.veils.back()->setSize({576, 720});
        }
        return n;
    }
    static void pose(Nodes& n, int frame) {
        const float f = static_cast<float>(frame);
        n.veils[0]->setColor({0.8f, 0.1f * f, 0.2f, 0.5f});
        n.veils[1]->setColor({0.1f, 0.2f, 0.2f * f, 0.3f});
    }
};

// GL on the processor shades only what it has been handed: a frame drawn whole is handed to its
// rasterizer threads once, early, so they shade it while the rest is issued; a frame drawn in
// parts waits for the present, however many pixels it covers (at rest a scene more costs more
// than the overlap saves).
TEST(FrameRecordingOnAGpu, AWindowShownInPartsHandsOnlyAFrameDrawnWholeOverEarly) {
    GlWindow parts(true);
    SKIP_WITHOUT_COPY_PATH(parts);
    Renderer& r = parts.renderer;
    // In these scenes a frame drawn whole covers a stage and more, one drawn in parts (but for the
    // veiled half's) less than half of one; a scene's first frame is drawn whole.
    int whole = 0, inParts = 0;
    auto check = [&](const auto& scene, int frames, bool largeParts) {
        r.invalidate();
        drawFrames(scene, r, frames, [&](int frame) {
            SCOPED_TRACE(frame);
            const engine::DrawStats& s = r.stats();
            const bool drawnWhole = frame == 0 || (!largeParts && s.screens() >= 1.0);
            if (drawnWhole) ++whole;
            else ++inParts;
            if (largeParts && !drawnWhole) {
                EXPECT_GT(s.screens(), 1.0) << "parts covering more than a stage";
            }
            EXPECT_EQ(s.flushes, drawnWhole ? 1u : 0u) << s.screens() << " stages";
            r.present();
        });
    };
    {
        SCOPED_TRACE("the changing scene");
        check(ChangingScene{}, ChangingScene::FRAMES, false);
    }
    {
        SCOPED_TRACE("the bare stage");
        check(BareStage{}, BareStage::FRAMES, false);
    }
    {
        SCOPED_TRACE("embers far apart over a kept backdrop");
        check(GlowStage{}, GlowStage::FRAMES, false);
    }
    {
        SCOPED_TRACE("embers through a veil");
        check(EmberField{}, EmberField::FRAMES, false);
    }
    {
        SCOPED_TRACE("two veils over half the stage");
        check(VeiledHalf{}, VeiledHalf::FRAMES, true);
    }
    EXPECT_GE(whole, 5) << "every scene's first frame";
    EXPECT_GE(inParts, 20);
}

// Over a kept backdrop with nothing moving among its still pictures, the changed squares far
// apart are drawn in one pass over the frame: the clip is changed only for what reaches past
// them (the veil, the panel's spark), not twice for every stretch of squares.
TEST(FrameRecordingOnAGpu, AWindowShownInPartsChangesItsClipOnlyForWhatReachesPastThem) {
    GlWindow parts(true);
    SKIP_WITHOUT_COPY_PATH(parts);
    Renderer& r = parts.renderer;
    std::uint64_t clips = 0;
    drawFrames(EmberField{}, r, EmberField::FRAMES, [&](int frame) {
        r.present();
        if (frame == 0) SDL_SetRenderDrawColor(r.sdl(), 255, 0, 255, 255), SDL_RenderClear(r.sdl());
        if (frame == EmberField::FRAMES - 1) clips = r.stats().clips;
    });
    // A pass per part changes it a dozen times and more here; in one pass: the first part's
    // backdrop, the veil's stretches and the panel's own clip.
    EXPECT_LE(clips, 9u);
}

// A picture mostly clear, its pixels a small patch in the middle, its strength pulsing over a
// kept backdrop of a plain fill and a band.
struct PatchStage {
    static constexpr std::uint32_t CLEAR = 0x000000FF;
    engine::TexturePtr picture = [] {
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 320, 160, 32, SDL_PIXELFORMAT_RGBA32);
        SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 0, 0, 0, 0));
        const SDL_Rect patch{130, 60, 60, 40};
        SDL_FillRect(s, &patch, SDL_MapRGBA(s->format, 250, 200, 90, 220));
        return std::make_shared<engine::Texture>(s, "patch");
    }();
    struct Nodes {
        engine::Sprite* patch = nullptr;
    };
    Nodes build(engine::SceneTree& tree) const {
        auto* plain = tree.getRoot().createChild<engine::ColorRect>("Plain", engine::Color{0.06f, 0.05f, 0.045f, 1});
        plain->setSize({1280, 720});
        plain->setStill(true);
        auto* band = tree.getRoot().createChild<engine::ColorRect>("Band", engine::Color{0.3f, 0.11f, 0.04f, 0.4f});
        band->setPosition({0, 150});
        band->setSize({1280, 200});
        band->setStill(true);
        Nodes n;
        n.patch = tree.getRoot().createChild<engine::Sprite>("Patch");
        n.patch->setCentered(false);
        n.patch->setTexture(picture);
        n.patch->setPosition({400, 200});
        return n;
    }
    static void pose(Nodes& n, int frame) { n.patch->setModulate({1, 1, 1, frame % 2 == 0 ? 1.0f : 0.7f}); }
};

// Small fills changing colour each frame under a mist standing still over them all (and two
// more veils where `veils` is 3), beside lanterns standing still, over a kept backdrop of a
// plain fill and a band.
struct SparksUnderVeils {
    static constexpr std::uint32_t CLEAR = 0x000000FF;
    std::vector<std::array<float, 4>> sparks, lanterns;  // x, y, w, h
    int veils = 3;
    struct Nodes {
        std::vector<engine::ColorRect*> sparks;
    };
    Nodes build(engine::SceneTree& tree) const {
        auto add = [&](const std::string& name, engine::Vec2 at, engine::Vec2 size, engine::Color colour) {
            return addRect(tree.getRoot(), name, at, size, colour);
        };
        add("Plain", {0, 0}, {1280, 720}, {0.06f, 0.05f, 0.045f, 1})->setStill(true);
        add("Band", {0, 150}, {1280, 200}, {0.3f, 0.11f, 0.04f, 0.4f})->setStill(true);
        if (veils == 3) add("Under", {150, 170}, {460, 110}, {0.2f, 0.5f, 0.3f, 0.5f});
        for (const auto& [x, y, w, h] : lanterns) add("Lantern", {x, y}, {w, h}, {0.9f, 0.7f, 0.2f, 0.8f});
        Nodes n;
        for (const auto& [x, y, w, h] : sparks) n.sparks.push_back(add("Spark", {x, y}, {w, h}, {}));
        if (veils == 3) add("Veil", {180, 180}, {420, 90}, {0.4f, 0.5f, 0.9f, 0.5f});
        add("Mist", {100, 100}, {600, 200}, {0.8f, 0.8f, 0.7f, 0.3f});
        return n;
    }
    static void pose(Nodes& n, int frame) {
        for (std::size_t i = 0; i < n.sparks.size(); ++i)
            n.sparks[i]->setColor((frame + static_cast<int>(i)) % 2 == 0 ? engine::Color{1, 0.9f, 0.5f, 1} : engine::Color{0.2f, 0.6f, 1, 0.8f});
    }
};

// Draws `frames` frames of the scene in parts in a window shown by copy, presenting each and
// checking that the window shows it as drawn whole; `last` gets the last frame's stats.
template <class Scene>
void showInParts(const Scene& scene, int frames, engine::DrawStats& last) {
    const std::vector<Picture> expected = framesDrawnWhole(scene, frames);
    GlWindow parts(true);
    SKIP_WITHOUT_COPY_PATH(parts);
    ASSERT_EQ(expected.size(), static_cast<std::size_t>(frames));
    Renderer& r = parts.renderer;
    drawFrames(scene, r, frames, [&](int frame) {
        r.present();
        if (frame == 0) SDL_SetRenderDrawColor(r.sdl(), 255, 0, 255, 255), SDL_RenderClear(r.sdl());
        SCOPED_TRACE(frame);
        EXPECT_TRUE(samePicture(shownInWindow(r).get(), expected[frame].get()));
        last = r.stats();
    });
}

// The patch's strength pulses: only the squares its pixels lie in are drawn again, and the
// window shows the frame drawn whole.
TEST(FrameRecordingOnAGpu, APulsingPictureIsDrawnAgainOnlyWhereItsPixelsAre) {
    engine::DrawStats last;
    showInParts(PatchStage{}, 3, last);
    if (IsSkipped() || HasFatalFailure()) return;
    // The patch is 60x40 at 530, 260: its 16-px squares (80x48 with the pixel beyond) and the
    // patch drawn over them, about 6,300 pixels; 32-px squares would take 8,500, the picture's
    // box 23,000.
    EXPECT_LT(last.pixels, 7500.0);
}

// What stands over the changes is drawn once per stretch of their squares it reaches: where finer
// squares would split it into many, coarser ones are drawn, but only where the draws saved
// outweigh the pixels and draws they add.
TEST(FrameRecordingOnAGpu, ChangesUnderWhatStandsOverThemAreDrawnInTheSquaresCostingLeast) {
    struct Case {
        const char* why;
        SparksUnderVeils scene;
        std::uint64_t draws;  // at most, in the last frame
        double pixels;        // fewer than
    };
    std::vector<Case> cases(4);
    cases[0].why = "sparks 32 px apart, each within the right 16-px square of a 32-px one: 32-px squares, one stretch";
    for (int i = 0; i < 10; ++i) cases[0].scene.sparks.push_back({214.0f + 32.0f * static_cast<float>(i), 197, 4, 4});
    // The backdrop, each spark and each veil once (16-px squares: a backdrop copy and each veil
    // per spark, 50), within the 32-px squares (10 of them under three veils: 41,000 pixels;
    // 64-px ones 82,000).
    cases[0].draws = 1 + 10 + 3;
    cases[0].pixels = 4.5 * 10 * 32 * 32;
    cases[1].why = "pieces on three of the 32-px squares of each 64-px one: 64-px squares, one stretch";
    for (int i = 0; i < 6; ++i) {
        const float x = 192.0f + 64.0f * static_cast<float>(i);
        cases[1].scene.sparks.push_back({x + 2, 194, 28, 60});
        cases[1].scene.sparks.push_back({x + 34, 194, 28, 28});
    }
    cases[2].why = "the same pieces under the mist alone, a lantern on each block's fourth square: 16-px squares";
    cases[2].scene = cases[1].scene;
    cases[2].scene.veils = 1;
    for (int i = 0; i < 6; ++i) cases[2].scene.lanterns.push_back({228.0f + 64.0f * static_cast<float>(i), 226, 24, 24});
    // And a narrow lantern reaching from each block's second square into its fourth.
    for (int i = 0; i < 6; ++i) cases[1].scene.lanterns.push_back({232.0f + 64.0f * static_cast<float>(i), 210, 16, 30});
    // The backdrop, each piece, lantern and veil once (finer squares: a stretch along the top and
    // one under each block, 46 draws), within the blocks (6 of them under three veils, the
    // pieces and lanterns: 116,000 pixels).
    cases[1].draws = 1 + 12 + 6 + 3;
    cases[1].pixels = 5.0 * 6 * 64 * 64;
    // Each coarse block would save the mist a draw but add a lantern's: the pieces' squares, the
    // pieces and the mist over them, 51,600 pixels (the blocks 67,500).
    cases[2].draws = 7 + 12 + 7;
    cases[2].pixels = 60000;
    cases[3].why = "two sparks in opposite corners of a 64-px square under the mist: 16-px squares, two stretches";
    cases[3].scene.sparks = {{194, 194, 4, 4}, {250, 250, 4, 4}};
    cases[3].scene.veils = 1;
    // A draw of the mist more rather than the whole block twice (8,200 pixels).
    cases[3].draws = 2 + 2 + 2;
    cases[3].pixels = 1500;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        engine::DrawStats last;
        showInParts(c.scene, 3, last);
        if (IsSkipped() || HasFatalFailure()) return;
        EXPECT_LE(last.draws, c.draws);
        EXPECT_LT(last.pixels, c.pixels);
    }
}

// The window's picture is lost (exposed, resized: the renderer is told): the next frame, with
// only a sprite moved, is drawn and shown whole.
TEST(FrameRecordingOnAGpu, AWindowShownInPartsIsShownWholeAfterItsPictureWasLost) {
    const ChangingScene scene;
    constexpr int LOST_AFTER = 6;
    const std::vector<Picture> expected = framesDrawnWhole(scene, LOST_AFTER + 2);
    GlWindow parts(true);
    SKIP_WITHOUT_COPY_PATH(parts);
    Renderer& r = parts.renderer;
    drawFrames(scene, r, LOST_AFTER + 2, [&](int frame) {
        r.present();
        if (frame == 0) SDL_SetRenderDrawColor(r.sdl(), 255, 0, 255, 255), SDL_RenderClear(r.sdl());
        if (frame != LOST_AFTER) return;
        // Both the back buffer and the window painted over, then the loss made known.
        SDL_SetRenderDrawColor(r.sdl(), 0, 255, 0, 255);
        SDL_RenderClear(r.sdl());
        r.present();
        r.invalidate();
    });
    EXPECT_TRUE(samePicture(shownInWindow(r).get(), expected[LOST_AFTER + 1].get()));
}

}  // namespace

// Still layers over what moves: a far layer, a bird, a near layer, two fighters of a few pieces
// far apart (one piece turned, one skewed), a still translucent wash over them and a mist not
// marked still over it all (so a GPU finds the frame worth drawing in parts). One piece strays
// far from its fighter for a frame, the bird flies through a fighter, the wash changes its colour
// and holds, the camera moves the backdrop for two frames and stops.
struct StillOverMoving {
    static constexpr int FRAMES = 11;
    engine::TexturePtr far = ramp(650, 360, 255), near = ramp(660, 150, 140), wash = ramp(64, 36, 90);
    engine::TexturePtr piece = ramp(40, 60, 230), bird = ramp(24, 16, 200), mist = ramp(64, 36, 40);
    struct Nodes {
        engine::Node2D* view = nullptr;
        engine::Sprite* bird = nullptr;
        engine::Node2D* left = nullptr;
        engine::Node2D* right = nullptr;
        engine::Sprite* turned = nullptr;
        engine::Sprite* stray = nullptr;
        engine::Sprite* wash = nullptr;
    };
    Nodes build(engine::SceneTree& tree) const {
        Nodes n;
        auto sprite = [](engine::Node* parent, const char* name, const engine::TexturePtr& t, engine::Vec2 at, float scale) {
            auto* s = parent->createChild<engine::Sprite>(name);
            s->setCentered(false);
            s->setTexture(t);
            s->setPosition(at);
            s->setScale({scale, scale});
            return s;
        };
        n.view = tree.getRoot().createChild<engine::Node2D>("View");
        sprite(n.view, "Far", far, {-7, 0}, 2)->setStill(true);
        n.bird = sprite(n.view, "Bird", bird, {500, 150}, 1);
        sprite(n.view, "Near", near, {-3, 200}, 2)->setStill(true);
        n.left = tree.getRoot().createChild<engine::Node2D>("Left");
        n.right = tree.getRoot().createChild<engine::Node2D>("Right");
        for (engine::Node2D* fighter : {n.left, n.right}) {
            sprite(fighter, "Body", piece, {0, 0}, 1.5f);
            sprite(fighter, "Leg", piece, {20, 80}, 1);
        }
        n.turned = sprite(n.left, "Arm", piece, {50, 10}, 1);
        auto* stretched = n.right->createChild<engine::Node2D>("Stretched");
        stretched->setScale({1.6f, 1});
        sprite(stretched, "Skewed", piece, {-20, 30}, 1)->setRotation(0.4f);
        n.stray = sprite(n.left, "Stray", piece, {30, 40}, 1);
        n.wash = sprite(&tree.getRoot(), "Wash", wash, {0, 0}, 20);
        n.wash->setStill(true);
        sprite(&tree.getRoot(), "Mist", mist, {0, 0}, 20);
        return n;
    }
    static void pose(Nodes& n, int frame) {
        const float f = static_cast<float>(frame);
        n.view->setPosition({frame == 7 ? -4.0f : frame >= 8 ? -8.0f : 0.0f, 0});
        // Through the left fighter for a frame, under the near layer's edge.
        n.bird->setPosition(frame == 3 ? engine::Vec2{190, 190} : engine::Vec2{500 + 7 * f, 150});
        n.left->setPosition({150 + 3 * f, 150});
        n.right->setPosition({1000 - 2 * f, 480 + f});
        n.turned->setRotation(0.05f * f);
        n.stray->setPosition(frame == 2 ? engine::Vec2{900, 40} : engine::Vec2{30, 40});
        n.wash->setModulate(frame >= 4 ? engine::Color{1, 0.8f, 0.6f, 1} : engine::Color{});
    }
};

// A scene's frames as the window's loop draws them (in parts) or whole (screenshots), each
// against the same frame drawn at once on a fresh renderer made by `open` (a renderer opened
// loses the others' kept pictures, so those come first); the stage's share drawn in the last
// frame drawn whole.
template <typename Scene, typename Open>
double checkFrames(const Scene& scene, const Open& open) {
    std::vector<SDL_Surface*> once;
    for (int frame = 0; frame < Scene::FRAMES; ++frame) {
        auto fresh = open();
        if (!fresh->ok) return 0;
        engine::SceneTree tree;
        auto alone = scene.build(tree);
        Scene::pose(alone, frame);
        engine::drawCanvas(tree.getRoot(), fresh->renderer, 0);
        once.push_back(fresh->renderer.readStage());
    }
    double screens = 0;
    for (bool partly : {false, true}) {
        SCOPED_TRACE(partly ? "drawn in parts" : "drawn whole");
        auto kept = open();
        Renderer& r = kept->renderer;
        engine::SceneTree tree;
        auto nodes = scene.build(tree);
        for (int frame = 0; frame < Scene::FRAMES; ++frame) {
            SCOPED_TRACE(frame);
            Scene::pose(nodes, frame);
            if (partly) EXPECT_TRUE(engine::drawCanvasIfChanged(tree.getRoot(), r, 0));
            else engine::drawCanvas(tree.getRoot(), r, 0);
            if (!partly) screens = r.stats().screens();
            EXPECT_TRUE(sameStage(r, once[static_cast<std::size_t>(frame)]));
            // A whole frame owes nothing to the one before; a software renderer's surface
            // keeps the shown picture for the parts.
            if (!partly || !r.isSoftware()) presentAndLose(r);
            else if (!r.isHeadless()) r.present();
        }
    }
    for (SDL_Surface* s : once) SDL_FreeSurface(s);
    return screens;
}

TEST(FrameRecording, StillLayersOverWhatMovesLookLikeEveryLayerDrawn) {
    const StillOverMoving scene;
    // Whole: the kept picture once, the mist, and the regions around the bird and each fighter
    // apart (one box around both fighters would be most of the stage again).
    EXPECT_LT(checkFrames(scene, [] { return std::make_unique<Headless>(); }), 2.3);
}

// In a software window, whose pixels have no alpha: the kept pictures are copied to it from
// copies in its own format.
TEST(FrameRecordingInASoftwareWindow, StillLayersOverWhatMovesLookLikeEveryLayerDrawn) {
    const StillOverMoving scene;
    {
        render_test::SoftwareWindow w;
        if (!w.ok && std::getenv("CORVALON3_REQUIRE_SOFTWARE_WINDOW") == nullptr) GTEST_SKIP() << "no software window";
        ASSERT_TRUE(w.ok);
    }
    EXPECT_LT(checkFrames(scene, [] { return std::make_unique<render_test::SoftwareWindow>(); }), 2.3);
}

TEST(FrameRecordingOnAGpu, StillLayersOverWhatMovesLookLikeEveryLayerDrawn) {
    const StillOverMoving scene;
    {
        GlWindow w;
        SKIP_WITHOUT_GL(w);
    }
    for (bool copy : {true, false}) {
        SCOPED_TRACE(copy ? "shown by copy where GL draws on the processor" : "through the kept stage");
        EXPECT_LT(checkFrames(scene, [copy] { return std::make_unique<GlWindow>(copy); }), 2.3);
    }
}

namespace {

// A picture clear but for the part {x, y, w, h}, which shows a misplaced copy.
engine::TexturePtr clearBut(int w, int h, const std::array<int, 4>& part) {
    engine::TexturePtr t = ramp(w, h, 255);
    SDL_Surface* s = t->surface();
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (x < part[0] || y < part[1] || x >= part[0] + part[2] || y >= part[1] + part[3])
                static_cast<std::uint8_t*>(s->pixels)[y * s->pitch + x * 4 + 3] = 0;
    t->markDirty();
    return t;
}

}  // namespace

// Pictures mostly clear, among still layers: a long spear clear but for its head, turned and
// moving; two squares enlarged four times, clear but for their middles, whose filtered edges
// bleed two pixels past the middles into the next 32-px squares of the stage (one to the left
// and above, one to the right and below); a patch drawn unblended, whose clear pixels replace
// what is beneath. A still wash lies over them; over that, off whole pixels, an opaque plate,
// an opaque picture, an opaque plate cut by its panel's clip and a translucent one; a mist over
// it all.
struct ClearMarginsUnderAWash {
    static constexpr int FRAMES = 6;
    engine::TexturePtr far = ramp(650, 360, 255), wash = ramp(64, 36, 90), mist = ramp(64, 36, 40);
    engine::TexturePtr spear = clearBut(300, 48, {280, 30, 20, 8}), square = clearBut(12, 12, {4, 4, 4, 4});
    engine::TexturePtr patch = clearBut(40, 40, {15, 15, 10, 10});
    std::shared_ptr<engine::Material> unblended = [] {
        auto m = std::make_shared<engine::Material>();
        m->setShaderParam("blend_none", 1.0f);
        return m;
    }();
    engine::Sprite* build(engine::SceneTree& tree) const {
        auto sprite = [&tree](const char* name, const engine::TexturePtr& t, engine::Vec2 at, float scale) {
            auto* s = tree.getRoot().createChild<engine::Sprite>(name);
            s->setCentered(false);
            s->setTexture(t);
            s->setPosition(at);
            s->setScale({scale, scale});
            return s;
        };
        sprite("Far", far, {-7, 0}, 2)->setStill(true);
        // Their middles' edges: the first 1 px past a square's start, the second at a square's end.
        sprite("BleedsLeftAndUp", square, {145, 81}, 4);
        sprite("BleedsRightAndDown", square, {383, 223}, 4);
        sprite("Patch", patch, {600, 100}, 1)->setMaterial(unblended);
        engine::Sprite* moving = sprite("Spear", spear, {700, 300}, 1.5f);
        sprite("Wash", wash, {0, 0}, 20)->setStill(true);
        auto plate = [&tree](engine::Node* parent, const char* name, engine::Vec2 at, engine::Vec2 size, engine::Color c) {
            auto* r = parent->createChild<engine::ColorRect>(name);
            r->setPosition(at);
            r->setSize(size);
            r->setColor(c);
            return r;
        };
        plate(&tree.getRoot(), "Plate", {900.75f, 450.75f}, {240.5f, 150.5f}, {0.3f, 0.2f, 0.1f, 1});
        sprite("Portrait", far, {1100.75f, 40.75f}, 0.2f);
        auto* panel = plate(&tree.getRoot(), "Panel", {300, 40}, {100, 50}, {0.1f, 0.3f, 0.5f, 0.5f});
        panel->setClipContents(true);
        plate(panel, "Inner", {-20.75f, -10}, {200, 100}, {0.6f, 0.1f, 0.1f, 1});
        plate(&tree.getRoot(), "Shade", {100.75f, 500.75f}, {200, 100}, {0.1f, 0.1f, 0.1f, 0.5f});
        sprite("Mist", mist, {0, 0}, 20);
        return moving;
    }
    static void pose(engine::Sprite* s, int frame) {
        const float f = static_cast<float>(frame);
        s->setPosition({700 + 9 * f, 300 + 4 * f});
        s->setRotation(0.3f + 0.05f * f);
    }
};

TEST(FrameRecording, ClearMarginsUnderAWashLookLikeEveryLayerDrawn) {
    const ClearMarginsUnderAWash scene;
    checkFrames(scene, [] { return std::make_unique<Headless>(); });
}

TEST(FrameRecordingOnAGpu, ClearMarginsUnderAWashLookLikeEveryLayerDrawn) {
    const ClearMarginsUnderAWash scene;
    {
        GlWindow w;
        SKIP_WITHOUT_GL(w);
    }
    for (bool copy : {true, false}) {
        SCOPED_TRACE(copy ? "shown by copy where GL draws on the processor" : "through the kept stage");
        // The kept picture, the plates, the mist, and the wash again only round the pictures'
        // pixels (round the spear's whole turned box it would be a tenth of the stage more).
        EXPECT_LT(checkFrames(scene, [copy] { return std::make_unique<GlWindow>(copy); }), 2.16);
    }
}
