#pragma once

// A champion record that cannot be read, for as long as the object lives: a torn copy in a
// generated folder of its own, so the build's records stay whole for the tests running beside.
// Other generated content is not there either while it lives.

#include "game/globals/SaveGamesData.h"

#include "engine/core/Files.h"

#include <cstdint>
#include <filesystem>
#include <string>

#include <unistd.h>

namespace harness {

class TornChampionRecord {
public:
    explicit TornChampionRecord(std::int64_t championID)
        : dir_(std::filesystem::temp_directory_path() /
               ("corvalon3-torn-champion-" + std::to_string(::getpid()) + "-" + std::to_string(championID))) {
        const auto packed = engine::readFile(game::SaveGamesData::getChampionPath(championID));
        engine::setGeneratedDirOverride(dir_);
        ok_ = packed && engine::writeFileAtomic(game::SaveGamesData::getChampionPath(championID),
                                                packed->substr(0, packed->size() / 2));
    }
    ~TornChampionRecord() {
        engine::setGeneratedDirOverride({});
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }
    TornChampionRecord(const TornChampionRecord&) = delete;
    TornChampionRecord& operator=(const TornChampionRecord&) = delete;

    // False when the record to tear was not there.
    [[nodiscard]] bool ok() const { return ok_; }

private:
    std::filesystem::path dir_;
    bool ok_ = false;
};

}  // namespace harness
