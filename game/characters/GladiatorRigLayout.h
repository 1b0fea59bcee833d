#pragma once

// The fighter's rig at the stage's scale: bones, where each sprite's picture sits on its bone,
// drawing order, and the size of every body and equipment picture. The picture generator draws
// to these sizes, so the two never disagree. Header only and free of the engine, so the
// generator can read it without linking the game.
//
// Rig space has y growing upwards and x pointing the way the figure faces (the skeleton is
// drawn with a y scale of -1; sprites flip their pictures back). Limbs hang along -y; a
// positive bone rotation swings a hanging limb forwards. The hip (bone_pants) sits
// HIP_HEIGHT above the floor line, which is the actor's own origin.

#include <array>
#include <string_view>

namespace game::rig {

inline constexpr float HIP_HEIGHT = 142.0f;

struct BoneDef {
    std::string_view name;
    std::string_view parent;  // empty: the skeleton itself
    float x, y;               // rest position on the parent
};

// Parents come before children.
inline constexpr auto bones = std::to_array<BoneDef>({
    {"bone_pants", "", 0, 0},
    {"bone_torso", "bone_pants", 0, 8},
    {"bone_head", "bone_torso", 6, 94},
    {"bone_cape", "bone_torso", -14, 88},
    {"bone_upper_arm_left", "bone_torso", 6, 82},
    {"bone_lower_arm_left", "bone_upper_arm_left", 0, -48},
    {"bone_hand_left", "bone_lower_arm_left", 0, -44},
    {"bone_weapon", "bone_hand_left", 0, -4},
    {"bone_upper_arm_right", "bone_torso", -8, 82},
    {"bone_lower_arm_right", "bone_upper_arm_right", 0, -48},
    {"bone_hand_right", "bone_lower_arm_right", 0, -44},
    {"bone_weapon2", "bone_hand_right", 0, -4},
    {"bone_upper_leg_left", "", 9, -4},
    {"bone_lower_leg_left", "bone_upper_leg_left", 0, -66},
    {"bone_foot_left", "bone_lower_leg_left", 0, -64},
    {"bone_upper_leg_right", "", -9, -4},
    {"bone_lower_leg_right", "bone_upper_leg_right", 0, -66},
    {"bone_foot_right", "bone_lower_leg_right", 0, -64},
});

// A sprite on a bone (or on another sprite: torso and groin carry stumps, cogs and the tail).
// The picture is centred on (offsetX, offsetY) in the parent's rig space; w and h are the
// picture's size as the generator draws it. z is the drawing order (higher on top).
struct SpriteDef {
    std::string_view name;
    std::string_view parent;  // a bone name, or a sprite name for the carried pictures
    float offsetX, offsetY;
    int z;
    int w, h;
};

inline constexpr int WEAPON_HEIGHT = 64;  // weapons vary in width (their reach)

inline constexpr auto sprites = std::to_array<SpriteDef>({
    // the back (shield) arm, behind everything
    {"upper_arm_right", "bone_upper_arm_right", 0, -22, 10, 28, 60},
    {"shoulderguard_right", "bone_upper_arm_right", 0, -8, 11, 40, 40},
    {"lower_arm_right", "bone_lower_arm_right", 0, -20, 12, 24, 54},
    {"armguard_right", "bone_lower_arm_right", 0, -22, 13, 30, 44},
    {"hand_right", "bone_hand_right", 0, -6, 14, 26, 26},
    {"gauntlet_right", "bone_hand_right", 0, -6, 15, 30, 30},
    {"weapon2", "bone_weapon2", -174, 24, 38, 0, WEAPON_HEIGHT},
    // the back leg
    {"upper_leg_right", "bone_upper_leg_right", 0, -30, 16, 32, 78},
    {"thighguard_1", "bone_upper_leg_right", 0, -32, 17, 38, 66},
    {"lower_leg_right", "bone_lower_leg_right", 0, -30, 18, 28, 74},
    {"shinguard_right", "bone_lower_leg_right", 0, -34, 19, 34, 60},
    {"foot_right", "bone_foot_right", 8, -4, 20, 44, 22},
    {"boot_right", "bone_foot_right", 8, -2, 21, 50, 30},
    // cape behind the body
    {"cape", "bone_cape", -36, -72, 5, 70, 150},
    // the front leg
    {"upper_leg_left", "bone_upper_leg_left", 0, -30, 30, 32, 78},
    {"thighguard_left", "bone_upper_leg_left", 0, -32, 31, 38, 66},
    {"lower_leg_left", "bone_lower_leg_left", 0, -30, 32, 28, 74},
    {"shinguard_left", "bone_lower_leg_left", 0, -34, 33, 34, 60},
    {"foot_left", "bone_foot_left", 8, -4, 34, 44, 22},
    {"boot_left", "bone_foot_left", 8, -2, 35, 50, 30},
    // hips and body
    {"groin", "bone_pants", 0, -4, 40, 62, 44},
    {"pants_1", "bone_pants", 0, -4, 41, 70, 50},
    {"torso", "bone_torso", 0, 46, 42, 66, 104},
    {"breastplate", "bone_torso", 0, 48, 45, 78, 100},
    {"tabard", "bone_pants", 6, -30, 47, 44, 64},
    // the head
    {"head_skull", "bone_head", 4, 30, 50, 64, 70},
    {"features", "bone_head", 4, 30, 51, 64, 70},
    {"racial_features", "bone_head", 4, 32, 52, 96, 90},
    {"eyes", "bone_head", 18, 36, 53, 30, 16},
    {"mouth", "bone_head", 22, 16, 54, 20, 12},
    {"beard", "bone_head", 14, 14, 55, 44, 44},
    {"hair", "bone_head", 0, 38, 56, 76, 80},
    {"helmet", "bone_head", 3, 36, 58, 80, 84},
    // the front (weapon) arm, in front of the body
    {"upper_arm_left", "bone_upper_arm_left", 0, -22, 70, 28, 60},
    {"shoulderguard_left", "bone_upper_arm_left", 0, -8, 71, 40, 40},
    {"lower_arm_left", "bone_lower_arm_left", 0, -20, 72, 24, 54},
    {"armguard_left", "bone_lower_arm_left", 0, -22, 73, 30, 44},
    {"hand_left", "bone_hand_left", 0, -6, 74, 26, 26},
    {"gauntlet_left", "bone_hand_left", 0, -6, 75, 30, 30},
    {"weapon", "bone_weapon", 0, 0, 76, 0, WEAPON_HEIGHT},
    {"hand_left_front", "bone_hand_left", 4, -6, 78, 18, 18},
    // pictures that body sprites carry (offsets from the carrier's origin, on its bone)
    {"Cog1", "torso", -12, 58, 1, 30, 30},
    {"Cog2", "torso", 10, 36, 1, 22, 22},
    {"SeveredHead", "torso", 4, 100, 2, 40, 24},
    {"SeveredHeart", "torso", 6, 60, 2, 36, 36},
    {"SeveredArm", "torso", -8, 80, 2, 30, 30},
    {"SeveredGroin", "groin", -9, -18, 1, 30, 24},
    {"UltratusTail", "groin", -60, -10, -30, 110, 50},
    // the shield rides the right lower arm once dressed (its place is set when it is dressed)
    {"Shield", "bone_lower_arm_right", 0, 0, 120, 96, 120},
});

[[nodiscard]] constexpr const SpriteDef* findSprite(std::string_view name) {
    for (const auto& s : sprites)
        if (s.name == name) return &s;
    return nullptr;
}

// Weapon pictures hold the grip at their centre, the blade to the right of it and the pommel
// to the left, so a picture's width is about twice the weapon's length: the record's reach,
// a quarter of the width, is then about half the weapon's length.
inline constexpr int CIRCULAR_SHADOW_W = 150;
inline constexpr int CIRCULAR_SHADOW_H = 26;

}  // namespace game::rig
