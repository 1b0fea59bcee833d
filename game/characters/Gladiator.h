#pragma once

// The on-screen fighter: a bone skeleton carrying one sprite per body part and per piece of
// equipment, posed by the rig's animation player, with its face, particles and shadow
// instance. The same node serves in battle and as every portrait and menu figure; a screen
// makes it with makeGladiator() (the node tree below), sets the screen settings, adds it to
// the tree and then binds a record with skinGladiator().
//
// Node tree (paths from the actor, looked up literally): "Skeleton" (its scale gives size and
// facing) with "Skeleton/AnimationPlayer" and the bones "bone_pants/bone_torso/bone_head"…;
// "AnimationPlayer" ("ReadyToInit", "FadeOut"), "AnimationPlayerAutomaton" ("Detonating"),
// "Avatar/Shield", "CircularShadow", "Particles/ParticlesEyeFireA|B|Bubbles",
// "TrainingDummy", "Tween".

#include "engine/anim/AnimationPlayer.h"
#include "engine/anim/Skeleton.h"
#include "engine/core/NodeHandle.h"
#include "engine/core/Signal.h"
#include "engine/core/Task.h"
#include "engine/render/Node2D.h"
#include "engine/render/Particles.h"
#include "engine/render/Sprite.h"
#include "game/characters/GladiatorOnHit.h"
#include "game/characters/BattleArena.h"
#include "game/characters/Skill.h"
#include "game/characters/Vector2D.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace game {

class ArenaServices;
class GladiatorObject;
class InventoryItem;

// What a fighter's action carries: the chosen skill, or a jump's direction and speed.
struct ActionParams {
    std::shared_ptr<Skill> skill;
    Vector2D direction;
    double speed = 0;
};

class Gladiator : public engine::Node2D {
public:
    // Champions the rig treats specially (ids of the champion table).
    static constexpr std::int64_t THE_YETI_PROJECT = 8;
    static constexpr std::int64_t BLADETRON = 15;
    static constexpr std::int64_t PLATOS = 19;
    static constexpr std::int64_t FALLEN_EMPEROR_ANTARES = 25;
    static constexpr std::int64_t ULTRATUS_OMEGA = 26;

    Gladiator();
    ~Gladiator() override;

    // --- signals ---
    engine::Signal<bool> roundComplete;  // isActiveGladiator when the round ended
    engine::Signal<bool> d20Complete;    // false when the battle dice said "BAD"
    engine::Signal<> spareOrKillComplete;

    // --- settings the holding screen sets ---
    bool isPortrait = false;
    bool useCircularShadow = true;
    std::string startingAnimName;
    bool hideWeapons = false;

    // --- bound objects and references ---
    std::shared_ptr<GladiatorObject> myGladiatorObject;
    std::optional<bool> isPlayer;
    engine::AnimationPlayer* animationPlayer = nullptr;
    bool isShadow = false;
    Gladiator* myShadow = nullptr;  // a sibling node the screen owns
    BattleArena* arena = nullptr;  // none outside battle
    Gladiator* myEnemyGladiator = nullptr;
    Gladiator* myTeamMateGladiator = nullptr;
    engine::Node* myDamageSplat = nullptr;
    engine::Node* myStatusSplat = nullptr;
    engine::Particles* particlesEyeFireA = nullptr;
    engine::Particles* particlesEyeFireB = nullptr;
    engine::Particles* particlesBubbles = nullptr;
    std::string EssenceOrb;  // the essence-orb scene's name, made when the orb is raised
    engine::NodeHandle<engine::Node> essenceOrb;

    // --- body sprites, bound by skinGladiator ---
    engine::Sprite* headNode = nullptr;
    engine::Sprite* beardNode = nullptr;
    engine::Sprite* hairNode = nullptr;
    engine::Sprite* eyesNode = nullptr;
    engine::Sprite* mouthNode = nullptr;
    engine::Sprite* featuresNode = nullptr;
    engine::Sprite* racialFeaturesNode = nullptr;
    engine::Sprite* torsoNode = nullptr;
    engine::Sprite* groinNode = nullptr;
    engine::Sprite* upperArmLeftNode = nullptr;
    engine::Sprite* lowerArmLeftNode = nullptr;
    engine::Sprite* handLeftNode = nullptr;
    engine::Sprite* handLeftFrontNode = nullptr;
    engine::Sprite* upperArmRightNode = nullptr;
    engine::Sprite* lowerArmRightNode = nullptr;
    engine::Sprite* handRightNode = nullptr;
    engine::Sprite* upperLegLeftNode = nullptr;
    engine::Sprite* lowerLegLeftNode = nullptr;
    engine::Sprite* footLeftNode = nullptr;
    engine::Sprite* upperLegRightNode = nullptr;
    engine::Sprite* lowerLegRightNode = nullptr;
    engine::Sprite* footRightNode = nullptr;

