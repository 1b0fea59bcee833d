/*
 * Shows a boxed message with an OK button over a backdrop, fades it in once the scene is ready,
 * and on a button press reports the adventure as complete and removes itself.
 */
#include "game/panels/UnderConstructionPanel.h"

#include "game/globals/SignalManager.h"
#include "game/panels/PanelKit.h"

#include "engine/core/Translation.h"
#include "engine/core/Tween.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"

namespace game {

UnderConstructionPanel::UnderConstructionPanel() : BaseScene(std::string(SCENE_NAME), std::string(SCENE_NAME)) {
    PanelKit::backdrop(this, 0.6f);
    engine::Panel* box = PanelKit::box(this, "Panel", {{390, 220}, {500, 280}});
    text_ = PanelKit::label(box, "Text", {{30, 30}, {440, 140}}, 22, engine::HAlign::CENTER, true);
    text_->setAutowrap(true);
    buttonOK_ = PanelKit::button(box, sceneName, "ButtonOK", {{150, 196}, {200, 50}}, 20);
}

void UnderConstructionPanel::doSceneReady() {
    text_->setText(engine::tr("UNDER_CONSTRUCTION"));
    buttonOK_->setText(engine::tr("OK"));
    // "Appear": the notice fades in.
    auto tween = createTween();
    // The alpha runs from 0 to 1 over 0.3, applied to the panel itself.
    tween->tweenValue<float>([this](float a) { setModulate({1, 1, 1, a}); }, 0.0f, 1.0f, 0.3);
}

void UnderConstructionPanel::onButtonPressed(JEXButton* /*button*/, const std::string& /*bName*/,
                                             const ButtonParams& /*bParams*/) {
    // The signal goes out before the panel asks to be freed, so listeners run while it still
    // exists.
    SignalManager::get().doAdventureComplete.emit();
    queueFree();
}

}  // namespace game
