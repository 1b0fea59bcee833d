#pragma once

// The arena at rest: every fighter stands or idles (no cross-fade under way), as while the
// player chooses a command. Then only slow decorations move (the fighters' breathing, the
// command ring's turn, the heat haze, the birds), and they are drawn a few times a second
// instead of every frame, so the screen rests in between (see CanvasItem::setDrawnRate).

namespace engine {
class CanvasItem;
}

namespace game {

class ArenaServices;

// How often the resting arena's slow decorations are drawn again, a second.
inline constexpr float RESTING_DRAWN_RATE = 12;

[[nodiscard]] bool fightersAtRest(const ArenaServices& arena);
// `item` is drawn at RESTING_DRAWN_RATE while the arena rests (the arena outlives it); with
// `wholeLook` its pictures are held between refreshes too (see CanvasItem::setDrawnRate).
void paceWhileResting(engine::CanvasItem& item, const ArenaServices& arena, bool wholeLook = false);

}  // namespace game
