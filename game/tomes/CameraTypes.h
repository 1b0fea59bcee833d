#pragma once

// Battle camera kinds. The battle camera also compares kinds by number (kinds above ACTION).

#include <string>

namespace game {

class CameraTypes {
public:
    static constexpr int CLASSIC = 1;
    static constexpr int CINEMA = 2;
    static constexpr int ACTION = 3;
    static constexpr int FOLLOW_HERO = 4;
    static constexpr int FOLLOW_ENEMY = 5;
    static constexpr int ZOOMED_OUT = 6;
    static constexpr int PROJECTILE = 7;

    // The translated name of a kind: the key "CAMERA_" and the number.
    [[nodiscard]] static std::string getCameraTypeString(int kind);
};

}  // namespace game
