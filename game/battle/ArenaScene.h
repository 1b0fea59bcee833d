#pragma once

// The battle screen: it sets up the arena, the day's rules and hazards, the two fighters and the
// turn controller, plays the intro and starts the first turn, then serves the fighters (effects,
// dice, projectiles, melee range) for the rest of the duel. Fighters reach it as their `arena`.
//
// Node tree (built by buildScene, reached by these names):
//   "ArenaParallax" (the backdrop, rebuilt by setupArena), "Ground" (its hazards under "Hazards"),
//   "Gladiators" ("HeroGladiator", "EnemyGladiator", "TeamMateHeroGladiator",
//   "TeamMateEnemyGladiator", "HeroGladiatorShadow", "EnemyGladiatorShadow"), "Effects"
//   ("EffectsSprite", "Shockwave"), "FXCanvas", "DayNightModulator", "Camera2D", "Light",
//   "AnimationPlayer" ("UIEnter") and "UILayer" (panels, splats, bar, buttons, logo).
//
// Where the other parts of the screen attach (each in a file of its own, so the set-up below
// stays put while they grow):
// - Command bar and fighter panels, ArenaSceneCommandBar.cpp: makeCommandBar and
//   makeFighterPanels build "UILayer/BattleButtons", "UILayer/CharacterMiniPanel" and
//   "UILayer/EnemyCharacterMiniPanel" (plain nodes until their classes exist); the bar's
//   ArenaServices overrides (buttonsShowing, swipeDetectorShowing, showCommandBar,
//   hideCommandBar), setBattleButtonPos, and the panel hooks setupFighterPanels,
//   showFighterPanels, highlightFighterPanel, showDice and showSpecialBonusProcced. The
//   bar's press arrives at battleButtonPressed (ArenaServices).
// - Battle over, spare-or-slay and rewards, ArenaSceneBattleEnd.cpp: makeEndOfBattlePanels
//   builds "UILayer/EndBattlePanel" (the rewards panel) and "UILayer/RetryBattlePanel"; the
//   spare-or-slay panel, the guillotines and the first-blood banner are made per battle.
//   Leaving, the exit buttons and the no-weapon refusal: ArenaSceneLeaving.cpp.
// - Splats and the fight log, ArenaSceneSplats.cpp: makeSplatsAndFightLog builds the four
//   splats ("UILayer/HeroDamageSplat" ...) and "UILayer/FightLog".

#include "game/battle/ArenaServices.h"
#include "game/menus/GameScene.h"
#include "game/net/ServerScreens.h"

#include "engine/core/NodeHandle.h"
#include "engine/core/Task.h"
#include "engine/core/TaskSlot.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class AnimationPlayer;
class Camera2D;
class CanvasLayer;
class Label;
class Node2D;
}  // namespace engine

namespace game {

class ArenaParallax;
class BattleCameraController;
class CorvalonIIILogo;
class D20Dice;
class EndBattlePanel;
class GameData;
class GladiatorObject;
class SpareOrKillPanel;

class ArenaScene : public GameScene, public ArenaServices, public ServerArena {
public:
    static constexpr std::string_view BTN_EXIT = "ButtonExit";
    static constexpr std::string_view BTN_EXIT2 = "ButtonExit2";
    static constexpr std::string_view BTN_FIGHT_SELECTOR = "ButtonFightSelector";
    static constexpr std::string_view BTN_RETRY = "ButtonRetry";
    static constexpr std::string_view BTN_CAMERA = "ButtonCamera";
    static constexpr std::string_view BTN_HECKLE = "ButtonHeckle";
    struct Effects {
        static constexpr std::string_view SHOCKWAVE = "shockwave";
    };
    // The console line and on-screen reason when the opponent's champion record cannot be read.
    static constexpr std::string_view CHAMPION_RECORD_UNREADABLE = "CHAMPION_RECORD_UNREADABLE";

    ArenaScene();
    ~ArenaScene() override;

    // --- fighters and companions (set by setupGladiators) ---
    Gladiator* heroGladiatorShadow = nullptr;
    Gladiator* enemyGladiatorShadow = nullptr;
    engine::NodeHandle<engine::Node> enemyCharacterMiniPanel;
    engine::NodeHandle<engine::Node> heroDamageSplat;
    engine::NodeHandle<engine::Node> enemyDamageSplat;
    engine::NodeHandle<engine::Node> heroStatusSplat;
    engine::NodeHandle<engine::Node> enemyStatusSplat;

