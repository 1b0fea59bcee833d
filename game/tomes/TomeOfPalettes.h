#pragma once

// Turns a palette kind or an enchanted item into a drawing material for a body-rig picture:
// skins drawn through a colour gradient, see-through, shimmering or holographic, and items
// recoloured by their rune's element or their blueprint's group, with holy or unholy stops.
// Materials are descriptions; the drawing layer turns them into recoloured pictures.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

class InventoryItem;

class TomeOfPalettes {
public:
    enum SkinShaderTypes : int {
        NONE = 0,
        PALETTE_CYCLE,
        PALETTE_SLIGHTLY_TRANSPARENT,
        PALETTE_VERY_TRANSPARENT,
        PALETTE_SHIMMER,
        PALETTE_HOLOGRAPHIC,
        PALETTE_FIRE,
        PALETTE_PHYSICAL,
        PALETTE_SONIC,
        PALETTE_FROST,
        PALETTE_LIGHTNING,
        PALETTE_POISON,
        PALETTE_ARCANE,
        PALETTE_WARFARE,
        PALETTE_THEATRICS,
        PALETTE_SURVIVAL,
        PALETTE_ADVENTURE,
        PALETTE_ROBOTICS,
        PALETTE_AGILITY,
        PALETTE_INTELLECT,
        PALETTE_STRENGTH,
        PALETTE_VITALITY,
        PALETTE_ATTACK,
        PALETTE_DEFENCE,
        PALETTE_STAMINA,
        PALETTE_CHARISMA,
        PALETTE_EMPTY,
    };
    static constexpr int SKIN_SHADER_TYPE_COUNT = 27;
    [[nodiscard]] static std::string_view skinShaderKey(int kind);  // "" outside the table

    static constexpr std::string_view PALETTE_CYCLER = "shaders/PaletteCycler";
    static constexpr std::string_view GRADIENT_COLOR_SHADER = "shaders/GradientColorShader";
    static constexpr std::string_view STARBOUND_SHIMMER = "shaders/StarboundShimmer";
    static constexpr std::string_view HOLOGRAPHIC_SHADER = "shaders/HolographicShader";
    static constexpr std::string_view GRADIENT_FOLDER = "graphics/gradients/";

    struct ColorStop {
        double offset = 0.0;
        std::string color;  // six-digit hex without "#"
        bool operator==(const ColorStop&) const = default;
    };
    // A colour-gradient texture by name ("GradientFire"), with stops added for this use only.
    struct Gradient {
        std::string name;
        std::vector<ColorStop> extraStops;
        [[nodiscard]] std::string path() const { return std::string(GRADIENT_FOLDER) + name; }
        bool operator==(const Gradient&) const = default;
    };
    // A fresh material each call: the shader and its "gradient" parameter, when set.
    struct ShaderMaterial {
        std::string shader;
        std::optional<Gradient> gradient;
        bool operator==(const ShaderMaterial&) const = default;
    };

    // Sets the picture's opacity; nothing means the picture keeps its current material.
    [[nodiscard]] static std::optional<ShaderMaterial> doSkinShader(double& pictureOpacity, int kind);
    // For an enchanted, non-unique item; a unique item with a rune gets nothing.
    [[nodiscard]] static std::optional<ShaderMaterial> doPaletteShader(const InventoryItem& item,
                                                                       std::int64_t championID = 0);
    [[nodiscard]] static Gradient setHolyGradient(Gradient gradient, const InventoryItem& item);
    [[nodiscard]] static Gradient setGradientColorShader(std::string_view stat);
    // A rune element's gradient; poison's for any element without its own.
    [[nodiscard]] static std::string_view elementGradient(std::string_view element);
    [[nodiscard]] static Gradient setGradientColorShader(std::int64_t blueprintId);
};

}  // namespace game
