/*
 * Turns a stored JSON list into a kind with typed values and builds the same list back. Reading
 * refuses the whole entry at the first element that does not fit, so no half-read entry gets out.
 * The accessors count positions from the kind, so position 1 is values[0].
 */
#include "game/globals/RewardEntry.h"

#include <cmath>
#include <limits>

namespace game {

std::int64_t RewardEntry::wholeAt(std::size_t position) const {
    if (position == 0 || position > values.size()) return 0;
    const Value& v = values[position - 1];
    if (const auto* n = std::get_if<std::int64_t>(&v)) return *n;
    if (const auto* d = std::get_if<double>(&v)) return engine::asWhole(engine::Json(*d), 0);
    return 0;
}

std::string RewardEntry::textAt(std::size_t position) const {
    if (position == 0 || position > values.size()) return {};
    const auto* t = std::get_if<std::string>(&values[position - 1]);
    return t ? *t : std::string();
}

// A position outside the values is ignored, so the list never grows here. A real or a text at the
// position gives way to a whole number and is stored as one from then on.
void RewardEntry::setWholeAt(std::size_t position, std::int64_t n) {
    if (position == 0 || position > values.size()) return;
    values[position - 1] = n;
}

std::optional<RewardEntry> RewardEntry::fromStored(const engine::Json& v) {
    if (!v.is_array() || v.empty() || v.size() > 1 + MAX_VALUES || !v[0].is_string() ||
        v[0].get_ref<const std::string&>().size() > MAX_TEXT)
        return std::nullopt;
    RewardEntry e;
    e.kind = v[0].get<std::string>();
    for (std::size_t i = 1; i < v.size(); ++i) {
        const engine::Json& x = v[i];
        // The JSON library answers true to is_number_integer for unsigned numbers too, so this
        // test must come first: a number above the int64 maximum is then refused instead of
        // turning negative in the cast.
        if (x.is_number_unsigned()) {
            const auto u = x.get<std::uint64_t>();
            if (u > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) return std::nullopt;
            e.values.emplace_back(static_cast<std::int64_t>(u));
        } else if (x.is_number_integer()) {
            e.values.emplace_back(x.get<std::int64_t>());
        } else if (x.is_number_float()) {
            e.values.emplace_back(x.get<double>());
        } else if (x.is_string() && x.get_ref<const std::string&>().size() <= MAX_TEXT) {
            e.values.emplace_back(x.get<std::string>());
        } else {
            return std::nullopt;
        }
    }
    return e;
}

engine::Json RewardEntry::stored() const {
    engine::Json out = engine::Json::array({kind});
    for (const Value& v : values) std::visit([&](const auto& x) { out.push_back(x); }, v);
    return out;
}

}  // namespace game
