// The versus screen's crest: who leads a comparison row, the conditions page's texts by the day
// and the fighters' talents, and the pages turning every 201 drawn frames until a tab is pressed.

#include "game/panels/HeadToHeadCrest.h"

#include "../characters/GladiatorTestWorld.h"

#include "game/characters/TalentSystem.h"
#include "game/panels/HeadToHeadStat.h"
#include "game/tomes/TomeOfTalents.h"
#include "game/tomes/TomeOfTime.h"

#include "engine/core/Files.h"
#include "engine/core/Translation.h"
#include "engine/ui/Label.h"
#include "engine/ui/TextureRect.h"

#include <gtest/gtest.h>

namespace {

using game::HeadToHeadCrest;
using game::HeadToHeadStat;
using T = game::TomeOfTalents::talents;

// Supplies two fighters facing each other in a known arena. One test calls `SetUp` again inside
// its loop, so everything a case may change has to be put back there.
class HeadToHeadCrestTest : public game::test::GladiatorTestWorld {
protected:
    void SetUp() override {
        GladiatorTestWorld::SetUp();
        // The expected texts are looked up through the same translation table as the crest's own,
        // so the table is loaded before any crest exists.
        engine::translation().loadFolder(engine::resourcesDir() / "translations");
        hero = makePlayer();
        hero->characterName = "Hero";
        foe = makeRecord();
        foe->characterName = "Foe";
        game->enemyGladiatorObject = foe;
        game->arenaName = "ARENA_CLIFFS_OF_CARNAGE";
        // Noon, fine weather and temperature 0 are the neutral conditions. The conditions test
        // overrides all three in each case.
        game->currentHour = 12;
        game->weather = game::TomeOfTime::FINE;
        game->temperature = 0;
    }
    HeadToHeadCrest* addCrest() { return world->root().addChild(std::make_unique<HeadToHeadCrest>()); }
    // The talent is added to the original array, and the original and bonus talents are then
    // combined. Call it before `setupPanel`, so that the fighter is complete when the crest reads
    // it.
    static void learn(game::GladiatorObject& g, std::int64_t talent) {
        g.myTalents->addTalent(talent, 1, game::TalentSystem::ORIGINAL_ARRAY);
        g.myTalents->combineOriginalAndBonusTalents();
    }

    std::shared_ptr<game::GladiatorObject> hero;
    std::shared_ptr<game::GladiatorObject> foe;
};

TEST_F(HeadToHeadCrestTest, OnlyTheLeadingSideShowsAHighlightGreenFromALeadOfEight) {
    // The colour follows the size of the lead: 20 against 12 is 8 and green, 19.5 against 12 is
    // 7.5 and yellow. The trailing side is white, while equal values are yellow on both sides.
    struct Case {
        double s1, s2;
        bool first, second;  // highlight shown
        std::string_view c1, c2;
        const char* why;
    };
    using S = HeadToHeadStat;
    const Case cases[] = {
        {12, 12, false, false, S::yellowHex, S::yellowHex, "equal values: no highlight"},
        {20, 12, true, false, S::greenHex, S::whiteHex, "a lead of exactly 8 is green"},
        {19.5, 12, true, false, S::yellowHex, S::whiteHex, "a smaller lead is yellow"},
        {4, 4.5, false, true, S::whiteHex, S::yellowHex, "the second side leads by half a point"},
        {0, 30, false, true, S::whiteHex, S::greenHex, "a clear lead of the second"},
    };
    // One row serves all cases, so a comparison must also hide what the previous one showed. After
    // 19.5 against 12 the first highlight is on, and 4 against 4.5 has to turn it off while
    // turning on the second.
    auto* row = world->root().addChild(std::make_unique<HeadToHeadStat>());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        const auto r = row->compareStat(c.s1, c.s2);
        EXPECT_EQ(r.colour1, c.c1);
        EXPECT_EQ(r.colour2, c.c2);
        EXPECT_EQ(row->playerHighlight()->isVisible(), c.first);
        EXPECT_EQ(row->enemyHighlight()->isVisible(), c.second);
    }
}

