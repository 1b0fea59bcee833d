/*
 * Checks how animations get from JSON into a playable library, and what happens when the JSON is
 * wrong. The good path loads a fixture, hands the library to a rig's player and steps the world to
 * see bones, colours and method calls change. The broken paths capture the log and expect a sound
 * remainder, or nothing, with a message that points at the mistake. Colour text is tested directly
 * on the value converter.
 */
#include "engine/anim/AnimValue.h"
#include "engine/anim/AnimationLibrary.h"
#include "engine/anim/MethodTarget.h"
#include "engine/anim/Skeleton.h"
#include "engine/core/Log.h"
#include "engine/render/Sprite.h"

#include "support/HeadlessWorld.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <variant>

namespace {

using engine::AnimationLibrary;

// Gives the fixture's paths something to act on: Hip, then Arm below it, then a Hand sprite below
// Arm. A parent bone has to be added before its child. The calls counter and lastArgs record what
// the method track delivers.
struct Rig : engine::Skeleton, engine::MethodTarget {
    Rig() : engine::Skeleton("Rig") {
        addBone("Hip", "", {0, 0});
        addBone("Arm", "Hip", {10, 0});
        getBone("Arm")->createChild<engine::Sprite>("Hand");
    }
    engine::Json lastArgs;
    int calls = 0;
    bool callMethod(std::string_view method, const engine::Json& args) override {
        if (method != "onRaised") return false;
        ++calls;
        lastArgs = args;
        return true;
    }
};

TEST(AnimationLibrary, LoadsTheFixtureCleanlyAndPlaysIt) {
    harness::HeadlessWorld world;
    engine::LogCapture logs;
    auto lib = AnimationLibrary::loadFile(std::string(CORVALON3_FIXTURE_DIR) + "/anim/rig.json");
    ASSERT_TRUE(lib.has_value());
    // The streamed message is evaluated only when the check fails, so front() is never asked of an
    // empty list here.
    EXPECT_TRUE(logs.lines().empty()) << logs.lines().front();
    ASSERT_EQ(lib->size(), 2u);
    EXPECT_TRUE(lib->at("Idle")->isLoop());
    EXPECT_DOUBLE_EQ(lib->at("Idle")->getLength(), 2.0);

    auto* rig = world.root().createChild<Rig>();
    auto& player = rig->getAnimationPlayer();
    player.addLibrary(*lib);
    player.play("Raise");
    // A step is a sixtieth of a second, so 30 steps reach 0.5 s. The two below go on to about
    // 0.533 s, just past the middle.
    world.stepFrames(30);
    EXPECT_NEAR(rig->getBone("Arm")->getRotationDegrees(), 45.0f, 1e-3);
    world.stepFrames(2);
    auto* hand = rig->getNode<engine::Sprite>("Hip/Arm/Hand");
    EXPECT_FLOAT_EQ(hand->getModulate().g, 0.0f);
    EXPECT_FLOAT_EQ(hand->getModulate().a, 0.5f);
    EXPECT_EQ(rig->calls, 1);
    EXPECT_EQ(rig->lastArgs, engine::Json::parse(R"([2, "high"])"));
    EXPECT_TRUE(logs.lines().empty());
}

TEST(AnimationLibrary, BrokenTextSaysWhereAndKeepsWhatIsSound) {
    struct Case {
        std::string text;
        bool loads;
        std::size_t animations;
        const char* line;
        const char* why;
    };
    const Case cases[] = {
        {"{\n  \"animations\": {\n    \"A\": { \"length\": 1, }\n  }\n}", false, 0, "broken.json:3: not valid JSON",
         "a stray comma: the file and line"},
        {"[1, 2]", false, 0, "no \"animations\" object", "valid JSON of the wrong shape"},
        {R"({"animations": {"A": {"length": 1e999}}})", false, 0, "broken.json: not valid JSON: number overflow",
         "a number beyond a double is refused, not thrown"},
        {"{\"animations\":\n" + std::string(70, '[') + std::string(70, ']') + "}", false, 0,
         "broken.json:2: nested deeper than 64 levels", "deep nesting is refused before parsing"},
        {R"({"animations": {"A": {"length": 1, "tracks": [
            {"path": "X", "property": "rotaton", "keys": []},
            {"path": "X", "property": "rotation", "keys": [{"time": 0, "value": 1}]}]}}})",
         true, 1, "\"A\" track 1: unknown property \"rotaton\"", "a misspelt property skips only its track"},
        {R"({"animations": {"A": {"length": 1, "tracks": [
            {"path": "X", "property": "position", "keys": [{"time": 0, "value": 3}]}]}}})",
         true, 1, "needs a vector [x, y]", "a value of the wrong kind"},
        {R"({"animations": {"A": {"length": -2}}})", true, 1, "\"length\" must be a number above 0",
         "a bad length falls back to one second"},
        {R"({"animations": {"A": {"length": 1, "tracks": [{"path": ".", "type": "method",
            "keys": [{"time": "soon", "method": "m"}]}]}}})",
         true, 1, "has no \"time\"", "a key without a time"},
        {R"({"animations": {"A": 5, "B": {"length": 1}}})", true, 1, "\"A\": not an object", "one bad animation"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        engine::LogCapture logs;
        auto lib = AnimationLibrary::parse(c.text, "broken.json");
        EXPECT_EQ(lib.has_value(), c.loads);
        if (lib) {
            EXPECT_EQ(lib->size(), c.animations);
        }
        // Here the log may well be empty when the check fails, so front() needs the guard.
        EXPECT_TRUE(logs.contains(c.line)) << (logs.lines().empty() ? "no line" : logs.lines().front());
        // One mistake gives one message: a follow-up complaint about the same fault would fail the
        // row.
        EXPECT_EQ(logs.lines().size(), 1u);
    }
}

TEST(AnimationLibrary, AFileOutsideTheResourcesIsRefused) {
    engine::LogCapture logs;
    EXPECT_EQ(AnimationLibrary::load("../secrets.json"), nullptr);
    EXPECT_TRUE(logs.contains("refused the path"));
    // A missing file gives null just as a refused path does, so callers have one result to test
    // for.
    EXPECT_EQ(AnimationLibrary::load("animations/no_such_file.json"), nullptr);
}

TEST(AnimationLibrary, ColourKeysTakeFullHexChannelsOnly) {
    using engine::Color;
    struct Case {
        const char* text;
        std::optional<Color> expected;
        const char* why;
    };
    const Case cases[] = {
        {"#ff800080", Color::fromBytes(255, 128, 0, 128), "eight digits carry alpha"},
        {"ff8000", Color::fromBytes(255, 128, 0), "the sign may be missing; opaque"},
        {"#f80", std::nullopt, "no short form in files"},
        {"yellow", std::nullopt, "no colour names in files"},
        {"#gg0000", std::nullopt, "not hex"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        // The text is wrapped as a JSON string, not parsed as JSON, so the converter sees what it
        // would find as a key's value.
        auto v = engine::animValueFromJson(engine::Json(c.text), engine::AnimValueKind::COLOR);
        // Has to stop the test on a mismatch, because the comparison below reads c.expected
        // whenever v holds a value.
        ASSERT_EQ(v.has_value(), c.expected.has_value());
        if (v) {
            EXPECT_EQ(std::get<Color>(*v), *c.expected);
        }
    }
}

}  // namespace
