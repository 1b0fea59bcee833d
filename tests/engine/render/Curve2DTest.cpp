/*
 * Compares the length of a curve and the points at distances along it with shapes whose answers
 * follow from geometry, then changes a curve's points and checks that its length follows.
 */
#include "engine/render/Curve2D.h"

#include <gtest/gtest.h>

#include <numbers>
#include <vector>

namespace {

using engine::Curve2D;
using engine::Vec2;

TEST(Curve2D, LengthAndPointsAtDistances) {
    constexpr float PI = std::numbers::pi_v<float>;
    // A quarter circle of radius 100 as one Bezier segment (handles at 0.5523 of the radius).
    Curve2D quarter;
    // Handles are offsets from their own point, in before out: the curve leaves 100,0 towards
    // 100,55.23 and reaches 0,100 from 55.23,100.
    quarter.addPoint({100, 0}, {}, {0, 55.23f});
    quarter.addPoint({0, 100}, {55.23f, 0}, {});
    Curve2D straight;
    straight.addPoint({0, 0});
    straight.addPoint({300, 400});
    Curve2D bent;  // two straight segments: right 100, then down 100
    bent.addPoint({0, 0});
    bent.addPoint({100, 0});
    bent.addPoint({100, 100});
    Curve2D single;
    single.addPoint({7, 8});

    struct Case {
        const Curve2D* curve;
        float length;
        float distance;
        Vec2 point;
        float tolerance;
        const char* why;
    };
    const float mid = 100 * std::numbers::sqrt2_v<float> / 2;
    // The straight line is 500 long, by 300, 400, 500. On the bent one, 150 is the first 100 and
    // then 50 down, at 100,50.
    const Case cases[] = {
        {&straight, 500, 250, {150, 200}, 1e-3f, "halfway along a straight line"},
        {&straight, 500, -10, {0, 0}, 1e-3f, "before the start: the start"},
        {&straight, 500, 900, {300, 400}, 1e-3f, "past the end: the end"},
        {&bent, 200, 150, {100, 50}, 1e-3f, "on the second segment"},
        {&quarter, 50 * PI, 25 * PI, {mid, mid}, 0.3f, "halfway round a quarter circle"},
        {&quarter, 50 * PI, 50 * PI, {0, 100}, 0.3f, "the end of the arc"},
        {&single, 0, 5, {7, 8}, 1e-3f, "one point: no length"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        // The tolerance grows with the length, to 1.001 for 500; its fixed part leaves room at
        // length 0.
        EXPECT_NEAR(c.curve->getBakedLength(), c.length, c.length * 2e-3f + 1e-3f);
        Vec2 p = c.curve->samplePointAtDistance(c.distance);
        EXPECT_NEAR(p.x, c.point.x, c.tolerance);
        EXPECT_NEAR(p.y, c.point.y, c.tolerance);
    }
    EXPECT_EQ(Curve2D{}.samplePointAtDistance(3).x, 0) << "an empty curve has no points";
}

TEST(Curve2D, ChangingAPointBakesAgain) {
    Curve2D c;
    c.addPoint({0, 0});
    c.addPoint({10, 0});
    // Read before the point moves, so that a length kept from this bake would show as 10 where 30
    // is due.
    EXPECT_NEAR(c.getBakedLength(), 10, 1e-3);
    c.setPoint(1, {0, 30});
    EXPECT_NEAR(c.getBakedLength(), 30, 1e-3);
    c.clearPoints();
    EXPECT_EQ(c.getBakedLength(), 0);
}

}  // namespace
