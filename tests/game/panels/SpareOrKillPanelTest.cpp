/*
 * Checks how a winner's choice to spare or slay gets made when nobody presses a button: by
 * timeout, by a remembered answer or by subclass. runChoice() builds a fresh world, opens the
 * panel, lets it run for a number of ticks and returns what it saw, which the test compares with a
 * table of cases.
 */
#include "game/characters/GladiatorObject.h"
#include "game/panels/SpareOrKillPanel.h"
#include "game/tomes/GameModes.h"

#include "support/HeadlessWorld.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace game::test {

namespace {

// Choices holds one entry per signal, so a choice sent twice would fail the comparison. Visible is
// read straight after doInit(), before the ticks run, so it tells whether the panel opened at all,
// not whether it closed later.
struct ChoiceRun {
    std::vector<bool> choices;
    std::int64_t recordMax = 0;
    std::int64_t recordCurrent = 0;
    bool visible = false;
};

// A winner's panel in the multiplayer mode against a person, left alone for `frames` ticks.
ChoiceRun runChoice(std::int64_t alignment, std::string_view remembered, std::string_view subclass, int frames) {
    harness::HeadlessWorld world;
    GameModes::get().setGameMode(GameModes::gameModes::MULTIPLAYER);
    auto player = std::make_shared<GladiatorObject>();
    player->alignmentValue = alignment;
    player->alwaysSpare = std::string(remembered);
    player->characterSubClassName = std::string(subclass);
    // The two times differ from each other so that a panel writing to either of them would show
    // up.
    player->maxTimeLeftToMakeMove = 1200;
    player->currentTimeLeftToMakeMove = 900;
    auto opponent = std::make_shared<GladiatorObject>();
    auto* panel = world.root().addChild(std::make_unique<SpareOrKillPanel>());
    panel->playerRecord = player;
    panel->opponentRecord = opponent;
    ChoiceRun run;
    panel->spareOrKillChosen.connect(panel, [&run](bool spared) { run.choices.push_back(spared); });
    world.stepFrames(1);
    panel->doInit(true);
    run.visible = panel->isVisible();
    world.stepFrames(frames);
    run.recordMax = player->maxTimeLeftToMakeMove;
    run.recordCurrent = player->currentTimeLeftToMakeMove;
    // The game mode is global, so it is set back before other tests run.
    GameModes::get().setGameMode(GameModes::gameModes::SOLO_CORVALON3);
    return run;
}

}  // namespace

TEST(SpareOrKillPanelTest, TheChoiceCountsItsOwnTime) {
    struct Case {
        std::int64_t alignment;
        std::string_view remembered, subclass;
        int frames;
        std::vector<bool> choices;
        bool visible;
        const char* why;
    };
    // Frames 590 and 620 lie on either side of ten seconds, about 600 ticks. The remembered kill
    // is paired with a good alignment of 5, so its false result can't come from alignment.
    const Case cases[] = {
        {5, "", "", 590, {}, true, "ten seconds to choose"},
        {5, "", "", 620, {true}, true, "time out: a good player spares"},
        {-5, "", "", 620, {false}, true, "time out: an evil player slays"},
        {5, "kill", "", 1, {false}, false, "a remembered kill is pressed at once"},
        {5, "", "ZEN_MONK", 1, {true}, false, "a born-good player spares at once"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        const ChoiceRun run = runChoice(c.alignment, c.remembered, c.subclass, c.frames);
        EXPECT_EQ(run.choices, c.choices);
        EXPECT_EQ(run.visible, c.visible);
        EXPECT_EQ(run.recordMax, 1200) << "the record's move time is the command bar's, untouched";
        EXPECT_EQ(run.recordCurrent, 900);
    }
}

}  // namespace game::test
