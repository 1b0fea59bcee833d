/*
 * Shows one message that fades in, stays, fades out and then frees its own node, all as the steps
 * of one tween. A new message during that time replaces the text and starts the sequence again,
 * while doKillPopup ends it without a fade.
 */
#include "game/misc/NotificationPopup.h"

#include "game/utils/JEXSoundManager.h"

#include "engine/core/Tween.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"

namespace game {

namespace {
constexpr engine::Color ORANGE{1.0f, 0.55f, 0.1f, 1};
constexpr engine::Color PLAIN{1.0f, 0.95f, 0.85f, 1};
}  // namespace

NotificationPopup::NotificationPopup() : engine::Control("NotificationPopup") {
    // Low on the stage, between the menus and the bottom row; it never takes clicks.
    setRect({{290, 556}, {700, 64}});
    setMouseFilter(engine::MouseFilter::IGNORE);
    background_ = createChild<engine::Panel>("Background");
    background_->setRect({{0, 0}, {700, 64}});
    background_->setBackgroundColor({0.08f, 0.06f, 0.05f, 0.9f});
    background_->setBorder({0.85f, 0.68f, 0.38f, 1}, 2);
    background_->setMouseFilter(engine::MouseFilter::IGNORE);
    text_ = createChild<engine::Label>("NotificationPopupText");
    text_->setRect({{16, 0}, {668, 64}});
    text_->setHorizontalAlignment(engine::HAlign::CENTER);
    text_->setVerticalAlignment(engine::VAlign::CENTER);
    text_->setFontStyle({22, true, 2});
    text_->setFontColor(PLAIN);
    text_->setAutowrap(true);
    text_->setMouseFilter(engine::MouseFilter::IGNORE);
    // Clear from the start, so the empty box is not seen before the first fade.
    setModulate({1, 1, 1, 0});
}

NotificationPopup::~NotificationPopup() = default;

void NotificationPopup::doNotification(const std::string& sText, bool _isError) {
    isError = _isError;
    text_->setText(sText);
    // "DoAppear": fade in (the sound with it), stay, fade out, then go.
    if (appear_) appear_->kill();
    appear_ = createTween();
    // playSFX reads isError when this step runs, which is why the flag is stored before the tween
    // is built.
    appear_->tweenCallback([this] { playSFX(); });
    appear_->tweenValue<float>([this](float a) { setModulate({1, 1, 1, a}); }, 0.0f, 1.0f, APPEAR_TIME);
    appear_->tweenInterval(STAY_TIME);
    appear_->tweenValue<float>([this](float a) { setModulate({1, 1, 1, a}); }, 1.0f, 0.0f, FADE_TIME);
    appear_->tweenCallback([this] { queueFree(); });
}

void NotificationPopup::playSFX() {
    if (isError) {
        JEXSoundManager::get().playUI("button_error");
        text_->setFontColor(ORANGE);
        return;
    }
    JEXSoundManager::get().playUI("quenley_clink");
}

void NotificationPopup::doKillPopup() {
    // Stops the steps still to come, which capture this, before the popup is freed.
    if (appear_) appear_->kill();
    appear_.reset();
    queueFree();
}

}  // namespace game
