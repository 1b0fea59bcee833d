#pragma once

// A plain backdrop for other controls: a filled box with an optional border.

#include "engine/ui/Control.h"

namespace engine {

class Panel : public Control {
public:
    explicit Panel(std::string name = "Panel") : Control(std::move(name)) {}

    void setBackgroundColor(Color c) { background_ = c; }
    [[nodiscard]] Color getBackgroundColor() const { return background_; }
    void setBorder(Color c, float width) {
        border_ = c;
        borderWidth_ = width;
    }

    void draw(Canvas& canvas) override;

private:
    Color background_{0.12f, 0.11f, 0.10f, 0.92f};
    Color border_{0.55f, 0.45f, 0.30f, 1.0f};
    float borderWidth_ = 2.0f;
};

}  // namespace engine
