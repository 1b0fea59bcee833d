#pragma once

// The speech bubble beside a fighter: it pops in and says the first line of what it was given,
// then fades after a few seconds ("Appear") or stays until told otherwise ("AppearAndStay").
// The arena's fighter panels speak through it; a screen sets enemyBubble before it enters the
// tree to have the bubble's second label (the opponent's side) used.
//
// Node tree: "SpeechBubble" (the picture) with "Label1" and "Label2".

#include "engine/ui/Control.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Label;
class TextureRect;
class Tween;
}  // namespace engine

namespace game {

class BattleSpeechBubble : public engine::Control {
public:
    static constexpr std::string_view PICTURE = "graphics/ui/misc/battle_speech_bubble.png";
    static constexpr float WIDTH = 300;
    static constexpr float HEIGHT = 96;
    // How long a plain "Appear" keeps the line up before it fades.
    static constexpr double SHOW_SECONDS = 4.0;
    static constexpr double FADE_SECONDS = 0.4;

    BattleSpeechBubble();
    ~BattleSpeechBubble() override;

    bool enemyBubble = false;
    // The lines last given; only the first is ever shown.
    std::vector<std::string> message;

    // facingLeft is accepted for the callers' sake and changes nothing.
    void say(std::vector<std::string> lines, bool facingLeft = true, bool stayVisible = false);
    // Writes the first kept line into both labels; the appear animations call it.
    void showMessage();

    [[nodiscard]] engine::Label* getLabel1() const { return label1_; }
    [[nodiscard]] engine::Label* getLabel2() const { return label2_; }
    [[nodiscard]] engine::Label* shownLabel() const { return enemyBubble ? label2_ : label1_; }
    [[nodiscard]] const std::string& currentAnimation() const { return animation_; }

    void ready() override;

private:
    void play(std::string_view animation);

    engine::TextureRect* picture_ = nullptr;
    engine::Label* label1_ = nullptr;
    engine::Label* label2_ = nullptr;
    std::shared_ptr<engine::Tween> tween_;
    std::string animation_;
};

}  // namespace game