    // --- controller, interface and effects ---
    bool battleAIReady = false;
    engine::NodeHandle<engine::Node> battleButtons;
    BattleCameraController* camera = nullptr;
    ArenaParallax* arenaParallax = nullptr;
    engine::Node2D* effectsSprite = nullptr;
    engine::NodeHandle<engine::Node> endBattlePanel;
    engine::NodeHandle<D20Dice> d20BattleDice;
    std::optional<Vector2D> hPos;
    std::int64_t camButtonDelay = 0;
    engine::NodeHandle<engine::Node> bouncingItem;
    engine::NodeHandle<engine::Node> projectile;
    engine::NodeHandle<engine::Node> firstBloodPanel;
    engine::NodeHandle<engine::Node> spareOrKillPanel;
    engine::NodeHandle<engine::Node> spiritCutscene;

    // --- geometry (arena x; the backdrop's markers give the real values). The floor's bounds,
    // the chasm's edges and the spike positions are the services' own fields, which the
    // fighters read. ---
    double gladiatorDistanceX = 1000;
    double startingDistanceX = 350;
    double meleeRange = 1000;

    // --- battle kind and progress ---
    bool isTrainingBattle = false;
    bool isSimulcrumBattle = false;
    bool isSurvivalBattle = false;
    bool botFight = false;
    bool singlePlayerFight = true;
    // hasChasm, hasSpikes and spikesUp are the services' own fields, so the fighters read the
    // same flags.
    std::int64_t spikesCountdown = 8;
    std::int64_t spikesMinTime = 2;
    std::int64_t spikesMaxTime = 12;
    Gladiator* winner = nullptr;
    Gladiator* loser = nullptr;
    std::optional<bool> wasVictorious;
    bool spareSignalConnected = false;
    int starboundBattlePhase = 1;
    bool noWeaponWarningShown = false;
    std::vector<std::string> backupRulesArray;
    // Why the set-up stopped before the fight (a translation key); empty while it goes on.
    std::string setupRefusal;
    // The set-up steps in the order they ran, for the console and the tests.
    std::vector<std::string> setupSteps;

    // --- start sequence ---
    void doGameSceneReady() override;
    void setupArena();
    void setupGladiators();
    void setupBattleAI();
    void setupUI();
    void setupFX();
    void setupCameraOptions(bool init = false);
    void updatePanels() override {}
    // Loads the opponent's champion record when it is an arena champion; false (with a console
    // line and the reason in setupRefusal) when the identifier is out of range or the file
    // cannot be read, leaving the opponent's record as it was.
    bool loadOpponentChampion();

    // --- rules panel and hazards ---
    void setupRulesPanel() override;
    [[nodiscard]] std::string getExtremeWeatherRules() const;
    // The panel's text as setupRulesPanel last built it.
    [[nodiscard]] const std::string& rulesPanelText() const { return rulesText_; }
    void setupHazards();
    void setupHazardChasm();
    void setupHazardSpikes();
    void updateHazardSpikes(bool forceDown = false) override;
    [[nodiscard]] bool checkHitSpikes(Gladiator* fighter) override;

    // --- first-turn dice ---
    void doD20BattleDice(std::optional<bool> specialMessage = std::nullopt) override;
    engine::Task<> doDiceRollComplete(std::string result);

    // --- services for the fighters and the turn controller ---
    void beginRound() override;
    [[nodiscard]] bool checkIsMultiplayer() const override;
    void saveFightersRecord() override { doSaveGladiator(); }
    [[nodiscard]] bool useSilhouettes() const override { return arenaData.useSilhouettes; }
    [[nodiscard]] double gladiatorDistance() const override;
    void doScreenShake(int shakeSize) override;
    void focusOnGladiator(Gladiator* fighter, bool startOfTurn = false) override;
    [[nodiscard]] int cameraTypeInForce() const override;
    void returnCameraToDefault(Gladiator* focus) override;
    void doVisualFX(std::int64_t effect, Gladiator* fighter, double extra = 0) override;
    void doBloodSplat(int shakeSize, Gladiator* fighter, engine::Node* bodyNode, bool splatter) override;
    void doEffect(std::string_view effectName, engine::Vec2 pos, double power) override;
    void doFightLog(std::string_view message, Gladiator* fighter) override;
    void doSpiritCutScene(Gladiator* fighter) override;
    void endSpiritCutScene(Gladiator* fighter) override;
    void createProjectile(engine::Node* bodyNode, Gladiator* shooter, std::shared_ptr<InventoryItem> weapon,
                          Gladiator* target, std::shared_ptr<InventoryItem> thrownItem = nullptr,
                          std::int64_t skillID = 0) override;
    void doProjectileHit(Gladiator* target, bool hit, bool bouncedOnGround,
                         std::shared_ptr<InventoryItem> thrownItem) override;
    void createBouncingItem(engine::Node* bodyNode, Gladiator* fighter, std::string_view itemColor = "",
                            std::string_view bloodColor = "") override;
    void doShowHecklePanel(bool show) override;
    void showToolTip(bool show) override;
    void showDebugInfo(std::string_view text = "") override;
    engine::Task<> doUpdateCameraType();
    void updateLights();

