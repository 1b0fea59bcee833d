#pragma once

// One table of slots per stored record. A slot names a field once: its key, the member that
// holds it and the check its stored value passes on the way in (LoadGuard's kinds, ranges and
// sizes). Saving and loading walk the same table, so the two cannot drift apart; a slot that is
// only written (a value derived again on load) or only read (a key of older saves) says so in
// its row. A keyed table writes a dictionary in slot order; a listed one writes a list whose
// position is the slot number.
//
//   const SaveSlots<Record>& table() {
//       using S = SaveSlots<Record>;
//       static const S t = {
//           {"level", &Record::level, slots::Whole{1, 80}},
//           {"name", &Record::name, slots::Text{256}},
//           {"seen", &Record::seen},                          // flags, texts and lists need no check
//           {"shown", &Record::shown, {}, slots::Way::SAVE_ONLY},
//           {"note", &saveNote, &loadNote},                   // an irregular key: its own pair
//       };
//       return t;
//   }
//   table().save(record, section);  table().load(record, section, LoadGuard("record"));

#include "game/globals/LoadGuard.h"
#include "game/globals/CarriedValue.h"

#include "engine/core/Json.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <initializer_list>
#include <limits>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

namespace game {

namespace slots {

// The checks, one per kind of stored value; defaults take any value of the kind.
struct Whole {
    std::int64_t lo = std::numeric_limits<std::int64_t>::min();
    std::int64_t hi = std::numeric_limits<std::int64_t>::max();
    // Also read from a text of digits ("16"), as older saves and the game server may write it.
    bool fromText = false;
};
struct Real {
    double lo = -std::numeric_limits<double>::max();
    double hi = std::numeric_limits<double>::max();
};
struct Flag {};
struct Text {
    std::size_t maxLength = 4096;
};
struct PlainKey {
    std::size_t maxLength = 128;
};
struct Colour {};
struct OneOf {
    std::span<const std::string_view> allowed;
};
struct Texts {
    std::size_t maxCount = 1024;
    std::size_t maxLength = 4096;
};
struct Colours {
    std::size_t maxCount = 64;
};
struct Wholes {
    std::int64_t lo = std::numeric_limits<int>::min();
    std::int64_t hi = std::numeric_limits<int>::max();
    std::size_t maxCount = 4096;
};
// A value only carried: any value (or only a list) up to maxBytes as written.
struct Carried {
    std::size_t maxBytes = 65536;
    bool listOnly = false;
};

enum class Way { BOTH, SAVE_ONLY, LOAD_ONLY };

// A stored value into a field, by its check; true when the field took it.
// The whole number a text of digits stands for; any other value as it is.
inline engine::Json wholeFromText(const engine::Json& v) {
    if (!v.is_string()) return v;
    const std::string& text = v.get_ref<const std::string&>();
    std::int64_t n = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, n);
    if (text.empty() || error != std::errc{} || stop != end) return v;
    return engine::Json(n);
}
inline bool take(const LoadGuard& g, std::string_view key, const engine::Json& v, std::int64_t& f, const Whole& c) {
    return g.whole(c.fromText ? wholeFromText(v) : v, key, f, c.lo, c.hi);
}
inline bool take(const LoadGuard& g, std::string_view key, const engine::Json& v, int& f, const Whole& c) {
    std::int64_t n = f;
    const bool took = g.whole(c.fromText ? wholeFromText(v) : v, key, n, std::max<std::int64_t>(c.lo, std::numeric_limits<int>::min()),
                              std::min<std::int64_t>(c.hi, std::numeric_limits<int>::max()));
    f = static_cast<int>(n);
    return took;
}
inline bool take(const LoadGuard& g, std::string_view key, const engine::Json& v, double& f, const Real& c) {
    return g.real(v, key, f, c.lo, c.hi);
}
inline bool take(const LoadGuard& g, std::string_view key, const engine::Json& v, bool& f, const Flag&) {
    return g.flag(v, key, f);
}
inline bool take(const LoadGuard& g, std::string_view key, const engine::Json& v, std::string& f, const Text& c) {
    return g.text(v, key, f, c.maxLength);
}
inline bool take(const LoadGuard& g, std::string_view key, const engine::Json& v, std::string& f, const PlainKey& c) {
    return g.safeKey(v, key, f, c.maxLength);
}
inline bool take(const LoadGuard& g, std::string_view key, const engine::Json& v, std::string& f, const Colour&) {
    return g.colour(v, key, f);
}
inline bool take(const LoadGuard& g, std::string_view key, const engine::Json& v, std::string& f, const OneOf& c) {
    return g.oneOf(v, key, f, c.allowed);
}
inline bool take(const LoadGuard& g, std::string_view key, const engine::Json& v, std::vector<std::string>& f,
                 const Texts& c) {
    return g.texts(v, key, f, c.maxCount, c.maxLength);
}
inline bool take(const LoadGuard& g, std::string_view key, const engine::Json& v, std::vector<std::string>& f,
                 const Colours& c) {
    return g.colours(v, key, f, c.maxCount);
}
inline bool take(const LoadGuard& g, std::string_view key, const engine::Json& v, std::vector<int>& f,
                 const Wholes& c) {
    return g.wholes(v, key, f, c.lo, c.hi, c.maxCount);
}
bool take(const LoadGuard& g, std::string_view key, const engine::Json& v, CarriedValue& f, const Carried& c);

template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};

