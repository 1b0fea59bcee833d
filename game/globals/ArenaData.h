#pragma once

// One arena's record: backdrop, temperature and heat-haze parameters, allowed weathers,
// ambience and music, hazards and portrait number. Built afresh by TomeOfArenas on every
// request and owned by the caller; never saved.

#include <optional>
#include <string>
#include <vector>

namespace game {

struct ArenaData {
    std::string arenaName;
    int arenaNum = 1;
    std::string terrain = "urban";
    std::string hotColor = "ff8f18";
    // On the game's temperature scale: 0 is 10 degrees Celsius, each 1/60 one degree more.
    double temperatureRangeMin = -0.2;
    double temperatureRangeMax = 0.2;
    std::string coldColor = "001f61";
    double heatPeriod = 120;
    double heatAmplitude = 0;
    double heatUpperLimit = 8.5;
    double coldFXStrength = 0;
    std::string ambientFX = "WindLight";
    // Weathers values; the first is the arena's usual weather. Never empty.
    std::vector<int> weatherOptions = {1, 6};
    std::vector<std::string> musicTrack;
    std::string shadowColor = "000000";
    bool useSilhouettes = false;
    std::optional<int> championID;
    bool isIndoors = false;
    bool isObservatory = false;
    bool hasTown = true;
    bool hasChasm = false;
    bool hasSpikes = false;
    std::string bgParallaxSpriteName;
    std::string mgParallaxSpriteName;
    std::string fgParallaxSpriteName;
    std::string fgParallaxPillarsSpriteName;
    std::string dayPath;
    std::string sunsetPath;
    std::string eveningPath;
    // Only arenas of the table have one; chosen by the hour when the record was built.
    std::optional<std::string> fileScene;
};

}  // namespace game
