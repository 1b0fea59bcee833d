/*
 * Helpers that load a shipped list through the game's own parser and count or split its contents.
 * list() builds on sections(), and a failed read or parse is reported as a test failure and yields
 * an empty result, so callers go on with no entries instead of stopping.
 */
#pragma once

// Reads the shipped name lists directly, so the shape tests look at the data itself.

#include "engine/core/Files.h"
#include "game/tomes/NameListFile.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace names_test {

// EXPECT is used because ASSERT returns without a value and cannot stand in a function that has a
// result. The entries are copied out since the parsed file ends with this call.
inline std::vector<std::vector<std::string>> sections(const std::string& stem,
                                                      const std::string& section) {
    auto text = engine::readFile(engine::resourcePath("names/" + stem + ".txt"));
    EXPECT_TRUE(text.has_value()) << stem;
    if (!text) return {};
    std::string error;
    auto file = game::NameListFile::parse(*text, error);
    EXPECT_TRUE(file.has_value()) << stem << ": " << error;
    if (!file) return {};
    std::vector<std::vector<std::string>> out;
    for (const auto* s : file->sections(section)) out.push_back(*s);
    return out;
}

// Requires exactly one section of that name; if there are more, the failure is reported and the
// first is returned.
inline std::vector<std::string> list(const std::string& stem, const std::string& section) {
    auto all = sections(stem, section);
    EXPECT_EQ(all.size(), 1u) << stem << " [" << section << "]";
    return all.empty() ? std::vector<std::string>{} : all.front();
}

inline std::size_t distinct(const std::vector<std::string>& entries) {
    std::map<std::string, int> seen;
    for (const auto& e : entries) ++seen[e];
    return seen.size();
}

// How many names stand 1, 2, 3... times.
inline std::map<int, int> multiplicities(const std::vector<std::string>& entries) {
    std::map<std::string, int> seen;
    for (const auto& e : entries) ++seen[e];
    std::map<int, int> out;
    // Ann, Ann, Bo gives {1: 1, 2: 1}: one name standing once and one standing twice.
    for (const auto& [name, n] : seen) ++out[n];
    return out;
}

// The blank-separated words of a text, empty pieces dropped.
inline std::vector<std::string> words(std::string_view text) {
    std::vector<std::string> out;
    std::size_t start = 0;
    // For "Al  Bo" the pieces are Al, an empty one at index 3 that is dropped, and Bo. After the
    // last piece start is size + 1, which ends the loop.
    while (start <= text.size()) {
        std::size_t end = text.find(' ', start);
        if (end == std::string_view::npos) end = text.size();
        if (end > start) out.emplace_back(text.substr(start, end - start));
        start = end + 1;
    }
    return out;
}

}  // namespace names_test
