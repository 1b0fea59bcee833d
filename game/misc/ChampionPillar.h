#pragma once

// One statue of the champions' tower, numbered by ladder position. Beaten champions' statues
// are gone, those not reached yet stand as black silhouettes, and the chapter's own champion
// stands in full colour and pulses.

#include "engine/render/Node2D.h"

#include <string>

namespace engine {
class AnimationPlayer;
class Sprite;
}  // namespace engine

namespace game {

class ChampionPillar : public engine::Node2D {
public:
    static constexpr engine::Color SILHOUETTE{0, 0, 0, 1};

    explicit ChampionPillar(std::string name = "ChampionPillar");

    // The statue's picture for ladder position n in the chosen art set.
    [[nodiscard]] static std::string picturePath(int n, bool classic);

    void setupPillar(int n, bool current = false, bool beaten = false);

    [[nodiscard]] engine::Sprite* sprite() const { return sprite_; }
    [[nodiscard]] engine::AnimationPlayer* player() const { return player_; }
    [[nodiscard]] bool isSilhouette() const;
    [[nodiscard]] int position() const { return position_; }

private:
    engine::Sprite* sprite_ = nullptr;
    engine::AnimationPlayer* player_ = nullptr;
    int position_ = 0;
};

}  // namespace game
