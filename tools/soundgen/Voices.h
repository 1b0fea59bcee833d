#pragma once

// Spoken and vocalised sounds: every voice set's clips, the announcer's lines, the champions'
// introductions and taunts, and the few effects that are a voice. Each voice set has its own
// espeak-ng voice, pitch and speed, and an after-treatment (deeper, metallic, ghostly...), so
// fighters sound different from one another.

#include "tools/soundgen/Synth.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace soundgen {

struct VoiceTreatment {
    double speed = 1.0;   // played faster (>1, higher) or slower (<1, deeper) after speaking
    double ringHz = 0.0;  // ring modulation: automatons
    double drive = 0.0;   // growl
    double lowpassHz = 0.0;
    double roomSize = 0.0;  // reverb; 0 is dry
    double roomWet = 0.0;
};

struct Speech {
    std::vector<std::string> espeakArgs;  // voice, pitch, speed; the text comes last
    std::string text;
    VoiceTreatment after;
};

// Nothing when the sound is no voice.
[[nodiscard]] std::optional<Speech> speechFor(std::string_view key, std::string_view path);
// Reads the grand champions' English names and taunt quotes from the translations under
// `resources`, so the announcer calls each by name and each taunts in its own words.
void loadChampionLines(const std::filesystem::path& resources);
// Everything that decides the result, for the file's signature.
[[nodiscard]] std::string describe(const Speech& speech);
[[nodiscard]] Wave treat(Wave spoken, const VoiceTreatment& after);

}  // namespace soundgen
