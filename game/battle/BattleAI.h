#pragma once

// The turn controller of one duel: whose round it is, the start of each round on both
// fighters, the wait until the round is over and both fighters stand still, the time limit,
// the player's command bar and the frame watchdogs that keep a stalled battle moving. It holds
// no combat rules; the fighters act and report their round's end through roundComplete.
// In an online battle each round's end is reported to the game server, and the next round waits
// for its turn sync; a silent opponent or server makes the local player the winner.

#include "engine/core/Node.h"
#include "engine/core/Signal.h"
#include "engine/core/Task.h"
#include "game/characters/Vector2D.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

class ArenaServices;
class Gladiator;
class GladiatorObject;
class Skill;

class BattleAI : public engine::Node {
public:
    BattleAI();
    ~BattleAI() override;

    ArenaServices* arena = nullptr;
    Gladiator* heroGladiator = nullptr;
    Gladiator* enemyGladiator = nullptr;
    std::shared_ptr<GladiatorObject> heroGladiatorObject;
    std::shared_ptr<GladiatorObject> enemyGladiatorObject;
    Gladiator* heroGladiatorShadow = nullptr;
    Gladiator* enemyGladiatorShadow = nullptr;
    Gladiator* activeGladiator = nullptr;
    Gladiator* passiveGladiator = nullptr;

    bool isHeroRound = true;
    std::int64_t turnsPassed = 0;
    bool heroRoundComplete = false;
    bool enemyRoundComplete = false;
    bool wasActiveGladiator = false;
    bool battleInProgress = false;
    bool waitingForNextTurn = false;
    bool processingRound = false;
    bool beginningTurn = false;
    std::int64_t roundDelay = 0;
    std::int64_t forceNextTurnCounter = 0;
    std::int64_t megaForceNextTurnCounter = 0;
    std::int64_t megaForceNextTurnCounterMax = 400;
    // Drawn frames the classic camera has followed the opponent in the player's round.
    std::int64_t forceHeroCamera = 0;
    std::optional<std::int64_t> turnsRemaining;
    std::int64_t heckleCoolDown = 0;
    // The online watchdog: frames without the local command bar, its limit, and whether it (or
    // the fair-play test) has already made the local player the winner.
    std::int64_t forceVCounter = 0;
    std::int64_t forceVCounterMax = 1600;
    bool forceVictory = false;
    // The round's end has gone to the server; the next round waits for its turn sync.
    bool waitingForServer = false;
    // No round is under way: before the first, and from a turn sync until the next one starts.
    bool betweenRounds = true;
    // The round's shared d100, drawn afresh at every round start.
    std::int64_t commonRoll = 1;
    // Times the stall watchdog has forced a new turn (read by tests and the duel runner).
    std::int64_t watchdogFirings = 0;

    // The day's rules the time limit is read from: the current game's at setup.
    std::vector<std::string> dayRules;

    void setup(ArenaServices* arenaScreen);
    engine::Task<> beginBattle(std::string result);
    void beginTurn();
    void beginRound();
    void endRound(bool isActive);
    void doPrepareNextTurn(bool wasForced = false);
    // The server's turn sync has come (its rolls are loaded): the next round 0.3 s later.
    void doSyncTurnsFromServer();
    void gladiatorsFaceEachOther();
    void showBattleButtons();
    void hideBattleButtons();
    [[nodiscard]] bool checkForBadStatuses();
    void doAction(const std::shared_ptr<Skill>& skill, Gladiator* gladiator);
    void doJumpSwipeComplete(Vector2D direction, double speed);
    // The jump a finished swipe asks for: turned to the fighter's facing, climbing at least
    // as steeply as -0.8, and a slow swipe made a standard jump.
    struct SwipedJump {
        Vector2D direction;
        double speed;
    };
    [[nodiscard]] static SwipedJump jumpFromSwipe(Vector2D direction, double speed, bool facingLeft);
    void doBattleOver(Gladiator* winner, Gladiator* loser);
    void updateBattleAI() {}
    // The classic camera correction of the per-frame update.
    void updateClassicCamera();

    void process(double delta) override;

    // The time-limit rule among these rules: turns at the start and the death at expiry.
    struct TimeLimit {
        std::int64_t turns;
        std::string_view deathType;
    };
    [[nodiscard]] static std::optional<TimeLimit> timeLimitOf(const std::vector<std::string>& rules);

private:
    void readGladiators();
    void startNextRoundOrTurn();
    [[nodiscard]] bool online() const;
    engine::Task<> syncLater();
    void winByDefault();

};

}  // namespace game
