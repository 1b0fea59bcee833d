#pragma once

// A five-area body diagram (head, torso, arms, legs, shield) tinted by how much of each area's
// armour is left: white when whole, through yellow and orange to red; an area with no armour
// left is hidden. An area is redrawn only when its armour changed.

#include "engine/ui/Control.h"

#include <array>
#include <memory>
#include <optional>

namespace engine {
class TextureRect;
}

namespace game {

class GladiatorObject;

class ArmourAreas : public engine::Control {
public:
    static constexpr int AREA_COUNT = 5;
    // Head, torso, arms, legs, shield.
    static constexpr std::array<const char*, AREA_COUNT> AREA_NODES{"ArmourAreaHead", "ArmourAreaTorso", "ArmourAreaArms",
                                                                    "ArmourAreaLegs", "ArmourAreaShield"};
    static constexpr double UNSEEN = -1000;

    ArmourAreas();

    std::shared_ptr<GladiatorObject> myGladiatorObject;
    std::array<double, AREA_COUNT> lastSeen{UNSEEN, UNSEEN, UNSEEN, UNSEEN, UNSEEN};
    bool barReady = false;

    void initBar(std::shared_ptr<GladiatorObject> gObject);
    void updateAreas();
    // The tint for a whole percentage of an area's armour; none at 0 (the tint stays).
    [[nodiscard]] static std::optional<engine::Color> tintFor(int percent);

    [[nodiscard]] engine::TextureRect* getArea(int index) const { return areas_[static_cast<std::size_t>(index)]; }

    void process(double delta) override;

private:
    std::array<engine::TextureRect*, AREA_COUNT> areas_{};
};

}  // namespace game
