#pragma once

// The guillotine that ends a special battle: a time limit run out (both fighters) or a
// multiplayer victory by default (the opponent only). The arena screen creates one per fighter
// at the fighter's position; the blade falls, the fighter loses its torso and counts as dead.
//
// Node tree: "Guillotine", "GuillotineShadow", "BloodSplat".

#include "engine/core/Math.h"
#include "engine/core/NodeHandle.h"
#include "engine/core/Task.h"
#include "engine/render/Node2D.h"

#include <string>
#include <string_view>

namespace engine {
class Sprite;
}

namespace game {

class Gladiator;

class SpecialDeathPanel : public engine::Node2D {
public:
    struct deathTypes {
        static constexpr std::string_view TIMELIMIT_20 = "TIME_LIMIT_20";
        static constexpr std::string_view TIMELIMIT_10 = "TIME_LIMIT_10";
        static constexpr std::string_view TIMELIMIT_5 = "TIME_LIMIT_15";
        static constexpr std::string_view MULTIPLAYER_VICTORY = "MULTIPLAYER_VICTORY";
    };
    // From the blade's release to its fall.
    static constexpr double DROP_TIME = 0.45;

    SpecialDeathPanel();
    ~SpecialDeathPanel() override;

    std::string deathType;
    bool facingLeft = false;
    Gladiator* gladiator = nullptr;

    void setupPanel(engine::Vec2 globalPosition, std::string_view kind, Gladiator* fighter);
    engine::Task<> doGuillotineAnim();
    void endGuilotineAnim();

    void ready() override;

private:
    engine::Sprite* guillotine_ = nullptr;
    engine::Sprite* shadow_ = nullptr;
    engine::Sprite* bloodSplat_ = nullptr;
    engine::NodeHandle<Gladiator> fighter_;
    bool fallen_ = false;
};

}  // namespace game