TEST_F(HeadToHeadCrestTest, StatisticsRowsCompareTheRightValues) {
    // The row prints wins and losses but compares a score. Here 3-1 scores 4.5 and 2-0 scores 4,
    // so the fighter who has lost a fight still leads.
    hero->fightsWon = 3;
    hero->fightsLost = 1;  // scores 4.5
    foe->fightsWon = 2;
    foe->fightsLost = 0;  // scores 4
    // The heights differ by 80, ten times the lead that turns a row green, so a missing highlight
    // can't be put down to a small difference.
    hero->characterHeight = 150;
    foe->characterHeight = 230;
    // 30 - 22 is exactly 8, the smallest lead that counts as green.
    hero->totalStrength = 30;
    foe->totalStrength = 22;
    HeadToHeadCrest* crest = addCrest();
    // The rows are filled from the fighters here, so their values have to be set beforehand.
    crest->setupPanel(hero, foe);
    HeadToHeadStat* height = crest->statRow(1);
    EXPECT_FALSE(height->playerHighlight()->isVisible()) << "height never shows a highlight";
    EXPECT_FALSE(height->enemyHighlight()->isVisible());
    EXPECT_EQ(height->statName()->getText(), "Height");
    HeadToHeadStat* record = crest->statRow(3);
    EXPECT_EQ(record->statName()->getText(), "Fight Record");
    EXPECT_EQ(record->playerStat()->getText(), "3-1");
    EXPECT_EQ(record->enemyStat()->getText(), "2-0");
    EXPECT_TRUE(record->playerHighlight()->isVisible()) << "4.5 against 4: the first leads";
    EXPECT_EQ(crest->statRow(4)->statName()->getText(), "Melee Damage");
    HeadToHeadStat* strength = crest->statRow(5);
    EXPECT_EQ(strength->statName()->getText(), "Strength");
    EXPECT_EQ(strength->playerStat()->getText(), "30");
    EXPECT_TRUE(strength->playerHighlight()->isVisible());
    EXPECT_EQ(strength->playerHighlight()->getModulate().g, 1.0f) << "a lead of 8 is green";
}

