/*
 * Picks shaders and gradients by table lookup and string match, and returns them as plain
 * descriptions. A palette kind goes through doSkinShader, which sets the opacity and may return a
 * material; a stat name or a blueprint id goes through setGradientColorShader, which yields just a
 * gradient. Both overloads share statGradient and fall back to "GradientRobotics". The two tables
 * are indexed by enum value, so their order is tied to SkinShaderTypes.
 */
#include "game/tomes/TomeOfPalettes.h"

#include "game/tomes/TomeOfBlueprints.h"

#include <array>

namespace game {

namespace {

// The position is the kind's enum value, so a new kind needs its key at the same place here.
constexpr std::array<std::string_view, TomeOfPalettes::SKIN_SHADER_TYPE_COUNT> KEYS = {
    "NONE", "PALETTE_CYCLE", "PALETTE_SLIGHTLY_TRANSPARENT", "PALETTE_VERY_TRANSPARENT",
    "PALETTE_SHIMMER", "PALETTE_HOLOGRAPHIC", "PALETTE_FIRE", "PALETTE_PHYSICAL", "PALETTE_SONIC",
    "PALETTE_FROST", "PALETTE_LIGHTNING", "PALETTE_POISON", "PALETTE_ARCANE", "PALETTE_WARFARE",
    "PALETTE_THEATRICS", "PALETTE_SURVIVAL", "PALETTE_ADVENTURE", "PALETTE_ROBOTICS",
    "PALETTE_AGILITY", "PALETTE_INTELLECT", "PALETTE_STRENGTH", "PALETTE_VITALITY",
    "PALETTE_ATTACK", "PALETTE_DEFENCE", "PALETTE_STAMINA", "PALETTE_CHARISMA", "PALETTE_EMPTY"};

// Gradients of kinds 6 to 25, in kind order.
constexpr std::array<std::string_view, 20> KIND_GRADIENTS = {
    "GradientFire",      "GradientPhysical",  "GradientSonic",    "GradientFrost",
    "GradientLightning", "GradientPoison",    "GradientArcane",   "GradientWarfare",
    "GradientTheatrics", "GradientSurvival",  "GradientAdventure", "GradientRobotics",
    "GradientAgility",   "GradientIntellect", "GradientStrength", "GradientVitality",
    "GradientAttack",    "GradientDefence",   "GradientStamina",  "GradientCharisma"};

// An empty result means the stat has no gradient of its own, which leaves the fallback to the
// caller.
std::optional<std::string_view> statGradient(std::string_view stat) {
    if (stat == "agility") return "GradientAgility";
    if (stat == "intellect") return "GradientIntellect";
    if (stat == "strength") return "GradientStrength";
    if (stat == "vitality") return "GradientVitality";
    if (stat == "attack") return "GradientAttack";
    if (stat == "defence") return "GradientDefence";
    if (stat == "stamina") return "GradientStamina";
    if (stat == "charisma") return "GradientCharisma";
    return std::nullopt;
}

}  // namespace

// Names are compared exactly, so "Fire" with a capital also ends at poison.
std::string_view TomeOfPalettes::elementGradient(std::string_view element) {
    if (element == "physical") return "GradientPhysical";
    if (element == "sonic") return "GradientSonic";
    if (element == "fire") return "GradientFire";
    if (element == "frost") return "GradientFrost";
    if (element == "lightning") return "GradientLightning";
    return "GradientPoison";
}

std::string_view TomeOfPalettes::skinShaderKey(int kind) {
    if (kind < 0 || kind >= SKIN_SHADER_TYPE_COUNT) return {};
    return KEYS[static_cast<std::size_t>(kind)];
}

std::optional<TomeOfPalettes::ShaderMaterial> TomeOfPalettes::doSkinShader(double& pictureOpacity, int kind) {
    // Reset first, so a picture that was see-through becomes opaque again when its kind changes.
    pictureOpacity = 1.0;
    switch (kind) {
        case PALETTE_CYCLE: return ShaderMaterial{std::string(PALETTE_CYCLER), std::nullopt};
        case PALETTE_SLIGHTLY_TRANSPARENT: pictureOpacity = 0.9; return std::nullopt;
        case PALETTE_VERY_TRANSPARENT: pictureOpacity = 0.5; return std::nullopt;
        case PALETTE_SHIMMER: return ShaderMaterial{std::string(STARBOUND_SHIMMER), std::nullopt};
        case PALETTE_HOLOGRAPHIC: return ShaderMaterial{std::string(HOLOGRAPHIC_SHADER), std::nullopt};
        default: break;
    }
    // Kinds without a case above share the gradient shader; one outside the range below, such as
    // PALETTE_EMPTY, leaves the gradient unset.
    ShaderMaterial material{std::string(GRADIENT_COLOR_SHADER), std::nullopt};
    // The subtraction maps kind 6 to entry 0 and kind 25 to entry 19: PALETTE_FROST is 9, so entry
    // 3, "GradientFrost".
    if (kind >= PALETTE_FIRE && kind <= PALETTE_CHARISMA)
        material.gradient = Gradient{std::string(KIND_GRADIENTS[static_cast<std::size_t>(kind - PALETTE_FIRE)]), {}};
    return material;
}

TomeOfPalettes::Gradient TomeOfPalettes::setGradientColorShader(std::string_view stat) {
    return Gradient{std::string(statGradient(stat).value_or("GradientRobotics")), {}};
}

TomeOfPalettes::Gradient TomeOfPalettes::setGradientColorShader(std::int64_t blueprintId) {
    const auto row = TomeOfBlueprints::getBlueprint(blueprintId);
    // The blueprint's stat wins over its id: a row with id 200 that affects strength gets
    // "GradientStrength", not "GradientWarfare". Without a row, or with another stat, the id
    // ranges decide.
    if (row)
        if (auto g = statGradient(row->statAffected)) return Gradient{std::string(*g), {}};
    std::string_view name = "GradientRobotics";
    // Both ends of each range count; the ids between them (193, 206 and 219) keep the default.
    if (blueprintId >= 180 && blueprintId <= 192) name = "GradientTheatrics";
    else if (blueprintId >= 194 && blueprintId <= 205) name = "GradientWarfare";
    else if (blueprintId >= 207 && blueprintId <= 218) name = "GradientArcane";
    else if (blueprintId >= 220 && blueprintId <= 231) name = "GradientSurvival";
    return Gradient{std::string(name), {}};
}

}  // namespace game
