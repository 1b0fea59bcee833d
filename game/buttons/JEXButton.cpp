/*
 * Builds the parts of a button as child nodes, reacts to pointer events and paints the face behind
 * the parts. The buttonDown signal and a release judged as a tap in guiInput both lead to the
 * virtual _on_JEXButton_pressed, where press_immune absorbs a second call until process has
 * counted it down. Changes of caption, icon or size all end in layoutParts, which places the parts
 * afresh from the current size and icon visibility. Showing the button or changing its visible
 * caption stamps arrivedAt_, and guiInput swallows presses while that stamp is fresh. Highlight
 * and sparkle share one tween, so starting or hiding either ends the pulse of the other.
 */
#include "game/buttons/JEXButton.h"

#include "engine/core/SceneTree.h"
#include "engine/core/Tween.h"
#include "engine/render/Canvas.h"
#include "engine/ui/ColorRect.h"
#include "engine/ui/Cursors.h"
#include "engine/ui/Gui.h"
#include "engine/ui/Label.h"
#include "engine/ui/TextureRect.h"

#include <algorithm>

namespace game {

namespace {

constexpr engine::Color WHITE{1, 1, 1, 1};
constexpr engine::Color DISABLED_ICON{0.2f, 0.2f, 0.2f, 1};
// A disabled button keeps a legible, dimmed caption: it says what it would do.
constexpr engine::Color DISABLED_CAPTION{0.72f, 0.68f, 0.6f, 1};
constexpr engine::Color BATTLE_DISABLED_CAPTION{1, 0.15f, 0.15f, 1};
constexpr double SHEEN_TIME = 0.45;
constexpr double MARK_PULSE = 0.6;

void setPointerCursor() { engine::Cursors::get().setShape(engine::CursorShape::ARROW); }
void setHandCursor() { engine::Cursors::get().setShape(engine::CursorShape::POINTING_HAND); }

}  // namespace

// The base is initialised first, so buttonName_ is still intact when it serves as the node name,
// and is moved into the member only afterwards.
JEXButton::JEXButton(std::string sceneName_, std::string buttonName_, bType type, std::string nodeName)
    : engine::BaseButton(nodeName.empty() ? buttonName_ : std::move(nodeName)),
      buttonName(std::move(buttonName_)),
      sceneName(std::move(sceneName_)),
      buttonType(type) {
    addToGroup(GROUP);
    // Without processing, press_immune would never count down and the base press reaction would
    // work only once.
    setProcess(true);
    setSize({220, 48});

    // The parts all ignore the mouse, so that pointer events reach the button itself and not a
    // child lying over it.
    auto icon = std::make_unique<engine::TextureRect>("bIcon");
    icon->setMouseFilter(engine::MouseFilter::IGNORE);
    icon->setStretchMode(engine::StretchMode::KEEP_ASPECT_CENTERED);
    icon->hide();
    icon_ = addChild(std::move(icon));

    auto label = std::make_unique<engine::Label>("Label");
    label->setMouseFilter(engine::MouseFilter::IGNORE);
    label->setHorizontalAlignment(engine::HAlign::CENTER);
    label->setVerticalAlignment(engine::VAlign::CENTER);
    label->setFontStyle({20, true, 2});
    label->setFontColor(WHITE);
    // A caption longer than its button (a longer language's word) is drawn smaller, never cut.
    if (buttonType == bType::RECTANGLE) label->setShrinkToFit(SMALLEST_CAPTION);
    label_ = addChild(std::move(label));

    // A light band that sweeps across on hover.
    auto sheen = std::make_unique<engine::ColorRect>("AnimatedSprite", engine::Color{1, 1, 1, 0.18f});
    sheen->setMouseFilter(engine::MouseFilter::IGNORE);
    sheen->hide();
    sheen_ = addChild(std::move(sheen));

    auto highlight = std::make_unique<engine::ColorRect>("Highlight", engine::Color{1.0f, 0.85f, 0.35f, 0.35f});
    highlight->setMouseFilter(engine::MouseFilter::IGNORE);
    highlight->hide();
    highlight_ = addChild(std::move(highlight));

    auto sparkle = std::make_unique<engine::ColorRect>("Sparkle", engine::Color{1, 1, 0.8f, 0.3f});
    sparkle->setMouseFilter(engine::MouseFilter::IGNORE);
    sparkle->hide();
    sparkle_ = addChild(std::move(sparkle));

    if (buttonType == bType::INVISIBLE) {
        // A clickable area without looks.
        removeChild(sheen_).reset();
        // The node is destroyed by the line above, so the pointer must be null for the checks in
        // ready and playSheen.
        sheen_ = nullptr;
    }

    buttonDown.connect(tracker(), [this] { _on_JEXButton_button_down(); });
    mouseEntered.connect(tracker(), [this] { _on_JEXButton_mouse_entered(); });
    mouseExited.connect(tracker(), [this] { _on_JEXButton_mouse_exited(); });
    layoutParts();
}

JEXButton::~JEXButton() = default;

// The marks are cleared before the hook and again after it, so a highlight or sparkle that
// setupButtonExtras turns on for a round button does not survive the start. A selection mark set
// there on a rectangular or square button does, because showHighlight leaves those shapes alone.
void JEXButton::ready() {
    if (buttonType != bType::INVISIBLE && sheen_ != nullptr) {
        sheen_->hide();
        sheenPlaying_ = false;
    }
    showSelected(false);
    showHighlight(false);
    setupButtonExtras();
    showSparkle(false);
    showHighlight(false);
}

// An override in a derived class has to call this one, or the immunity set by a press stays in
// force.
void JEXButton::process(double /*delta*/) {
    // Counted in rendered frames: one step of the tree is one frame.
    if (press_immune > 0) --press_immune;
}

void JEXButton::set_btn_visible(bool isVisible) { setVisible(isVisible); }

// The disabled state applies to every shape, but an INVISIBLE button returns before any tinting.
// Both branches write the icon's modulate, so a caller that wants its own tint must set it after
// this call.
void JEXButton::set_btn_enabled(bool isEnabled, bool isBattleButton, bool /*_isDungeonButton*/) {
    setDisabled(!isEnabled);
    if (isDisabled()) setPointerCursor();
    if (buttonType == bType::INVISIBLE) return;
    if (isDisabled()) {
        icon_->setModulate(DISABLED_ICON);
        label_->setModulate(isBattleButton ? BATTLE_DISABLED_CAPTION : DISABLED_CAPTION);
        return;
    }
    setHandCursor();
    icon_->setModulate(WHITE);
    label_->setModulate(WHITE);
}

// A killed pulse can leave its mark half transparent, so both marks go back to full opacity and
// the next one shown does not inherit a faded look.
void JEXButton::stopMarkAnimation() {
    if (markTween_) markTween_->kill();
    markTween_.reset();
    markAnimating_ = false;
    if (highlight_ != nullptr) highlight_->setModulate(WHITE);
    if (sparkle_ != nullptr) sparkle_->setModulate(WHITE);
}

// Visibility is set for the given mark alone, while the pulse of whichever mark was running is
// stopped. Stopping has to come before the new tween is stored, since it resets markTween_.
void JEXButton::showMark(engine::ColorRect* mark, bool doShow, float fromAlpha) {
    mark->setVisible(doShow);
    stopMarkAnimation();
    if (!doShow) return;
    markAnimating_ = true;
    markTween_ = createTween();
    markTween_->tweenValue<float>([mark](float a) { mark->setModulate({1, 1, 1, a}); }, fromAlpha, 1.0f, MARK_PULSE);
}

void JEXButton::showSparkle(bool doShow) {
    if (buttonType != bType::ROUND) return;
    showMark(sparkle_, doShow, 0.3f);
}

void JEXButton::showHighlight(bool doShow) {
    if (buttonType != bType::ROUND) return;
    showMark(highlight_, doShow, 0.4f);
}

// Selection uses the same highlight_ node that showHighlight pulses on round buttons; the shape
// checks keep the two uses apart.
void JEXButton::showSelected(bool doShow) {
    if (buttonType != bType::RECTANGLE && buttonType != bType::SQUARE) return;
    if (highlight_ != nullptr) highlight_->setVisible(doShow);
}

void JEXButton::setText(std::string text) {
    // The comparison must precede the move below. Setting the same caption again does not restart
    // the settling time, so a screen may refresh its texts repeatedly without making the button
    // deaf to presses.
    if (text != label_->getText() && isVisibleInTree()) markArrival();
    label_->setText(std::move(text));
    layoutParts();
}

void JEXButton::visibilityChanged() {
    engine::BaseButton::visibilityChanged();
    if (isVisible()) markArrival();
}

// Outside a tree there is no clock, so the stamp keeps its old value; the initial -1.0e9 lies so
// far back that it counts as long settled.
void JEXButton::markArrival() {
    if (const engine::SceneTree* tree = getTree()) arrivedAt_ = tree->getTime();
}

bool JEXButton::isSettling() const {
    const engine::SceneTree* tree = getTree();
    return tree != nullptr && tree->getTime() - arrivedAt_ < engine::Gui::DOUBLE_CLICK_SECONDS;
}

const std::string& JEXButton::getText() const { return label_->getText(); }

// Each path changes the icon's visibility before layoutParts, which reads it to decide whether the
// caption must make room. An empty path removes the icon and gives the caption the full width.
void JEXButton::setIconPath(std::string_view path) {
    if (path.empty()) {
        icon_->hide();
        layoutParts();
        return;
    }
    icon_->setTexturePath(path);
    icon_->show();
    layoutParts();
}

void JEXButton::_on_JEXButton_pressed() {
    if (press_immune > 0) return;
    // Ten steps of process must pass before another call gets through, so the release of a quick
    // tap does not repeat the reaction to its button-down.
    press_immune = 10;
    setPointerCursor();
}

void JEXButton::_on_JEXButton_button_down() { _on_JEXButton_pressed(); }

void JEXButton::playSheen() {
    if (sheen_ == nullptr) return;
    // Entering again during a sweep restarts it; the old tween is killed first so that two do not
    // move the same band.
    if (sheenTween_) sheenTween_->kill();
    const engine::Vec2 size = getSize();
    // The band is 18% of the width but at least 12 pixels: 39.6 for a width of 220, and 12 for a
    // width of 50, where 18% would give 9.
    const float band = std::max(12.0f, size.x * 0.18f);
    sheen_->setSize({band, size.y});
    sheen_->setPosition({-band, 0});
    sheen_->show();
    sheenPlaying_ = true;
    sheenTween_ = createTween();
    engine::ColorRect* sheen = sheen_;
    // The sweep ends at size.x - band, so the band's right edge stops at the button's edge: for a
    // width of 220 it runs from 0 to 180.4.
    sheenTween_->tweenValue<float>([sheen](float x) { sheen->setPosition({x, 0}); }, 0.0f, size.x - band, SHEEN_TIME);
    // At its end the sheen goes back to its first frame and stops.
    sheenTween_->tweenCallback([this] {
        sheen_->hide();
        sheenPlaying_ = false;
    });
}

void JEXButton::_on_JEXButton_mouse_entered() {
    if (isDisabled()) return;
    setHandCursor();
    if (buttonType != bType::INVISIBLE) playSheen();
}

void JEXButton::_on_JEXButton_mouse_exited() { setPointerCursor(); }

// Applies the settling check and the tap test, then hands the event to the base class, also when
// the button is disabled.
bool JEXButton::guiInput(const engine::InputEvent& event) {
    const bool isPointer = (event.type == engine::InputEventType::MOUSE_BUTTON && event.button == 1) ||
                           event.type == engine::InputEventType::TOUCH;
    // The press goes nowhere, and does not fall through to what lies beneath.
    if (isPointer && event.pressed && isSettling()) return true;
    if (isPointer && !isDisabled()) {
        if (event.pressed) {
            pressdown_position = event.position;
        } else if (event.position.distanceTo(pressdown_position) <= static_cast<float>(press_threshold)) {
            _on_JEXButton_pressed();
        }
    }
    return engine::BaseButton::guiInput(event);
}

void JEXButton::draw(engine::Canvas& canvas) {
    if (buttonType == bType::INVISIBLE) return;
    const engine::Vec2 size = getSize();
    engine::Color face = face_;
    // Only the colour channels are scaled, never alpha: the default red of 0.30 becomes 0.39 on
    // hover, 0.225 when pressed and 0.12 when disabled.
    switch (getDrawMode()) {
        case engine::DrawMode::HOVER:
        case engine::DrawMode::HOVER_PRESSED: face = {face.r * 1.3f, face.g * 1.3f, face.b * 1.3f, face.a}; break;
        case engine::DrawMode::PRESSED: face = {face.r * 0.75f, face.g * 0.75f, face.b * 0.75f, face.a}; break;
        // A disabled button hides its caption, so it reads as a sunken, unlit slot of the
        // same colour rather than as a blank box.
        case engine::DrawMode::DISABLED: face = {face.r * 0.4f, face.g * 0.4f, face.b * 0.4f, face.a}; break;
        case engine::DrawMode::NORMAL: break;
    }
    const bool unlit = getDrawMode() == engine::DrawMode::DISABLED;
    const engine::Color rim = unlit ? engine::Color{0.36f, 0.29f, 0.18f, 1} : engine::Color{0.85f, 0.68f, 0.38f, 1};
    if (buttonType == bType::ROUND) {
        const engine::Vec2 centre{size.x / 2, size.y / 2};
        const float radius = std::min(size.x, size.y) / 2;
        canvas.drawCircle(centre, radius, rim);
        // The smaller disc covers all but the outer 3 pixels of the first, which leaves the rim as
        // a ring.
        canvas.drawCircle(centre, radius - 3, face);
        return;
    }
    canvas.drawRect({{0, 0}, size}, face);
    // An inner shadow along the top edge sinks the unlit slot into the panel.
    if (unlit) canvas.drawRect({{2, 2}, {size.x - 4, std::min(6.0f, size.y / 4)}}, {0, 0, 0, 0.35f});
    // The outline comes last so that neither the face nor the shadow covers it.
    canvas.drawRect({{0, 0}, size}, rim, false, 2.0f);
}

void JEXButton::sizeChanged() { layoutParts(); }

namespace {

// How wide the caption's longest line and longest word are at a given size.
struct CaptionWidths {
    float line = 0;
    float word = 0;
};

// Measures at the given size without touching the label's own style. Lines split at newlines and
// words at spaces, so "Back to\nmenu" gives the wider of "Back to" and "menu" as line, and the
// widest of "Back", "to" and "menu" as word.
CaptionWidths captionWidths(const engine::Label& label, int size) {
    engine::FontStyle style = label.getFontStyle();
    style.size = size;
    auto& fonts = engine::Fonts::get();
    CaptionWidths w;
    const std::string& text = label.getText();
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        const std::string line = text.substr(start, end - start);
        w.line = std::max(w.line, static_cast<float>(fonts.measure(line, style).w));
        std::size_t ws = 0;
        while (ws < line.size()) {
            std::size_t we = line.find(' ', ws);
            if (we == std::string::npos) we = line.size();
            w.word = std::max(w.word, static_cast<float>(fonts.measure(line.substr(ws, we - ws), style).w));
            ws = we + 1;
        }
        // Stepping past the newline also ends the loop: after the last line, end equals
        // text.size() and start exceeds it. An empty text makes one pass and yields zero-length
        // pieces.
        start = end + 1;
    }
    return w;
}

}  // namespace

