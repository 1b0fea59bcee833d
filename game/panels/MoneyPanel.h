#pragma once

// An amount of one currency: its icon and a number. Backpack cells and the item card show a
// price with it (and store the buyer's final cost on the thing priced); the end-of-battle panel
// and the fighter panel use it as a plain amount display.
//
// Node tree: "GoldIcon", "StarIcon", "PowerOrbIcon", "StellarCrystal", "Label".

#include "engine/ui/Control.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace engine {
class Label;
class TextureRect;
}  // namespace engine

namespace game {

class InventoryItem;
class Skill;

class MoneyPanel : public engine::Control {
public:
    static constexpr std::string_view NODE_NAME = "MoneyPanel";
    static constexpr std::string_view STELLAR_CRYSTAL_ICON = "graphics/ui/icons/icon_stellar_crystal.png";

    // `size` is the panel's box; the icon takes its height, the number the rest.
    explicit MoneyPanel(engine::Vec2 size = {130, 28}, int fontSize = 18);

    std::string moneyType = "Gold";
    bool isStellarCrystal = false;

    void setMoneyType(std::string_view currency);
    // The buyer's (or, selling, the seller's) final cost of the item, shown bare and stored on it.
    void setupPanel(InventoryItem& item, bool isSelling = false);
    // A skill is priced in stars only: its gold price goes, its star and final cost are the
    // player's skill cost.
    void setupPanel(Skill& skill);
    // Shown, then the amount followed by the translated currency word.
    void setupPanelWithoutItem(std::string_view currency, std::int64_t amount);
    // The bare amount; the icon stays.
    void setCurrency(std::int64_t amount);

    [[nodiscard]] const std::string& text() const;
    [[nodiscard]] engine::TextureRect* icon(std::string_view currency) const;
    [[nodiscard]] engine::Label* label() const { return label_; }

private:
    engine::TextureRect* gold_ = nullptr;
    engine::TextureRect* star_ = nullptr;
    engine::TextureRect* orb_ = nullptr;
    engine::TextureRect* crystal_ = nullptr;
    engine::Label* label_ = nullptr;
};

}  // namespace game
