/*
 * Loads the real core translation table, which must parse without a single logged line, and then
 * looks up keys that are put together at run time. Most of them come from the tomes' own
 * constants, so a constant changed there without a matching table row fails here.
 */
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Translation.h"
#include "game/tomes/DamageTypes.h"
#include "game/tomes/GameDifficulties.h"
#include "game/tomes/GameModes.h"

#include <gtest/gtest.h>

namespace game {
namespace {

TEST(CoreTextsTest, EveryKeyTheCoreComposesHasEnglishText) {
    const auto text = engine::readFile(engine::resourcePath("translations/core.csv"));
    ASSERT_TRUE(text);
    // Has to exist before the load, or lines logged during it would not be caught.
    engine::LogCapture log;
    engine::Translation table;
    ASSERT_TRUE(table.loadCsv(*text, "core.csv"));
    EXPECT_TRUE(log.lines().empty()) << "loads without warnings";

    std::vector<std::string> keys = {"CANNOT_USE"};
    for (int i = 1; i <= 7; ++i) keys.push_back("CAMERA_" + std::to_string(i));
    for (auto k : GameDifficulties::gameDifficultyLevels) keys.emplace_back(k);
    for (auto mode : {GameModes::gameModes::SOLO_CORVALON3, GameModes::gameModes::MULTIPLAYER,
                      GameModes::gameModes::BOSS_RUSH}) {
        keys.emplace_back(GameModes::getGameModeString(mode));
    }
    using L = DamageTypes::damageLevels;
    for (auto k : {L::BLOCKED, L::DODGED, L::PARRIED, L::IGNORED, L::RESISTED, L::TRIVIAL, L::REGULAR,
                   L::CRITICAL, L::GRIEVOUS, L::FATAL, L::ARMOUR, L::ARMOUR_AND_REGULAR, L::YIELD, L::IMMUNE}) {
        keys.emplace_back(k);
    }
    for (const auto& key : keys) {
        // Puts the key into the failure message.
        SCOPED_TRACE(key);
        EXPECT_TRUE(table.has(key));
    }
}

}  // namespace
}  // namespace game
