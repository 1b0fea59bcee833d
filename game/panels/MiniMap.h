#pragma once

// A small map of a three-dimensional dungeon seen from above: a dark square for every cell
// with no tile, and a yellow mark where the player stands.

#include "engine/ui/Control.h"

#include <functional>
#include <optional>
#include <vector>

namespace game {

class MiniMap : public engine::Control {
public:
    struct Cell {
        int x = 0;
        int y = 0;
        int z = 0;
    };
    struct Position {
        float x = 0;
        float y = 0;
        float z = 0;
    };
    // Whether the dungeon's tile map holds a tile at a cell.
    using TileMap = std::function<bool(const Cell&)>;

    MiniMap();

    void setupMiniMap(std::vector<Cell> _cells, TileMap _dungeonTileMap);
    void updatePlayerPos(Position _playerPos);
    void draw(engine::Canvas& canvas) override;

    // The squares drawn, for tests: top-left corners of the 8x8 squares.
    [[nodiscard]] std::vector<engine::Vec2> wallSquares() const;
    [[nodiscard]] std::optional<engine::Vec2> playerSquare() const;

private:
    std::vector<Cell> cells_;
    TileMap tileMap_;
    std::optional<Position> playerPos_;
};

}  // namespace game
