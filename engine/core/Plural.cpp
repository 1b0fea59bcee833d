#include "engine/core/Plural.h"

#include "engine/core/Translation.h"

namespace engine {

std::string_view pluralCategory(std::string_view locale, std::int64_t count) {
    const std::string_view language = locale.substr(0, locale.find_first_of("-_"));
    const std::int64_t n = count < 0 ? -count : count;
    // Languages without plural forms.
    if (language == "zh" || language == "ja" || language == "ko" || language == "th" || language == "vi")
        return "other";
    // 0 and 1 take the singular.
    if (language == "fr" || language == "pt") return n <= 1 ? "one" : "other";
    if (language == "ru" || language == "uk" || language == "pl") {
        const std::int64_t ten = n % 10;
        const std::int64_t hundred = n % 100;
        if (language != "pl" && ten == 1 && hundred != 11) return "one";
        if (language == "pl" && n == 1) return "one";
        if (ten >= 2 && ten <= 4 && (hundred < 12 || hundred > 14)) return "few";
        return "many";
    }
    // English, German, Spanish, Italian and most others.
    return n == 1 ? "one" : "other";
}

std::string trCount(std::string_view key, std::int64_t count) {
    Translation& table = translation();
    // A language without its own text of the key is shown in English, so it counts by the
    // English rule; one that has the key but lacks a form keeps its own general text rather
    // than the English form.
    const std::string locale = table.hasText(key, table.locale()) ? table.locale() : std::string("en");
    const std::string_view category = pluralCategory(locale, count);
    if (category != "other") {
        const std::string form = std::string(key) + "|" + std::string(category);
        if (table.hasText(form, locale)) return table.tr(form);
    }
    return table.tr(key);
}

std::string formatCount(std::string_view key, std::int64_t count, const std::vector<std::string>& args) {
    return format(trCount(key, count), args);
}

}  // namespace engine
