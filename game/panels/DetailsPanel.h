#pragma once

// The creation wizard's third page: the gladiator's name, taunt and victory quotes, height and
// weight, voice set and pitch. Every change goes to the player's record at once; typed texts
// are checked first and a refused one is replaced by the default, with the reason on screen.

#include "game/framework/BaseScene.h"

#include "engine/core/Signal.h"
#include "engine/core/TaskSlot.h"

#include <array>
#include <string>

namespace engine {
class Label;
class LineEdit;
class Slider;
}  // namespace engine

namespace game {

class DetailsPanel : public BaseScene {
public:
    static constexpr std::string_view SCENE_NAME = "DetailsPanel";
    enum textPanels : int { PANEL_NAME = 1, PANEL_TAUNT_QUOTE = 2, PANEL_VICTORY_QUOTE = 3 };

    DetailsPanel();
    ~DetailsPanel() override;

    bool beSilent = false;
    engine::Signal<> gladiatorUpdated;
    engine::Signal<> gladiatorScaled;
    engine::Signal<> gladiatorTalk;

    void doSceneReady() override { setupPanel(); }
    void setupPanel();
    void updatePanels() override;
    void onButtonPressed(JEXButton* button, const std::string& bName, const ButtonParams& bParams) override;
    void update_gladiator_skin() { gladiatorUpdated.emit(); }
    void _on_NameText_text_changed(const std::string& newText, int panel);
    void _on_NameText_focus_entered(int panel);
    void clearText(int panel);
    void _on_HSlider_value_changed(double value, int slider);

    [[nodiscard]] engine::LineEdit* getField(int panel) const;
    [[nodiscard]] engine::Slider* getSlider(int slider) const;
    [[nodiscard]] engine::Label* getReason() const { return reason_; }
    [[nodiscard]] engine::Label* getVoiceSetLabel() const { return voiceSet_; }
    [[nodiscard]] engine::Label* getHeightLabel() const { return heightValue_; }

private:
    void buildLayout();
    engine::Task<> pitchSample();

    engine::Label* heading_ = nullptr;
    std::array<engine::Label*, 3> fieldLabels_{};
    std::array<engine::LineEdit*, 3> fields_{};
    std::array<engine::Slider*, 3> sliders_{};
    std::array<engine::Label*, 3> sliderLabels_{};
    engine::Label* heightValue_ = nullptr;
    engine::Label* weightValue_ = nullptr;
    engine::Label* pitchValue_ = nullptr;
    engine::Label* voiceSetLabel_ = nullptr;
    engine::Label* voiceSet_ = nullptr;
    engine::Label* reason_ = nullptr;
    bool settingUp_ = false;
    engine::TaskSlot sample_;
};

}  // namespace game
