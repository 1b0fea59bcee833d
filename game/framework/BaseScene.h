#pragma once

// The base of every screen and most panels. It gives each one the same start sequence (claim
// its buttons, prepare a player record, the screen's own hooks, then sceneIsReady), one press
// handler for the buttons carrying its sceneName (0.25 s gate and the click sound), and shared
// operations: confirmation boxes, quitting to the title, the inactivity logout, panels,
// buttons, bloom and the hosted advert panel.
//
// A screen is a BaseScene (or GameScene) subclass registered with ScreenRegistry under its
// SceneNames value; it builds its children in its constructor (or in doStartSpecials) and
// overrides the hooks it needs. A panel is a BaseScene subclass added as a child of a screen:
// it runs the same start sequence when it enters the tree.

#include "game/buttons/JEXButton.h"
#include "game/framework/PanelInterfaces.h"

#include "engine/core/NodeHandle.h"
#include "engine/core/Task.h"
#include "engine/ui/Control.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Timer;
}

namespace game {

class CharacterMiniPanel;
class JEXConfirmationBox;

class BaseScene : public engine::Control {
public:
    // Absence of focus that logs a multiplayer player out, in whole minutes.
    static constexpr std::int64_t INACTIVITY_MINUTES = 4;
    static constexpr double INTERACT_WAIT = 0.25;

    // Full stage size at (0, 0), letting the pointer through to what lies below its children.
    explicit BaseScene(std::string sceneName = "BaseScene", std::string nodeName = {});
    ~BaseScene() override;

    // --- fields ---
    std::string sceneName = "BaseScene";
    bool isGameScene = false;
    bool canInteract = true;
    std::shared_ptr<engine::Timer> interactTimer;
    engine::NodeHandle<CharacterMiniPanel> characterMiniPanel;
    bool gameHasFocus = true;
    std::int64_t lastFocusTime = 0;
    std::optional<std::int64_t> currentFocusTime;
    engine::NodeHandle<engine::Node> adPanel;
    bool hidingAdPanel = false;

    // --- hooks a screen overrides ---
    virtual void doStartSpecials() {}
    virtual void doSceneReady() {}
    virtual void updatePanels() {}
    virtual void onButtonPressed(JEXButton* button, const std::string& bName, const ButtonParams& bParams);
    virtual void closePanel() {}
    // Escape (or a device's back key) while no overlay is open: true when the screen closed
    // something of its own with it, else the key opens the settings.
    virtual bool doBack() { return false; }

    // --- press routing ---
    // The one receiver of the pressed events of this screen's buttons.
    void captureButtonPressed(JEXButton* button, const std::string& bName, const ButtonParams& bParams);
    void doButtonCanInteract();
    // Claims every unclaimed button in the tree whose sceneName is ours. Call again after
    // making buttons later.
    void connectButtonNodes();

    // --- panels and buttons ---
    // Visibility plus every kind of processing of the panel.
    static void togglePanel(engine::Node* panel, bool isActive);
    void clearAllButtonHighlights();
    // Shows or hides this screen's buttons, except those also in the group bGroupException.
    void toggleButtons(bool show, std::string_view bGroupException = {});
    void setBloom();
    // Opens a confirmation box on this screen; the answer comes as confirmYes / confirmNo /
    // confirmPrompt of SignalManager.
    JEXConfirmationBox* doJEXConfirmationBox(const std::string& hText, const std::string& mText,
                                             const std::string& oText1, const std::string& oText2,
                                             bool isPromptBox = false, bool isOpaque = false);
    // The start hook that prepares a player record; the appearance editor replaces it.
    virtual void setup_new_character();
    // Plays the screen's BlackImage "FadeIn" forwards or backwards (when it has one).
    engine::Task<> doBlackFadeIn(bool fadeIn, double del = 0.0);
    // Abandons the current game and returns to the title screen.
    engine::Task<> doQuitToTitleScreen();
    // Opens the panel registered as "AdPanel" (it should implement AdPanelInterface).
    engine::Node* doAdPanel(bool isReward);
    engine::Task<> hideAdPanel();

    // --- focus ---
    // The window lost or regained the focus at `nowSeconds` (whole seconds since 1970).
    void notifyFocus(bool hasFocus, std::int64_t nowSeconds);

    // --- engine hooks ---
    // Runs the start sequence; a subclass overriding ready() calls BaseScene::ready() first.
    void ready() override;
    bool input(const engine::InputEvent& event) override;

    // The UILayer child when the screen has one.
    [[nodiscard]] engine::Node* getUILayer() const;

private:
    std::vector<engine::ScopedConnection> buttonConnections_;
};

}  // namespace game
