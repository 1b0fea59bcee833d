// The battle actor's side of a fighter's fate: the death sequence, lost limbs, blood drips and
// armour pieces that break off the rig.

#include "game/characters/Gladiator.h"

#include "game/battle/ArenaServices.h"
#include "game/battle/BattleAI.h"
#include "game/characters/GladiatorObject.h"
#include "game/tomes/ExpressionTypes.h"
#include "game/utils/JEXUtils.h"

#include "engine/core/NodeHandle.h"

#include <algorithm>
#include <array>

namespace game {

// Plays the death and then takes one of two ways. With a living partner in a tag team battle the
// partner is brought in and the battle goes on; otherwise the battle AI is told that it is over.
engine::Task<> Gladiator::doDeath(std::string animName) {
    if (!myGladiatorObject) co_return;
    engine::NodeHandle<Gladiator> self(this);
    auto& g = *myGladiatorObject;
    if (myShadow) {
        myShadow->showShield(false);
        if (myShadow->capeNode) myShadow->capeNode->hide();
    }
    // The death cry is left out for a fighter who is tagged out, has lost the head or fell into
    // the chasm.
    if (g.isTaggedIn && !g.lostHead && !fellOffChasm) g.playVocalSound("Death", 3);
    doEmotion(ExpressionTypes::emotions::DEAD);
    playAnim(animName, 0.2, 1, false, false);

    ArenaServices* screen = services();
    const bool partnerAlive = screen && screen->isTagTeamBattle && myTeamMateGladiator &&
                              myTeamMateGladiator->myGladiatorObject &&
                              !myTeamMateGladiator->myGladiatorObject->checkIsDead();
    // Surrender skips the tag, so the battle ends even though the partner could still fight.
    if (!surrendered && partnerAlive) {
        // Raised before the wait below, so a second death call in that time leaves here and cannot
        // order a second tag.
        if (tagging) co_return;
        tagging = true;
        co_await engine::delay(1.2);
        // The actor may be gone after the wait. The services are fetched afresh for the same
        // reason.
        if (!self.get()) co_return;
        // The tag moves clear the flag.
        if (auto* arenaNow = services()) arenaNow->doTagInTeamMate(isPlayer.value_or(false), true, false, true);
        co_return;
    }
    // Reached when no living partner remains, in a single duel, or after surrender. The enemy is
    // passed first, this fighter second.
    if (screen && screen->battleAI) {
        screen->battleAI->hideBattleButtons();
        screen->battleAI->doBattleOver(myEnemyGladiator, this);
    }
}

void Gladiator::doBattleOver() { battleOver = true; }

// --- armour broken in battle ---

std::vector<engine::Sprite*> Gladiator::armourPicturesOf(std::string_view kind) const {
    // Maps an armour kind to all the sprites that draw it: "boot" means both shin guards and both
    // boots. Null entries are possible, so callers must check before use; an unknown kind gives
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

// Each picture of the kind gets its own task, and none is awaited. That is why the pieces drop at
// slightly different moments, while updateGladiatorStats runs at once.
void Gladiator::doArmourDestroyed(const std::string& /*characterName*/, const std::shared_ptr<InventoryItem>& invItem,
                                  const GladiatorObject* owner) {
    // The record itself is matched, not its name: another fighter of the same name keeps its
    // armour. Shadows and portraits showing this record match too.
    if (!myGladiatorObject || !invItem || owner != myGladiatorObject.get()) return;
    const std::string kind = invItem->itemArmourType;
    for (auto* picture : armourPicturesOf(kind)) destroyArmourPiece(picture, kind);
    myGladiatorObject->updateGladiatorStats();
}

engine::Task<> Gladiator::destroyArmourPiece(engine::Sprite* picture, std::string kind) {
    // Only the tagged-in fighter sheds pieces; for others not even the list of lost kinds is
    // touched.
    if (!myGladiatorObject || !myGladiatorObject->isTaggedIn) co_return;
    // The handles let the code after the delay find out whether the actor or the sprite has been
    // freed. Raw pointers could not tell.
    engine::NodeHandle<Gladiator> self(this);
    engine::NodeHandle<engine::Sprite> piece(picture);
    co_await engine::delay(JEXUtils::randomBetween(0.12, 0.3, true));
    if (!self.get() || !myGladiatorObject) co_return;
    if (auto* s = piece.get()) {
        s->hide();
        if (kind == "helmet") doArmourRules();
        // The falling copy is made from the battle actor only, and never for a cape, which simply
        // disappears.
        if (!isShadow && !isPortrait && kind != "cape") {
            if (auto* screen = services()) screen->createBouncingItem(s, this);
        }
        // Must follow createBouncingItem, which receives this sprite while the picture is still on
        // it.
        s->setTexture(nullptr);
    }
    // Runs even if the sprite is already gone, so the loss is still recorded. The search keeps a
    // kind with several pieces from being entered more than once.
    auto& lost = myGladiatorObject->lostArmourArray;
    if (std::find(lost.begin(), lost.end(), kind) == lost.end()) lost.push_back(kind);
}

// Brings the sprites in line with the record. Showing all kinds before hiding the lost ones lets
// regained armour reappear; without a record everything stays shown.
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
