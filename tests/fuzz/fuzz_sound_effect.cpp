// libFuzzer harness for short sounds, the ones decoded whole rather than streamed: any bytes
// go through the same decoder a sound file does. Built and run by scripts/fuzz.sh.

#include "engine/audio/AudioDevice.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static engine::AudioDevice device;
    static const bool ready = device.openDecoders();
    if (!ready) return 0;
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    std::string error;
    if (auto buffer = device.decodeBytes(bytes, error)) {
        float sum = 0.0f;
        for (std::size_t i = 0; i < buffer->samples.size(); i += 97) sum += buffer->samples[i];
        if (!buffer->samples.empty()) sum += buffer->samples.back();
        if (sum != sum) return 0;  // NaN from a strange file is allowed, just not a crash
    }
    return 0;
}
