/*
 * Plays sounds by path on named buses, with volume, pitch, pause and fades per player. The game
 * thread loads files, starts players and calls update; with a sound card open, the card's thread
 * pulls samples through mixCallback. Both reach the voices in core_, so mutex_ is held around that
 * access, but not while files are decoded or completions run. Without a card, update moves the
 * voices forward by the game clock instead, so players still end and fades still complete. Small
 * decoded sounds stay cached, larger ones are shared only while something holds them, and long OGG
 * files are streamed.
 */
#include "engine/audio/AudioMixer.h"

#include "engine/audio/AudioMath.h"
#include "engine/audio/SoundFiles.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Sounds up to this size are kept decoded while there is room (about five seconds of stereo).
constexpr std::size_t SMALL_SOUND_BYTES = 2u * 1024u * 1024u;
// OGG files longer than this are read while they play (music); shorter ones are decoded once.
constexpr double STREAM_SECONDS = 20.0;
// The play log keeps the most recent plays; a long run should not grow without end.
constexpr std::size_t PLAY_LOG_LIMIT = 20000;
// Fades work in decibels; silence (minus infinity) is reached only at the end.
constexpr float FADE_FLOOR_DB = -120.0f;

// Held by pointer so that reset can replace the mixer; get creates it on first use.
std::unique_ptr<AudioMixer>& instance() {
    static std::unique_ptr<AudioMixer> mixer;
    return mixer;
}

// Infinities pass through, so minus infinity still mutes.
float saneVolume(float db) { return std::isnan(db) ? 0.0f : db; }

// Zero, negative, infinite and NaN pitches become 1; others are held to the range, so 100 becomes
// 64.
float sanePitch(float pitch) {
    if (!std::isfinite(pitch) || pitch <= 0.0f) return 1.0f;
    return std::clamp(pitch, 0.01f, 64.0f);
}

}  // namespace

AudioMixer& AudioMixer::get() {
    auto& m = instance();
    if (!m) m = std::make_unique<AudioMixer>();
    return *m;
}

void AudioMixer::reset() {
    auto& m = instance();
    // The old mixer is destroyed, and its device closed, before the new one is built. References
    // from an earlier get() are dead after this.
    m.reset();
    m = std::make_unique<AudioMixer>();
}

AudioMixer::AudioMixer() = default;

AudioMixer::~AudioMixer() { shutdown(); }

bool AudioMixer::openDevice() {
    {
        // The lock ends before openCard, which closes the old device first; see shutdown for why
        // that must not happen under mutex_.
        std::lock_guard lock(mutex_);
        core_.clearVoices();
    }
    fades_.clear();
    if (device_.openCard(&AudioMixer::mixCallback, this)) {
        log(std::string("Audio: sound card open at ") + std::to_string(AudioDevice::RATE) + " Hz");
        return true;
    }
    log("Audio: no sound card; sounds stay silent");
    // Lets load open the decoders when a file first needs them.
    decodersTried_ = false;
    // The game runs on without a card: its decoders stay open as long.
    decoderBlock_ = AudioDevice::RESTING_BLOCK;
    return false;
}

void AudioMixer::shutdown() {
    // Closed before taking mutex_: closing waits for a running callback, and that callback may
    // itself be waiting for mutex_. Once closed, no callback can touch the voices cleared below.
    device_.close();
    std::lock_guard lock(mutex_);
    core_.clearVoices();
    fades_.clear();
    decodersTried_ = false;
    decoderBlock_ = AudioDevice::QUICK_CLOSING_BLOCK;
}

void AudioMixer::mixCallback(void* user, float* out, int frames) {
    static_cast<AudioMixer*>(user)->mixBlock(out, frames);
}

