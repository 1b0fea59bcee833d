/*
 * Chooses an engine material by the shader a palette entry names and fills in its parameters.
 * toMaterial() first builds the gradient, if the entry has one, then tests the shaders with
 * programs of their own, and lets what remains fall through to the plain gradient or a silhouette.
 */
#include "game/characters/ShaderMaterials.h"

#include "game/characters/Gladiator.h"

#include <array>

namespace game {

namespace {

// The views point at string literals, which live as long as the program, so the table can be
// constexpr and owns no text.
struct Named {
    std::string_view name;
    std::array<std::string_view, 3> stops;  // dark, middle, light
};

// Dark to light, so shading in the grey art survives the recolouring.
constexpr Named NAMED[] = {
    {"GradientFire", {"3a0600", "e2460b", "ffd46a"}},      {"GradientPhysical", {"2b2b2b", "8f8f8f", "f2f2f2"}},
    {"GradientSonic", {"2a0838", "b13fd6", "f6c4ff"}},     {"GradientFrost", {"062a4a", "3fa5e8", "e6f8ff"}},
    {"GradientLightning", {"302a00", "e8d21a", "fffbd0"}}, {"GradientPoison", {"0c2a06", "4fc22a", "d8ffb8"}},
    {"GradientArcane", {"10083a", "5a4ae8", "d8d2ff"}},    {"GradientWarfare", {"3a0808", "b02a22", "f2b0a0"}},
    {"GradientTheatrics", {"3a0830", "e03aa8", "ffd0f0"}}, {"GradientSurvival", {"1e2a08", "7a9a2a", "e8f0b0"}},
    {"GradientAdventure", {"3a2206", "c2822a", "ffe4b0"}}, {"GradientRobotics", {"0a2a2a", "2ab0b0", "c8ffff"}},
    {"GradientAgility", {"062a1a", "22c27a", "c0ffe0"}},   {"GradientIntellect", {"06163a", "2a6ae8", "c0d8ff"}},
    {"GradientStrength", {"3a0a06", "d8402a", "ffc8b8"}},  {"GradientVitality", {"3a0620", "e8306a", "ffc0d8"}},
    {"GradientAttack", {"3a1a06", "e87a1a", "ffe0b8"}},    {"GradientDefence", {"1a1a2a", "6a7a9a", "e0e8ff"}},
    {"GradientStamina", {"2a2a06", "b0b02a", "f8f8c0"}},   {"GradientCharisma", {"3a2a06", "f0c030", "fff4c8"}},
};

engine::Color hex(std::string_view h) { return colorFromHtml(h); }

}  // namespace

engine::GradientPtr ShaderMaterials::namedGradient(std::string_view name) {
    for (const auto& n : NAMED) {
        if (n.name == name) {
            // Each call makes a new gradient, which lets toMaterial() add an item's extra stops
            // without changing what others get under the same name. The middle colour sits at
            // 0.55, slightly towards the light end.
            return std::make_shared<engine::Gradient>(std::vector<engine::Gradient::Stop>{
                {0.0f, hex(n.stops[0])}, {0.55f, hex(n.stops[1])}, {1.0f, hex(n.stops[2])}});
        }
    }
    return std::make_shared<engine::Gradient>(std::vector<engine::Gradient::Stop>{
        {0.0f, hex("ff0000")}, {0.2f, hex("ffff00")}, {0.4f, hex("00ff00")}, {0.6f, hex("00ffff")},
        {0.8f, hex("0000ff")}, {1.0f, hex("ff00ff")}});
}

engine::MaterialPtr ShaderMaterials::toMaterial(const TomeOfPalettes::ShaderMaterial& d) {
    engine::GradientPtr gradient;
    if (d.gradient) {
        gradient = namedGradient(d.gradient->name);
        // Extra stops are added to the named ones and do not replace them.
        for (const auto& s : d.gradient->extraStops) gradient->addPoint(static_cast<float>(s.offset), hex(s.color));
    }
    if (d.shader == TomeOfPalettes::PALETTE_CYCLER) {
        auto m = std::make_shared<engine::Material>("palette_cycle");
        m->setShaderParam("gradient", gradient ? gradient : namedGradient(""));
        m->setShaderParam("cycle_speed", 0.25f);
        return m;
    }
    if (d.shader == TomeOfPalettes::STARBOUND_SHIMMER) {
        auto m = std::make_shared<engine::Material>("shimmer");
        m->setShaderParam("color", engine::Color{0.85f, 0.95f, 1.0f, 1.0f});
        m->setShaderParam("cycle_speed", 0.5f);
        return m;
    }
    if (d.shader == TomeOfPalettes::HOLOGRAPHIC_SHADER) {
        auto m = std::make_shared<engine::Material>("holographic");
        m->setShaderParam("color", engine::Color{0.35f, 0.9f, 1.0f, 0.75f});
        return m;
    }
    // This test has to follow the shader checks: shimmer and holographic entries need no gradient
    // and would otherwise end up as silhouettes.
    if (!gradient) {
        // A gradient shader with no gradient draws the figure as a flat dark shape.
        auto m = std::make_shared<engine::Material>("silhouette");
        m->setShaderParam("color", engine::Color{0.05f, 0.05f, 0.08f, 1.0f});
        return m;
    }
    auto m = std::make_shared<engine::Material>("gradient");
    m->setShaderParam("gradient", gradient);
    return m;
}

}  // namespace game
