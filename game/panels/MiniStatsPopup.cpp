/*
 * Shows a gladiator's eight stats and one rolling summary on a parchment during battle.
 * bindHoverArea connects a control's mouse events to onHover, which passes them to showPanel while
 * a battle runs. Showing refreshes the stat rows through set_visible and setupPanel, then writes
 * the summary chosen by rollPhase and moves that on, so repeated hovers step through the
 * summaries.
 */
#include "game/panels/MiniStatsPopup.h"

#include "game/characters/GladiatorObject.h"
#include "game/characters/InventorySystem.h"
#include "game/characters/SkillSystem.h"
#include "game/characters/TalentSystem.h"
#include "game/globals/GameData.h"
#include "game/globals/GlobalVars.h"
#include "game/panels/PanelKit.h"
#include "game/utils/TitleCase.h"

#include "engine/core/Translation.h"
#include "engine/ui/Label.h"
#include "engine/ui/NinePatchRect.h"

#include <cmath>

namespace game {

namespace {

constexpr float ROW_TOP = 18;
constexpr float ROW_HEIGHT = 24;
constexpr engine::Color INK{0.24f, 0.15f, 0.07f, 1};

engine::Label* makeInk(engine::Node& parent, const char* name, int size, engine::Rect2 rect, engine::HAlign align) {
    auto* l = parent.createChild<engine::Label>(name);
    l->setRect(rect);
    l->setFontStyle({size, true, 0});
    l->setShrinkToFit(PanelKit::smallestFor(size));
    l->setFontColor(INK);
    l->setHorizontalAlignment(align);
    l->setVerticalAlignment(engine::VAlign::CENTER);
    l->setMouseFilter(engine::MouseFilter::IGNORE);
    return l;
}

// Rows count from 1. The order must match STAT_KEYS, because setupPanel pairs a key and a value by
// the same row number; a row outside 1 to 8 gives 0.
double statOf(const GladiatorObject& g, int row) {
    const double values[8] = {g.totalStrength, g.totalAgility, g.totalIntellect, g.totalVitality,
                              g.totalAttack,   g.totalDefence, g.totalStamina,   g.totalCharisma};
    return row >= 1 && row <= 8 ? values[row - 1] : 0;
}

// gameData may be null, which counts as no battle.
bool battleRunning() {
    const GameData* game = GlobalVars::get().gameData.get();
    return game != nullptr && game->inCombat;
}

}  // namespace

MiniStatsPopup::MiniStatsPopup() : engine::Control("MiniStatsPopup") {
    // Ignoring the mouse keeps the popup from taking hover events away from the area that opened
    // it.
    setMouseFilter(engine::MouseFilter::IGNORE);
    setSize({WIDTH, HEIGHT});
    auto* bg = createChild<engine::NinePatchRect>("Parchment");
    bg->setTexturePath(PARCHMENT);
    bg->setPatchMargins(24, 24, 24, 24);
    bg->setRect({{0, 0}, {WIDTH, HEIGHT}});
    bg->setMouseFilter(engine::MouseFilter::IGNORE);
    for (int i = 0; i < 8; ++i) {
        auto* row = createChild<engine::Control>("MiniStat" + std::to_string(i + 1));
        row->setMouseFilter(engine::MouseFilter::IGNORE);
        row->setRect({{20, ROW_TOP + ROW_HEIGHT * i}, {WIDTH - 40, ROW_HEIGHT}});
        // statLabel and statValue find these children by the names "Label" and "Value", so a
        // rename must be made in both places.
        makeInk(*row, "Label", 15, {{0, 0}, {WIDTH - 100, ROW_HEIGHT}}, engine::HAlign::LEFT);
        makeInk(*row, "Value", 15, {{WIDTH - 100, 0}, {60, ROW_HEIGHT}}, engine::HAlign::RIGHT);
        rows_[i] = row;
    }
    skillsPanel_ = createChild<engine::Control>("SkillsPanel");
    skillsPanel_->setMouseFilter(engine::MouseFilter::IGNORE);
    // The stat rows end at 18 + 8 * 24 = 210; the summary starts 8 below, at 218, and stops 16
    // short of the popup's bottom edge.
    skillsPanel_->setRect({{20, ROW_TOP + ROW_HEIGHT * 8 + 8}, {WIDTH - 40, HEIGHT - (ROW_TOP + ROW_HEIGHT * 8 + 8) - 16}});
    skillsPanel_->setClipContents(true);
    skillsText_ = makeInk(*skillsPanel_, "SkillsText", 12, {{0, 0}, skillsPanel_->getSize()}, engine::HAlign::LEFT);
    skillsText_->setVerticalAlignment(engine::VAlign::TOP);
    skillsText_->setAutowrap(true);
}

MiniStatsPopup::~MiniStatsPopup() = default;

void MiniStatsPopup::ready() { hide(); }

engine::Label* MiniStatsPopup::statLabel(int row) const {
    return row >= 1 && row <= 8 ? rows_[row - 1]->findChild<engine::Label>("Label") : nullptr;
}

engine::Label* MiniStatsPopup::statValue(int row) const {
    return row >= 1 && row <= 8 ? rows_[row - 1]->findChild<engine::Label>("Value") : nullptr;
}

void MiniStatsPopup::setupPanel(std::shared_ptr<GladiatorObject> gladiatorObject, bool _panelOnLeft) {
    myGladiatorObject = std::move(gladiatorObject);
    panelOnLeft = _panelOnLeft;
    // Without a gladiator the rows keep their last text.
    if (!myGladiatorObject) return;
    for (int row = 1; row <= 8; ++row) {
        statLabel(row)->setText(TitleCase::capitalised(engine::tr(STAT_KEYS[row - 1])));
        // floor rounds down, so 12.9 shows as 12.
        statValue(row)->setText(std::to_string(static_cast<long long>(std::floor(statOf(*myGladiatorObject, row)))));
    }
}

std::string MiniStatsPopup::summaryText(const GladiatorObject& g, int phase) {
    // A missing subsystem yields an empty summary; a phase other than 1 or 2 means consumables.
    if (phase == 1) return g.mySkills ? g.mySkills->getSkillsSummary() : std::string();
    if (phase == 2) return g.myTalents ? g.myTalents->getTalentsSummary() : std::string();
    return g.myInventory ? g.myInventory->showAllConsumables() : std::string();
}

void MiniStatsPopup::set_visible(bool show) {
    // Stats are read again at each showing, so changes since the last hover appear.
    if (show) setupPanel(myGladiatorObject, panelOnLeft);
    setVisible(show);
}

void MiniStatsPopup::showPanel(bool show) {
    setPosition(panelOnLeft ? leftPosition : rightPosition);
    set_visible(show);
    skillsPanel_->setVisible(!(myGladiatorObject && myGladiatorObject->isTrainingDummy));
    if (!show || !myGladiatorObject) return;
    skillsText_->setText(summaryText(*myGladiatorObject, rollPhase));
    // Only a showing gets this far, so leaving the area does not use up a phase; after
    // maxRollPhase the count returns to 1.
    rollPhase = rollPhase >= maxRollPhase ? 1 : rollPhase + 1;
}

void MiniStatsPopup::onHover(bool entered) {
    if (!myGladiatorObject || !battleRunning()) return;
    showPanel(entered);
}

void MiniStatsPopup::bindHoverArea(engine::Control* area) {
    if (area == nullptr) return;
    area->mouseEntered.connect(tracker(), [this] { onHover(true); });
    area->mouseExited.connect(tracker(), [this] { onHover(false); });
}

}  // namespace game
