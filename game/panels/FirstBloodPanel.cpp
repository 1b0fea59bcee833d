/*
 * Shows a banner across the upper part of the screen for a moment and then removes it. Entering
 * the scene is enough: ready calls showPanel, which sets the text, starts the fade, waits and ends
 * with endPanel.
 */
#include "game/panels/FirstBloodPanel.h"

#include "game/panels/PanelKit.h"

#include "engine/core/NodeHandle.h"
#include "engine/core/Translation.h"
#include "engine/core/Tween.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"

namespace game {

FirstBloodPanel::FirstBloodPanel() : engine::Control(std::string(SCENE_NAME)) {
    // The control covers the whole 1280 by 720 area, so it and the banner both ignore the mouse to
    // leave clicks to what lies beneath.
    setRect({{0, 0}, {1280, 720}});
    setMouseFilter(engine::MouseFilter::IGNORE);
    auto* banner = createChild<engine::Panel>("Banner");
    banner->setRect({{340, 120}, {600, 70}});
    banner->setBackgroundColor({0.45f, 0.04f, 0.04f, 0.92f});
    banner->setBorder({0.95f, 0.80f, 0.45f, 1}, 3);
    banner->setMouseFilter(engine::MouseFilter::IGNORE);
    daysText_ = PanelKit::label(banner, "DaysText", {{0, 12}, {600, 46}}, 34, engine::HAlign::CENTER, true);
    daysText_->setOutlineSize(2);
}

FirstBloodPanel::~FirstBloodPanel() = default;

void FirstBloodPanel::ready() { showPanel(); }

engine::Task<> FirstBloodPanel::showPanel() {
    engine::NodeHandle<FirstBloodPanel> self(this);
    daysText_->setText(engine::tr("RULE_FIRST_BLOOD"));
    setModulate({1, 1, 1, 0});
    auto tween = createTween();
    tween->tweenValue<float>(
        [self](float a) {
            if (auto* p = self.get()) p->setModulate({1, 1, 1, a});
        },
        0.0f, 1.0f, 0.4);
    // The wait starts together with the fade of 0.4 seconds, so the banner stands at full strength
    // for about 2.1 of the 2.5 seconds.
    co_await engine::delay(SHOW_TIME);
    // The panel may have been removed during the wait, so the handle is asked before any member is
    // touched.
    if (!self.get()) co_return;
    endPanel();
}

void FirstBloodPanel::endPanel() { queueFree(); }

}  // namespace game
