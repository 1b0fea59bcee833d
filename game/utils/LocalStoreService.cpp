/*
 * Keeps a local account number and a set of unlocked achievements in memory, backed by one JSON
 * file. Being logged on takes both an online setting and a call to start, which reads the file;
 * until then changes are refused. Unlocking and locking touch only the set, and storeStats writes
 * it out. Callbacks for statistics wait in a queue until pump runs them.
 */
#include "game/utils/LocalStoreService.h"

#include "engine/core/Files.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"

#include <cstdlib>
#include <random>
#include <system_error>

namespace game {

namespace {

bool onlineFromEnvironment() {
    const char* value = std::getenv("CORVALON3_STORE_ONLINE");
    // Only the exact text 1 counts; an unset variable or a value such as "true" means offline.
    return value != nullptr && std::string_view(value) == "1";
}

using StoreFile = LocalStoreService::StoreFile;

StoreFile readStoreFile(const std::filesystem::path& path) {
    const engine::FileRead bytes = engine::readRegularFile(path, LocalStoreService::MAX_FILE_BYTES);
    // A first run has no file, which is no damage: the empty result has account 0, and readFile
    // then draws a new one.
    if (bytes.fault == engine::FileFault::MISSING) return {};
    std::string why = bytes.reason;
    std::optional<StoreFile> file = bytes ? LocalStoreService::parseStoreFile(*bytes.bytes, why) : std::nullopt;
    if (file) return std::move(*file);
    // Moved aside rather than written over, so what it held can still be mended by hand.
    std::filesystem::path aside = path;
    aside += ".damaged";
    std::error_code ec;
    // A file that is too large is also moved aside, though its bytes were never handed over. After
    // other read errors it stays where it is.
    const bool readable = bytes || bytes.fault == engine::FileFault::TOO_LARGE;
    if (readable) std::filesystem::rename(path, aside, ec);
    const bool kept = readable && !ec;
    engine::log("Local store file " + path.string() + " is damaged (" + why + "); starting with no achievements" +
                (kept ? "; the old file is kept as " + aside.string() : std::string()));
    return {};
}

}  // namespace

LocalStoreService::LocalStoreService() : online_(onlineFromEnvironment()) {}

LocalStoreService::LocalStoreService(bool online) : online_(online) {}

std::optional<StoreFile> LocalStoreService::parseStoreFile(std::string_view text, std::string& why) {
    engine::JsonRead read = engine::readJson(text, MAX_FILE_BYTES);
    if (read && !read.value->is_object()) read = {std::nullopt, "not a JSON object", 0};
    if (!read) {
        why = read.reason();
        return std::nullopt;
    }
    StoreFile file;
    const engine::Json& id = engine::member(*read.value, "accountId");
    // A negative number or a string leaves the account at 0, so readFile replaces it, while the
    // achievements are still taken.
    if (id.is_number_unsigned()) file.accountId = id.get<std::uint64_t>();
    const engine::Json& list = engine::member(*read.value, "achievements");
    if (list.is_array()) {
        for (const auto& e : list) {
            if (e.is_string()) file.achievements.insert(e.get<std::string>());
        }
    }
    return file;
}

std::filesystem::path LocalStoreService::storeFilePath() { return engine::dataDir() / std::string(FILE_NAME); }

bool LocalStoreService::start() {
    started_ = true;
    if (online_) readFile();
    return true;
}

void LocalStoreService::readFile() {
    StoreFile file = readStoreFile(storeFilePath());
    unlocked_ = std::move(file.achievements);
    accountId_ = file.accountId;
    if (accountId_ == 0) {
        // One local account per data folder; kept in the file so it stays the same.
        std::random_device device;
        // Two 32-bit draws form the upper and lower halves: 1 and 2 give 0x100000002.
        accountId_ = (static_cast<std::uint64_t>(device()) << 32) | device();
        // Zero is kept to mean no account, as accountId() returns it when logged off.
        if (accountId_ == 0) accountId_ = 1;
        (void)writeFile();
    }
}

std::uint64_t LocalStoreService::accountId() const { return isLoggedOn() ? accountId_ : 0; }

std::string LocalStoreService::accountName() const { return isLoggedOn() ? "Local player" : ""; }

void LocalStoreService::requestCurrentStats(std::function<void()> onReceived) {
    // When logged off the callback is dropped, not queued for later.
    if (!isLoggedOn() || !onReceived) return;
    pending_.push_back(std::move(onReceived));
}

bool LocalStoreService::unlockAchievement(std::string_view name) {
    if (!isLoggedOn()) return false;
    // Counts accepted calls, so unlocking the same name twice adds two here but one entry to the
    // set.
    ++unlockCalls_;
    unlocked_.insert(std::string(name));
    return true;
}

bool LocalStoreService::lockAchievement(std::string_view name) {
    if (!isLoggedOn()) return false;
    auto it = unlocked_.find(name);
    if (it != unlocked_.end()) unlocked_.erase(it);
    // Locking a name that was not unlocked also succeeds.
    return true;
}

bool LocalStoreService::storeStats() {
    if (!isLoggedOn()) return false;
    ++storeCalls_;
    return writeFile();
}

bool LocalStoreService::writeFile() const {
    engine::Json file = engine::Json::object();
    file["accountId"] = accountId_;
    file["achievements"] = engine::Json::array();
    for (const auto& name : unlocked_) file["achievements"].push_back(name);
    file["stats"] = engine::Json::object();
    if (!engine::writeFileAtomic(storeFilePath(), file.dump(2))) {
        engine::log("Local store: saving achievements went wrong");
        return false;
    }
    return true;
}

void LocalStoreService::pump() {
    // The queue is emptied before any callback runs, so one that asks again is queued for the next
    // pump instead of changing the list being walked.
    auto notices = std::move(pending_);
    pending_.clear();
    for (auto& notice : notices) notice();
}

}  // namespace game
