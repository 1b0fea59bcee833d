/*
 * Checks how TypedText::check treats what a player types: it either returns cleaned text or
 * refuses with a reason key. The first test runs a table of names through it, with the word check
 * of TomeOfCharacterNames passed in as an optional function. The second shows that the length
 * limit is measured in characters.
 */
#include "game/tomes/TomeOfCharacterNames.h"
#include "game/utils/TypedText.h"

#include "engine/core/Utf8.h"

#include <gtest/gtest.h>

#include <string>

using game::TypedText;

namespace {

TEST(TypedText, NamesAreCleanedOrRefusedWithAReason) {
    // The word list is shared state, so it is reset before the rows that depend on it.
    game::TomeOfCharacterNames::reset();
    struct Case {
        std::string typed;
        bool checkWords;
        std::string reason;  // empty: accepted
        std::string stored;
        const char* why;
    };
    // Control characters are dropped before the text is judged: \"\\n\\t\" is refused as empty,
    // not as damaged. A leading blank is refused, not trimmed.
    const Case cases[] = {
        {"Maximus", true, "", "Maximus", "an ordinary name"},
        {"Max\timus\n", true, "", "Maximus", "tabs and line breaks are dropped, as control characters"},
        {std::string("Ma\x7f") + "x", true, "", "Max", "DEL is a control character too"},
        {"Épée Noire", true, "", "Épée Noire", "letters beyond A to Z are welcome"},
        {"Ярослава", true, "", "Ярослава", "another script"},
        {"", true, "TEXT_EMPTY", "", "nothing typed"},
        {"\n\t", true, "TEXT_EMPTY", "", "only control characters"},
        {" Maximus", true, "TEXT_STARTS_WITH_BLANK", "", "a leading blank"},
        {"Max\u202Eimus", true, "TEXT_HIDDEN_MARKS", "", "a right-to-left override"},
        {"Max\u200Fimus", true, "TEXT_HIDDEN_MARKS", "", "a right-to-left mark"},
        {"Max\u200Bimus", true, "TEXT_HIDDEN_MARKS", "", "a zero-width space"},
        {"Max\U0001F525", true, "TEXT_PICTOGRAPHS", "", "an emoji"},
        {"Max\u2764\uFE0F", true, "TEXT_PICTOGRAPHS", "", "a heart with its variation selector"},
        {std::string("Ma\xff") + "x", true, "TEXT_DAMAGED", "", "a byte that is no UTF-8"},
        {std::string(24, 'a'), true, "", std::string(24, 'a'), "exactly at the limit"},
        {std::string(25, 'a'), true, "TEXT_TOO_LONG", "", "one over the limit"},
        {std::string(10000, 'a'), true, "TEXT_TOO_LONG", "", "ten thousand characters"},
        {"Titania", true, "TEXT_NOT_ALLOWED", "", "a listed word inside a name"},
        {"Titania", false, "", "Titania", "the word list is asked for only where it applies"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        // A null function leaves out the word check, which is why \"Titania\" appears twice with
        // different outcomes.
        const TypedText::Result r = TypedText::check(c.typed, TypedText::MAX_NAME_CHARACTERS,
                                                     c.checkWords ? &game::TomeOfCharacterNames::checkIllegalWords : nullptr);
        EXPECT_EQ(r.reason, c.reason);
        if (c.reason.empty()) {
            EXPECT_EQ(r.text, c.stored);
        }
        // This holds for refused input too: even the row with a stray byte must not hand back
        // broken UTF-8.
        EXPECT_TRUE(engine::utf8::isValid(r.text));
    }
}

TEST(TypedText, LengthCountsCharactersNotBytes) {
    // 24 two-byte letters are 48 bytes and still fit a name.
    std::string name;
    // The name now holds exactly the 24 characters allowed. One more \"é\" makes 25 characters and
    // is refused.
    for (int i = 0; i < 24; ++i) name += "é";
    EXPECT_TRUE(TypedText::check(name, TypedText::MAX_NAME_CHARACTERS, nullptr).accepted());
    EXPECT_FALSE(TypedText::check(name + "é", TypedText::MAX_NAME_CHARACTERS, nullptr).accepted());
}

}  // namespace
