#pragma once

// The language list: display names and locale codes side by side. The settings step through
// positions 0 to maxLanguages - 1; the last entry is reached only from a stored number.

#include <array>
#include <string_view>

namespace game {

class Languages {
public:
    static constexpr std::array<std::string_view, 5> languageNames = {"English", "Türkçe", "Polski",
                                                                      "Francais", "English"};
    static constexpr std::array<std::string_view, 5> languages = {"en", "tr", "pl", "fr", "en"};
    static constexpr int maxLanguages = static_cast<int>(languages.size()) - 1;
};

}  // namespace game
