#pragma once

// A progress bar made of pictures: an under picture, the progress picture revealed by the value
// (along an edge, or round like a clock for radial fills), and an over picture on top.

#include "engine/render/Texture.h"
#include "engine/ui/Range.h"

namespace engine {

enum class FillMode { LEFT_TO_RIGHT, RIGHT_TO_LEFT, TOP_TO_BOTTOM, BOTTOM_TO_TOP, CLOCKWISE, COUNTER_CLOCKWISE };

class TextureProgressBar : public Range {
public:
    explicit TextureProgressBar(std::string name = "TextureProgressBar");

    void setTextureUnder(TexturePtr t) { under_ = std::move(t); }
    void setTextureProgress(TexturePtr t);
    void setTextureOver(TexturePtr t) { over_ = std::move(t); }
    void setFillMode(FillMode m) { mode_ = m; }
    [[nodiscard]] FillMode getFillMode() const { return mode_; }
    // Where a radial fill starts (degrees clockwise from the top) and how far a full bar goes.
    void setRadialInitialAngle(float degrees) { initialAngle_ = degrees; }
    void setRadialFillDegrees(float degrees) { fillDegrees_ = degrees; }
    void setTintProgress(Color c) { tintProgress_ = c; }
    void setTintUnder(Color c) { tintUnder_ = c; }

    void draw(Canvas& canvas) override;

private:
    TexturePtr under_, progress_, over_;
    FillMode mode_ = FillMode::LEFT_TO_RIGHT;
    float initialAngle_ = 0;
    float fillDegrees_ = 360;
    Color tintProgress_;
    Color tintUnder_;
};

}  // namespace engine
