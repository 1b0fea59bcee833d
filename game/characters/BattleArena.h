#pragma once

// What a fighter reads of the battle screen that holds it. The battle screen derives from
// this, so the fighter does not depend on the screen's class.

namespace game {

class BattleArena {
public:
    virtual ~BattleArena() = default;
    // The first-turn or battle dice are on screen; animation requests are dropped meanwhile.
    bool rollingDice = false;
};

}  // namespace game
