#pragma once

// The settings overlay: every setting of the settings record in three groups (graphics, sound,
// miscellaneous), the version, and the ways out (back, to the title screen, quit). It hangs
// under the global state rather than the screen, so it stays open across a screen change.

#include "game/framework/BaseScene.h"

#include "engine/core/Signal.h"

#include <map>
#include <string>
#include <vector>

namespace engine {
class Label;
class Slider;
}  // namespace engine

namespace game {

class SettingsPanel : public BaseScene {
public:
    static constexpr std::string_view SCENE_NAME = "SettingsPanel";

    SettingsPanel();
    ~SettingsPanel() override;

    bool reallyDeletePrompt = false;
    bool achievementsCleared = false;

    void setupPanel();
    void updatePanels() override;
    void onButtonPressed(JEXButton* button, const std::string& bName, const ButtonParams& bParams) override;
    void closePanel() override;
    void doSceneReady() override;

    // sliderNum: 1 master, 2 music, 3 effects, 4 ambience, 5 interface.
    void _on_HSlider_value_changed(double value, int sliderNum);
    void doSetLanguage();
    // Tells the game server the player left, before quitting or deleting all data; the client
    // is inert outside multiplayer, so a solo game sends and says nothing.
    void sendLeaveArena();

    [[nodiscard]] JEXButton* getButton(std::string_view bName) const;
    [[nodiscard]] engine::Label* getRowLabel(std::string_view bName) const;
    [[nodiscard]] engine::Slider* getSlider(int sliderNum) const;

private:
    struct Row {
        std::string labelKey;
        engine::Label* label = nullptr;
        JEXButton* button = nullptr;
    };

    void buildLayout();
    void addToggleRow(engine::Node* column, std::string buttonName, std::string labelKey, float y);
    void addSliderRow(engine::Node* column, int sliderNum, std::string labelKey, float y);
    void setRowShown(std::string_view bName, bool shown);
    engine::Task<> askDeleteAll();
    engine::Task<> quitGame();
    engine::Task<> exitToMainMenu();
    void onConfirmYes();
    void onConfirmNo();

    std::map<std::string, Row, std::less<>> rows_;
    std::map<int, engine::Slider*> sliders_;
    std::map<int, engine::Label*> sliderValues_;
    std::map<int, engine::Label*> sliderLabels_;
    std::map<int, std::string> sliderKeys_;
    engine::Label* title_ = nullptr;
    engine::Label* version_ = nullptr;
    engine::Label* graphicsHeading_ = nullptr;
    engine::Label* soundHeading_ = nullptr;
    engine::Label* miscHeading_ = nullptr;
    engine::Label* languageNote_ = nullptr;
    JEXButton* buttonDone_ = nullptr;
    JEXButton* buttonMainMenu_ = nullptr;
    JEXButton* buttonQuit_ = nullptr;
    bool listening_ = false;
};

}  // namespace game
