#pragma once

// Shared helpers: the game's random draws (through engine::rng()), clamping and cycling,
// percentages, small text helpers and the turning of a rigid body towards a point. Their
// bounds, steps and rounding are part of the game's balance.

#include "game/globals/SingleInstance.h"
#include "engine/core/Math.h"

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {
class Node;
class Node2D;
class RigidBody2D;
}  // namespace engine

namespace game {

class JEXUtils : public SingleInstance<JEXUtils> {
public:
    // --- random values ---
    // A whole number from a to b, both included (a > b: between the two).
    template <std::integral A, std::integral B>
    [[nodiscard]] static std::int64_t randomBetween(A a, B b) {
        return randomWhole(static_cast<std::int64_t>(a), static_cast<std::int64_t>(b));
    }
    // Reals must say isFloat, so a real draw is never cut to whole numbers by accident.
    template <std::floating_point A, std::floating_point B>
    static std::int64_t randomBetween(A a, B b) = delete;
    // isFloat: a multiple of 0.01 from a to b, both bounds possible; else a whole number.
    [[nodiscard]] static double randomBetween(double a, double b, bool isFloat);
    [[nodiscard]] static std::int64_t randomWhole(std::int64_t a, std::int64_t b);
    // True when a draw in [0, 1) is at most num: 1 or more is always true.
    [[nodiscard]] static bool coinFlip(double num = 0.5);
    // useSet: one of twelve dark pure hues as "#rrggbb"; else an entry of the random colour
    // list as it stands (some with "#", some without).
    [[nodiscard]] static std::string getRandomColor(bool useSet = false);
    // 1 + randomBetween(pmin, pmax, true): a pitch of 0.70 .. 1.30 by default.
    [[nodiscard]] static double getPitchVariance(double pmin = -0.3, double pmax = 0.3);

    // --- clamping and cycling ---
    // Below lo gives lo (hi with loop), then above hi gives hi (lo with loop). Not a modulo.
    template <typename T>
    [[nodiscard]] static T minMax(T value, T lo, T hi, bool loop = false) {
        if (value < lo) value = loop ? hi : lo;
        if (value > hi) value = loop ? lo : hi;
        return value;
    }

    // --- percentages: rounded to whole numbers, halves away from zero ---
    // 0 when either is 0; doInt: current / max x 100 rounded, else the plain fraction.
    [[nodiscard]] static double getPercent(double currentValue, double maxValue, bool doInt = true);
    [[nodiscard]] static double addPercent(double currentValue, double perc);
    [[nodiscard]] static double subtractPercent(double currentValue, double perc);
    [[nodiscard]] static double returnPercent(double currentValue, double perc);

    // --- text and units ---
    // Keeps only ASCII letters, digits and spaces; the chat filter for typed lines.
    [[nodiscard]] static std::string checkRegexText(std::string_view cText);
    [[nodiscard]] static std::string firstLetterToUpper(std::string_view cText);
    // The text up to its first line break.
    [[nodiscard]] static std::string getFirstParagraph(std::string_view pString);
    // Metric: the number and "m"; else the number x 3.28 rounded and "ft".
    [[nodiscard]] static std::string getMetricAmount(double i, bool useMetric);
    // A number as short text: 3 as "3", 1.85 as "1.85".
    [[nodiscard]] static std::string numberText(double value);

    struct OptionItem {
        std::string text;
        std::string icon;
    };
    // Sorted by text (character codes); equal texts collapse, keeping the last one's icon.
    [[nodiscard]] static std::vector<OptionItem> alphabetize(const std::vector<OptionItem>& options);

    // --- motion ---
    // Signed shortest angle from a to b, in [-pi, pi).
    [[nodiscard]] static double shortestAngle(double from, double to);
    // The angular velocity that turns a body at (x, y) with rotation `rotation` towards the
    // target within `turnSpeed` seconds.
    [[nodiscard]] static double SmoothLookAtRigid(double rotation, double x, double y, double targetX,
                                                  double targetY, double turnSpeed);
    // Sets that angular velocity on the body itself.
    static void SmoothLookAtRigid(engine::RigidBody2D& nodeToTurn, engine::Vec2 targetPosition, double turnSpeed);
    // The same turn for a node without a body: `delta` seconds of it.
    static void SmoothLookAt(engine::Node2D& nodeToTurn, engine::Vec2 targetPosition, double turnSpeed,
                             double delta);

    // --- small pieces no screen uses yet ---
    // Moves `node` under `newParent` at the end of the frame, so a caller iterating either is safe.
    static void reparentDeferred(engine::Node& node, engine::Node& newParent);
    // Order pairs by their second element.
    template <typename A, typename B>
    [[nodiscard]] static bool sortAscending(const std::pair<A, B>& x, const std::pair<A, B>& y) {
        return x.second < y.second;
    }
    template <typename A, typename B>
    [[nodiscard]] static bool sortDescending(const std::pair<A, B>& x, const std::pair<A, B>& y) {
        return x.second > y.second;
    }
    // Saves what is on screen as "<name>.png" in "corvalon3_screenshots" of the data folder
    // (created when missing). A name that is not a plain file name is refused.
    static bool takeScreenshot(std::string_view name);
};

}  // namespace game
