#pragma once

// Turns the palette tables' material descriptions into the drawing layer's colour materials:
// the gradient shader maps a picture's grey levels through a named colour gradient (plus any
// stops added for one item), the palette cycler does the same while the gradient runs, and the
// shimmer and holographic shaders take their own programs. The named gradients' stops live here.

#include "game/tomes/TomeOfPalettes.h"

#include "engine/render/Material.h"

#include <string_view>

namespace game {

class ShaderMaterials {
public:
    [[nodiscard]] static engine::MaterialPtr toMaterial(const TomeOfPalettes::ShaderMaterial& description);
    // The stops of a named gradient ("GradientFire"); a rainbow for an unknown name.
    [[nodiscard]] static engine::GradientPtr namedGradient(std::string_view name);
};

}  // namespace game
