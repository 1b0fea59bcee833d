// The rig's hand and its sounds: an item held in hand in place of the weapon (a potion while it
// is drunk), and the sound of a weapon being equipped.

#include "game/characters/Gladiator.h"

#include "engine/render/Textures.h"

#include "game/characters/GladiatorObject.h"
#include "game/characters/InventorySystem.h"
#include "game/characters/RecordContext.h"
#include "game/globals/GlobalVars.h"
#include "game/tomes/ItemTypes.h"

namespace game {

namespace {

constexpr float HELD_ITEM_ROTATION = -90;

}  // namespace

void Gladiator::doHoldItem(const std::string& pTex, bool show) {
    const bool weaponArmLost = myGladiatorObject && myGladiatorObject->lostWeaponArm;
    engine::Sprite* hand = weaponArmLost ? weaponAltNode : weaponNode;
    if (hand) {
        if (show) {
            if (!heldItemHome_) heldItemHome_ = hand->getPosition();
            hand->setTexture(engine::loadTexture(GlobalVars::get().getGladiatorPath() + "misc_items/" + pTex + ".png"));
            hand->setPosition(weaponArmLost ? engine::Vec2{-16, -117} : engine::Vec2{-12, 29});
            if (!weaponArmLost) hand->setZIndex(100);
        } else if (heldItemHome_) {
            // The weapon goes back where it hangs when the hand is empty again.
            hand->setPosition(*heldItemHome_);
            heldItemHome_.reset();
        }
        hand->setRotation(HELD_ITEM_ROTATION);
        hand->setVisible(show);
    }
    if (myShadow && !isShadow) myShadow->doHoldItem(pTex, show);
}

void Gladiator::playEquipSounds() {
    const InventorySystem* inv = myGladiatorObject ? myGladiatorObject->myInventory.get() : nullptr;
    if (inv && inv->hasRangedWeaponEquipped()) {
        RecordContext::playSFX(inv->getCurrentWeaponType() == ItemTypes::itemWeaponTypes::BOW ? "EquipBow" : "EquipGun");
    } else {
        RecordContext::playSFX("EquipMelee");
    }
}

}  // namespace game
