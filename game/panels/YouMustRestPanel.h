#pragma once

// The campfire's end-of-day panel: why the day is over by force (a lost fight, the end of a
// survival run) before the night; after a permadeath death or at the end of a boss rush it is
// the game-over summary, whose DONE leads back to the title screen.
//
// Node tree: "Panel" holding "Skull", "CorvalonLogo", "YouMustRestMainText",
// "YouMustRestDescText", "ButtonExit" and "ButtonsContainer" with "ButtonDone",
// "ButtonViewCharSheet" and "ButtonReplayEndGame".

#include "game/framework/BaseScene.h"

#include "engine/core/Signal.h"
#include "engine/core/TaskSlot.h"

#include <string>
#include <string_view>

namespace engine {
class Label;
class TextureRect;
}  // namespace engine

namespace game {

class YouMustRestPanel : public BaseScene {
public:
    static constexpr std::string_view SCENE_NAME = "YouMustRestPanel";
    // The buttons come up this long after the panel.
    static constexpr double BUTTONS_DELAY = 1.0;

    YouMustRestPanel();
    ~YouMustRestPanel() override;

    bool gameOver = false;

    // Fills the panel from the current game and opens it.
    void doShow();
    // Ends the panel (once): on game over DONE comes up, otherwise the night starts.
    void endShow();
    void onButtonPressed(JEXButton* button, const std::string& bName, const ButtonParams& bParams) override;

    // The summary line of a permadeath death: champions beaten, not the chapter of the next.
    [[nodiscard]] static std::string deathSummary();

    [[nodiscard]] engine::Label* mainText() const { return mainText_; }
    [[nodiscard]] engine::Label* descText() const { return descText_; }
    [[nodiscard]] engine::Node* buttonsContainer() const { return buttons_; }
    [[nodiscard]] JEXButton* exitButton() const { return exit_; }
    [[nodiscard]] JEXButton* doneButton() const { return done_; }

    engine::Signal<> PanelViewed;
    // DONE after a game over: the screen quits to the title.
    engine::Signal<> quitChosen;

private:
    engine::Task<> playYouMustRest();

    engine::Label* mainText_ = nullptr;
    engine::Label* descText_ = nullptr;
    engine::TextureRect* skull_ = nullptr;
    engine::TextureRect* logo_ = nullptr;
    engine::Node* buttons_ = nullptr;
    JEXButton* exit_ = nullptr;
    JEXButton* done_ = nullptr;
    JEXButton* viewSheet_ = nullptr;
    JEXButton* replay_ = nullptr;
    bool ended_ = false;
    engine::TaskSlot animation_;
};

}  // namespace game
