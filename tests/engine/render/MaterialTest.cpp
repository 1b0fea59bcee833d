#include "engine/render/Material.h"

#include <SDL.h>
#include <gtest/gtest.h>

namespace {

using engine::Color;
using engine::Gradient;
using engine::Material;

// One row of grey levels 0, 128, 255, the last half transparent.
engine::TexturePtr greyRow() {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 3, 1, 32, SDL_PIXELFORMAT_RGBA32);
    auto* p = static_cast<std::uint8_t*>(s->pixels);
    const std::uint8_t px[12] = {0, 0, 0, 255, 128, 128, 128, 255, 255, 255, 255, 128};
    std::copy(px, px + 12, p);
    return std::make_shared<engine::Texture>(s, "test:grey");
}

TEST(Gradient, SamplesBetweenStopsAndClamps) {
    Gradient g({{0.0f, Color{0, 0, 0, 1}}, {1.0f, Color{1, 0, 0, 1}}});
    g.addPoint(0.5f, Color{0, 1, 0, 1});
    struct Case {
        float t;
        Color expected;
    };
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
    const Case cases[] = {
        {"grey to blue..yellow", gradient, {0x0000FFFF, 0x808080FF, 0xFFFF0080}},
        {"silhouette", silhouette, {0xFF0000FF, 0xFF0000FF, 0xFF000080}},
        {"full flash", flash, {0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFF80}},
        {"tint", tint, {0x000000FF, 0x008000FF, 0x00FF0080}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        auto out = engine::materialTexture(src, c.material);
        ASSERT_NE(out, src);
        for (int x = 0; x < 3; ++x) {
            std::uint32_t got = out->pixel(x, 0);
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
    auto copy = m.duplicate();
    copy->setShaderParam("color", Color{0, 0, 1, 1});
    EXPECT_NE(engine::materialTexture(src, *copy), a) << "a copy with other parameters is its own";
    EXPECT_EQ(engine::materialTexture(src, Material("gradient")), src) << "no gradient set: drawn as it is";
    Material add("tint");
    add.setShaderParam("blend_add", 1.0f);
    EXPECT_EQ(add.blendMode(), engine::BlendMode::ADD);
}

}  // namespace
