#pragma once

// Colour materials for canvas items: a named program ("gradient", "palette_cycle", "tint",
// "flash", "silhouette", "holographic", "shimmer", "flutter", "distortion") with a named set of
// parameters. The recolouring runs on the CPU once per (picture, parameters) and the result is
// cached. A node may also draw itself from its material's parameters (a program the engine does
// not know changes no picture).
//
// Parameters the programs read:
//   gradient       (Gradient) grey level -> colour, for "gradient" and "palette_cycle"
//   offset         (float) shift along the gradient ("palette_cycle") or the band ("shimmer")
//   cycle_speed    (float) cycles a second; the drawing clock then drives "offset"
//   color          (Color) for "tint", "flash", "silhouette", "holographic"
//   amount         (float 0..1) how far "flash" goes towards its colour
//   alpha          (float) opacity multiplier, any program
//   blend_add      (float) above 0.5 draws additively, any program
//   blend_none     (float) above 0.5 draws unblended: colour and alpha replace what lies beneath
//                  (a picture made of parts that do not overlap), any program
//   flutterSpeed   (float) wing beats a second for "flutter"; the drawing clock drives it
//   flutterAmount  (float) pixels the tips of the picture move up and down ("flutter")
//   hframes        (float) sheet cells across, so "flutter" bends each cell from its own middle
//   offsetStrength (float 0..1) how strongly "distortion" splits and shows its ring

#include "engine/core/Math.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>
#include <vector>

struct SDL_Surface;

namespace engine {

// Colour stops along 0..1, sampled with linear blending; clamps outside the stops.
class Gradient {
public:
    struct Stop {
        float offset = 0;
        Color color;
    };

    Gradient() = default;
    Gradient(std::vector<Stop> stops);

    void addPoint(float offset, Color color);
    void removePoint(std::size_t index);
    [[nodiscard]] const std::vector<Stop>& points() const { return stops_; }
    [[nodiscard]] std::size_t pointCount() const { return stops_.size(); }
    // Empty gradient samples white.
    [[nodiscard]] Color sample(float t) const;
    [[nodiscard]] std::shared_ptr<Gradient> duplicate() const { return std::make_shared<Gradient>(*this); }
    // Identifies the stops for caching.
    [[nodiscard]] std::string key() const;

private:
    std::vector<Stop> stops_;  // kept sorted by offset
};

using GradientPtr = std::shared_ptr<Gradient>;
using MaterialValue = std::variant<float, Color, GradientPtr>;

class Material {
public:
    explicit Material(std::string program = "");

    [[nodiscard]] const std::string& program() const { return program_; }
    // A copy whose parameters can change without touching this one (gradients are shared
    // until one is replaced).
    [[nodiscard]] std::shared_ptr<Material> duplicate() const { return std::make_shared<Material>(*this); }

    void setShaderParam(const std::string& name, MaterialValue value) { params_[name] = std::move(value); }
    void clearShaderParam(const std::string& name) { params_.erase(name); }
    [[nodiscard]] bool hasShaderParam(const std::string& name) const { return params_.contains(name); }
    [[nodiscard]] const MaterialValue* getShaderParam(const std::string& name) const;
    [[nodiscard]] float getFloat(const std::string& name, float fallback = 0) const;
    [[nodiscard]] Color getColor(const std::string& name, Color fallback = {}) const;
    [[nodiscard]] GradientPtr getGradient(const std::string& name) const;

    [[nodiscard]] BlendMode blendMode() const;
    // The same program and parameters to the bit, none of them a gradient (whose stops may
    // change through another holder): then the key is the same at the same time.
    [[nodiscard]] bool sameAs(const Material& other) const;
    // Identifies program and parameters for caching (offset quantised when time-driven).
    [[nodiscard]] std::string key(float time = 0) const;

private:
    std::string program_;
    std::map<std::string, MaterialValue> params_;
};

using MaterialPtr = std::shared_ptr<Material>;

// A recoloured copy of `src` (RGBA32), owned by the caller; `time` drives palette cycling.
[[nodiscard]] SDL_Surface* applyMaterial(SDL_Surface* src, const Material& material, float time = 0);

// The recoloured picture, cached per (picture, material key); the source itself when the
// material changes nothing.
[[nodiscard]] TexturePtr materialTexture(const TexturePtr& src, const Material& material, float time = 0);
// Drops recoloured pictures nothing draws any more.
void releaseUnusedMaterialTextures();
void clearMaterialTextures();

}  // namespace engine
