// The game's folders include one way only (docs/DESIGN.md): a file may include its own layer and
// the layers below it. The includes that went the other way before this test existed are listed
// in include_debt.txt; the list only shrinks.

#include "support/SourceText.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Lowest first. The arena screen's files in battle/ are a screen. The fighter's rig in
// characters/ (Gladiator.h and its skin, face, animations) is of the characters layer; the
// battle steps not yet moved out of characters/ into battle/ are still of the battle layer.
const std::vector<std::string> LAYERS = {"globals", "utils", "tomes", "characters", "net", "battle",
                                         "misc",    "buttons", "framework", "panels", "menus", "top"};

// Battle steps still in characters/, beside the rig; the list only shrinks as they move to battle/.
const std::set<std::string> BATTLE_FILES_IN_CHARACTERS = {
    "GladiatorBrokenArmour.cpp", "GladiatorHazards.cpp", "GladiatorLimbs.cpp", "GladiatorMovement.cpp",
    "GladiatorRecordCalls.cpp", "GladiatorSkillsParts.h", "SkillRoutineKit.cpp", "SkillRoutineKit.h",
};

std::string layerOf(const std::string& path) {
    // path: game/<folder>/<file> or game/<file>
    const auto first = path.find('/');
    const auto second = path.find('/', first + 1);
    if (second == std::string::npos) return "top";
    const std::string folder = path.substr(first + 1, second - first - 1);
    const std::string file = path.substr(second + 1);
    const auto startsWith = [&](std::string_view prefix) { return file.rfind(prefix, 0) == 0; };
    if (folder == "battle" && startsWith("ArenaScene")) return "menus";
    if (folder == "characters" && BATTLE_FILES_IN_CHARACTERS.count(file)) return "battle";
    return folder;
}

int rank(const std::string& layer) {
    const auto it = std::find(LAYERS.begin(), LAYERS.end(), layer);
    return it == LAYERS.end() ? -1 : static_cast<int>(it - LAYERS.begin());
}

std::set<std::string> listedDebt() {
    std::ifstream in(harness::sourceRoot() / "tests/game/layout/include_debt.txt");
    std::set<std::string> debt;
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        debt.insert(line);
    }
    return debt;
}

}  // namespace

TEST(IncludeDirection, TheGamesFoldersIncludeDownwardsOnly) {
    const std::regex include(R"re(^\s*#\s*include\s+"(game/[^"]+)")re");
    std::set<std::string> against;
    std::vector<std::string> unknown;
    const std::size_t files = harness::forEachSource("game", [&](const std::string& path, const std::string& text) {
        const int from = rank(layerOf(path));
        if (from < 0) unknown.push_back(path);
        std::istringstream lines(text);
        std::string line;
        while (std::getline(lines, line)) {
            std::smatch m;
            if (!std::regex_search(line, m, include)) continue;
            const int to = rank(layerOf(m[1].str()));
            if (to > from) against.insert(path + " -> " + m[1].str());
        }
    });
    ASSERT_GT(files, 300u);
    EXPECT_TRUE(unknown.empty()) << "a folder with no place in the direction: " << unknown.front()
                                 << " (give it one here and in docs/DESIGN.md)";
    const std::set<std::string> debt = listedDebt();
    ASSERT_FALSE(debt.empty());
    for (const std::string& edge : against) {
        EXPECT_TRUE(debt.count(edge)) << "an include against the folder direction (docs/DESIGN.md): " << edge;
    }
    for (const std::string& edge : debt) {
        EXPECT_TRUE(against.count(edge)) << "no longer against the direction: remove it from include_debt.txt: " << edge;
    }
}

// A battle file that moved out of characters/ leaves the list with it, so the list says what is
// still to move.
TEST(IncludeDirection, TheBattleFilesStillInCharactersExist) {
    for (const std::string& file : BATTLE_FILES_IN_CHARACTERS) {
        EXPECT_TRUE(std::filesystem::exists(harness::sourceRoot() / "game/characters" / file))
            << "no longer in characters/: remove it from BATTLE_FILES_IN_CHARACTERS: " << file;
    }
}
