#pragma once

// The small framed icon of a talent, skill, class or species that the species and class pages
// line up under their texts: a picture, a frame tinted by kind, a mark for a drawback and a
// golden glow for a skill.

#include "engine/ui/Control.h"

#include <string_view>

namespace engine {
class ColorRect;
class Panel;
class TextureRect;
}  // namespace engine

namespace game {

class SkillTalentIcon : public engine::Control {
public:
    static constexpr std::string_view GROUP = "SkillTalentIcon";

    explicit SkillTalentIcon(std::string name = "SkillTalentIcon");

    void setIcon(std::string_view path, bool isVirtue = true, bool isSkill = false);
    void setIconBorderColor(bool isVirtue, bool isSkill = false);

    [[nodiscard]] engine::TextureRect* getIcon() const { return icon_; }
    [[nodiscard]] engine::Panel* getBorder() const { return border_; }
    [[nodiscard]] engine::ColorRect* getNegative() const { return negative_; }
    [[nodiscard]] engine::ColorRect* getGoldenGlow() const { return glow_; }

private:
    engine::ColorRect* glow_ = nullptr;
    engine::TextureRect* icon_ = nullptr;
    engine::ColorRect* negative_ = nullptr;
    engine::Panel* border_ = nullptr;
};

}  // namespace game
