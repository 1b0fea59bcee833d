/*
 * Drops small crates into a scene with a floor, steps a headless world a fixed number of frames
 * and checks where the bodies end up and what the areas report. Arena builds the scene and drop()
 * adds crates to it; watch() places an area whose signals are counted in a Gate. Positions are in
 * pixels with y growing downwards, and 60 frames make one second, so the expected values can be
 * worked out by hand.
 */
#include "engine/physics/Area2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody2D.h"
#include "engine/physics/StaticBody2D.h"

#include "support/HeadlessWorld.h"

#include <box2d/box2d.h>
#include <gtest/gtest.h>

#include <cmath>

namespace {

using engine::CollisionShape;
using engine::Vec2;

// A scene with a floor whose top is at y = 580.
struct Arena {
    // Declared before scene, whose initialiser already uses it; members are initialised in the
    // order of declaration.
    harness::HeadlessWorld world;
    engine::Node2D* scene = world.root().createChild<engine::Node2D>("Scene");
    engine::StaticBody2D* floor = nullptr;
    Arena() {
        floor = scene->createChild<engine::StaticBody2D>("Floor");
        floor->setPosition({640, 600});
        // A box is centred on its body: 40 high at y = 600 it spans 580 to 620, and 1200 wide at x
        // = 640 it spans 40 to 1240.
        floor->addShape(CollisionShape::box({1200, 40}));
    }
    // The scene takes ownership and the returned pointer merely refers to the crate. A crate is 20
    // high, so at rest on the floor its centre is at 580 - 10 = 570.
    engine::RigidBody2D* drop(Vec2 at, const char* name = "Crate") {
        auto body = std::make_unique<engine::RigidBody2D>(name);
        body->setPosition(at);
        body->addShape(CollisionShape::box({20, 20}));
        return scene->addChild(std::move(body));
    }
};

TEST(Physics, ANewWorldFallsAtItsOwnGravity) {
    // The world was once built from the gravity field before that field held its value.
    engine::PhysicsWorld world("World");
    const b2Vec2 g = world.world().GetGravity();
    EXPECT_FLOAT_EQ(g.x, 0.0f);
    // The physics library counts in metres and the engine in pixels, so the two values agree only
    // after conversion.
    EXPECT_FLOAT_EQ(g.y, engine::toMetres(world.getGravity().y));
    EXPECT_FLOAT_EQ(world.getGravity().y, 980.0f);
}

// The crate and the floor must share one world, which appears as a child of their scene although
// the test never creates it.
TEST(Physics, OneWorldPerSceneIsMadeWhenBodiesNeedIt) {
    Arena a;
    auto* crate = a.drop({100, 100});
    ASSERT_NE(crate->getWorld(), nullptr);
    EXPECT_EQ(crate->getWorld(), a.floor->getWorld());
    EXPECT_EQ(crate->getWorld()->getParent(), a.scene);
}

TEST(Physics, BodiesMoveByGravityImpulseAndVelocity) {
    struct Case {
        float gravityScale;
        Vec2 impulse;
        float spin;
        int frames;
        Vec2 expected;
        float rotation;
        float tolerance;
        const char* why;
    };
    // In the last row gravity is 980 * 0.5 = 490 px/s² and 30 frames are 0.5 s, so the fall is 0.5
    // * 490 * 0.25 = 61.25 px. Moving in steps lands slightly off that formula, hence the
    // tolerance of 3.
    const Case cases[] = {
        {1.0f, {}, 0.0f, 400, {300, 570}, 0.0f, 2.0f, "falls and comes to rest on the floor"},
        {0.0f, {}, 0.0f, 60, {300, 100}, 0.0f, 0.01f, "no gravity: stays where it is"},
        {0.0f, {100, 0}, 0.0f, 60, {400, 100}, 0.0f, 1.0f, "an impulse of 100 on 1 kg is 100 px/s"},
        {0.0f, {}, 2.0f, 30, {300, 100}, 1.0f, 0.02f, "2 rad/s for half a second"},
        {0.5f, {}, 0.0f, 30, {300, 100 + 0.5f * 490 * 0.25f}, 0.0f, 3.0f, "half gravity: half the fall"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        Arena a;
        auto* crate = a.drop({300, 100});
        crate->setGravityScale(c.gravityScale);
        crate->applyImpulse(c.impulse);
        crate->setAngularVelocity(c.spin);
        a.world.stepFrames(c.frames);
        EXPECT_NEAR(crate->getPosition().x, c.expected.x, c.tolerance);
        EXPECT_NEAR(crate->getPosition().y, c.expected.y, c.tolerance);
        EXPECT_NEAR(crate->getRotation(), c.rotation, c.tolerance);
    }
}

TEST(Physics, ABodyAtRestSleepsAndMovingItsNodeWakesIt) {
    Arena a;
    auto* crate = a.drop({300, 100});
    // Long enough to fall, settle and then stay still until the body is put to sleep.
    a.world.stepFrames(400);
    EXPECT_LT(crate->getLinearVelocity().length(), 1.0f);
    EXPECT_TRUE(crate->isSleeping());
    crate->setPosition({500, 300});  // by hand: the body follows
    a.world.stepFrames(1);
    EXPECT_FALSE(crate->isSleeping());
    EXPECT_NEAR(crate->getPosition().x, 500.0f, 0.5f);
    EXPECT_GT(crate->getPosition().y, 300.0f) << "and falls again from there";
}

struct Gate {
    engine::Area2D* area;
    int entered = 0;
    int exited = 0;
};

// The handlers refer to g, so it must stay in place while the world is stepped. The area itself
// belongs to the scene.
Gate* watch(Gate& g, engine::Node& scene, Vec2 at, Vec2 size) {
    g.area = scene.createChild<engine::Area2D>("Gate");
    g.area->setPosition(at);
    g.area->addShape(CollisionShape::box(size));
    g.area->bodyEntered.connect([&g](engine::CollisionObject2D*) { ++g.entered; });
    g.area->bodyExited.connect([&g](engine::CollisionObject2D*) { ++g.exited; });
    return &g;
}

TEST(Physics, AreaReportsEachEntryOnce) {
    struct Case {
        Vec2 areaAt;
        Vec2 areaSize;
        bool twoShapes;
        int entered;
        int exited;
        const char* why;
    };
    // An area 60 high at y = 300 covers 270 to 330, which the crate passes on its way down. At y =
    // 560 it covers 530 to 590, so a crate resting at 570 stays inside and never exits.
    const Case cases[] = {
        {{300, 300}, {200, 60}, false, 1, 1, "falling through: in once, out once"},
        {{300, 560}, {200, 60}, false, 1, 0, "coming to rest inside: in once, however long it stays"},
        {{300, 300}, {200, 60}, true, 1, 1, "a body of two shapes still enters once"},
        {{600, 300}, {100, 60}, false, 0, 0, "away from the fall: nothing"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        Arena a;
        Gate g;
        watch(g, *a.scene, c.areaAt, c.areaSize);
        auto* crate = a.drop({300, 100});
        // The circle spans 4 to 20 px above the crate's centre, so the box remains the lowest part
        // and the resting height does not change.
        if (c.twoShapes) crate->addShape(CollisionShape::circle(8, {0, -12}));
        a.world.stepFrames(400);
        EXPECT_EQ(g.entered, c.entered);
        EXPECT_EQ(g.exited, c.exited);
        EXPECT_NEAR(crate->getPosition().y, c.twoShapes ? 570.0f : 570.0f, 3.0f) << "an area does not stop bodies";
    }
}

TEST(Physics, AShapeSwitchedOffByItsHandlerGoesAtTheFrameEnd) {
    Arena a;
    Gate g;
    watch(g, *a.scene, {300, 300}, {200, 60});
    // A value the handler could not produce with one shape, so the check below also proves that
    // the handler ran.
    std::size_t shapesDuringHandler = 99;
    g.area->bodyEntered.connect([&](engine::CollisionObject2D*) {
        // The change is only queued here: the count read on the next line is still 1, and it is 0
        // once the frames have run.
        g.area->setShapeDisabledDeferred(0, true);
        shapesDuringHandler = g.area->getActiveShapeCount();
    });
    a.drop({300, 100});
    a.world.stepFrames(400);
    EXPECT_EQ(shapesDuringHandler, 1u) << "still there while the handler runs";
    EXPECT_EQ(g.area->getActiveShapeCount(), 0u);
    EXPECT_EQ(g.entered, 1);
    EXPECT_EQ(g.exited, 1) << "switching the shape off lets the body out";

    a.drop({300, 100}, "Second");
    // Falling to the area takes about 35 frames, so 200 are plenty for the second crate to have
    // been noticed.
    a.world.stepFrames(200);
    EXPECT_EQ(g.entered, 1) << "a switched-off shape reports nothing";
}

TEST(Physics, AreasTellWhetherTheyOverlapEachOther) {
    Arena a;
    Gate g1, g2;
    watch(g1, *a.scene, {100, 100}, {40, 40});
    // 40 px wide at x = 100 and 130, the areas span 80 to 120 and 110 to 150 and share 10 px.
    // Moved to 200, the second starts at 180. No frame is stepped in between, so the answer cannot
    // depend on one.
    watch(g2, *a.scene, {130, 100}, {40, 40});
    EXPECT_TRUE(g1.area->overlapsArea(*g2.area));
    g2.area->setPosition({200, 100});
    EXPECT_FALSE(g1.area->overlapsArea(*g2.area)) << "follows the node at once";
}

TEST(Physics, LayersAndMasksChooseWhatMeets) {
    // Two crates dropped on one spot: they stack when they meet, pass through each other when
    // their layers say so; the floor and an area still see both.
    struct Case {
        std::uint16_t layer, mask;
        bool stacked;
        const char* why;
    };
    // Layers and masks are compared bit by bit. In the second row 2 & 1 is 0, so the crates ignore
    // each other, while the floor on layer 1 still matches their mask.
    const Case cases[] = {
        {1, 0xFFFF, true, "the default: everything meets everything"},
        {2, 1, false, "debris on layer 2 that only meets layer 1 falls through other debris"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        Arena a;
        Gate g;
        watch(g, *a.scene, {300, 560}, {200, 60});
        auto* low = a.drop({300, 100}, "Low");
        auto* high = a.drop({300, 40}, "High");
        for (auto* crate : {low, high}) {
            crate->setCollisionLayer(c.layer);
            crate->setCollisionMask(c.mask);
        }
        a.world.stepFrames(400);
        EXPECT_NEAR(low->getPosition().y, 570.0f, 3.0f) << "the floor holds it";
        // Stacked, the upper crate rests one crate height above the lower, at 570 - 20 = 550;
        // otherwise both end at 570. Either height lies within the area's 530 to 590.
        EXPECT_NEAR(high->getPosition().y, c.stacked ? 550.0f : 570.0f, 3.0f);
        EXPECT_EQ(g.entered, 2) << "the area sees both";
    }
}

}  // namespace
