#include "engine/audio/AudioDevice.h"

#include "engine/audio/OggPages.h"

#include "engine/core/Files.h"
#include "engine/core/Log.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string_view>

namespace engine {

namespace {

AudioDevice::MixFn hookFn = nullptr;
void* hookUser = nullptr;

void SDLCALL hookTrampoline(void*, Uint8* stream, int len) {
    const int frames = len / static_cast<int>(sizeof(float) * SoundBuffer::CHANNELS);
    if (hookFn != nullptr)
        hookFn(hookUser, reinterpret_cast<float*>(stream), frames);
    else
        std::memset(stream, 0, static_cast<std::size_t>(len));
}

std::uint32_t littleEndian(std::string_view b, std::size_t at, std::size_t n) {
    std::uint32_t v = 0;
    for (std::size_t i = n; i-- > 0;) v = (v << 8) | static_cast<unsigned char>(b[at + i]);
    return v;
}

// What the decoder will hand back, roughly: stereo floats at the mixer's rate.
bool fitsDecoded(double frames, double rate, std::string& error) {
    if (frames * (AudioDevice::RATE / rate) * SoundBuffer::CHANNELS * sizeof(float) >
        static_cast<double>(AudioDevice::MAX_DECODED_BYTES)) {
        error = "would decode to more than ten minutes of sound";
        return false;
    }
    return true;
}

bool strangeFormat(std::uint32_t channels, std::uint32_t rate, std::string& error) {
    if (channels >= 1 && channels <= 8 && rate >= 1000 && rate <= 384000) return false;
    error = "has a strange format (" + std::to_string(channels) + " channels at " + std::to_string(rate) + " Hz)";
    return true;
}

// SDL's WAV reader takes a chunk's size on trust and allocates it before reading (four bytes
// claiming four gigabytes cost four gigabytes), and a very low rate multiplies the samples
// when they are converted. Every chunk must lie inside the file and the result must fit.
bool wavFits(std::string_view b, std::string& error) {
    if (b.size() < 12 || b.substr(8, 4) != "WAVE") {
        error = "is a damaged WAV sound (no header)";
        return false;
    }
    std::uint32_t channels = 0, rate = 0, bits = 0, dataBytes = 0;
    // A few stray bytes after the last chunk hold no chunk header and are left alone.
    for (std::size_t at = 12; b.size() - at >= 8;) {
        const std::uint32_t size = littleEndian(b, at + 4, 4);
        if (size > b.size() - at - 8) {
            error = "is a damaged WAV sound (a chunk runs past the end)";
            return false;
        }
        const std::string_view id = b.substr(at, 4);
        if (id == "fmt " && size >= 16) {
            channels = littleEndian(b, at + 10, 2);
            rate = littleEndian(b, at + 12, 4);
            bits = littleEndian(b, at + 22, 2);
        } else if (id == "data") {
            dataBytes += size;
        }
        at += 8 + static_cast<std::size_t>(size) + (size & 1u);
        if (at >= b.size()) break;
    }
    if (strangeFormat(channels, rate, error)) return false;
    const double frames = static_cast<double>(dataBytes) * 8.0 / std::max(1.0, static_cast<double>(bits) * channels);
    return fitsDecoded(frames, rate, error);
}

struct MemoryFile {
    std::string_view bytes;
    std::size_t at = 0;
};

std::size_t memoryRead(void* out, std::size_t size, std::size_t count, void* source) {
    auto* f = static_cast<MemoryFile*>(source);
    const std::size_t n = std::min(size * count, f->bytes.size() - f->at);
    std::memcpy(out, f->bytes.data() + f->at, n);
    f->at += n;
    return size == 0 ? 0 : n / size;
}

int memorySeek(void* source, ogg_int64_t offset, int whence) {
    auto* f = static_cast<MemoryFile*>(source);
    const ogg_int64_t base = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? static_cast<ogg_int64_t>(f->at)
                                                                         : static_cast<ogg_int64_t>(f->bytes.size());
    const ogg_int64_t to = base + offset;
    if (to < 0 || to > static_cast<ogg_int64_t>(f->bytes.size())) return -1;
    f->at = static_cast<std::size_t>(to);
    return 0;
}

long memoryTell(void* source) { return static_cast<long>(static_cast<MemoryFile*>(source)->at); }

// The OGG decoder inside SDL_mixer decodes everything before anyone sees the length; the
// reference decoder reads the stream's header and its claimed length first.
bool oggFits(std::string_view b, std::string& error) {
    // Neither library below sees a page that is not whole and plain (OggPages.h).
    std::string why;
    if (!checkOggPages(b, why)) {
        error = "is a damaged OGG file (" + why + ")";
        return false;
    }
    MemoryFile file{b, 0};
    OggVorbis_File vf{};
    const ov_callbacks callbacks{memoryRead, memorySeek, nullptr, memoryTell};
    if (ov_open_callbacks(&file, &vf, nullptr, 0, callbacks) != 0) {
        error = "is not a readable OGG Vorbis sound";
        return false;
    }
    const vorbis_info* info = ov_info(&vf, -1);
    const ogg_int64_t length = ov_pcm_total(&vf, -1);
    bool ok = info != nullptr && length >= 0;
    if (!ok) error = "is a damaged OGG Vorbis sound (no length)";
    ok = ok && !strangeFormat(static_cast<std::uint32_t>(info->channels), static_cast<std::uint32_t>(info->rate), error) &&
         fitsDecoded(static_cast<double>(length), static_cast<double>(info->rate), error);
    ov_clear(&vf);
    return ok;
}

// An MP3 starts with its tag or straight with a frame (eleven set bits of frame sync).
bool looksLikeMp3(std::string_view b) {
    if (b.starts_with("ID3")) return true;
    return b.size() >= 2 && static_cast<unsigned char>(b[0]) == 0xFF && (static_cast<unsigned char>(b[1]) & 0xE0) == 0xE0;
}

bool soundFits(std::string_view b, std::string& error) {
    if (b.starts_with("RIFF")) return wavFits(b, error);
    if (b.starts_with("OggS")) return oggFits(b, error);
    if (looksLikeMp3(b)) return true;
    // Only the game's three formats reach SDL_mixer, whose guess at anything else leaks.
    error = "is not a WAV, OGG or MP3 sound";
    return false;
}

}  // namespace

AudioDevice::~AudioDevice() { close(); }

bool AudioDevice::openMixer(int chunkFrames) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        log(std::string("Audio: no audio subsystem: ") + SDL_GetError());
        return false;
    }
    initedAudio_ = true;
    Mix_Init(MIX_INIT_OGG | MIX_INIT_MP3);
    // No format changes allowed: SDL converts, so every decoded chunk is stereo float at RATE.
    if (Mix_OpenAudioDevice(RATE, AUDIO_F32SYS, SoundBuffer::CHANNELS, chunkFrames, nullptr, 0) != 0) {
        log(std::string("Audio: could not open the audio device: ") + Mix_GetError());
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        initedAudio_ = false;
        return false;
    }
    Mix_AllocateChannels(0);
    open_ = true;
    blockFrames_ = chunkFrames;
    return true;
}