template <class M>
struct Held {
    using type = M;
};
template <class T>
struct Held<std::optional<T>> {
    using type = T;
};

// The check a row without one gets.
template <class M>
auto defaultCheck() {
    using T = typename Held<M>::type;
    if constexpr (std::is_same_v<T, bool>) return Flag{};
    else if constexpr (std::is_integral_v<T>) return Whole{};
    else if constexpr (std::is_floating_point_v<T>) return Real{};
    else if constexpr (std::is_same_v<T, std::string>) return Text{};
    else if constexpr (std::is_same_v<T, std::vector<int>>) return Wholes{};
    else if constexpr (std::is_same_v<T, std::vector<std::string>>) return Texts{};
    else return Carried{};
}

template <class T, class C>
concept Checkable = requires(const LoadGuard& g, const engine::Json& v, T& f, const C& c) {
    { take(g, std::string_view{}, v, f, c) } -> std::same_as<bool>;
};

// An optional field: a stored none empties it; anything else is checked as the held kind.
template <class T, class C>
    requires Checkable<T, C>
bool take(const LoadGuard& g, std::string_view key, const engine::Json& v, std::optional<T>& f, const C& c) {
    if (v.is_null()) {
        f.reset();
        return true;
    }
    T held = f.value_or(T{});
    if (!take(g, key, v, held, c)) return false;
    f = std::move(held);
    return true;
}

template <class M>
engine::Json written(const M& field) {
    if constexpr (IsOptional<M>::value) {
        return field ? engine::Json(*field) : engine::Json(nullptr);
    } else if constexpr (std::is_same_v<M, CarriedValue>) {
        return field.stored();
    } else {
        return engine::Json(field);
    }
}

}  // namespace slots

template <class R>
class SaveSlots {
public:
    using SaveFn = engine::Json (*)(const R&);
    // True when the record took the value.
    using LoadFn = bool (*)(R&, const engine::Json&, const LoadGuard&);
    using Check = std::variant<slots::Whole, slots::Real, slots::Flag, slots::Text, slots::PlainKey, slots::Colour,
                               slots::OneOf, slots::Texts, slots::Colours, slots::Wholes, slots::Carried>;
    using Member =
        std::variant<std::monostate, int R::*, std::int64_t R::*, double R::*, bool R::*, std::string R::*,
                     std::optional<std::int64_t> R::*, std::optional<double> R::*, std::optional<std::string> R::*,
                     std::optional<bool> R::*, std::vector<int> R::*, std::vector<std::string> R::*,
                     CarriedValue R::*>;