void AudioMixer::mixBlock(float* out, int frames) {
    // In blocks of a sound card's size, so what a stream decodes ahead stays small.
    constexpr int BLOCK = 1024;
    // A request for 2500 frames is mixed as 1024, 1024 and 452. Each block first asks under the
    // lock what the streams need, decodes that unlocked, then locks again to mix, so players may
    // change in between.
    for (int done = 0; done < frames; done += BLOCK) {
        const int n = std::min(BLOCK, frames - done);
        {
            std::lock_guard lock(mutex_);
            core_.streamNeeds(n, streamNeeds_);
        }
        // Decoding may be slow on a damaged file; the game thread must not wait for it.
        for (auto& need : streamNeeds_) need.stream->prepare(need.from, need.count, need.loop);
        streamNeeds_.clear();  // the streams are let go with their players
        std::lock_guard lock(mutex_);
        core_.render(out + static_cast<std::ptrdiff_t>(done) * SoundBuffer::CHANNELS, n);
    }
}

void AudioMixer::giveUpFailedStreams() {
    std::vector<std::string> given;
    {
        // Only the paths are gathered under the lock; logging waits until it is released, so the
        // sound thread is not held up by it.
        std::lock_guard lock(mutex_);
        for (const auto& v : core_.voices())
            if (v.stream && v.stream->failed()) given.push_back(v.source);
    }
    for (const auto& path : given) {
        // insert reports true only for a new path, so a failed stream that is still listed on the
        // next update is not logged again. The entry also makes load turn the path away.
        if (failed_.insert(path).second) log("Audio: gave up on " + path + ": it keeps failing to decode");
    }
}

void AudioMixer::update(double seconds) {
    // A NaN, infinite or negative step counts as no time, so the clock never runs backwards.
    if (!std::isfinite(seconds) || seconds < 0.0) seconds = 0.0;
    clock_ += seconds;
    // With a card, the hook already moves the voices forward; doing it here too would play them at
    // double speed.
    if (!device_.isCard()) {
        pendingFrames_ += seconds * AudioDevice::RATE;
        // The fraction of a frame is carried over. A step of 1/144 s is 333.33 frames, so 333 are
        // taken and the rest adds up to an extra frame about every third step.
        const auto frames = static_cast<int>(pendingFrames_);
        pendingFrames_ -= frames;
        std::lock_guard lock(mutex_);
        core_.render(nullptr, frames);
    }
    stepFades(seconds);
    giveUpFailedStreams();
    std::lock_guard lock(mutex_);
    core_.takeFinished();
}

void AudioMixer::stepFades(double seconds) {
    std::vector<std::function<void()>> completed;
    {
        std::lock_guard lock(mutex_);
        std::erase_if(fades_, [&](Fade& f) {
            MixerCore::Voice* v = core_.findVoice(f.player);
            // A fade whose player has stopped or ended is dropped without calling onDone.
            if (v == nullptr || v->finished) return true;
            f.elapsed += seconds;
            // The tolerance absorbs the rounding of many 1/60 s steps.
            const double t = f.seconds <= 0.0 ? 1.0 : std::min(1.0, f.elapsed / f.seconds);
            if (t >= 1.0 - 1e-9) {
                // The exact target is set here, so a fade to minus infinity ends in true silence.
                // The callback is moved out because the fade is erased right after.
                v->volumeDb = f.toDb;
                if (f.onDone) completed.push_back(std::move(f.onDone));
                return true;
            }
            // Interpolating from or to minus infinity would give no usable steps. With the floor,
            // a fade from 0 dB to silence stands at -60 dB when the eased value is 0.5.
            const float from = std::max(f.fromDb, FADE_FLOOR_DB);
            const float to = std::max(f.toDb, FADE_FLOOR_DB);
            v->volumeDb = from + (to - from) * static_cast<float>(ease(t, f.trans, f.ease));
            return false;
        });
    }
    // Outside the lock: a completion may start, stop or fade players itself.
    for (auto& done : completed) done();
}

void AudioMixer::setSoundRoots(std::vector<std::filesystem::path> roots) {
    soundRoots_ = std::move(roots);
    // The same relative path may lead to another file under the new roots, so cached sounds and
    // remembered failures are dropped. Players already sounding hold their own buffers.
    cache_.clear();
    cachedBytes_ = 0;
    bigCache_.clear();
    failed_.clear();
}

