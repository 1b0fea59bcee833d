#pragma once

// Effect recipes by kind: a key and its catalogue path pick a kind (a hit on flesh, a swing,
// a frost spell, a rain bed...), and the key seeds the small variations between numbered
// siblings ("Sword1".."Sword8"). Beds that the game loops come back seamless.

#include "tools/soundgen/Synth.h"

#include <string_view>

namespace soundgen {

// The kind's name, for the generator's listing and the file's signature.
[[nodiscard]] std::string_view effectKind(std::string_view key, std::string_view path);
[[nodiscard]] Wave makeEffect(std::string_view key, std::string_view path, bool loop);

}  // namespace soundgen
