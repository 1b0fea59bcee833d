#pragma once

// One item's artwork, large, on a slowly turning starburst in the item's rarity colour; a
// weapon turns slowly too. The shop front shows one beside the item card; the enchanting
// screen uses two.
//
// Node tree: "Starburst", "Holder" with one picture per displayable piece ("Helmet",
// "Breastplate", "Tabard", "Weapon", "MiscItem", "ShoulderGuard", "ArmGuard", "Gauntlet",
// "Cape", "ShinGuardL", "ShinGuardR", "BootL", "BootR", "ThighGuardL", "ThighGuardR", "Pants",
// "Shield").

#include "engine/ui/Control.h"

#include <array>
#include <string>
#include <string_view>

namespace engine {
class TextureRect;
}

namespace game {

class InventoryItem;

class ItemDisplay : public engine::Control {
public:
    static constexpr std::string_view NODE_NAME = "ItemDisplay";
    static constexpr std::string_view STARBURST = "graphics/ui/shop/starburst.png";
    static constexpr std::string_view MISSING = "graphics/ui/icons/missingAsset.png";
    static constexpr float SIDE = 360;
    // Degrees a frame.
    static constexpr float STARBURST_TURN = -0.05f;
    static constexpr float WEAPON_TURN = 0.2f;

    enum Slot : std::size_t {
        HELMET, BREASTPLATE, TABARD, WEAPON, MISC_ITEM, SHOULDER_GUARD, ARM_GUARD, GAUNTLET, CAPE,
        SHIN_GUARD_L, SHIN_GUARD_R, BOOT_L, BOOT_R, THIGH_GUARD_L, THIGH_GUARD_R, PANTS, SHIELD, SLOT_COUNT
    };

    ItemDisplay();

    bool active = false;
    bool rotate = false;
    std::string lastAnimation;

    void setActive(bool isActive);
    void setupItemPanel(const InventoryItem& item);
    void process(double delta) override;

    [[nodiscard]] engine::TextureRect* slot(Slot s) const { return slots_[s]; }
    [[nodiscard]] engine::TextureRect* starburst() const { return starburst_; }
    [[nodiscard]] engine::Control* holder() const { return holder_; }
    // The picture path each slot was last given ("" for a hidden slot).
    [[nodiscard]] std::string slotPath(Slot s) const;

private:
    void fill(Slot s, const InventoryItem& item, std::string path);

    engine::TextureRect* starburst_ = nullptr;
    engine::Control* holder_ = nullptr;
    std::array<engine::TextureRect*, SLOT_COUNT> slots_{};
    std::array<std::string, SLOT_COUNT> paths_{};
};

}  // namespace game
