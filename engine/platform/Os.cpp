/*
 * Wraps SDL and the C and C++ clocks as free functions, keeping just two pieces of state: a quit
 * flag and a local copy of clipboard text. The quit functions merely set, read and clear the flag,
 * so stopping is up to whoever polls it. Clipboard calls choose between SDL and the local copy
 * each time, depending on the video driver in use.
 */
#include "engine/platform/Os.h"

#include "engine/core/Log.h"

#include <SDL.h>

#include <chrono>
#include <ctime>

namespace engine {

namespace {
bool gQuit = false;
// Without a video driver the clipboard lives here, so copy and paste still work headless.
std::string gLocalClipboard;
}  // namespace

std::string osName() {
    std::string p = SDL_GetPlatform();
    if (p == "Mac OS X") return "macOS";
    return p;
}

std::int64_t unixTime() {
    return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
}

DateTime dateTime(bool utc) {
    std::time_t t = std::time(nullptr);
    std::tm tm{};
    if (utc) gmtime_r(&t, &tm);
    else localtime_r(&t, &tm);
    // std::tm counts years from 1900 and months from 0, so 124 and 0 become 2024 and 1.
    return DateTime{tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_wday, tm.tm_hour, tm.tm_min, tm.tm_sec};
}

std::uint64_t ticksMs() { return SDL_GetTicks64(); }

std::string clipboardText() {
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0 || std::string(SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "") == "dummy")
        return gLocalClipboard;
    // SDL allocates this text, so it is copied into the string before SDL_free.
    char* text = SDL_GetClipboardText();
    std::string out = text ? text : "";
    SDL_free(text);
    return out;
}

bool setClipboardText(std::string_view text) {
    // A string_view need not end in a zero byte; this copy supplies the one that c_str() needs
    // below.
    gLocalClipboard = std::string(text);
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0 || std::string(SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "") == "dummy")
        return true;
    return SDL_SetClipboardText(gLocalClipboard.c_str()) == 0;
}

bool openUrl(std::string_view url) {
    std::string u(url);
    if (u.rfind("http://", 0) != 0 && u.rfind("https://", 0) != 0) {
        log("openUrl: refused a non-web address: " + u);
        return false;
    }
    if (SDL_OpenURL(u.c_str()) != 0) {
        log("openUrl: could not open " + u + ": " + SDL_GetError());
        return false;
    }
    return true;
}

void requestQuit() { gQuit = true; }
bool quitRequested() { return gQuit; }
void clearQuitRequest() { gQuit = false; }

}  // namespace engine