    class Slot {
    public:
        // A member and the check of its stored value.
        template <class M, class C = decltype(slots::defaultCheck<M>())>
        Slot(std::string_view key, M R::*member, C check = C{}, slots::Way way = slots::Way::BOTH)
            : key_(key), way_(way), member_(member), check_(check) {
            static_assert(slots::Checkable<M, C>, "this check does not fit this field");
            write_ = &writeMember<M>;
            read_ = &readMember<M, C>;
            reset_ = &resetMember<M>;
        }
        // An irregular key with its own writer and reader; either may be null (not written, not read).
        Slot(std::string_view key, SaveFn save, LoadFn load) : key_(key), save_(save), load_(load) {
            way_ = !save ? slots::Way::LOAD_ONLY : !load ? slots::Way::SAVE_ONLY : slots::Way::BOTH;
        }

        [[nodiscard]] std::string_view key() const { return key_; }
        [[nodiscard]] bool written() const { return way_ != slots::Way::LOAD_ONLY; }
        [[nodiscard]] bool read() const { return way_ != slots::Way::SAVE_ONLY; }

        [[nodiscard]] engine::Json save(const R& r) const { return save_ ? save_(r) : write_(*this, r); }
        bool load(R& r, const engine::Json& v, const LoadGuard& g) const {
            return load_ ? load_(r, v, g) : read_(*this, r, v, g);
        }
        // Gives the field the value it has in `initial`; false for an irregular key.
        bool reset(R& r, const R& initial) const { return reset_ ? (reset_(*this, r, initial), true) : false; }

    private:
        template <class M>
        static engine::Json writeMember(const Slot& s, const R& r) {
            return slots::written(r.*std::get<M R::*>(s.member_));
        }
        template <class M, class C>
        static bool readMember(const Slot& s, R& r, const engine::Json& v, const LoadGuard& g) {
            return slots::take(g, s.key_, v, r.*std::get<M R::*>(s.member_), std::get<C>(s.check_));
        }
        template <class M>
        static void resetMember(const Slot& s, R& r, const R& initial) {
            const auto member = std::get<M R::*>(s.member_);
            r.*member = initial.*member;
        }

        std::string_view key_;
        slots::Way way_ = slots::Way::BOTH;
        Member member_;
        Check check_ = slots::Flag{};
        engine::Json (*write_)(const Slot&, const R&) = nullptr;
        bool (*read_)(const Slot&, R&, const engine::Json&, const LoadGuard&) = nullptr;
        void (*reset_)(const Slot&, R&, const R&) = nullptr;
        SaveFn save_ = nullptr;
        LoadFn load_ = nullptr;
    };

    SaveSlots(std::initializer_list<Slot> slots) : slots_(slots) {}

    [[nodiscard]] std::span<const Slot> slots() const { return slots_; }

    // --- keyed: a dictionary in slot order ---
    void save(const R& r, engine::Json& section) const {
        for (const Slot& s : slots_) {
            if (s.written()) section[std::string(s.key())] = s.save(r);
        }
    }
    // Keys that are missing leave their fields alone.
    void load(R& r, const engine::Json& section, const LoadGuard& g) const {
        for (const Slot& s : slots_) {
            if (!s.read()) continue;
            const auto it = section.find(s.key());
            if (it != section.end()) s.load(r, *it, g);
        }
    }

    // --- listed: the position is the slot number ---
    [[nodiscard]] engine::Json saveList(const R& r) const {
        engine::Json values = engine::Json::array();
        for (const Slot& s : slots_) values.push_back(s.written() ? s.save(r) : engine::Json(nullptr));
        return values;
    }
    // Takes the positions present (a shorter, older list leaves the rest alone). A value that is
    // refused gives its field the value it has in `initial`, and `refused(position, key)` is told.
    template <class OnRefused>
    void loadList(R& r, const engine::Json& values, const LoadGuard& g, const R& initial, OnRefused&& refused) const {
        const std::size_t n = std::min(values.size(), slots_.size());
        for (std::size_t i = 0; i < n; ++i) {
            const Slot& s = slots_[i];
            if (!s.read() || s.load(r, values[i], g)) continue;
            s.reset(r, initial);
            refused(i, s.key());
        }
    }

private:
    std::vector<Slot> slots_;
};

}  // namespace game
