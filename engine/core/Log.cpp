/*
 * Writes each line to stdout and copies it to every living LogCapture, which form a stack linked
 * through previous_ with the innermost at activeCapture.
 */
#include "engine/core/Log.h"

#include <cstdio>

namespace engine {

namespace {
LogCapture* activeCapture = nullptr;
}

void log(std::string_view line) {
    std::fwrite(line.data(), 1, line.size(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
    for (LogCapture* c = activeCapture; c != nullptr; c = c->previous_) c->lines_.emplace_back(line);
}

LogCapture::LogCapture() : previous_(activeCapture) { activeCapture = this; }

LogCapture::~LogCapture() {
    // Captures are scoped, so they unwind in reverse order.
    activeCapture = previous_;
}

// Matches within one line at a time, so a fragment that spans two logged lines is not found.
bool LogCapture::contains(std::string_view fragment) const {
    for (const auto& l : lines_)
        if (l.find(fragment) != std::string::npos) return true;
    return false;
}

}  // namespace engine
