#pragma once

// Registers the menu panels made on demand (load list, new-campaign options, boss rush,
// settings, advert) with ScreenRegistry under their names.

namespace game {

void registerMenuPanels();

}  // namespace game
