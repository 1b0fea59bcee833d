#pragma once

// The three seasonal themes of a campaign, picked by the campaign day.

#include <string>
#include <string_view>

namespace game {

class SeasonalThemes {
public:
    static constexpr std::string_view NORMAL = "NORMAL";
    static constexpr std::string_view HALLOWEEN = "HALLOWEEN";
    static constexpr std::string_view DEMONRIFT = "DEMONRIFT";

    // The theme of the current game's day; empty when there is no current game.
    [[nodiscard]] static std::string getSeasonalTheme();
    [[nodiscard]] static std::string_view getSeasonalTheme(int day);
    [[nodiscard]] static std::string getSeasonalTitle(std::string_view theme);
    [[nodiscard]] static std::string_view getSeasonalTitleScreen() { return NORMAL; }
};

}  // namespace game
