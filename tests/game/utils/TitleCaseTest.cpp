/*
 * Pins down how texts and names are put into title case, mostly through tables of input and
 * expected output. TitleCase::capitalised follows the rule of a language, given or current, while
 * TitleCase::ofName has one rule for player names everywhere. The upper and lower case functions
 * of engine::utf8 are checked beside it, since the languages differ in their letters too. One test
 * switches the shared translation's language and sets it to English at its end. Several tests also
 * apply a function to its own result, which must change nothing.
 */
#include "game/utils/TitleCase.h"

#include "engine/core/Translation.h"
#include "engine/core/Utf8.h"

#include <gtest/gtest.h>

#include <string>

using game::TitleCase;

namespace {

// One row of a table; why is shown with a failure so that the row can be found.
struct TextCase {
    const char* input;
    const char* expected;
    const char* why;
};

// No language is passed here, so these rows go by the current one, and they expect the English
// rule of a capital on every word.
TEST(TitleCase, Texts) {
    const TextCase cases[] = {
        {"FIRE_BALL", "Fire Ball", "underscores become blanks; a key comes out in words"},
        {"iron  helmet", "Iron Helmet", "runs of blanks collapse"},
        {"powerOrb", "Power Orb", "a capital after a small letter starts a word"},
        {"Gladiator's Helmet", "Gladiator's Helmet", "a small letter after an apostrophe stays small"},
        {"go back", "Go Back", "each word gets its capital"},
        {"ENEMY WRETCHED", "Enemy Wretched", "a run of capitals is one word"},
        {"abc12def", "Abc12def", "digits do not break a translated text"},
        {"élan vital", "Élan Vital", "an accented first letter gets its capital"},
        {"ÉPÉE  DE GUERRE", "Épée De Guerre", "accented capitals inside a word become small"},
        {"çetinÖzgür", "Çetin Özgür", "a small letter then a capital breaks in any script"},
        {"сила бога", "Сила Бога", "Cyrillic words"},
        {"  mort ", "Mort", "the ends are trimmed"},
        {"", "", "empty stays empty"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(TitleCase::capitalised(c.input), c.expected) << c.input;
        // A title may be put through the function again, so its own output must come back as it
        // is: \"Power Orb\" must not be split or changed further.
        EXPECT_EQ(TitleCase::capitalised(TitleCase::capitalised(c.input)), c.expected) << "twice changes nothing more";
    }
}

// Each row checks three functions on one input: the title, all capitals and all small letters.
// Outside the English row and the German one, the title column shows sentence case, with only the
// first word raised.
TEST(TitleCase, EachLanguageMapsItsOwnLetters) {
    struct LocaleCase {
        const char* locale;
        const char* input;
        const char* title;
        const char* upper;
        const char* lower;
        const char* why;
    };
    // Sentence case makes a text small first only when it is wholly in capitals. \"IŞIK İZMİR\"
    // becomes \"Işık izmir\", but \"ağır KILIÇ\" has small letters, so its capitals are taken as
    // meant and stay.
    const LocaleCase cases[] = {
        {"tr", "istanbul ılık", "İstanbul ılık", "İSTANBUL ILIK", "istanbul ılık", "Turkish dotted i and dotless ı"},
        {"tr", "IŞIK İZMİR", "Işık izmir", "IŞIK İZMİR", "ışık izmir", "Turkish capitals lose or keep their dot"},
        {"tr", "ağır KILIÇ", "Ağır KILIÇ", "AĞIR KILIÇ", "ağır kılıç", "ç, ğ through the same path"},
        {"en", "istanbul IŞIK", "Istanbul Işik", "ISTANBUL IŞIK", "istanbul işik", "English keeps the plain i"},
        {"pl", "ŻÓŁW źdźbło", "ŻÓŁW źdźbło", "ŻÓŁW ŹDŹBŁO", "żółw źdźbło", "Polish ą ć ę ł ń ó ś ź ż"},
        {"pl", "łąka ĆMA", "Łąka ĆMA", "ŁĄKA ĆMA", "łąka ćma", "Polish initials"},
        {"fr", "cœur ÉPÉE ÿ", "Cœur ÉPÉE ÿ", "CŒUR ÉPÉE Ÿ", "cœur épée ÿ", "French œ, é and ÿ"},
        {"fr", "fin de partie", "Fin de partie", "FIN DE PARTIE", "fin de partie", "no dotted I outside Turkish"},
        {"de", "straße", "Straße", "STRASSE", "straße", "a capital that takes two letters"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.locale) + ": " + c.why);
        EXPECT_EQ(TitleCase::capitalised(c.input, c.locale), c.title);
        // The result may have more letters than the input: the six of \"straße\" become the seven
        // of \"STRASSE\".
        EXPECT_EQ(engine::utf8::toUpper(c.input, c.locale), c.upper);
        EXPECT_EQ(engine::utf8::toLower(c.input, c.locale), c.lower);
    }
}

// English and languages without a rule of their own raise every word, while French, Polish and
// Turkish raise just the first. A region after the language does not matter, so \"pl-PL\" acts as
// \"pl\".
TEST(TitleCase, EachLanguageHasItsOwnRuleForCapitals) {
    struct Case {
        const char* locale;
        const char* input;
        const char* expected;
        const char* why;
    };
    const Case cases[] = {
        {"en", "champions remaining", "Champions Remaining", "English: every word"},
        {"en", "L'arène d'Ultratus", "L'arène D'ultratus", "English: even inside a foreign name"},
        {"fr", "champions restants", "Champions restants", "French: sentence case"},
        {"fr", "l'arène d'Ultratus", "L'arène d'Ultratus", "French: a name inside keeps its capital"},
        {"fr", "peu commun", "Peu commun", "French: a two-word rarity"},
        {"pl", "zdrowie odzyskiwane na turę", "Zdrowie odzyskiwane na turę", "Polish: sentence case"},
        {"pl", "Sala Czempionów", "Sala Czempionów", "Polish: a name stays as written"},
        {"pl", "WALKI DO DOSTAWY", "Walki do dostawy", "Polish: a text in capitals is made small first"},
        {"tr", "itme gücü", "İtme gücü", "Turkish: the dotted capital I, then sentence case"},
        {"tr", "IŞIK", "Işık", "Turkish: capitals made small by the Turkish rule"},
        {"pl", "FIRE_BALL", "Fire ball", "a key still comes out in words"},
        {"pl-PL", "nowa gra", "Nowa gra", "a region after the language"},
        {"de", "neue runde", "Neue Runde", "other languages keep the English rule"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.locale) + ": " + c.why);
        EXPECT_EQ(TitleCase::capitalised(c.input, c.locale), c.expected);
        // For sentence case this also shows that the raised first letter does not make the rest of
        // the text change on a second pass.
        EXPECT_EQ(TitleCase::capitalised(TitleCase::capitalised(c.input, c.locale), c.locale), c.expected)
            << "twice changes nothing more";
    }
    EXPECT_EQ(TitleCase::capitalised("itme gücü", ""), "Itme Gücü") << "keys: the rule every language shares";
}

