#pragma once

// The splat of a status effect that strikes a fighter (its name, and the damage it does) or of
// a change of the fighter's spirit (inspired, calm, stressed). One per side on the arena, bound
// like the damage splat, whose placement and showing it shares.
//
// Elements besides the damage splat's (which stay hidden here): "SpriteSheetFX" (the flash of
// an inspired or stressed spirit, animations "FX5" and "FX6"), "SpiritSprite", "StatusText",
// "StatusText2", and the animations "StatusAnim", "SpiritInspiredAnim", "SpiritStressedAnim"
// and "SpiritCalmAnim".

#include "game/misc/DamageSplat.h"

#include <string>
#include <string_view>

namespace game {

class SpriteSheetFX;

class StatusSplat : public DamageSplat {
public:
    static constexpr std::string_view STATUS_ANIM = "StatusAnim";
    // The flash plays slower than on the effects layer, so the words stay up a while.
    static constexpr float FX_SPEED = 0.4f;

    enum class SpiritKind { INSPIRED, CALM, STRESSED };
    // How a spirit kind shows: text colour, flash (0: none), animation, picture and text key.
    struct SpiritLook {
        std::string_view color;
        int effect;
        std::string_view animation;
        std::string_view picture;
        std::string_view textKey;
    };

    explicit StatusSplat(std::string name = "StatusSplat");
    ~StatusSplat() override;

    // --- state ---
    std::string statusTextColor = "#ffffff";
    std::string statusString;
    double tempSpiritAmt = 0;
    double currentSpiritValue = 0;
    double maxSpiritValue = 0;
    bool isCalm = false;
    std::string animName = std::string(STATUS_ANIM);
    double statusAmt = 0;

    void doStatusSplat(std::string_view statusEffect, double amt = 0, std::string_view extraText = "");
    void doSpiritSplat(double tsa, double csv, double msv, std::string_view forceCondition = "");

    // Which splat a spirit change shows: a gain inspires above 0, a loss stresses below it,
    // the rest is calm; "INSPIRED" or "STRESSED" may force the reading.
    [[nodiscard]] static SpiritKind spiritKind(double tsa, double csv, std::string_view forceCondition);
    [[nodiscard]] static const SpiritLook& spiritLook(SpiritKind kind);
    // The text key of a spirit splat: the "_MAX" form once the spirit stands at its end.
    [[nodiscard]] static std::string spiritTextKey(SpiritKind kind, double csv, double msv);
    // "-12 damage", or empty for no damage.
    [[nodiscard]] static std::string damageLine(double amt);

    [[nodiscard]] engine::Label* getStatusText() const { return statusText_; }
    [[nodiscard]] engine::Label* getStatusText2() const { return statusText2_; }
    [[nodiscard]] engine::TextureRect* getSpiritSprite() const { return spiritSprite_; }
    [[nodiscard]] SpriteSheetFX* getSpriteSheetFX() const { return spriteSheetFX_; }

private:
    void addStatusAnimations();
    void hideFX();
    void showStatus(const std::string& picture);

    SpriteSheetFX* spriteSheetFX_ = nullptr;
    engine::TextureRect* spiritSprite_ = nullptr;
    engine::Label* statusText_ = nullptr;
    engine::Label* statusText2_ = nullptr;
};

}  // namespace game
