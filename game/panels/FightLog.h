#pragma once

// The arena's two-line fight log: every action a fighter takes writes one line naming the
// fighter, and the two lines take turns, so the newest line replaces the older of the two.
//
// Elements: the rich-text lines "Action1" and "Action2" and the "AnimationPlayer" with
// "Action1Appear" and "Action2Appear".

#include "engine/ui/Control.h"

#include <string>
#include <string_view>

namespace engine {
class AnimationPlayer;
class RichTextLabel;
}  // namespace engine

namespace game {

class Gladiator;

class FightLog : public engine::Control {
public:
    static constexpr float WIDTH = 700;
    static constexpr float LINE_HEIGHT = 24;

    FightLog();
    ~FightLog() override;

    // The line written next: 1 or 2.
    int gLog = 1;

    void setupFightLog(Gladiator* g1, Gladiator* g2);
    void doFightLog(std::string_view message, const Gladiator* whichGladiator);
    // One line of the log in rich-text markup: the fighter's name in light blue, then the message.
    [[nodiscard]] static std::string logLine(std::string_view characterName, std::string_view message);

    [[nodiscard]] engine::RichTextLabel* getLine(int index) const;
    [[nodiscard]] engine::AnimationPlayer* getAnimationPlayer() const { return player_; }

private:
    engine::RichTextLabel* lines_[2] = {nullptr, nullptr};
    engine::AnimationPlayer* player_ = nullptr;
};

}  // namespace game
