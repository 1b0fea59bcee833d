#pragma once

// The publisher's two logo jingles between start-up and the title screen. A plain screen: it
// reports no sceneIsReady, so the cover that brought it up is lifted by the screen-change
// watchdog.

#include "engine/core/Task.h"
#include "engine/ui/Control.h"

#include <memory>
#include <string_view>

namespace engine {
class TextureRect;
class Tween;
}  // namespace engine

namespace game {

class PublisherScene : public engine::Control {
public:
    static constexpr double LOGO_WAIT = 1.75;
    static constexpr double FADE_OUT_LENGTH = 0.8;

    PublisherScene();

    void enterTree() override;
    engine::Task<> playJingles();

    [[nodiscard]] engine::TextureRect* getFirstLogo() const { return first_; }
    [[nodiscard]] engine::TextureRect* getSecondLogo() const { return second_; }

private:
    // "fade_out": the first logo gives way to the second.
    void playFadeOut();

    engine::TextureRect* first_ = nullptr;
    engine::TextureRect* second_ = nullptr;
    std::shared_ptr<engine::Tween> fade_;
    bool started_ = false;
};

}  // namespace game
