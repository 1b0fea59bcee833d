#pragma once

// Operating-system services the game asks for: its name, the clock and date, the clipboard,
// opening a web page, and ending the program at the end of the current frame.

#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

struct DateTime {
    int year = 1970;
    int month = 1;  // 1..12
    int day = 1;    // 1..31
    int weekday = 4;  // 0 Sunday .. 6 Saturday
    int hour = 0;
    int minute = 0;
    int second = 0;
};

// "Windows", "macOS", "Linux", "iOS", "Android" or SDL's own name for anything else.
[[nodiscard]] std::string osName();
// Seconds since 1970 (UTC), whole.
[[nodiscard]] std::int64_t unixTime();
// Local date and time; utc gives universal time.
[[nodiscard]] DateTime dateTime(bool utc = false);
// Milliseconds since the program started (real time, for the frame cap only).
[[nodiscard]] std::uint64_t ticksMs();

[[nodiscard]] std::string clipboardText();
bool setClipboardText(std::string_view text);

// Only http and https addresses are opened; anything else is refused with a console line.
bool openUrl(std::string_view url);

// Asks the application to stop after the frame in progress.
void requestQuit();
[[nodiscard]] bool quitRequested();
void clearQuitRequest();

}  // namespace engine
