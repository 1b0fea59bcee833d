/*
 * Turns stored dungeon cells and the player position into flat squares; draw rebuilds them on each
 * call, so setupMiniMap and updatePlayerPos only store data.
 */
#include "game/panels/MiniMap.h"

#include "engine/render/Canvas.h"

namespace game {

MiniMap::MiniMap() : engine::Control("MiniMap") { setMouseFilter(engine::MouseFilter::IGNORE); }

void MiniMap::setupMiniMap(std::vector<Cell> _cells, TileMap _dungeonTileMap) {
    cells_ = std::move(_cells);
    tileMap_ = std::move(_dungeonTileMap);
}

void MiniMap::updatePlayerPos(Position _playerPos) { playerPos_ = _playerPos; }

std::vector<engine::Vec2> MiniMap::wallSquares() const {
    std::vector<engine::Vec2> out;
    for (const Cell& c : cells_) {
        // With no tile map set every cell counts as a wall, since calling an empty std::function
        // would throw.
        if (tileMap_ && tileMap_(c)) continue;
        // Cell x 3, z 5 lands at (14, 18); y plays no part.
        out.push_back({8.0f + 2.0f * static_cast<float>(c.x), 8.0f + 2.0f * static_cast<float>(c.z)});
    }
    return out;
}

std::optional<engine::Vec2> MiniMap::playerSquare() const {
    // A player at an axis is where the dungeon has not placed them yet.
    if (!playerPos_ || playerPos_->x == 0 || playerPos_->z == 0) return std::nullopt;
    return engine::Vec2{playerPos_->x / 8.0f, playerPos_->z / 8.0f};
}

void MiniMap::draw(engine::Canvas& canvas) {
    for (const engine::Vec2& p : wallSquares()) canvas.drawRect({p, {8, 8}}, {0.25f, 0.25f, 0.25f, 1});
    if (auto p = playerSquare()) canvas.drawRect({*p, {8, 8}}, {1, 0.9f, 0.1f, 1});
}

}  // namespace game