void AudioMixer::setSoundRoot(const std::filesystem::path& root) {
    std::vector<std::filesystem::path> roots;
    // An empty root leaves the list empty, which makes findSound use its default folders.
    if (!root.empty()) roots.push_back(root);
    setSoundRoots(std::move(roots));
}

std::optional<std::filesystem::path> AudioMixer::findSound(std::string_view path) const {
    if (!soundRoots_.empty()) return findSoundFile(path, soundRoots_);
    const std::filesystem::path defaults[] = {resourcesDir(), generatedDir()};
    return findSoundFile(path, defaults);
}

std::size_t AudioMixer::bytesHeld() const {
    // Buffers are counted by address: a cached sound that three players share adds its size once.
    std::set<const void*> counted;
    std::size_t total = 0;
    auto buffer = [&](const std::shared_ptr<const SoundBuffer>& b) {
        if (b && counted.insert(b.get()).second) total += b->bytes();
    };
    for (const auto& [path, c] : cache_) buffer(c.buffer);
    for (const auto& [path, weak] : bigCache_) buffer(weak.lock());
    std::lock_guard lock(mutex_);
    for (const auto& v : core_.voices()) {
        buffer(v.buffer);
        if (v.stream) total += v.stream->bytesHeld();
    }
    return total;
}

void AudioMixer::warnOnce(const std::string& what) {
    // Keyed by the whole message, so one path can still report two different errors.
    if (warned_.insert(what).second) log(what);
}

int AudioMixer::busIndex(std::string_view bus) const {
    std::lock_guard lock(mutex_);
    return core_.findBus(bus);
}

// Returns a decoded buffer, a stream, or neither on failure. The cheap lookups come first, and the
// disk is touched only when they all miss. It takes no lock, so a slow decode does not stall the
// mixing.
AudioMixer::Loaded AudioMixer::load(std::string_view path) {
    if (path.empty() || !isSafeRelativePath(path)) {
        warnOnce("Audio: refused sound path \"" + std::string(path) + "\"");
        return {};
    }
    if (auto it = cache_.find(path); it != cache_.end()) {
        // Marks the sound as recently used, which keeps remember from evicting it early.
        it->second.lastUse = ++useCounter_;
        return {it->second.buffer, nullptr};
    }
    // Only weak pointers are kept for large sounds: one is reused while a player still holds it,
    // and an expired entry falls through to be decoded again.
    if (auto it = bigCache_.find(path); it != bigCache_.end())
        if (auto held = it->second.lock()) return {held, nullptr};
    if (failed_.contains(path)) return {};

    const auto found = findSound(path);
    // A missing file is not put in failed_, so it is found if it turns up later.
    if (!found) {
        warnOnce("Audio: sound file not found: " + std::string(path));
        return {};
    }
    const std::filesystem::path& file = *found;
    if (streaming_ && file.extension() == ".ogg") {
        std::string why;
        auto stream = SoundStream::open(file, why);
        if (!stream) {
            failed_.emplace(path);
            warnOnce("Audio: could not read sound file " + std::string(path) + ": " + why);
            return {};
        }
        // At 44100 Hz the limit is 882000 frames; anything longer streams. A shorter file lets
        // this stream go and is decoded whole below.
        if (static_cast<double>(stream->frames()) > STREAM_SECONDS * stream->rate()) return {nullptr, std::move(stream)};
    }
    if (!device_.isOpen() && !decodersTried_) {
        // Set before the attempt, so a failed opening is not repeated for each sound.
        decodersTried_ = true;
        device_.openDecoders(decoderBlock_);
    }
    std::string error;
    auto decoded = device_.decode(file, error);
    if (!decoded) {
        // "no decoder" is the sound card's fault, not the file's: that one may be tried again.
        if (device_.isOpen()) failed_.emplace(path);
        warnOnce("Audio: could not read sound file " + std::string(path) + ": " + error);
        return {};
    }
    auto buffer = std::make_shared<const SoundBuffer>(std::move(*decoded));
    if (buffer->bytes() <= SMALL_SOUND_BYTES)
        remember(path, buffer);
    else
        bigCache_[std::string(path)] = buffer;
    return {buffer, nullptr};
}

