#pragma once

// A toggle with a box and a text to its right.

#include "engine/ui/Button.h"

namespace engine {

class CheckBox : public Button {
public:
    explicit CheckBox(std::string name = "CheckBox", std::string text = {});

    [[nodiscard]] Vec2 getMinimumSize() const override;
    void draw(Canvas& canvas) override;

private:
    FontStyle style_{18, false, 1};
};

}  // namespace engine
