#pragma once

// One row of the leaderboards: rank, rating ("???" without one), name, level, fight record,
// power score, species and class (in the class's colour), on a band that marks the player's own
// row, the three medal ranks and every other rank.

#include "game/net/ServerMessages.h"

#include "engine/core/Math.h"
#include "engine/ui/Control.h"

#include <cstdint>
#include <optional>

namespace engine {
class ColorRect;
class Label;
}  // namespace engine

namespace game {

class GladiatorObject;

class RankPanel : public engine::Control {
public:
    static constexpr float WIDTH = 600;
    static constexpr float HEIGHT = 26;
    // The left edge and width of each of the eight columns, shared with the panel's titles.
    struct Column {
        float x;
        float width;
    };
    static constexpr Column COLUMNS[8] = {{4, 44},    {50, 50},   {102, 156}, {260, 40},
                                          {302, 82},  {386, 66},  {454, 70},  {526, 72}};

    struct Band {
        engine::Color color;
        bool shown = false;
    };
    // Own row (same name, level and power score as the player) dodger blue at 0.9; otherwise
    // ranks 1, 2 and 3 gold at 0.9, silver at 0.8 and goldenrod at 0.7; then odd ranks only.
    [[nodiscard]] static Band bandFor(const LeaderboardRow& row, std::int64_t rank, const GladiatorObject* own);

    RankPanel();
    void setupPanel(const LeaderboardRow& row, std::int64_t rank);
    void removePanel();

private:
    engine::ColorRect* band_ = nullptr;
    engine::Label* texts_[8] = {};
};

}  // namespace game
