#pragma once

// The gladiator being created, full size, on the first creation pages: the body rig dressed
// from the player's record over its homeland backdrop, with a summary text and a big two-line
// header. It follows every change the pages make, zooms in on the head while a picker is open,
// re-scales with height and weight and moves the mouth with a voice sample.

#include "game/framework/BaseScene.h"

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
    // The rig's places (standing, zoomed) are in design units, laid out for a rig about twice
    // as tall next to them as ours; they come into the frame shrunk while the rig keeps its
    // size, so that the zoom still lands on the head.
    static constexpr engine::Vec2 NORMAL_PLACE{150, 634};
    static constexpr engine::Vec2 DESIGN_ORIGIN{183, 186};
    static constexpr engine::Vec2 DESIGN_SCALE{0.148f, 0.36f};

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
    // The rig's place in design units.
    [[nodiscard]] engine::Vec2 getPlace() const { return place_; }
    [[nodiscard]] HomelandBGPanel* getHomelandBGPanel() const { return homeland_; }
    [[nodiscard]] engine::RichTextLabel* getSummary() const { return summary_; }
    [[nodiscard]] BigHeader* getHeader() const { return header_; }

private:
    void placeRig(engine::Vec2 designPlace);

    Gladiator* gladiator_ = nullptr;
    engine::Vec2 place_ = NORMAL_PLACE;
    HomelandBGPanel* homeland_ = nullptr;
    engine::RichTextLabel* summary_ = nullptr;
    BigHeader* header_ = nullptr;
    bool connected_ = false;
};

}  // namespace game
