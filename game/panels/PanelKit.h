#pragma once

// The few building blocks the menu panels lay themselves out with, so every panel reads as a
// short list of rows and shares one look: dark framed boxes, light text, brown buttons.

#include "game/buttons/JEXButton.h"

#include "engine/render/Rect2.h"
#include "engine/ui/Label.h"

#include <array>
#include <string>
#include <string_view>

namespace engine {
class ColorRect;
class Node;
class Panel;
class Slider;
class TextureRect;
}  // namespace engine

namespace game {

class PanelKit {
public:
    static constexpr engine::Color TEXT{0.93f, 0.89f, 0.80f, 1};
    static constexpr engine::Color HEADING{1.0f, 0.83f, 0.49f, 1};
    static constexpr engine::Color DIM{0.70f, 0.66f, 0.58f, 1};

    static engine::Label* label(engine::Node* parent, std::string name, engine::Rect2 rect, int fontSize = 18,
                                engine::HAlign align = engine::HAlign::LEFT, bool bold = false);
    // The smallest size a label of this font size shrinks to before it grows past its box.
    [[nodiscard]] static int smallestFor(int fontSize);
    static JEXButton* button(engine::Node* parent, std::string sceneName, std::string buttonName, engine::Rect2 rect,
                             int fontSize = 18);
    static engine::Panel* box(engine::Node* parent, std::string name, engine::Rect2 rect);
    // A full-stage dimmer that keeps the pointer from the screen underneath.
    static engine::ColorRect* backdrop(engine::Node* parent, float alpha);
    static engine::TextureRect* picture(engine::Node* parent, std::string name, engine::Rect2 rect,
                                        std::string_view path);
    static engine::Slider* slider(engine::Node* parent, std::string name, engine::Rect2 rect, double lo, double hi,
                                  double step);

    // Enables the button, or disables it with a hover tooltip headed by its caption that gives
    // the translated reason (nothing when the key is empty).
    static void enableOrRefuse(JEXButton* button, bool enabled, std::string_view reasonKey);

    // The translated "ON" or "OFF".
    [[nodiscard]] static std::string onOff(bool on);

    // The eight difficulty pictures ("Difficulty1".."Difficulty8") in a row from `first`, `step`
    // apart; the chosen level's is lit and the others dimmed.
    using DifficultyPictures = std::array<engine::TextureRect*, 8>;
    static DifficultyPictures difficultyPictures(engine::Node* parent, engine::Vec2 first, float step);
    static void lightDifficulty(const DifficultyPictures& pictures, int level);
};

}  // namespace game