    // --- command bar and fighter panels (ArenaSceneCommandBar.cpp) ---
    [[nodiscard]] bool buttonsShowing() const override;
    [[nodiscard]] bool swipeDetectorShowing() const override;
    void showCommandBar(bool inMelee, bool isHeroRound) override;
    void hideCommandBar() override;
    void doJumpSwipeDetect() override;
    void setBattleButtonPos();
    void setupFighterPanels();
    void showFighterPanels(bool show);
    // Marks the side whose round begins: the player's when heroSide.
    void highlightFighterPanel(bool heroSide);
    void showDice(Gladiator* fighter, std::int64_t roll, bool gotThrough) override;
    void showSpecialBonusProcced(Gladiator* fighter) override;

    // --- splats and the fight log (ArenaSceneSplats.cpp) ---
    void doDamageSplat(Gladiator* fighter, const DamageSplatInfo& splat) override;
    void doStatusSplat(Gladiator* fighter, std::string_view statusEffect, double amt = 0) override;
    void doSpiritSplat(Gladiator* fighter, double tsa, double csv, double msv,
                       std::string_view forceCondition = "") override;
    // Binds each front fighter to its side's damage and status splats.
    void bindSplats();

    // --- the final champion's phases (ArenaSceneStarbound.cpp) ---
    // The final champion's fall before its last phase moves the battle on instead of ending it.
    [[nodiscard]] bool takeFinalChampionFall(Gladiator* fallen);
    engine::Task<> changeStarboundArenaPhase();
    engine::Task<> continueChangeStarboundArenaPhase();
    engine::NodeHandle<engine::Node> moonCutscene;

    // --- tag team (ArenaSceneTagTeam.cpp) ---
    // Places, links and pairs the partners, or hides them outside tag-team battles.
    void setupTeamMates();
    // The set-up's re-binding of both sides, the player's first.
    void startOpeningTagIns();
    // Swaps the side's two records between ring and bench; an active tag ends the round after.
    void doTagInTeamMate(bool isHero, bool isActive, bool startOfBattle, bool fromDeath) override;
    engine::Task<> tagInTeamMate(bool isHero, bool isActive, bool startOfBattle, bool fromDeath);
    // Both partners walk behind their front fighters (every round start of a tag-team battle).
    void updateTeammates();

    // --- online battles (ArenaSceneOnline.cpp) ---
    [[nodiscard]] bool hasWinner() const override { return winner != nullptr; }
    void loadGladiatorRolls(const TurnRolls& rolls) override;
    void doSyncTurnsFromServer() override;
    bool doMultiplayerTurn(std::int64_t skillid, const engine::Json& params) override;
    void doHeckled(const std::string& username, std::int64_t heckleNum) override;
    void doMultiplayerSpareOrKillReceived(bool spare, const FightRecord& winnerRecord,
                                          const FightRecord& loserRecord) override;
    void doOpponentLeft(const FightRecord& newRecord) override;
    void doConnectionLost() override;
    void broadcastBattleAction(std::int64_t skillID, const ActionParams& params) override;
    [[nodiscard]] std::int64_t battleRandomBetween(std::int64_t lo, std::int64_t hi) override;
    [[nodiscard]] std::optional<bool> onlineFirstTurnWon() const override;
    void onlineRoundBegun() override;
    bool applyRelayedAction(std::int64_t skillid, const engine::Json& params);
    // The other player's actions that came before this screen began their round (it runs a
    // little behind the other machine), held until it does.
    std::vector<std::pair<std::int64_t, engine::Json>> pendingRelays;
    static constexpr std::size_t MAX_PENDING_RELAYS = 16;
    // The Heckle button: a heckle drawn, sent and performed by the player's fighter.
    void doSendHeckle();
    // The first-turn dice of an online battle: no panel, the server's numbers, the result 1 s on.
    engine::Task<> doMultiplayerBattleDice();
    // The losing side's wait for the winner's choice, ended by the relay or, when that cannot
    // come (the opponent gone, the connection closed, the watchdog's time), by leaving.
    engine::Task<> waitForSpareOrKill();
    void endSpareOrKillWait();
    // The winner's choice that came before this side's own panel opened.
    std::optional<bool> pendingVerdict;
    void takePendingVerdict();
    // An action's parameters as they travel, and back.
    [[nodiscard]] static engine::Json actionParamsToWire(const ActionParams& params);
    bool waitingForVerdict = false;
    // The battle ended because the opponent left it.
    bool opponentDisconnected = false;
    engine::TaskSlot verdictWaitSlot;
    engine::TaskSlot onlineDiceSlot;

