/*
 * Takes the logo through appearing, waiting, and then staying or leaving, each as a tween on the
 * node's alpha. doLogoAppear starts the chain: the end of its tween starts a timer, and the timer
 * calls doLogoStay, which branches on disappearAfter. A static logo goes straight to doLogoStay
 * when it enters the tree. main_ holds the current tween and is killed before a new one is made,
 * so two tweens never pull at the alpha together.
 */
#include "game/misc/CorvalonIIILogo.h"

#include "engine/core/SceneTree.h"
#include "engine/core/Timer.h"
#include "engine/core/Tween.h"
#include "engine/ui/TextureRect.h"

namespace game {

CorvalonIIILogo::CorvalonIIILogo(std::string name) : engine::Control(std::move(name)) {
    setSize({640, 300});
    setMouseFilter(engine::MouseFilter::IGNORE);
    picture_ = createChild<engine::TextureRect>("Logo");
    picture_->setRect({{0, 0}, {640, 300}});
    picture_->setStretchMode(engine::StretchMode::KEEP_ASPECT_CENTERED);
    picture_->setTexturePath("graphics/ui/misc/corvalon_iii_logo.png");
    picture_->setMouseFilter(engine::MouseFilter::IGNORE);
    hide();
}

CorvalonIIILogo::~CorvalonIIILogo() = default;

void CorvalonIIILogo::enterTree() {
    engine::Control::enterTree();
    // The two lights of the logo's scene light only layer 2; the engine draws no lights yet.
    hide();
    if (!isStatic) return;
    show();
    setModulate({1, 1, 1, 1});
    doLogoStay();
}

void CorvalonIIILogo::playMain(const std::string& name, float from, float to, double length, bool startTimerAtEnd) {
    if (main_) main_->kill();
    mainAnim_ = name;
    main_ = createTween();
    // The speed must be set before this call. With disappearAfter it is 4, so the 2 s appearance
    // takes 0.5 s; otherwise it is 2 and takes 1 s.
    main_->tweenValue<float>([this](float a) { setModulate({1, 1, 1, a}); }, from, to, length / mainSpeed_);
    main_->tweenCallback([this, startTimerAtEnd] {
        mainAnim_.clear();
        if (startTimerAtEnd) doStartTimer();
    });
}

void CorvalonIIILogo::doLogoAppear() {
    hide();
    if (disappearAfter) {
        timerWait = 1.5;
        mainSpeed_ = 4;
    } else {
        timerWait = 1.6;
        mainSpeed_ = 2;
    }
    secondAnim_ = disappearAfter ? "D1" : "D2";
    // The appear timeline shows the logo at its start and starts the timer at its end.
    playMain("LogoAnimationAppear", 0, 1, APPEAR_LENGTH, true);
    doLogoVisible();
}

void CorvalonIIILogo::doLogoVisible() { show(); }

void CorvalonIIILogo::doStartTimer() {
    show();
    // Stops a timer left from an earlier appearance, which would otherwise call doLogoStay a
    // second time.
    if (timer_) timer_->stop();
    engine::SceneTree* tree = getTree();
    // Without a tree there is no timer, so the chain ends here with the logo left showing.
    if (tree == nullptr) return;
    timer_ = tree->createTimer(timerWait, this);
    timer_->timeout.connect(tracker(), [this] { doLogoStay(); }, engine::ConnectFlags::ONE_SHOT);
}

void CorvalonIIILogo::doLogoStay() {
    if (disappearAfter) {
        doLogoDisappear();
        return;
    }
    mainSpeed_ = 2;
    if (main_) main_->kill();
    mainAnim_ = "LogoAnimationStay";
    main_ = createTween();
    // At speed 2 each half takes 3 / 2 / 2 = 0.75 s.
    main_->tweenValue<float>([this](float a) { setModulate({1, 1, 1, a}); }, 1.0f, 0.85f, STAY_LENGTH / 2 / mainSpeed_);
    main_->tweenValue<float>([this](float a) { setModulate({1, 1, 1, a}); }, 0.85f, 1.0f, STAY_LENGTH / 2 / mainSpeed_);
}

engine::Task<> CorvalonIIILogo::doLogoDisappear(bool force) {
    // Outside the tree even a forced call does nothing, and the visibility stays as it was.
    if (!isInsideTree()) co_return;
    if (force) {
        hide();
        co_return;
    }
    show();
    // The appearance run backwards, with no timer at its end. At speed 4 the alpha reaches 0 after
    // 0.5 s, well inside the wait below.
    playMain("LogoAnimationAppear", 1, 0, APPEAR_LENGTH, false);
    // A logo taken out of the tree meanwhile ends here with its owner.
    co_await engine::delay(DISAPPEAR_WAIT);
    if (!isInsideTree()) co_return;
    hide();
}

}  // namespace game
