// The battle camera's rules on two bare fighters: where each camera type stands in each
// situation, which focus requests count, the camera button's cycle, projectile tracking and the
// five shake sizes under the screen-shake setting.

#include "BattleTestWorld.h"

#include "game/battle/BattleCameraController.h"
#include "game/misc/SceneCameraController.h"
#include "game/misc/ScreenShake.h"
#include "game/tomes/CameraTypes.h"
#include "game/tomes/TomeOfKnowledge.h"

#include "engine/core/Timer.h"
#include "engine/core/Translation.h"

#include <cmath>
#include <string>

namespace game::test {
namespace {

using C = CameraTypes;
using Size = TomeOfKnowledge::shakeSizes;

// Puts only two fighters and a camera in the world, with no arena and no turn controller. Nothing
// here ends rounds or hands over turns, so each test sets the active fighter, the distance and the
// focus itself and then runs frame() to see the camera's answer.
class BattleCamera : public GladiatorTestWorld {
protected:
    void SetUp() override {
        GladiatorTestWorld::SetUp();
        // The settings are reached through a shared accessor and one test below switches shaking
        // off, so it is switched on for each test.
        SettingsData::get().doScreenShake = true;
        hero = addActor(false, "HeroGladiator");
        enemy = addActor(false, "EnemyGladiator");
        hero->isPlayer = true;
        enemy->isPlayer = false;
        // The world's root owns the camera; the pointer kept here is only for looking. initCamera
        // is left to the tests, because one of them checks what happens before it runs.
        camera = world->root().addChild(std::make_unique<BattleCameraController>());
        camera->bindGladiators(hero, enemy);
    }

    // The fighters stand `apart` pixels from each other, the hero on the left.
    void stand(double apart, float enemyY = 620) {
        // With the hero fixed at x 1000 the midpoint is 1000 + apart / 2, so stand(400) puts it at
        // 1200. The expected positions below rely on this.
        hero->setPosition({1000, 620});
        enemy->setPosition({static_cast<float>(1000 + apart), enemyY});
    }
    // One fixed-rate measure and one drawn frame.
    void frame() {
        // Measuring comes first so that the drawn frame works with the positions a test has just
        // set and not with those of the row before.
        camera->measure();
        world->stepFrames(1);
    }
    // The type is stored before initCamera runs, since initCamera takes no argument and has to
    // find the player's choice in the game state.
    void choose(int type) {
        game->battleCameraType = type;
        camera->initCamera();
    }

