#pragma once

// The move-timer bar of an online battle: how much of the time to choose an action is left.
// It only shows the bound record's count; the command bar and the spare-or-slay panel count.

#include "engine/ui/Control.h"

#include <cstdint>
#include <memory>

namespace engine {
class Label;
class ProgressBar;
}  // namespace engine

namespace game {

class GladiatorObject;

class TimeLeftBar : public engine::Control {
public:
    TimeLeftBar();

    std::shared_ptr<GladiatorObject> myGladiatorObject;
    // Taken once at initBar: a later change of the record's maximum does not rescale the bar.
    std::int64_t maxValue = 0;
    bool barReady = false;
    bool barShowing = false;

    void initBar(std::shared_ptr<GladiatorObject> gObject);
    void showBar(bool doShow);

    [[nodiscard]] engine::ProgressBar* getFill() const { return fill_; }
    [[nodiscard]] engine::Label* getStatText() const { return statText_; }

    void process(double delta) override;

private:
    engine::ProgressBar* fill_ = nullptr;
    engine::Label* statText_ = nullptr;
};

}  // namespace game
