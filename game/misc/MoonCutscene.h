#pragma once

// The flight between two phases of the final champion's battle: before phase 2 the champion
// carries the player up towards the moon, before phase 3 the same flight runs backwards while
// the player flips. The arena makes one on its interface layer; it plays once, calls back once,
// 4.1 s after the start (the arena continues its phase change there), and removes itself.
//
// Node tree: "Sky" (the night sky and the moon), "HeroGladiator" and "EnemyGladiator" (fighter
// rigs), "AnimationPlayer" ("ToTheMoon").

#include "engine/core/Task.h"
#include "engine/ui/Control.h"

#include <functional>
#include <memory>
#include <string_view>

namespace engine {
class AnimationPlayer;
}

namespace game {

class Gladiator;
class GladiatorObject;

class MoonCutscene : public engine::Control {
public:
    static constexpr std::string_view SCENE_NAME = "scenes/misc/MoonCutscene";
    static constexpr double LENGTH = 4.1;

    MoonCutscene();

    // phaseTwo: the flight up (before phase 2), else the flight down. flightOver is not called
    // when the cut-scene is freed before its end.
    engine::Task<> doCutScene(bool phaseTwo, std::function<void()> flightOver,
                              std::shared_ptr<GladiatorObject> heroGladiatorObject,
                              std::shared_ptr<GladiatorObject> enemyGladiatorObject);
    void hidePanel();

    [[nodiscard]] Gladiator* heroRig() const { return hero_; }
    [[nodiscard]] Gladiator* enemyRig() const { return enemy_; }
    [[nodiscard]] engine::AnimationPlayer* player() const { return player_; }

private:
    Gladiator* hero_ = nullptr;
    Gladiator* enemy_ = nullptr;
    engine::AnimationPlayer* player_ = nullptr;
};

}  // namespace game
