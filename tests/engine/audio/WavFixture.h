#pragma once

// Small sound files for audio tests: a mono 16-bit WAV at the mixer's rate, written into a
// throw-away folder that stands in for resources/.

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace audiotest {

// A 16-bit PCM WAV of `channels` channels; sampleAt(frame, channel) gives each sample.
template <class SampleAt>
void writePcmWav(const std::filesystem::path& file, std::uint32_t frames, int channels, int rate,
                 SampleAt sampleAt) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary);
    auto u32 = [&](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    const auto frameBytes = static_cast<std::uint32_t>(channels * 2);
    const std::uint32_t dataBytes = frames * frameBytes;
    out.write("RIFF", 4);
    u32(36 + dataBytes);
    out.write("WAVEfmt ", 8);
    u32(16);
    u16(1);  // PCM
    u16(static_cast<std::uint16_t>(channels));
    u32(static_cast<std::uint32_t>(rate));
    u32(static_cast<std::uint32_t>(rate) * frameBytes);
    u16(static_cast<std::uint16_t>(frameBytes));
    u16(16);
    out.write("data", 4);
    u32(dataBytes);
    for (std::uint32_t i = 0; i < frames; ++i)
        for (int c = 0; c < channels; ++c) u16(static_cast<std::uint16_t>(sampleAt(i, c)));
}

inline void writeWav(const std::filesystem::path& file, int frames, float level, int rate = 48000) {
    const auto sample = static_cast<std::int16_t>(level * 32768.0f);
    writePcmWav(file, static_cast<std::uint32_t>(frames), 1, rate, [sample](std::uint32_t, int) { return sample; });
}

// A fresh folder under the system's temp folder, removed with the object.
class TempRoot {
public:
    TempRoot() {
        std::random_device rd;
        path_ = std::filesystem::temp_directory_path() / ("corvalon3-audio-" + std::to_string(rd()));
        std::filesystem::create_directories(path_);
    }
    ~TempRoot() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    TempRoot(const TempRoot&) = delete;
    TempRoot& operator=(const TempRoot&) = delete;

    [[nodiscard]] const std::filesystem::path& path() const { return path_; }
    void wav(std::string_view relative, int frames, float level = 0.5f) const {
        writeWav(path_ / std::filesystem::path(relative), frames, level);
    }

private:
    std::filesystem::path path_;
};

}  // namespace audiotest
