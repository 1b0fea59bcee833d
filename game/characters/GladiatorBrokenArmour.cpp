// The rig's side of broken armour: the pieces that break off the fighter and bounce away, and
// the battle's end flag the fighter keeps.

#include "game/characters/Gladiator.h"

#include "game/battle/ArenaServices.h"
#include "game/characters/GladiatorObject.h"
#include "game/utils/JEXUtils.h"

#include "engine/core/NodeHandle.h"

#include <algorithm>
#include <array>

namespace game {

void Gladiator::doBattleOver() { battleOver = true; }

// --- armour broken in battle ---

std::vector<engine::Sprite*> Gladiator::armourPicturesOf(std::string_view kind) const {
    // One kind can cover several sprites: "armguard" takes the gauntlets along with the arm
    // guards. Entries may be null, and an unknown kind gives an empty list, so loops over it do
    // nothing.
    if (kind == "armguard") return {gauntletLeftNode, gauntletRightNode, armguardLeftNode, armguardRightNode};
    if (kind == "shoulderguard") return {shoulderguardLeftNode, shoulderguardRightNode};
    if (kind == "boot") return {shinguardLeftNode, shinguardRightNode, bootLeftNode, bootRightNode};
    if (kind == "pants") return {thighguardLeftNode, thighguardRightNode, pantsNode, tabardNode};
    if (kind == "breastplate") return {breastplateNode};
    if (kind == "cape") return {capeNode};
    if (kind == "helmet") return {helmetNode};
    if (kind == "shield") return {shieldNode};
    return {};
}

// Starts one destroyArmourPiece per picture without waiting for them, so each piece comes off
// after its own random delay. The stats are updated straight away, before the pieces have gone.
void Gladiator::doArmourDestroyed(const std::string& /*characterName*/, const std::shared_ptr<InventoryItem>& invItem,
                                  const GladiatorObject* owner) {
    // The record itself is matched, not its name: another fighter of the same name keeps its
    // armour. Shadows and portraits showing this record match too.
    if (!myGladiatorObject || !invItem || owner != myGladiatorObject.get()) return;
    const std::string kind = invItem->itemArmourType;
    for (auto* picture : armourPicturesOf(kind)) destroyArmourPiece(picture, kind);
    myGladiatorObject->updateGladiatorStats();
}

// The kind is taken by value because this coroutine outlives the caller's string.
engine::Task<> Gladiator::destroyArmourPiece(engine::Sprite* picture, std::string kind) {
    // A fighter who is not tagged in loses no picture here and gets no entry in lostArmourArray.
    if (!myGladiatorObject || !myGladiatorObject->isTaggedIn) co_return;
    engine::NodeHandle<Gladiator> self(this);
    engine::NodeHandle<engine::Sprite> piece(picture);
    co_await engine::delay(JEXUtils::randomBetween(0.12, 0.3, true));
    // Actor and record may both have gone during the delay, so they are checked again before use.
    if (!self.get() || !myGladiatorObject) co_return;
    if (auto* s = piece.get()) {
        s->hide();
        if (kind == "helmet") doArmourRules();
        // Shadows, portraits and capes just vanish; no bouncing piece is made for them.
        if (!isShadow && !isPortrait && kind != "cape") {
            if (auto* screen = services()) screen->createBouncingItem(s, this);
        }
        // Cleared only after createBouncingItem has been given the sprite, which until then still
        // carries its picture.
        s->setTexture(nullptr);
    }
    // Each kind is listed once. The four pieces of "armguard" all arrive here, the first adds the
    // entry and the other three find it.
    auto& lost = myGladiatorObject->lostArmourArray;
    if (std::find(lost.begin(), lost.end(), kind) == lost.end()) lost.push_back(kind);
}

// Rebuilds the view from lostArmourArray: everything is shown first, then the lost kinds are
// hidden, so a kind no longer in the list becomes visible again.
void Gladiator::updateLostArmour() {
    static constexpr std::array<std::string_view, 8> KINDS = {"armguard", "shoulderguard", "boot",   "pants",
                                                              "breastplate", "cape",      "helmet", "shield"};
    for (std::string_view kind : KINDS) {
        for (auto* picture : armourPicturesOf(kind))
            if (picture) picture->show();
    }
    if (!myGladiatorObject) return;
    for (const auto& kind : myGladiatorObject->lostArmourArray) {
        for (auto* picture : armourPicturesOf(kind))
            if (picture) picture->hide();
    }
}

}  // namespace game
