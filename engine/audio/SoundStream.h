#pragma once

// A long sound (music) read from its OGG Vorbis file a little at a time while it plays, so
// the memory it takes does not grow with its length: a decoder and a window of a few thousand
// frames. Frames are stereo at the file's own rate; the mixer steps through them at the rate
// ratio. Not thread-safe: the mixer calls it under its own lock.

#include <cstddef>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class SoundStream {
public:
    static constexpr std::size_t WINDOW_FRAMES = 4096;

    // nullptr with `error` set when the file is no readable OGG Vorbis file.
    [[nodiscard]] static std::unique_ptr<SoundStream> open(const std::filesystem::path& file, std::string& error);
    ~SoundStream();
    SoundStream(const SoundStream&) = delete;
    SoundStream& operator=(const SoundStream&) = delete;

    [[nodiscard]] std::size_t frames() const { return frames_; }
    [[nodiscard]] int rate() const { return rate_; }
    // Left and right of frame `index` (< frames()); reads ahead or seeks as needed. A frame
    // the decoder cannot give reads as silence.
    [[nodiscard]] const float* frame(std::size_t index);
    // Memory held for decoding: the decoder's own state and the window.
    [[nodiscard]] std::size_t bytesHeld() const;

private:
    SoundStream() = default;
    void fill(std::size_t from);

    struct Decoder;  // the Vorbis library's file state, kept out of this header
    std::unique_ptr<Decoder> decoder_;
    int channels_ = 0;
    int rate_ = 0;
    std::size_t frames_ = 0;
    std::size_t decoderAt_ = 0;  // the frame the decoder gives next
    std::size_t windowStart_ = 0;
    std::vector<float> window_;  // stereo frames from windowStart_
    float silence_[2] = {0.0f, 0.0f};
};

}  // namespace engine
