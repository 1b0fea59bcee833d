/*
 * Builds a framed picture from four fixed layers and switches their look by two flags. setIcon
 * changes the picture and passes the flags on to setIconBorderColor, which alone decides the frame
 * colour, the red tint and the glow.
 */
#include "game/panels/SkillTalentIcon.h"

#include "engine/ui/ColorRect.h"
#include "engine/ui/Panel.h"
#include "engine/ui/TextureRect.h"

#include <string>

namespace game {

namespace {
constexpr engine::Color YELLOW{1.0f, 0.86f, 0.2f, 1};
constexpr engine::Color CORNFLOWER{0.39f, 0.58f, 0.93f, 1};
constexpr engine::Color RED{0.85f, 0.1f, 0.1f, 1};
}  // namespace

SkillTalentIcon::SkillTalentIcon(std::string name) : engine::Control(std::move(name)) {
    setSize({64, 64});
    setMouseFilter(engine::MouseFilter::IGNORE);
    addToGroup(std::string(GROUP));
    glow_ = createChild<engine::ColorRect>("IconGoldenGlow", engine::Color{1.0f, 0.8f, 0.25f, 0.45f});
    // The glow reaches 5 beyond the 64 frame on each side, hence 74. The picture and the tint are
    // inset by 4, hence 56.
    glow_->setRect({{-5, -5}, {74, 74}});
    icon_ = createChild<engine::TextureRect>("Icon");
    icon_->setRect({{4, 4}, {56, 56}});
    icon_->setStretchMode(engine::StretchMode::KEEP_ASPECT_CENTERED);
    negative_ = createChild<engine::ColorRect>("IconNegative", engine::Color{0.6f, 0.0f, 0.0f, 0.35f});
    negative_->setRect({{4, 4}, {56, 56}});
    border_ = createChild<engine::Panel>("IconBorder");
    border_->setRect({{0, 0}, {64, 64}});
    // A fully transparent background, so that the frame does not cover the picture.
    border_->setBackgroundColor({0, 0, 0, 0});
    for (engine::Control* c : {static_cast<engine::Control*>(glow_), static_cast<engine::Control*>(icon_),
                               static_cast<engine::Control*>(negative_), static_cast<engine::Control*>(border_)})
        c->setMouseFilter(engine::MouseFilter::IGNORE);
    // Starts as a plain virtue, which hides the tint and the glow until setIcon says otherwise.
    setIconBorderColor(true);
}

void SkillTalentIcon::setIcon(std::string_view path, bool isVirtue, bool isSkill) {
    icon_->setTexturePath(path);
    setIconBorderColor(isVirtue, isSkill);
}

// The skill flag wins for the frame colour but does not cancel the tint: a skill that is not a
// virtue gets a yellow frame, the glow and the red tint together.
void SkillTalentIcon::setIconBorderColor(bool isVirtue, bool isSkill) {
    negative_->setVisible(!isVirtue);
    glow_->setVisible(isSkill);
    border_->setBorder(isSkill ? YELLOW : (isVirtue ? CORNFLOWER : RED), 3);
}

}  // namespace game
