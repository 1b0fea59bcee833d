// The battle's end rules on their own: the automatic spare-or-slay choice and the way out.

#include "game/battle/ArenaScene.h"
#include "game/characters/GladiatorObject.h"
#include "game/globals/SceneNames.h"
#include "game/tomes/TomeOfSpecies.h"

#include <gtest/gtest.h>

#include <functional>

namespace game::test {

// The result is the chance of sparing: 1 always spares, 0 always slays. The rows also fix an
// order: a boss rush overrides a remembered spare, and a good paladin spares an evil loser for
// whom another good winner has only 0.8.
TEST(BattleEndRulesTest, AutomaticChoiceRows) {
    struct Case {
        bool bossRush;
        // The local player is a separate object from winner and loser, so a rule about the
        // player's class can be tested while neither fighter has that class.
        std::function<void(GladiatorObject& winner, GladiatorObject& loser, GladiatorObject& player)> setup;
        double chance;
        const char* why;
    };
    // A negative alignment counts as evil here. An untouched fighter counts as good, as the row
    // without any changes shows.
    const auto evil = [](GladiatorObject& g) { g.alignmentValue = -5; };
    const Case cases[] = {
        {true, [](auto& w, auto&, auto&) { w.alwaysSpare = "spare"; }, 0, "a boss rush always slays"},
        {false, [](auto& w, auto&, auto&) { w.alwaysSpare = "spare"; }, 1, "a remembered spare"},
        {false, [](auto& w, auto&, auto&) { w.alwaysSpare = "kill"; }, 0, "a remembered kill"},
        {false, [](auto&, auto&, auto& p) { p.characterSubClassName = "THUG"; }, 0,
         "a born-evil local player is always slain or slays"},
        {false, [](auto&, auto&, auto& p) { p.characterSubClassName = "ZEN_MONK"; }, 1,
         "a born-good local player is always spared: even a computer winner spares"},
        {false, [evil](auto& w, auto& l, auto&) { w.characterSubClassName = "PALADIN"; evil(l); }, 1,
         "a good paladin spares"},
        {false, [](auto&, auto&, auto&) {}, 1, "good spares good"},
        {false, [evil](auto&, auto& l, auto&) { evil(l); }, 0.8, "good against evil: 0.8"},
        {false, [evil](auto& w, auto&, auto&) { evil(w); }, 0.2, "an evil winner: 0.2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        // New fighters for each row, since the setups change them and a leftover class or memory
        // would decide the next row.
        GladiatorObject winner, loser, player;
        c.setup(winner, loser, player);
        EXPECT_DOUBLE_EQ(ArenaScene::spareChance(c.bossRush, winner, loser, player), c.chance);
    }
}

// Several facts can be true at once, so most of what matters here is which one wins.
TEST(BattleEndRulesTest, TheWayOut) {
    using F = ArenaScene::LeaveFacts;
    struct Case {
        F facts;
        std::string_view route;
        const char* why;
    };
    // Starts from a victory with every other fact at its default, then lets the row change what it
    // needs. A row about a defeat has to set playerWon back to false.
    const auto won = [](auto change) {
        F f;
        f.playerWon = true;
        change(f);
        return f;
    };
    // Selector, level-up and day's end are no simple ranking: the selector beats the level-up, the
    // level-up beats the day's end, and the day's end beats the selector. Testing the three facts
    // one after another in a fixed order cannot meet all three rows; the day's end has to rule out
    // the selector first.
    const Case cases[] = {
        {won([](F& f) { f.multiplayerMode = true; }), SceneNames::MULTIPLAYER_LOBBY_SCENE, "multiplayer: the lobby"},
        {won([](F& f) { f.bossRush = true; }), "", "a boss-rush win: the next round"},
        {won([](F& f) {
             f.bossRush = true;
             f.playerWon = false;
         }),
         SceneNames::CAMPFIRE_SCENE, "a boss-rush defeat ends the run at the campfire"},
        {won([](F& f) {
             // Both facts are set because each has a scene of its own; the champion's has to win.
             f.championBattle = true;
             f.canLevelUp = true;
         }),
         SceneNames::CHAMPION_DEFEATED_SCENE, "a champion won beats the level-up night"},
        {won([](F& f) {
             f.championBattle = true;
             f.playerWon = false;
             f.enforcedSlumber = true;
         }),
         SceneNames::CAMPFIRE_SCENE, "a champion lost: the defeat's sleep"},
        {won([](F& f) {
             // Without canLevelUp the same victory leads to the next round, so the level-up has to
             // be looked at first.
             f.survivalBattle = true;
             f.canLevelUp = true;
         }),
         SceneNames::LEVELUP_SCENE, "a survival win that can level up"},
        {won([](F& f) { f.survivalBattle = true; }), "", "a survival win: the next round"},
        {won([](F& f) { f.gotoFightSelector = true; f.canLevelUp = true; }), SceneNames::FIGHT_SELECTOR_SCENE,
         "the fight-selector button comes before the level-up night"},
        {won([](F& f) { f.dayOver = true; f.gotoFightSelector = true; }), SceneNames::CAMPFIRE_SCENE,
         "the fight's hours ended the day: the campfire, not the fight selector"},
        {won([](F& f) { f.dayOver = true; }), SceneNames::CAMPFIRE_SCENE, "the day is over: the campfire, not the hub"},
        {won([](F& f) { f.dayOver = true; f.canLevelUp = true; }), SceneNames::LEVELUP_SCENE,
         "the day is over with a level-up due: the level-up night, which ends it"},
        {won([](F& f) {
             f.dayOver = true;
             f.championBattle = true;
         }),
         SceneNames::CHAMPION_DEFEATED_SCENE, "a champion won still has its scene"},
        {won([](F& f) { f.canLevelUp = true; }), SceneNames::LEVELUP_SCENE, "ready to level up"},
        {won([](F&) {}), SceneNames::BATTLE_CARAVAN_SCENE, "otherwise the hub"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(ArenaScene::leaveRoute(c.facts), c.route);
    }
}

}  // namespace game::test