    // --- equipment sprites, bound by updateArmour ---
    engine::Sprite* shieldNode = nullptr;
    engine::Sprite* weaponNode = nullptr;
    engine::Sprite* weaponAltNode = nullptr;
    engine::Sprite* helmetNode = nullptr;
    engine::Sprite* breastplateNode = nullptr;
    engine::Sprite* pantsNode = nullptr;
    engine::Sprite* tabardNode = nullptr;
    engine::Sprite* shoulderguardLeftNode = nullptr;
    engine::Sprite* shoulderguardRightNode = nullptr;
    engine::Sprite* armguardLeftNode = nullptr;
    engine::Sprite* armguardRightNode = nullptr;
    engine::Sprite* gauntletLeftNode = nullptr;
    engine::Sprite* gauntletRightNode = nullptr;
    engine::Sprite* thighguardLeftNode = nullptr;
    engine::Sprite* thighguardRightNode = nullptr;
    engine::Sprite* shinguardLeftNode = nullptr;
    engine::Sprite* shinguardRightNode = nullptr;
    engine::Sprite* bootLeftNode = nullptr;
    engine::Sprite* bootRightNode = nullptr;
    engine::Sprite* capeNode = nullptr;

    // --- rig, portrait and face state ---
    std::string currentAnimName = "Default";
    std::optional<int> oldWeaponNodeZIndex;
    bool portraitAngleAssigned = false;
    double startYPos = 0;
    bool signalsConnected = false;
    bool allowEyes = true;
    std::int64_t nextBlink = 100;
    std::int64_t blinking = 0;
    std::int64_t nextFaceCounter = 0;
    bool heartAttack = false;

    // --- round and action state ---
    bool isActiveGladiator = false;
    bool roundCompleteFlag = false;  // the field the round's end guards itself with
    bool processingRoundComplete = false;
    std::shared_ptr<Skill> currentSkill;
    OnHit nextFunctionAfterAttack = nullptr;  // the routine's own on-hit effect, if any
    std::optional<std::string> attackArea;
    std::optional<bool> lastAttackDefended;
    bool shieldBlockedAttack = false;
    std::optional<std::string> damageLevel;
    std::int64_t diceRoll = 0;
    std::int64_t diceRoll2 = 0;
    std::optional<std::int64_t> primaryAction;
    std::optional<std::int64_t> secondaryAction;
    bool didProjectileAttack = false;
    bool endTurnAfterMove = true;
    std::int64_t actionsExhausted = 0;
    double tempSpiritAmt = 0;
    bool arcaneFuryThreshold = false;
    double tDelay = 1.5;
    // Counts this fighter's round starts: a late step of an older round's routine leaves a
    // newer round alone.
    std::int64_t roundNumber = 0;
    // The round whose completion is under way: one overtaken by the next round start reports
    // nothing, or it would end the new round before its fighter has acted.
    std::int64_t completingRound = 0;

    // --- combat tallies ---
    std::int64_t hitsInARow = 0;
    std::int64_t missesInARow = 0;
    std::int64_t lostLimbChance = 0;
    std::int64_t grievousThreshold = 98;
    std::optional<std::string> lostLimbAnimName;
    std::int64_t detonateTurnsLeft = 0;
    bool activatedDetonation = false;

    // --- motion and position (scene units, y grows downwards) ---
    Vector2D velocity;
    std::int64_t movementLeft = 0;
    bool isMoving = false;
    bool jumpingUp = false;
    bool airborne = false;
    bool forcedMovement = false;
    double floorY = 620;
    double startingFloorY = 620;
    std::optional<bool> startMoveNextToEnemy;
    std::optional<double> lastXVector;

    // --- hazards ---
    bool nextToChasm = false;
    bool fellOffChasm = false;
    bool deadBySpikes = false;
    bool nearSpikes = false;
    bool nearSpikesLeft = false;
    bool nearSpikesRight = false;
    bool nearSpikesLeft2 = false;
    bool nearSpikesRight2 = false;
    double distanceToSpikesLeft = 0;
    double distanceToSpikesRight = 0;
    double distanceToSpikesLeft2 = 0;
    double distanceToSpikesRight2 = 0;

