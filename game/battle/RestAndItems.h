#pragma once

// The fighter's simple actions: resting, switching between melee and ranged weapons, throwing
// the weapon, the push-away reaction; and the backpack's items in battle: using one, drinking a
// potion and throwing the empty bottle, being struck by such a bottle.

#include "engine/core/Task.h"
#include "game/characters/InventoryItem.h"

namespace game {

class Gladiator;

namespace routines {

engine::Task<> doRest(Gladiator& g);
void doPushAway(Gladiator& g);
engine::Task<> doSwitchWeapon(Gladiator& g);
void doThrowWeapon(Gladiator& g);
void doUseItem(Gladiator& g, const InventoryItemPtr& item);
engine::Task<> doDrinkPotion(Gladiator& g);
void hitByItem(Gladiator& g);

}  // namespace routines

}  // namespace game
