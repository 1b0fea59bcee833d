/*
 * Shows two stacked labels that fade as one through the modulate of the whole control. The fades
 * of showHeader(), setText() and hideHeader() share one tween, anim_, and a new fade kills the one
 * before it so that two never drive the alpha together. The control starts hidden, and
 * showHeader() makes it visible.
 */
#include "game/panels/BigHeader.h"

#include "engine/core/Tween.h"
#include "engine/ui/Label.h"

namespace game {

BigHeader::BigHeader() : engine::Control("BigHeader") {
    setRect({{140, 60}, {1000, 130}});
    setMouseFilter(engine::MouseFilter::IGNORE);
    main_ = createChild<engine::Label>("MainText");
    main_->setRect({{0, 0}, {1000, 80}});
    main_->setHorizontalAlignment(engine::HAlign::CENTER);
    main_->setFontStyle({52, true, 3});
    main_->setFontColor({1.0f, 0.86f, 0.5f, 1});
    sub_ = createChild<engine::Label>("SubText");
    sub_->setRect({{0, 84}, {1000, 40}});
    sub_->setHorizontalAlignment(engine::HAlign::CENTER);
    sub_->setFontStyle({24, false, 2});
    sub_->setFontColor({0.95f, 0.92f, 0.85f, 1});
    hide();
}

BigHeader::~BigHeader() = default;

void BigHeader::play(float from, float to, double length) {
    if (anim_) anim_->kill();
    anim_ = createTween();
    // Dividing by speed_ shortens the fade as the speed grows: 0.6 s takes 0.3 s at speed 2.
    anim_->tweenValue<float>([this](float a) { setModulate({1, 1, 1, a}); }, from, to, length / speed_);
}

engine::Task<> BigHeader::showHeader(std::string main, std::string sub, bool doFadeIn) {
    main_->setText(std::move(main));
    sub_->setText(std::move(sub));
    if (!doFadeIn) {
        setModulate({1, 1, 1, 1});
        show();
        co_return;
    }
    play(0, 1, APPEAR_LENGTH);
    // The fade starts before show(), so the heading is not first seen at its old alpha.
    co_await engine::delay(0.1);
    show();
}

engine::Task<> BigHeader::setText(std::string main, std::string sub, bool doFadeIn) {
    if (doFadeIn) {
        // "BigHeaderFadeText": a quick dip while the words change.
        if (anim_) anim_->kill();
        anim_ = createTween();
        anim_->tweenValue<float>([this](float a) { setModulate({1, 1, 1, a}); }, 1.0f, 0.0f, FADE_TEXT_LENGTH / 2 / speed_);
        anim_->tweenValue<float>([this](float a) { setModulate({1, 1, 1, a}); }, 0.0f, 1.0f, FADE_TEXT_LENGTH / 2 / speed_);
        // At speed 1 each half lasts 0.15 s, so the words change at 0.1 s, while the heading is
        // still fading out.
        co_await engine::delay(0.1);
    }
    main_->setText(std::move(main));
    sub_->setText(std::move(sub));
}

// Only the alpha drops to 0; the control itself is not hidden.
void BigHeader::hideHeader() { play(1, 0, APPEAR_LENGTH); }

void BigHeader::setAnimSpeed(double a) {
    // Zero and negative speeds are ignored, because speed_ is a divisor.
    if (a > 0) speed_ = a;
}

}  // namespace game
