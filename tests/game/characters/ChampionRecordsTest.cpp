/*
 * Loads the champion records that the campaign ladder puts up as opponents and checks that they
 * can be fought and rewarded. One test reads the records of chapters 1 to 24 straight through
 * SaveGamesData and grants their rewards to a player. The other goes through GameData, where the
 * current chapter picks the champion and a refusal must leave the prepared day alone. Both work on
 * global state, so the second test depends on the order of its steps: values set for one check
 * stay in force for the next unless they are put back.
 */
#include "game/characters/GladiatorObject.h"
#include "game/characters/InventorySystem.h"
#include "game/globals/SaveGamesData.h"
#include "game/tomes/TomeOfChampions.h"
#include "game/tomes/TomeOfRewards.h"

#include "game/tomes/CampaignTestWorld.h"

#include "support/TornChampionRecord.h"

#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <string>

namespace game {
namespace {

using testing::CampaignTestWorld;
using C = TomeOfChampions;

TEST(ChampionRecords, EveryLadderChampionLoadsCleanAndPassesTheRecordChecks) {
    CampaignTestWorld w;
    // Declared outside the loop so that each champion is compared with the one before. The
    // comparison is strict, so two neighbours of equal level fail too.
    std::int64_t lastLevel = 0;
    for (std::int64_t chapter = 1; chapter <= 24; ++chapter) {
        const int id = C::getGrandChampionID(chapter);
        const std::string key(C::getChampionKey(id));
        SCOPED_TRACE(key);
        auto record = std::make_shared<GladiatorObject>();
        record->setIsPlayer(false);
        // Opened just before the load, so the lines it holds belong to this record.
        engine::LogCapture log;
        ASSERT_EQ(SaveGamesData::get().doLoadGladiator(id, *record, true), true);
        EXPECT_TRUE(log.lines().empty()) << "loads without a warning: " << (log.lines().empty() ? "" : log.lines()[0]);
        EXPECT_FALSE(record->checkOathBreaker(true)) << "within the fair-play limits";
        EXPECT_EQ(record->championID, id);
        EXPECT_EQ(*record->gladiatorID, id);
        EXPECT_EQ(record->championTRName, key);
        EXPECT_EQ(record->characterName, engine::tr(key));
        // A key that comes back unchanged counts as a missing text, so these three checks demand
        // real wording.
        EXPECT_NE(engine::tr(key + "_DESC"), key + "_DESC");
        EXPECT_NE(engine::tr(key + "_TQUOTE"), key + "_TQUOTE");
        EXPECT_NE(engine::tr(key + "_VQUOTE"), key + "_VQUOTE");
        EXPECT_GT(record->characterLevel, lastLevel) << "the ladder climbs";
        lastLevel = record->characterLevel;
        EXPECT_TRUE(record->myInventory->hasAnyWeaponEquipped());
        EXPECT_FALSE(record->mySkills->skillsArray.empty());

        // Its rewards can be granted to a player.
        EXPECT_LE(record->rewardsArray.size(), 5u);
        if (id == C::ULTRATUS_OMEGA) {
            EXPECT_TRUE(record->rewardsArray.empty()) << "the last champion gives no rewards";
            // lastLevel was set from this same record a few lines up, so this is the last
            // champion's own level.
            EXPECT_EQ(lastLevel, 80);
            const auto weapon = record->myInventory->getCurrentWeapon();
            ASSERT_TRUE(weapon);
            EXPECT_EQ(weapon->itemName, engine::tr("NOVA_CANNON"));
        } else {
            EXPECT_GE(record->rewardsArray.size(), 2u);
        }
        for (auto entry : record->rewardsArray) {
            // A new capture for each entry ties a warning to the reward whose stored data is
            // printed.
            engine::LogCapture grant;
            TomeOfRewards::grantReward(w.player(), entry);
            EXPECT_TRUE(grant.lines().empty()) << entry.stored().dump();
            EXPECT_NE(entry.kind, "") << "every entry names its kind";
        }
    }
    EXPECT_EQ(lastLevel, 80);
}

TEST(ChampionRecords, TheNextChampionSetsTheChampionLevelAndAFailedReadIsRefused) {
    CampaignTestWorld w;
    GameData& g = w.game();
    g.currentChapter = 1;
    g.doSetupNextChampion();
    EXPECT_EQ(g.championLevel, 8) << "a new campaign's champion level, from the first champion";
    EXPECT_EQ(g.championName, engine::tr("THE_FEARFUL_PRISONER"));
    EXPECT_FALSE(g.enemyGladiatorObject);

    g.currentChapter = 25;  // a finished campaign: the ladder falls back to the first champion
    // The call returns nothing on success and a text key on refusal, so a false result means the
    // fight is set up.
    ASSERT_FALSE(g.setupArenaChampion());
    EXPECT_EQ(g.enemyGladiatorObject->championID, C::THE_FEARFUL_PRISONER);

    // The records open whatever the player's own pass phrase is.
    g.currentChapter = 4;
    GlobalVars::get().savePassPhrase = "not the build's phrase";
    ASSERT_FALSE(g.setupArenaChampion());
    EXPECT_EQ(g.enemyGladiatorObject->championID, C::getGrandChampionID(4));

    // Without the build's champion phrase no record is opened, and nothing is tried under another.
    {
        // Put back afterwards, or the torn record below would be refused for the missing phrase
        // and prove nothing about reading.
        const std::string kept = GlobalVars::get().championPassPhrase;
        GlobalVars::get().championPassPhrase.clear();
        engine::LogCapture log;
        g.currentChapter = 5;
        EXPECT_TRUE(g.setupArenaChampion());
        EXPECT_TRUE(log.contains("Loading refused"));
        GlobalVars::get().championPassPhrase = kept;
        g.currentChapter = 4;
    }

    // A record that cannot be read refuses the fight and leaves the day as it was.
    g.setBattleType(GameData::NO_BATTLE);
    g.arenaName = "ARENA_THE_BONE_PIT";
    auto before = g.enemyGladiatorObject;
    // Chapter 4 was set up successfully above, so the refusal now comes from the tearing. The
    // object must stay alive until the checks are done.
    harness::TornChampionRecord torn(C::getGrandChampionID(4));
    ASSERT_TRUE(torn.ok());
    engine::LogCapture log;
    const auto refusal = g.setupArenaChampion();
    ASSERT_TRUE(refusal);
    EXPECT_NE(engine::tr(*refusal), *refusal) << "the reason has a text";
    EXPECT_NE(engine::tr(*refusal + "_DESC"), *refusal + "_DESC");
    EXPECT_EQ(g.enemyGladiatorObject, before);
    EXPECT_EQ(g.battleType, GameData::NO_BATTLE);
    EXPECT_EQ(g.arenaName, "ARENA_THE_BONE_PIT");
    EXPECT_TRUE(log.contains("refused"));
}

}  // namespace
}  // namespace game
