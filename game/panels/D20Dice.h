#pragma once

// The d20 panel: it spins until the player presses it, then shows the roll, pays two stars
// for a natural 20 on the first-turn roll and announces "GOOD" or "BAD" through d20DiceRolled
// of SignalManager. The battle form waits less and plays its own sounds and animations.
//
// Node tree: "Header" (label), "Dice" (the die picture, with its "AnimationPlayer": "roll",
// "good", "bad"), "Number" (label), "BonusStars" (picture with "Label"), "ButtonRoll" and
// "AnimationPlayer" ("Appear", "AppearInBattle", "DisappearInBattle").

#include "game/framework/BaseScene.h"

#include "engine/core/Task.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {
class AnimationPlayer;
class Label;
class TextureRect;
}  // namespace engine

namespace game {

class D20Dice : public BaseScene {
public:
    static constexpr std::string_view SCENE_NAME = "D20BattleDice";
    static constexpr std::string_view BUTTON_ROLL = "ButtonRoll";
    static constexpr std::string_view DICE_PICTURE = "graphics/ui/dice/d20.png";
    static constexpr std::string_view DICE_GOOD_PICTURE = "graphics/ui/dice/d20_good.png";
    static constexpr std::string_view DICE_BAD_PICTURE = "graphics/ui/dice/d20_bad.png";
    static constexpr std::string_view BONUS_STARS_PICTURE = "graphics/ui/dice/bonus_stars.png";
    static constexpr double SIZE = 300;

    D20Dice();
    ~D20Dice() override;

    bool isBattleDice = false;
    // None for the first-turn roll; false for a chasm save.
    std::optional<bool> specialMessage;
    bool diceIsRolling = false;
    double diceRot = 0.0;
    std::int64_t diceCount = 0;
    std::int64_t diceRoll = 1;
    std::int64_t diceRollDummy = 1;
    std::int64_t diceRollNeeded = 10;
    bool rollComplete = false;
    std::int64_t bonusStarsAmt = 2;

    void setAsBattleDice(bool battleDice, std::optional<bool> message);
    void startRolling(std::int64_t needed = 10, std::int64_t roll = 10);
    // Stops once; later presses do nothing.
    engine::Task<> stopRolling();
    // The result the stopped roll announced ("GOOD" or "BAD"), empty before.
    [[nodiscard]] const std::string& result() const { return result_; }
    [[nodiscard]] std::string headerText() const;
    [[nodiscard]] bool bonusStarsShowing() const;

    void doSceneReady() override;
    void onButtonPressed(JEXButton* button, const std::string& bName, const ButtonParams& bParams) override;
    void process(double delta) override;

private:
    void build();
    [[nodiscard]] bool isFirstTurnRoll() const { return isBattleDice && !specialMessage.has_value(); }

    engine::Label* header_ = nullptr;
    engine::Label* number_ = nullptr;
    engine::TextureRect* dice_ = nullptr;
    engine::Node* bonusStars_ = nullptr;
    engine::AnimationPlayer* player_ = nullptr;
    engine::AnimationPlayer* diceAnim_ = nullptr;
    std::string result_;
};

}  // namespace game