void AudioMixer::remember(std::string_view path, std::shared_ptr<const SoundBuffer> buffer) {
    const std::size_t bytes = buffer->bytes();
    // The least recently played go first; a player still sounding keeps its own copy alive.
    while (!cache_.empty() && cachedBytes_ + bytes > SHORT_SOUND_CACHE_BYTES) {
        auto oldest = std::min_element(cache_.begin(), cache_.end(),
                                       [](const auto& a, const auto& b) { return a.second.lastUse < b.second.lastUse; });
        cachedBytes_ -= oldest->second.buffer->bytes();
        cache_.erase(oldest);
    }
    // cachedBytes_ must stay the sum over cache_. That holds because load comes here only after a
    // cache miss, so emplace does not meet an existing path. A sound above the whole limit would
    // empty the cache and still be stored.
    cachedBytes_ += bytes;
    cache_.emplace(std::string(path), Cached{std::move(buffer), ++useCounter_});
}

void AudioMixer::logPlay(PlayRecord record) {
    // At 20000 records the oldest 10000 go in one cut, so the costly shift of the vector happens
    // rarely.
    if (playLog_.size() >= PLAY_LOG_LIMIT)
        playLog_.erase(playLog_.begin(), playLog_.begin() + static_cast<std::ptrdiff_t>(PLAY_LOG_LIMIT / 2));
    playLog_.push_back(std::move(record));
}

// Returns 0 when the sound cannot be loaded. The attempt is logged all the same, with the bus as
// asked for even when Master takes its place.
PlayerId AudioMixer::play(std::string_view path, std::string_view bus, const PlayOptions& options) {
    int index = busIndex(bus);
    if (index < 0) {
        warnOnce("Audio: no bus \"" + std::string(bus) + "\", playing on Master");
        index = 0;
    }
    const float volume = saneVolume(options.volumeDb);
    const float pitch = sanePitch(options.pitch);
    Loaded sound = load(path);
    logPlay({std::string(path), options.tag, std::string(bus), volume, pitch, clock_, sound.ok()});
    if (!sound.ok()) return 0;
    std::lock_guard lock(mutex_);
    MixerCore::Voice& v =
        sound.stream ? core_.addStreamVoice(std::move(sound.stream), AudioDevice::RATE, index, volume, pitch, options.loop)
                     : core_.addVoice(std::move(sound.buffer), index, volume, pitch, options.loop);
    // Set under the same lock that added the voice; giveUpFailedStreams reports failures by this
    // name.
    v.source = std::string(path);
    return v.id;
}

void AudioMixer::stop(PlayerId id) {
    std::lock_guard lock(mutex_);
    // A fade on this player is dropped at the next update, without its completion.
    core_.removeVoice(id);
}

void AudioMixer::stopAll() {
    std::lock_guard lock(mutex_);
    core_.clearVoices();
    // Fades go at once and their completions are not called.
    fades_.clear();
}

bool AudioMixer::isAlive(PlayerId id) const {
    std::lock_guard lock(mutex_);
    const auto* v = core_.findVoice(id);
    // An ended voice can stay listed until update clears it out, so finding it is not enough.
    return v != nullptr && !v->finished;
}

std::size_t AudioMixer::liveCount() const {
    std::lock_guard lock(mutex_);
    return static_cast<std::size_t>(std::count_if(core_.voices().begin(), core_.voices().end(),
                                                  [](const auto& v) { return !v.finished; }));
}

void AudioMixer::setVolumeDb(PlayerId id, float db) {
    std::lock_guard lock(mutex_);
    // An unknown player is ignored. A running fade writes its own value over this at the next
    // update.
    if (auto* v = core_.findVoice(id)) v->volumeDb = saneVolume(db);
}

