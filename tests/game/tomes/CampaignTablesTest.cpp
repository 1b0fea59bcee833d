/*
 * Checks the fixed tables behind the campaign: arenas, champions, knowledge texts, shop and cast
 * names, and seasons. Tests that need a current game, a player or loaded texts create a
 * CampaignTestWorld, whose constructor resets the shared instances; the others call static
 * functions and pass the hour or day themselves. Most expectations are rows of input and result
 * placed on either side of a limit. The last test composes translation keys from the same tables
 * and confirms that each has a text.
 */
#include "game/tomes/SeasonalThemes.h"
#include "game/tomes/TomeOfArenas.h"
#include "game/tomes/TomeOfChampions.h"
#include "game/tomes/TomeOfKnowledge.h"
#include "game/tomes/TomeOfShopKeepers.h"
#include "game/tomes/TomeOfStoryCast.h"

#include "game/characters/InventorySystem.h"

#include "game/tomes/CampaignTestWorld.h"

#include <gtest/gtest.h>

#include <string>

namespace game {
namespace {

using testing::CampaignTestWorld;
using A = TomeOfArenas::arenas;

// An unknown name is not an error: the record keeps the requested name and takes default values.
// Its number is 1, the same as ARENA_ULTRATUS_ARENA, so the number alone does not tell whether the
// name was known; the missing scene does.
TEST(TomeOfArenas, ANameThatIsNoArenaGetsTheStartingValues) {
    CampaignTestWorld w;
    const ArenaData r = TomeOfArenas::get().getArenaData("THE_BADLANDS");
    EXPECT_EQ(r.arenaName, "THE_BADLANDS");
    EXPECT_EQ(r.arenaNum, 1);
    EXPECT_EQ(r.terrain, "urban");
    EXPECT_DOUBLE_EQ(r.temperatureRangeMin, -0.2);
    EXPECT_DOUBLE_EQ(r.temperatureRangeMax, 0.2);
    EXPECT_EQ(r.weatherOptions, (std::vector<int>{1, 6}));
    EXPECT_EQ(r.ambientFX, "WindLight");
    EXPECT_EQ(r.musicTrack.size(), 1u);
    EXPECT_FALSE(r.hasChasm || r.hasSpikes || r.isIndoors);
    EXPECT_TRUE(r.bgParallaxSpriteName.empty() && r.dayPath.empty());
    EXPECT_FALSE(r.fileScene.has_value());
}

TEST(TomeOfArenas, TheSevenArenasAndTheirBackdropsByHour) {
    struct Row {
        std::string_view key;
        int num;
        double lo, hi;
        std::vector<int> weathers;
        bool chasm, spikes;
        std::size_t tracks;
    };
    const Row rows[] = {
        {A::ARENA_ULTRATUS_ARENA, 1, -0.1, 0.1, {1, 6}, false, true, 3},
        {A::ARENA_CLIFFS_OF_CARNAGE, 2, -0.2, 0.2, {1, 6}, true, false, 3},
        {A::ARENA_THE_PIT_OF_MALICE, 3, 0.1, 0.3, {1, 6}, true, false, 3},
        {A::ARENA_THE_VERTIGO_TOWER, 4, 0.0, 0.0, {1, 6}, true, false, 3},
        {A::ARENA_THE_INFERNAL_CAVERNS, 5, 0.3, 0.4, {6}, false, false, 3},
        {A::ARENA_THE_BONE_PIT, 6, -0.3, 0.2, {1}, false, true, 3},
        {A::ARENA_THE_HALL_OF_CHAMPIONS, 7, -0.2, 0.0, {1}, false, false, 1},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.key);
        // The hour is an argument here, so no clock or world is needed. It matters only for the
        // scene, whose exact name is checked by the second table.
        const ArenaData r = TomeOfArenas::buildArenaData(row.key, 12);
        EXPECT_EQ(r.arenaNum, row.num);
        EXPECT_EQ(TomeOfArenas::getArenaNumber(row.key), row.num);
        EXPECT_DOUBLE_EQ(r.temperatureRangeMin, row.lo);
        EXPECT_DOUBLE_EQ(r.temperatureRangeMax, row.hi);
        EXPECT_EQ(r.weatherOptions, row.weathers);
        EXPECT_EQ(r.hasChasm, row.chasm);
        EXPECT_EQ(r.hasSpikes, row.spikes);
        EXPECT_EQ(r.musicTrack.size(), row.tracks);
        EXPECT_EQ(r.terrain, "urban");
        EXPECT_TRUE(r.fileScene.has_value());
    }
    EXPECT_EQ(TomeOfArenas::buildArenaData(A::ARENA_THE_INFERNAL_CAVERNS, 12).musicTrack[1],
              TomeOfArenas::buildArenaData(A::ARENA_THE_BONE_PIT, 12).musicTrack[1])
        << "the two caverns share their second track";

