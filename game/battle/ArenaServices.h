#pragma once

// What the fighters and the turn controller ask of the battle screen that holds them. The
// battle screen implements this; headless duels use a plain stand-in. Every service has a
// quiet default, so a stand-in overrides only what it watches.

#include "game/characters/BattleArena.h"

#include <cstdint>
#include <string_view>

namespace game {

class BattleAI;
class Gladiator;

class ArenaServices : public BattleArena {
public:
    // --- the screen's fighters and battle state ---
    Gladiator* heroGladiator = nullptr;
    Gladiator* enemyGladiator = nullptr;
    Gladiator* teamMateHeroGladiator = nullptr;
    Gladiator* teamMateEnemyGladiator = nullptr;
    bool isTagTeamBattle = false;
    bool isStalemate = false;
    bool battleIsOver = false;
    BattleAI* battleAI = nullptr;

    static constexpr double closeRange = 220;
    static constexpr double baseMeleeRange = 370;

    // --- screen services called by the turn controller ---
    virtual void beginRound() {}
    virtual void setupRulesPanel() {}
    virtual void doSpecialArenaDeath(std::string_view /*deathType*/) {}
    virtual void doBattleOver(Gladiator* /*winner*/, Gladiator* /*loser*/) {}
    virtual void doShowHecklePanel(bool /*show*/) {}
    [[nodiscard]] virtual bool checkIsMultiplayer() const { return false; }

    // --- the command bar ---
    [[nodiscard]] virtual bool buttonsShowing() const { return false; }
    [[nodiscard]] virtual bool swipeDetectorShowing() const { return false; }
    // Universal page for the player's active fighter.
    virtual void showCommandBar(bool /*inMelee*/, bool /*isHeroRound*/) {}
    virtual void hideCommandBar() {}
    // The player chose JUMP: the command bar opens its swipe area to aim it.
    virtual void doJumpSwipeDetect() {}

    // --- services called by the fighters ---
    // The fighters' distance against the active fighter's reach (the screen measures it on
    // its camera; this default measures the fighters' own positions).
    [[nodiscard]] virtual double gladiatorDistance() const;
    [[nodiscard]] bool inMeleeRange(double multiplier = 1.0) const;
    virtual void showDice(Gladiator* /*fighter*/, std::int64_t /*roll*/, bool /*gotThrough*/) {}
    virtual void doFightLog(std::string_view /*message*/, Gladiator* /*fighter*/) {}
    virtual void doScreenShake(int /*shakeSize*/) {}
    virtual void doVisualFX(std::int64_t /*effect*/, Gladiator* /*fighter*/, double /*extra*/ = 0) {}
    virtual void doSpiritCutScene(Gladiator* /*fighter*/) {}
    virtual void showDebugInfo(std::string_view /*text*/ = "") {}
};

}  // namespace game
