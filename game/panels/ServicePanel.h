#pragma once

// What the keepers' service panels share: a framed box beside the keeper with a title and an
// emblem, the keeper who speaks for it, and the "FadeIn" and "FadeOut" animations. The end of
// "FadeOut" calls hidePanel, the panel's only report that it is done; the shop front then
// frees it with removePanel.
//
// Node tree: "Frame" with "Emblem" and "Title", then each panel's own nodes inside "Frame".

#include "game/framework/BaseScene.h"

#include "engine/core/NodeHandle.h"

#include <string>
#include <string_view>

namespace engine {
class Label;
class Panel;
class TextureRect;
}  // namespace engine

namespace game {

class Shopkeeper;

class ServicePanel : public BaseScene {
public:
    static constexpr double FADE_TIME = 0.35;
    static constexpr engine::Vec2 FRAME_AT{60, 170};
    static constexpr engine::Vec2 FRAME_SIZE{380, 420};

    ServicePanel(std::string sceneName, std::string_view emblemPath);
    ~ServicePanel() override;

    // The panel is done: each panel reports it on its own signal.
    virtual void hidePanel() = 0;
    void removePanel() { queueFree(); }

    // "FadeIn" or "FadeOut"; the last one played.
    [[nodiscard]] const std::string& lastAnimation() const { return lastAnimation_; }
    [[nodiscard]] engine::Panel* frame() const { return frame_; }

protected:
    void play(std::string_view animation);
    [[nodiscard]] Shopkeeper* keeper() const { return keeper_.get(); }
    void setKeeper(Shopkeeper* keeper);
    void setTitle(const std::string& text);

private:
    engine::Panel* frame_ = nullptr;
    engine::Label* title_ = nullptr;
    engine::NodeHandle<Shopkeeper> keeper_;
    std::string lastAnimation_;
};

}  // namespace game
