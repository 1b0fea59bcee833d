#pragma once

// A numbered cut-scene: the phases "Cutscene1", "Cutscene2", ... of the screen's animation
// player, one per CONTINUE, each with its text typed into the description bubble. CONTINUE is
// allowed again 2.5 s after each phase begins; past the last phase the scene ends. A concrete
// cut-scene fills the hooks and adds its phase animations.
//
// Node tree: "Intro" (the scene's pictures, "DescriptionBubble" with "Label"), "UILayer"
// ("Dialogue", "ButtonToBattle"), "AnimationPlayer".

#include "game/menus/GameScene.h"

#include "engine/anim/MethodTarget.h"
#include "engine/core/TaskSlot.h"

#include <string_view>

namespace engine {
class AnimationPlayer;
class Label;
}  // namespace engine

namespace game {

class Dialogue;

class TemplateCutscene : public GameScene, public engine::MethodTarget {
public:
    static constexpr std::string_view BTN_TO_BATTLE = "ButtonToBattle";
    static constexpr double SKIP_DELAY = 2.5;

    explicit TemplateCutscene(std::string sceneName);
    ~TemplateCutscene() override;

    bool enforceCutscene = false;
    bool autoStartCutscene = true;
    int phase = 0;

    void doGameSceneReady() override;
    void onButtonPressed(JEXButton* button, const std::string& bName, const ButtonParams& bParams) override;
    bool callMethod(std::string_view method, const engine::Json& args) override;

    engine::Task<> doInitIntro();
    void beginIntro();
    void changeCutscene();
    void allowBattleButton();
    void showCutsceneText();

    // --- hooks ---
    virtual void hideAnims() {}
    virtual void setupSpecials() {}
    virtual void playMusic() {}
    virtual void doSpecial() {}
    virtual void endIntro() {}

    [[nodiscard]] engine::AnimationPlayer* player() const { return anim_; }
    [[nodiscard]] JEXButton* battleButton() const { return toBattle_; }
    [[nodiscard]] engine::Node* intro() const { return intro_; }
    [[nodiscard]] engine::Node* descriptionBubble() const { return bubble_; }

protected:
    [[nodiscard]] bool playing() const;

private:
    engine::Task<> start();
    engine::Task<> allowAfterSkipDelay();

    engine::Node* intro_ = nullptr;
    engine::Node* bubble_ = nullptr;
    Dialogue* dialogue_ = nullptr;
    JEXButton* toBattle_ = nullptr;
    engine::AnimationPlayer* anim_ = nullptr;
    engine::TaskSlot start_;
    engine::TaskSlot allow_;
};

}  // namespace game
