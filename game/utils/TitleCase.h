#pragma once

// How the game shows a text "capitalised": cut into words, each word with a capital first letter
// and the rest small, joined by single blanks, the ends trimmed. Underscores count as blanks.
// Two rules decide where else a word breaks: one for translated texts and keys, one for names.
// Letters of every script get their case mapped; translated texts under the current language's
// rules (Turkish "istanbul" -> "İstanbul"), names the same in every language. English gives every
// word its capital; Turkish, Polish and French write sentence case ("fin de partie" -> "Fin de
// partie"), where only the first letter changes unless the whole text is in capitals.

#include <string>
#include <string_view>

namespace game {

class TitleCase {
public:
    // Translated texts and keys: words also break where a small letter is followed by a capital,
    // in any script. "FIRE_BALL" -> "Fire Ball", "powerOrb" -> "Power Orb",
    // "ÉPÉE  DE GUERRE" -> "Épée De Guerre".
    [[nodiscard]] static std::string capitalised(std::string_view text);
    // Under the given locale's rules; "" for the rules every language shares (keys, names of
    // buttons and routines, which must not change with the language).
    [[nodiscard]] static std::string capitalised(std::string_view text, std::string_view locale);

    // Names: breaks are found on ASCII capitals and digits only, so accented capitals never split
    // or join a name, and a run of capitals gives its last one to the next word: "MacDonald" ->
    // "Mac Donald", "ABCdef" -> "Ab Cdef", "abc12def" -> "Abc12 Def", "þórdís" -> "Þórdís".
    // Applying it twice changes nothing more.
    [[nodiscard]] static std::string ofName(std::string_view text);
};

}  // namespace game
