#pragma once

// The mixing itself: buses, voices and resampling, with no device and no locking. The mixer
// front end owns one and guards it; the sound card's thread and the silent back end both step
// it through render().

#include "engine/audio/SoundBuffer.h"
#include "engine/audio/SoundStream.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

using PlayerId = std::uint64_t;  // 0 is never a player

class MixerCore {
public:
    struct Bus {
        std::string name;
        int parent = -1;  // index of the bus this one feeds, -1 for the top
        float volumeDb = 0.0f;
        bool muted = false;
    };

    struct Voice {
        PlayerId id = 0;
        // One or the other: decoded samples, or a file read while it plays (its own decoder).
        std::shared_ptr<const SoundBuffer> buffer;
        std::shared_ptr<SoundStream> stream;
        double rateRatio = 1.0;  // source frames per mixer frame at pitch 1
        int bus = 0;
        float volumeDb = 0.0f;
        float pitch = 1.0f;
        bool loop = false;
        bool paused = false;
        bool finished = false;
        double position = 0.0;     // in source frames, fractional while resampling

        [[nodiscard]] std::size_t frames() const {
            return stream ? stream->frames() : buffer ? buffer->frames() : 0;
        }
        float appliedGain = -1.0f;  // gain used at the end of the last block; <0 before the first
        std::string source;         // the sound path it plays, for the console
    };

    // Starts with "Master" and the four buses that feed it.
    MixerCore();

    [[nodiscard]] int findBus(std::string_view name) const;
    [[nodiscard]] Bus* bus(int index);
    [[nodiscard]] const Bus* bus(int index) const;
    // The bus's own gain times that of every bus it feeds into.
    [[nodiscard]] float busGain(int index) const;

    Voice& addVoice(std::shared_ptr<const SoundBuffer> buffer, int bus, float volumeDb, float pitch,
                    bool loop);
    Voice& addStreamVoice(std::shared_ptr<SoundStream> stream, int outputRate, int bus, float volumeDb,
                          float pitch, bool loop);
    [[nodiscard]] Voice* findVoice(PlayerId id);
    [[nodiscard]] const Voice* findVoice(PlayerId id) const;
    void removeVoice(PlayerId id);
    void clearVoices() { voices_.clear(); }
    [[nodiscard]] const std::vector<Voice>& voices() const { return voices_; }

    // What one block of `frames` will read from a stream: decoded outside the mixer's lock.
    struct StreamNeed {
        std::shared_ptr<SoundStream> stream;
        std::size_t from = 0;
        std::size_t count = 0;
        bool loop = false;
    };
    void streamNeeds(int frames, std::vector<StreamNeed>& out) const;

    // Mixes `frames` stereo frames into `out` (overwritten). A null `out` only moves the
    // voices on, as the silent back end does, with the same end points as a real render.
    void render(float* out, int frames);
    // Drops voices that have played to their end and returns their ids.
    std::vector<PlayerId> takeFinished();

private:
    void mixVoice(Voice& v, float* out, int frames) const;
    void mixStreamVoice(Voice& v, float* out, int frames) const;
    static void advanceVoice(Voice& v, int frames);

    std::vector<Bus> buses_;
    std::vector<Voice> voices_;
    PlayerId nextId_ = 1;
};

}  // namespace engine
