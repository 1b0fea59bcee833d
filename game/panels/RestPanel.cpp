/*
 * Passes the rest step on as a signal: YES starts the rest and frees the panel, NO asks for the
 * return to the caravan. Showing the panel takes the YES path directly, without making the hidden
 * box visible.
 */
#include "game/panels/RestPanel.h"

#include "game/globals/SignalManager.h"
#include "game/panels/PanelKit.h"

#include "engine/core/Translation.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"

namespace game {

RestPanel::RestPanel() : BaseScene(std::string(SCENE_NAME)) {
    initPanel();
}

RestPanel::~RestPanel() = default;

void RestPanel::initPanel() {
    auto* box = PanelKit::box(this, "Panel", {{440, 260}, {400, 180}});
    PanelKit::label(box, "Label", {{20, 20}, {360, 60}}, 20, engine::HAlign::CENTER, true)->setText(engine::tr("REST"));
    PanelKit::button(box, sceneName, "ButtonYes", {{40, 110}, {140, 48}})->setText(engine::tr("YES"));
    PanelKit::button(box, sceneName, "ButtonNo", {{220, 110}, {140, 48}})->setText(engine::tr("NO"));
    hide();
}

void RestPanel::showPanel(bool /*doShow*/) {
    // The question is never put on screen: resting is the only way on from here.
    confirmationAccepted();
}

void RestPanel::confirmationAccepted() {
    // The flag is shared with the NO answer, so the first answer wins and a second showPanel()
    // emits nothing. It is set before the signal goes out, so a handler that calls back in finds
    // the question already answered.
    if (answered_) return;
    answered_ = true;
    SignalManager::get().doRest.emit(true);
    queueFree();
}

void RestPanel::confirmationCancelled() {
    if (answered_) return;
    answered_ = true;
    SignalManager::get().doReturnToBattleCaravan.emit();
}

void RestPanel::onButtonPressed(JEXButton* /*button*/, const std::string& bName, const ButtonParams& /*bParams*/) {
    if (bName == "ButtonYes") confirmationAccepted();
    if (bName == "ButtonNo") confirmationCancelled();
}

}  // namespace game
