#pragma once

// The tag-team partner who waits outside the ring: name (marked when dead) and a health bar,
// under a fighter panel. Once forced invisible it stays hidden for the rest of its screen.

#include "engine/ui/Control.h"

#include <memory>

namespace engine {
class Label;
}

namespace game {

class GladiatorObject;
class MiniBar;

class TeamMatePanel : public engine::Control {
public:
    TeamMatePanel();

    std::shared_ptr<GladiatorObject> myGladiatorObject;
    bool isHeroPanel = true;
    bool doAlwaysInvisible = false;

    void setupPanel(std::shared_ptr<GladiatorObject> gObject, bool heroPanel);
    void forceInvisible();

    [[nodiscard]] engine::Label* getNameText() const { return nameText_; }
    [[nodiscard]] MiniBar* getHealthBar() const { return healthBar_; }

    void process(double delta) override;

private:
    engine::Label* nameText_ = nullptr;
    MiniBar* healthBar_ = nullptr;
};

}  // namespace game
