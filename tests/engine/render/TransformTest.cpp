/*
 * Places nodes and cameras by hand and compares the points they map with worked-out ones. The
 * transform tests carry positions between a child, its mirrored, turned or scaled parent and the
 * canvas, in both directions. The camera tests set position, zoom, limits and offset on a camera
 * inside a scene tree. Smoothing moves on as the tree is stepped, so the order of moves, steps and
 * resets matters there.
 */
#include "engine/core/SceneTree.h"
#include "engine/render/Camera2D.h"
#include "engine/render/Node2D.h"

#include <gtest/gtest.h>

namespace {

using engine::Vec2;

void expectNear(Vec2 got, Vec2 want) {
    EXPECT_NEAR(got.x, want.x, 1e-3f);
    EXPECT_NEAR(got.y, want.y, 1e-3f);
}

TEST(Transform, ChildrenFollowParentsIncludingMirrors) {
    struct Case {
        Vec2 parentPos;
        float parentRotDeg;
        Vec2 parentScale;
        Vec2 childPos;
        Vec2 childScale;
        Vec2 probe;     // a point in the child's space
        Vec2 expected;  // where it lands on the canvas
        const char* why;
    };
    // Points are scaled, turned and then shifted, first by the child and then by the parent. With
    // two mirrors the probe's x of 5 becomes 10 - 5 = 5 in the parent, then 100 - 5 = 95; in the
    // last row (1, 1) becomes (11, 11), then (22, -11).
    const Case cases[] = {
        {{100, 50}, 0, {1, 1}, {10, 0}, {1, 1}, {0, 0}, {110, 50}, "plain offset"},
        {{100, 50}, 0, {-1, 1}, {10, 0}, {1, 1}, {0, 0}, {90, 50}, "mirrored parent moves the child left"},
        {{100, 50}, 0, {-1, 1}, {10, 0}, {-1, 1}, {5, 0}, {95, 50}, "two mirrors cancel for the child's own points"},
        {{100, 50}, 90, {1, 1}, {10, 0}, {1, 1}, {0, 0}, {100, 60}, "a quarter turn is clockwise on screen"},
        {{0, 0}, 0, {2, -1}, {10, 10}, {1, 1}, {1, 1}, {22, -11}, "scale and vertical mirror"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        engine::Node2D parent("P");
        parent.setPosition(c.parentPos);
        parent.setRotationDegrees(c.parentRotDeg);
        parent.setScale(c.parentScale);
        auto* child = parent.createChild<engine::Node2D>("C");
        child->setPosition(c.childPos);
        child->setScale(c.childScale);
        expectNear(child->toGlobal(c.probe), c.expected);
        // And back again.
        expectNear(child->toLocal(c.expected), c.probe);
    }
}

TEST(Transform, SetGlobalPositionUnderAMirroredParent) {
    engine::Node2D parent("P");
    parent.setPosition({100, 0});
    parent.setScale({-2, 1});
    auto* child = parent.createChild<engine::Node2D>("C");
    // The parent's transform has to be undone to get the local position: (80 - 100) / -2 = 10.
    child->setGlobalPosition({80, 5});
    expectNear(child->getPosition(), {10, 5});
    expectNear(child->getGlobalPosition(), {80, 5});
}

TEST(Camera, LimitsZoomAndOffset) {
    struct Case {
        Vec2 position;
        Vec2 zoom;
        float limits[4];  // left, top, right, bottom
        Vec2 offset;
        Vec2 expectedCenter;
        const char* why;
    };
    // The stage is 1280x720, so at zoom 1 the centre stays 640 and 360 away from the limits: x
    // 1900 is held at 2000 - 640 = 1360. Zoom 2 halves those distances. The offset is added after
    // the limits, 640 + 12 and 360 - 8, or it would be swallowed at the edge.
    const Case cases[] = {
        {{0, 0}, {1, 1}, {0, 0, 2000, 1000}, {}, {640, 360}, "pushed in from the top-left limit"},
        {{1900, 900}, {1, 1}, {0, 0, 2000, 1000}, {}, {1360, 640}, "pushed in from the bottom-right limit"},
        {{700, 400}, {1, 1}, {0, 0, 2000, 1000}, {}, {700, 400}, "free inside the limits"},
        {{0, 0}, {2, 2}, {0, 0, 2000, 1000}, {}, {320, 180}, "zoomed in: half the view to keep inside"},
        {{300, 300}, {1, 1}, {0, 0, 1000, 500}, {}, {500, 250}, "limits shorter than the view centre it"},
        {{0, 0}, {1, 1}, {0, 0, 2000, 1000}, {12, -8}, {652, 352}, "shake offset still shows at a limit"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        engine::SceneTree tree;
        auto* cam = tree.getRoot().createChild<engine::Camera2D>("Cam");
        cam->setPosition(c.position);
        cam->setZoom(c.zoom);
        cam->setLimits(c.limits[0], c.limits[1], c.limits[2], c.limits[3]);
        cam->setOffset(c.offset);
        cam->makeCurrent();
        expectNear(cam->getScreenCenter(), c.expectedCenter);
        // The centre lands in the middle of the stage.
        expectNear(cam->getViewTransform().apply(c.expectedCenter), {640, 360});
    }
}

TEST(Camera, SmoothingCatchesUpAndResetJumps) {
    engine::SceneTree tree;
    auto* cam = tree.getRoot().createChild<engine::Camera2D>("Cam");
    cam->setPosition({1000, 1000});
    cam->setSmoothingEnabled(true);
    cam->setSmoothingSpeed(5);
    // The first step leaves the camera at its position rather than gliding there from the origin,
    // so the next move starts from a known centre.
    tree.step();
    expectNear(cam->getScreenCenter(), {1000, 1000});
    cam->setPosition({1600, 1000});
    tree.step();
    float x = cam->getScreenCenter().x;
    EXPECT_GT(x, 1000);
    EXPECT_LT(x, 1200) << "one frame covers only part of the way";
    // No step follows, so the jump has to take effect at once.
    cam->resetSmoothing();
    expectNear(cam->getScreenCenter(), {1600, 1000});
}

}  // namespace
