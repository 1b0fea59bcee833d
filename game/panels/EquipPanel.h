#pragma once

// The player's gladiator in his current equipment, standing before his homeland. The shop
// front shows one briefly after a purchase; the character sheet shows its own beside the
// inventory. Calling updatePanels after any equip change dresses the rig again.
//
// Node tree: "Frame" (clipped) with "HomelandBGPanel" and "RigHolder/Gladiator".

#include "engine/ui/Control.h"

#include <string>
#include <string_view>

namespace engine {
class Panel;
}

namespace game {

class Gladiator;
class HomelandBGPanel;

class EquipPanel : public engine::Control {
public:
    static constexpr std::string_view NODE_NAME = "EquipPanel";
    static constexpr engine::Vec2 SIZE{300, 420};
    // A skeleton taller than this is drawn at TALL_SCALE so the head stays in the frame.
    static constexpr float TALL_SKELETON = 1.18f;
    static constexpr float TALL_SCALE = 0.55f;
    static constexpr float NORMAL_SCALE = 0.62f;

    EquipPanel();
    ~EquipPanel() override;

    void ready() override;
    // Dresses and scales the rig from the player's record and shows his homeland.
    void updatePanels();
    void scaleGladiator();
    void showEquipmentPreview();
    void doFadeOutShowEquipmentPreview();
    void endShowEquipmentPreview();
    void setupPanel() {}

    [[nodiscard]] Gladiator* gladiator() const { return gladiator_; }
    [[nodiscard]] HomelandBGPanel* homeland() const { return homeland_; }
    // The last animation played ("FadeInEquipmentPanel", "FadeInEquipmentPanelTemp",
    // "FadeOutEquipmentPanel").
    [[nodiscard]] const std::string& lastAnimation() const { return lastAnimation_; }

private:
    void play(std::string_view animation);

    engine::Panel* frame_ = nullptr;
    HomelandBGPanel* homeland_ = nullptr;
    Gladiator* gladiator_ = nullptr;
    std::string lastAnimation_;
    bool started_ = false;
};

}  // namespace game
