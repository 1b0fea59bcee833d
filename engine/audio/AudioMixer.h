#pragma once

// The game's sound mixer: players on named buses ("Master", and "BGM", "SE", "SFX", "BGS"
// feeding it) with volumes in decibels, mute, pitch by resampling, pause and volume fades.
// Any number of players may sound at once; each is freed when its sound ends. Files are named
// relative to resources/ and found there or in the generated folder, under the same stem when
// the extension differs (SoundFiles.h); a missing or damaged file plays nothing and is logged
// once. Long OGG files (music) are read from disk while they play rather than decoded whole.
//
// Only the game thread calls this class. With a sound card open, the card's thread mixes and
// the two meet under one lock. Without one (headless, or no card) a silent back end moves the
// players on by the game clock in update(), so runs stay repeatable; every play is logged so
// tests can ask what was heard.

#include "engine/audio/AudioDevice.h"
#include "engine/audio/MixerCore.h"
#include "engine/core/Easing.h"

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

using FadeId = std::uint64_t;  // 0 is never a fade

struct PlayOptions {
    float volumeDb = 0.0f;  // the player's own volume, on top of its bus
    float pitch = 1.0f;     // 2 plays an octave up and lasts half as long
    bool loop = false;      // a looping sound never ends by itself
    std::string tag;        // what the caller calls the sound (its key), for the play log
};

struct PlayRecord {
    std::string path;
    std::string tag;
    std::string bus;
    float volumeDb = 0.0f;
    float pitch = 1.0f;
    double time = 0.0;  // mixer clock, seconds
    bool found = false;  // false when the file was missing or unreadable
};

class AudioMixer {
public:
    static AudioMixer& get();
    // Closes the device and starts afresh (tests).
    static void reset();

    AudioMixer();
    ~AudioMixer();
    AudioMixer(const AudioMixer&) = delete;
    AudioMixer& operator=(const AudioMixer&) = delete;

    // Tries the sound card; on false the silent back end stays in place.
    bool openDevice();
    // Stops everything and lets go of SDL's audio; call before SDL_Quit.
    void shutdown();
    [[nodiscard]] bool hasDevice() const { return device_.isCard(); }
    // The frames of a block of the device open now, card or decoders; 0 when none is.
    [[nodiscard]] int deviceBlockFrames() const { return device_.blockFrames(); }
    [[nodiscard]] int sampleRate() const { return AudioDevice::RATE; }

    // Once a frame with the game clock's step: moves the silent back end on, steps fades and
    // frees players that have ended.
    void update(double seconds);
    [[nodiscard]] double time() const { return clock_; }

    // Where sound paths are found, in order; by default resources/, then the generated folder.
    void setSoundRoots(std::vector<std::filesystem::path> roots);
    // One folder alone (tests); empty restores the default.
    void setSoundRoot(const std::filesystem::path& root);
    // The file a sound path plays from, if any.
    [[nodiscard]] std::optional<std::filesystem::path> findSound(std::string_view path) const;
    // Off, long files are decoded whole as short ones are (for comparison; on by default).
    void setStreaming(bool on) { streaming_ = on; }
    // Decoded samples kept and decoders of live players: what sound costs in memory now.
    [[nodiscard]] std::size_t bytesHeld() const;
    // Decoded short sounds are kept up to this many bytes, the least recently played let go
    // first; a sound that is playing stays whole until it ends.
    static constexpr std::size_t SHORT_SOUND_CACHE_BYTES = 24u * 1024u * 1024u;
    [[nodiscard]] std::size_t cachedBytes() const { return cachedBytes_; }

    // Returns the new player, or 0 when nothing plays (missing file, bad path).
    PlayerId play(std::string_view path, std::string_view bus, const PlayOptions& options = {});
    void stop(PlayerId id);
    void stopAll();

