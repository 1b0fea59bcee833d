/*
 * Draws one page of the server's ranking and steps through pages and ranking periods. A request
 * goes out for ranks minRank to maxRank of rankBy and puts the panel into a loading state; the
 * answer comes back through doLeaderboardsDataReceived, which replaces the rows and restores the
 * page buttons. Paging and changing the period alter these shared fields first and then ask again,
 * so the rows change when an answer arrives and not on the button press itself.
 */
#include "game/panels/LeaderboardsPanel.h"

#include "game/net/JEXServerUtils.h"
#include "game/panels/PanelKit.h"
#include "game/panels/RankPanel.h"

#include "engine/core/Translation.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/ScrollContainer.h"

#include <algorithm>

namespace game {

namespace {

// The list spans 108 to 368; the note below it runs from 372 to 402 and so ends just above the
// page buttons at 404.
constexpr float ROWS_Y = 108;
constexpr float ROWS_HEIGHT = 260;
// Paired by index with RankPanel::COLUMNS in buildLayout, so the order here must follow the
// columns there.
constexpr const char* COLUMN_TITLES[8] = {"RANK",         "ELO_SCORE",   "GLADIATOR_NAME", "LEVEL",
                                          "FIGHT_RECORD", "POWER_SCORE", "SPECIES_TYPE",   "CLASS_TYPE"};

}  // namespace

LeaderboardsPanel::LeaderboardsPanel() : BaseScene(std::string(SCENE_NAME)) { buildLayout(); }

void LeaderboardsPanel::buildLayout() {
    using engine::HAlign;
    setRect({{24, 202}, {WIDTH, HEIGHT}});
    auto* box = PanelKit::box(this, "Box", {{0, 0}, {WIDTH, HEIGHT}});
    box->setMouseFilter(engine::MouseFilter::IGNORE);
    heading_ = PanelKit::label(this, "Heading", {{16, 8}, {400, 30}}, 22, HAlign::LEFT, true);
    heading_->setFontColor(PanelKit::HEADING);
    subHeading_ = PanelKit::label(this, "SubHeading", {{16, 40}, {400, 22}}, 15);
    subHeading_->setFontColor(PanelKit::DIM);
    rankByButton_ = PanelKit::button(this, sceneName, std::string(BTN_RANK_BY), {{404, 10}, {212, 36}}, 14);
    for (int i = 0; i < 8; ++i) {
        const RankPanel::Column c = RankPanel::COLUMNS[i];
        // The 16 matches the left edge of the scroll area below, which keeps a title in line with
        // the cells of its column.
        auto* title = PanelKit::label(this, std::string("Title") + std::to_string(i + 1), {{16 + c.x, 68}, {c.width, 36}}, 11,
                                      HAlign::LEFT, true);
        title->setAutowrap(true);
        title->setUppercase(true);
        title->setText(engine::tr(COLUMN_TITLES[i]));
        title->setFontColor(PanelKit::HEADING);
    }
    scroll_ = createChild<engine::ScrollContainer>("RankScroll");
    scroll_->setRect({{16, ROWS_Y}, {RankPanel::WIDTH + 12, ROWS_HEIGHT}});
    scroll_->setClipContents(true);
    rows_ = scroll_->createChild<engine::Control>("RankRows");
    rows_->setRect({{0, 0}, {RankPanel::WIDTH, 0}});
    rows_->setMouseFilter(engine::MouseFilter::IGNORE);
    about_ = PanelKit::label(this, "About", {{16, ROWS_Y + ROWS_HEIGHT + 4}, {600, 30}}, 13);
    about_->setAutowrap(true);
    about_->setFontColor(PanelKit::DIM);
    prev_ = PanelKit::button(this, sceneName, std::string(BTN_PREV), {{16, 404}, {140, 36}}, 18);
    next_ = PanelKit::button(this, sceneName, std::string(BTN_NEXT), {{476, 404}, {140, 36}}, 18);
}

// Goes back to the first page but leaves rankByNum alone, so the period last chosen is kept. No
// request is sent from here.
void LeaderboardsPanel::doSceneReady() {
    minRank = 1;
    maxRank = minRank + ranksPerPage - 1;
    rankBy = std::string(rankByArray[rankByNum]);
    heading_->setText(engine::tr("LEADERBOARDS"));
    subHeading_->setText({});
    about_->setText(engine::tr("ABOUT_RANKINGS"));
    // The page buttons are arrows; the period button's label comes with the first page.
    rankByButton_->setText({});
    prev_->setText("<");
    next_->setText(">");
    prev_->set_btn_visible(false);
    next_->set_btn_visible(false);
}

// The page buttons stay hidden until the answer arrives, so they cannot move minRank while its
// rows are still on their way.
void LeaderboardsPanel::requestLeaderboards() {
    JEXServerUtils::get().getLeaderboards(minRank, maxRank, rankBy);
    heading_->setText({});
    subHeading_->setText(engine::tr("LOADING"));
    scroll_->hide();
    prev_->set_btn_visible(false);
    next_->set_btn_visible(false);
}

void LeaderboardsPanel::removeRows() {
    for (engine::Node* child : rows_->getChildren())
        if (auto* row = dynamic_cast<RankPanel*>(child)) row->removePanel();
}

// A removed row can still be a child while it waits for deletion, so such rows are left out of the
// count.
std::size_t LeaderboardsPanel::shownRows() const {
    const auto children = rows_->getChildren();
    return static_cast<std::size_t>(std::count_if(children.begin(), children.end(), [](engine::Node* n) {
        return dynamic_cast<RankPanel*>(n) != nullptr && !n->isQueuedForDeletion();
    }));
}

// The first row received is taken as rank minRank. With minRank 101 and 30 rows out of 130
// gladiators, the rows are numbered 101 to 130.
void LeaderboardsPanel::doLeaderboardsDataReceived(const std::vector<LeaderboardRow>& rows, int count) {
    totalGladiatorsPlaying = count;
    prev_->set_btn_visible(true);
    next_->set_btn_visible(true);
    scroll_->show();
    leaderboardsArray = rows;
    maxLeaderboardSize = std::min<std::int64_t>(minRank + static_cast<std::int64_t>(rows.size()), totalGladiatorsPlaying);
    removeRows();
    heading_->setText(engine::tr("LEADERBOARDS"));
    maxRank = minRank + ranksPerPage - 1;
    // Stays 0 when no row is drawn, which is how the end of this method notices an empty page.
    std::int64_t lastShown = 0;
    float y = 0;
    for (std::int64_t d = 0; d < ranksPerPage; ++d) {
        if (d >= maxLeaderboardSize || d >= static_cast<std::int64_t>(rows.size())) break;
        auto* panel = rows_->addChild(std::make_unique<RankPanel>());
        panel->setupPanel(rows[static_cast<std::size_t>(d)], minRank + d);
        panel->setPosition({0, y});
        y += RankPanel::HEIGHT;
        lastShown = minRank + d;
    }
    rows_->setSize({RankPanel::WIDTH, y});
    scroll_->setScrollVertical(0);
    subHeading_->setText(engine::tr(rankBy) + " : " + engine::tr("RANK") + " " + std::to_string(minRank) + " - " +
                         std::to_string(lastShown));
    // The first page has minRank 1, below 100, so going back is refused; the second has 101 and
    // allows it.
    PanelKit::enableOrRefuse(prev_, minRank >= ranksPerPage, "LEADERBOARD_FIRST_PAGE");
    rankByButton_->setText(engine::tr("SORT") + " : " + engine::tr(rankBy));
    // Past the last page: back to the one before.
    if (lastShown == 0 && minRank > 1) updateRanks(-ranksPerPage);
}

void LeaderboardsPanel::onButtonPressed(JEXButton* /*button*/, const std::string& bName, const ButtonParams& /*bParams*/) {
    if (bName == BTN_NEXT) return updateRanks(ranksPerPage);
    if (bName == BTN_PREV) return updateRanks(-ranksPerPage);
    if (bName == BTN_RANK_BY) return updaterankBy();
}

// Stepping back from the first page gives 1 - 100 = -99, which is raised to 1.
void LeaderboardsPanel::updateRanks(std::int64_t step) {
    minRank = std::max<std::int64_t>(minRank + step, 1);
    maxRank = minRank + ranksPerPage - 1;
    requestLeaderboards();
}

// Wraps from the fourth period to the first. The page is kept; if the new period has no ranks that
// far down, the empty answer steps back a page.
void LeaderboardsPanel::updaterankBy() {
    rankByNum = (rankByNum + 1) % rankByArray.size();
    rankBy = std::string(rankByArray[rankByNum]);
    requestLeaderboards();
}

void LeaderboardsPanel::killPanel() { removeRows(); }

}  // namespace game
