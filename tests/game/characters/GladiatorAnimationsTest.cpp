/*
 * Checks that the names the game asks for lead to usable animations, from the composed swing name
 * to the clip behind it. Most tests read the shared library built from the real pose table, while
 * the last one parses a small table of its own with broken clips in it. The first test resets the
 * library before it reads it, so that messages from loading fall into its log capture.
 */
#include "game/characters/GladiatorAnimations.h"
#include "game/globals/GameDataLoader.h"

#include "engine/core/Files.h"
#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace game {

namespace {

TEST(GladiatorAnimations, EveryNameTheGameCanPlayHasAnAnimation) {
    // A library built earlier in the run would have nothing left to report, so it is dropped
    // before the capture is read.
    GladiatorAnimations::reset();
    engine::LogCapture capture;
    const auto& library = GladiatorAnimations::library();
    EXPECT_TRUE(capture.lines().empty()) << "the pose table loads without a complaint: "
                                         << (capture.lines().empty() ? "" : capture.lines().front());
    const auto data = GameDataLoader::loadFile(GameDataLoader::dataFilePath());
    ASSERT_TRUE(data.tables);
    const auto names = GladiatorAnimations::allPlayableNames(data.tables->skillsData);
    // Guards the loop below, which would pass without checking anything if the list of names came
    // back empty.
    EXPECT_GT(names.size(), 200u);
    for (const auto& name : names) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(library.contains(name)) << "no animation for " << name;
    }
}

// The swing's name as the attack entry composes it: weapon form after "Attack", variant last.
TEST(GladiatorAnimations, SwingNamesAndTheirVariantsAreDistinctSwings) {
    struct Row {
        std::string_view base, form;
        int variant;
        const char* expected;
    };
    const Row rows[] = {
        {"AttackTorso", "", 2, "AttackTorso2"},
        {"AttackHead", "TwoHanded", 1, "AttackTwoHandedHead1"},
        {"AttackLegs", "SonicWeapon", 1, "AttackSonicWeaponLegs1"},
        {"AttackArms", "Dual", 1, "AttackDualArms1"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.expected);
        EXPECT_EQ(GladiatorAnimations::swingName(r.base, r.form, r.variant), r.expected);
    }
    // Each drawn variant is a swing of its own, not a copy of the first.
    const auto& library = GladiatorAnimations::library();
    // Samples a clip at time t as a list of track path and value. Tracks with no value at that
    // time, or with one that is not a float, are left out, so two clips compare equal when their
    // sampled floats agree.
    const auto poseAt = [&library](const std::string& name, double t) {
        std::vector<std::pair<std::string, float>> out;
        for (const auto& track : library.at(name)->propertyTracks()) {
            const auto v = track.valueAt(t);
            if (v && std::holds_alternative<float>(*v)) out.emplace_back(track.path, std::get<float>(*v));
        }
        return out;
    };
    for (std::string_view area : GladiatorAnimations::SWING_AREAS) {
        // A set keeps equal poses once, so its size matches the number of variants only if no two
        // of them are alike.
        std::set<std::vector<std::pair<std::string, float>>> strikes;
        for (int v = 1; v <= GladiatorAnimations::SWING_VARIANTS; ++v) {
            const std::string name = GladiatorAnimations::swingName(area, "", v);
            SCOPED_TRACE(name);
            // Must stop the test here, because poseAt looks the name up with at(), which throws
            // when it is missing.
            ASSERT_TRUE(library.contains(name));
            // 0.45 seconds is near the moment a swing lands. Sampling at the start could compare
            // poses that variants may share.
            strikes.insert(poseAt(name, 0.45));
        }
        EXPECT_EQ(strikes.size(), static_cast<std::size_t>(GladiatorAnimations::SWING_VARIANTS))
            << std::string(area) << ": the variants strike alike";
    }
}

// Which swing an attack plays: aimed attacks swing at their area, a skill's complete name stays.
TEST(GladiatorAnimations, AnAttackSwingsAtItsAreaAndKeepsACompleteName) {
    struct Row {
        std::string_view skillAnim, area, form;
        int variant;
        const char* expected;
        const char* why;
    };
    // With an empty skill animation the name is built from area, form and variant: "legs" and 2
    // give AttackLegs2. A name already complete wins over all three, so AttackTorso1 keeps its 1
    // although variant 3 was drawn, and TwoHanded is not inserted a second time.
    const Row rows[] = {
        {"", "legs", "", 2, "AttackLegs2", "an aimed attack with no animation of its own"},
        {"", "head", "TwoHanded", 1, "AttackTwoHandedHead1", "aimed, with a two-handed weapon"},
        {"", "arms", "Dual", 1, "AttackDualArms1", "aimed, dual wielding"},
        {"AttackTorso1", "torso", "", 3, "AttackTorso1", "the skill names its swing whole"},
        {"AttackTwoHandedHead1", "head", "TwoHanded", 1, "AttackTwoHandedHead1", "no second weapon form"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.why);
        EXPECT_EQ(GladiatorAnimations::attackSwingName(r.skillAnim, r.area, r.form, r.variant), r.expected);
    }
}

