/*
 * Checks how a material turns a picture into a recoloured one, and when two asks share the result.
 * Small pictures are built in memory and passed with a material, and sometimes a time, to
 * materialTexture. The result is judged by its pixels or by whether the same texture pointer comes
 * back. Pointers are compared while the earlier pictures are still held, since a freed texture's
 * address could be used again. Gradient sampling is checked first and by itself, because the
 * gradient material builds on it.
 */
#include "engine/render/Material.h"

#include <SDL.h>
#include <gtest/gtest.h>

namespace {

using engine::Color;
using engine::Gradient;
using engine::Material;

// One row of grey levels 0, 128, 255, the last half transparent.
engine::TexturePtr greyRow() {
    // Three pixels of four bytes make up the 12 bytes copied below; with a single row the pitch
    // does not come into it.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 3, 1, 32, SDL_PIXELFORMAT_RGBA32);
    auto* p = static_cast<std::uint8_t*>(s->pixels);
    const std::uint8_t px[12] = {0, 0, 0, 255, 128, 128, 128, 255, 255, 255, 255, 128};
    std::copy(px, px + 12, p);
    // The surface is handed to the texture and not freed here. Each call gives the same name but
    // makes a separate picture, and EachAskGetsThePictureOfItsKey needs two of them to be told
    // apart.
    return std::make_shared<engine::Texture>(s, "test:grey");
}

// The middle stop is added after both ends, so sampling has to find the neighbours of t by
// position and not by the order of adding.
TEST(Gradient, SamplesBetweenStopsAndClamps) {
    Gradient g({{0.0f, Color{0, 0, 0, 1}}, {1.0f, Color{1, 0, 0, 1}}});
    g.addPoint(0.5f, Color{0, 1, 0, 1});
    struct Case {
        float t;
        Color expected;
    };
    // At 0.25 the sample is halfway from black at 0 to green at 0.5, so green is 0.5; at 0.75 it
    // is halfway from green to red. Times -1 and 2 lie outside the stops and take the end colours.
    const Case cases[] = {{-1, {0, 0, 0, 1}}, {0.25f, {0, 0.5f, 0, 1}}, {0.5f, {0, 1, 0, 1}}, {0.75f, {0.5f, 0.5f, 0, 1}}, {2, {1, 0, 0, 1}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.t);
        Color got = g.sample(c.t);
        EXPECT_NEAR(got.r, c.expected.r, 1e-4);
        EXPECT_NEAR(got.g, c.expected.g, 1e-4);
        EXPECT_NEAR(got.b, c.expected.b, 1e-4);
    }
    EXPECT_EQ(Gradient().sample(0.3f), Color{}) << "an empty gradient is white";
}

TEST(Material, RecoloursGreyArtAndKeepsAlpha) {
    auto src = greyRow();
    struct Case {
        const char* why;
        Material material;
        std::uint32_t expected[3];  // RRGGBBAA per pixel
    };
    Material gradient("gradient");
    gradient.setShaderParam("gradient", std::make_shared<Gradient>(std::vector<Gradient::Stop>{
                                            {0.0f, Color{0, 0, 1, 1}}, {1.0f, Color{1, 1, 0, 1}}}));
    Material silhouette("silhouette");
    silhouette.setShaderParam("color", Color{1, 0, 0, 1});
    Material flash("flash");
    flash.setShaderParam("color", Color{1, 1, 1, 1});
    flash.setShaderParam("amount", 1.0f);
    Material tint("tint");
    tint.setShaderParam("color", Color{0, 1, 0, 1});
    // The middle pixel is 128 / 255, about 0.502. The gradient there gives red and green of about
    // 128 and blue of about 127, and the green tint gives 128 in green alone. The last pixel keeps
    // its alpha of 0x80 in each case.
    const Case cases[] = {
        {"grey to blue..yellow", gradient, {0x0000FFFF, 0x808080FF, 0xFFFF0080}},
        {"silhouette", silhouette, {0xFF0000FF, 0xFF0000FF, 0xFF000080}},
        {"full flash", flash, {0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFF80}},
        {"tint", tint, {0x000000FF, 0x008000FF, 0x00FF0080}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        auto out = engine::materialTexture(src, c.material);
        // A material with nothing to do returns the source itself, so a different pointer shows
        // that a recolouring was really made.
        ASSERT_NE(out, src);
        for (int x = 0; x < 3; ++x) {
            std::uint32_t got = out->pixel(x, 0);
            // The shifts pick red, green, blue and alpha in turn. Channels are compared one by one
            // because a rounding difference in a packed value could not be given a tolerance.
            for (int shift : {24, 16, 8, 0}) {
                int g = static_cast<int>((got >> shift) & 0xFF), e = static_cast<int>((c.expected[x] >> shift) & 0xFF);
                EXPECT_NEAR(g, e, 2) << "pixel " << x << " shift " << shift;
            }
        }
    }
}

TEST(Material, CachedPerPictureAndParameters) {
    auto src = greyRow();
    Material m("tint");
    m.setShaderParam("color", Color{1, 0, 0, 1});
    auto a = engine::materialTexture(src, m);
    auto b = engine::materialTexture(src, *m.duplicate());
    EXPECT_EQ(a, b) << "same picture and parameters share one recolouring";
    // The duplicate is changed after it is made, so its parameters must be its own and the cache
    // must tell the two apart by value.
    auto copy = m.duplicate();
    copy->setShaderParam("color", Color{0, 0, 1, 1});
    EXPECT_NE(engine::materialTexture(src, *copy), a) << "a copy with other parameters is its own";
    EXPECT_EQ(engine::materialTexture(src, Material("gradient")), src) << "no gradient set: drawn as it is";
    Material add("tint");
    add.setShaderParam("blend_add", 1.0f);
    EXPECT_EQ(add.blendMode(), engine::BlendMode::ADD);
    Material unblended("tint");
    unblended.setShaderParam("color", Color{1, 0, 0, 1});
    unblended.setShaderParam("blend_none", 1.0f);
    EXPECT_EQ(unblended.blendMode(), engine::BlendMode::NONE);
    // The colour equals that of the first material, so only blend_none differs; the blend
    // parameters must stay out of what identifies a recolouring.
    EXPECT_EQ(engine::materialTexture(src, unblended), a) << "how it blends does not recolour it";
    unblended.setShaderParam("blend_add", 1.0f);
    EXPECT_EQ(unblended.blendMode(), engine::BlendMode::ADD) << "adding wins";
    EXPECT_EQ(Material("tint").blendMode(), engine::BlendMode::MIX);
}

// A clear square picture with opaque white pixels at the given points.
engine::TexturePtr dots(int w, int h, std::initializer_list<std::pair<int, int>> points) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_memset(s->pixels, 0, static_cast<std::size_t>(s->pitch * h));
    for (auto [x, y] : points) {
        // Rows are found through the pitch, which may be wider than w * 4.
        auto* p = static_cast<std::uint8_t*>(s->pixels) + y * s->pitch + x * 4;
        p[0] = p[1] = p[2] = p[3] = 255;
    }
    return std::make_shared<engine::Texture>(s, "test:dots");
}

// Texture pixels read as RRGGBBAA, which puts alpha in the lowest byte.
int alphaAt(const engine::TexturePtr& t, int x, int y) { return static_cast<int>(t->pixel(x, y) & 0xFF); }

// One dot sits in the outermost column and one next to the middle of an eight pixel wide picture.
// At speed 1 and time 0.25 the wave is at its full height, so the outer dot moves by 3, from row 6
// to row 9, while the inner one stays in row 6.
TEST(Material, FlutterBendsTheSidesByTheBeatAndKeepsTheMiddle) {
    auto src = dots(8, 16, {{0, 6}, {3, 6}});
    Material m("flutter");
    m.setShaderParam("flutterSpeed", 1.0f);
    m.setShaderParam("flutterAmount", 3.0f);
    // A quarter beat is the top of the wave; the tip column moves its whole amount.
    auto up = engine::materialTexture(src, m, 0.25f);
    EXPECT_EQ(alphaAt(up, 0, 9), 255) << "the tip moved by the amount";
    EXPECT_EQ(alphaAt(up, 0, 6), 0);
    EXPECT_EQ(alphaAt(up, 3, 6), 255) << "the middle hardly moves";
    auto rest = engine::materialTexture(src, m, 0.0f);
    EXPECT_EQ(alphaAt(rest, 0, 6), 255) << "at the start of a beat nothing is bent";
    EXPECT_NE(up, rest) << "each step of the beat is its own picture";
    EXPECT_EQ(engine::materialTexture(src, m, 1.25f), up) << "the beat repeats every 1 / flutterSpeed seconds";
}

// The dot lies right of the centre of a 16 pixel square. At strength 0.5 its red moves from column
// 12 out to 15 and its blue in to 9, three pixels each way.
TEST(Material, DistortionSplitsColoursOutwardByItsStrength) {
    auto src = dots(16, 16, {{12, 8}});
    Material m("distortion");
    m.setShaderParam("offsetStrength", 0.5f);
    auto bent = engine::materialTexture(src, m);
    // In the packed pixel red is at shift 24 and blue at shift 8. The shifts bind tighter than the
    // mask, so the checks below need no brackets.
    const std::uint32_t outer = bent->pixel(15, 8), inner = bent->pixel(9, 8);
    EXPECT_EQ(outer >> 24 & 0xFF, 255u) << "red is pushed away from the centre";
    EXPECT_EQ(outer >> 8 & 0xFF, 0u);
    EXPECT_EQ(inner >> 8 & 0xFF, 255u) << "blue is pulled towards it";
    EXPECT_EQ(inner >> 24 & 0xFF, 0u);
    m.setShaderParam("offsetStrength", 0.0f);
    auto spent = engine::materialTexture(src, m);
    EXPECT_EQ(alphaAt(spent, 12, 8), 0) << "a spent ring shows nothing";
    // The material is set back to nearly its first strength after a different one, and bent is
    // still held, so equality here means the cache answered with the earlier picture.
    m.setShaderParam("offsetStrength", 0.501f);
    EXPECT_EQ(engine::materialTexture(src, m), bent) << "near strengths share a picture";
}

// Asked again and again in any order, a recoloured picture is the same one exactly when the
// picture and the material's key are: whatever answers a repeated ask answers as the cache does.
TEST(Material, EachAskGetsThePictureOfItsKey) {
    const auto grey = greyRow(), other = greyRow();
    auto tint = [](Color c) {
        Material m("tint");
        m.setShaderParam("color", c);
        return m;
    };
    auto flutter = [](float speed) {
        Material m("flutter");
        m.setShaderParam("flutterSpeed", speed);
        m.setShaderParam("flutterAmount", 1.0f);
        return m;
    };
    // The material keeps the shared pointer, not a copy of the stops; the change to stops near the
    // end of the test depends on that.
    Material graded("gradient");
    auto stops = std::make_shared<Gradient>(std::vector<Gradient::Stop>{{0, {0, 0, 0, 1}}, {1, {1, 1, 1, 1}}});
    graded.setShaderParam("gradient", stops);
    Material faded = tint({1, 0, 0, 1});
    faded.setShaderParam("alpha", 0.5f);
    struct Ask {
        const engine::TexturePtr* src;
        Material material;
        float time;
    };
    std::vector<Ask> asks = {
        {&grey, tint({1, 0, 0, 1}), 0},
        {&grey, tint({1, 0, 0, 1}), 3},        // not driven by the clock: the same
        {&other, tint({1, 0, 0, 1}), 0},       // another picture
        {&grey, tint({0, 0, 1, 1}), 0},
        {&grey, tint({-0.0f, 0, 1, 1}), 0},    // a key writes the zero's sign
        {&grey, tint({0.0001f, 0, 1, 1}), 0},  // the key's precision: the same as blue
        {&grey, faded, 0},
        {&grey, flutter(1), 0},
        {&grey, flutter(1), 0.25f},
        {&grey, flutter(1), 1.25f},  // the same step of the beat
        {&grey, flutter(2), 0.125f},
        {&grey, graded, 0},
        {&grey, Material("silhouette"), 0},
        {&other, Material("silhouette"), 0},
    };
    // Twelve more tints bring the list to 26 asks, giving the cache many keys to hold at once. New
    // entries belong at the end, because index 11, the gradient, is used by number below.
    for (int i = 0; i < 12; ++i) asks.push_back({&other, tint({static_cast<float>(i) / 12, 0.5f, 0, 1}), 0});
    // The picture's address and the material's key at that time together say what should be
    // shared. Two asks must get one texture exactly when these strings match.
    auto keyOf = [](const Ask& a) { return std::to_string(reinterpret_cast<std::uintptr_t>(a.src->get())) + a.material.key(a.time); };
    // Holding each first answer keeps it alive, so no later picture can take its address and pass
    // for it.
    std::vector<engine::TexturePtr> first(asks.size());
    for (int round = 0; round < 3; ++round) {
        // The last round steps by 7, which has no common factor with 26, so each ask comes up
        // once: 0, 7, 14, 21, 2 and so on. A list whose length is a multiple of 7 would leave some
        // out.
        for (std::size_t k = 0; k < asks.size(); ++k) {
            // Each round in another order, so answers are asked for after others pushed them out.
            const std::size_t i = round == 1 ? asks.size() - 1 - k : round == 2 ? (k * 7) % asks.size() : k;
            SCOPED_TRACE(testing::Message() << "round " << round << ", ask " << i);
            const engine::TexturePtr got = engine::materialTexture(*asks[i].src, asks[i].material, asks[i].time);
            if (round == 0) first[i] = got;
            else EXPECT_EQ(got, first[i]) << "asked again";
            for (std::size_t j = 0; j < asks.size(); ++j) {
                // During the first round the later asks have no answer yet, so each is compared
                // with those already made; the other rounds compare against the full list.
                if (first[j] == nullptr) continue;
                // This works both ways: equal keys must share a picture, and different keys must
                // not.
                EXPECT_EQ(first[j] == got, keyOf(asks[j]) == keyOf(asks[i])) << "against ask " << j;
            }
        }
    }
    // A gradient changed where it is shared changes the key of every material holding it.
    stops->addPoint(0.5f, {1, 0, 0, 1});
    EXPECT_NE(engine::materialTexture(grey, graded), first[11]) << "the gradient's new stops";
    // Dropped from the cache while still drawn somewhere: the cache makes the picture again.
    engine::clearMaterialTextures();
    const engine::TexturePtr again = engine::materialTexture(grey, asks[0].material);
    // The first answer is still held in the list, so a new pointer can only mean a new picture.
    EXPECT_NE(again, first[0]) << "made again after the cache was cleared";
    EXPECT_EQ(engine::materialTexture(grey, tint({1, 0, 0, 1})), again);
}

}  // namespace