    struct Scene {
        std::string_view key;
        int hour;
        std::string scene;
    };
    // Hours 5, 6, 16 and 17 surround the daytime backdrop of one arena: 6 and 16 still give the
    // day scene, while 5 gives evening and 17 sunset. The last row expects a scene name with no
    // time of day in it.
    const Scene scenes[] = {
        {A::ARENA_THE_PIT_OF_MALICE, 18, "ArenaPitOfMaliceEvening"},
        {A::ARENA_THE_VERTIGO_TOWER, 20, "ArenaVertigoTowerEvening"},
        {A::ARENA_ULTRATUS_ARENA, 5, "ArenaUltratusEvening"},
        {A::ARENA_ULTRATUS_ARENA, 6, "ArenaUltratusDay"},
        {A::ARENA_ULTRATUS_ARENA, 16, "ArenaUltratusDay"},
        {A::ARENA_ULTRATUS_ARENA, 17, "ArenaUltratusSunset"},
        {A::ARENA_THE_BONE_PIT, 21, "ArenaBonePit"},
    };
    for (const auto& s : scenes) {
        SCOPED_TRACE(std::string(s.key) + " at " + std::to_string(s.hour));
        // An absent scene becomes an empty text, so it fails as a mismatch under the trace and the
        // remaining rows still run.
        EXPECT_EQ(TomeOfArenas::buildArenaData(s.key, s.hour).fileScene.value_or(""), s.scene);
    }
}

TEST(TomeOfArenas, NumbersCurrentNameAndTheDeveloperRuleSwitch) {
    CampaignTestWorld w;
    auto& tome = TomeOfArenas::get();
    // The lookup returns an optional value; this must stop the test before the next line
    // dereferences it.
    ASSERT_TRUE(tome.getArenaDataByNumber("1"));
    EXPECT_EQ(tome.getArenaDataByNumber("1")->arenaName, tome.getArenaDataByNumber(1)->arenaName);
    EXPECT_EQ(tome.getArenaDataByNumber(7)->arenaName, A::ARENA_THE_HALL_OF_CHAMPIONS);
    EXPECT_FALSE(tome.getArenaDataByNumber(8));
    // Lookup by number gives nothing for 8 or for text that is not a number, whereas
    // getArenaNumber answers 1 for an unknown name. Callers cannot treat the two directions alike.
    EXPECT_FALSE(tome.getArenaDataByNumber("two"));
    EXPECT_EQ(TomeOfArenas::getArenaNumber("THE_BADLANDS"), 1);

    // A freshly reset tome already has a forced name, which overrides the argument. It has to be
    // cleared before the requested arena can take effect.
    EXPECT_EQ(tome.setCurrentArena("ARENA_THE_BONE_PIT"), "THE_BADLANDS") << "the forced name wins";
    tome.forcedArenaName.clear();
    EXPECT_EQ(tome.setCurrentArena("ARENA_THE_BONE_PIT"), "ARENA_THE_BONE_PIT");

    w.game().arenaRulesSetting = "STANDARD_RULES";
    // With this switch on, merely reading arena data rewrites the rule setting of the current
    // game. The returned record is discarded because the side effect is what is being tested.
    GlobalVars::get().zenMaster = true;
    (void)tome.getArenaData(A::ARENA_THE_BONE_PIT);
    EXPECT_EQ(w.game().arenaRulesSetting, "RANDOM_RULES");
}

TEST(TomeOfKnowledge, AlignmentHeightAndWeightTexts) {
    CampaignTestWorld w;
    struct Align {
        std::int64_t value;
        std::string key;
    };
    // 19 and 20 lie on either side of a step. 980 and 1000 share key 25, the highest one that the
    // last test expects to have a text. -20 mirrors 20 with the evil prefix, and 0 has no key, so
    // its description is empty.
    for (const Align& a : {Align{19, "ALIGNMENT_GOOD_1"}, Align{20, "ALIGNMENT_GOOD_2"}, Align{60, "ALIGNMENT_GOOD_3"},
                           Align{980, "ALIGNMENT_GOOD_25"}, Align{1000, "ALIGNMENT_GOOD_25"},
                           Align{-20, "ALIGNMENT_EVIL_2"}, Align{0, ""}}) {
        SCOPED_TRACE(a.value);
        EXPECT_EQ(TomeOfKnowledge::getAlignmentDescKey(a.value), a.key);
        EXPECT_EQ(TomeOfKnowledge::getAlignmentDesc(a.value), a.key.empty() ? "" : engine::tr(a.key));
        if (!a.key.empty()) {
            // A text equal to its own key is taken to mean that the translation is missing.
            EXPECT_NE(engine::tr(a.key), a.key) << "every description has a text";
        }
    }
    EXPECT_EQ(TomeOfKnowledge::getAlignmentString(0), engine::tr("NEUTRAL"));
    // Neutral does not extend below zero: -1 already counts as evil.
    EXPECT_EQ(TomeOfKnowledge::getAlignmentString(-1), engine::tr("EVIL"));

    struct Size {
        double value;
        double height;
        bool metric;
        std::string height_text;
        std::string weight_text;
    };
    // Metric height is rounded, so 182.5 becomes 183, while feet and inches drop the fraction: 180
    // cm is 70.87 inches, shown as 5'10, and 150 cm is 59.06 inches, shown as 4'11. An empty
    // weight text means that the row does not check weight.
    const Size sizes[] = {
        {80, 180, true, "180cm", "65kg"},  {80, 180, false, "5'10", "142 lbs"},
        {60, 150, true, "150cm", "39kg"},  {60, 150, false, "4'11", "85 lbs"},
        {80, 182.5, true, "183cm", ""},
    };
    for (const auto& s : sizes) {
        SCOPED_TRACE(s.height_text);
        EXPECT_EQ(TomeOfKnowledge::getCharacterHeight(s.height, s.metric), s.height_text);
        if (!s.weight_text.empty()) {
            EXPECT_EQ(TomeOfKnowledge::getCharacterWeight(s.value, s.height, s.metric), s.weight_text);
        }
    }

    struct Numeral {
        std::size_t n;
        std::string_view text;
    };
    // The table is indexed by the number itself, so it needs an entry for 0, which has no Roman
    // form and stays "0", and must reach index 100.
    for (const Numeral& n : {Numeral{0, "0"}, Numeral{4, "IV"}, Numeral{49, "XLIX"}, Numeral{88, "LXXXVIII"},
                             Numeral{99, "XCIX"}, Numeral{100, "C"}})
        EXPECT_EQ(TomeOfKnowledge::romanNumerals[n.n], n.text);
}

TEST(TomeOfKnowledge, HeightAndWeightBonusLines) {
    CampaignTestWorld w;
    GladiatorObject& g = w.player();
    const std::string text = TomeOfKnowledge::getHeightWeightBonusText(g);
    // Searching from index 1 skips the leading break and finds the one between the lines.
    const auto second = text.find('\n', 1);
    ASSERT_EQ(text.front(), '\n');
    ASSERT_NE(second, std::string::npos) << "two lines, each after a line break";
    // The length leaves out both breaks: in "\nAB\nCD" the second break is at 3, and substr(1, 2)
    // gives "AB".
    const std::string heightLine = text.substr(1, second - 1);
    // The expected bonus is read from the player, so the test holds for whatever height the new
    // gladiator has.
    const auto p = g.getCharacterHeightParryBonus();
    if (p == 0) {
        EXPECT_EQ(heightLine, engine::tr("NO_BONUS_PENALTY"));
    } else {
        EXPECT_NE(heightLine.find(engine::tr("PARRY")), std::string::npos);
        // Only a positive bonus needs its sign added, since to_string already writes the minus: 3
        // gives "+3% " and -3 gives "-3% ".
        EXPECT_EQ(heightLine.rfind((p > 0 ? "+" : "") + std::to_string(p) + "% ", 0), 0u);
    }
}

TEST(TomeOfKnowledge, BonusCodesTriviaAndTheirItems) {
    CampaignTestWorld w;
    ASSERT_EQ(TomeOfKnowledge::gibberishArray.size(), 6u);
    const std::size_t lengths[] = {8, 9, 8, 6, 4, 12};
    for (std::size_t i = 0; i < 6; ++i) {
        const auto code = TomeOfKnowledge::gibberishArray[i];
        EXPECT_EQ(code.size(), lengths[i]);
        EXPECT_TRUE(std::all_of(code.begin(), code.end(), [](char c) { return c >= 'A' && c <= 'Z'; }));
        // The code and item arrays are parallel: the same index links a code to its item, so a
        // change to one needs the matching change to the other.
        EXPECT_TRUE(w.game().itemData.contains(TomeOfKnowledge::gibberishItemIDs[i]));
    }
    GameData& g = w.game();
    const std::string code(TomeOfKnowledge::gibberishArray[0]);
    std::string lower = code;
    // This arithmetic works only for capital letters, which the loop above has checked.
    for (char& c : lower) c = static_cast<char>(c - 'A' + 'a');
    EXPECT_TRUE(g.checkCodeValid(code));
    EXPECT_FALSE(g.checkCodeValid(lower));
    auto& inv = w.player().myInventory->invItems;
    const auto before = inv.size();
    TomeOfKnowledge::addSpecialCode(lower);
    EXPECT_EQ(inv.size(), before) << "lower case grants nothing";
    TomeOfKnowledge::addSpecialCode(code);
    // The size check must stop the test before front() is read. The granted item is expected at
    // the front of the inventory, not at the end.
    ASSERT_EQ(inv.size(), before + 1);
    EXPECT_EQ(inv.front()->ID, 1200);

    // The first addCode still succeeds after addSpecialCode, so granting the item does not mark
    // the code as used. Those are two separate steps, and only addCode keeps a code from being
    // redeemed twice.
    EXPECT_TRUE(g.addCode(code));
    EXPECT_FALSE(g.addCode(code)) << "a code is redeemed once";
    EXPECT_EQ(g.codesUsed, std::vector<std::string>{code});

    const std::string trivia = TomeOfKnowledge::getTriviaQuote("MAGNIFICENT_LEOPOLD");
    EXPECT_EQ(trivia.rfind(engine::tr("DID_YOU_KNOW") + ": Magnificent Leopold ", 0), 0u) << trivia;
    EXPECT_EQ(trivia.back(), '.');
    // A part without a translation would leave its raw key in the sentence.
    EXPECT_EQ(trivia.find("TRIVIA_"), std::string::npos) << "both parts have texts: " << trivia;
}

TEST(CampaignTables, LadderNamesCastAndSeasons) {
    struct Ladder {
        std::int64_t position;
        int id;
    };
    // Position 0 gives ID 1 and later positions give the position plus 2, as ID 2 is not on the
    // ladder: 9 gives 11 and 24 gives 26. Positions -1 and 25 fall back to 3, which is also the
    // proper answer for position 1, so a 3 does not reveal a bad position.
    for (const Ladder& l : {Ladder{0, 1}, Ladder{9, 11}, Ladder{24, 26}, Ladder{25, 3}, Ladder{-1, 3}, Ladder{1, 3}})
        EXPECT_EQ(TomeOfChampions::getGrandChampionID(l.position), l.id) << "position " << l.position;
    EXPECT_FALSE(TomeOfChampions::checkGrandChampionID(2));
    EXPECT_TRUE(TomeOfChampions::checkGrandChampionID(1));
    EXPECT_TRUE(TomeOfChampions::checkGrandChampionID(26));
    // Names are indexed by champion ID, not by ladder position.
    EXPECT_EQ(TomeOfChampions::championNames[11], "SIR_GALDOVIN");
    EXPECT_EQ(TomeOfChampions::championNames[26], "ULTRATUS_OMEGA");
    EXPECT_EQ(TomeOfChampions::getChampionKey(1), "TRAINING_DUMMY");
    EXPECT_TRUE(TomeOfChampions::getChampionKey(2).empty());

    EXPECT_EQ(TomeOfShopKeepers::shopNames, TomeOfStoryCast::castKeys) << "shop names are the cast keys";
    EXPECT_EQ(TomeOfStoryCast::castKeys[3], "CYCLADIAN");
    EXPECT_EQ(TomeOfStoryCast::hubLabelKeys[9], "GOTH_TWINS");

    struct Season {
        int day;
        std::string_view theme;
    };
    // Each season is tested on its first and last day and on the day after: 100 to 199 and 210 to
    // 289 are inside, 200 and 290 are normal again.
    for (const Season& s : {Season{99, "NORMAL"}, Season{100, "HALLOWEEN"}, Season{199, "HALLOWEEN"},
                            Season{200, "NORMAL"}, Season{210, "DEMONRIFT"}, Season{289, "DEMONRIFT"},
                            Season{290, "NORMAL"}})
        EXPECT_EQ(SeasonalThemes::getSeasonalTheme(s.day), s.theme) << "day " << s.day;
    // The overload without a day depends on the current game, and this test builds no world, so
    // any state left in the globals is cleared first.
    GlobalVars::reset();
    EXPECT_TRUE(SeasonalThemes::getSeasonalTheme().empty()) << "no current game, no theme";
    EXPECT_EQ(SeasonalThemes::getSeasonalTitle("HALLOWEEN"), engine::tr("ALL_HALLOWS_SEASON"));
    EXPECT_TRUE(SeasonalThemes::getSeasonalTitle("NORMAL").empty());
}

TEST(CampaignTables, EveryKeyTheCampaignComposesHasEnglishText) {
    CampaignTestWorld w;
    std::vector<std::string> keys = {
        "WEATHER_CLEAR", "WEATHER_LIGHT_RAIN", "WEATHER_HEAVY_RAIN", "WEATHER_STORM", "WEATHER_SNOW",
        "TEMPERATURE_FREEZING", "TEMPERATURE_COLD", "TEMPERATURE_MILD", "TEMPERATURE_HOT", "TEMPERATURE_HEAT_WAVE",
        "TIME_AM", "TIME_PM", "DAY", "DAYS", "HOURS", "UNKNOWN_TRAVEL_TIME", "SHOPS_RESTOCKED",
        "ALL_HALLOWS_SEASON", "DEMONRIFT_SEASON", "EVIL", "GOOD", "NEUTRAL", "DID_YOU_KNOW", "NO_BONUS_PENALTY",
        "PARRY", "DODGE", "HEALTH", "MOVEMENT_PER_TURN", "GRAAG_QUOTE_STARTER", "GRAAG_QUOTE_TAGTEAMS_1",
        "CHAPTER", "CHAMPION_RECORD_UNREADABLE", "CHAMPION_RECORD_UNREADABLE_DESC", "THE_BADLANDS",
        "SHOPKEEPER_TRAINING_ARENA"};
    for (auto k : TomeOfArenas::arenaKeys) keys.emplace_back(k);
    for (auto k : TomeOfArenas::allTerrains) keys.emplace_back(k);
    // Some hub entries may be empty; they have no key to translate and are skipped.
    for (auto k : TomeOfStoryCast::hubLabelKeys)
        if (!k.empty()) keys.emplace_back(k);
    for (auto k : {TomeOfKnowledge::equipmentBurdens::NONE, TomeOfKnowledge::equipmentBurdens::SMALL,
                   TomeOfKnowledge::equipmentBurdens::MEDIUM, TomeOfKnowledge::equipmentBurdens::MAX})
        keys.emplace_back(k);
    // Matches the range of alignment keys, 1 to 25 on both sides.
    for (int i = 1; i <= 25; ++i) {
        keys.push_back("ALIGNMENT_GOOD_" + std::to_string(i));
        keys.push_back("ALIGNMENT_EVIL_" + std::to_string(i));
    }
    // Numbered texts are checked from 1 without gaps up to a fixed count, so texts added beyond
    // these limits are covered only once the limits are raised.
    for (int i = 1; i <= 61; ++i) keys.push_back("TRIVIA_A_" + std::to_string(i));
    for (int i = 1; i <= 190; ++i) keys.push_back("TRIVIA_B_" + std::to_string(i));
    for (int i = 1; i <= 51; ++i) keys.push_back("GRAAG_QUOTE_" + std::to_string(i));
    for (int i = 1; i <= 24; ++i) {
        keys.push_back("CHAPTER_TITLE_" + std::to_string(i));
        keys.push_back("CHAPTER_DESC_" + std::to_string(i));
    }
    for (int id : TomeOfChampions::grandChampions) {
        const std::string key(TomeOfChampions::getChampionKey(id));
        // The empty suffix stands for the champion's own key, so each champion needs four texts.
        for (const char* suffix : {"", "_DESC", "_TQUOTE", "_VQUOTE"}) keys.push_back(key + suffix);
    }
    // A failed key does not end the loop, so one run reports every missing text.
    for (const auto& key : keys) EXPECT_TRUE(engine::translation().has(key)) << key;
}

}  // namespace
}  // namespace game
