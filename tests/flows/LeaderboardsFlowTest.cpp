// The leaderboards against the tests' game server: page 1 shows ranks 1 to 100, page 2 ranks
// 101 to 130 with the player's own row banded, next from the last page steps back, the period
// cycles on the same page, and a hidden panel asks for the same page and period again.

#include "support/LobbyWorld.h"

#include "game/panels/LeaderboardsPanel.h"
#include "game/panels/RankPanel.h"

#include "engine/core/Translation.h"
#include "engine/ui/ColorRect.h"
#include "engine/ui/Label.h"

#include <gtest/gtest.h>

namespace {

// The members' order matters: the server is declared before the lobby world, so it is running
// before anything connects and is destroyed after the world that talks to it.
class LeaderboardsFlow : public ::testing::Test {
protected:
    // Searched for on each call, because the panel does not exist until the leaderboards are first
    // opened; until then the result is null.
    game::LeaderboardsPanel* panel() {
        return dynamic_cast<game::LeaderboardsPanel*>(w.lobby->findChild(game::LeaderboardsPanel::SCENE_NAME, false));
    }
    // Waits for the answer to the request just made.
    bool pageArrives(std::size_t requests) {
        // The number is the total of requests since the test began, not those for this page. It
        // must match exactly, so a panel that asks once too often fails the wait as surely as one
        // that does not ask.
        return w.framesUntil([&] {
            return server.received("getleaderboard") == requests && panel() != nullptr &&
                   w.world.labelText("Heading") == engine::tr("LEADERBOARDS");
        });
    }
    // Rows queued for deletion are still children until they are freed. Skipping them keeps the
    // old page from being counted together with the new one. The panel must exist when this is
    // called.
    std::vector<game::RankPanel*> rows() {
        std::vector<game::RankPanel*> out;
        for (engine::Node* n : panel()->findChild("RankRows")->getChildren())
            if (auto* r = dynamic_cast<game::RankPanel*>(n); r != nullptr && !r->isQueuedForDeletion()) out.push_back(r);
        return out;
    }
    // A missing label reads as an empty string, so a wrong cell name ends in a failed comparison
    // and not in a crash.
    static std::string cell(game::RankPanel* row, const char* name) {
        auto* l = dynamic_cast<engine::Label*>(row->findChild(name));
        return l != nullptr ? l->getText() : std::string{};
    }

