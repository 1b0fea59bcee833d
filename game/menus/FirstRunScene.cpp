/*
 * Lays out a fixed column of four buttons in the constructor, captions them once the scene is
 * ready, and acts on presses by comparing button names. The two display buttons write straight to
 * the shared settings record and leave the screen open, so the player can try either one. Only the
 * ready button starts a transition.
 */
#include "game/menus/FirstRunScene.h"

#include "game/globals/GlobalVars.h"
#include "game/globals/SceneNames.h"
#include "game/globals/SettingsData.h"
#include "game/framework/Transition.h"
#include "game/utils/JEXSoundManager.h"

#include "engine/core/Translation.h"
#include "engine/ui/ColorRect.h"
#include "engine/ui/Panel.h"
#include "engine/ui/TextureRect.h"

namespace game {

namespace {

// The column is centred on the 1280-wide stage: 490 + 300 / 2 = 640, the same centre as the frame
// at 440 + 400 / 2. Moving one means moving the other.
constexpr float COLUMN_X = 490;
constexpr float COLUMN_W = 300;
constexpr float BUTTON_H = 54;

// The name given here is the one onButtonPressed compares against, so both must use the same
// BUTTON_ constant. The scene creates the button as its child; the returned pointer is only a
// handle.
JEXButton* makeButton(BaseScene& scene, std::string_view name, float y) {
    auto* button = scene.createChild<JEXButton>(scene.sceneName, std::string(name));
    button->setRect({{COLUMN_X, y}, {COLUMN_W, BUTTON_H}});
    return button;
}

}  // namespace

FirstRunScene::FirstRunScene() : BaseScene(std::string(SceneNames::FIRST_RUN_SCENE)) {
    auto* backdrop = createChild<engine::ColorRect>("Background", engine::Color{0.07f, 0.06f, 0.05f, 1});
    backdrop->setRect({{0, 0}, {1280, 720}});
    // The backdrop, frame and logo are decoration and ignore the mouse, leaving input to the
    // buttons.
    backdrop->setMouseFilter(engine::MouseFilter::IGNORE);

    auto* frame = createChild<engine::Panel>("Frame");
    frame->setRect({{440, 60}, {400, 600}});
    frame->setBackgroundColor({0.12f, 0.09f, 0.07f, 1});
    frame->setBorder({0.85f, 0.68f, 0.38f, 1}, 2);
    frame->setMouseFilter(engine::MouseFilter::IGNORE);

    auto* logo = createChild<engine::TextureRect>("Logo");
    logo->setRect({{COLUMN_X, 90}, {COLUMN_W, 150}});
    logo->setStretchMode(engine::StretchMode::KEEP_ASPECT_CENTERED);
    logo->setTexturePath("graphics/ui/misc/corvalon_iii_logo_small.png");
    logo->setMouseFilter(engine::MouseFilter::IGNORE);

    fullScreen_ = makeButton(*this, BUTTON_FULL_SCREEN, 290);
    windowed_ = makeButton(*this, BUTTON_WINDOWED, 364);
    settings_ = makeButton(*this, BUTTON_SETTINGS, 438);
    ready_ = makeButton(*this, BUTTON_READY, 560);
    ready_->setFaceColor({0.20f, 0.34f, 0.16f, 1});
}

// The captions are joined from separately translated words, giving for example "FULLSCREEN : ON"
// when the keys translate to themselves.
void FirstRunScene::doSceneReady() {
    JEXSoundManager::get().playUI("button_universal_select");
    const std::string fullScreen = engine::tr("FULLSCREEN");
    fullScreen_->setText(fullScreen + " : " + engine::tr("ON"));
    windowed_->setText(fullScreen + " : " + engine::tr("OFF"));
    settings_->setText(engine::tr("SETTINGS"));
    ready_->setText(engine::tr("READY"));
}

// A name that matches none of the four does nothing.
void FirstRunScene::onButtonPressed(JEXButton* /*button*/, const std::string& bName, const ButtonParams& /*bParams*/) {
    SettingsData& settings = GlobalVars::get().settings();
    if (bName == BUTTON_FULL_SCREEN) {
        settings.setFullScreen(true);
    } else if (bName == BUTTON_WINDOWED) {
        settings.setFullScreen(false);
    } else if (bName == BUTTON_SETTINGS) {
        GlobalVars::get().toggleSettingsPanel();
    } else if (bName == BUTTON_READY) {
        Transition::get().transition_to(SceneNames::PUBLISHER_SCENE, 0.5);
    }
}

}  // namespace game