bool AudioDevice::openCard(MixFn fn, void* user) {
    close();
    SDL_ResetHint(SDL_HINT_AUDIODRIVER);
    if (!openMixer(1024)) return false;
    const char* driver = SDL_GetCurrentAudioDriver();
    if (driver == nullptr || std::string_view(driver) == "dummy" || std::string_view(driver) == "disk") {
        // A driver that plays to nobody would run the clock on wall time; the silent back end
        // follows the game clock instead.
        close();
        return false;
    }
    hookFn = fn;
    hookUser = user;
    Mix_HookMusic(hookTrampoline, nullptr);
    card_ = true;
    return true;
}

bool AudioDevice::openDecoders(int blockFrames) {
    close();
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    const bool ok = openMixer(blockFrames);
    SDL_ResetHint(SDL_HINT_AUDIODRIVER);
    return ok;
}

void AudioDevice::close() {
    if (open_) {
        Mix_HookMusic(nullptr, nullptr);
        Mix_CloseAudio();
        Mix_Quit();
    }
    hookFn = nullptr;
    hookUser = nullptr;
    if (initedAudio_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    initedAudio_ = false;
    open_ = false;
    card_ = false;
}

std::optional<SoundBuffer> AudioDevice::decode(const std::filesystem::path& file, std::string& error) {
    const FileRead read = readRegularFile(file, MAX_SOUND_FILE_BYTES);
    if (!read) {
        error = read.reason;
        return std::nullopt;
    }
    return decodeBytes(*read.bytes, error);
}

std::optional<SoundBuffer> AudioDevice::decodeBytes(std::string_view bytes, std::string& error) {
    if (!open_) {
        error = "no decoder";
        return std::nullopt;
    }
    if (bytes.empty() || bytes.size() > MAX_SOUND_FILE_BYTES) {
        error = bytes.empty() ? "is empty" : "is larger than " + std::to_string(MAX_SOUND_FILE_BYTES) + " bytes";
        return std::nullopt;
    }
    if (!soundFits(bytes, error)) return std::nullopt;
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (rw == nullptr) {
        error = SDL_GetError();
        return std::nullopt;
    }
    // Closed here, not by SDL_mixer: a load that fails on some paths leaves its source open.
    Mix_Chunk* chunk = Mix_LoadWAV_RW(rw, 0);
    SDL_RWclose(rw);
    if (chunk == nullptr) {
        error = Mix_GetError();
        return std::nullopt;
    }
    if (chunk->alen > MAX_DECODED_BYTES) {
        Mix_FreeChunk(chunk);
        error = "decodes to more than ten minutes of sound";
        return std::nullopt;
    }
    SoundBuffer buffer;
    const std::size_t count = chunk->alen / sizeof(float);
    buffer.samples.resize(count - count % SoundBuffer::CHANNELS);
    // A sound that decodes to nothing has no buffer at all to copy from.
    if (!buffer.samples.empty())
        std::memcpy(buffer.samples.data(), chunk->abuf, buffer.samples.size() * sizeof(float));
    Mix_FreeChunk(chunk);
    return buffer;
}

}  // namespace engine
