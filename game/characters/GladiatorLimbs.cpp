/*
 * Hides severed body parts on the rig, shows them again, and works out which nodes belong to what
 * a fighter has lost. getLostLimbNodes reads the loss flags and armour values from the fighter's
 * record and returns a node list of the kind loseLimbs takes. Hiding sets both visibility and
 * alpha, and showing reverses both.
 */
#include "game/characters/Gladiator.h"

#include "game/battle/ArenaServices.h"
#include "game/characters/GladiatorObject.h"
#include "game/characters/InventorySystem.h"

namespace game {

namespace {

// The cast yields null for a null node or one that is not a canvas item, so such entries are
// skipped.
void hideNode(engine::Node* n) {
    if (auto* c = dynamic_cast<engine::CanvasItem*>(n)) {
        c->setVisible(false);
        c->setModulate(c->getModulate().withAlpha(0));
    }
}

void showNode(engine::Node* n) {
    if (auto* c = dynamic_cast<engine::CanvasItem*>(n)) {
        c->setVisible(true);
        c->setModulate(c->getModulate().withAlpha(1));
    }
}

}  // namespace

// The flying piece is made from the node before that node is hidden. Only the shadow's rig throws
// pieces; the main rig just hides its own.
void Gladiator::loseLimbs(const std::vector<engine::Node*>& nodes) {
    ArenaServices* screen = services();
    for (engine::Node* n : nodes) {
        if (isShadow && screen && myGladiatorObject) {
            screen->createBouncingItem(n, this, myGladiatorObject->skinColorHex, myGladiatorObject->bloodColorHex);
        }
        hideNode(n);
    }
    doSeveredLimbsShowing();
}

// Restores body, weapon and shield nodes; armour nodes such as the helmet are not in the list.
void Gladiator::regainAllLimbs(bool setToFloor) {
    for (engine::Node* n : std::initializer_list<engine::Node*>{
             weaponNode, shieldNode, headNode, beardNode, hairNode, eyesNode, mouthNode, featuresNode,
             racialFeaturesNode, torsoNode, groinNode, upperArmLeftNode, lowerArmLeftNode, handLeftNode,
             handLeftFrontNode, upperArmRightNode, lowerArmRightNode, handRightNode, upperLegLeftNode,
             lowerLegLeftNode, footLeftNode, upperLegRightNode, lowerLegRightNode, footRightNode})
        showNode(n);
    if (setToFloor) setFloorPosition(startingFloorY);
}

// Null nodes are left out, but a node can appear twice: a lost head and a broken helmet both add
// helmetNode.
std::vector<engine::Node*> Gladiator::getLostLimbNodes() const {
    std::vector<engine::Node*> out;
    if (!myGladiatorObject) return out;
    const GladiatorObject& g = *myGladiatorObject;
    auto add = [&out](std::initializer_list<engine::Node*> nodes) {
        for (engine::Node* n : nodes)
            if (n) out.push_back(n);
    };
    // For the head and legs only the armour is listed, while a lost arm brings its body nodes and
    // what it holds as well.
    if (g.lostHead) add({helmetNode});
    if (g.lostShieldArm) {
        add({shoulderguardRightNode, armguardRightNode, gauntletRightNode, shieldNode, upperArmRightNode,
             lowerArmRightNode, handRightNode});
    }
    if (g.lostWeaponArm) {
        add({shoulderguardLeftNode, armguardLeftNode, gauntletLeftNode, weaponNode, upperArmLeftNode,
             lowerArmLeftNode, handLeftNode, handLeftFrontNode});
    }
    if (g.lostFrontLeg) add({bootLeftNode, thighguardLeftNode, shinguardLeftNode});
    if (g.lostBackLeg) add({bootRightNode, thighguardRightNode, shinguardRightNode});
    const InventorySystem* inv = g.myInventory.get();
    auto worn = [](const InventoryItemPtr& item) { return item && item->ID != 0; };
    // An unset armour value reads as 1, so armour counts as broken only when a value is present
    // and has reached 0.
    if (inv && g.currentArmourHead.value_or(1) <= 0 && worn(inv->equippedHelmet)) add({helmetNode});
    if (inv && g.currentArmourTorso.value_or(1) <= 0) {
        if (worn(inv->equippedBreastplate)) add({breastplateNode});
        if (worn(inv->equippedCape)) add({capeNode});
    }
    return out;
}

}  // namespace game