std::optional<float> AudioMixer::volumeDb(PlayerId id) const {
    std::lock_guard lock(mutex_);
    if (const auto* v = core_.findVoice(id); v != nullptr && !v->finished) return v->volumeDb;
    return std::nullopt;
}

void AudioMixer::setPitch(PlayerId id, float pitch) {
    std::lock_guard lock(mutex_);
    if (auto* v = core_.findVoice(id)) v->pitch = sanePitch(pitch);
}

std::optional<float> AudioMixer::pitch(PlayerId id) const {
    std::lock_guard lock(mutex_);
    if (const auto* v = core_.findVoice(id); v != nullptr && !v->finished) return v->pitch;
    return std::nullopt;
}

void AudioMixer::setPaused(PlayerId id, bool paused) {
    std::lock_guard lock(mutex_);
    // Pausing does not hold a fade: stepFades goes on changing the volume of a paused player.
    if (auto* v = core_.findVoice(id)) v->paused = paused;
}

bool AudioMixer::isPaused(PlayerId id) const {
    std::lock_guard lock(mutex_);
    const auto* v = core_.findVoice(id);
    return v != nullptr && v->paused;
}

// Returns 0, and never calls onDone, when the player is gone or has ended. Two fades on one player
// both run, and the later one in the list has the last word on the volume.
FadeId AudioMixer::fadeVolume(PlayerId id, float fromDb, float toDb, double seconds, Trans trans,
                              Ease easing, std::function<void()> onDone) {
    {
        std::lock_guard lock(mutex_);
        auto* v = core_.findVoice(id);
        if (v == nullptr || v->finished) return 0;
        // Applied at once, so the player does not sound at its old level until the next update.
        v->volumeDb = saneVolume(fromDb);
    }
    // A zero or negative length completes at the next update, not inside this call.
    if (!std::isfinite(seconds)) seconds = 0.0;
    Fade f;
    f.id = nextFade_++;
    f.player = id;
    f.fromDb = saneVolume(fromDb);
    f.toDb = saneVolume(toDb);
    f.seconds = seconds;
    f.trans = trans;
    f.ease = easing;
    f.onDone = std::move(onDone);
    fades_.push_back(std::move(f));
    return fades_.back().id;
}

void AudioMixer::cancelFade(FadeId id) {
    // The volume stays where the fade had brought it, and onDone is not called.
    std::erase_if(fades_, [id](const Fade& f) { return f.id == id; });
}

bool AudioMixer::isFading(FadeId id) const {
    return std::any_of(fades_.begin(), fades_.end(), [id](const Fade& f) { return f.id == id; });
}

void AudioMixer::setBusVolumeDb(std::string_view bus, float db) {
    std::lock_guard lock(mutex_);
    if (auto* b = core_.bus(core_.findBus(bus)))
        b->volumeDb = saneVolume(db);
    else
        log("Audio: no bus \"" + std::string(bus) + "\"");
}

float AudioMixer::busVolumeDb(std::string_view bus) const {
    std::lock_guard lock(mutex_);
    const auto* b = core_.bus(core_.findBus(bus));
    // An unknown bus reads as 0 dB, which is unchanged gain.
    return b != nullptr ? b->volumeDb : 0.0f;
}

// The mute flag is separate from the volume, so unmuting brings back the level set before.
void AudioMixer::setBusMute(std::string_view bus, bool muted) {
    std::lock_guard lock(mutex_);
    if (auto* b = core_.bus(core_.findBus(bus)))
        b->muted = muted;
    else
        log("Audio: no bus \"" + std::string(bus) + "\"");
}

bool AudioMixer::isBusMuted(std::string_view bus) const {
    std::lock_guard lock(mutex_);
    const auto* b = core_.bus(core_.findBus(bus));
    return b != nullptr && b->muted;
}

void AudioMixer::render(std::span<float> stereo) {
    // Takes the same path as the card's callback. Samples are counted in whole frames: a span of 5
    // floats gives 2 frames and leaves the last float untouched.
    mixBlock(stereo.data(), static_cast<int>(stereo.size() / SoundBuffer::CHANNELS));
}

}  // namespace engine
