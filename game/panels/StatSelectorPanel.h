#pragma once

// One row of the statistics upgrade panel: the statistic's name, value and description with its
// add, take-back and select buttons, and a star shimmer on an automaton's core statistic.

#include "engine/ui/Control.h"

#include <string>

namespace engine {
class ColorRect;
class Label;
}  // namespace engine

namespace game {

class JEXButton;

class StatSelectorPanel : public engine::Control {
public:
    // `statString` is the row's statistic key; `sceneName` the panel whose buttons these are.
    StatSelectorPanel(std::string statString, const std::string& sceneName);

    std::string statString;

    void ready() override;
    // Decided once when the row starts, as the shimmer is.
    [[nodiscard]] bool isShimmering() const;

    [[nodiscard]] engine::Label* getName() const { return name_; }
    [[nodiscard]] engine::Label* getValue() const { return value_; }
    [[nodiscard]] engine::Label* getDescription() const { return desc_; }
    [[nodiscard]] JEXButton* getAddButton() const { return add_; }
    [[nodiscard]] JEXButton* getSubtractButton() const { return subtract_; }
    [[nodiscard]] JEXButton* getSelectButton() const { return select_; }

private:
    engine::ColorRect* shimmer_ = nullptr;
    engine::Label* name_ = nullptr;
    engine::Label* value_ = nullptr;
    engine::Label* desc_ = nullptr;
    JEXButton* add_ = nullptr;
    JEXButton* subtract_ = nullptr;
    JEXButton* select_ = nullptr;
};

}  // namespace game
