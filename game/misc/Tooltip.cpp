/*
 * Keeps one parchment panel and one text label alive for good, and only rewrites, resizes, shows
 * or hides them. The toggleToolTip signal, connected from enterTree to exitTree, drives
 * onToggleToolTip, which sets the text, picks one of two sizes, moves the tooltip to fit and then
 * shows or hides it. A press of the left mouse button hides it as well. The public showing flag
 * changes together with the visibility in showToolTip and hideToolTip.
 */
#include "game/misc/Tooltip.h"

#include "game/globals/GlobalVars.h"
#include "game/globals/SettingsData.h"
#include "game/globals/SignalManager.h"

#include "engine/core/Utf8.h"
#include "engine/ui/Fonts.h"
#include "engine/ui/NinePatchRect.h"
#include "engine/ui/RichTextLabel.h"

namespace game {

Tooltip::Tooltip() : engine::Control("Tooltip") {
    // The parchment grows upward from the tooltip's own point (its bottom line); the point
    // moves with the parchment's size so all of it stays on the stage.
    setPosition({STAGE_WIDTH - MARGIN - WIDTH, STAGE_HEIGHT - MARGIN - (SHORT_Y + SHORT_HEIGHT)});
    setMouseFilter(engine::MouseFilter::IGNORE);
    setProcessInput(true);
    parchment_ = createChild<engine::NinePatchRect>("NinePatchParchmentPanel");
    parchment_->setTexturePath("graphics/ui/panels/parchment_panel.png");
    parchment_->setPatchMargins(16, 16, 16, 16);
    parchment_->setMouseFilter(engine::MouseFilter::IGNORE);
    text_ = createChild<engine::RichTextLabel>("RichTextLabel");
    text_->setMouseFilter(engine::MouseFilter::IGNORE);
    // A thin dark rim keeps the coloured header and figures legible on the light parchment.
    engine::FontStyle style;
    style.size = 17;
    style.outline = 1;
    text_->setFontStyle(style);
    text_->setOutlineColor({0.16f, 0.1f, 0.04f, 0.9f});
    text_->setDefaultColor({0.18f, 0.12f, 0.06f, 1});
    hide();
}

Tooltip::~Tooltip() = default;

void Tooltip::enterTree() {
    engine::Control::enterTree();
    toggle_ = SignalManager::get().toggleToolTip.connect(
        tracker(), [this](bool show, engine::Node* node, std::string header, std::string main) {
            onToggleToolTip(show, node, header, main);
        });
    // Each entry into the tree starts hidden with showing reset, whatever state the tooltip left
    // in.
    hideToolTip();
}

void Tooltip::exitTree() { toggle_.disconnect(); }

bool Tooltip::input(const engine::InputEvent& event) {
    if (event.type == engine::InputEventType::MOUSE_BUTTON && event.pressed && event.button == 1) hideToolTip();
    return false;
}

void Tooltip::onToggleToolTip(bool do_show, engine::Node* /*node*/, const std::string& tooltipHeader,
                              const std::string& tooltipMain) {
    const GlobalVars& gv = GlobalVars::get();
    text_->setText("[color=" + gv.lightBlueHex + "]" + tooltipHeader + "[/color]\n" + tooltipMain);
    const SettingsData& settings = gv.settings();
    // The length counts characters, not bytes, and leaves the header out. A main text of exactly
    // 200 characters still gets the short parchment.
    const bool tall = settings.extraHitChanceInfo && engine::utf8::length(tooltipMain) > LONG_TEXT;
    const float height = tall ? TALL_HEIGHT : SHORT_HEIGHT;
    const float top = tall ? TALL_Y : SHORT_Y;
    parchment_->setRect({{0, top}, {WIDTH, height}});
    // The parchment's bottom edge lands on 712 in both sizes. Short: -148 + 217 = 69, so y is 643
    // and the panel spans 495 to 712. Tall: -470 + 540 = 70, so y is 642 and it spans 172 to 712.
    setPosition({getPosition().x, STAGE_HEIGHT - MARGIN - (top + height)});
    text_->setRect({{14, top + 10}, {WIDTH - 28, height - 10}});
    if (do_show)
        showToolTip();
    else
        hideToolTip();
}

void Tooltip::showToolTip() {
    showing = true;
    show();
}

void Tooltip::hideToolTip() {
    showing = false;
    hide();
}

}  // namespace game
