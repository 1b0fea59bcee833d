#pragma once

// One held talent, built from a row of the talents table. A talent does nothing by itself:
// the rules ask its level through the owner's talent system.

#include "game/globals/GameDataRows.h"

#include <cstdint>
#include <string>

namespace game {

class Talent {
public:
    std::int64_t ID = 0;
    std::int64_t talentID = 0;
    std::string talentName;
    std::string fileName;  // icon "graphics/ui/icons/talents/<fileName>.png"
    std::string talentTree;
    std::int64_t talentPointsReq = 0;
    std::int64_t currentLevel = 0;
    std::int64_t maxLevel = 0;
    bool isVirtue = true;  // false marks a drawback talent

    Talent() = default;
    explicit Talent(const TalentRow& row);
};

}  // namespace game
