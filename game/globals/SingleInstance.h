#pragma once

// Every global single instance of the game exists one way: through SingleInstance<T>. Its
// accessor makes the instance on first use and, the first time it is touched, enters its reset
// in the one ResetList, so resetAll() gives a test or a benchmark a fresh world in one call and
// no instance can be left out of it.
//
//     class GameModes : public SingleInstance<GameModes> { ... };
//     GameModes::get().setGameMode(...);   // made on first use
//     ResetList::resetAll();               // dropped; the next get() makes a fresh one
//
// A class may give `static std::unique_ptr<T> makeInstance()` when the instance is of another
// class (a service's local stand-in) and `void beforeReset()` for work that must happen while
// the rest of the world still stands (stopping sounds). Made and reset on the game's thread.

#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

namespace game {

class ResetList {
public:
    using ResetFn = void (*)();
    using ExistsFn = bool (*)();

    // Enters a reset once; the single instances call it themselves on first use.
    static void add(std::string_view name, ResetFn reset, ExistsFn exists);
    // Resets every entry, the latest entered first, since a later instance may lean on an
    // earlier one while it goes. An instance made while this runs is entered and reset too.
    static void resetAll();
    // The names entered so far, in the order they were entered.
    [[nodiscard]] static std::vector<std::string> names();
    // The names of the entered instances that exist now (none right after resetAll).
    [[nodiscard]] static std::vector<std::string> live();
    // The readable name of a type, for the list and its console lines.
    [[nodiscard]] static std::string typeName(const char* mangled);
};

template <class T>
class SingleInstance {
public:
    static T& get() {
        std::unique_ptr<T>& slot = holder();
        if (!slot) slot = make();
        return *slot;
    }

    // Drops the instance; the next get() makes a fresh one.
    static void reset() {
        std::unique_ptr<T>& slot = holder();
        if (!slot) return;
        if constexpr (requires(T& t) { t.beforeReset(); }) slot->beforeReset();
        slot.reset();
    }

    // Puts another instance in place (a platform service, a test's stand-in); returns it.
    static T* install(std::unique_ptr<T> instance) {
        holder() = std::move(instance);
        return holder().get();
    }

    [[nodiscard]] static bool exists() { return holder() != nullptr; }

protected:
    SingleInstance() = default;

private:
    static std::unique_ptr<T> make() {
        if constexpr (requires { T::makeInstance(); }) {
            return T::makeInstance();
        } else {
            return std::make_unique<T>();
        }
    }

    static std::unique_ptr<T>& holder() {
        static std::unique_ptr<T> slot;
        static const bool entered = (ResetList::add(ResetList::typeName(typeid(T).name()), &reset, &exists), true);
        (void)entered;
        return slot;
    }
};

}  // namespace game
