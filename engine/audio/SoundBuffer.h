#pragma once

// Decoded audio ready to mix: interleaved stereo floats at the mixer's rate.

#include <cstddef>
#include <vector>

namespace engine {

struct SoundBuffer {
    static constexpr int CHANNELS = 2;

    std::vector<float> samples;  // left, right, left, right...

    [[nodiscard]] std::size_t frames() const { return samples.size() / CHANNELS; }
    [[nodiscard]] std::size_t bytes() const { return samples.size() * sizeof(float); }
};

}  // namespace engine
