#pragma once

// Saved gladiators written straight into the save folder for list and load tests: a real,
// encrypted save of a fresh level-1 gladiator with the few fields a test cares about.

#include <cstdint>
#include <filesystem>
#include <string>

namespace harness {

struct SaveRecipe {
    std::int64_t id = 1001;
    std::string uniqueID = "u1001";
    std::string name = "Fixture";
    std::string mode = "Corvalon3 Solo";
    int day = 3;
    bool permadeath = false;
    bool diedForever = false;
    bool usedCConsole = false;
    bool foughtStarbound = false;
    std::int64_t version = 1009;
};

// Writes the save (the current game mode is left as it was); false when it could not.
bool writeFixtureSave(const SaveRecipe& recipe);
// Overwrites a save with bytes that no pass phrase opens.
void damageSave(std::int64_t id);

}  // namespace harness
