#include "engine/core/Json.h"

#include <cmath>
#include <limits>

namespace engine {

std::optional<Json> parseJson(std::string_view text) {
    Json j = Json::parse(text.begin(), text.end(), nullptr, false);
    if (j.is_discarded()) return std::nullopt;
    return j;
}

std::int64_t asWhole(const Json& v, std::int64_t fallback) {
    if (v.is_number_integer()) return v.get<std::int64_t>();
    if (v.is_number_float()) {
        double d = v.get<double>();
        if (!std::isfinite(d)) return fallback;
        if (d >= 9.2e18 || d <= -9.2e18) return fallback;
        return static_cast<std::int64_t>(std::trunc(d));
    }
    if (v.is_boolean()) return v.get<bool>() ? 1 : 0;
    return fallback;
}

double asReal(const Json& v, double fallback) {
    if (v.is_number()) {
        double d = v.get<double>();
        return std::isfinite(d) ? d : fallback;
    }
    return fallback;
}

bool asBool(const Json& v, bool fallback) {
    if (v.is_boolean()) return v.get<bool>();
    if (v.is_number()) return v.get<double>() != 0.0;
    return fallback;
}

std::string asString(const Json& v, std::string_view fallback) {
    if (v.is_string()) return v.get<std::string>();
    return std::string(fallback);
}

const Json& member(const Json& obj, std::string_view key) {
    static const Json null;
    if (!obj.is_object()) return null;
    auto it = obj.find(key);
    return it == obj.end() ? null : *it;
}

}  // namespace engine
