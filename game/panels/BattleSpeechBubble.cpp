/*
 * Builds the bubble from a picture and two overlapping labels, then drives it with a single tween.
 * say() picks the side from enemyBubble, blanks both labels and hands over to play(), whose tween
 * calls showMessage() once the pop is over. Starting a new line kills that tween, so an earlier
 * fade cannot hide the new line.
 */
#include "game/panels/BattleSpeechBubble.h"

#include "game/panels/PanelKit.h"

#include "engine/core/NodeHandle.h"
#include "engine/core/Tween.h"
#include "engine/ui/Label.h"
#include "engine/ui/TextureRect.h"

#include <algorithm>

namespace game {

namespace {

constexpr engine::Color INK{0.16f, 0.12f, 0.08f, 1};
constexpr double POP_SECONDS = 0.25;

}  // namespace

BattleSpeechBubble::BattleSpeechBubble() : engine::Control("BattleSpeechBubble") {
    setSize({WIDTH, HEIGHT});
    setMouseFilter(engine::MouseFilter::IGNORE);
    // The pivot lies on the top edge, the side the tail points to, so the pop grows downwards from
    // there.
    setPivotOffset({WIDTH / 2, 0});
    picture_ = PanelKit::picture(this, "SpeechBubble", {{0, 0}, {WIDTH, HEIGHT}}, PICTURE);
    picture_->setStretchMode(engine::StretchMode::SCALE);
    // The picture's tail points up at the portrait; the body below it holds the line.
    for (const char* name : {"Label1", "Label2"}) {
        engine::Label* l = PanelKit::label(picture_, name, {{16, 28}, {WIDTH - 32, HEIGHT - 34}}, 16,
                                           engine::HAlign::CENTER, true);
        l->setFontColor(INK);
        l->setAutowrap(true);
        l->setVerticalAlignment(engine::VAlign::CENTER);
        (name[5] == '1' ? label1_ : label2_) = l;
    }
}

BattleSpeechBubble::~BattleSpeechBubble() = default;

void BattleSpeechBubble::ready() { hide(); }

void BattleSpeechBubble::say(std::vector<std::string> lines, bool /*facingLeft*/, bool stayVisible) {
    show();
    // The opponent's bubble is the mirror image, its tail towards the right-hand portrait.
    picture_->setFlipH(enemyBubble);
    message = std::move(lines);
    shownLabel()->show();
    (enemyBubble ? label1_ : label2_)->hide();
    // Blanked so that the previous line is not seen during the pop; the new one is written when
    // the pop ends.
    label1_->setText({});
    label2_->setText({});
    play(stayVisible ? "AppearAndStay" : "Appear");
}

void BattleSpeechBubble::showMessage() {
    const std::string line = message.empty() ? std::string() : message.front();
    label1_->setText(line);
    label2_->setText(line);
}

void BattleSpeechBubble::play(std::string_view animation) {
    animation_ = std::string(animation);
    if (tween_) tween_->kill();
    // The callbacks hold a handle instead of this, so they do nothing once the bubble is gone.
    engine::NodeHandle<BattleSpeechBubble> self(this);
    auto apply = [self](float scale, float alpha) {
        if (auto* b = self.get()) {
            b->setScale({scale, scale});
            b->setModulate({1, 1, 1, alpha});
        }
    };
    apply(0.4f, 0);
    tween_ = createTween();
    // The BACK ease overshoots, so t passes 1 for a moment: at t = 1.1 the scale is 1.06 while
    // alpha is held at 1.
    tween_->tweenValue<float>([apply](float t) { apply(0.4f + 0.6f * t, std::min(t, 1.0f)); }, 0.0f, 1.0f, POP_SECONDS)
        .setTrans(engine::Trans::BACK)
        .setEase(engine::Ease::OUT);
    tween_->tweenCallback([self] {
        if (auto* b = self.get()) b->showMessage();
    });
    // A staying bubble's tween ends with the message. Otherwise hide() comes 0.25 + 4.0 + 0.4 =
    // 4.65 s after the start.
    if (animation == "AppearAndStay") return;
    tween_->tweenInterval(SHOW_SECONDS);
    tween_->tweenValue<float>([apply](float a) { apply(1, a); }, 1.0f, 0.0f, FADE_SECONDS);
    tween_->tweenCallback([self] {
        if (auto* b = self.get()) b->hide();
    });
}

}  // namespace game
