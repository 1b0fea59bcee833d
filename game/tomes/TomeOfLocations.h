#pragma once

// The multiplayer realm table: the server's room names (the values travel on the wire) and the
// realm list the lobby shows. "ROOM_1" and the like are display keys only.

#include <string>
#include <string_view>
#include <vector>

namespace game {

class TomeOfLocations {
public:
    struct LocationNames {
        static constexpr std::string_view THE_BADLANDS = "THE_BADLANDS";
    };
    static constexpr std::string_view ALL_LOCATION_NAMES[] = {LocationNames::THE_BADLANDS};

    // The lobby's realm list, the same whichever the flag.
    [[nodiscard]] static std::vector<std::string> getMultiplayerLocationsArray(bool getNew = true);
    // The display key of the realm at this index: "ROOM_" and index + 1.
    [[nodiscard]] static std::string getRealmDisplayKey(int index);
};

}  // namespace game