TEST(TitleCase, ShownTextsFollowTheCurrentLanguageAndKeysDoNot) {
    // The translation object is shared by the whole program, so a language set here stays set
    // after this test.
    auto& t = engine::translation();
    t.setLocale("tr");
    EXPECT_EQ(TitleCase::capitalised("silahlar"), "Silahlar") << "no i at the start";
    // No language is passed, so the Turkish one set above decides: i becomes İ. The same call
    // after the switch to English gives a plain I.
    EXPECT_EQ(TitleCase::capitalised("iksir"), "İksir");
    EXPECT_EQ(engine::upperText("kazandın"), "KAZANDIN");
    EXPECT_EQ(engine::upperText("bilgi"), "BİLGİ");
    EXPECT_EQ(engine::lowerText("IRMAK"), "ırmak");
    EXPECT_EQ(TitleCase::capitalised("WIZARD", ""), "Wizard") << "a key keeps the plain I";
    EXPECT_EQ(TitleCase::ofName("ilker"), "Ilker") << "a name is the same in every language";
    // Besides checking the switch, this leaves English as the current language for tests that run
    // later and pass none.
    t.setLocale("en");
    EXPECT_EQ(TitleCase::capitalised("iksir"), "Iksir");
    EXPECT_EQ(engine::upperText("bilgi"), "BILGI");
}

// Names break at more places than texts do, but only ASCII capitals count. \"abc12def\" becomes
// \"Abc12 Def\" here and \"Abc12def\" in a text, while \"çetinÖzgür\" stays one word here and is
// two in a text. In \"ABCdef\" the C has a small letter after it and so starts the second word,
// giving \"Ab Cdef\".
TEST(TitleCase, Names) {
    const TextCase cases[] = {
        {"abcDef", "Abc Def", "a capital after a small letter starts a word"},
        {"ABCdef", "Ab Cdef", "the last of a run of capitals starts the next word"},
        {"AbcDEF", "Abc Def", "a trailing run of capitals is one word"},
        {"abc_def", "Abc Def", "underscores become blanks"},
        {"abc   def", "Abc Def", "runs of blanks collapse"},
        {"x'Yz", "X' Yz", "a capital after an apostrophe splits"},
        {"abc-Def", "Abc- Def", "a capital after a hyphen splits"},
        {"d'abc", "D'abc", "a small letter after an apostrophe stays"},
        {"Abc XIX", "Abc Xix", "numerals are lower-cased too"},
        {"123AB", "123ab", "digits then capitals do not split"},
        {"abc12def", "Abc12 Def", "a word starts after a digit run"},
        {"abc1def", "Abc 1 Def", "a single digit between small letters is its own word"},
        {"  \tabc\n", "Abc", "blanks and control characters at the ends go"},
        {"", "", "empty stays empty"},
        {"MacDonald", "Mac Donald", "prefix names split at their inner capital"},
        {"þórdís", "Þórdís", "an Icelandic initial gets its capital"},
        {"ÞÓRDÍS", "Þó Rdí S", "only ASCII capitals count, so accented ones do not hold a run together"},
        {"ünür", "Ünür", "a small initial beyond A to Z gets its capital"},
        {"żaneta świętosława", "Żaneta Świętosława", "Polish initials"},
        {"çetinÖzgür", "Çetinözgür", "only ASCII capitals break words"},
        {"björn", "Björn", "inner letters beyond A to Z stay small"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(TitleCase::ofName(c.input), c.expected) << c.input;
    }
}

// The blanks put in by the first pass must not cause new splits: \"ABCdef\" gives \"Ab Cdef\", and
// that must come back unchanged.
TEST(TitleCase, NamesTwiceChangeNothingMore) {
    for (const char* text : {"abcDef", "ABCdef", "x'Yz", "MacDonald O'Neill", "Blup Grop"}) {
        SCOPED_TRACE(text);
        const std::string once = TitleCase::ofName(text);
        EXPECT_EQ(TitleCase::ofName(once), once);
    }
}

}  // namespace
