/*
 * Shows two logos in turn, each with its own sound, then moves on to the title screen. Entering
 * the tree starts one coroutine whose waits set the pace, while a tween swaps the logos beside it.
 */
#include "game/menus/PublisherScene.h"

#include "game/globals/SceneNames.h"
#include "game/framework/Transition.h"
#include "game/utils/JEXSoundManager.h"

#include "engine/core/Tween.h"
#include "engine/ui/TextureRect.h"

namespace game {

PublisherScene::PublisherScene() : engine::Control(std::string(SceneNames::PUBLISHER_SCENE)) {
    setRect({{0, 0}, {1280, 720}});
    setMouseFilter(engine::MouseFilter::IGNORE);
    // The stage is cleared to black each frame; no backdrop of its own is needed.
    first_ = createChild<engine::TextureRect>("QuenleyLogo");
    first_->setRect({{390, 210}, {500, 300}});
    first_->setStretchMode(engine::StretchMode::KEEP_ASPECT_CENTERED);
    first_->setTexturePath("graphics/ui/misc/quenley_logo.png");
    first_->setMouseFilter(engine::MouseFilter::IGNORE);
    second_ = createChild<engine::TextureRect>("HarrowindLogo");
    second_->setRect({{390, 210}, {500, 300}});
    second_->setStretchMode(engine::StretchMode::KEEP_ASPECT_CENTERED);
    second_->setTexturePath("graphics/ui/misc/harrowind_logo.png");
    second_->setMouseFilter(engine::MouseFilter::IGNORE);
    // Both logos share one rectangle, so the second starts at zero alpha to leave the first
    // visible alone.
    second_->setModulate({1, 1, 1, 0});
}

void PublisherScene::enterTree() {
    engine::Control::enterTree();
    // Entering the tree again must not replay the sequence or request a second transition.
    if (started_) return;
    started_ = true;
    playJingles();
}

engine::Task<> PublisherScene::playJingles() {
    JEXSoundManager::get().playUI("quenley_clink");
    co_await engine::delay(LOGO_WAIT);
    // Not awaited: the 0.8 fade falls inside the following 1.75 wait, leaving about 0.95 before
    // the transition.
    playFadeOut();
    JEXSoundManager::get().playUI("harrowind_clink");
    co_await engine::delay(LOGO_WAIT);
    Transition::get().transition_to(SceneNames::TITLE_SCENE, 0.5);
}

void PublisherScene::playFadeOut() {
    // An earlier tween left running would write the same alphas as the new one.
    if (fade_) fade_->kill();
    fade_ = createTween();
    engine::TextureRect* first = first_;
    engine::TextureRect* second = second_;
    fade_->tweenValue<float>([first](float a) { first->setModulate({1, 1, 1, a}); }, 1.0f, 0.0f, FADE_OUT_LENGTH / 2);
    fade_->tweenValue<float>([second](float a) { second->setModulate({1, 1, 1, a}); }, 0.0f, 1.0f, FADE_OUT_LENGTH / 2);
}

}  // namespace game