    Gladiator* hero = nullptr;
    Gladiator* enemy = nullptr;
    BattleCameraController* camera = nullptr;
};

// What a row asks the camera to watch. NONE means that no request is made after the focus has been
// cleared.
enum class Focus { NONE, HERO, ENEMY };
enum class Target { MIDPOINT, HERO, ENEMY };

// The limit is exclusive: at 800 pixels the chosen type holds, at 801 a focus or the hero's own
// round pulls the camera to one fighter. Zoomed out has four times the room, so 3200 still gives
// the midpoint and 3201 the hero, even with a focus on the enemy. The follow types keep to their
// fighter at either distance.
TEST_F(BattleCamera, EachTypeStandsWhereItsRuleSays) {
    struct Row {
        int chosen;
        double apart;
        Focus focus;
        bool heroActive;
        int expectedType;
        Target expected;
        const char* why;
    };
    const Row rows[] = {
        {C::ACTION, 600, Focus::NONE, true, C::ACTION, Target::MIDPOINT, "close: the midpoint"},
        {C::CLASSIC, 800, Focus::NONE, true, C::CLASSIC, Target::MIDPOINT, "exactly 800 apart keeps the type"},
        {C::CLASSIC, 801, Focus::NONE, true, C::FOLLOW_HERO, Target::HERO, "801 apart, no focus, hero acting"},
        {C::ACTION, 801, Focus::NONE, false, C::ACTION, Target::MIDPOINT, "far apart in the enemy's round: chosen type"},
        {C::ACTION, 1200, Focus::ENEMY, true, C::FOLLOW_ENEMY, Target::ENEMY, "far apart, watching the enemy"},
        {C::CINEMA, 1200, Focus::HERO, false, C::FOLLOW_HERO, Target::HERO, "far apart, watching the hero"},
        {C::CINEMA, 500, Focus::ENEMY, false, C::CINEMA, Target::MIDPOINT, "close, a focus does not move it"},
        {C::FOLLOW_HERO, 300, Focus::NONE, false, C::FOLLOW_HERO, Target::HERO, "follows the hero when close"},
        {C::FOLLOW_ENEMY, 300, Focus::NONE, true, C::FOLLOW_ENEMY, Target::ENEMY, "follows the enemy when close"},
        {C::FOLLOW_ENEMY, 2000, Focus::NONE, true, C::FOLLOW_ENEMY, Target::ENEMY, "its own focus keeps the enemy"},
        {C::ZOOMED_OUT, 3200, Focus::NONE, true, C::ZOOMED_OUT, Target::MIDPOINT, "zoomed out, exactly 4 x 800"},
        {C::ZOOMED_OUT, 3201, Focus::ENEMY, false, C::ZOOMED_OUT, Target::HERO, "zoomed out, one pixel further"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.why);
        stand(r.apart);
        choose(r.chosen);
        // Drops whatever the row before or the initialisation left in focus. It has to come before
        // the requests below, or it would wipe them too.
        camera->clearFocus();
        if (r.focus == Focus::HERO) camera->focusOnGladiator(hero);
        if (r.focus == Focus::ENEMY) camera->focusOnGladiator(enemy);
        // Following the enemy works through a focus of its own, which clearFocus has just removed.
        // Putting the type in force again restores it; the row at 2000 pixels in the hero's round
        // depends on that.
        if (r.chosen == C::FOLLOW_ENEMY) camera->setCameraType(C::FOLLOW_ENEMY);
        // Exactly one fighter is active. Far apart and without a focus this decides the row: at
        // 801 the hero's round moves the camera to him, the enemy's round leaves it at the
        // midpoint.
        hero->isActiveGladiator = r.heroActive;
        enemy->isActiveGladiator = !r.heroActive;
        frame();
        EXPECT_EQ(camera->getCameraType(), r.expectedType);
        // Worked out from the row and not read from the camera: 800 apart gives x 1400, 801 apart
        // gives 1400.5, both at height 620.
        const engine::Vec2 want = r.expected == Target::HERO    ? hero->getPosition()
                                  : r.expected == Target::ENEMY ? enemy->getPosition()
                                                                : engine::Vec2{static_cast<float>(1000 + r.apart / 2), 620};
        EXPECT_FLOAT_EQ(camera->getPosition().x, want.x);
        EXPECT_FLOAT_EQ(camera->getPosition().y, want.y);
        EXPECT_DOUBLE_EQ(camera->gladiatorDistanceX, r.apart);
    }
}

// Swapping sides must not turn the distance negative: 1500 - 1100 is 400, and half of that added
// to the left fighter's 1100 gives 1300. The midpoint's height lies halfway between 620 and 420,
// at 520.
TEST_F(BattleCamera, MeasuresFromTheLeftHandFighterAndTheHerosHeight) {
    choose(C::ACTION);
    // The enemy on the left, in the air.
    hero->setPosition({1500, 620});
    enemy->setPosition({1100, 420});
    frame();
    EXPECT_DOUBLE_EQ(camera->gladiatorDistanceX, 400);
    EXPECT_FLOAT_EQ(camera->gladiatorMidPoint.x, 1300);
    EXPECT_FLOAT_EQ(camera->gladiatorMidPoint.y, 520);
    EXPECT_FLOAT_EQ(camera->getPosition().x, 1300);
}

// Measuring alone must not move the camera. It stays at 50 through a whole frame, and the first
// frame after initCamera takes it to 1000 + 400 / 2 = 1200.
TEST_F(BattleCamera, DoesNotMoveBeforeItIsInitialised) {
    stand(400);
    // Any place away from the midpoint at 1200 would do; starting on it would hide a move.
    camera->setPosition({50, 360});
    frame();
    EXPECT_FLOAT_EQ(camera->getPosition().x, 50);
    camera->initCamera();
    frame();
    EXPECT_FLOAT_EQ(camera->getPosition().x, 1200);
}

// The switch to following is one-way. Coming close again does not undo it, so whoever wants the
// chosen camera back has to call setToDefaultCameraType. Without that, a fight that was once far
// apart stays on the hero.
TEST_F(BattleCamera, AFarApartTypeStaysUntilTheChosenTypeIsPutBack) {
    choose(C::ACTION);
    hero->isActiveGladiator = true;
    stand(1000);
    frame();
    ASSERT_EQ(camera->getCameraType(), C::FOLLOW_HERO);
    // Well inside the 800 limit, where a freshly chosen action camera would stand at 1150. The
    // camera staying at 1000 shows that the type in force is what counts.
    stand(300);
    frame();
    EXPECT_EQ(camera->getCameraType(), C::FOLLOW_HERO) << "close again, still following";
    EXPECT_FLOAT_EQ(camera->getPosition().x, 1000);
    camera->setToDefaultCameraType();
    frame();
    EXPECT_EQ(camera->getCameraType(), C::ACTION);
    EXPECT_FLOAT_EQ(camera->getPosition().x, 1150);
}

// A refused request is dropped silently: no error, and the focus stays empty. The start-of-turn
// flag makes a difference only for classic with the enemy; action accepts the enemy even then.
TEST_F(BattleCamera, TheChosenTypeDecidesWhichFocusCounts) {
    struct Row {
        int chosen;
        bool onHero;
        bool startOfTurn;
        bool accepted;
        const char* why;
    };
    const Row rows[] = {
        {C::FOLLOW_ENEMY, true, false, false, "following the enemy refuses the player's fighter"},
        {C::FOLLOW_ENEMY, false, false, true, "following the enemy takes the enemy"},
        {C::FOLLOW_HERO, false, false, false, "following the hero refuses the enemy"},
        {C::FOLLOW_HERO, true, true, true, "following the hero takes the hero"},
        {C::CLASSIC, false, true, false, "classic refuses the enemy at its round's start"},
        {C::CLASSIC, false, false, true, "classic takes the enemy later in the round"},
        {C::CLASSIC, true, true, true, "classic takes the hero at its round's start"},
        {C::ACTION, false, true, true, "action takes anyone"},
    };
    stand(300);
    for (const Row& r : rows) {
        SCOPED_TRACE(r.why);
        // Only the stored choice changes and the camera is not initialised again, so the rows show
        // that the rule reads the player's choice.
        game->battleCameraType = r.chosen;
        // Without this a refused request would leave the fighter accepted in an earlier row, and
        // the check for null would fail.
        camera->clearFocus();
        Gladiator* who = r.onHero ? hero : enemy;
        camera->focusOnGladiator(who, r.startOfTurn);
        EXPECT_EQ(camera->focusGladiator.get(), r.accepted ? who : nullptr);
    }
}

// Two things set the speed: a chosen action camera or a shot gives 10, the other rows 4. Whether
// the camera glides at all depends on the type requested: classic turns smoothing on, action and
// following turn it off, zoomed out keeps what it finds.
TEST_F(BattleCamera, PuttingATypeInForceSetsItsSmoothing) {
    struct Row {
        int chosen;
        int requested;
        bool smoothingBefore;
        int expectedType;
        bool smoothing;
        float speed;
        const char* why;
    };
    const Row rows[] = {
        {C::CLASSIC, C::CLASSIC, false, C::CLASSIC, true, 4, "classic glides at 4"},
        {C::ACTION, C::CLASSIC, false, C::CLASSIC, true, 10, "a chosen action camera glides at 10"},
        {C::ACTION, C::ACTION, true, C::ACTION, false, 10, "action jumps"},
        {C::CINEMA, C::FOLLOW_HERO, true, C::FOLLOW_HERO, false, 4, "following jumps"},
        {C::ACTION, C::ZOOMED_OUT, true, C::ZOOMED_OUT, true, 10, "zoomed out leaves the smoothing alone"},
        {C::CLASSIC, C::PROJECTILE, true, C::PROJECTILE, true, 10, "a shot is followed at 10"},
        {C::FOLLOW_HERO, C::PROJECTILE, false, C::CLASSIC, false, 4, "follow types ignore a shot"},
        {C::ZOOMED_OUT, C::PROJECTILE, false, C::CLASSIC, false, 4, "zoomed out ignores a shot"},
    };
    stand(300);
    for (const Row& r : rows) {
        SCOPED_TRACE(r.why);
        game->battleCameraType = r.chosen;
        // Each row starts with classic in force, which is why a shot that is ignored is expected
        // to leave CLASSIC behind.
        camera->setCameraType(C::CLASSIC);
        // Set after the type, because putting classic in force switches smoothing on and would
        // overwrite the row's starting value.
        camera->setSmoothCamera(r.smoothingBefore);
        // Zoom and offset get values that differ from their resting ones, so the checks below can
        // tell a reset from a value that was never touched.
        camera->setZoom({2, 2});
        camera->setOffset({5, 7});
        camera->setCameraType(r.requested);
        EXPECT_EQ(camera->getCameraType(), r.expectedType);
        EXPECT_EQ(camera->isSmoothingEnabled(), r.smoothing);
        EXPECT_FLOAT_EQ(camera->getSmoothingSpeed(), r.speed);
        // Only a type that is really put in force resets the view. For the ignored shots the two
        // types differ, and the view is left unchecked.
        if (r.expectedType == r.requested) {
            EXPECT_FLOAT_EQ(camera->getZoom().x, 1);
            EXPECT_FLOAT_EQ(camera->getOffset().y, 0);
            EXPECT_FLOAT_EQ(camera->getLimitTop(), 0);
        }
    }
}

// Cinema and zoomed out can be left with the button but not reached by it: no row ends on either.
// A saved game may still hold one of them, so both need a way on.
TEST_F(BattleCamera, TheButtonCyclesClassicActionFollowHeroFollowEnemy) {
    struct Row {
        int from;
        int to;
        const char* why;
    };
    const Row rows[] = {
        {C::CLASSIC, C::ACTION, "cinema is skipped"},
        {C::ACTION, C::FOLLOW_HERO, "up by one"},
        {C::FOLLOW_HERO, C::FOLLOW_ENEMY, "up by one"},
        {C::FOLLOW_ENEMY, C::CLASSIC, "past the fifth, back to classic"},
        {C::ZOOMED_OUT, C::CLASSIC, "a saved zoomed-out camera goes on to classic"},
        {C::CINEMA, C::ACTION, "cinema goes on to action"},
    };
    stand(300);
    for (const Row& r : rows) {
        SCOPED_TRACE(r.why);
        choose(r.from);
        camera->setNextDefaultCameraType();
        // One press changes the stored choice and the type in force together, and the label's
        // translation key is built from the new number. A new type in the cycle therefore needs
        // its own CAMERA_ text.
        EXPECT_EQ(game->battleCameraType, r.to);
        EXPECT_EQ(camera->getCameraType(), r.to);
        EXPECT_EQ(camera->getCameraTypeString(), engine::tr("CAMERA_" + std::to_string(r.to)));
    }
}

TEST_F(BattleCamera, FollowsAShotInFlightUnlessTheTypeKeepsToTheFighters) {
    // A bare node is enough, since the test gives the camera nothing but a position to follow.
    auto* shot = world->root().createChild<engine::Node2D>("Shot");
    struct Row {
        int chosen;
        bool follows;
        const char* why;
    };
    const Row rows[] = {
        {C::ACTION, true, "action follows the shot"},
        {C::CLASSIC, true, "classic follows the shot"},
        {C::FOLLOW_HERO, false, "stays on the hero"},
        {C::ZOOMED_OUT, false, "stays on the fighters"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.why);
        stand(400);
        choose(r.chosen);
        shot->setPosition({1100, 400});
        camera->trackProjectile(shot);
        frame();
        // None of these is the hero's 1000 or the midpoint's 1200, so the inequality for the types
        // that ignore the shot cannot fail by coincidence.
        for (float x : {1150.0f, 1250.0f, 1380.0f}) {
            shot->setPosition({x, 450});
            frame();
            if (r.follows) {
                EXPECT_EQ(camera->getCameraType(), C::PROJECTILE);
                EXPECT_FLOAT_EQ(camera->getPosition().x, x);
                EXPECT_FLOAT_EQ(camera->getPosition().y, 450);
            } else {
                EXPECT_NE(camera->getPosition().x, x);
            }
        }
    }
    // A shot that is gone leaves the camera where it last was.
    stand(400);
    choose(C::ACTION);
    camera->trackProjectile(shot);
    frame();
    // The node goes at the end of a frame, so one frame passes before the camera is asked again.
    // It then stays at 1380, the shot's last place, with PROJECTILE still in force; it does not
    // fall back to the midpoint at 1200.
    shot->queueFree();
    world->stepFrames(1);
    frame();
    EXPECT_EQ(camera->getCameraType(), C::PROJECTILE);
    EXPECT_FLOAT_EQ(camera->getPosition().x, 1380);
}

// Any number outside the five sizes falls back to small, on both sides of the range. The rows
// share one camera, so each shake has to be over before the next begins.
TEST_F(BattleCamera, ShakeSizesTakeTheirNumbers) {
    struct Row {
        int size;
        double duration, frequency, amplitude;
        const char* why;
    };
    const Row rows[] = {
        {Size::TINY, 0.2, 12, 12, "tiny"},   {Size::SMALL, 0.2, 15, 16, "small"},
        {Size::MEDIUM, 0.3, 20, 20, "medium"}, {Size::BIG, 0.4, 30, 30, "big"},
        {Size::HUGE, 0.5, 40, 40, "huge"},   {7, 0.2, 15, 16, "an unknown size shakes as small"},
        {-1, 0.2, 15, 16, "a negative size shakes as small"},
    };
    choose(C::ACTION);
    for (const Row& r : rows) {
        SCOPED_TRACE(r.why);
        const ScreenShake::ShakeSettings s = ScreenShake::settingsFor(r.size);
        EXPECT_DOUBLE_EQ(s.duration, r.duration);
        EXPECT_DOUBLE_EQ(s.frequency, r.frequency);
        EXPECT_DOUBLE_EQ(s.amplitude, r.amplitude);
        // Played out: the offset stays inside the amplitude and ends at rest.
        camera->doScreenShake(r.size);
        ASSERT_TRUE(camera->screenShake()->isShaking());
        float widest = 0;
        // Covers the duration, one more swing and three spare frames. For huge that is (0.5 + 1 /
        // 40) * 60 = 31.5, rounded up to 32, plus 3: 35 frames.
        const int frames = static_cast<int>(std::ceil((r.duration + 1.0 / r.frequency) * 60)) + 3;
        for (int i = 0; i < frames; ++i) {
            world->stepFrames(1);
            const engine::Vec2 o = camera->getOffset();
            EXPECT_LE(std::abs(o.x), r.amplitude + 1e-3);
            // The shake is mostly sideways: up and down it may reach a tenth of the amplitude, so
            // huge allows 40 across and 4 in height. The small extra absorbs float rounding.
            EXPECT_LE(std::abs(o.y), r.amplitude / 10 + 1e-3);
            widest = std::max(widest, std::abs(o.x));
        }
        // The limits above would also hold for a camera that never moved, so the widest swing has
        // to be more than nothing.
        EXPECT_GT(widest, 0.0f) << "it did shake";
        EXPECT_FALSE(camera->screenShake()->isShaking());
        EXPECT_FLOAT_EQ(camera->getOffset().x, 0);
        EXPECT_FLOAT_EQ(camera->getOffset().y, 0);
    }
}

// The second shake replaces the first completely: amplitude and both timers take the new numbers
// at the call, before another frame has run.
TEST_F(BattleCamera, AHugeShakeTakesOverABigOneAtOnce) {
    choose(C::ACTION);
    camera->doScreenShake(Size::BIG);
    // Six frames are 0.1 s, so the big shake has 0.3 s left when the huge one arrives.
    world->stepFrames(6);
    ASSERT_TRUE(camera->screenShake()->isShaking());
    camera->doScreenShake(Size::HUGE);
    ScreenShake* shake = camera->screenShake();
    EXPECT_DOUBLE_EQ(shake->amplitude, 40);
    EXPECT_DOUBLE_EQ(shake->durationTimer()->getTimeLeft(), 0.5);
    EXPECT_DOUBLE_EQ(shake->frequencyTimer()->getTimeLeft(), 1.0 / 40);
    // The big shake's timers no longer end it early: still shaking past its own 0.4 s.
    world->advanceSeconds(0.42);
    EXPECT_TRUE(shake->isShaking());
    // 0.62 s after the takeover, past the 0.5 s and one last swing of 0.025 s.
    world->advanceSeconds(0.2);
    EXPECT_FALSE(shake->isShaking());
    EXPECT_FLOAT_EQ(camera->getOffset().x, 0);
}

// Both camera classes have to respect the setting, so every size is tried on each of them.
TEST_F(BattleCamera, WithTheSettingOffNoShakeStarts) {
    SettingsData::get().doScreenShake = false;
    choose(C::ACTION);
    auto* sceneCamera = world->root().addChild(std::make_unique<SceneCameraController>());
    for (int size : {Size::TINY, Size::SMALL, Size::MEDIUM, Size::BIG, Size::HUGE}) {
        SCOPED_TRACE(size);
        camera->doScreenShake(size);
        sceneCamera->doScreenShake(size);
        // A few frames pass so that a shake that starts late would also be seen.
        world->stepFrames(3);
        EXPECT_FALSE(camera->screenShake()->isShaking());
        EXPECT_FALSE(sceneCamera->screenShake()->isShaking());
        EXPECT_FLOAT_EQ(camera->getOffset().x, 0);
    }
    // The scene camera is the same node as before, so the setting is read when a shake is asked
    // for and not when the camera is made.
    SettingsData::get().doScreenShake = true;
    sceneCamera->doScreenShake(Size::MEDIUM);
    EXPECT_TRUE(sceneCamera->screenShake()->isShaking()) << "other screens' camera shakes the same way";
}

// The turn controller brings a classic camera back to the player's fighter after 120 drawn
// frames on the opponent during the player's round; other types and rounds are left alone.
class ClassicCameraCorrection : public BattleTestWorld {};

// All three conditions must hold together: classic chosen, the enemy in view, the hero's round.
// Each of the last three rows breaks one of them.
TEST_F(ClassicCameraCorrection, ReturnsToTheHeroAfter120FramesOnTheEnemy) {
    struct Row {
        int chosen;
        int inForce;
        bool heroRound;
        bool returns;
        const char* why;
    };
    const Row rows[] = {
        {C::CLASSIC, C::FOLLOW_ENEMY, true, true, "classic, on the enemy in the hero's round"},
        {C::ACTION, C::FOLLOW_ENEMY, true, false, "only the classic camera is corrected"},
        {C::CLASSIC, C::FOLLOW_HERO, true, false, "already on the hero"},
        {C::CLASSIC, C::FOLLOW_ENEMY, false, false, "the enemy's own round"},
    };
    begin("GOOD");
    arena.commandBarUp = true;  // holds the turn watchdog, so the round stays put
    for (const Row& r : rows) {
        SCOPED_TRACE(r.why);
        game->battleCameraType = r.chosen;
        // The controller asks the arena which type is in force, and this arena only records the
        // return without acting on it. The value therefore stays as the row set it.
        arena.cameraInForce = r.inForce;
        arena.cameraReturns.clear();
        // Overwrites the turn that begin() started, so a row can claim either round without
        // playing one.
        ai->isHeroRound = r.heroRound;
        // The counter of frames on the enemy lives in the controller and would carry over between
        // rows.
        ai->forceHeroCamera = 0;
        world->stepFrames(120);
        EXPECT_TRUE(arena.cameraReturns.empty()) << "not before the 121st frame";
        world->stepFrames(1);
        ASSERT_EQ(arena.cameraReturns.size(), r.returns ? 1u : 0u);
        if (r.returns) {
            EXPECT_EQ(arena.cameraReturns.front(), hero);
        }
        // Zero in every row: a return starts the count again, and where the rule does not apply
        // nothing is left counted.
        EXPECT_EQ(ai->forceHeroCamera, 0);
    }
}

}  // namespace
}  // namespace game::test
