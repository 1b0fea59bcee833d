#pragma once

// The countdown to the campaign's final day: the days left and the current place. It throbs
// once, plays "DaysCountdown" and removes itself, announcing daysRemainingComplete.
//
// Node tree: "Plate" with "DaysText", "DaysUntilReturnText" and "LocationText"; an
// AnimationPlayer.

#include "game/framework/PanelInterfaces.h"

#include "engine/anim/MethodTarget.h"
#include "engine/ui/Control.h"

#include <string>
#include <string_view>

namespace engine {
class AnimationPlayer;
class Label;
}  // namespace engine

namespace game {

class DaysRemaining : public engine::Control, public engine::MethodTarget, public DaysRemainingInterface {
public:
    static constexpr std::string_view SCENE_NAME = DaysRemainingInterface::PANEL_NAME;
    static constexpr double COUNTDOWN_TIME = 3.0;

    DaysRemaining();
    ~DaysRemaining() override;

    void showDaysRemaining() override;
    void doEndPanel();
    bool callMethod(std::string_view method, const engine::Json& args) override;

    // The translated place of an arena key; an observatory reads "Observatory" and its numeral.
    [[nodiscard]] static std::string placeText(std::string_view arenaKey);

    [[nodiscard]] engine::Label* getDaysText() const { return daysText_; }
    [[nodiscard]] engine::Label* getDaysUntilReturnText() const { return daysUntilReturnText_; }
    [[nodiscard]] engine::Label* getLocationText() const { return locationText_; }
    [[nodiscard]] engine::AnimationPlayer* getPlayer() const { return player_; }

private:
    engine::Label* daysText_ = nullptr;
    engine::Label* daysUntilReturnText_ = nullptr;
    engine::Label* locationText_ = nullptr;
    engine::AnimationPlayer* player_ = nullptr;
    bool ended_ = false;
};

}  // namespace game
