/*
 * Supplies the working defaults for a battle screen that shows no projectiles and no dice panel. A
 * projectile skips its flight and lands on the next frame, where the hit either applies a thrown
 * item or resolves the shooter's attack and completes it. The chasm save is rolled at once, but
 * its verdict is normally handed over later, with rollingDice raised in between. Range checks and
 * button presses work on the front fighters and, when there is one, the turn controller.
 */
#include "game/battle/ArenaServices.h"
#include "game/battle/AttackFlow.h"

#include "engine/core/SceneTree.h"
#include "game/battle/BattleAI.h"
#include "game/battle/FirstTurnDice.h"
#include "game/battle/RestAndItems.h"
#include "game/battle/RoundFlow.h"
#include "game/characters/Gladiator.h"
#include "game/characters/GladiatorObject.h"
#include "game/utils/JEXUtils.h"

#include "engine/core/Task.h"

#include <algorithm>
#include <cmath>

namespace game {

namespace {

// Owned by the target, so a landing never reaches a fighter that has gone.
engine::Task<> landNextFrame(Gladiator& target, ArenaServices* screen, std::shared_ptr<InventoryItem> item) {
    // Waiting a frame lets the caller of createProjectile finish its own step before the hit is
    // resolved.
    co_await engine::nextIdleFrame();
    screen->doProjectileHit(&target, true, false, std::move(item));
}

}  // namespace

void ArenaServices::createProjectile(engine::Node* /*whichNode*/, Gladiator* /*whichGladiator*/,
                                     std::shared_ptr<InventoryItem> /*weapon*/, Gladiator* targetGladiator,
                                     std::shared_ptr<InventoryItem> item, std::int64_t /*skillID*/) {
    if (targetGladiator) landNextFrame(*targetGladiator, this, std::move(item));
}

// The fighter passed in is the target; the shooter is found as the target's opponent. Without an
// item the attack is resolved even when hitTarget is false, so that a miss also ends the shooter's
// projectile attack.
void ArenaServices::doProjectileHit(Gladiator* whichGladiator, bool hitTarget, bool /*bounceOnGround*/,
                                    std::shared_ptr<InventoryItem> item) {
    if (!whichGladiator) return;
    if (item) {
        // A thrown item only strikes; the thrower's round goes on by itself.
        if (hitTarget) routines::hitByItem(*whichGladiator);
        return;
    }
    Gladiator* shooter = whichGladiator->myEnemyGladiator;
    if (!shooter) return;
    routines::doNormalAttack(*shooter);
    shooter->doProjectileAttackComplete();
}

// Measures along x only. A missing fighter gives 0, which inMeleeRange then takes as within reach.
double ArenaServices::gladiatorDistance() const {
    if (!heroGladiator || !enemyGladiator) return 0;
    return std::abs(static_cast<double>(heroGladiator->getPosition().x - enemyGladiator->getPosition().x));
}

bool ArenaServices::inMeleeRange(double multiplier) const {
    // Reach counts only once it lifts the sum above the base range: a reach of 100 gives 320,
    // raised to 370, while 200 gives 420. A multiplier of 1.5 would stretch that to 630.
    double meleeRange = closeRange;
    Gladiator* active = battleAI ? battleAI->activeGladiator : heroGladiator;
    if (active && active->myGladiatorObject) meleeRange += active->myGladiatorObject->weaponReach;
    meleeRange = std::max(meleeRange, baseMeleeRange);
    return gladiatorDistance() <= meleeRange * multiplier;
}

void ArenaServices::endSpiritCutScene(Gladiator* fighter) {
    if (fighter) routines::endSpiritCutScene(*fighter);
}

void ArenaServices::battleButtonPressed(const std::shared_ptr<Skill>& skill) {
    if (battleAI && heroGladiator) battleAI->doAction(skill, heroGladiator);
}

// An empty optional differs from false, so both an empty and a true argument return early; only an
// explicit false rolls the save.
void ArenaServices::doD20BattleDice(std::optional<bool> specialMessage) {
    // Only the chasm save is the fighters' to roll; the first-turn dice are the screen's.
    if (specialMessage != false || !heroGladiator || !heroGladiator->myGladiatorObject) return;
    Gladiator* player = heroGladiator;
    const GladiatorObject* opponent =
        enemyGladiator && enemyGladiator->myGladiatorObject ? enemyGladiator->myGladiatorObject.get() : nullptr;
    // With no opponent on the field, the player's own record fills the second place in the roll.
    const DiceNumbers dice = rollSoloDice(*player->myGladiatorObject, opponent ? *opponent : *player->myGladiatorObject, true);
    const std::string verdict(diceResult(dice));
    // The dice count as showing until the verdict is in, so no round ends meanwhile.
    rollingDice = true;
    auto* tree = engine::SceneTree::current();
    if (!tree) {
        rollingDice = false;
        player->doD20BattleDiceComplete(verdict);
        return;
    }
    tree->callDeferred(
        [this, player, verdict] {
            // Lowered before the verdict is delivered, because the verdict may lead to the end of
            // the round, which the mark holds back.
            rollingDice = false;
            player->doD20BattleDiceComplete(verdict);
        },
        player);
}

}  // namespace game

namespace game {

std::int64_t ArenaServices::battleRandomBetween(std::int64_t lo, std::int64_t hi) { return JEXUtils::randomBetween(lo, hi); }

}  // namespace game
