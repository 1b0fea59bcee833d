// The final champion's battle in up to four phases: the champion falls, heals and leaps away,
// taunts, the moon cut-scene plays (before phases 2 and 3), and the battle resumes on a rebuilt
// arena with the champion re-armed, the player acting first.

#include "game/battle/ArenaScene.h"

#include "game/battle/BattleAI.h"
#include "game/battle/StarboundPhase.h"
#include "game/battle/TagTeamMoves.h"
#include "game/characters/Gladiator.h"
#include "game/characters/GladiatorObject.h"
#include "game/characters/InventorySystem.h"
#include "game/globals/GameData.h"
#include "game/globals/GlobalVars.h"
#include "game/globals/SignalManager.h"
#include "game/misc/MoonCutscene.h"
#include "game/tomes/GameDifficulties.h"
#include "game/tomes/ItemTypes.h"

#include "engine/core/Log.h"
#include "engine/core/NodeHandle.h"
#include "engine/core/Translation.h"

namespace game {

namespace {

// The counter stops here. A fall at phase 3 still moves the battle on to phase 4, while a fall at
// phase 4 is refused by takeFinalChampionFall and counts as an ordinary defeat.
constexpr int LAST_PHASE = 4;
constexpr int STARBOUND_BLADE_1_HAND = 10709;
constexpr const char* PHASE_THREE_SKIN = "ff2a00";

// A missing fighter or record counts as not dead, so callers need no null check of their own.
bool recordDead(const Gladiator* g) { return g && g->myGladiatorObject && g->myGladiatorObject->checkIsDead(); }

}  // namespace

// Returns true when the fall has been turned into a phase change, and false with nothing altered
// when it is an ordinary fall. Only the enemy front fighter qualifies, and only while the phase
// counter is below the last phase.
bool ArenaScene::takeFinalChampionFall(Gladiator* fallen) {
    if (!fallen || fallen != enemyGladiator || !fallen->myGladiatorObject) return false;
    if (!fallen->myGladiatorObject->checkIsUltratusOmega() || starboundBattlePhase >= LAST_PHASE) return false;
    // Both down at once ends the battle as any other.
    if (recordDead(heroGladiator)) return false;
    // Held as over while the phase changes, so nobody acts.
    battleIsOver = true;
    for (Gladiator* g : {heroGladiator, enemyGladiator})
        if (g) g->battleOver = true;
    // The task is not awaited, so true is returned without waiting for the change to finish. The
    // over marks set above stay up until continueChangeStarboundArenaPhase clears them.
    changeStarboundArenaPhase();
    return true;
}

engine::Task<> ArenaScene::changeStarboundArenaPhase() {
    // The screen can be freed during any of the waits below, so the handle is tested after each
    // one before a member is touched.
    engine::NodeHandle<ArenaScene> self(this);
    if (!heroGladiator || !enemyGladiator) co_return;
    hideCharacterMiniPanel();
    routines::doStarboundGladiatorFallen(*enemyGladiator);
    if (battleAI) battleAI->gladiatorsFaceEachOther();
    if (starboundBattlePhase < LAST_PHASE) {
        // The two are made to face each other first, so this flip leaves the champion turned away
        // from the player.
        enemyGladiator->flipDirection();
        ++starboundBattlePhase;
    }
    hideCommandBar();
    // A fall in phase 3 has just made the counter 4, so there is no taunt, cut-scene, healing or
    // rebuild, and the battle resumes directly.
    if (starboundBattlePhase >= LAST_PHASE) {
        continueChangeStarboundArenaPhase();
        co_return;
    }
    SignalManager::get().doBattleResume.emit();
    // The counter is already advanced, so the text key lags it by one: entering phase 2 uses the
    // key ending in 1, and entering phase 3 the one ending in 2.
    doPanelSpeechBubble(false, {engine::tr("THE_STARBOUND_GLADIATOR_ANGRY_" + std::to_string(starboundBattlePhase - 1))});
    co_await engine::delay(3.5);
    if (!self.get()) co_return;
    GameData* game = currentGame();
    if (!game) co_return;
    if (engine::Node* ui = getUILayer()) {
        auto* scene = ui->addChild(std::make_unique<MoonCutscene>());
        moonCutscene = engine::NodeHandle<engine::Node>(scene);
        // The callback holds a handle instead of the bare pointer, so a cut-scene that finishes
        // after the screen has gone does nothing.
        const auto continuePhaseChange = [screen = engine::NodeHandle<ArenaScene>(this)] {
            if (ArenaScene* arena = screen.get()) arena->continueChangeStarboundArenaPhase();
        };
        // The first argument is true on entering phase 2 and false on entering phase 3. The call
        // is not awaited: the code below goes on after 1.2 seconds whether or not the scene has
        // ended.
        scene->doCutScene(starboundBattlePhase == 2, continuePhaseChange, game->myGladiatorObject,
                          game->enemyGladiatorObject);
    } else {
        // With no interface layer there is no cut-scene to call back, so the battle has to be
        // resumed from here.
        continueChangeStarboundArenaPhase();
    }
    co_await engine::delay(1.2);
    if (!self.get()) co_return;
    game = currentGame();
    if (!game) co_return;
    if (GameDifficulties::getGameDifficultyMod(game->bossDifficultyLevel) <= 1.0 && game->myGladiatorObject)
        game->myGladiatorObject->doRejuvinate();
    setupArena();
}

// Reads the phase counter after it was advanced, so the gear belongs to the phase about to start.
// Phase 4 matches neither branch and keeps what phase 3 left.
void ArenaScene::applyStarboundPhaseGear() {
    GladiatorObject* champion = enemyGladiator ? enemyGladiator->myGladiatorObject.get() : nullptr;
    if (!champion || !champion->myInventory) return;
    InventorySystem& inventory = *champion->myInventory;
    if (starboundBattlePhase == 2) {
        inventory.unequipWeapon(true);
        inventory.unequipWeapon(false);
        inventory.equipWeaponByID(ItemTypes::NOVA_CANNON, false);
    } else if (starboundBattlePhase == 3) {
        champion->customSkinColorHex = std::string(PHASE_THREE_SKIN);
        inventory.addItemToInventoryByID(STARBOUND_BLADE_1_HAND, 0, 0, false);
        inventory.addItemToInventoryByID(STARBOUND_BLADE_1_HAND, 0, 0, true);
        inventory.equipWeaponByID(STARBOUND_BLADE_1_HAND, true);
    }
}

// Reached from the cut-scene's callback, or directly when there is no cut-scene. The waits add up
// to 0.2 + 0.5 + 0.5 = 1.2 seconds before the first round begins.
engine::Task<> ArenaScene::continueChangeStarboundArenaPhase() {
    engine::NodeHandle<ArenaScene> self(this);
    co_await engine::delay(0.2);
    if (!self.get() || !heroGladiator || !enemyGladiator) co_return;
    // Half of the right bound: with the default 7720 the player stands at 3860 and the champion
    // startingDistanceX further right. Heights are left as they were.
    const float x = static_cast<float>(arenaRightX / 2);
    heroGladiator->setPosition({x, heroGladiator->getPosition().y});
    enemyGladiator->setPosition({static_cast<float>(x + startingDistanceX), enemyGladiator->getPosition().y});
    for (auto [shadow, owner] : {std::pair{heroGladiatorShadow, heroGladiator}, std::pair{enemyGladiatorShadow, enemyGladiator}})
        if (shadow) shadow->setPosition({owner->getPosition().x, shadow->getPosition().y});
    applyStarboundPhaseGear();
    showCharacterMiniPanel();
    // Each drops back in as a fighter tags in: weapon and shield out, and the ground shakes.
    routines::doTagIn(*enemyGladiator, true);
    co_await engine::delay(0.5);
    if (!self.get() || !heroGladiator) co_return;
    routines::doTagIn(*heroGladiator, true);
    co_await engine::delay(0.5);
    if (!self.get() || !battleAI || !heroGladiator || !enemyGladiator) co_return;
    battleAI->gladiatorsFaceEachOther();
    // Everything that held the battle still is released before beginRound, which would otherwise
    // start a round with the fighters still marked as finished.
    if (GameData* game = currentGame()) game->inCombat = true;
    battleAI->battleInProgress = true;
    battleAI->waitingForNextTurn = false;
    battleAI->processingRound = false;
    for (Gladiator* g : {heroGladiator, enemyGladiator}) g->battleOver = false;
    battleIsOver = false;
    battleAI->isHeroRound = false;
    // The round start flips the side: the player acts first.
    battleAI->beginRound();
}

}  // namespace game
