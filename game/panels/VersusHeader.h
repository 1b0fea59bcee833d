#pragma once

// The two-column name header of the versus screen: each side's name and its details line, and
// under the opponent's column the self-sizing trivia line. It fades in with a whoosh and folds
// away by playing its appearance backwards.

#include "engine/core/TaskSlot.h"
#include "engine/ui/Control.h"

#include <string>

namespace engine {
class AnimationPlayer;
class Label;
}  // namespace engine

namespace game {

class EnemyTrivia;

class VersusHeader : public engine::Control {
public:
    VersusHeader();
    ~VersusHeader() override;

    void showHeader(const std::string& hMain, const std::string& hSub, const std::string& eMain, const std::string& eSub,
                    bool doFadeIn = true, const std::string& eTriviaQuote = "");
    void hideHeader();
    void setAnimSpeed(double a);

    [[nodiscard]] engine::Label* text(std::string_view name) const;
    [[nodiscard]] EnemyTrivia* trivia() const { return trivia_; }
    [[nodiscard]] engine::AnimationPlayer* animationPlayer() const { return player_; }

    void ready() override;

private:
    engine::Task<> appearSoon();

    engine::AnimationPlayer* player_ = nullptr;
    EnemyTrivia* trivia_ = nullptr;
    engine::TaskSlot appear_;
};

}  // namespace game
