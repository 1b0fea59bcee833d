// The end of a duel on the winner's actor: the walk to the loser, sparing or slaying it, the
// celebration; and the heckles and talent flashes the panels show.

#include "game/characters/Gladiator.h"

#include "game/battle/ArenaServices.h"
#include "game/characters/GladiatorObject.h"
#include "game/tomes/ExpressionTypes.h"
#include "game/utils/DecimalRounding.h"
#include "game/utils/JEXSoundManager.h"
#include "game/utils/JEXUtils.h"

#include "engine/core/NodeHandle.h"
#include "engine/core/Tween.h"

#include <algorithm>
#include <cmath>

namespace game {

namespace {

using Eyes = ExpressionTypes::eyes;
using Mouth = ExpressionTypes::mouth;
using Emotions = ExpressionTypes::emotions;

// Shake and blood sizes of the knowledge tome.
constexpr int MEDIUM = 2;
constexpr int HUGE_SIZE = 4;

// The legs count as lost through the combined flag or through both single flags.
bool lostBothLegs(const GladiatorObject& g) { return g.lostBothLegs || (g.lostFrontLeg && g.lostBackLeg); }

// Alignment moves unless the loser fell or fled, and never for beating a dummy or a
// simulacrum outside multiplayer.
bool alignmentCounts(const Gladiator& loser, bool multiplayer) {
    if (loser.fellOffChasm || loser.fledBattle || !loser.myGladiatorObject) return false;
    const auto& l = *loser.myGladiatorObject;
    return multiplayer || (!l.isTrainingDummy && !l.isSimulcrum);
}

}  // namespace

// The first rule that fits decides. A winner without a weapon arm facing a legless loser gets 4,
// not 2, because the legs are asked about first. Losing the shield arm only turns a drawn 2 into
// 1; a drawn 3 stays 3.
std::int64_t Gladiator::spareAnimNumber(std::int64_t drawn, const GladiatorObject& winner,
                                        const GladiatorObject& loser) {
    if (lostBothLegs(winner)) return 5;
    if (lostBothLegs(loser)) return 4;
    if (winner.lostWeaponArm) return 2;
    if (winner.lostShieldArm && drawn == 2) return 1;
    return drawn;
}

// Unlike the spare's, every rule here applies in turn to the number the one before left.
std::int64_t Gladiator::slayAnimNumber(std::int64_t drawn, const GladiatorObject& winner, bool arenaHasChasm) {
    std::int64_t num = drawn;
    // With both arms lost, the number becomes 2 here and 1 on the next line.
    if (winner.lostWeaponArm) num = 2;
    if (winner.lostShieldArm && num == 2) num = 1;
    // Missing legs override whatever the arms decided: both gone gives 6, one gone gives 1.
    if (lostBothLegs(winner)) {
        num = 6;
    } else if (winner.lostFrontLeg || winner.lostBackLeg) {
        num = 1;
    }
    // Comes last, so it sees the number the limbs have left: a 5 that survived them becomes 1 when
    // the arena has a chasm.
    if (arenaHasChasm && num == 5) num = 1;
    return num;
}

// Walks up to the enemy if out of melee range. The result is a single true in every case, even
// when the actor vanished on the way, so it says nothing about arrival.
engine::Task<std::vector<bool>> Gladiator::doMoveToEnemy() {
    engine::NodeHandle<Gladiator> self(this);
    ArenaServices* screen = services();
    if (screen && !screen->inMeleeRange()) {
        forcePlayAnim("WalkForward", 0.5, 1, false, true);
        // Time grows with distance within limits: 1200 takes 1.2, 200 would give 0.2 and is raised
        // to 0.5, 5000 is cut to 3.5.
        const double walkTime = std::clamp(screen->gladiatorDistance() * 0.001, 0.5, 3.5);
        screen->focusOnGladiator(this);
        forceApart(20, walkTime);
        // The wait ends 0.25 before the movement does, so the standing pose starts as the walk
        // runs out. The lower limit of 0.5 keeps the wait positive.
        co_await engine::delay(walkTime - 0.25);
        if (!self.get()) co_return std::vector<bool>{true};
        doStanding();
    }
    // Without a walk this is the only wait, so the caller resumes on a later frame in either case.
    co_await engine::nextIdleFrame();
    co_return std::vector<bool>{true};
}

// Spares the loser in timed steps: weapon away, paired animations, signal, weapon back, perhaps a
// celebration. Both actors are held through handles because either may be freed during a wait.
engine::Task<> Gladiator::doSpareEnemy() {
    if (!myGladiatorObject || !myEnemyGladiator || !myEnemyGladiator->myGladiatorObject) co_return;
    engine::NodeHandle<Gladiator> self(this);
    engine::NodeHandle<Gladiator> loser(myEnemyGladiator);
    ArenaServices* screen = services();
    const bool multiplayer = screen && screen->checkIsMultiplayer();
    showWeapon(false);
    if (alignmentCounts(*myEnemyGladiator, multiplayer)) myGladiatorObject->changeAlignment(3);
    // In multiplayer the number comes from diceRoll2 and not from a local draw, so equal rolls
    // give equal scenes. A roll of 57 gives 57 / 20 = 2.85, rounded up to 3.
    const std::int64_t drawn =
        multiplayer ? static_cast<std::int64_t>(std::ceil(static_cast<double>(diceRoll2) / 20.0))
                    : JEXUtils::randomBetween(1, 5);
    // The clamp also catches a roll of 0, which would otherwise ask for animation 0.
    const std::int64_t num = std::clamp<std::int64_t>(
        spareAnimNumber(drawn, *myGladiatorObject, *myEnemyGladiator->myGladiatorObject), 1, 5);
    forceApart(300, 0.3, true);
    co_await engine::delay(0.2);
    if (!self.get() || !loser.get()) co_return;
    forcePlayAnim("WinnerSpare" + std::to_string(num));
    // Winner and loser must use the same number, as the two animations are named in pairs.
    loser.get()->forcePlayAnim("LoserSpare" + std::to_string(num));
    JEXSoundManager::get().playSFX("JumpLand");
    co_await engine::delay(1.0);
    if (!self.get()) co_return;
    if (auto* l = loser.get(); l && l->myGladiatorObject) l->myGladiatorObject->playVocalSound("Grunt", 0);
    // Sent while the scene is still running; the weapon's return and the celebration come after
    // it, so listeners must not take it for the end of the animation.
    spareOrKillComplete.emit();
    co_await engine::delay(1.0);
    if (!self.get()) co_return;
    showWeapon(true);
    co_await engine::delay(1.0);
    if (!self.get()) co_return;
    if (auto* arenaNow = services(); arenaNow && arenaNow->isTagTeamBattle) {
        co_await engine::delay(1.0);
        // The partner's reaction belongs to the team-mate moves.
        co_return;
    }
    if (JEXUtils::coinFlip()) doCelebrate(true);
}

// Slays the loser along the same lines as doSpareEnemy, but lowers the winner's alignment and
// marks the loser's record as a fatality.
engine::Task<> Gladiator::doKillEnemy() {
    if (!myGladiatorObject || !myEnemyGladiator || !myEnemyGladiator->myGladiatorObject) co_return;
    engine::NodeHandle<Gladiator> self(this);
    engine::NodeHandle<Gladiator> loser(myEnemyGladiator);
    ArenaServices* screen = services();
    const bool multiplayer = screen && screen->checkIsMultiplayer();
    if (alignmentCounts(*myEnemyGladiator, multiplayer)) myGladiatorObject->changeAlignment(-3);
    auto& loserRecord = *myEnemyGladiator->myGladiatorObject;
    // The record is marked before the first wait, so the death stands even if an actor is freed
    // and the scene breaks off.
    loserRecord.setFatality();
    loserRecord.doPermadeathActivated();
    forceApart(170, 0.3, true);
    // A roll of 57 gives 57 / 14 = 4.07, rounded up to 5. A roll of 100 would give 8 and is held
    // at 7.
    const std::int64_t drawn =
        multiplayer ? std::min<std::int64_t>(static_cast<std::int64_t>(std::ceil(static_cast<double>(diceRoll2) / 14.0)), 7)
                    : JEXUtils::randomBetween(1, 7);
    const std::int64_t num =
        std::clamp<std::int64_t>(slayAnimNumber(drawn, *myGladiatorObject, screen && screen->hasChasm), 1, 7);
    // The loser's numbers stop at 5, so winner animations 5, 6 and 7 all go with LoserSlain5.
    const std::int64_t loserNum = std::min<std::int64_t>(num, 5);
    co_await engine::delay(0.2);
    if (!self.get() || !loser.get()) co_return;
    showWeapon(true);
    forcePlayAnim("WinnerSlay" + std::to_string(num));
    loser.get()->forcePlayAnim("LoserSlain" + std::to_string(loserNum));
    co_await engine::delay(1.0);
    if (!self.get() || !loser.get()) co_return;
    Gladiator* l = loser.get();
    if (l->myGladiatorObject) l->myGladiatorObject->playVocalSound("Death", 3);
    JEXSoundManager::get().playSFX("BoneCrunch");
    // The laugh and the beheading exclude each other: the head comes off only with animation 4 and
    // when this flip fails.
    if (JEXUtils::coinFlip(0.4)) {
        doFacialExpression(Eyes::CAMERA, Mouth::LAUGH);
    } else if (num == 4) {
        forceApart(80, 0.3);
        // The record is changed first, then the loser's actor is told to show its severed limbs.
        if (l->myGladiatorObject) l->myGladiatorObject->lostHead = true;
        l->doSeveredLimbsShowing();
    }
    if (l->myShadow) l->myShadow->hide();
    if (auto* arenaNow = services()) {
        arenaNow->doBloodSplat(HUGE_SIZE, l, nullptr, true);
        arenaNow->doScreenShake(MEDIUM);
    }
    spareOrKillComplete.emit();
    co_await engine::delay(1.0);
    if (!self.get()) co_return;
    if (auto* arenaNow = services(); !(arenaNow && arenaNow->isTagTeamBattle)) {
        // Celebrates with face and voice only; passing false leaves out the body animation.
        if (JEXUtils::coinFlip()) doCelebrate(false);
    }
}

// Shows a happy face, a cheer or laugh and a talking mouth, then settles on a mood. The
// celebration animation is played only if showAnim is set.
engine::Task<> Gladiator::doCelebrate(bool showAnim) {
    if (!myGladiatorObject) co_return;
    engine::NodeHandle<Gladiator> self(this);
    doEmotion(Emotions::HAPPY);
    myGladiatorObject->playVocalSound(JEXUtils::coinFlip() ? "Laugh" : "Cheer", 0);
    doTalk(2);
    co_await engine::delay(0.3);
    if (!self.get() || !myGladiatorObject) co_return;
    // An alignment of 0 or below turns the joy into an angry face.
    doEmotion(myGladiatorObject->alignmentValue > 0 ? Emotions::HAPPY : Emotions::ANGRY);
    std::int64_t num = JEXUtils::randomBetween(1, 11);
    const bool sonic = myGladiatorObject->myInventory && myGladiatorObject->myInventory->hasSonicWeaponEquipped();
    if (sonic && (num == 3 || num == 10)) num = JEXUtils::randomBetween(1, 9);
    // Without the weapon arm, celebrations 1 and 5 are replaced by 2.
    if (myGladiatorObject->lostWeaponArm && (num == 1 || num == 5)) num = 2;
    if (showAnim) playAnim("Celebrate" + std::to_string(num), 0.5, 1, false, false);
}

void Gladiator::sayTaunt() {
    if (!myGladiatorObject) return;
    if (auto* screen = services()) screen->doPanelSpeechBubble(isPlayer.value_or(false), {myGladiatorObject->tauntQuote});
}

// The taunt bubble appears in any case, while sound and animation need a standing or idle figure,
// so a heckle does not cut off another move. An unknown number shows the bubble alone.
void Gladiator::doHeckle(std::int64_t heckleNum) {
    if (!myGladiatorObject) return;
    sayTaunt();
    if (!isStandingOrIdle()) return;
    auto& sounds = JEXSoundManager::get();
    switch (heckleNum) {
        case 1:
            sounds.playSFX("Chickens");
            playAnim("Provoke");
            break;
        case 2:
            myGladiatorObject->playVocalSound("Laugh", 0);
            playAnim("Taunt");
            break;
        case 3:
            sounds.playSFX("Intimidate");
            playAnim("Intimidate");
            break;
        case 4:
            myGladiatorObject->playVocalSound("Laugh", 0);
            playAnim("Burp");
            break;
        default: break;
    }
}

// The tail is looked up below the groin sprite on each call; a missing groin or tail counts as not
// visible.
bool Gladiator::checkTailIsVisible() const {
    auto* tail = groinNode ? groinNode->getNode<engine::Sprite>("UltratusTail") : nullptr;
    return tail && tail->isVisible();
}

}  // namespace game
