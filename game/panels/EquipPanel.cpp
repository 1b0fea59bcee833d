/*
 * Shows the player's gladiator in a clipped frame before his homeland and fades that picture in
 * and out. The constructor builds the nodes, and the first ready dresses the rig through
 * updatePanels. Each refresh reads the current player's record again, so the panel keeps no copy
 * that could go stale. For a preview, showEquipmentPreview, doFadeOutShowEquipmentPreview and
 * endShowEquipmentPreview belong in that order.
 */
#include "game/panels/EquipPanel.h"

#include "game/characters/Gladiator.h"
#include "game/characters/GladiatorObject.h"
#include "game/globals/GameData.h"
#include "game/globals/GlobalVars.h"
#include "game/panels/HomelandBGPanel.h"
#include "game/panels/PanelKit.h"

#include "engine/anim/Skeleton.h"
#include "engine/core/NodeHandle.h"
#include "engine/core/Tween.h"
#include "engine/render/Node2D.h"
#include "engine/ui/Panel.h"

#include <cmath>

namespace game {

namespace {

constexpr double FADE_TIME = 0.25;
// Where the rig's feet stand inside the frame.
constexpr engine::Vec2 FEET{150, 392};

// The shared pointer keeps the record alive while the caller works with it; it is null when no
// game is loaded.
std::shared_ptr<GladiatorObject> player() {
    GameData* game = currentGame();
    return game ? game->myGladiatorObject : nullptr;
}

}  // namespace

EquipPanel::EquipPanel() : engine::Control(std::string(NODE_NAME)) {
    setSize(SIZE);
    setMouseFilter(engine::MouseFilter::IGNORE);
    frame_ = PanelKit::box(this, "Frame", {{0, 0}, SIZE});
    frame_->setClipContents(true);
    frame_->setMouseFilter(engine::MouseFilter::IGNORE);
    homeland_ = frame_->addChild(std::make_unique<HomelandBGPanel>());
    homeland_->setRect({{0, 0}, SIZE});
    auto* holder = frame_->createChild<engine::Node2D>("RigHolder");
    holder->setPosition(FEET);
    gladiator_ = holder->addChild(makeGladiator("Gladiator"));
    gladiator_->setScale({NORMAL_SCALE, NORMAL_SCALE});
}

EquipPanel::~EquipPanel() = default;

void EquipPanel::ready() {
    engine::Control::ready();
    // Only the first ready fades in and dresses the rig; later changes need a call to
    // updatePanels.
    if (started_) return;
    started_ = true;
    play("FadeInEquipmentPanel");
    updatePanels();
}

void EquipPanel::updatePanels() {
    auto g = player();
    if (!g) return;
    gladiator_->skinGladiator(g, true);
    gladiator_->updateArmour();
    scaleGladiator();
    homeland_->changeHomelandPic(g->homelandNum);
}

void EquipPanel::scaleGladiator() {
    auto g = player();
    if (!g) return;
    // The rig scales itself first, because the test below reads the skeleton's resulting height. A
    // y scale of -1.2 counts as 1.2, which is above 1.18 and selects 0.55; 1.1 keeps 0.62, as does
    // a missing skeleton.
    gladiator_->scaleGladiator();
    const engine::Skeleton* skeleton = gladiator_->skeleton();
    const bool tall = skeleton != nullptr && std::abs(skeleton->getScale().y) > TALL_SKELETON;
    const float s = tall ? TALL_SCALE : NORMAL_SCALE;
    gladiator_->setScale({s, s});
    gladiator_->skinGladiator(g, true);
    gladiator_->updateArmour();
}

void EquipPanel::showEquipmentPreview() {
    updatePanels();
    show();
    play("FadeInEquipmentPanelTemp");
}

// This changes only the opacity. The panel stays visible to the engine until
// endShowEquipmentPreview hides it.
void EquipPanel::doFadeOutShowEquipmentPreview() { play("FadeOutEquipmentPanel"); }

void EquipPanel::endShowEquipmentPreview() { hide(); }

void EquipPanel::play(std::string_view animation) {
    lastAnimation_ = std::string(animation);
    // Every name other than the fade-out runs from clear to opaque.
    const bool out = animation == "FadeOutEquipmentPanel";
    // The tween's callback goes through the handle, so a step that comes after the panel is gone
    // does nothing.
    engine::NodeHandle<EquipPanel> self(this);
    auto tween = createTween();
    tween->tweenValue<float>(
        [self](float a) {
            if (auto* p = self.get()) p->setModulate({1, 1, 1, a});
        },
        out ? 1.0f : 0.0f, out ? 0.0f : 1.0f, FADE_TIME);
}

}  // namespace game
