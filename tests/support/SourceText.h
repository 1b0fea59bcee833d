#pragma once

// What the tests that read the tree's own sources share: the checkout's folder, each source file
// of a folder, and a file's text with comments and literals blanked out, so a scan sees only code.

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace harness {

// The checkout's top folder (the one holding engine/, game/ and tests/).
[[nodiscard]] std::filesystem::path sourceRoot();

// Calls `visit` with the path below the top folder and the whole text of every .cpp and .h file
// under `folder` (a path below the top folder); returns how many it read.
std::size_t forEachSource(std::string_view folder,
                          const std::function<void(const std::string& path, const std::string& text)>& visit);

// Comments, string and character literals become blanks; line breaks stay, so offsets keep
// their line numbers.
[[nodiscard]] std::string codeOnly(const std::string& text);

// The line (from 1) of the offset `at` in `text`.
[[nodiscard]] int lineOf(const std::string& text, std::size_t at);

}  // namespace harness
