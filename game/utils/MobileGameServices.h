#pragma once

// The glue to the mobile game-services platform (sign-in, settings snapshot, achievements,
// leaderboard). No such service exists on the builds we make, so the glue never receives a
// service handle: it never reports a signed-in player and every request has no effect.

#include "game/globals/SingleInstance.h"
#include "engine/core/Json.h"

#include <cstdint>
#include <memory>
#include <string_view>

namespace game {

class MobileGameServices : public SingleInstance<MobileGameServices> {
public:
    // What a connected platform would offer; nothing here ever provides one.
    class Service {
    public:
        virtual ~Service() = default;
        [[nodiscard]] virtual bool isSignedIn() const = 0;
        virtual void saveSettingsSnapshot(const engine::Json& values) = 0;
        virtual void unlockAchievement(std::string_view id) = 0;
        virtual void submitLeaderboardScore(std::int64_t score) = 0;
    };

    [[nodiscard]] bool hasService() const { return service_ != nullptr; }
    [[nodiscard]] bool isSignedIn() const;
    void requestSettingsSnapshot(const engine::Json& values);
    void unlockAchievement(std::string_view id);
    void submitLeaderboardScore(std::int64_t score);

private:
    // Never set.
    std::unique_ptr<Service> service_;
};

}  // namespace game
