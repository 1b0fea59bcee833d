/*
 * Shows one box in two forms, chosen by the promptBox argument of initPanel(), which fills the
 * texts, places the buttons and plays a matching sound. A press goes through onButtonPressed() to
 * one of three methods, and each of them emits its signal and then hides the box. isPromptBox
 * decides what the first button means, so initPanel() must run before a press can be read
 * correctly.
 */
#include "game/panels/ChallengeBox.h"

#include "game/globals/GlobalVars.h"
#include "game/panels/PanelKit.h"
#include "game/utils/JEXSoundManager.h"

#include "engine/core/Log.h"
#include "engine/render/CanvasLayer.h"
#include "engine/ui/ColorRect.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"

namespace game {

namespace {

constexpr float BODY_X = 330;
constexpr float BODY_W = 620;
constexpr float BUTTON_Y = 468;
constexpr float BUTTON_W = 220;

}  // namespace

ChallengeBox::ChallengeBox() : BaseScene(std::string(SCENE_NAME)) {
    using engine::HAlign;
    // Above the lobby and its mini panel, below the confirmation boxes.
    auto* layer = createChild<engine::CanvasLayer>("CanvasLayer", 40);
    PanelKit::backdrop(layer, 0.6f);
    engine::Panel* head = PanelKit::box(layer, "HeaderPanel", {{BODY_X, 170}, {BODY_W, 60}});
    heading_ = PanelKit::label(head, "Heading", {{12, 0}, {BODY_W - 24, 60}}, 26, HAlign::CENTER, true);
    heading_->setVerticalAlignment(engine::VAlign::CENTER);
    heading_->setFontColor(PanelKit::HEADING);
    engine::Panel* body = PanelKit::box(layer, "BodyPanel", {{BODY_X, 238}, {BODY_W, 300}});
    text_ = PanelKit::label(body, "Text", {{24, 14}, {BODY_W - 48, 200}}, 18, HAlign::CENTER);
    text_->setVerticalAlignment(engine::VAlign::CENTER);
    text_->setAutowrap(true);
    // Both buttons belong to the layer, not to the body panel, so their positions include BODY_X.
    // They end at y = 468 + 52 = 520, inside the body, which ends at 538.
    yes_ = PanelKit::button(layer, sceneName, std::string(BUTTON_YES), {{BODY_X + 70, BUTTON_Y}, {BUTTON_W, 52}}, 18);
    no_ = PanelKit::button(layer, sceneName, std::string(BUTTON_NO),
                           {{BODY_X + BODY_W - 70 - BUTTON_W, BUTTON_Y}, {BUTTON_W, 52}}, 18);
    hide();
}

ChallengeBox::~ChallengeBox() = default;

// Keeps the flag and the visibility in step; onButtonPressed() relies on the flag.
void ChallengeBox::doShowPanel(bool show) {
    challengePanelShowing = show;
    setVisible(show);
}

void ChallengeBox::initPanel(const std::string& heading, const std::string& text, const std::string& firstButton,
                             const std::string& secondButton, bool promptBox) {
    doShowPanel(true);
    isPromptBox = promptBox;
    heading_->setText(heading);
    text_->setText(text);
    yes_->setText(firstButton);
    no_->setText(secondButton);
    // In the question form the buttons start at x = 400 and 660. With the second one hidden, the
    // first moves to 330 + (620 - 220) / 2 = 530.
    no_->set_btn_visible(!promptBox);
    // The prompt's single button stands in the middle.
    yes_->setPosition({promptBox ? BODY_X + (BODY_W - BUTTON_W) / 2 : BODY_X + 70, BUTTON_Y});
    JEXSoundManager::get().playMusicEvent(promptBox ? "GuitarEventAnswer" : "GuitarEventQuestion");
}

void ChallengeBox::onButtonPressed(JEXButton* /*button*/, const std::string& bName, const ButtonParams& /*bParams*/) {
    // Presses that arrive while the box is hidden are dropped, so one challenge is not answered
    // twice.
    if (!challengePanelShowing) return;
    GlobalVars::get().jexConfirmationPromptShowing = false;
    if (bName == BUTTON_YES) {
        // The prompt's only button is the Yes button, but there it withdraws the player's own
        // challenge.
        if (isPromptBox)
            challengeCancelled();
        else
            challengeAccepted();
    } else if (bName == BUTTON_NO) {
        engine::log("DECLINE");
        challengeDeclined();
    }
}

void ChallengeBox::challengeAccepted() {
    // The signal goes out first and the box is hidden afterwards, as in the two methods below.
    challengeAcceptedSignal.emit();
    doShowPanel(false);
}

void ChallengeBox::challengeDeclined() {
    challengeDeclinedSignal.emit();
    doShowPanel(false);
}

void ChallengeBox::challengeCancelled() {
    challengeCancelledSignal.emit();
    doShowPanel(false);
}

}  // namespace game
