/*
 * Checks when an achievement is awarded, and that one award reaches the settings list, the
 * settings file, the store and the sound log together. The tests set up GlobalVars with a build,
 * bound settings and a bridge, call doInit, and then ask Achievements for an award. A desktop
 * bridge wraps a local store whose call counters show what was reported, while the mobile cases
 * use an empty bridge. Build, settings and bridge have to be in place before the award is asked
 * for, since each of them can prevent it.
 */
#include "game/tomes/Achievements.h"

#include "CoreStateFixture.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/Log.h"
#include "game/globals/GameBuilds.h"
#include "game/utils/LocalStoreService.h"
#include "game/utils/SteamBridge.h"
#include "game/utils/SteamBridgeEmpty.h"

#include <set>

namespace game {
namespace {

// Counts the plays that carry both the achievement tag and the SE bus, so a sound sent to another
// bus is not counted. The log builds up, so callers clear it first.
int awardSounds() {
    int n = 0;
    for (const auto& play : engine::AudioMixer::get().playLog()) {
        if (play.tag == "achievement" && play.bus == "SE") ++n;
    }
    return n;
}

// Adds a desktop start to the fresh global state of CoreStateTest. The bridge made here belongs to
// GlobalVars and goes when that is reset.
class AchievementsTest : public CoreStateTest {
protected:
    // A desktop run with settings bound and the local store logged on or off.
    LocalStoreService& startDesktop(bool online) {
        auto& vars = GlobalVars::get();
        vars.gameBuild = std::string(GameBuilds::DESKTOP);
        vars.bindSettings(&SettingsData::get());
        SettingsData::get().firstPlaythrough = false;
        auto store = std::make_unique<LocalStoreService>(online);
        // Taken before the store is moved into the bridge. Moving the pointer leaves the object
        // where it is, so the reference stays valid until the bridge is replaced or reset.
        LocalStoreService& ref = *store;
        vars.steamBridge = std::make_unique<SteamBridge>(std::move(store));
        vars.steamBridge->doInit();
        return ref;
    }
};

TEST(AchievementKeysTest, SixtyDistinctKeysWhoseValueIsTheirName) {
    std::set<std::string_view> keys(Achievements::allKeys.begin(), Achievements::allKeys.end());
    EXPECT_EQ(keys.size(), 60u);
    EXPECT_EQ(Achievements::allKeys.front(), "ACH_WIN_10_BATTLES");
    EXPECT_EQ(Achievements::allKeys.back(), "ACH_WIN_FIRST_BATTLE");
    EXPECT_EQ(Achievements::acArray::ACH_COMPLETE_GAME_HELLSCAPE, "ACH_COMPLETE_GAME_HELLSCAPE");
}

TEST_F(AchievementsTest, AwardedOnceWhenLoggedOn) {
    LocalStoreService& store = startDesktop(true);
    auto& vars = GlobalVars::get();
    EXPECT_TRUE(vars.steamBridge->IS_ONLINE);
    EXPECT_TRUE(vars.steamLoggedIn);
    EXPECT_TRUE(vars.steamStatsReceived) << "set at once, not on the notice";
    EXPECT_NE(vars.steamBridge->STEAM_ID, 0u);

    engine::LogCapture log;
    // The fixture does not clear the mixer's log, so plays from earlier tests could otherwise be
    // counted.
    engine::AudioMixer::get().clearPlayLog();
    Achievements::get().doAchievement(Achievements::acArray::ACH_ROLL_20);
    // The repeat must change nothing: one sound, one list entry and one report are expected for
    // the two calls.
    Achievements::get().doAchievement(Achievements::acArray::ACH_ROLL_20);
    EXPECT_EQ(awardSounds(), 1) << "sounded once, on the interface bus";
    EXPECT_EQ(SettingsData::get().achievementsArray, std::vector<std::string>{"ACH_ROLL_20"});
    EXPECT_EQ(store.unlockCalls(), 1) << "reported once";
    EXPECT_EQ(store.storeCalls(), 1);
    EXPECT_TRUE(store.isUnlocked("ACH_ROLL_20"));
    EXPECT_TRUE(log.contains("Ok can set achievement : ACH_ROLL_20"));
    EXPECT_TRUE(log.contains("Set Achievement !ACH_ROLL_20"));

    // Recorded in the settings file.
    SettingsData reread;
    // A separate SettingsData reads the file back, so this passes only if the award was written
    // out and not just kept in memory.
    reread.loadSettings();
    EXPECT_EQ(reread.achievementsArray, std::vector<std::string>{"ACH_ROLL_20"});

    // Cleared: earned again, recorded and reported again.
    Achievements::get().clearAchievements();
    EXPECT_TRUE(SettingsData::get().achievementsArray.empty());
    Achievements::get().doAchievement(Achievements::acArray::ACH_ROLL_20);
    EXPECT_EQ(SettingsData::get().achievementsArray.size(), 1u);
    // The store's counter runs on through the clearing: one report before it and one after make 2.
    EXPECT_EQ(store.unlockCalls(), 2);
}

TEST_F(AchievementsTest, NothingRecordedWhenLoggedOffOrOnMobileOrUnbound) {
    {
        SCOPED_TRACE("desktop, logged off");
        engine::AudioMixer::get().clearPlayLog();
        LocalStoreService& store = startDesktop(false);
        EXPECT_FALSE(GlobalVars::get().steamLoggedIn);
        EXPECT_EQ(GlobalVars::get().steamBridge->STEAM_ID, 0u);
        Achievements::get().doAchievement("ACH_SPIKES");
        EXPECT_TRUE(SettingsData::get().achievementsArray.empty());
        EXPECT_EQ(store.unlockCalls(), 0);
        EXPECT_EQ(awardSounds(), 0);
    }
    // Both flags are forced on below, so the mobile build or its empty bridge has to be what stops
    // the award.
    for (auto build : {GameBuilds::IOS, GameBuilds::ANDROID}) {
        SCOPED_TRACE(std::string(build));
        auto& vars = GlobalVars::get();
        vars.gameBuild = std::string(build);
        vars.steamBridge = std::make_unique<SteamBridgeEmpty>();
        vars.steamBridge->doInit();
        vars.steamLoggedIn = true;  // even so, mobile builds award nothing
        vars.steamStatsReceived = true;
        engine::LogCapture log;
        Achievements::get().doAchievement("ACH_SPIKES");
        EXPECT_TRUE(SettingsData::get().achievementsArray.empty());
        // The message is checked for this build alone; for the other, only the empty list is.
        if (build == GameBuilds::IOS) {
            EXPECT_TRUE(log.contains("No achievements for IOS"));
        }
    }
    {
        SCOPED_TRACE("no settings bound");
        startDesktop(true);
        // Unbinding has to follow startDesktop, which binds the settings itself. The store is
        // online here, so the missing binding is the one thing left to stop the award.
        GlobalVars::get().bindSettings(nullptr);
        Achievements::get().doAchievement("ACH_SPIKES");
        EXPECT_TRUE(SettingsData::get().achievementsArray.empty());
    }
}

// The bridge is used directly, without being placed in GlobalVars. Both starting it and reporting
// to it must leave its fields and the global login flag as they were.
TEST_F(AchievementsTest, EmptyBridgeKeepsItsInitialFields) {
    GlobalVars::get().gameBuild = std::string(GameBuilds::ANDROID);
    SteamBridgeEmpty bridge;
    bridge.doInit();
    bridge.setAchievement("ACH_SPIKES");
    EXPECT_FALSE(bridge.IS_ONLINE);
    EXPECT_EQ(bridge.STEAM_ID, 0u);
    EXPECT_EQ(bridge.STEAM_NAME, "");
    EXPECT_FALSE(GlobalVars::get().steamLoggedIn);
}

TEST_F(AchievementsTest, StoreBridgeOffTheDesktopStopsEarly) {
    GlobalVars::get().gameBuild = std::string(GameBuilds::IOS);
    // The store reports itself online, so the build name alone must keep doInit from going online.
    SteamBridge bridge(std::make_unique<LocalStoreService>(true));
    bridge.doInit();
    EXPECT_FALSE(bridge.IS_ONLINE);
    EXPECT_FALSE(GlobalVars::get().steamStatsReceived);
}

}  // namespace
}  // namespace game
