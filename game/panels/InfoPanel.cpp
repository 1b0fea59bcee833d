/*
 * Builds a fixed frame with two labels in the constructor, and fills their text later in
 * doSceneReady from the two translation keys it has kept.
 */
#include "game/panels/InfoPanel.h"

#include "engine/core/Translation.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"

namespace game {

InfoPanel::InfoPanel(std::string sceneName_, std::string headingKey, std::string bodyKey)
    : BaseScene(std::move(sceneName_)), headingKey_(std::move(headingKey)), bodyKey_(std::move(bodyKey)) {
    setRect({{PANEL_X, PANEL_Y}, {PANEL_W, PANEL_H}});
    auto* frame = createChild<engine::Panel>("Frame");
    frame->setRect({{0, 0}, {PANEL_W, PANEL_H}});
    frame->setBackgroundColor({0.10f, 0.08f, 0.06f, 0.94f});
    frame->setBorder({0.85f, 0.68f, 0.38f, 1}, 2);
    heading_ = createChild<engine::Label>("Heading");
    heading_->setRect({{16, 12}, {PANEL_W - 32, 40}});
    heading_->setHorizontalAlignment(engine::HAlign::CENTER);
    heading_->setFontStyle({26, true, 2});
    heading_->setFontColor({1.0f, 0.86f, 0.5f, 1});
    body_ = createChild<engine::Label>("Body");
    body_->setRect({{24, 64}, {PANEL_W - 48, PANEL_H - 80}});
    body_->setAutowrap(true);
    body_->setFontStyle({17, false, 1});
    body_->setFontColor({0.94f, 0.91f, 0.84f, 1});
}

void InfoPanel::doSceneReady() {
    heading_->setText(engine::tr(headingKey_));
    // An empty bodyKey_ leaves the body label without text, so a panel can be just the frame and
    // its heading. The heading key has no such test and is looked up even when empty.
    if (!bodyKey_.empty()) body_->setText(engine::tr(bodyKey_));
}

}  // namespace game
