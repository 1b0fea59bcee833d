/*
 * Gathers static helpers that mostly work on their arguments alone: random draws, percentages,
 * text, angles and a few engine actions. Draws go through engine::rng(), and whole-number
 * percentages through decimalRound, so that binary error does not shift a result by one. The
 * turning helpers share one calculation on plain numbers, which the node and body versions feed
 * with global positions and angles. Reparenting and screenshots depend on a current scene tree or
 * renderer and handle its absence.
 */
#include "game/utils/JEXUtils.h"

#include "engine/core/Translation.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneTree.h"
#include "engine/core/Utf8.h"
#include "engine/physics/RigidBody2D.h"
#include "engine/render/Node2D.h"
#include "engine/render/Renderer.h"
#include "game/utils/DecimalRounding.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <map>
#include <memory>
#include <numbers>

namespace game {

namespace {

// Skin and hair colours for random gladiators; both spellings (with and without "#") are
// the same colour code to the reader.
constexpr std::array<std::string_view, 27> kRandomColours = {
    "#0000AA", "#00AA00", "#00AAAA", "#AA0000", "#AA5500", "#5555FF", "#55FF55",
    "#55FFFF", "#FF5555", "#FF55FF", "#FFFF55", "fcff00",  "f1f2b1",  "fffff7",
    "4d2b00",  "4d1900",  "1d4d00",  "5ee20e",  "96ff57",  "c0f99e",  "e99ef9",
    "bf15e3",  "6d0284",  "0078ff",  "004593",  "062343",  "000000",
};

std::string hexColour(double r, double g, double b) {
    // Clamped before scaling, so each channel fills exactly two digits and the text fits its eight
    // bytes with the end mark. A channel of 0.5 is 127.5, rounded to 128, written "80".
    auto byte = [](double c) { return static_cast<int>(std::lround(std::clamp(c, 0.0, 1.0) * 255.0)); };
    char text[8];
    std::snprintf(text, sizeof text, "#%02x%02x%02x", byte(r), byte(g), byte(b));
    return text;
}

// Hue in [0, 1), full saturation, brightness v.
std::string hueColour(double hue, double v) {
    // The hue circle is cut into six sectors. In each, one channel stays at v, one at 0, and the
    // third rises (t) or falls (q) with the fraction f. Hue 5/12 at v 0.5 lies halfway through
    // sector 2: green 0.5, blue 0.25, "#008040".
    const double h = hue * 6.0;
    const int sector = static_cast<int>(std::floor(h)) % 6;
    const double f = h - std::floor(h);
    const double q = v * (1.0 - f);
    const double t = v * f;
    switch (sector) {
        case 0: return hexColour(v, t, 0.0);
        case 1: return hexColour(q, v, 0.0);
        case 2: return hexColour(0.0, v, t);
        case 3: return hexColour(0.0, q, v);
        case 4: return hexColour(t, 0.0, v);
        default: return hexColour(v, 0.0, q);
    }
}

}  // namespace

std::int64_t JEXUtils::randomWhole(std::int64_t a, std::int64_t b) { return engine::rng().randInt(a, b); }

double JEXUtils::randomBetween(double a, double b, bool isFloat) {
    if (!isFloat) {
        // The casts cut toward zero, so bounds 0.9 and 3.9 draw from 0 to 3.
        return static_cast<double>(engine::rng().randInt(static_cast<std::int64_t>(a), static_cast<std::int64_t>(b)));
    }
    // Drawn as whole hundredths, so every step from a to b, both bounds included, is as likely.
    const auto lo = std::llround(std::min(a, b) * 100.0);
    // Bounds -0.3 and 0.3 become -30 and 30, which makes 61 possible values.
    const auto hi = std::llround(std::max(a, b) * 100.0);
    return static_cast<double>(engine::rng().randInt(lo, hi)) / 100.0;
}

// Because of <=, a num of 0 still succeeds on a draw of exactly 0; a negative one cannot.
bool JEXUtils::coinFlip(double num) { return engine::rng().randReal() <= num; }

std::string JEXUtils::getRandomColor(bool useSet) {
    if (!useSet) {
        const auto& colours = kRandomColours;
        // Both ends can be drawn, hence the minus one. The cast to a signed type keeps both
        // arguments integral, which picks the whole-number overload.
        const auto i = randomBetween(0, static_cast<std::int64_t>(colours.size()) - 1);
        return std::string(colours[static_cast<std::size_t>(i)]);
    }
    // Twelve hues, 30 degrees apart; k = 0 gives "#800000".
    const auto k = engine::rng().randInt(0, 11);
    return hueColour(static_cast<double>(k) / 12.0, 0.5);
}

// The default range is wider than the sound manager's limits: a 0.70 passed to one of its play
// operations starts at 0.75.
double JEXUtils::getPitchVariance(double pmin, double pmax) { return 1.0 + randomBetween(pmin, pmax, true); }

double JEXUtils::getPercent(double currentValue, double maxValue, bool doInt) {
    // The test on maxValue also keeps both divisions below from dividing by zero.
    if (currentValue == 0.0 || maxValue == 0.0) return 0.0;
    if (!doInt) return currentValue / maxValue;
    return decimalRound(currentValue * 100.0 / maxValue);
}

// Multiplying before dividing keeps whole inputs exact, so 15 % of 10 is exactly 1.5 and
// rounds up as a half should.
double JEXUtils::addPercent(double currentValue, double perc) {
    // The share is rounded, not the sum, so a fraction in currentValue survives: 10.4 plus 15 % is
    // 10.4 + 2 = 12.4.
    return currentValue + decimalRound(perc * currentValue / 100.0);
}

double JEXUtils::subtractPercent(double currentValue, double perc) {
    // A half in the share rounds up and so lowers the result: 10 less 15 % is 8. Nothing stops at
    // zero; above 100 % the sign turns.
    return currentValue - decimalRound(perc * currentValue / 100.0);
}

double JEXUtils::returnPercent(double currentValue, double perc) { return decimalRound(perc * currentValue / 100.0); }

std::string JEXUtils::checkRegexText(std::string_view cText) {
    std::string out;
    out.reserve(cText.size());
    for (char c : cText) {
        // Compared byte by byte without the locale: all bytes of a non-ASCII letter fall outside
        // these ranges, so "ölaf 2" becomes "laf 2".
        const bool keep = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == ' ';
        if (keep) out.push_back(c);
    }
    return out;
}

// The first character, not the first byte: typed names may begin with any letter ("ölaf").
std::string JEXUtils::firstLetterToUpper(std::string_view cText) {
    if (cText.empty()) return {};
    // A length in bytes: "ö" takes two in UTF-8, and cutting after one would split it.
    const std::size_t len = engine::utf8::charLength(cText, 0);
    return engine::upperText(cText.substr(0, len)) + std::string(cText.substr(len));
}

std::string JEXUtils::getFirstParagraph(std::string_view pString) {
    const auto end = std::find_if(pString.begin(), pString.end(), [](char c) { return c == '\n'; });
    return std::string(pString.begin(), end);
}

std::string JEXUtils::numberText(double value) {
    // Whole values go through an integer because to_chars picks the shortest form and would write
    // 100000 as "1e+05". The limit keeps the cast within range.
    if (std::isfinite(value) && value == std::trunc(value) && std::abs(value) < 1e15) {
        return std::to_string(static_cast<long long>(value));
    }
    char text[32];
    // Writes the shortest digits that read back as the same double. It adds no end mark, so
    // result.ptr sets the length.
    const auto result = std::to_chars(text, text + sizeof text, value);
    return std::string(text, result.ptr);
}

std::string JEXUtils::getMetricAmount(double i, bool useMetric) {
    if (useMetric) return numberText(i) + "m";
    // Only feet are rounded: 10 gives 32.8 and then "33ft", while 1.85 in metric stays "1.85m".
    return numberText(decimalRound(i * 3.28)) + "ft";
}

std::vector<JEXUtils::OptionItem> JEXUtils::alphabetize(const std::vector<OptionItem>& options) {
    std::map<std::string, std::string> byText;
    for (const auto& option : options) byText[option.text] = option.icon;
    std::vector<OptionItem> sorted;
    sorted.reserve(byText.size());
    for (auto& [text, icon] : byText) sorted.push_back({text, icon});
    return sorted;
}

double JEXUtils::shortestAngle(double from, double to) {
    constexpr double pi = std::numbers::pi;
    // Shifting by pi lets the wrap work on [0, 2 pi). fmod keeps the sign of its input, so a
    // negative rest needs one more turn. In degrees, 170 to -170: -340 + 180 = -160, plus 360 is
    // 200, less 180 is a turn of 20.
    double d = std::fmod(to - from + pi, 2.0 * pi);
    if (d < 0.0) d += 2.0 * pi;
    return d - pi;
}

double JEXUtils::SmoothLookAtRigid(double rotation, double x, double y, double targetX, double targetY,
                                   double turnSpeed) {
    // Zero would divide below; it means no turning.
    if (turnSpeed == 0.0) return 0.0;
    const double toTarget = std::atan2(targetY - y, targetX - x);
    // A rate, not a step: a quarter turn with turnSpeed 0.5 gives pi radians per second.
    // Recomputed as the angle shrinks, it shrinks too, so the turn eases out.
    return shortestAngle(rotation, toTarget) / turnSpeed;
}

namespace {
double globalRotation(const engine::Node2D& node) {
    // Read from the direction of the transformed x axis, whose length does not matter to atan2, so
    // a uniform positive scale leaves the angle unchanged.
    const engine::Vec2 x = node.getGlobalTransform().xAxis();
    return std::atan2(x.y, x.x);
}
}  // namespace

void JEXUtils::SmoothLookAtRigid(engine::RigidBody2D& nodeToTurn, engine::Vec2 targetPosition,
                                 double turnSpeed) {
    const engine::Vec2 at = nodeToTurn.getGlobalPosition();
    nodeToTurn.setAngularVelocity(static_cast<float>(SmoothLookAtRigid(
        globalRotation(nodeToTurn), at.x, at.y, targetPosition.x, targetPosition.y, turnSpeed)));
}

void JEXUtils::SmoothLookAt(engine::Node2D& nodeToTurn, engine::Vec2 targetPosition, double turnSpeed,
                            double delta) {
    const engine::Vec2 at = nodeToTurn.getGlobalPosition();
    const double rate = SmoothLookAtRigid(globalRotation(nodeToTurn), at.x, at.y, targetPosition.x,
                                          targetPosition.y, turnSpeed);
    // The step is delta / turnSpeed of the remaining angle: 0.1 with 0.5 covers a fifth. A delta
    // above turnSpeed carries the node past the target.
    nodeToTurn.setRotation(static_cast<float>(nodeToTurn.getRotation() + rate * delta));
}

void JEXUtils::reparentDeferred(engine::Node& node, engine::Node& newParent) {
    engine::SceneTree* tree = engine::SceneTree::current();
    // Without a tree there is no queue to wait in, so the move happens at once.
    if (tree == nullptr) {
        node.reparent(&newParent);
        return;
    }
    // Either node may be destroyed before the queued call runs. The raw pointers are therefore
    // used only after both trackers show their nodes still exist.
    tree->callDeferred([n = node.tracker(), p = newParent.tracker(), nodePtr = &node, parentPtr = &newParent] {
        if (!n.expired() && !p.expired()) nodePtr->reparent(parentPtr);
    });
}

bool JEXUtils::takeScreenshot(std::string_view name) {
    // Refused before any folder is made. The slash test also rules out relative paths into
    // subfolders.
    if (name.empty() || !engine::isSafeRelativePath(name) || name.find('/') != std::string_view::npos) {
        engine::log("Screenshot name refused: " + std::string(name));
        return false;
    }
    engine::Renderer* renderer = engine::Renderer::current();
    if (renderer == nullptr) {
        engine::log("No screen to take a screenshot of");
        return false;
    }
    const auto folder = engine::dataDir() / "corvalon3_screenshots";
    std::error_code ec;
    // The error_code form does not throw when the folder cannot be made; a folder already there is
    // no error.
    std::filesystem::create_directories(folder, ec);
    return renderer->saveScreenshot((folder / (std::string(name) + ".png")).string());
}

}  // namespace game
