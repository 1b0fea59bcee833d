#pragma once

// The words and numbers that rise beside a fighter for status and spirit changes. Each side of
// the arena holds one; its fighters call it directly. Only the calls stand so far: what it draws
// comes with the battle effects.

#include "engine/render/Node2D.h"

#include <string_view>

namespace game {

class StatusSplat : public engine::Node2D {
public:
    StatusSplat() : engine::Node2D("StatusSplat") {}
    // A spirit change tsa, the spirit now csv of at most msv; forceCondition "INSPIRED" or
    // "STRESSED" names the state whatever the numbers say.
    virtual void doSpiritSplat(double /*tsa*/, double /*csv*/, double /*msv*/, std::string_view /*forceCondition*/ = "") {}
};

}  // namespace game