TEST_F(HeadToHeadCrestTest, TheConditionsPageNamesWhomTheDayFavours) {
    const std::string nightNormal = engine::tr("NIGHTBATTLE_NORMAL");
    // `talents` pairs a talent with its owner, true for the first fighter. `time`, `temp` and
    // `ground` are either finished texts or short codes that `expand` turns into the crest's
    // lines.
    struct Case {
        int hour;
        int weather;
        double temperature;
        std::string terrain;
        std::vector<std::pair<bool, std::int64_t>> talents;  // (first fighter?, talent)
        std::string time, temp, ground;
        const char* why;
    };
    const Case cases[] = {
        {22, game::TomeOfTime::FINE, 0, "urban", {}, nightNormal, engine::tr("TEMP_NORMAL"), "",
         "a fine night without talents"},
        {22, game::TomeOfTime::SNOWSTORM, 0, "urban", {}, engine::tr("SNOWY_WEATHER") + "\n", engine::tr("TEMP_NORMAL"), "",
         "a snowstorm without talents: only the snow line"},
        {12, game::TomeOfTime::FINE, 0.1, "urban", {{true, T::COLD_BONUS}, {false, T::HEAT_PENALTY}},
         engine::tr("DAYBATTLE_NORMAL"), engine::tr("TEMP_NORMAL"), "",
         "a temperature that is not extreme ignores cold and heat talents"},
        {12, game::TomeOfTime::FINE, -0.7, "tundra", {{false, T::COLD_PENALTY}, {true, T::DAY_BONUS}},
         "ADV:Hero:DAYBATTLE", "NORMAL:Hero:FREEZING NORMAL:Foe:FREEZING DIS:Foe:FREEZING", "",
         "extreme cold: a bonus or a neutral line each, then the penalty; tundra has no terrain talents"},
        {12, game::TomeOfTime::FINE, 0, "forest", {{false, T::TERRAIN_FOREST_BONUS}, {true, T::TERRAIN_FOREST_PENALTY}},
         engine::tr("DAYBATTLE_NORMAL"), engine::tr("TEMP_NORMAL"), "DIS:Hero:TERRAIN ADV:Foe:TERRAIN",
         "terrain: the first fighter's line, then the second's"},
    };
    // Expected texts are written as "ADV:name:key" codes and expanded here.
    auto expand = [this](const std::string& codes) {
        // A text without a colon is already translated and is returned as it is. That also covers
        // the empty ground text.
        if (codes.find(':') == std::string::npos) return codes;
        std::string out;
        std::size_t at = 0;
        // Codes are separated by single blanks. In "NORMAL:Hero:FREEZING NORMAL:Foe:FREEZING" the
        // first code ends at 20, its colons are at 6 and 11, and the next code starts at 21.
        while (at < codes.size()) {
            // After the last code `find` returns `npos`. Taking the smaller of that and the size
            // ends the code at the end of the text, and the step past it then ends the loop.
            const std::size_t end = std::min(codes.find(' ', at), codes.size());
            const std::string code = codes.substr(at, end - at);
            const std::size_t a = code.find(':'), b = code.rfind(':');
            const std::string kind = code.substr(0, a), name = code.substr(a + 1, b - a - 1), key = code.substr(b + 1);
            const auto& g = name == "Hero" ? *hero : *foe;
            // "ADV" sets the advantage flag and "NORMAL" the neutral flag. "DIS" matches neither,
            // and with both flags false the line is the penalty.
            out += HeadToHeadCrest::doAdvString(g, key, kind == "ADV", kind == "NORMAL");
            at = end + 1;
        }
        return out;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        // The full set-up runs again so that the fighters are new. Otherwise the talents learned
        // in one case would still count in the next.
        SetUp();
        game->currentHour = c.hour;
        game->weather = c.weather;
        game->temperature = c.temperature;
        // Talents are learned before the crest is set up, in the order of the case's list.
        for (const auto& [first, talent] : c.talents) learn(first ? *hero : *foe, talent);
        HeadToHeadCrest* crest = addCrest();
        crest->setupPanel(hero, foe);
        // The terrain is put in after `setupPanel`, so the case's value stands whatever arena is
        // named. `setupWeather` then builds the three texts from it.
        crest->arenaData.terrain = c.terrain;
        crest->setupWeather();
        EXPECT_EQ(crest->timeText(), expand(c.time));
        EXPECT_EQ(crest->temperatureText(), expand(c.temp));
        EXPECT_EQ(crest->terrainText(), expand(c.ground));
        EXPECT_EQ(crest->liveLine()->getText(),
                  engine::format(engine::tr("AND_NOW_LIVE_FROM"), {engine::tr("ARENA_CLIFFS_OF_CARNAGE")}) + "...");
        EXPECT_FALSE(crest->noCross()->isVisible()) << "solo play never refuses";
    }
}

TEST_F(HeadToHeadCrestTest, AnAdvantageLineReadsLeadNameAndConditionInItsColours) {
    // The key's ending picks the text: `_BONUS` in green, `_PENALTY` in red, `_NORMAL` in white. A
    // neutral line has no lead word and so begins with a blank, and all three end with a line
    // break.
    EXPECT_EQ(HeadToHeadCrest::doAdvString(*hero, "DAYBATTLE", true),
              engine::tr("ADVANTAGE") + " [color=#ffffff]Hero | [/color][color=#00ff00]" + engine::tr("DAYBATTLE_BONUS") +
                  "[/color]\n");
    EXPECT_EQ(HeadToHeadCrest::doAdvString(*foe, "TERRAIN", false),
              engine::tr("DISADVANTAGE") + " [color=#ffffff]Foe | [/color][color=#ff0000]" + engine::tr("TERRAIN_PENALTY") +
                  "[/color]\n");
    EXPECT_EQ(HeadToHeadCrest::doAdvString(*foe, "FREEZING", false, true),
              " [color=#ffffff]Foe | [/color][color=#ffffff]" + engine::tr("FREEZING_NORMAL") + "[/color]\n");
}

