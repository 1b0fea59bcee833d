#pragma once

// The gladiator being created, full size, on the first creation pages: the body rig dressed
// from the player's record over its homeland backdrop, with a summary text and a big two-line
// header. It follows every change the pages make, zooms in on the head while a picker is open,
// re-scales with height and weight and moves the mouth with a voice sample.

#include "game/menus/BaseScene.h"

#include "engine/core/Math.h"

namespace engine {
class RichTextLabel;
}

namespace game {

class BigHeader;
class Gladiator;
class HomelandBGPanel;

class PortraitPanel : public BaseScene {
public:
    static constexpr std::string_view SCENE_NAME = "PortraitPanel";
    static constexpr engine::Vec2 NORMAL_PLACE{150, 634};

    PortraitPanel();
    ~PortraitPanel() override;

    bool zoomed = false;
    double zoomOffset = 0.0;

    void doSceneReady() override;
    void updatePanels() override;
    void setupPanel() {}
    void scaleGladiator();
    void doZoom(bool zoomIn = false);
    void doGladiatorTalk();
    void doSummaryText();
    // Where the rig stands while zoomed, from the record's height and weight.
    [[nodiscard]] static engine::Vec2 zoomedPlace(double characterHeight, double characterWeight);

    [[nodiscard]] Gladiator* getGladiator() const { return gladiator_; }
    [[nodiscard]] HomelandBGPanel* getHomelandBGPanel() const { return homeland_; }
    [[nodiscard]] engine::RichTextLabel* getSummary() const { return summary_; }
    [[nodiscard]] BigHeader* getHeader() const { return header_; }

private:
    Gladiator* gladiator_ = nullptr;
    HomelandBGPanel* homeland_ = nullptr;
    engine::RichTextLabel* summary_ = nullptr;
    BigHeader* header_ = nullptr;
    bool connected_ = false;
};

}  // namespace game
