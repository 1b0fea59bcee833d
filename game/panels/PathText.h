#pragma once

// A text laid along a curve, one character at a time, each turned to follow the path.

#include "engine/render/Curve2D.h"
#include "engine/render/Node2D.h"
#include "engine/ui/Fonts.h"

#include <string>
#include <vector>

namespace game {

class PathText : public engine::Node2D {
public:
    // How far ahead on the curve a character looks to find its direction.
    static constexpr float LOOK_AHEAD = 4.0f;

    explicit PathText(std::string name = "PathText");

    void setText(std::string value) { text = std::move(value); }
    [[nodiscard]] const std::string& getText() const { return text; }
    void setFont(engine::FontStyle value) { font = value; }
    [[nodiscard]] const engine::FontStyle& getFont() const { return font; }
    [[nodiscard]] engine::Curve2D& getCurve() { return curve_; }
    [[nodiscard]] const engine::Curve2D& getCurve() const { return curve_; }

    // Where each character goes: its baseline start on the curve and its turn in radians.
    struct Placement {
        std::string character;
        engine::Vec2 position;
        float angle = 0;
        float distance = 0;
    };
    [[nodiscard]] std::vector<Placement> layout() const;

    void draw(engine::Canvas& canvas) override;

private:
    // Laid out afresh on every draw, so a change to either shows at once.
    std::string text;
    engine::FontStyle font;
    engine::Curve2D curve_;
};

}  // namespace game
