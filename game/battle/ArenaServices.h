#pragma once

// What the fighters and the turn controller ask of the battle screen that holds them. The
// battle screen implements this; headless duels use a plain stand-in. Every service has a
// quiet default, so a stand-in overrides only what it watches.

#include "engine/core/Math.h"
#include "engine/core/Node.h"
#include "game/characters/BattleArena.h"
#include "game/characters/InventoryItem.h"

#include "game/characters/Vector2D.h"

#include <cstdint>
#include <memory>
#include <string>
#include <optional>
#include <string_view>
#include <vector>

namespace engine {
class Node;
}

namespace game {

class BattleAI;
class Gladiator;
class InventoryItem;
class Skill;
struct ActionParams;

// One damage splat: a number (or a text in its place), the picture kind ("dmg",
// "healingSplat", "essenceSplat"), the damage level (empty for heals and essence), the
// element, a sub-text and the defence roll.
struct DamageSplatInfo {
    double value = 0;
    std::string valueText;
    std::string splatTex = "dmg";
    std::string level;
    std::string element = "physical";
    std::string text;
    std::int64_t diceRoll = 0;
};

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
    bool spikesUp = false;
    BattleAI* battleAI = nullptr;

    static constexpr double closeRange = 220;
    static constexpr double baseMeleeRange = 370;

    // --- screen services called by the turn controller ---
    virtual void beginRound() {}
    virtual void setupRulesPanel() {}
    virtual void doSpecialArenaDeath(std::string_view /*deathType*/) {}
    virtual void doBattleOver(Gladiator* /*winner*/, Gladiator* /*loser*/) {}
    virtual void doShowHecklePanel(bool /*show*/) {}
    // Saves the player's gladiator (the battle screen does; a stand-in does nothing).
    virtual void saveFightersRecord() {}
    [[nodiscard]] virtual bool checkIsMultiplayer() const { return false; }
    // Tells the other player's machine what a fighter did here (online battles only).
    virtual void broadcastBattleAction(std::int64_t /*skillID*/, const ActionParams& /*params*/) {}
    // A draw of the battle's hazards and chances: the shared one in an online battle, so both
    // machines play it alike; a local one otherwise. Whole, both bounds included.
    [[nodiscard]] virtual std::int64_t battleRandomBetween(std::int64_t lo, std::int64_t hi);
    // In an online battle whether the local player won the server's first-turn dice (the
    // outcome of every one of its rolls); none in any other battle.
    [[nodiscard]] virtual std::optional<bool> onlineFirstTurnWon() const { return std::nullopt; }
    // An online round has begun on both fighters.
    virtual void onlineRoundBegun() {}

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
    // Brings a side's partner into the ring.
    virtual void doTagInTeamMate(bool /*heroSide*/, bool /*active*/, bool /*battleStart*/, bool /*fromDeath*/) {}
    virtual void endSpiritCutScene(Gladiator* fighter);
    virtual void showDebugInfo(std::string_view /*text*/ = "") {}
    [[nodiscard]] virtual bool useSilhouettes() const { return false; }
    // The mark on the fighter's mini panel that a chance talent fired.
    virtual void showSpecialBonusProcced(Gladiator* /*fighter*/) {}

    // --- splats on a fighter ---
    virtual void doDamageSplat(Gladiator* /*fighter*/, const DamageSplatInfo& /*splat*/) {}
    virtual void doStatusSplat(Gladiator* /*fighter*/, std::string_view /*statusEffect*/, double /*amt*/ = 0) {}
    virtual void doSpiritSplat(Gladiator* /*fighter*/, double /*tsa*/, double /*csv*/, double /*msv*/,
                               std::string_view /*forceCondition*/ = "") {}

    // --- effects, blood and flying pieces ---
    virtual void doEffect(std::string_view /*effect*/, engine::Vec2 /*position*/, double /*power*/) {}
    virtual void doBloodSplat(int /*size*/, Gladiator* /*fighter*/, engine::Node* /*node*/, bool /*splatter*/) {}
    virtual void createBouncingItem(engine::Node* /*node*/, Gladiator* /*fighter*/, std::string_view /*itemColor*/ = "",
                                    std::string_view /*bloodColor*/ = "") {}

    // --- projectiles ---
    // Throws a projectile from the node at the target. Without real projectiles on screen it
    // lands on the next frame, so the shooter's round still resolves and ends.
    virtual void createProjectile(engine::Node* whichNode, Gladiator* whichGladiator,
                                  std::shared_ptr<InventoryItem> weapon, Gladiator* targetGladiator,
                                  std::shared_ptr<InventoryItem> item = nullptr, std::int64_t skillID = 0);
    // A projectile landed on (or missed) the target: any landing but a thrown item's resolves
    // the shooter's (the target's opponent's) attack and clears its projectile mark.
    virtual void doProjectileHit(Gladiator* whichGladiator, bool hitTarget, bool bounceOnGround,
                                 std::shared_ptr<InventoryItem> item);
    // The player chose a command on the bar.
    virtual void battleButtonPressed(const std::shared_ptr<Skill>& skill);
    virtual void showToolTip(bool /*show*/) {}

    // --- services of the battle's end: deaths, finishers and heckles ---
    // Asks the camera to watch this fighter (at the start of its own round with startOfTurn);
    // the player's camera type may refuse.
    virtual void focusOnGladiator(Gladiator* /*fighter*/, bool /*startOfTurn*/ = false) {}
    // The camera type in force (0 without a camera).
    [[nodiscard]] virtual int cameraTypeInForce() const { return 0; }
    // The camera takes the player's chosen type again and is asked to watch the fighter.
    virtual void returnCameraToDefault(Gladiator* /*focus*/) {}
    // A speech bubble on the player's panel (playerPanel) or on the opponent's.
    virtual void doPanelSpeechBubble(bool /*playerPanel*/, const std::vector<std::string>& /*lines*/) {}

    // --- the floor's bounds and hazards (placed by the screen at set-up) ---
    double arenaLeftX = 240;
    double arenaRightX = 7720;
    bool hasChasm = false;
    bool hasSpikes = false;
    double arenaChasmLeftX = -100000;
    double arenaChasmRightX = 100000;
    std::optional<double> spikesPosLeftX, spikesPosRightX, spikesPosLeftX2, spikesPosRightX2;
    // One tick of the spike clock; a forced tick lowers raised spikes.
    virtual void updateHazardSpikes(bool /*forceDown*/ = false) {}
    // Raised spikes touch the fighter.
    [[nodiscard]] virtual bool checkHitSpikes(Gladiator* /*fighter*/) { return false; }
    // The d20 panel: the first-turn roll, or (false) the player's save at the chasm's edge,
    // whose verdict goes to the player's fighter. Without a panel the save is rolled at once
    // and its verdict given at the end of the frame.
    virtual void doD20BattleDice(std::optional<bool> specialMessage = std::nullopt);
};

}  // namespace game
