#pragma once

// One cell of the swatch picker: a colour, a hair, beard or face picture, or a champion's
// portrait, reporting its kind and number when pressed.

#include "engine/core/Signal.h"
#include "engine/ui/Control.h"

#include <cstdint>
#include <optional>
#include <string>

namespace engine {
class Panel;
class TextureRect;
}  // namespace engine

namespace game {

class JEXButton;

class SwatchSlot : public engine::Control {
public:
    SwatchSlot();

    std::string sType;
    std::int64_t sNum = 0;

    // sColor: a colour text such as "FED8C8" for the colour kinds, a champion id, or nothing.
    void setupSwatch(std::string_view kind, std::int64_t number, std::optional<std::string> sColor);
    void setBtnEnabled(bool enabled);
    void press();

    engine::Signal<std::string, std::int64_t> swatchSelected;
    engine::Signal<SwatchSlot*> swatchClicked;

    [[nodiscard]] engine::TextureRect* getPicture() const { return picture_; }
    [[nodiscard]] engine::TextureRect* getSkull() const { return skull_; }
    [[nodiscard]] JEXButton* getButton() const { return button_; }

private:
    engine::TextureRect* skull_ = nullptr;
    engine::TextureRect* picture_ = nullptr;
    engine::Panel* border_ = nullptr;
    JEXButton* button_ = nullptr;
};

}  // namespace game