    // --- the battle's end (ArenaSceneBattleEnd.cpp) ---
    void doBattleOver(Gladiator* winnerGladiator, Gladiator* loserGladiator) override;
    // Ends the battle once: the outcome, the choice or its skipping, then the rewards.
    engine::Task<> doBattleOver(Gladiator* winnerGladiator, Gladiator* loserGladiator,
                                bool multiplayerOpponentDisconnected);
    void doSpecialArenaDeath(std::string_view deathType) override;
    void doSpareOrKillPanel();
    // Acts on the first choice only.
    void spareOrKillChosen(bool spared);
    engine::Task<> doContinueBattleOver(bool spared, bool multiplayerOpponentDisconnected = false);
    // How likely the automatic choice spares: 1 or 0 for the fixed rows, else the draw's odds.
    [[nodiscard]] static double spareChance(bool bossRush, const GladiatorObject& winnerRecord,
                                            const GladiatorObject& loserRecord, const GladiatorObject& localPlayer);
    void doPanelSpeechBubble(bool playerPanel, const std::vector<std::string>& lines) override;
    [[nodiscard]] EndBattlePanel* getEndBattlePanel() const;
    [[nodiscard]] SpareOrKillPanel* getSpareOrKillPanel() const;
    engine::NodeHandle<engine::Node> specialDeathPanel1;
    engine::NodeHandle<engine::Node> specialDeathPanel2;
    // The exit buttons are up: the battle's end has run its course.
    bool exitButtonsShown = false;

    // --- leaving (ArenaSceneLeaving.cpp) ---
    struct LeaveFacts {
        bool multiplayerMode = false;
        bool bossRush = false;
        bool playerWon = false;
        bool championBattle = false;
        bool survivalBattle = false;
        bool canLevelUp = false;
        bool playerDead = false;
        bool enforcedSlumber = false;
        // The fight's hours ended the day.
        bool dayOver = false;
        bool gotoFightSelector = false;
    };
    // The next screen; empty for the next survival or boss-rush round.
    [[nodiscard]] static std::string_view leaveRoute(const LeaveFacts& facts);
    engine::Task<> leaveBattle(bool gotoFightSelector = false);
    // The last step of leaving: the save it needs, then the next screen.
    engine::Task<> saveAndLeave();
    void doSpeechBubble(Gladiator* winnerGladiator);
    void checkArenaAchievements();
    void showFightSelectorButton();
    void showRetryBattlePanel();
    void doShowNoWeaponWarning();
    void doCloseNoWeaponBox();

    void onButtonPressed(JEXButton* button, const std::string& bName, const ButtonParams& bParams) override;
    void process(double delta) override;
    void physicsProcess(double delta) override;

    // The turn controller once setupBattleAI has made it.
    [[nodiscard]] BattleAI* getBattleAI() const { return battleAI; }
    [[nodiscard]] engine::Node* uiNode(std::string_view path) const;
    [[nodiscard]] Gladiator* gladiatorNode(std::string_view name) const;

private:
    void buildScene();
    void buildRulesPanel(engine::Node* ui);
    void buildHazardPictures();
    void makeCommandBar(engine::Node* ui);
    void makeFighterPanels(engine::Node* ui);
    void makeEndOfBattlePanels(engine::Node* ui);
    void makeSplatsAndFightLog(engine::Node* ui);
    void setupBattleType();
    engine::Task<> runIntroAndFirstTurn();
    void chooseMusic();
    [[nodiscard]] bool isChampionBattle() const;
    [[nodiscard]] std::vector<std::string>& dayRules() const;
    void placeZone(std::string_view name, double x);
    void setRulesText(const std::string& text, bool show);
    void refuseSetup(std::string_view reasonKey);

    // The steps of leaving, in their order.
    void restoreDayRules(GameData& game) const;
    engine::Task<> spendBattleHours(const GameData& game);
    // Leaving a training or simulacrum fight the opponent has not lost: the opponent wins it.
    engine::Task<> walkOutOfUnlostFight();
    void rejuvenateAfterBattle(GameData& game, const std::shared_ptr<GladiatorObject>& player) const;
    void countWinsAndLosses(const LeaveFacts& facts) const;
    static void awardWinCountAchievements(const GladiatorObject& winnerRecord);
    engine::Task<> routeAfterBattle(GameData& game, std::shared_ptr<GladiatorObject> player, LeaveFacts facts);

    engine::Task<> automaticSpareOrKill();
    void applyStarboundPhaseGear();

    std::string rulesText_;
    std::vector<engine::ScopedConnection> connections_;
    bool battleOverStarted_ = false;
    bool continued_ = false;
    bool leaving_ = false;
    // Set once leaving has done its counting; a retry after a failed save only saves and goes.
    std::string pendingRoute_;
    bool saveBeforeLeaving_ = false;
};

}  // namespace game
