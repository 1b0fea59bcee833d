#pragma once

// The build kinds: which family of machine the game runs on. The kind is chosen once at
// start-up from the operating system's name and written into every save.

#include <string>
#include <string_view>

namespace game {

class GameBuilds {
public:
    static constexpr std::string_view DESKTOP = "Desktop";
    static constexpr std::string_view IOS = "iOS";
    static constexpr std::string_view ANDROID = "ANDROID";
    // Console kinds are known to the save format but never chosen.
    static constexpr std::string_view SWITCH = "SWITCH";
    static constexpr std::string_view PS5 = "PS5";
    static constexpr std::string_view XBOX = "XBOX";

    // The kind for an operating-system name; any name not known as mobile is a desktop.
    [[nodiscard]] static std::string_view getGameBuild(std::string_view osName);
    // The kind for the machine the game is running on.
    [[nodiscard]] static std::string_view getGameBuild();

    [[nodiscard]] static bool isMobile(std::string_view build);
    [[nodiscard]] static bool isDesktop(std::string_view build);
    [[nodiscard]] static bool isConsole(std::string_view build);
};

}  // namespace game
