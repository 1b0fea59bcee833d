#pragma once

// Every on-screen button of the game. It carries what lets a screen route its presses
// (sceneName, buttonName, params): the BaseScene whose sceneName matches claims it through the
// group "buttons" and receives its presses as onButtonPressed. The button itself only keeps its
// looks: hover sheen and cursor, disabled look, highlight, sparkle and selection marks, and a
// tap test with a short press immunity.

#include "engine/ui/BaseButton.h"

#include <any>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class ColorRect;
class Label;
class TextureRect;
class Tween;
}  // namespace engine

namespace game {

// Values handed to the screen with each press; code may append to them (the battle bar adds
// the slot number and the skill). Read with std::any_cast.
using ButtonParams = std::vector<std::any>;

enum class bType { RECTANGLE = 0, ROUND = 1, INVISIBLE = 2, SQUARE = 3 };

class JEXButton : public engine::BaseButton {
public:
    // The smallest size a rectangular button's caption shrinks to before it grows past the button.
    static constexpr int SMALLEST_CAPTION = 12;
    // The height of the icon above a caption too long to sit beside it.
    static constexpr float ICON_OVER_CAPTION = 28;

    static constexpr std::string_view GROUP = "buttons";

    // The node takes buttonName as its own name unless nodeName is given.
    explicit JEXButton(std::string sceneName = {}, std::string buttonName = "MyButton",
                       bType type = bType::RECTANGLE, std::string nodeName = {});
    ~JEXButton() override;

    // --- routing data ---
    ButtonParams params;
    std::string buttonName = "MyButton";
    std::string sceneName;
    bType buttonType = bType::RECTANGLE;
    bool connected = false;
    engine::Vec2 pressdown_position;
    int press_threshold = 20;
    int press_immune = 0;

    // --- looks and state ---
    void set_btn_visible(bool isVisible);
    // The third argument is kept for callers; it changes nothing.
    void set_btn_enabled(bool isEnabled, bool isBattleButton = false, bool _isDungeonButton = false);
    void showHighlight(bool doShow);
    void showSparkle(bool doShow);
    void showSelected(bool doShow);

    // Caption and icon (the screen's layout sets them).
    void setText(std::string text);
    [[nodiscard]] const std::string& getText() const;
    void setIconPath(std::string_view path);
    [[nodiscard]] engine::Label* getLabel() const { return label_; }
    [[nodiscard]] engine::TextureRect* getIcon() const { return icon_; }
    [[nodiscard]] engine::ColorRect* getHighlight() const { return highlight_; }
    [[nodiscard]] engine::ColorRect* getSparkle() const { return sparkle_; }
    // Whether the highlight/sparkle animation runs (they share one player).
    [[nodiscard]] bool isMarkAnimating() const { return markAnimating_; }
    [[nodiscard]] bool isSheenPlaying() const { return sheenPlaying_; }
    // The box colour of the button's face; an INVISIBLE button draws nothing.
    void setFaceColor(engine::Color c) { face_ = c; }

    // --- hooks and reactions ---
    // Run at start, for derived classes.
    virtual void setupButtonExtras() {}
    // The button's own press reaction (immunity and cursor); derived classes replace it.
    virtual void _on_JEXButton_pressed();
    void _on_JEXButton_button_down();
    void _on_JEXButton_mouse_entered();
    void _on_JEXButton_mouse_exited();

    void ready() override;
    void process(double delta) override;
    bool guiInput(const engine::InputEvent& event) override;
    void visibilityChanged() override;
    // A button that has just come on screen, or just changed its caption there, takes no press
    // for a double click's time: the click was meant for what stood in its place.
    [[nodiscard]] bool isSettling() const;
    void draw(engine::Canvas& canvas) override;

protected:
    void sizeChanged() override;

private:
    void playSheen();
    void stopMarkAnimation();
    // Shows or hides a round button's mark; shown, it pulses in from `fromAlpha`.
    void showMark(engine::ColorRect* mark, bool doShow, float fromAlpha);
    void layoutParts();

    engine::TextureRect* icon_ = nullptr;
    engine::Label* label_ = nullptr;
    engine::ColorRect* sheen_ = nullptr;
    engine::ColorRect* highlight_ = nullptr;
    engine::ColorRect* sparkle_ = nullptr;
    std::shared_ptr<engine::Tween> sheenTween_;
    std::shared_ptr<engine::Tween> markTween_;
    engine::Color face_{0.30f, 0.22f, 0.14f, 1};
    bool sheenPlaying_ = false;
    bool markAnimating_ = false;
    double arrivedAt_ = -1.0e9;
    void markArrival();
};

}  // namespace game
