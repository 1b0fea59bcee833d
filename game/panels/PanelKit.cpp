/*
 * Creates ready-styled controls for the menu panels: each builder makes a child under the given
 * parent, sets its rectangle and look, and returns it for the caller to adjust further. Labels,
 * pictures and the like let the pointer through, while boxes and backdrops stop it. The class
 * keeps no state of its own; the one shared object it touches is the SignalManager, where
 * enableOrRefuse() registers and removes tooltips.
 */
#include "game/panels/PanelKit.h"

#include "game/globals/SignalManager.h"

#include "engine/core/Translation.h"
#include "engine/ui/ColorRect.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TextureRect.h"

#include <algorithm>
#include <utility>

namespace game {

// Three fifths of the size, but at least 9: 18 gives 54 / 5 = 10, and 13 gives 7, raised to 9.
// Multiplying first matters, because 3 / 5 alone is 0 in integers.
int PanelKit::smallestFor(int fontSize) { return std::max(9, fontSize * 3 / 5); }

engine::Label* PanelKit::label(engine::Node* parent, std::string name, engine::Rect2 rect, int fontSize,
                               engine::HAlign align, bool bold) {
    auto* l = parent->createChild<engine::Label>(std::move(name));
    l->setRect(rect);
    l->setFontStyle({fontSize, bold, 1});
    // A longer language's text is drawn smaller inside the box rather than past it.
    l->setShrinkToFit(smallestFor(fontSize));
    l->setFontColor(TEXT);
    l->setHorizontalAlignment(align);
    l->setVerticalAlignment(engine::VAlign::CENTER);
    l->setMouseFilter(engine::MouseFilter::IGNORE);
    return l;
}

JEXButton* PanelKit::button(engine::Node* parent, std::string sceneName, std::string buttonName, engine::Rect2 rect,
                            int fontSize) {
    auto* b = parent->createChild<JEXButton>(std::move(sceneName), std::move(buttonName));
    b->setRect(rect);
    // A button may have no label; the font size is then skipped.
    if (engine::Label* l = b->getLabel()) l->setFontSize(fontSize);
    return b;
}

engine::Panel* PanelKit::box(engine::Node* parent, std::string name, engine::Rect2 rect) {
    auto* p = parent->createChild<engine::Panel>(std::move(name));
    p->setRect(rect);
    // Nearly opaque: the screen behind must not show through the text.
    p->setBackgroundColor({0.12f, 0.11f, 0.10f, 0.98f});
    // Stops the pointer by default. A box that is mere decoration has to be set to IGNORE by its
    // caller, as PortraitPanel does with its frames.
    p->setMouseFilter(engine::MouseFilter::STOP);
    return p;
}

// Call it again whenever the condition changes. Enabling the button, or giving no reason, removes
// the tooltip, so an outdated reason does not stay behind. A null button is ignored.
void PanelKit::enableOrRefuse(JEXButton* button, bool enabled, std::string_view reasonKey) {
    if (button == nullptr) return;
    button->set_btn_enabled(enabled);
    SignalManager& signals = SignalManager::get();
    if (enabled || reasonKey.empty())
        signals.removeToolTip(button);
    else
        signals.register_tooltip(button, button->getText(), engine::tr(reasonKey));
}

engine::ColorRect* PanelKit::backdrop(engine::Node* parent, float alpha) {
    auto* c = parent->createChild<engine::ColorRect>("Backdrop", engine::Color{0, 0, 0, alpha});
    // The rectangle is relative to the parent, so it covers the 1280 x 720 stage just when the
    // parent stands at the stage's origin.
    c->setRect({{0, 0}, {1280, 720}});
    c->setMouseFilter(engine::MouseFilter::STOP);
    return c;
}

engine::TextureRect* PanelKit::picture(engine::Node* parent, std::string name, engine::Rect2 rect,
                                       std::string_view path) {
    auto* t = parent->createChild<engine::TextureRect>(std::move(name));
    t->setRect(rect);
    t->setStretchMode(engine::StretchMode::KEEP_ASPECT_CENTERED);
    t->setMouseFilter(engine::MouseFilter::IGNORE);
    // An empty path leaves the picture without a texture, for the caller to set later.
    if (!path.empty()) t->setTexturePath(path);
    return t;
}

engine::Slider* PanelKit::slider(engine::Node* parent, std::string name, engine::Rect2 rect, double lo, double hi,
                                 double step) {
    auto* s = parent->createChild<engine::Slider>(std::move(name));
    s->setRect(rect);
    s->setMin(lo);
    s->setMax(hi);
    s->setStep(step);
    return s;
}

std::string PanelKit::onOff(bool on) { return engine::tr(on ? "ON" : "OFF"); }

// Names and image files count from 1 while the array counts from 0. Each picture is 84 wide, so a
// step of 90 leaves gaps of 6 and puts "Difficulty3" 180 to the right of the first.
PanelKit::DifficultyPictures PanelKit::difficultyPictures(engine::Node* parent, engine::Vec2 first, float step) {
    DifficultyPictures pictures{};
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        const std::string n = std::to_string(i + 1);
        pictures[i] = picture(parent, "Difficulty" + n, {{first.x + step * static_cast<float>(i), first.y}, {84, 56}},
                              "graphics/ui/icons/icon_difficulty_" + n + ".png");
    }
    return pictures;
}

// The level counts from 1: level 3 lights index 2 and leaves the rest at a quarter of their
// opacity. A level outside 1 to 8 dims the whole row. The pointers are used unchecked, so pass a
// row filled by difficultyPictures().
void PanelKit::lightDifficulty(const DifficultyPictures& pictures, int level) {
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        const bool chosen = static_cast<int>(i) + 1 == level;
        pictures[i]->setModulate({1, 1, 1, chosen ? 1.0f : 0.25f});
    }
}

}  // namespace game
