#pragma once

// The catalogue of every short sound of the game: interface cues, battle effects, ambience,
// stings, the announcer, champion lines and the voice sets, each under a text key. Keys match
// exactly (case counts). The sound player is the one caller; everything else names keys.

#include "game/globals/SingleInstance.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace game {

class SoundsList : public SingleInstance<SoundsList> {
public:
    SoundsList();

    // The file of a key, relative to resources/. A key not in the catalogue prints one line
    // and gives nothing: there is no fallback sound.
    [[nodiscard]] std::optional<std::string> getSoundName(std::string_view key) const;

    // Key to path; fixed when the catalogue is built.
    const std::map<std::string, std::string, std::less<>> SoundsDictionary;
};

}  // namespace game
