#include "engine/audio/AudioDevice.h"

#include "engine/core/Files.h"
#include "engine/core/Log.h"

#include <SDL.h>
#include <SDL_mixer.h>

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

bool AudioDevice::openDecoders() {
    close();
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    // Small blocks: the dummy driver's thread then closes quickly when tests start afresh.
    const bool ok = openMixer(256);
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
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (rw == nullptr) {
        error = SDL_GetError();
        return std::nullopt;
    }
    Mix_Chunk* chunk = Mix_LoadWAV_RW(rw, 1);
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
