// The arena's side of a tag-team battle: the partners' places at set-up, the swap of a side's two
// records between ring and bench, and the partners' following at every round start.

#include "game/battle/ArenaScene.h"
#include "game/battle/Healing.h"

#include "game/battle/BattleAI.h"
#include "game/battle/RoundFlow.h"
#include "game/battle/TagTeamMoves.h"
#include "game/characters/Gladiator.h"
#include "game/characters/GladiatorObject.h"
#include "game/characters/SkillSystem.h"
#include "game/globals/GameData.h"
#include "game/globals/GlobalVars.h"
#include "game/panels/BattleButtons.h"
#include "game/panels/CharacterMiniPanel.h"
#include "game/panels/TeamMatePanel.h"
#include "game/tomes/TomeOfSkills.h"

#include "engine/core/Log.h"
#include "engine/core/NodeHandle.h"

#include <tuple>

namespace game {

namespace {

// Horizontal gap between a partner and its front fighter, on the side away from the opponent.
constexpr float PARTNER_BEHIND = 250;
// Subtracted from the front fighter's y, which puts the partner higher on the screen.
constexpr float PARTNER_ABOVE = 60;

}  // namespace

// Expects the current game, both front fighters and both partner nodes to exist, as it uses them
// without a check. It either readies both partners or turns the battle into a plain duel; there is
// no state with a single partner.
void ArenaScene::setupTeamMates() {
    GameData* game = currentGame();
    Gladiator* heroPartner = gladiatorNode("TeamMateHeroGladiator");
    Gladiator* enemyPartner = gladiatorNode("TeamMateEnemyGladiator");
    const bool partnersReady = isTagTeamBattle && game->teamMateMyGladiatorObject && game->teamMateEnemyGladiatorObject;
    if (!partnersReady) {
        if (isTagTeamBattle) engine::log("A tag-team battle without both partners is fought one against one.");
        // Clearing the flag also silences startOpeningTagIns and updateTeammates, which test it
        // first.
        isTagTeamBattle = false;
        for (Gladiator* partner : {heroPartner, enemyPartner}) {
            if (game->zeroGladiatorObject) partner->skinGladiator(game->zeroGladiatorObject);
            partner->hide();
        }
        heroGladiator->setTaggedIn(true);
        enemyGladiator->setTaggedIn(true);
        heroPartner->setTaggedIn(false);
        enemyPartner->setTaggedIn(false);
        // With no partner pointers, a stray tagInTeamMate call returns before it changes anything.
        teamMateHeroGladiator = nullptr;
        teamMateEnemyGladiator = nullptr;
        return;
    }
    teamMateHeroGladiator = heroPartner;
    teamMateEnemyGladiator = enemyPartner;
    auto heroRecord = game->teamMateMyGladiatorObject;
    auto enemyRecord = game->teamMateEnemyGladiatorObject;
    // Must come before the loop, which copies the record's isPlayer to the fighter node.
    heroRecord->setIsPlayer(true);
    enemyRecord->doRejuvinate();
    heroPartner->skinGladiator(heroRecord, true);
    enemyPartner->skinGladiator(enemyRecord, true);
    for (auto [partner, front, opponent, facing] :
         {std::tuple{heroPartner, heroGladiator, enemyGladiator, GladiatorObject::facing.RIGHT},
          std::tuple{enemyPartner, enemyGladiator, heroGladiator, GladiatorObject::facing.LEFT}}) {
        // With both fronts at y 500, a player at x 1000 gets a partner at 750, 440, and an enemy
        // at x 1600 gets one at 1850, 440.
        const engine::Vec2 at = front->getPosition();
        const float behind = partner == heroPartner ? -PARTNER_BEHIND : PARTNER_BEHIND;
        partner->setPosition({at.x + behind, at.y - PARTNER_ABOVE});
        partner->arena = this;
        partner->myEnemyGladiator = opponent;
        partner->isPlayer = partner->myGladiatorObject->isPlayer;
        if (partner->myGladiatorObject->mySkills)
            partner->currentSkill = partner->myGladiatorObject->mySkills->getSkill(TomeOfSkills::skills::NO_SKILL);
        routines::doPreRolls(*partner);
        partner->myGladiatorObject->setDirection(facing);
        partner->scaleGladiator();
        // Partners have no splats of their own and share the front fighter's. If those are not
        // bound yet the pointers stay null, and splatOf falls back to the side's splats.
        partner->myDamageSplat = front->myDamageSplat;
        partner->myStatusSplat = front->myStatusSplat;
        partner->setTeammate(front);
        front->setTeammate(partner);
        partner->myGladiatorObject->setupStartBattleFavourites();
        partner->show();
    }
    heroRecord->doFullHeal();
    // A tag chosen on the bar is an active one outside the opening, so it plays the tag moves and
    // uses up the round.
    if (auto* bar = dynamic_cast<BattleButtons*>(battleButtons.get()))
        bar->doTagInTeamMate.connect(this, [this](bool heroSide) { doTagInTeamMate(heroSide, true, false, false); });
}

// Both swaps are passive and marked as the opening, so they skip the jumps and report no round as
// complete.
void ArenaScene::startOpeningTagIns() {
    if (!isTagTeamBattle) return;
    doTagInTeamMate(true, false, true, false);
    doTagInTeamMate(false, false, true, false);
}

void ArenaScene::doTagInTeamMate(bool isHero, bool isActive, bool startOfBattle, bool fromDeath) {
    // Each side's swap runs on its own; the caller does not wait for it.
    tagInTeamMate(isHero, isActive, startOfBattle, fromDeath);
}

// Swaps the records, not the nodes: the front node takes whichever record comes into the ring and
// the back node takes the other. Pointers to heroGladiator and enemyGladiator therefore stay valid
// through a tag, though the character behind them changes.
engine::Task<> ArenaScene::tagInTeamMate(bool isHero, bool isActive, bool startOfBattle, bool /*fromDeath*/) {
    GameData* game = currentGame();
    Gladiator* front = isHero ? heroGladiator : enemyGladiator;
    Gladiator* back = isHero ? teamMateHeroGladiator : teamMateEnemyGladiator;
    if (!game || !front || !back) co_return;
    engine::NodeHandle<ArenaScene> self(this);
    Gladiator* shadow = isHero ? heroGladiatorShadow : enemyGladiatorShadow;
    if (isActive && !startOfBattle) {
        routines::doTagOut(*front, true);
        routines::doTagOut(*back, false);
    }
    co_await engine::delay(1.2);
    if (!self.get() || !(game = currentGame())) co_return;
    // Fetched only after the wait, so the swap works on the records as they are now.
    auto main = isHero ? game->myGladiatorObject : game->enemyGladiatorObject;
    auto partner = isHero ? game->teamMateMyGladiatorObject : game->teamMateEnemyGladiatorObject;
    if (!main || !partner) co_return;
    // The main record's mark decides the direction. If main is in the ring, the partner comes in
    // and main goes to the bench; if main is on the bench, the reverse happens.
    const bool mainComesIn = !main->isTaggedIn;
    // These refer to the two shared pointers held by this coroutine, so they remain valid across
    // the later waits.
    const auto& inRing = mainComesIn ? main : partner;
    const auto& onBench = mainComesIn ? partner : main;
    front->skinGladiator(inRing, true);
    if (shadow) shadow->skinGladiator(inRing, true);
    back->skinGladiator(onBench, true);
    // Marked after the records have changed places, so that the marks go with the new occupants.
    front->setTaggedIn(true);
    back->setTaggedIn(false);
    if (auto* panel = dynamic_cast<CharacterMiniPanel*>(isHero ? characterMiniPanel.get() : enemyCharacterMiniPanel.get())) {
        panel->setup_panel(inRing);
        if (TeamMatePanel* mate = panel->getTeamMatePanel()) mate->setupPanel(onBench, true);
    }
    if (!startOfBattle) {
        // The fighter that jumps in first lands first.
        if (mainComesIn) {
            routines::doTagIn(*front, true);
            routines::doTagIn(*back, false);
        } else {
            routines::doTagIn(*back, false);
            routines::doTagIn(*front, true);
        }
    }
    routines::restoreDefaultColour(*front);
    routines::restoreDefaultColour(*back);
    // Only the player has a command bar. It is set up for the fighter now in the ring, while the
    // switch button names the one on the bench, whom the next tag would bring in.
    if (isHero) {
        if (auto* bar = dynamic_cast<BattleButtons*>(battleButtons.get())) {
            bar->setupGladiatorObject(inRing);
            bar->setupButtonSwitch(onBench->characterName);
        }
    }
    co_await engine::delay(0.5);
    if (!self.get()) co_return;
    if (battleAI) battleAI->gladiatorsFaceEachOther();
    // A passive swap ends here, since it was not a fighter's move and must not end a round.
    if (!isActive) co_return;
    co_await engine::delay(1.5);
    // The battle may have been decided during the wait, in which case no round is left to report.
    if (!self.get() || battleIsOver) co_return;
    if (isHero) {
        routines::doRoundComplete(*heroGladiator);
        co_return;
    }
    // The computer's own front fighter ended its round when it chose to tag; a report now would
    // end the player's round instead, so it is made only while the opponent's round still runs
    // (as after a death in the opponent's round).
    if (battleAI && battleAI->isHeroRound) co_return;
    // The round marks are cleared first, so that marks left from an earlier round do not stand
    // when this one is reported.
    teamMateEnemyGladiator->roundCompleteFlag = false;
    teamMateEnemyGladiator->processingRoundComplete = false;
    routines::doRoundComplete(*teamMateEnemyGladiator);
}

// Does nothing in a duel, including a tag-team battle that setupTeamMates turned into one.
void ArenaScene::updateTeammates() {
    if (!isTagTeamBattle) return;
    for (Gladiator* partner : {teamMateHeroGladiator, teamMateEnemyGladiator})
        if (partner) routines::doFollowTeamMate(*partner);
}

}  // namespace game
