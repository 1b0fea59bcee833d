/*
 * Fixes the values of lookup tables that other code and data reach by name or number: statistics
 * per class, faces per emotion, effect numbers, animation names and language codes. Random pickers
 * are tested by seeding the shared generator, collecting many draws into a set and comparing it
 * with the full expected set. A lost entry and a foreign one therefore both fail.
 */
#include "engine/core/Random.h"
#include "engine/core/Translation.h"
#include "game/tomes/Animations.h"
#include "game/tomes/CameraTypes.h"
#include "game/tomes/DamageTypes.h"
#include "game/tomes/ExpressionTypes.h"
#include "game/globals/Languages.h"
#include "game/tomes/SpecialFX.h"
#include "game/tomes/StatTypes.h"

#include <gtest/gtest.h>

#include <set>

namespace game {
namespace {

TEST(StatTypesTest, PreferredStatisticsByClass) {
    using V = std::vector<std::string>;
    // The lists are compared as vectors, so their order counts. The three named classes get five
    // preferred statistics and any other text gets all eight.
    const V all = {"strength", "agility", "intellect", "vitality", "attack", "defence", "stamina", "charisma"};
    struct Case {
        std::string_view cls;
        V expected;
    } cases[] = {
        {"WIZARD", {"intellect", "charisma", "stamina", "attack", "vitality"}},
        {"WARRIOR", {"strength", "vitality", "attack", "defence", "stamina"}},
        {"ROGUE", {"agility", "attack", "strength", "stamina", "vitality"}},
        {"PARAGON", all},
        {"CONSTRUCT", all},
        {"wizard", all},  // callers pass upper case; anything else is unknown
        {"", all},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.cls));
        EXPECT_EQ(StatTypes::getStatsArray(c.cls), c.expected);
    }
    // The seed makes each run repeat the same draws. With eight even choices, 500 draws
    // practically never miss one.
    engine::resetRng(4);
    std::set<std::string> seen;
    for (int i = 0; i < 500; ++i) seen.insert(StatTypes::getRandomStatType());
    EXPECT_EQ(seen, std::set<std::string>(all.begin(), all.end()));
}

TEST(ExpressionTypesTest, PicksStayInTheEmotionsList) {
    engine::resetRng(2);
    struct Case {
        std::string_view emotion;
        std::set<std::string> eyes, mouths;
    } cases[] = {
        {"happy", {"eyes_camera", "eyes_funny", "eyes_right", "eyes_left", "eyes_up"}, {"mouth_calm", "mouth_laugh"}},
        {"dead", {"eyes_blink"}, {"mouth_pain", "mouth_calm", "mouth_angry", "mouth_sad", "mouth_shout", "mouth_open"}},
        {"angry", {"eyes_angry", "eyes_right"}, {"mouth_angry", "mouth_pain", "mouth_calm"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.emotion));
        std::set<std::string> eyes, mouths;
        // The longest list has six entries, so 300 draws are ample to see each of them.
        for (int i = 0; i < 300; ++i) {
            eyes.insert(ExpressionTypes::randomEyes(c.emotion));
            mouths.insert(ExpressionTypes::randomMouth(c.emotion));
        }
        EXPECT_EQ(eyes, c.eyes);
        EXPECT_EQ(mouths, c.mouths);
    }
}

TEST(KindTablesTest, ValuesThatNameArtAndTexts) {
    EXPECT_EQ(SpecialFX::effects::SLEEPY_Z, 1);
    EXPECT_EQ(SpecialFX::effects::INSPIRED_FLASH, 5);
    EXPECT_EQ(SpecialFX::effects::FROZEN, 19);
    EXPECT_EQ(SpecialFX::effects::HEX, 38);
    EXPECT_EQ(SpecialFX::effects::DETONATION, 66);

    // The text is what has to stay fixed, not the constant's name: LOSER_SLAIN1 holds
    // "WinnerSlain1", and "CallofTheSea" keeps its small o.
    EXPECT_EQ(Animations::animNames::LOSER_SLAIN1, "WinnerSlain1");
    EXPECT_EQ(Animations::animNames::CALL_OF_THE_SEA, "CallofTheSea");
    EXPECT_EQ(Animations::animNames::COLOSSUS_HIT_1, "ColossusHit1");
    EXPECT_EQ(Animations::animNames::ATTACK_LEGS1, "AttackLegs1");
    EXPECT_EQ(Animations::animNames::SHIELD_BLOCK_QUICK, "QuickShieldBlock");
    std::set<std::string_view> names(Animations::allAnimNames.begin(), Animations::allAnimNames.end());
    EXPECT_EQ(Animations::allAnimNames.size(), 190u);

    EXPECT_EQ(DamageTypes::damageLevels::ARMOUR_AND_REGULAR, "armourAndRegular");
    EXPECT_EQ(DamageTypes::elementTypes::PSYCHIC, "psychic");

    // Index 4 is valid below, so this is the last index and not the number of languages.
    EXPECT_EQ(Languages::maxLanguages, 4);
    EXPECT_EQ(Languages::languageNames[4], "English");
    EXPECT_EQ(Languages::languages[4], "en");

    // The camera's number is part of the text key, so renumbering PROJECTILE away from 7 would
    // lose its text.
    engine::translation().loadCsv("key,en\nCAMERA_7,Projectile\n", "test");
    EXPECT_EQ(CameraTypes::getCameraTypeString(CameraTypes::PROJECTILE), "Projectile");
}

}  // namespace
}  // namespace game