// Places all parts for the current size. The constructor calls setSize before it creates any part,
// hence the null checks. With a left-hand icon on a 220 by 48 button, the icon takes x 6 to 46 and
// the caption gets 164 pixels starting at x 50.
void JEXButton::layoutParts() {
    const engine::Vec2 size = getSize();
    const bool iconAtLeft = icon_ != nullptr && icon_->isVisible() && buttonType != bType::ROUND &&
                            buttonType != bType::SQUARE;
    bool stacked = false;
    if (label_ != nullptr) {
        // Beside a left-hand icon the caption is centred in the room to its right, never over it.
        const float left = iconAtLeft ? size.y + 2 : 0;
        const float right = iconAtLeft ? 6 : 0;
        engine::Rect2 room{{left, 0}, {std::max(0.0f, size.x - left - right), size.y}};
        const bool rectangle = buttonType == bType::RECTANGLE && !label_->getText().empty() && room.size.x > 0;
        // Measuring is done only for rectangular buttons with a caption and some room; elsewhere
        // the widths stay zero and the rectangle flag keeps both fallbacks below from applying.
        const CaptionWidths smallest = rectangle ? captionWidths(*label_, SMALLEST_CAPTION) : CaptionWidths{};
        engine::FontStyle smallStyle = label_->getFontStyle();
        smallStyle.size = SMALLEST_CAPTION;
        const float smallLine = static_cast<float>(engine::Fonts::get().lineHeight(smallStyle));
        // A caption that does not fit beside the icon even at its smallest goes under a smaller icon.
        if (rectangle && iconAtLeft && smallest.word > room.size.x && size.y >= ICON_OVER_CAPTION + smallLine) {
            // On a 220 by 48 button with a smallest line height of 15, stacking needs 43 pixels of
            // height and so is possible; the caption room becomes 216 by 20, starting at (2, 28).
            stacked = true;
            room = {{2, ICON_OVER_CAPTION}, {std::max(0.0f, size.x - 4), size.y - ICON_OVER_CAPTION}};
        }
        label_->setRect(room);
        // Too wide for one line even at its smallest: two lines, where each word fits one and
        // the button is tall enough.
        if (rectangle && !label_->isAutowrap() && smallest.line > room.size.x + 0.5f && smallest.word <= room.size.x &&
            smallLine * 2 <= room.size.y) {
            label_->setAutowrap(true);
            label_->setRect(room);
        }
    }
    if (icon_ != nullptr) {
        // Round and square buttons show the icon over the whole face; others keep it at the left,
        // or above a caption too long to sit beside it.
        if (buttonType == bType::ROUND || buttonType == bType::SQUARE)
            icon_->setRect({{size.x * 0.15f, size.y * 0.15f}, {size.x * 0.7f, size.y * 0.7f}});
        else if (stacked)
            icon_->setRect({{(size.x - ICON_OVER_CAPTION) / 2 + 2, 2}, {ICON_OVER_CAPTION - 4, ICON_OVER_CAPTION - 4}});
        else
            icon_->setRect({{6, 4}, {size.y - 8, size.y - 8}});
    }
    // The marks reach beyond the face on every side, by 4 pixels here and 6 for the sparkle, so
    // they show as a glow around the button.
    if (highlight_ != nullptr) highlight_->setRect({{-4, -4}, {size.x + 8, size.y + 8}});
    if (sparkle_ != nullptr) sparkle_->setRect({{-6, -6}, {size.x + 12, size.y + 12}});
}

}  // namespace game
