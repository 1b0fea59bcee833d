/*
 * Mirrors the bound record's remaining move time into a progress bar with a caption over it.
 * initBar binds the record and leaves the bar hidden, showBar switches it on, and process then
 * copies the count across. The count is only read here.
 */
#include "game/panels/TimeLeftBar.h"

#include "game/characters/GladiatorObject.h"

#include "engine/core/Translation.h"
#include "engine/ui/Label.h"
#include "engine/ui/ProgressBar.h"

namespace game {

TimeLeftBar::TimeLeftBar() : engine::Control("TimeLeftBar") {
    setSize({300, 30});
    setMouseFilter(engine::MouseFilter::IGNORE);
    fill_ = createChild<engine::ProgressBar>("Fill");
    fill_->setRect({{0, 0}, {300, 30}});
    fill_->setColors({0.08f, 0.06f, 0.05f, 0.85f}, {0.95f, 0.65f, 0.15f, 1});
    fill_->setMouseFilter(engine::MouseFilter::IGNORE);
    statText_ = createChild<engine::Label>("StatText");
    statText_->setRect({{0, 0}, {300, 30}});
    statText_->setHorizontalAlignment(engine::HAlign::CENTER);
    statText_->setVerticalAlignment(engine::VAlign::CENTER);
    statText_->setFontStyle({18, true, 2});
    statText_->setMouseFilter(engine::MouseFilter::IGNORE);
    hide();
    setProcess(true);
}

void TimeLeftBar::initBar(std::shared_ptr<GladiatorObject> gObject) {
    myGladiatorObject = std::move(gObject);
    hide();
    barShowing = false;
    barReady = true;
    statText_->setText(engine::tr("SELECT_YOUR_MOVE"));
    // Without a record the maximum is 0, and process returns before it touches the fill.
    maxValue = myGladiatorObject ? myGladiatorObject->maxTimeLeftToMakeMove : 0;
    fill_->setMax(static_cast<double>(maxValue));
}

void TimeLeftBar::showBar(bool doShow) {
    barShowing = doShow;
    setVisible(doShow);
}

void TimeLeftBar::process(double /*delta*/) {
    if (!barReady || !barShowing || !myGladiatorObject) return;
    const std::int64_t value = myGladiatorObject->currentTimeLeftToMakeMove;
    fill_->setValue(static_cast<double>(value));
    // At zero or below, only the two children hide. The control stays visible, so both return once
    // the count is positive again.
    fill_->setVisible(value > 0);
    statText_->setVisible(value > 0);
}

}  // namespace game