    // --- computer-opponent tuning ---
    std::int64_t aggressiveness = 4;
    std::int64_t potionAggressiveness = 4;
    double farAwayRange = 3000;

    // --- battle end and tag team ---
    bool battleOver = false;
    bool surrendered = false;
    bool fledBattle = false;
    bool hasWithdrawnFromBattle = false;
    bool tagging = false;
    bool allowMoves = true;

    // --- rig operations ---
    void readyToInitComplete();
    void setBoneNodesRelative(engine::Node* node);
    void showWeapon(bool doShow);
    void showShield(bool doShow);
    void setShadow(Gladiator* shadow);
    void playAnim(std::string animName, double blendTime = 0.5, double speed = 1, bool backwards = false,
                  bool doLoop = false);
    void forcePlayAnim(std::string_view animName, double blendTime = 0.5, double speed = 1,
                       bool backwards = false, bool doLoop = false);
    void doIdle();
    // Stands the fighter (and its shadow) on the floor at yp.
    void setFloorPosition(double yp);
    [[nodiscard]] std::string getEquippedWeaponTexture(bool altWeapon = false) const;
    void scaleGladiator();
    void flipDirection();
    void doSpeciesRules();
    void setupParticles();
    void updateParticles();
    void hideParticles();
    void scaleEquipment();
    void doArmourRules();
    // The current animation's name begins with "standing" or "idle", in any case.
    [[nodiscard]] bool isStandingOrIdle() const;
    // The final champion's tail is showing.
    [[nodiscard]] bool checkTailIsVisible() const;

    // --- skinning (pictures, tints, shaders, equipment) ---
    void skinGladiator(std::shared_ptr<GladiatorObject> gladiatorObject, bool doForce = false);
    void doSkinShader(engine::Sprite* whichNode);
    void setAsTrainingDummy();
    void doSeveredLimbsShowing();
    void updateArmour();
    void texturizeItemSlot(engine::Sprite* itemNode, std::string_view itemType);
    void doItemShader(engine::Sprite* itemNode, const InventoryItem& itemData);
    // Hides the sprites and armour of lost limbs.
    void checkLostLimbs();

    // --- the face ---
    void doFacialExpression(std::string_view eyes = "eyes_right", std::string_view mouth = "mouth_calm");
    void doEmotion(std::string_view emotionType);
    void doTalk(double del = 0.3);
    void doBlink();
    void doRandomFace();
    [[nodiscard]] bool hasHolyEyes();
    [[nodiscard]] std::string getBaseEyes() const;
    [[nodiscard]] std::string getBaseMouth() const;
    // One frame of the face's counters (the per-frame callback's last step).
    void runFaceTimers();
    // The eyes' picture alone; the tag-out's look up changes only the eyes.
    void setEyesPicture(const std::string& path);

    // --- the battle actor's services that only touch the rig ---
    void withdrawFromBattle();
    void tallyUpSpirit(double amount);
    void doProjectileAttackComplete();
    // The essence shield's orb breaks (the record's effects call it when the shield ends).
    void destroyEssenceShield();

    // --- tag team (the record in the ring and the partner) ---
    [[nodiscard]] bool checkIsTaggedIn() const;
    // Marks the record shown now; out of the ring the fighter carries neither shield nor weapon.
    void setTaggedIn(bool tag);
    void setTeammate(Gladiator* gladiator);

    // --- broken armour and the battle's end ---
    void doBattleOver();
    // A broken piece of the record `owner`; only the actors showing that record react.
    void doArmourDestroyed(const std::string& characterName, const std::shared_ptr<InventoryItem>& invItem,
                           const GladiatorObject* owner);
    engine::Task<> destroyArmourPiece(engine::Sprite* picture, std::string kind);
    void updateLostArmour();

    // --- what the record asks of its fighter in battle ---
    // The special-bonus mark of a talent that fired.
    engine::Task<> doSpecialBonusProcced(std::string talentName);
    // A rescue talent kept the fighter alive.
    engine::Task<> doSecondWinded();
    // The battle screen saves the player's gladiator now (a permanent death).
    void doSaveGladiator();
    engine::Task<> doWalk(bool forwards);

