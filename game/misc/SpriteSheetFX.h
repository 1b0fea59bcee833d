#pragma once

// The shared sprite-sheet effect: one non-looping animation "FX<n>" for every effect number that
// is drawn from a sheet rather than from particles. The effects layer keeps one for the arena;
// a status splat keeps its own copy for the inspired and stressed flashes.

#include "engine/render/AnimatedSprite.h"

#include <span>
#include <string>

namespace game {

class SpriteSheetFX : public engine::AnimatedSprite {
public:
    // One sheet: a strip of `frames` square cells of CELL pixels, played at `fps`.
    struct Sheet {
        int fx;
        int frames;
        float fps;
    };
    static constexpr int CELL = 128;

    explicit SpriteSheetFX(std::string name = "SpriteSheetFX");

    [[nodiscard]] static std::span<const Sheet> sheets();
    [[nodiscard]] static const Sheet* findSheet(int fx);
    [[nodiscard]] static std::string animationName(int fx) { return "FX" + std::to_string(fx); }
    [[nodiscard]] static std::string sheetPath(int fx);

    // Plays "FX<n>" from its first frame, replacing whatever plays now; false (and nothing
    // plays) for a number without a sheet.
    bool restart(int fx);
};

}  // namespace game
