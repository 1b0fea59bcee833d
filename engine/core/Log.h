#pragma once

// Plain console lines without levels. Tests can capture the lines a piece of code prints.

#include <string>
#include <string_view>
#include <vector>

namespace engine {

void log(std::string_view line);

// While alive, every logged line is also kept here (lines still reach the console).
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    [[nodiscard]] const std::vector<std::string>& lines() const { return lines_; }
    [[nodiscard]] bool contains(std::string_view fragment) const;
    void clear() { lines_.clear(); }

private:
    friend void log(std::string_view line);
    std::vector<std::string> lines_;
    LogCapture* previous_ = nullptr;
};

}  // namespace engine
