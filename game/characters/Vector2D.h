#pragma once

// A plain 2D vector for record fields (drawing offsets, dungeon position); the records stay
// free of engine drawing types so that they can be saved, sent and tested on their own.

namespace game {

struct Vector2D {
    double x = 0.0;
    double y = 0.0;

    bool operator==(const Vector2D&) const = default;
};

}  // namespace game
