// libFuzzer harness for animation files: any bytes, read as an animation set, then every
// track sampled across its length and beyond. Built and run by scripts/fuzz.sh.

#include "engine/anim/AnimationLibrary.h"
#include "engine/core/Log.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static engine::LogCapture quiet;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    if (const auto library = engine::AnimationLibrary::parse(text, "fuzz.json")) {
        for (const auto& [name, animation] : *library) {
            const double length = animation->getLength();
            for (const auto& track : animation->propertyTracks()) {
                for (double t : {-1.0, 0.0, length * 0.5, length, length + 1.0}) (void)track.valueAt(t);
            }
        }
    }
    quiet.clear();
    return 0;
}
