#pragma once

// The hover tooltip: a parchment with a coloured header line and the main text, fed by the
// event hub's toggleToolTip for every control registered with register_tooltip. Any left click
// hides it.

#include "engine/core/Signal.h"
#include "engine/ui/Control.h"

#include <string>

namespace engine {
class NinePatchRect;
class RichTextLabel;
}  // namespace engine

namespace game {

class Tooltip : public engine::Control {
public:
    // Main texts longer than this get the tall parchment when extra hit-chance info is on.
    static constexpr std::size_t LONG_TEXT = 200;
    static constexpr float TALL_HEIGHT = 540;
    static constexpr float TALL_Y = -470;
    static constexpr float SHORT_HEIGHT = 217;
    static constexpr float SHORT_Y = -148;
    static constexpr float WIDTH = 380;
    static constexpr float STAGE_WIDTH = 1280;
    static constexpr float STAGE_HEIGHT = 720;
    // Between the parchment and the stage's edges.
    static constexpr float MARGIN = 8;

    Tooltip();
    ~Tooltip() override;

    bool showing = false;

    void onToggleToolTip(bool do_show, engine::Node* node, const std::string& tooltipHeader,
                         const std::string& tooltipMain);
    void showToolTip();
    void hideToolTip();

    void enterTree() override;
    void exitTree() override;
    bool input(const engine::InputEvent& event) override;

    [[nodiscard]] engine::NinePatchRect* getParchment() const { return parchment_; }
    [[nodiscard]] engine::RichTextLabel* getText() const { return text_; }

private:
    engine::NinePatchRect* parchment_ = nullptr;
    engine::RichTextLabel* text_ = nullptr;
    engine::ScopedConnection toggle_;
};

}  // namespace game
