#pragma once

// Shared set-up for the flow tests that start from a new campaign: the game made, the player
// made and armed, and the campaign's background work (restock, the day's opponents) let finish.

#include "support/GameWorld.h"

namespace game {
class GameData;
}

namespace harness {

// A new campaign on its first day, settings bound and a new player made; its background work
// is left running and the player holds no weapon yet.
game::GameData& beginCampaign();
// The same with a weapon in the hands of a player of this level (picture tests step the
// background work on with their own frames).
game::GameData& beginArmedCampaign(int playerLevel);
// Lets the campaign's background work (restock, the day's opponents) finish.
void settleCampaign(GameWorld& world, game::GameData& g);
// A new campaign on its first day: settings bound, a new player made, the background work
// finished and a weapon in the player's hands.
game::GameData& startCampaignDay(GameWorld& world);
// The same with the day's five opponents made (made first, so the wait covers them too).
game::GameData& startCampaignDayWithOpponents(GameWorld& world);
// Gives the player its starting weapon when it holds none.
void armPlayer(game::GameData& g);

}  // namespace harness