TEST_F(HeadToHeadCrestTest, PagesTurnEvery201FramesUntilATabIsPressed) {
    HeadToHeadCrest* crest = addCrest();
    // 300 frames are more than one page lasts, so a crest that counted before its set-up would
    // have turned by now.
    world->stepFrames(300);
    EXPECT_EQ(crest->crestPhase, HeadToHeadCrest::PHASE_GLADIATORS) << "nothing turns before the set-up";
    crest->setupPanel(hero, foe);
    EXPECT_TRUE(crest->box("HeadToHeadBox")->isVisible());
    // The set-up shows page 1. The list runs through page 5 and back to 1, and the final 2 shows
    // that the cycle goes on after coming round.
    const int order[] = {2, 3, 4, 5, 1, 2};
    for (int expected : order) {
        // The page must hold for 200 frames and turn on the next. Since the loop repeats this
        // without a pause, the frame count has to start from zero at each turn.
        world->stepFrames(200);
        EXPECT_NE(crest->crestPhase, expected) << "a page stays 201 frames";
        world->stepFrames(1);
        EXPECT_EQ(crest->crestPhase, expected);
    }
    // The trivia pages: the second fighter's in red, the first's (the player) in white.
    crest->crestPhase = HeadToHeadCrest::PHASE_TRIVIA_ENEMY;
    // Writing `crestPhase` changes the number alone. `updateCrestPanel` is what brings the texts
    // and colours in line with it.
    crest->updateCrestPanel();
    EXPECT_TRUE(crest->triviaName()->getText().starts_with("Foe | "));
    EXPECT_EQ(crest->crest()->getModulate().g, 0.0f);
    crest->crestPhase = HeadToHeadCrest::PHASE_TRIVIA_HERO;
    crest->updateCrestPanel();
    EXPECT_TRUE(crest->triviaName()->getText().starts_with("Hero (" + engine::tr("YOU") + ")  | "));
    EXPECT_EQ(crest->crest()->getModulate().g, 1.0f);
    crest->crestPhase = HeadToHeadCrest::PHASE_INVENTORY;
    crest->updateCrestPanel();
    EXPECT_EQ(crest->triviaName()->getText(), engine::tr("EQUIPPED") + " " + engine::tr("INVENTORY"));
    // On the inventory page the two summary labels serve as columns: the skills label holds the
    // first fighter and the talents label the second.
    EXPECT_TRUE(crest->skillsSummary()->getText().starts_with("Hero\n------------\n\n"));
    EXPECT_TRUE(crest->talentsSummary()->getText().starts_with("Foe\n------------\n\n"));

    // A tab shows its page at once and the turning stops for good.
    crest->onButtonPressed(nullptr, "ButtonWeather", {});
    EXPECT_TRUE(crest->btnPressed);
    EXPECT_EQ(crest->crestPhase, HeadToHeadCrest::PHASE_WEATHER);
    EXPECT_TRUE(crest->box("WeatherBox")->isVisible());
    world->stepFrames(1200);
    EXPECT_EQ(crest->crestPhase, HeadToHeadCrest::PHASE_WEATHER);
}

TEST_F(HeadToHeadCrestTest, TheTabMarkerMovesFiftySixAPage) {
    HeadToHeadCrest* crest = addCrest();
    crest->setupPanel(hero, foe);
    crest->setHighligherPos(0);
    // Positions are measured from page 0, so the test doesn't depend on where the row of tabs
    // begins. Page 3, for example, must lie 168 to the right of it.
    const float x0 = crest->highlighter()->getPosition().x;
    for (int n = 1; n < HeadToHeadCrest::PAGES; ++n) {
        SCOPED_TRACE(n);
        crest->setHighligherPos(n);
        EXPECT_FLOAT_EQ(crest->highlighter()->getPosition().x - x0, 56.0f * static_cast<float>(n));
    }
}

}  // namespace
