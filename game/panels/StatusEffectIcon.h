#pragma once

// One icon of a fighter's status row: the effect's picture, a cooldown ring that fills as the
// effect runs down, its name, a sheen while a self-cast effect is new, and a tooltip with the
// name and a description whose numbers come from the effect. (The record it shows is the
// StatusEffect struct, hence the icon's own name.)
//
// Elements: "Icon" with "CooldownProgress", "StatusEffectLabel" and "Sheen" (animation "sheen").

#include "game/tomes/StatusEffect.h"

#include "engine/ui/Control.h"

#include <string>
#include <string_view>

namespace engine {
class AnimatedSprite;
class Label;
class TextureProgressBar;
class TextureRect;
}  // namespace engine

namespace game {

class StatusEffectIcon : public engine::Control {
public:
    static constexpr std::string_view ICON_FOLDER = "graphics/ui/icons/status_effects/";
    static constexpr std::string_view RING_PICTURE = "graphics/ui/icons/status_effects/cooldown_ring.png";
    static constexpr std::string_view SHEEN_SHEET = "graphics/ui/icons/status_effects/sheen.png";
    static constexpr int SHEEN_FRAMES = 8;
    static constexpr float ICON_SIZE = 36;
    static constexpr float SLOT_WIDTH = 42;
    static constexpr float SLOT_HEIGHT = 62;
    static constexpr float LABEL_WIDTH = 2 * SLOT_WIDTH;
    // An effect of this length lasts the whole battle and never counts down.
    static constexpr std::int64_t LASTING = 100;

    // The shown name and the tooltip's description of an effect.
    struct Texts {
        std::string name;
        std::string description;
    };

    explicit StatusEffectIcon(std::string name = "StatusEffect");
    ~StatusEffectIcon() override;

    void setStatusEffectSprite(const StatusEffect& statusEffect);
    // Neighbouring names take turns on two lines, so each may be twice as wide as its icon.
    void setLabelLine(int line);

    [[nodiscard]] static Texts texts(const StatusEffect& statusEffect);
    [[nodiscard]] static std::string iconPicture(std::string_view statusEffectType);

    // The kind shown, empty before the first fill.
    [[nodiscard]] const std::string& shownType() const { return shownType_; }
    [[nodiscard]] engine::TextureRect* getIcon() const { return icon_; }
    [[nodiscard]] engine::TextureProgressBar* getCooldownProgress() const { return ring_; }
    [[nodiscard]] engine::Label* getLabel() const { return label_; }
    [[nodiscard]] engine::AnimatedSprite* getSheen() const { return sheen_; }

private:
    engine::TextureRect* icon_ = nullptr;
    engine::TextureProgressBar* ring_ = nullptr;
    engine::Label* label_ = nullptr;
    engine::AnimatedSprite* sheen_ = nullptr;
    std::string shownType_;
};

}  // namespace game
