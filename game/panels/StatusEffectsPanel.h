#pragma once

// The row of up to ten status-effect icons in a fighter panel, one for each effect the bound
// record bears, in the order they were added. It redraws on every status-effect change of any
// fighter (the change names none). Slots "StatusEffect0" to "StatusEffect9".

#include "engine/ui/Control.h"

#include <array>
#include <memory>

namespace game {

class GladiatorObject;
class StatusEffectIcon;

class StatusEffectsPanel : public engine::Control {
public:
    static constexpr std::size_t SLOTS = 10;

    StatusEffectsPanel();
    ~StatusEffectsPanel() override;

    std::shared_ptr<GladiatorObject> myGladiatorObject;

    void setupStatusEffects(std::shared_ptr<GladiatorObject> gObj);
    void updateStatusEffects();
    // Right to left on a right-hand panel.
    void setMirrored(bool mirrored);

    [[nodiscard]] StatusEffectIcon* getSlot(std::size_t index) const;
    // How many slots show.
    [[nodiscard]] std::size_t shownCount() const;

    void ready() override;

private:
    std::array<StatusEffectIcon*, SLOTS> slots_{};
};

}  // namespace game
