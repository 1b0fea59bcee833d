// libFuzzer harness for typed names and quotes: any bytes, checked as a name and as a quote,
// with and without the word list. An accepted text must be valid UTF-8 within its limit.
// Built and run by scripts/fuzz.sh.

#include "game/tomes/TomeOfCharacterNames.h"
#include "game/utils/TypedText.h"

#include "engine/core/Utf8.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view typed(reinterpret_cast<const char*>(data), size);
    for (std::size_t limit : {game::TypedText::MAX_NAME_CHARACTERS, game::TypedText::MAX_QUOTE_CHARACTERS}) {
        for (game::TypedText::WordFilter words : {game::TypedText::WordFilter{}, &game::TomeOfCharacterNames::checkIllegalWords}) {
            const auto result = game::TypedText::check(typed, limit, words);
            if (!result.accepted()) continue;
            if (!engine::utf8::isValid(result.text) || engine::utf8::length(result.text) > limit ||
                result.text.empty() || result.text.front() == ' ')
                std::abort();
        }
    }
    return 0;
}
