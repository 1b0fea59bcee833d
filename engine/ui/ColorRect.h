#pragma once

// A filled rectangle of one colour; stops the pointer like any control unless told otherwise.

#include "engine/ui/Control.h"

namespace engine {

class ColorRect : public Control {
public:
    explicit ColorRect(std::string name = "ColorRect", Color color = {}) : Control(std::move(name)), color_(color) {}

    void setColor(Color c) { color_ = c; }
    [[nodiscard]] Color getColor() const { return color_; }

    void draw(Canvas& canvas) override;

private:
    Color color_;
};

}  // namespace engine
