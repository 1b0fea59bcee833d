// libFuzzer harness for the fighter rig's key-pose table: any bytes, read as the table, must
// be refused or built into clips without crashing, looping or running away (poses that name
// each other in a circle, copies of copies, huge or backwards times). scripts/fuzz.sh builds
// and runs it, seeded with resources/animations/gladiator_poses.json.

#include "game/characters/GladiatorAnimations.h"

#include "engine/core/Log.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static engine::LogCapture quiet;  // keep the skipped-clip lines off the console
    quiet.clear();
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    if (auto clips = game::GladiatorAnimations::parse(text, "fuzz")) {
        for (const auto& [name, anim] : *clips) {
            // A built clip is usable: its tracks sample at any time.
            for (const auto& track : anim->propertyTracks()) (void)track.valueAt(anim->getLength() * 0.5);
        }
    }
    return 0;
}
