// The end of a duel: the death sequence; on the winner's actor the walk to the loser, sparing
// or slaying it, the celebration; and the heckles the panels show.

#include "game/battle/BattleEnd.h"

#include "game/battle/ArenaServices.h"
#include "game/battle/BattleAI.h"
#include "game/characters/Gladiator.h"
#include "game/characters/GladiatorObject.h"
#include "game/characters/SkillRoutineKit.h"
#include "game/tomes/ExpressionTypes.h"
#include "game/utils/DecimalRounding.h"
#include "game/utils/JEXSoundManager.h"
#include "game/utils/JEXUtils.h"

#include "engine/core/NodeHandle.h"
#include "engine/core/Tween.h"

#include <algorithm>
#include <cmath>

namespace game::routines {

namespace {

using Eyes = ExpressionTypes::eyes;
using Mouth = ExpressionTypes::mouth;
using Emotions = ExpressionTypes::emotions;

// Shake and blood sizes of the knowledge tome.
constexpr int MEDIUM = 2;
constexpr int HUGE_SIZE = 4;

// Either the single flag or both leg flags count, so a fighter whose legs were lost one at a time
// is recognised too.
bool lostBothLegs(const GladiatorObject& g) { return g.lostBothLegs || (g.lostFrontLeg && g.lostBackLeg); }

// Alignment moves unless the loser fell or fled, and never for beating a dummy or a
// simulacrum outside multiplayer.
bool alignmentCounts(const Gladiator& loser, bool multiplayer) {
    if (loser.fellOffChasm || loser.fledBattle || !loser.myGladiatorObject) return false;
    const auto& l = *loser.myGladiatorObject;
    return multiplayer || (!l.isTrainingDummy && !l.isSimulcrum);
}

}  // namespace

// Runs straight through to doBattleOver when no partner can take over; only the tag-in path waits.
// g may be freed during a wait, so here and in the routines below the handle is checked before g
// is used again.
engine::Task<> doDeath(Gladiator& g, std::string animName) {
    if (!g.myGladiatorObject) co_return;
    engine::NodeHandle<Gladiator> self(&g);
    auto& rec = *g.myGladiatorObject;
    if (g.myShadow) {
        g.myShadow->showShield(false);
        if (g.myShadow->capeNode) g.myShadow->capeNode->hide();
    }
    // A fighter that has lost its head, fell into the chasm or is not tagged in dies without a
    // cry.
    if (rec.isTaggedIn && !rec.lostHead && !g.fellOffChasm) rec.playVocalSound("Death", 3);
    g.doEmotion(ExpressionTypes::emotions::DEAD);
    g.playAnim(animName, 0.2, 1, false, false);

    ArenaServices* screen = skillkit::screenOf(g);
    const bool partnerAlive = screen && screen->isTagTeamBattle && g.myTeamMateGladiator &&
                              g.myTeamMateGladiator->myGladiatorObject &&
                              !g.myTeamMateGladiator->myGladiatorObject->checkIsDead();
    // A surrender ends the battle even with a living partner.
    if (!g.surrendered && partnerAlive) {
        // A second death call during the 1.2 s wait finds the flag set and stops, so the partner
        // is tagged in once.
        if (g.tagging) co_return;
        g.tagging = true;
        co_await engine::delay(1.2);
        if (!self.get()) co_return;
        // The tag moves clear the flag.
        if (auto* arenaNow = skillkit::screenOf(g))
            arenaNow->doTagInTeamMate(g.isPlayer.value_or(false), true, false, true);
        co_return;
    }
    if (screen && screen->battleAI) {
        screen->battleAI->hideBattleButtons();
        screen->battleAI->doBattleOver(g.myEnemyGladiator, &g);
    }
}

// The first matching rule decides, so their order matters: with a drawn 2 and both arms lost the
// result is 2, because the weapon arm is tested before the shield arm; with only the shield arm
// lost it is 1.
std::int64_t spareAnimNumber(std::int64_t drawn, const GladiatorObject& winner, const GladiatorObject& loser) {
    if (lostBothLegs(winner)) return 5;
    if (lostBothLegs(loser)) return 4;
    if (winner.lostWeaponArm) return 2;
    if (winner.lostShieldArm && drawn == 2) return 1;
    return drawn;
}

// Unlike the spare's, every rule here applies in turn to the number the one before left.
std::int64_t slayAnimNumber(std::int64_t drawn, const GladiatorObject& winner, bool arenaHasChasm) {
    // A drawn 5 with both arms lost goes to 2 and then to 1; with both legs lost as well it ends
    // at 6. For an unhurt winner in an arena with a chasm, 5 becomes 1.
    std::int64_t num = drawn;
    if (winner.lostWeaponArm) num = 2;
    if (winner.lostShieldArm && num == 2) num = 1;
    // Tested before the single-leg rule, which would also match a fighter whose two leg flags are
    // set.
    if (lostBothLegs(winner)) {
        num = 6;
    } else if (winner.lostFrontLeg || winner.lostBackLeg) {
        num = 1;
    }
    if (arenaHasChasm && num == 5) num = 1;
    return num;
}

engine::Task<std::vector<bool>> doMoveToEnemy(Gladiator& g) {
    engine::NodeHandle<Gladiator> self(&g);
    ArenaServices* screen = skillkit::screenOf(g);
    if (screen && !screen->inMeleeRange()) {
        g.forcePlayAnim("WalkForward", 0.5, 1, false, true);
        // A distance of 1200 gives 1.2 s and a wait of 0.95 s; 4000 is capped at 3.5 s. The lower
        // bound of 0.5 keeps the shortened wait positive.
        const double walkTime = std::clamp(screen->gladiatorDistance() * 0.001, 0.5, 3.5);
        screen->focusOnGladiator(&g);
        g.forceApart(20, walkTime);
        co_await engine::delay(walkTime - 0.25);
        if (!self.get()) co_return std::vector<bool>{true};
        g.doStanding();
    }
    // Reached in melee range as well, so the routine suspends once even without a walk.
    co_await engine::nextIdleFrame();
    co_return std::vector<bool>{true};
}

// The paired animations start after 0.2 s and spareOrKillComplete follows 1 s later, before the
// weapon is shown again and before a celebration.
engine::Task<> doSpareEnemy(Gladiator& g) {
    if (!g.myGladiatorObject || !g.myEnemyGladiator || !g.myEnemyGladiator->myGladiatorObject) co_return;
    engine::NodeHandle<Gladiator> self(&g);
    engine::NodeHandle<Gladiator> loser(g.myEnemyGladiator);
    ArenaServices* screen = skillkit::screenOf(g);
    const bool multiplayer = screen && screen->checkIsMultiplayer();
    g.showWeapon(false);
    if (alignmentCounts(*g.myEnemyGladiator, multiplayer)) g.myGladiatorObject->changeAlignment(3);
    // In multiplayer the number comes from diceRoll2 instead of a local random draw: 45 / 20 =
    // 2.25 rounds up to 3. The cast to double keeps integer division from dropping the fraction
    // before ceil.
    const std::int64_t drawn =
        multiplayer ? static_cast<std::int64_t>(std::ceil(static_cast<double>(g.diceRoll2) / 20.0))
                    : JEXUtils::randomBetween(1, 5);
    // The clamp keeps the animation names within 1 to 5; a roll of 0, for one, would otherwise
    // give 0.
    const std::int64_t num = std::clamp<std::int64_t>(
        spareAnimNumber(drawn, *g.myGladiatorObject, *g.myEnemyGladiator->myGladiatorObject), 1, 5);
    g.forceApart(300, 0.3, true);
    co_await engine::delay(0.2);
    if (!self.get() || !loser.get()) co_return;
    g.forcePlayAnim("WinnerSpare" + std::to_string(num));
    loser.get()->forcePlayAnim("LoserSpare" + std::to_string(num));
    JEXSoundManager::get().playSFX("JumpLand");
    co_await engine::delay(1.0);
    if (!self.get()) co_return;
    // A loser freed by now only drops the grunt; the signal is emitted all the same.
    if (auto* l = loser.get(); l && l->myGladiatorObject) l->myGladiatorObject->playVocalSound("Grunt", 0);
    g.spareOrKillComplete.emit();
    co_await engine::delay(1.0);
    if (!self.get()) co_return;
    g.showWeapon(true);
    co_await engine::delay(1.0);
    if (!self.get()) co_return;
    if (auto* arenaNow = skillkit::screenOf(g); arenaNow && arenaNow->isTagTeamBattle) {
        co_await engine::delay(1.0);
        // The partner's reaction belongs to the team-mate moves.
        co_return;
    }
    // Not awaited, so this routine ends without waiting for the celebration.
    if (JEXUtils::coinFlip()) doCelebrate(g, true);
}

engine::Task<> doKillEnemy(Gladiator& g) {
    if (!g.myGladiatorObject || !g.myEnemyGladiator || !g.myEnemyGladiator->myGladiatorObject) co_return;
    engine::NodeHandle<Gladiator> self(&g);
    engine::NodeHandle<Gladiator> loser(g.myEnemyGladiator);
    ArenaServices* screen = skillkit::screenOf(g);
    const bool multiplayer = screen && screen->checkIsMultiplayer();
    if (alignmentCounts(*g.myEnemyGladiator, multiplayer)) g.myGladiatorObject->changeAlignment(-3);
    auto& loserRecord = *g.myEnemyGladiator->myGladiatorObject;
    // Fatality and permadeath are recorded before the first wait, so a fighter freed during the
    // sequence does not cancel them.
    loserRecord.setFatality();
    loserRecord.doPermadeathActivated();
    g.forceApart(170, 0.3, true);
    // Dividing by 14 spreads the rolls over seven numbers: 50 gives 3.57 and so 4, while 100 gives
    // 7.14, rounds up to 8 and is held to 7.
    const std::int64_t drawn =
        multiplayer
            ? std::min<std::int64_t>(static_cast<std::int64_t>(std::ceil(static_cast<double>(g.diceRoll2) / 14.0)), 7)
            : JEXUtils::randomBetween(1, 7);
    const std::int64_t num =
        std::clamp<std::int64_t>(slayAnimNumber(drawn, *g.myGladiatorObject, screen && screen->hasChasm), 1, 7);
    // The winner's finishers 5, 6 and 7 share the loser's animation 5.
    const std::int64_t loserNum = std::min<std::int64_t>(num, 5);
    co_await engine::delay(0.2);
    if (!self.get() || !loser.get()) co_return;
    g.showWeapon(true);
    g.forcePlayAnim("WinnerSlay" + std::to_string(num));
    loser.get()->forcePlayAnim("LoserSlain" + std::to_string(loserNum));
    co_await engine::delay(1.0);
    if (!self.get() || !loser.get()) co_return;
    Gladiator* l = loser.get();
    if (l->myGladiatorObject) l->myGladiatorObject->playVocalSound("Death", 3);
    JEXSoundManager::get().playSFX("BoneCrunch");
    // Only finisher 4 takes the head, and only when this flip for the laugh has failed.
    if (JEXUtils::coinFlip(0.4)) {
        g.doFacialExpression(Eyes::CAMERA, Mouth::LAUGH);
    } else if (num == 4) {
        g.forceApart(80, 0.3);
        if (l->myGladiatorObject) l->myGladiatorObject->lostHead = true;
        l->doSeveredLimbsShowing();
    }
    if (l->myShadow) l->myShadow->hide();
    if (auto* arenaNow = skillkit::screenOf(g)) {
        arenaNow->doBloodSplat(HUGE_SIZE, l, nullptr, true);
        arenaNow->doScreenShake(MEDIUM);
    }
    g.spareOrKillComplete.emit();
    co_await engine::delay(1.0);
    if (!self.get()) co_return;
    if (auto* arenaNow = skillkit::screenOf(g); !(arenaNow && arenaNow->isTagTeamBattle)) {
        // False leaves out the body animation; voice and expressions still play.
        if (JEXUtils::coinFlip()) doCelebrate(g, false);
    }
}

engine::Task<> doCelebrate(Gladiator& g, bool showAnim) {
    if (!g.myGladiatorObject) co_return;
    engine::NodeHandle<Gladiator> self(&g);
    g.doEmotion(Emotions::HAPPY);
    g.myGladiatorObject->playVocalSound(JEXUtils::coinFlip() ? "Laugh" : "Cheer", 0);
    g.doTalk(2);
    co_await engine::delay(0.3);
    if (!self.get() || !g.myGladiatorObject) co_return;
    // An alignment of exactly 0 gets the angry face.
    g.doEmotion(g.myGladiatorObject->alignmentValue > 0 ? Emotions::HAPPY : Emotions::ANGRY);
    std::int64_t num = JEXUtils::randomBetween(1, 11);
    const bool sonic = g.myGladiatorObject->myInventory && g.myGladiatorObject->myInventory->hasSonicWeaponEquipped();
    if (sonic && (num == 3 || num == 10)) num = JEXUtils::randomBetween(1, 9);
    // Comes after the sonic redraw, so a redrawn 1 or 5 is replaced by 2 as well.
    if (g.myGladiatorObject->lostWeaponArm && (num == 1 || num == 5)) num = 2;
    if (showAnim) g.playAnim("Celebrate" + std::to_string(num), 0.5, 1, false, false);
}

void sayTaunt(Gladiator& g) {
    if (!g.myGladiatorObject) return;
    if (auto* screen = skillkit::screenOf(g))
        screen->doPanelSpeechBubble(g.isPlayer.value_or(false), {g.myGladiatorObject->tauntQuote});
}

// The taunt line is requested even when the fighter is busy; sound and animation need it standing
// or idle. A number outside 1 to 4 gives the line alone.
void doHeckle(Gladiator& g, std::int64_t heckleNum) {
    if (!g.myGladiatorObject) return;
    sayTaunt(g);
    if (!g.isStandingOrIdle()) return;
    auto& sounds = JEXSoundManager::get();
    switch (heckleNum) {
        case 1:
            sounds.playSFX("Chickens");
            g.playAnim("Provoke");
            break;
        case 2:
            g.myGladiatorObject->playVocalSound("Laugh", 0);
            g.playAnim("Taunt");
            break;
        case 3:
            sounds.playSFX("Intimidate");
            g.playAnim("Intimidate");
            break;
        case 4:
            g.myGladiatorObject->playVocalSound("Laugh", 0);
            g.playAnim("Burp");
            break;
        default: break;
    }
}

}  // namespace game::routines
