/*
 * Checks the figure that draws a fighter: its node tree, animations, scale, shadow, per-frame work
 * and visible gear. A typical test adds an actor to the world, binds a record to it with
 * skinGladiator, changes the record, calls one method of the figure and reads the outcome from its
 * nodes. The record holds health, limbs, effects and items, while the figure turns them into what
 * is shown, so a change made after binding needs the matching call to become visible. Whether a
 * battle is running is read from the shared game object, which several tests set before they build
 * the figure.
 */
#include "GladiatorTestWorld.h"

#include "game/characters/BattleArena.h"
#include "game/globals/SceneNames.h"
#include "game/globals/SignalManager.h"
#include "game/tomes/TomeOfStatusEffects.h"

#include "engine/anim/Bone.h"

#include <cmath>

namespace game::test {

namespace {

using SE = TomeOfStatusEffects::statusEffectTypes;

// Adds nothing to its base; the separate name gives these tests a suite of their own.
class GladiatorRig : public GladiatorTestWorld {};

// The node classes a path can be checked against; NODE accepts whatever exists.
enum class Kind { SKELETON, PLAYER, SPRITE, PARTICLES, BONE, NODE };

// Tests the class at run time. A dynamic_cast of a null pointer gives null, so a path that leads
// nowhere yields false for every kind and fails the check without a crash.
bool isKind(engine::Node* n, Kind k) {
    switch (k) {
        case Kind::SKELETON: return dynamic_cast<engine::Skeleton*>(n) != nullptr;
        case Kind::PLAYER: return dynamic_cast<engine::AnimationPlayer*>(n) != nullptr;
        case Kind::SPRITE: return dynamic_cast<engine::Sprite*>(n) != nullptr;
        case Kind::PARTICLES: return dynamic_cast<engine::Particles*>(n) != nullptr;
        case Kind::BONE: return dynamic_cast<engine::Bone*>(n) != nullptr;
        case Kind::NODE: return n != nullptr;
    }
    return false;
}

TEST_F(GladiatorRig, SceneTreeHasEveryContractPathAsItsKind) {
    // Before entering the tree: the particles and the shield are still in their scene places.
    auto g = makeGladiator();
    // The arm prefixes are built on this one, so a renamed torso bone makes the torso, head and
    // arm rows fail together.
    const std::string B = "Skeleton/bone_pants/bone_torso/";
    const std::string AL = B + "bone_upper_arm_left/bone_lower_arm_left/";
    const std::string AR = B + "bone_upper_arm_right/bone_lower_arm_right/";
    struct Row {
        std::string path;
        Kind kind;
    };
    const Row rows[] = {
        {"Skeleton", Kind::SKELETON}, {"Skeleton/AnimationPlayer", Kind::PLAYER},
        {"AnimationPlayer", Kind::PLAYER}, {"AnimationPlayerAutomaton", Kind::PLAYER},
        {"Avatar/Shield", Kind::SPRITE}, {"CircularShadow", Kind::SPRITE},
        {"Particles/ParticlesEyeFireA", Kind::PARTICLES}, {"Particles/ParticlesEyeFireB", Kind::PARTICLES},
        {"Particles/ParticlesBubbles", Kind::PARTICLES}, {"TrainingDummy", Kind::SPRITE}, {"Tween", Kind::NODE},
        {"Skeleton/bone_pants/pants_1", Kind::SPRITE}, {"Skeleton/bone_pants/tabard", Kind::SPRITE},
        {"Skeleton/bone_pants/groin/SeveredGroin", Kind::SPRITE}, {"Skeleton/bone_pants/groin/UltratusTail", Kind::SPRITE},
        {B + "torso/Cog1", Kind::SPRITE}, {B + "torso/Cog2", Kind::SPRITE}, {B + "torso/SeveredHead", Kind::SPRITE},
        {B + "torso/SeveredHeart", Kind::SPRITE}, {B + "torso/SeveredArm", Kind::SPRITE},
        {B + "breastplate", Kind::SPRITE}, {B + "bone_cape/cape", Kind::SPRITE},
        {B + "bone_head/head_skull", Kind::SPRITE}, {B + "bone_head/beard", Kind::SPRITE},
        {B + "bone_head/hair", Kind::SPRITE}, {B + "bone_head/eyes", Kind::SPRITE},
        {B + "bone_head/mouth", Kind::SPRITE}, {B + "bone_head/features", Kind::SPRITE},
        {B + "bone_head/racial_features", Kind::SPRITE}, {B + "bone_head/helmet", Kind::SPRITE},
        {B + "bone_upper_arm_left/upper_arm_left", Kind::SPRITE},
        {B + "bone_upper_arm_left/shoulderguard_left", Kind::SPRITE},
        {AL + "lower_arm_left", Kind::SPRITE}, {AL + "armguard_left", Kind::SPRITE},
        {AL + "bone_hand_left/hand_left", Kind::SPRITE}, {AL + "bone_hand_left/hand_left_front", Kind::SPRITE},
        {AL + "bone_hand_left/gauntlet_left", Kind::SPRITE}, {AL + "bone_hand_left/bone_weapon/weapon", Kind::SPRITE},
        {B + "bone_upper_arm_right/upper_arm_right", Kind::SPRITE},
        {B + "bone_upper_arm_right/shoulderguard_right", Kind::SPRITE},
        {AR + "lower_arm_right", Kind::SPRITE}, {AR + "armguard_right", Kind::SPRITE},
        {AR + "bone_hand_right/hand_right", Kind::SPRITE}, {AR + "bone_hand_right/gauntlet_right", Kind::SPRITE},
        {AR + "bone_hand_right/bone_weapon2/weapon2", Kind::SPRITE},
        {"Skeleton/bone_upper_leg_left/upper_leg_left", Kind::SPRITE},
        {"Skeleton/bone_upper_leg_left/thighguard_left", Kind::SPRITE},
        {"Skeleton/bone_upper_leg_left/bone_lower_leg_left/lower_leg_left", Kind::SPRITE},
        {"Skeleton/bone_upper_leg_left/bone_lower_leg_left/shinguard_left", Kind::SPRITE},
        {"Skeleton/bone_upper_leg_left/bone_lower_leg_left/bone_foot_left/foot_left", Kind::SPRITE},
        {"Skeleton/bone_upper_leg_left/bone_lower_leg_left/bone_foot_left/boot_left", Kind::SPRITE},
        {"Skeleton/bone_upper_leg_right/upper_leg_right", Kind::SPRITE},
        {"Skeleton/bone_upper_leg_right/thighguard_1", Kind::SPRITE},
        {"Skeleton/bone_upper_leg_right/bone_lower_leg_right/lower_leg_right", Kind::SPRITE},
        {"Skeleton/bone_upper_leg_right/bone_lower_leg_right/shinguard_right", Kind::SPRITE},
        {"Skeleton/bone_upper_leg_right/bone_lower_leg_right/bone_foot_right/foot_right", Kind::SPRITE},
        {"Skeleton/bone_upper_leg_right/bone_lower_leg_right/bone_foot_right/boot_right", Kind::SPRITE},
        {"Skeleton/bone_upper_leg_left", Kind::BONE}, {"Skeleton/bone_upper_leg_right", Kind::BONE},
    };
    for (const auto& r : rows) {
        // The path is attached to the failure, and EXPECT lets the loop go on, so one run lists
        // all the broken paths.
        SCOPED_TRACE(r.path);
        EXPECT_TRUE(isKind(g->getNode(r.path), r.kind));
    }
}

// Entering the tree does the wiring that needs no record: it picks the animation player under the
// skeleton, connects the signals, moves the emitters from their scene places to the skull and
// draws the frames until the next blink.
TEST_F(GladiatorRig, EnteringTheTreeBindsThePlayerHangsTheEmittersAndDrawsABlink) {
    auto* g = addActor();
    EXPECT_EQ(g->animationPlayer, g->getNode("Skeleton/AnimationPlayer"));
    EXPECT_TRUE(g->signalsConnected);
    EXPECT_GE(g->nextBlink, 50);
    EXPECT_LE(g->nextBlink, 250);
    // Asserted because the pointer is followed right below.
    ASSERT_NE(g->particlesEyeFireA, nullptr);
    auto* head = g->rigSprite("head_skull");
    EXPECT_EQ(g->particlesEyeFireA->getParent(), head);
    EXPECT_EQ(g->particlesBubbles->getParent(), head);
    const auto a = g->particlesEyeFireA->getPosition();
    const auto b = g->particlesEyeFireB->getPosition();
    // The second eye's fire keeps a fixed offset from the first, 29 across and 2 down, so this
    // holds wherever the first one is placed.
    EXPECT_FLOAT_EQ(b.x - a.x, 29);
    EXPECT_FLOAT_EQ(b.y - a.y, 2);
    EXPECT_EQ(g->myGladiatorObject, nullptr) << "no record is bound on entering";
    // Without a record, the helmet signal reaches it harmlessly.
    SignalManager::get().toggleHideHelmet.emit();
    g->playAnim("Idle");
    // Without a record playAnim returns early, and the name it starts with stays.
    EXPECT_EQ(g->currentAnimName, "Default");
}

TEST_F(GladiatorRig, PlayAnimGuardsAndSpeeds) {
    struct Row {
        std::string name;
        double health;                  // percent of 100
        double spirit;
        std::string_view effect;        // status effect borne, "" for none
        bool dead;
        std::string current;            // the animation playing before
        bool rolling;
        std::string expectedName;       // currentAnimName afterwards
        double expectedSpeed;           // 0: not checked
        const char* why;
    };
    // The standing speed is 1 plus the missing share of health, at most 1.2: at 90 percent it is
    // 1.1, and at 40 percent 1.6 is cut to 1.2. Hastened comes after that limit, so 1.5 may exceed
    // it. The later rows cover requests that are dropped or replaced: death gives way to another
    // death, and impervious plays RockOfAges for whatever is asked.
    const Row rows[] = {
        {"StandingTired", 100, 0, "", false, "Idle", false, "StandingTired", 1.0, "full health stands at 1.0"},
        {"StandingTired", 90, 0, "", false, "Idle", false, "StandingTired", 1.1, "90 % stands at 1.1"},
        {"StandingTired", 80, 0, "", false, "Idle", false, "StandingTired", 1.2, "80 % stands at 1.2"},
        {"StandingTired", 40, 0, "", false, "Idle", false, "StandingTired", 1.2, "clamped at 1.2"},
        {"Standing", 100, -100, "", false, "Idle", false, "Standing", 1.2, "spirit -100 doubles, then clamps"},
        {"Standing", 100, 0, SE::HASTENED, false, "Idle", false, "Standing", 1.5, "hastened after the stand speed"},
        {"Idle", 100, 0, SE::SLOWED, false, "Default", false, "Idle", 0.75, "slowed"},
        {"StandingTired", 100, 0, "", true, "Death1", false, "Death1", 0, "a dead fighter keeps its death"},
        {"DeathSurrender", 100, 0, "", true, "Death1", false, "DeathSurrender", 1.0, "another death is taken"},
        {"Idle", 100, 0, SE::IMPERVIOUS, false, "Default", false, "RockOfAges", 1.0, "impervious turns all to rock"},
        {"Idle", 100, 0, "", false, "Default", true, "Default", 0, "dropped while the dice roll"},
        {"I", 100, 0, "", false, "Default", false, "Default", 0, "one letter is ignored"},
    };
    // One arena serves all the rows. The figures hold a plain pointer to it, so it is declared
    // outside the loop and outlives each row's use of it.
    BattleArena arena;
    // In combat a recompute leaves health alone, so the health given by a row survives the adding
    // of its status effect.
    game->inCombat = true;
    for (const auto& r : rows) {
        SCOPED_TRACE(r.why);
        auto* g = addActor();
        auto rec = makeRecord();
        g->skinGladiator(rec);
        rec->currentHealth = r.health;
        rec->currentSpirit = r.spirit;
        rec->isDead = r.dead;
        if (!r.effect.empty()) bear(*rec, r.effect);
        // Must come after skinGladiator, which picks an idle animation itself and would overwrite
        // the name.
        g->currentAnimName = r.current;
        g->arena = &arena;
        arena.rollingDice = r.rolling;
        g->playAnim(r.name);
        EXPECT_EQ(g->currentAnimName, r.expectedName);
        // A speed of 0 marks the rows in which the request is dropped. There the name alone is
        // checked, since nothing new was started on the player.
        if (r.expectedSpeed > 0) {
            EXPECT_EQ(g->animationPlayer->getCurrentAnimation(), r.expectedName);
            EXPECT_NEAR(g->animationPlayer->getPlayingSpeed(), r.expectedSpeed, 1e-9);
        }
        g->queueFree();
    }
}

TEST_F(GladiatorRig, ForcePlayIgnoresTheGuardsAndKeepsTheName) {
    auto* g = addActor();
    auto rec = makeRecord();
    g->skinGladiator(rec);
    rec->isDead = true;
    bear(*rec, SE::IMPERVIOUS);
    g->currentAnimName = "Death1";
    // The record is dead and impervious, and either state would stop or replace this request in
    // playAnim. Forcing it starts the walk on the player but leaves currentAnimName at Death1, so
    // afterwards the two differ and the name does not tell what is on screen.
    g->forcePlayAnim("WalkForward", 0.5, 1, false, true);
    EXPECT_EQ(g->animationPlayer->getCurrentAnimation(), "WalkForward");
    EXPECT_TRUE(g->animationPlayer->isAnimationLooping("WalkForward"));
    EXPECT_EQ(g->currentAnimName, "Death1");
}

TEST_F(GladiatorRig, IdleChoice) {
    struct Row {
        std::string startingAnim;
        bool portrait;
        bool inCombat;
        std::int64_t weaponId;  // 0: the starting gear
        std::string expected;
        const char* why;
    };
    // 0 means not found yet; the conditions below keep the first match of each sort, and the
    // assertions stop the test if the item data holds none.
    std::int64_t sonic = 0, twoHanded = 0;
    for (const ItemRow& row : game->itemData) {
        if (row.itemWeaponType == "sonic" && sonic == 0) sonic = row.ID;
        if (row.itemWeaponType == "sword" && row.twoHands && twoHanded == 0) twoHanded = row.ID;
    }
    ASSERT_NE(sonic, 0);
    ASSERT_NE(twoHanded, 0);
    // The rows run in order of priority: a starting animation given by the screen, then a
    // portrait, then the weapon, and last the plain idle.
    const Row rows[] = {
        {"CampfireSleep", false, false, 0, "CampfireSleep", "the screen's starting animation wins"},
        {"", true, false, 0, "Default", "a portrait outside combat"},
        {"", false, false, sonic, "IdleSonicWeapon", "a sonic weapon"},
        {"", false, false, twoHanded, "IdleTwoHandedWeapon", "a two-handed weapon"},
        {"", false, false, 0, "Idle", "anything else"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.why);
        game->inCombat = r.inCombat;
        auto g = makeGladiator();
        // The portrait flag and the starting animation are set before skinGladiator, because the
        // choice is made in that call.
        g->isPortrait = r.portrait;
        g->startingAnimName = r.startingAnim;
        // The tree takes ownership of the figure here; from now on the test works through the
        // plain pointer that addChild returns.
        auto* actor = world->root().addChild(std::move(g));
        auto rec = makeRecord();
        // The weapon has to be in the record before binding, since the idle depends on what is
        // held.
        if (r.weaponId != 0) rec->myInventory->addItemToInventoryByID(r.weaponId);
        actor->skinGladiator(rec);
        EXPECT_EQ(actor->currentAnimName, r.expected);
        actor->queueFree();
    }
}

TEST_F(GladiatorRig, ScalingAndFacing) {
    struct Row {
        std::int64_t gender;
        double sx, sy;
        std::vector<std::string_view> effects;
        bool facingLeft;
        bool inCombat;
        float expectX, expectY, expectHead;
        const char* why;
    };
    // The vertical scale is negative throughout, and the horizontal one changes sign just when the
    // fighter faces left in combat. With both size effects present the result is 0.5 and not 2 x
    // 0.5 = 1. A body at 0.9 height gets a head at 0.958, so the head shrinks less than the body.
    const Row rows[] = {
        {1, 1.0, 1.0, {}, false, false, 1.0f, -1.0f, 1.0f, "plain"},
        {2, 1.0, 1.0, {}, false, false, 0.9f, -1.0f, 1.0f, "a female is drawn 0.9 wide"},
        {2, 1.0, 1.0, {}, true, true, -0.9f, -1.0f, 1.0f, "facing left in combat"},
        {1, 1.0, 1.0, {}, true, false, 1.0f, -1.0f, 1.0f, "facing left outside combat keeps right"},
        {1, 1.0, 0.9, {}, false, false, 1.0f, -0.9f, 0.958f, "a short figure's head"},
        {1, 1.0, 1.0, {SE::COLOSSUS, SE::LITTLE_FAT_KID}, false, true, 0.5f, -0.5f, 1.0f, "the small figure wins"},
        {1, 1.0, 1.0, {SE::COLOSSUS}, false, true, 2.0f, -2.0f, 1.0f, "colossus"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.why);
        game->inCombat = r.inCombat;
        auto* g = addActor();
        auto rec = makeRecord(1, r.gender);
        g->skinGladiator(rec);
        rec->avatarScaleX = r.sx;
        rec->avatarScaleY = r.sy;
        rec->facingDirection = std::string(r.facingLeft ? "left" : "right");
        for (auto e : r.effects) bear(*rec, e);
        // The record was changed after binding, so the scale is worked out again here.
        g->scaleGladiator();
        EXPECT_NEAR(g->skeleton()->getScale().x, r.expectX, 1e-5);
        EXPECT_NEAR(g->skeleton()->getScale().y, r.expectY, 1e-5);
        auto* head = g->getNode<engine::Node2D>("Skeleton/bone_pants/bone_torso/bone_head");
        EXPECT_NEAR(head->getScale().y, r.expectHead, 1e-5);
        g->flipDirection();
        // Flipping negates the horizontal scale from whatever it was, so a figure at -0.9 turns
        // back to 0.9.
        EXPECT_NEAR(g->skeleton()->getScale().x, -r.expectX, 1e-5);
        g->queueFree();
    }
}

TEST_F(GladiatorRig, ShadowMirrorsTheFightersCalls) {
    auto* hero = addActor(false, "Hero");
    auto* shadow = addActor(false, "HeroShadow");
    auto rec = makeRecord();
    rec->myInventory->addItemToInventoryByID(7001);  // a cloth shield
    hero->skinGladiator(rec);
    shadow->skinGladiator(rec);
    // Different positions on both axes show what setShadow copies: the shadow takes the fighter's
    // x of 500 and keeps its own y of 700.
    hero->setPosition({500, 620});
    shadow->setPosition({0, 700});
    hero->setShadow(shadow);
    EXPECT_TRUE(shadow->isShadow);
    EXPECT_FALSE(shadow->skeleton()->isVisible()) << "a round shadow hides the shadow's skeleton";
    EXPECT_FLOAT_EQ(shadow->getPosition().x, 500);
    EXPECT_FLOAT_EQ(shadow->getPosition().y, 700);

    // The call goes to the fighter alone; the shadow follows because the fighter passes it on.
    hero->playAnim("Taunt");
    EXPECT_EQ(shadow->currentAnimName, "Taunt");
    hero->showShield(true);
    EXPECT_EQ(hero->shieldNode->isVisible(), shadow->shieldNode->isVisible());
    EXPECT_EQ(shadow->shieldNode->getZIndex(), -255);

    // With the weapon arm gone the weapon moves to the other hand, so the second weapon node is
    // shown for the fighter while its shadow hides it. When the second arm goes too, there is no
    // hand left and nothing is shown.
    rec->lostWeaponArm = true;
    hero->showWeapon(true);
    EXPECT_TRUE(hero->weaponAltNode->isVisible()) << "the off hand shows its weapon";
    EXPECT_FALSE(shadow->weaponAltNode->isVisible()) << "the shadow receives false";
    rec->lostShieldArm = true;
    hero->showWeapon(true);
    EXPECT_FALSE(hero->weaponAltNode->isVisible());
}

TEST_F(GladiatorRig, PerFrameCallback) {
    auto* g = addActor();
    auto rec = makeRecord(16);  // an automaton
    g->skinGladiator(rec);
    // With health at 0 the first cog turns by 0.02 a frame and the second by twice that in the
    // other direction.
    rec->currentHealth = 0;
    auto* cog1 = g->torsoNode->getNode<engine::Node2D>("Cog1");
    auto* cog2 = g->torsoNode->getNode<engine::Node2D>("Cog2");
    EXPECT_TRUE(cog1->isVisible());
    // Sampled before the step, so the check measures one frame of turning and not an absolute
    // angle.
    const float r1 = cog1->getRotation(), r2 = cog2->getRotation();
    const auto blink = g->nextBlink;
    world->stepFrames(1);
    EXPECT_NEAR(cog1->getRotation() - r1, 0.02, 1e-5) << "0 % health turns by 0.02";
    EXPECT_NEAR(cog2->getRotation() - r2, -0.04, 1e-5);
    EXPECT_EQ(g->nextBlink, blink - 1);

    auto* portrait = addActor(true);
    portrait->skinGladiator(makeRecord());
    const auto still = portrait->nextBlink;
    // 500 frames are more than the longest wait of 250, so a countdown running in a portrait would
    // have shown itself.
    world->stepFrames(500);
    EXPECT_EQ(portrait->nextBlink, still) << "a portrait does no per-frame work";

    g->withdrawFromBattle();
    // Death is written after the withdrawal, and one frame later the flag is cleared again and the
    // figure is hidden.
    rec->isDead = true;
    world->stepFrames(1);
    EXPECT_FALSE(g->isVisible());
    EXPECT_FALSE(rec->isDead) << "a withdrawn fighter counts as not dead";
}

TEST_F(GladiatorRig, ArmourRulesShowHelmetOrHair) {
    auto* g = addActor();
    auto rec = makeRecord();
    rec->myInventory->addItemToInventoryByID(1001);  // a cloth helmet, hair allowed
    rec->updateGladiatorStats();
    g->skinGladiator(rec);
    EXPECT_TRUE(g->helmetNode->isVisible());
    rec->hideHelmet = true;
    // The flag alone changes nothing on screen; doArmourRules reads it again and swaps the helmet
    // for hair.
    g->doArmourRules();
    EXPECT_FALSE(g->helmetNode->isVisible());
    EXPECT_TRUE(g->hairNode->isVisible());
    rec->hideHelmet = false;
    // A lost head overrides the other choices: the helmet is allowed again, yet neither it nor the
    // hair appears.
    rec->lostHead = true;
    g->doArmourRules();
    EXPECT_FALSE(g->helmetNode->isVisible());
    EXPECT_FALSE(g->hairNode->isVisible());
}

TEST_F(GladiatorRig, TheRecordShowsAndHidesTheWeaponItHolds) {
    auto* g = addActor();
    auto rec = makeRecord();
    rec->myInventory->addItemToInventoryByID(10015);  // a bastard sword
    g->skinGladiator(rec);
    // The link from the record back to its figure is set by hand here, because hideWeapon and
    // switchWeapon are called on the record and reach the nodes through it.
    rec->myGladiator = g;
    rec->hideWeapon();
    EXPECT_FALSE(g->weaponNode->isVisible());
    rec->switchWeapon();  // to the best ranged weapon, or none
    EXPECT_TRUE(g->weaponNode->isVisible()) << "the switch shows whatever is now in hand";
    // Whatever the switch put in hand, even nothing, the record must be left with a positive
    // reach.
    const double reach = rec->weaponReach;
    EXPECT_GT(reach, 0);
}

}  // namespace

}  // namespace game::test
