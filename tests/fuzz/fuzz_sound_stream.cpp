// libFuzzer harness for streamed sound files: any bytes, written as a file and opened as a
// music stream, then read front to back, backwards and at odd frames, as looping and seeking
// players would. Built and run by scripts/fuzz.sh.

#include "engine/audio/SoundStream.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::filesystem::path file =
        std::filesystem::temp_directory_path() / ("corvalon3-fuzz-stream-" + std::to_string(::getpid()) + ".ogg");
    {
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    std::string why;
    if (auto stream = engine::SoundStream::open(file, why)) {
        // Bounded: a header may claim any length.
        const std::size_t n = std::min<std::size_t>(stream->frames(), 200000);
        float sum = 0.0f;
        for (std::size_t i = 0; i < n; i += 7) sum += stream->frame(i)[0];
        for (std::size_t i = n; i > 0; i -= std::min<std::size_t>(i, 4099)) sum += stream->frame(i - 1)[1];
        sum += stream->frame(stream->frames())[0] + stream->frame(stream->frames() / 2)[1];
        (void)stream->bytesHeld();
        if (sum != sum) return 0;  // NaN from a strange file is allowed, just not a crash
    }
    return 0;
}
