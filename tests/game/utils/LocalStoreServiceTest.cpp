#include "game/utils/LocalStoreService.h"

#include "engine/core/Files.h"
#include "support/HeadlessWorld.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <unistd.h>

namespace game {
namespace {

class LocalStoreServiceTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = harness::tempPath("store");
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
        engine::setDataDirOverride(dir_);
    }
    void TearDown() override {
        engine::setDataDirOverride({});
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }
    std::filesystem::path dir_;
};

TEST_F(LocalStoreServiceTest, LoggedOffByDefaultAndDoesNothing) {
    ::unsetenv("CORVALON3_STORE_ONLINE");
    LocalStoreService store;
    EXPECT_TRUE(store.start());
    EXPECT_FALSE(store.isLoggedOn());
    EXPECT_EQ(store.accountId(), 0u);
    EXPECT_EQ(store.accountName(), "");
    EXPECT_FALSE(store.unlockAchievement("ACH_SPIKES"));
    EXPECT_FALSE(store.storeStats());
    EXPECT_FALSE(engine::fileExists(LocalStoreService::storeFilePath()));
}

TEST_F(LocalStoreServiceTest, OnlineKeepsAchievementsAndAccountAcrossRuns) {
    std::uint64_t id = 0;
    {
        LocalStoreService store(true);
        ASSERT_TRUE(store.start());
        EXPECT_TRUE(store.isLoggedOn());
        id = store.accountId();
        EXPECT_NE(id, 0u);
        EXPECT_TRUE(store.unlockAchievement("ACH_SPIKES"));
        EXPECT_TRUE(store.unlockAchievement("ACH_ROLL_20"));
        EXPECT_TRUE(store.lockAchievement("ACH_ROLL_20"));
        EXPECT_TRUE(store.storeStats());
        bool received = false;
        store.requestCurrentStats([&] { received = true; });
        EXPECT_FALSE(received) << "the notice waits for the pump";
        store.pump();
        EXPECT_TRUE(received);
    }
    LocalStoreService again(true);
    ASSERT_TRUE(again.start());
    EXPECT_EQ(again.accountId(), id);
    EXPECT_TRUE(again.isUnlocked("ACH_SPIKES"));
    EXPECT_FALSE(again.isUnlocked("ACH_ROLL_20"));
}

TEST_F(LocalStoreServiceTest, DamagedFileStartsEmpty) {
    ASSERT_TRUE(engine::writeFileAtomic(LocalStoreService::storeFilePath(), "{ not json"));
    LocalStoreService store(true);
    ASSERT_TRUE(store.start());
    EXPECT_TRUE(store.isLoggedOn());
    EXPECT_FALSE(store.isUnlocked("ACH_SPIKES"));
}

}  // namespace
}  // namespace game
