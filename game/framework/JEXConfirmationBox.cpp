/*
 * Builds a modal question box, shows it and turns one button press into one signal. The
 * constructor lays out an empty box; initPanel then fills in the texts and arms it, raising the
 * shared count of armed boxes and the prompt flag in GlobalVars. A press reaches onButtonPressed,
 * which disarms the box, emits the answer and queues the box for deletion. exitTree does the
 * disarming for a box that leaves without an answer, so armed_ makes sure each box is counted down
 * once.
 */
#include "game/framework/JEXConfirmationBox.h"

#include "game/globals/GlobalVars.h"
#include "game/globals/SignalManager.h"

#include "engine/render/CanvasLayer.h"
#include "engine/ui/ColorRect.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"

namespace game {

namespace {

int& armedBoxes() { return GlobalVars::get().jexConfirmationBoxesOpen; }

constexpr engine::Color BACKDROP{0.02f, 0.02f, 0.03f, 0.72f};
constexpr engine::Color PANEL_FILL{0.13f, 0.10f, 0.08f, 0.97f};
constexpr engine::Color PANEL_RIM{0.85f, 0.68f, 0.38f, 1};
// Centres the box on the 1280-wide stage: 360 + 560 + 360 = 1280.
constexpr float BODY_X = 360;
constexpr float BODY_W = 560;
constexpr float YES_X = BODY_X + 60;
// The buttons are children of the layer, not of the body panel, so this is a stage coordinate.
// They span 423 to 475, between the end of the text at 402 and the body's lower edge at 502.
constexpr float BUTTON_Y = 423;

}  // namespace

JEXConfirmationBox::JEXConfirmationBox() : BaseScene(std::string(SCENE_NAME)) {
    // Above every screen and panel, below the screen-change cover.
    auto* layer = createChild<engine::CanvasLayer>("CanvasLayer", 50);

    backdrop_ = layer->createChild<engine::ColorRect>("ConfirmationColorRect", BACKDROP);
    backdrop_->setRect({{0, 0}, {1280, 720}});
    backdrop_->setMouseFilter(engine::MouseFilter::STOP);  // modal: nothing below takes clicks

    auto* headerPanel = layer->createChild<engine::Panel>("HeaderPanel");
    headerPanel->setRect({{BODY_X, 190}, {BODY_W, 64}});
    headerPanel->setBackgroundColor(PANEL_FILL);
    headerPanel->setBorder(PANEL_RIM, 2);
    header_ = headerPanel->createChild<engine::Label>("Label");
    header_->setRect({{12, 0}, {BODY_W - 24, 64}});
    header_->setHorizontalAlignment(engine::HAlign::CENTER);
    header_->setVerticalAlignment(engine::VAlign::CENTER);
    header_->setFontStyle({26, true, 2});
    header_->setFontColor({1.0f, 0.86f, 0.5f, 1});

    auto* body = layer->createChild<engine::Panel>("BodyPanel");
    body->setRect({{BODY_X, 262}, {BODY_W, 240}});
    body->setBackgroundColor(PANEL_FILL);
    body->setBorder(PANEL_RIM, 2);
    main_ = body->createChild<engine::Label>("MainText");
    main_->setRect({{24, 16}, {BODY_W - 48, 124}});
    main_->setHorizontalAlignment(engine::HAlign::CENTER);
    main_->setVerticalAlignment(engine::VAlign::CENTER);
    main_->setAutowrap(true);
    main_->setFontStyle({20, false, 1});
    main_->setFontColor({0.96f, 0.93f, 0.86f, 1});

    // Both buttons carry this box's sceneName, which is how BaseScene claims them and routes their
    // presses to onButtonPressed.
    buttonYes_ = layer->createChild<JEXButton>(sceneName, std::string(BUTTON_YES));
    buttonYes_->setRect({{YES_X, BUTTON_Y}, {200, 52}});
    buttonNo_ = layer->createChild<JEXButton>(sceneName, std::string(BUTTON_NO));
    buttonNo_->setRect({{BODY_X + BODY_W - 60 - 200, BUTTON_Y}, {200, 52}});
}

JEXConfirmationBox::~JEXConfirmationBox() = default;

void JEXConfirmationBox::initPanel(const std::string& hText, const std::string& mText, const std::string& oText1,
                                   const std::string& oText2, bool promptBox) {
    isPromptBox = promptBox;
    GlobalVars::get().jexConfirmationPromptShowing = true;
    // Calling initPanel again on an armed box changes its texts without counting it twice.
    if (!armed_) ++armedBoxes();
    armed_ = true;
    header_->setText(hText);
    main_->setText(mText);
    buttonYes_->setText(oText1);
    if (isPromptBox) {
        // The single button moves from x 420 to 530, and oText2 is ignored.
        buttonYes_->setPosition({YES_X + PROMPT_SHIFT, BUTTON_Y});
        buttonNo_->hide();
        return;
    }
    buttonYes_->setPosition({YES_X, BUTTON_Y});
    buttonNo_->show();
    buttonNo_->setText(oText2);
}

void JEXConfirmationBox::setOpaque(bool isOpaque) {
    backdrop_->setModulate({1, 1, 1, isOpaque ? 1.0f : 200.0f / 255.0f});
}

void JEXConfirmationBox::onButtonPressed(JEXButton* /*button*/, const std::string& bName,
                                         const ButtonParams& /*bParams*/) {
    if (answered_) return;
    // Any other button leaves the question open and unanswered.
    if (bName != BUTTON_YES && bName != BUTTON_NO) return;
    answered_ = true;
    // All state is settled before the signal goes out, so a listener may open another box from its
    // handler without this one clearing the new box's flag afterwards.
    if (armed_) --armedBoxes();
    armed_ = false;
    GlobalVars::get().jexConfirmationPromptShowing = false;
    SignalManager& signals = SignalManager::get();
    if (bName == BUTTON_YES) {
        if (isPromptBox)
            signals.confirmPrompt.emit();
        else
            signals.confirmYes.emit();
    } else {
        signals.confirmNo.emit();
    }
    queueFree();
}

void JEXConfirmationBox::exitTree() {
    if (!armed_) return;
    armed_ = false;
    // With two boxes armed, the first to leave lowers the count to 1 and the flag stays set; the
    // second brings it to 0 and clears it.
    if (--armedBoxes() <= 0) {
        armedBoxes() = 0;
        GlobalVars::get().jexConfirmationPromptShowing = false;
    }
}

}  // namespace game
