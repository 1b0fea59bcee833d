#pragma once

// Music as MIDI: a track's key picks a mood (title, hub, arena, champion, fanfare, riff...),
// the mood sets key, tempo, instruments and drum pattern, and the key seeds the melody. A
// looping track is written twice over so the renderer's reverb tail of the first pass flows
// into the second; the generator keeps the second pass, which then loops without a seam.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace soundgen {

struct Composition {
    std::vector<std::uint8_t> midi;  // a standard MIDI file
    std::string mood;
    bool loop = false;
    double loopSeconds = 0.0;  // one pass; the file holds two when `loop`
};

// True for the catalogue's sounds that are music (riffs, fanfares, stings).
[[nodiscard]] bool isMusical(std::string_view key, std::string_view path);
[[nodiscard]] Composition compose(std::string_view key, bool loop);

}  // namespace soundgen
