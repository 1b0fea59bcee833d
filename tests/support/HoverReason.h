#pragma once

// The text a control's hover tooltip shows: what a refused button says to the player.

#include "game/globals/SignalManager.h"

#include "engine/core/Signal.h"

#include <string>

namespace harness {

inline std::string hoverReason(engine::Node* control) {
    std::string body;
    game::SignalManager& signals = game::SignalManager::get();
    engine::ScopedConnection c =
        signals.toggleToolTip.connect([&body](bool shown, engine::Node*, std::string, std::string main) {
            if (shown) body = std::move(main);
        });
    signals.onToolTipPointer(control, true);
    signals.onToolTipPointer(control, false);
    return body;
}

}  // namespace harness
