/*
 * Lays out the frame that the keepers' panels share and fades it in or out with a tween, hiding it
 * and calling hidePanel once a fade out has ended.
 */
#include "game/panels/ServicePanel.h"

#include "game/panels/PanelKit.h"
#include "game/panels/Shopkeeper.h"

#include "engine/core/Tween.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/TextureRect.h"

namespace game {

ServicePanel::ServicePanel(std::string name, std::string_view emblemPath) : BaseScene(name, name) {
    // Clicks beside the frame pass through the panel to what lies behind; the frame itself stops
    // them.
    setMouseFilter(engine::MouseFilter::IGNORE);
    frame_ = PanelKit::box(this, "Frame", {FRAME_AT, FRAME_SIZE});
    frame_->setMouseFilter(engine::MouseFilter::STOP);
    auto* emblem = PanelKit::picture(frame_, "Emblem", {{FRAME_SIZE.x / 2 - 40, 14}, {80, 80}}, emblemPath);
    emblem->setStretchMode(engine::StretchMode::KEEP_ASPECT_CENTERED);
    title_ = PanelKit::label(frame_, "Title", {{12, 98}, {FRAME_SIZE.x - 24, 30}}, 22, engine::HAlign::CENTER, true);
    title_->setFontColor(PanelKit::HEADING);
    hide();
}

ServicePanel::~ServicePanel() = default;

void ServicePanel::setKeeper(Shopkeeper* keeper) { keeper_ = engine::NodeHandle<Shopkeeper>(keeper); }

void ServicePanel::setTitle(const std::string& text) { title_->setText(text); }

void ServicePanel::play(std::string_view animation) {
    lastAnimation_ = std::string(animation);
    const bool in = animation == "FadeIn";
    // The tween's callbacks hold a handle, not this, so they do nothing once the panel is gone.
    engine::NodeHandle<ServicePanel> self(this);
    if (in) show();
    setModulate({1, 1, 1, in ? 0.0f : 1.0f});
    auto tween = createTween();
    tween->tweenValue<float>(
        [self](float a) {
            if (auto* p = self.get()) p->setModulate({1, 1, 1, a});
        },
        in ? 0.0f : 1.0f, in ? 1.0f : 0.0f, FADE_TIME);
    // Any name but "FadeIn" fades out. hidePanel comes last, because its listeners may remove the
    // panel.
    if (!in)
        tween->tweenCallback([self] {
            if (auto* p = self.get()) {
                p->hide();
                p->hidePanel();
            }
        });
}

}  // namespace game