    // 129 made-up leaders and the player, who ranks last with the smallest power score.
    testserver::GameTestServer server{{.rooms = {"THE_BADLANDS"}, .leaderboardRows = 129}};
    harness::LobbyWorld w;
};

// One panel is followed through six requests: page 1, page 2, the empty page 3, page 2 again, the
// new period, and the reopening. Each step depends on the page and period the one before left
// behind.
TEST_F(LeaderboardsFlow, PagesOfAHundredRanksAndTheStepBackFromAnEmptyPage) {
    ASSERT_NE(w.openConnected(server), nullptr);
    ASSERT_TRUE(w.world.pressButton("ButtonLeaderboards"));
    ASSERT_NE(panel(), nullptr);
    EXPECT_EQ(w.world.labelText("SubHeading"), engine::tr("LOADING"));
    EXPECT_FALSE(w.lobby->findChild("LobbyBox")->isVisible()) << "the lobby's list makes room";
    ASSERT_TRUE(pageArrives(1));

    // Page 1: ranks 1 to 100.
    auto page = rows();
    // 129 leaders and the player make 130 ranks, so the first page is full with 100 and the second
    // holds the other 30.
    ASSERT_EQ(page.size(), 100u);
    EXPECT_EQ(cell(page[0], "Rank"), "1");
    EXPECT_EQ(cell(page[0], "Name"), "Leader 001");
    EXPECT_EQ(cell(page[0], "Elo"), "1999");
    EXPECT_EQ(cell(page[99], "Rank"), "100");
    EXPECT_EQ(w.world.labelText("SubHeading"), engine::tr("OVERALL") + " : " + engine::tr("RANK") + " 1 - 100");
    EXPECT_FALSE(w.world.pressButton("ButtonPrev")) << "no page before the first";

    // Page 2: ranks 101 to 130, the player's own row last and banded.
    w.world.stepFrames(20);
    ASSERT_TRUE(w.world.pressButton("ButtonNext"));
    ASSERT_TRUE(pageArrives(2));
    page = rows();
    ASSERT_EQ(page.size(), 30u);
    EXPECT_EQ(cell(page[0], "Rank"), "101");
    EXPECT_EQ(cell(page[29], "Rank"), "130");
    EXPECT_EQ(cell(page[29], "Name"), w.game->myGladiatorObject->characterName);
    EXPECT_EQ(cell(page[29], "Elo"), "???") << "the player's own stats carry no rating";
    EXPECT_EQ(w.world.labelText("SubHeading"), engine::tr("OVERALL") + " : " + engine::tr("RANK") + " 101 - 130");
    ASSERT_NE(w.world.findButton("ButtonPrev"), nullptr);
    EXPECT_FALSE(w.world.findButton("ButtonPrev")->isDisabled()) << "a page before this one";

    // Next from the last page: an empty answer, then back to page 2 by itself.
    w.world.stepFrames(20);
    ASSERT_TRUE(w.world.pressButton("ButtonNext"));
    // Stepping on from 101 asks for ranks from 201, which is request 3 and comes back empty; the
    // panel then asks for 101 again by itself, request 4. Waiting for 4 and for 30 rows skips over
    // the moment in between, when no rows are shown.
    ASSERT_TRUE(w.framesUntil([&] { return server.received("getleaderboard") == 4 && rows().size() == 30; }));
    EXPECT_EQ(panel()->minRank, 101);
    EXPECT_EQ(w.world.labelText("SubHeading"), engine::tr("OVERALL") + " : " + engine::tr("RANK") + " 101 - 130");

    // The period moves on; the page stays.
    w.world.stepFrames(20);
    ASSERT_TRUE(w.world.pressButton("ButtonRankBy"));
    ASSERT_TRUE(pageArrives(5));
    EXPECT_EQ(panel()->rankBy, "TODAY");
    EXPECT_EQ(panel()->minRank, 101);
    EXPECT_EQ(w.world.labelText("SubHeading"), engine::tr("TODAY") + " : " + engine::tr("RANK") + " 101 - 130");

    // Hidden with its rows removed; opened again on the same page and period.
    w.world.stepFrames(20);
    ASSERT_TRUE(w.world.pressButton("ButtonRooms"));
    // Two frames give the removed rows time to go. The panel itself stays in the tree, hidden, and
    // keeps its period and first rank for the next opening.
    w.world.stepFrames(2);
    EXPECT_FALSE(panel()->isVisible());
    EXPECT_TRUE(rows().empty());
    EXPECT_TRUE(w.lobby->findChild("LobbyBox")->isVisible());
    w.world.stepFrames(20);
    ASSERT_TRUE(w.world.pressButton("ButtonLeaderboards"));
    ASSERT_TRUE(pageArrives(6));
    EXPECT_EQ(panel()->rankBy, "TODAY");
    EXPECT_EQ(cell(rows()[0], "Rank"), "101");
}

// The rules are tried in order: the player's own row first, then the colours of ranks 1 to 3, then
// the alternating band by odd and even rank.
TEST(LeaderboardRows, BandsMarkTheOwnRowTheMedalsAndEveryOtherRank) {
    game::GladiatorObject own;
    own.characterName = "Aurelia";
    own.characterLevel = 7;
    own.powerScore = 83;
    // Agrees with the gladiator above in name, level and power score. The two rows below each
    // break the match in one of these, the name or the level, and so are coloured by rank alone.
    game::LeaderboardRow mine{"Aurelia", 7, "0 - 0", 83, "HUMAN", "BARD", std::nullopt};
    game::LeaderboardRow other{"Cassia", 7, "0 - 0", 83, "HUMAN", "BARD", 1500.0};
    game::LeaderboardRow lowerLevel{"Aurelia", 6, "0 - 0", 83, "HUMAN", "BARD", std::nullopt};
    struct Row {
        const game::LeaderboardRow* row;
        std::int64_t rank;
        engine::Color color;
        bool shown;
        const char* why;
    } rows[] = {
        {&mine, 1, {0.118f, 0.565f, 1.0f, 0.9f}, true, "the own row wins over the gold"},
        {&mine, 40, {0.118f, 0.565f, 1.0f, 0.9f}, true, "the own row on an even rank still shows"},
        {&other, 1, {1.0f, 0.843f, 0.0f, 0.9f}, true, "gold at 0.9"},
        {&other, 2, {0.753f, 0.753f, 0.753f, 0.8f}, true, "silver at 0.8"},
        {&lowerLevel, 3, {0.855f, 0.647f, 0.125f, 0.7f}, true, "same name, other level: goldenrod at 0.7"},
        {&other, 4, {0.30f, 0.27f, 0.22f, 0.55f}, false, "even ranks have no band"},
        {&other, 5, {0.30f, 0.27f, 0.22f, 0.55f}, true, "odd ranks have the band's own colour"},
    };
    // The colour is compared even where no band is shown, so bandFor has to fill it in for even
    // ranks too: rank 4 carries the same colour as rank 5 and differs only in being hidden.
    for (const Row& r : rows) {
        SCOPED_TRACE(r.why);
        const game::RankPanel::Band band = game::RankPanel::bandFor(*r.row, r.rank, &own);
        EXPECT_EQ(band.shown, r.shown);
        EXPECT_FLOAT_EQ(band.color.r, r.color.r);
        EXPECT_FLOAT_EQ(band.color.g, r.color.g);
        EXPECT_FLOAT_EQ(band.color.b, r.color.b);
        EXPECT_FLOAT_EQ(band.color.a, r.color.a);
    }
}

TEST(LeaderboardRows, TheClassColumnTakesTheClassColourOrGreen) {
    struct Row {
        const char* className;
        engine::Color color;
        const char* why;
    } rows[] = {
        {"BARD", engine::Color::fromBytes(0x8A, 0x2B, 0xE2), "the bard's own colour"},
        {"NO_SUCH_CLASS", engine::Color::fromBytes(0x00, 0xFF, 0x00), "a class without a colour: green"},
    };
    // A panel is built on its own, without a lobby or server. The rows carry no rating, so the Elo
    // column must show question marks instead of a zero.
    for (const Row& r : rows) {
        SCOPED_TRACE(r.why);
        game::RankPanel panel;
        panel.setupPanel({"Cassia", 3, "1 - 0", 10, "HUMAN", r.className, std::nullopt}, 4);
        auto* cls = dynamic_cast<engine::Label*>(panel.findChild("Class"));
        ASSERT_NE(cls, nullptr);
        EXPECT_FLOAT_EQ(cls->getFontColor().r, r.color.r);
        EXPECT_FLOAT_EQ(cls->getFontColor().g, r.color.g);
        EXPECT_FLOAT_EQ(cls->getFontColor().b, r.color.b);
        EXPECT_EQ(dynamic_cast<engine::Label*>(panel.findChild("Elo"))->getText(), "???") << "no rating";
    }
}

}  // namespace

