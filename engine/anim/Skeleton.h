#pragma once

// A rig: bones in a hierarchy, posed by its own AnimationPlayer (the child "AnimationPlayer",
// whose track paths start at the skeleton: "Hip/Torso/ArmR"). Playing a pose with a blend
// time cross-fades from the pose before. A mirrored copy (a shadow) gets the same bones,
// sprites and animations and plays them on its own player.

#include "engine/anim/AnimationPlayer.h"
#include "engine/anim/Bone.h"
#include "engine/render/Node2D.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Skeleton : public Node2D {
public:
    explicit Skeleton(std::string name = "Skeleton");

    // Under the bone named `parent` (empty: the skeleton itself); placed at its rest pose.
    // Null, with a console line, when the parent is unknown or the name is taken.
    Bone* addBone(std::string name, std::string_view parent, Vec2 restPosition, float restRotation = 0.0f);
    // Any bone by name, however deep.
    [[nodiscard]] Bone* getBone(std::string_view name) const;
    // Every bone, parents before children.
    [[nodiscard]] std::vector<Bone*> getBones() const;
    // Path of a bone from the skeleton, as tracks name it.
    [[nodiscard]] std::string getBonePath(std::string_view name) const;
    void resetPose();

    [[nodiscard]] AnimationPlayer& getAnimationPlayer() const { return *player_; }

    // A new rig with the same bones (in their current pose), the sprites on them and this
    // player's animations and loop flags, drawn scaled by `mirror` (the default flips it
    // upside down, as a shadow on the floor) and tinted.
    [[nodiscard]] std::unique_ptr<Skeleton> makeMirroredCopy(Vec2 mirror = {1, -1}, Color tint = {0, 0, 0, 0.5f}) const;

private:
    AnimationPlayer* player_ = nullptr;
};

}  // namespace engine
