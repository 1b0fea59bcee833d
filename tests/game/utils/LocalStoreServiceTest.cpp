/*
 * Checks LocalStoreService, the achievement store kept in one local file, against a data folder of
 * its own. The fixture points the engine's data folder at a fresh temporary one, so each test
 * begins without a store file and leaves none behind. The service tests then cover the offline
 * default, a second run reading what the first one wrote, and damaged files. The last test needs
 * no folder, as it hands text straight to parseStoreFile.
 */
#include "game/utils/LocalStoreService.h"

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "support/HeadlessWorld.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace game {
namespace {

class LocalStoreServiceTest : public ::testing::Test {
protected:
    // Whatever an earlier run left in the folder is removed before it is created again, so a test
    // never reads an old store file.
    void SetUp() override {
        dir_ = harness::tempPath("store");
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
        engine::setDataDirOverride(dir_);
    }
    void TearDown() override {
        // An empty path lifts the override before the folder goes, so later code is not pointed at
        // a removed folder.
        engine::setDataDirOverride({});
        // The overload taking an error code does not throw, so a folder that cannot be removed
        // does not fail the test.
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }
    std::filesystem::path dir_;
};

// The variable is removed first, so a value set in the shell that runs the tests cannot decide the
// outcome. Offline, start() still succeeds, but changes are refused and no file appears.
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
        // This store lives in its own block, so it is destroyed before the second one starts and
        // the two can share state only through the file.
        LocalStoreService store(true);
        ASSERT_TRUE(store.start());
        EXPECT_TRUE(store.isLoggedOn());
        id = store.accountId();
        EXPECT_NE(id, 0u);
        EXPECT_TRUE(store.unlockAchievement("ACH_SPIKES"));
        EXPECT_TRUE(store.unlockAchievement("ACH_ROLL_20"));
        // Unlocked and locked again before storing, so the second run must find it locked: the
        // file has to keep the final state.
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

TEST_F(LocalStoreServiceTest, ADamagedFileIsKeptAsideNotWrittenOver) {
    // The text is cut off inside a name, and the same bytes are looked for in the file set aside.
    ASSERT_TRUE(engine::writeFileAtomic(LocalStoreService::storeFilePath(), "{\"achievements\": [\"ACH_SPI"));
    engine::LogCapture log;
    LocalStoreService store(true);
    ASSERT_TRUE(store.start());
    EXPECT_TRUE(log.contains("is damaged (not valid JSON"));
    auto aside = LocalStoreService::storeFilePath();
    aside += ".damaged";
    EXPECT_EQ(engine::readFile(aside).value_or(""), "{\"achievements\": [\"ACH_SPI");
    EXPECT_TRUE(engine::fileExists(LocalStoreService::storeFilePath())) << "a fresh file for the new account";
}

TEST(LocalStoreFile, RefusesWhatIsNoStoreFileAndSkipsWhatIsNoName) {
    // The expected count and account are compared only when taken is true; a refused text must
    // give a reason instead.
    struct Case {
        std::string text;
        bool taken;
        std::size_t achievements;
        std::uint64_t accountId;
        const char* why;
    };
    // The brackets balance, 200 opening and 200 closing, so the text is well formed and only its
    // depth can get it refused.
    const std::string deep = std::string(200, '[') + std::string(200, ']');
    const Case cases[] = {
        {"{\"accountId\": 77, \"achievements\": [\"ACH_SPIKES\", \"ACH_ROLL_20\"]}", true, 2, 77, "as written"},
        {"", false, 0, 0, "empty"},
        {"{\"accountId\": 77, \"achiev", false, 0, 0, "truncated"},
        {"{\"achievements\": \"" + std::string(LocalStoreService::MAX_FILE_BYTES, 'A') + "\"}", false, 0, 0,
         "over the size limit"},
        {"[\"ACH_SPIKES\"]", false, 0, 0, "an array, not an object"},
        {"\"ACH_SPIKES\"", false, 0, 0, "a bare string"},
        {"{\"achievements\": " + deep + "}", false, 0, 0, "nested deeper than the limit"},
        {"{\"accountId\": \"77\", \"achievements\": {\"ACH_SPIKES\": true}}", true, 0, 0,
         "members of the wrong type are skipped"},
        {"{\"accountId\": -5, \"achievements\": [1, null, [\"ACH_SPIKES\"], \"ACH_ROLL_20\"]}", true, 1, 0,
         "a negative account and entries that are no names are skipped"},
        {"{\"accountId\": 1e300}", true, 0, 0, "a real number is no account"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        std::string why;
        const auto file = LocalStoreService::parseStoreFile(c.text, why);
        // The assertion ends the test on a mismatch, so below it a missing file is an expected
        // refusal.
        ASSERT_EQ(file.has_value(), c.taken) << why;
        if (!file) {
            EXPECT_FALSE(why.empty());
            continue;
        }
        EXPECT_EQ(file->achievements.size(), c.achievements);
        EXPECT_EQ(file->accountId, c.accountId);
    }
}

}  // namespace
}  // namespace game
