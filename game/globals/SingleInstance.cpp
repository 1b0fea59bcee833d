/*
 * Keeps the list of reset and existence functions behind a function-local static, so an instance
 * touched during static initialisation finds the list already built. Entries are never removed:
 * after a reset the name stays in names() and only live() drops it.
 */
#include "game/globals/SingleInstance.h"

#include <cxxabi.h>

#include <cstdlib>

namespace game {

namespace {

struct Entry {
    std::string name;
    ResetList::ResetFn reset;
    ResetList::ExistsFn exists;
};

std::vector<Entry>& entries() {
    static std::vector<Entry> list;
    return list;
}

}  // namespace

void ResetList::add(std::string_view name, ResetFn reset, ExistsFn exists) {
    for (const Entry& e : entries())
        if (e.reset == reset) return;
    entries().push_back(Entry{std::string(name), reset, exists});
}

void ResetList::resetAll() {
    // By position, not by iterator: a reset may make (and so enter) another instance.
    for (std::size_t done = 0; done < entries().size();) {
        const std::size_t count = entries().size();
        // With three entries the first pass resets 2, 1, 0; if that enters a fourth, the second
        // pass resets index 3 alone.
        for (std::size_t i = count; i-- > done;) entries()[i].reset();
        done = count;
    }
}

std::vector<std::string> ResetList::names() {
    std::vector<std::string> out;
    for (const Entry& e : entries()) out.push_back(e.name);
    return out;
}

std::vector<std::string> ResetList::live() {
    std::vector<std::string> out;
    for (const Entry& e : entries())
        if (e.exists()) out.push_back(e.name);
    return out;
}

std::string ResetList::typeName(const char* mangled) {
    int status = 0;
    char* readable = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
    std::string out = (status == 0 && readable != nullptr) ? readable : mangled;
    // __cxa_demangle allocates with malloc, hence free; a null pointer is harmless here.
    std::free(readable);
    return out;
}

}  // namespace game
