/*
 * Takes a stored value into a field that merely carries it; an array or object is measured as
 * dumped text, and one over the limit empties the field instead of keeping its old content.
 */
#include "game/globals/SaveSlots.h"

namespace game::slots {

bool take(const LoadGuard& g, std::string_view key, const engine::Json& v, CarriedValue& f, const Carried& c) {
    if (c.listOnly && !v.is_array()) {
        // A missing list is no fault.
        if (!v.is_null()) g.warn(key, "is not a list; kept the current one");
        return false;
    }
    if (v.is_structured() && v.dump().size() > c.maxBytes) {
        g.warn(key, "is too large; dropped");
        f = c.listOnly ? CarriedValue::emptyList() : CarriedValue();
        return false;
    }
    f = CarriedValue(v);
    return true;
}

}  // namespace game::slots
