#pragma once

// The store stand-in of this build: there is no desktop store, so achievements and statistics
// are kept in a file in the player's data folder. It reports itself logged off unless told
// otherwise (the environment variable CORVALON3_STORE_ONLINE=1, or the constructor, for tests).
// No network and no credentials.

#include "game/utils/StoreService.h"

#include <cstddef>
#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace game {

class LocalStoreService : public StoreService {
public:
    static constexpr std::string_view FILE_NAME = "corvalon3_store.json";
    static constexpr std::size_t MAX_FILE_BYTES = 1024u * 1024u;

    // Logged on as the environment says.
    LocalStoreService();
    explicit LocalStoreService(bool online);

    bool start() override;
    [[nodiscard]] bool isLoggedOn() const override { return started_ && online_; }
    [[nodiscard]] std::uint64_t accountId() const override;
    [[nodiscard]] std::string accountName() const override;
    void requestCurrentStats(std::function<void()> onReceived) override;
    bool unlockAchievement(std::string_view name) override;
    bool lockAchievement(std::string_view name) override;
    bool storeStats() override;
    void pump() override;

    [[nodiscard]] bool isUnlocked(std::string_view name) const { return unlocked_.count(std::string(name)) > 0; }
    [[nodiscard]] int unlockCalls() const { return unlockCalls_; }
    [[nodiscard]] int storeCalls() const { return storeCalls_; }
    [[nodiscard]] static std::filesystem::path storeFilePath();

    // What the file keeps: the local account and the unlocked achievements.
    struct StoreFile {
        std::uint64_t accountId = 0;
        std::set<std::string, std::less<>> achievements;
    };
    // The file's text read strictly: nullopt with a reason for anything but a JSON object
    // within the limits. Unknown members and entries that are not names are skipped.
    [[nodiscard]] static std::optional<StoreFile> parseStoreFile(std::string_view text, std::string& why);

private:
    void readFile();
    bool writeFile() const;

    bool online_ = false;
    bool started_ = false;
    std::uint64_t accountId_ = 0;
    std::set<std::string, std::less<>> unlocked_;
    std::vector<std::function<void()>> pending_;
    int unlockCalls_ = 0;
    int storeCalls_ = 0;
};

}  // namespace game