    [[nodiscard]] bool isAlive(PlayerId id) const;
    [[nodiscard]] std::size_t liveCount() const;
    void setVolumeDb(PlayerId id, float db);
    [[nodiscard]] std::optional<float> volumeDb(PlayerId id) const;
    void setPitch(PlayerId id, float pitch);
    [[nodiscard]] std::optional<float> pitch(PlayerId id) const;
    void setPaused(PlayerId id, bool paused);
    [[nodiscard]] bool isPaused(PlayerId id) const;

    // Moves a player's volume from `fromDb` to `toDb` over `seconds` of game clock; `onDone`
    // runs on the game thread when it gets there. A fade whose player ends first just stops.
    // Fades started later win when two act on one player.
    FadeId fadeVolume(PlayerId id, float fromDb, float toDb, double seconds, Trans trans, Ease ease,
                      std::function<void()> onDone = {});
    void cancelFade(FadeId id);
    [[nodiscard]] bool isFading(FadeId id) const;

    void setBusVolumeDb(std::string_view bus, float db);
    [[nodiscard]] float busVolumeDb(std::string_view bus) const;
    void setBusMute(std::string_view bus, bool muted);
    [[nodiscard]] bool isBusMuted(std::string_view bus) const;

    // Mixes into `stereo` (interleaved frames) and moves the players on: the silent back end's
    // way to hear what the card would. Not for use while a card is open.
    void render(std::span<float> stereo);

    [[nodiscard]] const std::vector<PlayRecord>& playLog() const { return playLog_; }
    void clearPlayLog() { playLog_.clear(); }

private:
    struct Fade {
        FadeId id = 0;
        PlayerId player = 0;
        float fromDb = 0.0f;
        float toDb = 0.0f;
        double seconds = 0.0;
        double elapsed = 0.0;
        Trans trans = Trans::LINEAR;
        Ease ease = Ease::IN;
        std::function<void()> onDone;
    };

    struct Loaded {
        std::shared_ptr<const SoundBuffer> buffer;
        std::shared_ptr<SoundStream> stream;
        [[nodiscard]] bool ok() const { return buffer || stream; }
    };

    static void mixCallback(void* user, float* out, int frames);
    // Decodes what the streams need outside the lock, then mixes under it.
    void mixBlock(float* out, int frames);
    void giveUpFailedStreams();
    void remember(std::string_view path, std::shared_ptr<const SoundBuffer> buffer);
    Loaded load(std::string_view path);
    int busIndex(std::string_view bus) const;
    void logPlay(PlayRecord record);
    void stepFades(double seconds);
    void warnOnce(const std::string& what);

    mutable std::mutex mutex_;  // guards core_ against the card's thread
    MixerCore core_;
    AudioDevice device_;
    bool decodersTried_ = false;
    int decoderBlock_ = AudioDevice::QUICK_CLOSING_BLOCK;  // for decoders opened when a sound is first read

    double clock_ = 0.0;
    double pendingFrames_ = 0.0;
    std::vector<Fade> fades_;
    FadeId nextFade_ = 1;

    std::vector<std::filesystem::path> soundRoots_;  // empty: the default folders
    bool streaming_ = true;
    std::vector<MixerCore::StreamNeed> streamNeeds_;  // used by whichever thread mixes

    // Short sounds stay decoded while there is room (most recently played last); long ones
    // (music) only while something plays them.
    struct Cached {
        std::shared_ptr<const SoundBuffer> buffer;
        std::uint64_t lastUse = 0;
    };
    std::map<std::string, Cached, std::less<>> cache_;
    std::size_t cachedBytes_ = 0;
    std::uint64_t useCounter_ = 0;
    // Files that could not be read are not opened again (some leak a little in the decoder
    // each time); cleared when the sound folders change.
    std::set<std::string, std::less<>> failed_;
    std::map<std::string, std::weak_ptr<const SoundBuffer>, std::less<>> bigCache_;
    std::set<std::string, std::less<>> warned_;
    std::vector<PlayRecord> playLog_;
};

}  // namespace engine