    // --- skill routines: each performs one skill on screen and completes the fighter's round,
    // itself or through the attack it starts; on-hit callbacks run on a hit instead of the
    // strike's standard damage ---

    // --- limbs and armour ---
    void loseLimbs(const std::vector<engine::Node*>& nodes);
    void regainAllLimbs(bool setToFloor = true);
    // The sprites of lost limbs and broken head and torso armour, in hiding order.
    [[nodiscard]] std::vector<engine::Node*> getLostLimbNodes() const;


    // --- movement, jumps and hazards (velocity is per fixed step; +x means towards the opponent
    // when handed to beginMovement) ---
    void beginMovement(bool forced, Vector2D vel, std::int64_t mLeft, bool _endTurnAfterMove = false);
    engine::Task<> doJump(Vector2D direction, double speed);
    // The relayed text form "(x,y)".
    engine::Task<> doJump(std::string_view direction, double speed);
    engine::Task<> doJumpLand();
    void doKnockback(double amt);
    void setGladiatorPosition(Vector2D newPos, bool doTween, double tweenTime = 0.5);
    void moveGladiator(Vector2D moveVector);
    void forceApart(double dist, double tweenTime = 0.5, bool ignoreCloseRange = false);
    bool checkTooCloseToEnemy(bool justLanded = false);
    void checkGladiatorBoundaries();
    engine::Task<> endMovement(double _lastXVector);
    void checkTouchingSpikes(bool endOfTurn = false);
    // [hit], one idle frame after the test.
    engine::Task<std::vector<bool>> doCheckHitSpikes();
    // Whether the spikes killed the fighter.
    engine::Task<bool> doTakeSpikeDamage();
    bool checkNextToChasm(bool allowForForwardMoving = false);
    // Whether the fighter stays out of the chasm.
    engine::Task<bool> doNextToChasm(double _lastXVector = 0);
    engine::Task<> doFallIntoChasm();
    void playChasmCrashSound();
    void doD20BattleDice();
    engine::Task<> doD20BattleDiceComplete(std::string success);
    void doPushedBack();
    engine::Task<> doStanding();

    // --- the hand ---
    // An item in hand in place of the weapon (a potion while it is drunk), or the weapon back.
    void doHoldItem(const std::string& pTex, bool show);
    void playEquipSounds();

    void enterTree() override;
    void process(double delta) override;
    // The fixed 60 Hz step: moves the fighter while it has a velocity.
    void physicsProcess(double delta) override;

    // Sprites and bones of the rig by the names of the node tree.
    [[nodiscard]] engine::Skeleton* skeleton() const;
    [[nodiscard]] engine::Sprite* rigSprite(std::string_view name) const;

private:
    [[nodiscard]] ArenaServices* services() const;
    [[nodiscard]] std::vector<engine::Sprite*> armourPicturesOf(std::string_view kind) const;
    void connectSignals();
    void loadBodyPicture(engine::Sprite*& field, std::string_view spriteName);
    void tintBody();
    void applySkinShaders();
    void showStumps();
    [[nodiscard]] bool inCombat() const;
    void setMouthPicture(const std::string& path);

    engine::ScopedConnection helmetSlot_;
    engine::ScopedConnection armourSlot_;
    engine::ScopedConnection battleOverSlot_;
    int talkGeneration_ = 0;
    std::shared_ptr<engine::Tween> positionTween_;
    std::optional<engine::Vec2> heldItemHome_;  // where the weapon sprite hangs while an item is held
    std::vector<engine::Sprite*> specialParts_;  // body sprites showing a special picture
};

// A strike that is not the striker's own skill (spikes, a thrown bottle) counts as a physical
// blow in its name: the striker's current skill becomes a physical copy for this round, so the
// learned skill keeps its element.
void makeCurrentSkillPhysical(Gladiator& striker);

// The highest d100 roll on which a computer fighter knocked to the chasm's edge falls in.
[[nodiscard]] std::int64_t chasmFallNeed(const GladiatorObject& g);

// A record's colour text ("aarrggbb", or "rrggbb") as a colour; white when it is no colour.
[[nodiscard]] engine::Color colorFromHtml(std::string_view html);

// A complete actor with the node tree above, the rig's bones and sprites in their places and
// every rig animation loaded. Not yet in a tree and not bound to a record.
[[nodiscard]] std::unique_ptr<Gladiator> makeGladiator(std::string name = "Gladiator");

}  // namespace game
