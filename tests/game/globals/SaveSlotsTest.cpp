// The slot table that saves and loads records: keyed and listed forms, one-way slots, optional
// fields, and the two modes of the checks (repair for save sections, strict for settings).

#include "game/globals/SaveSlots.h"

#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>

namespace game {
namespace {

using engine::Json;

// The defaults are what a repairing load falls back on. title starts as "T" so that a stored null,
// which empties it, can be told from a missing key, which leaves "T" in place.
struct Rec {
    int level = 1;
    std::int64_t gold = 5;
    double height = 1.5;
    bool seen = false;
    std::string name = "n";
    std::string side = "left";
    std::optional<std::int64_t> rank;
    std::optional<std::string> title = "T";
    std::vector<int> ids;
    std::vector<std::string> tags;
    CarriedValue kept = CarriedValue::emptyList();
    int derived = 0;
    std::string older;
};

constexpr std::array<std::string_view, 2> SIDES = {"left", "right"};

const SaveSlots<Rec>& recSlots() {
    using slots::Way;
    // Row order matters twice: it is the key order of a keyed save and the index of a listed one.
    // The strict test names rows by number (level 0, height 2, rank 6, tags 9, older 13), so a row
    // put in the middle shifts those numbers.
    static const SaveSlots<Rec> table = {
        {"level", &Rec::level, slots::Whole{1, 80}},
        {"gold", &Rec::gold, slots::Whole{0, 1000}},
        {"height", &Rec::height, slots::Real{0.5, 3}},
        {"seen", &Rec::seen},
        {"name", &Rec::name, slots::Text{4}},
        {"side", &Rec::side, slots::OneOf{SIDES}},
        {"rank", &Rec::rank, slots::Whole{0, 9}},
        {"title", &Rec::title, slots::PlainKey{}},
        {"ids", &Rec::ids},
        {"tags", &Rec::tags, slots::Texts{2, 3}},
        {"kept", &Rec::kept, slots::Carried{64, true}},
        {"derived", &Rec::derived, slots::Whole{}, Way::SAVE_ONLY},
        {"twice", [](const Rec& r) { return Json(r.level * 2); }, nullptr},
        {"older", &Rec::older, slots::Text{}, Way::LOAD_ONLY},
    };
    return table;
}

TEST(SaveSlots, AKeyedTableWritesItsSlotsInOrderAndReadsThemBack) {
    Rec a;
    a.level = 12;
    a.gold = 700;
    a.height = 2.25;
    a.seen = true;
    a.name = "Ann";
    a.side = "right";
    a.rank = 3;
    // An empty optional is written as null, not left out; with no key the load below would keep
    // the default "T".
    a.title.reset();
    a.ids = {4, 5};
    a.tags = {"x"};
    a.kept = CarriedValue(Json::array({1, "two", Json::object({{"k", nullptr}})}));
    a.derived = 9;
    a.older = "never written";
    Json section = Json::object();
    recSlots().save(a, section);
    // Comparing the dumped text checks the order of the keys as well as the values. twice has no
    // field behind it: its function gives 12 * 2 = 24 at save time.
    EXPECT_EQ(section.dump(),
              R"({"level":12,"gold":700,"height":2.25,"seen":true,"name":"Ann","side":"right","rank":3,)"
              R"("title":null,"ids":[4,5],"tags":["x"],"kept":[1,"two",{"k":null}],"derived":9,"twice":24})");

    engine::LogCapture log;
    Rec b;
    recSlots().load(b, section, LoadGuard("rec"));
    // The streamed message is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(log.lines().empty()) << log.lines().front();
    Json again = Json::object();
    recSlots().save(b, again);
    EXPECT_EQ(again["derived"], 0) << "a slot only written is not read";
    // b did not take derived and so writes 0. Putting the 9 back lets one comparison cover the
    // other keys; twice matches because level came back as 12.
    again["derived"] = 9;
    EXPECT_EQ(again.dump(), section.dump());
}

// A guard made without a mode repairs: a number is pulled to its bound, a long text is cut, a bad
// list entry is dropped, and a value of the wrong kind leaves the field as it was.
TEST(SaveSlots, KeyedLoadsRepairEachKindAndLeaveMissingKeysAlone) {
    struct Case {
        Json section;
        std::function<void(const Rec&)> check;
        // True where the load must log something. Cutting 7.9 to 7 is silent, while pulling 500
        // down to 80 is logged.
        bool warns;
        const char* why;
    } cases[] = {
        {Json::object(), [](const Rec& r) { EXPECT_EQ(r.level, 1); EXPECT_EQ(r.title, "T"); }, false,
         "missing keys keep the fields"},
        {{{"level", 500}, {"gold", -3}}, [](const Rec& r) { EXPECT_EQ(r.level, 80); EXPECT_EQ(r.gold, 0); }, true,
         "out of range takes the nearest bound"},
        {{{"level", 7.9}, {"height", 2}}, [](const Rec& r) { EXPECT_EQ(r.level, 7); EXPECT_EQ(r.height, 2.0); }, false,
         "reals are cut toward zero for whole numbers; whole numbers are reals"},
        {{{"level", "high"}, {"seen", "yes"}, {"name", 3}},
         [](const Rec& r) { EXPECT_EQ(r.level, 1); EXPECT_FALSE(r.seen); EXPECT_EQ(r.name, "n"); }, true,
         "the wrong kind keeps the field"},
        {{{"seen", 1}}, [](const Rec& r) { EXPECT_TRUE(r.seen); }, false, "a number is a flag"},
        {{{"name", "Longer"}}, [](const Rec& r) { EXPECT_EQ(r.name, "Long"); }, true, "long texts are cut"},
        {{{"side", "up"}}, [](const Rec& r) { EXPECT_EQ(r.side, "left"); }, true, "only the allowed values"},
        {{{"title", "../x"}}, [](const Rec& r) { EXPECT_EQ(r.title, "T"); }, true, "keys stay plain"},
        {{{"title", nullptr}, {"rank", 4}}, [](const Rec& r) { EXPECT_FALSE(r.title); EXPECT_EQ(r.rank, 4); }, false,
         "a stored none empties an optional field; a value fills one"},
        {{{"ids", {1, "25", 2.0, "x"}}}, [](const Rec& r) { EXPECT_EQ(r.ids, (std::vector<int>{1, 25, 2})); }, true,
         "whole numbers may be reals or digit texts; others are dropped"},
        {{{"tags", {"abcd", 5, "b", "c"}}}, [](const Rec& r) { EXPECT_EQ(r.tags, (std::vector<std::string>{"abc", "b"})); },
         true, "texts are cut, counted and of their kind"},
        {{{"kept", "not a list"}}, [](const Rec& r) { EXPECT_EQ(r.kept, CarriedValue::emptyList()); }, true,
         "a carried list must be a list"},
        {{{"kept", Json::array({std::string(100, 'x')})}}, [](const Rec& r) { EXPECT_EQ(r.kept, CarriedValue::emptyList()); },
         true, "a carried value has a size limit"},
        {{{"older", "old"}}, [](const Rec& r) { EXPECT_EQ(r.older, "old"); }, false, "older keys are read"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        engine::LogCapture log;
        // A fresh record for each case, so a field left alone shows its default and not the result
        // of the case before.
        Rec r;
        recSlots().load(r, c.section, LoadGuard("rec"));
        c.check(r);
        EXPECT_EQ(!log.lines().empty(), c.warns);
    }
}

TEST(SaveSlots, AListedTableIsStrictAndGivesRefusedSlotsTheirInitialValue) {
    Rec a;
    a.level = 30;
    a.gold = 9;
    Json values = recSlots().saveList(a);
    // The list form has no keys: a value is known by its position alone, so even a row that is not
    // written needs its entry.
    ASSERT_EQ(values.size(), recSlots().slots().size());
    EXPECT_EQ(values[0], 30);
    EXPECT_EQ(values[6], nullptr) << "an empty optional field";
    EXPECT_EQ(values[13], nullptr) << "a slot only read has its place, written empty";
    // The checks below allow a refusal from the changed slot alone, so the load-only slot gets a
    // real text in place of its null.
    values[13] = "old";

    struct Case {
        std::size_t slot;
        Json value;
        bool taken;
        const char* why;
    } cases[] = {
        {0, 40, true, "in range"},
        {0, 40.0, true, "a whole number written as a real"},
        {0, 40.5, false, "a fraction is no whole number"},
        {0, true, false, "a flag is no number"},
        {0, 99, false, "out of range is refused, not clamped"},
        {2, 4.0, false, "a real out of range"},
        {3, 1, false, "a number is no flag"},
        {4, "Longer", false, "a long text is refused, not cut"},
        {0, nullptr, false, "none is no value"},
        {9, {"a", 3}, true, "a list keeps its good entries"},
    };
    // Holds level 1 while a has 30, so a refused 99 tells the outcomes apart: 1 is the initial
    // value, 30 the old one and 80 the clamped one.
    const Rec initial;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        Json changed = values;
        changed[c.slot] = c.value;
        Rec r = a;
        std::vector<std::size_t> refused;
        recSlots().loadList(r, changed, LoadGuard("rec", LoadGuard::Mode::STRICT), initial,
                            [&](std::size_t i, std::string_view) { refused.push_back(i); });
        if (c.taken) {
            EXPECT_TRUE(refused.empty());
        } else {
            EXPECT_EQ(refused, std::vector<std::size_t>{c.slot});
            // Both records go through saveList so that one check fits slots of every type.
            EXPECT_EQ(recSlots().saveList(r)[c.slot], recSlots().saveList(initial)[c.slot]);
        }
        EXPECT_EQ(r.gold, 9) << "the other slots are taken";
    }

    // A list of one entry covers level alone. Slots past its end are not refusals: gold stays at 9
    // instead of falling to the initial 5, and the callback does not run.
    Rec shortList = a;
    std::size_t calls = 0;
    recSlots().loadList(shortList, Json::array({2}), LoadGuard("rec", LoadGuard::Mode::STRICT), initial,
                        [&](std::size_t, std::string_view) { ++calls; });
    EXPECT_EQ(shortList.level, 2);
    EXPECT_EQ(shortList.gold, 9) << "an older, shorter list leaves the rest alone";
    EXPECT_EQ(calls, 0u);
}

}  // namespace
}  // namespace game
