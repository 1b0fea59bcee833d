#pragma once

// A long sound (music) read from its OGG Vorbis file a little at a time while it plays, so
// the memory it takes does not grow with its length: a decoder, a window of a few thousand
// frames and the first few thousand frames again (where a loop starts over). Frames are stereo
// at the file's own rate; the mixer steps through them at the rate ratio.
//
// Decoding happens only in prepare() (and frame(), which prepares one frame); peek() never
// decodes, so the mixer can read frames under its lock and decode outside it. One thread at
// a time may use a stream; failed() and bytesHeld() may be asked from any thread.

#include <atomic>
#include <cstddef>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class SoundStream {
public:
    static constexpr std::size_t WINDOW_FRAMES = 4096;
    // A music file is read as it plays, but its pages are checked whole first.
    static constexpr std::uintmax_t MAX_FILE_BYTES = 256u * 1024u * 1024u;
    // Windows in a row that give no sound before the file is given up (about a second and a
    // half of silence at 44.1 kHz): a stretch that damaged is no longer music.
    static constexpr int GIVE_UP_WINDOWS = 16;

    // nullptr with `error` set when the file is no readable OGG Vorbis file.
    [[nodiscard]] static std::unique_ptr<SoundStream> open(const std::filesystem::path& file, std::string& error);
    ~SoundStream();
    SoundStream(const SoundStream&) = delete;
    SoundStream& operator=(const SoundStream&) = delete;

    [[nodiscard]] std::size_t frames() const { return frames_; }
    [[nodiscard]] int rate() const { return rate_; }
    // Decodes what frames [from, from + count) need, wrapping to the start when `loop`. A
    // stretch the decoder cannot give becomes silence, so it is not asked for again at once.
    void prepare(std::size_t from, std::size_t count, bool loop);
    // Left and right of frame `index` if prepared, else silence; never decodes.
    [[nodiscard]] const float* peek(std::size_t index) const;
    // Left and right of frame `index` (< frames()), decoding as needed. A frame the decoder
    // cannot give reads as silence.
    [[nodiscard]] const float* frame(std::size_t index);
    // True once the file has kept failing: it then gives only silence and is not decoded again.
    [[nodiscard]] bool failed() const { return failed_.load(std::memory_order_relaxed); }
    // How often the decoder was sent to another place in the file.
    [[nodiscard]] std::size_t seeks() const { return seeks_; }
    // Memory held for decoding: the decoder's own state and the windows.
    [[nodiscard]] std::size_t bytesHeld() const { return bytesHeld_.load(std::memory_order_relaxed); }

private:
    SoundStream() = default;
    bool fill(std::size_t from, std::size_t count);
    std::size_t decodeInto(std::vector<float>& out, std::size_t count);
    void updateBytesHeld();

    struct Decoder;  // the Vorbis library's file state, kept out of this header
    std::unique_ptr<Decoder> decoder_;
    int channels_ = 0;
    int rate_ = 0;
    std::size_t frames_ = 0;
    std::size_t decoderAt_ = 0;  // the frame the decoder gives next; frames_ + 1 when unknown
    std::size_t windowStart_ = 0;
    std::vector<float> window_;  // stereo frames from windowStart_
    std::vector<float> head_;    // stereo frames from 0
    int emptyWindows_ = 0;
    std::size_t seeks_ = 0;
    std::atomic<bool> failed_{false};
    std::atomic<std::size_t> bytesHeld_{0};
    float silence_[2] = {0.0f, 0.0f};
};

}  // namespace engine
