#pragma once

// Mouse cursors drawn from pictures: a normal arrow, a hand over things that can be clicked,
// an hourglass while busy and a "denied" mark. Shapes without a picture use the system's own.

#include "engine/core/Math.h"

#include <array>
#include <string>
#include <string_view>

struct SDL_Cursor;

namespace engine {

enum class CursorShape { ARROW, POINTING_HAND, BUSY, FORBIDDEN };

class Cursors {
public:
    static Cursors& get();
    static void reset();

    Cursors() = default;
    ~Cursors();
    Cursors(const Cursors&) = delete;
    Cursors& operator=(const Cursors&) = delete;

    // The picture at a resource path, with the click point inside it.
    void setCursorPicture(CursorShape shape, std::string_view path, Vec2 hotspot = {});
    void setShape(CursorShape shape);
    [[nodiscard]] CursorShape getShape() const { return shape_; }

private:
    std::array<SDL_Cursor*, 4> custom_{};
    std::array<SDL_Cursor*, 4> system_{};
    CursorShape shape_ = CursorShape::ARROW;
};

}  // namespace engine
