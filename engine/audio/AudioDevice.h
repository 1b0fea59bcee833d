#pragma once

// The SDL side of the sound: the sound card (through SDL2_mixer, whose decoders turn WAV, OGG
// and MP3 files into samples) and the hook through which our own mixer fills it. Without a
// sound card, SDL's dummy driver is opened only so the decoders work; nothing is hooked then.

#include "engine/audio/SoundBuffer.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class AudioDevice {
public:
    static constexpr int RATE = 48000;
    // Called on the sound card's thread with `frames` stereo frames to fill.
    using MixFn = void (*)(void* user, float* out, int frames);

    AudioDevice() = default;
    ~AudioDevice();
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    // A real sound card with `fn` filling it; false when none opens (the caller falls back).
    bool openCard(MixFn fn, void* user);
    // Decoders only, on the dummy driver, so headless runs decode the same samples. The
    // driver's thread wakes once a block of `blockFrames` for as long as it is open, and closing
    // waits for its block to end.
    bool openDecoders(int blockFrames = QUICK_CLOSING_BLOCK);
    // Blocks for decoders opened and closed again and again (tests start afresh), and for
    // decoders open for a game's whole run with no sound card, where a thread waking 190 times a
    // second would cost more than drawing a resting screen.
    static constexpr int QUICK_CLOSING_BLOCK = 256;
    static constexpr int RESTING_BLOCK = 8192;
    void close();

    [[nodiscard]] bool isOpen() const { return open_; }
    [[nodiscard]] bool isCard() const { return card_; }
    // The frames of a block the open device was asked for; 0 when closed.
    [[nodiscard]] int blockFrames() const { return open_ ? blockFrames_ : 0; }

    // A short sound's file is read whole, so it has a size limit; music streams instead.
    static constexpr std::size_t MAX_SOUND_FILE_BYTES = 16u * 1024u * 1024u;
    // Ten minutes of stereo floats: a small file that decodes to more is refused.
    static constexpr std::size_t MAX_DECODED_BYTES = 600u * RATE * SoundBuffer::CHANNELS * sizeof(float);

    // The file's samples converted to stereo floats at RATE; nullopt with `error` set on failure.
    [[nodiscard]] std::optional<SoundBuffer> decode(const std::filesystem::path& file, std::string& error);
    // The same for a file's bytes already in memory.
    [[nodiscard]] std::optional<SoundBuffer> decodeBytes(std::string_view bytes, std::string& error);

private:
    bool openMixer(int chunkFrames);

    bool open_ = false;
    bool card_ = false;
    bool initedAudio_ = false;
    int blockFrames_ = 0;
};

}  // namespace engine