TEST(GladiatorAnimations, LoopingPosesLoopAndOneShotsEnd) {
    const auto& library = GladiatorAnimations::library();
    struct Row {
        const char* name;
        bool loop;
        double minLength, maxLength;
    };
    // Lengths fit the waits the battle gives them: a swing lands within about half a second.
    const Row rows[] = {
        {"Idle", true, 1.0, 4.0},          {"WalkForward", true, 0.4, 1.2}, {"StandingTired", true, 0.5, 3.0},
        {"AttackTorso1", false, 0.6, 1.5}, {"Death1", false, 0.5, 2.0},     {"JumpUp", false, 0.2, 1.0},
        {"CampfireSleep", true, 1.0, 5.0}, {"ChasmFlail", true, 0.2, 2.0},  {"WalkForwardEnraged", true, 0.3, 1.0},
        {"AttackHead2", false, 0.6, 1.5},  {"AttackLegs3", false, 0.6, 1.5},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        auto it = library.find(r.name);
        // The iterator is dereferenced below, so a missing name has to end the test first.
        ASSERT_NE(it, library.end());
        EXPECT_EQ(it->second->isLoop(), r.loop);
        EXPECT_GE(it->second->getLength(), r.minLength);
        EXPECT_LE(it->second->getLength(), r.maxLength);
    }
}

TEST(GladiatorAnimations, ABrokenClipIsSkippedWithALineAndTheRestLoads) {
    // Two clips are sound and four are broken, each in its own way: a pose that does not exist,
    // two poses that inherit from each other, key times that run backwards, and a word where a
    // number belongs. The circle also shows that following "from" must come to an end.
    const char* text = R"({
      "channels": {"torso": "bone_pants/bone_torso"},
      "lift": ["bone_pants"],
      "poses": {"a": {"torso": 10}, "b": {"from": "a", "dy": -5}, "loop1": {"from": "loop2"}, "loop2": {"from": "loop1"}},
      "clips": {
        "Good": {"keys": [[0, "a"], [0.5, "b", {"torso": 20}]]},
        "Fast": {"like": "Good", "speed": 2},
        "Unknown": {"keys": [[0, "nowhere"]]},
        "Circle": {"keys": [[0, "loop1"]]},
        "Backwards": {"keys": [[0.5, "a"], [0.2, "b"]]},
        "Words": {"keys": [[0, "a", {"torso": "ten"}]]}
      }})";
    engine::LogCapture capture;
    auto parsed = GladiatorAnimations::parse(text, "test");
    ASSERT_TRUE(parsed);
    EXPECT_EQ(parsed->size(), 2u);
    // Good ends at its last key, 0.5 seconds, and Fast plays the same keys at speed 2: 0.5 / 2 =
    // 0.25.
    EXPECT_DOUBLE_EQ(parsed->at("Fast")->getLength(), 0.25);
    const auto& tracks = parsed->at("Good")->propertyTracks();
    ASSERT_EQ(tracks.size(), 2u);
    EXPECT_EQ(tracks[0].path, "bone_pants/bone_torso");
    // Pose b inherits torso 10 from a, and the key's own torso 20 overrides it.
    EXPECT_EQ(std::get<float>(tracks[0].keys[1].value), 20.0f);
    for (const char* broken : {"Unknown", "Circle", "Backwards", "Words"}) {
        SCOPED_TRACE(broken);
        // The log line has to name the clip, so that its writer can find the entry in the table.
        EXPECT_TRUE(capture.contains(std::string("clip ") + broken + " skipped"));
    }
    // Text that is not valid JSON, or an object with nothing in it, gives no library at all,
    // unlike a single bad clip, which costs only itself.
    EXPECT_FALSE(GladiatorAnimations::parse("[1, 2", "test"));
    EXPECT_FALSE(GladiatorAnimations::parse("{}", "test"));
}

}  // namespace

}  // namespace game