namespace {

// Exactly a hundred ranks: next finds page 2 empty and comes back to page 1; an empty first
// page stays as it is and asks nothing more.
TEST(LeaderboardsEdges, AnEmptySecondPageStepsBackAndAnEmptyFirstPageStays) {
    // 99 leaders and the player fill page 1 exactly, the case where a full page gives no hint that
    // nothing follows.
    testserver::GameTestServer server{{.rooms = {"THE_BADLANDS"}, .leaderboardRows = 99}};
    harness::LobbyWorld w;
    ASSERT_NE(w.openConnected(server), nullptr);
    ASSERT_TRUE(w.world.pressButton("ButtonLeaderboards"));
    auto* panel = dynamic_cast<game::LeaderboardsPanel*>(w.lobby->findChild(game::LeaderboardsPanel::SCENE_NAME, false));
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(w.framesUntil([&] { return panel->shownRows() == 100; }));
    w.world.stepFrames(20);
    ASSERT_TRUE(w.world.pressButton("ButtonNext"));
    // Request 1 was the first page, 2 the empty second page and 3 the return to the first.
    ASSERT_TRUE(w.framesUntil([&] { return server.received("getleaderboard") == 3 && panel->shownRows() == 100; }));
    EXPECT_EQ(panel->minRank, 1) << "back on the first page";

    // Hands the panel an empty answer directly, as the server here always has rows for page 1. The
    // first page has nothing before it to step back to, so the range reads 1 - 0: first rank 1 and
    // no rows.
    panel->doLeaderboardsDataReceived({}, 0);
    // Thirty frames leave time for an unwanted further request to reach the server before the
    // count is checked.
    w.world.stepFrames(30);
    EXPECT_EQ(panel->minRank, 1);
    EXPECT_EQ(panel->shownRows(), 0u);
    EXPECT_EQ(w.world.labelText("SubHeading"), engine::tr("OVERALL") + " : " + engine::tr("RANK") + " 1 - 0");
    EXPECT_EQ(server.received("getleaderboard"), 3u) << "nothing more is asked";
}

}  // namespace
