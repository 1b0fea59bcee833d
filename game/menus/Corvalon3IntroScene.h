#pragma once

// The opening story of a new campaign, in two scenes: the hero walking through a scrolling
// desert under the game's title, then standing on a cliff above the battle caravan. CONTINUE
// moves from the first scene to the second and from the second to the chapter 1 title card.
//
// Node tree: "Scene1" ("ScrollingBG" with the parallax layers "Layer0".."Layer3" and
// "Gladiator", "LensFlare"), "Scene2" ("DesertSands", "DistantTown", "Cliff" with
// "Gladiator"), "UILayer" ("BigHeader", "ChapterTextBox" with "Label", "Dialogue",
// "ButtonContinue"), "AnimationPlayer" ("ChapterIntroAnim1", "ChapterIntroAnim2").

#include "game/menus/GameScene.h"

#include "engine/anim/MethodTarget.h"
#include "engine/core/TaskSlot.h"

#include <array>
#include <string_view>

namespace engine {
class AnimationPlayer;
class Node2D;
class TextureRect;
}  // namespace engine

namespace game {

class BigHeader;
class Dialogue;
class Gladiator;

class Corvalon3IntroScene : public GameScene, public engine::MethodTarget {
public:
    static constexpr std::string_view BTN_CONTINUE = "ButtonContinue";
    static constexpr int LAYERS = 4;
    static constexpr float LAYER_WIDTH = 1280;
    static constexpr double SCROLL_SPEED = 30;
    static constexpr double FLARE_SPEED = 100;
    static constexpr double HEADER_AT = 1.0;
    static constexpr double TEXT_AT = 2.5;
    static constexpr double TRIUMPH_AT = 3.0;
    static constexpr double FADE_OUT_AT = 40.0;
    static constexpr double COMPLETE_AT = 41.0;

    Corvalon3IntroScene();
    ~Corvalon3IntroScene() override;

    int phase = 1;
    int parallaxLayers = 0;
    bool ending = false;

    void doGameSceneReady() override;
    void process(double delta) override;
    void onButtonPressed(JEXButton* button, const std::string& bName, const ButtonParams& bParams) override;
    bool callMethod(std::string_view method, const engine::Json& args) override;

    void doScene1();
    void doScene2();
    void doNextStoryScene();
    void endStoryCutscene();
    void showBigHeader();
    void showChapterText();
    void doTriumphant();
    void fadeOutCutscene();
    void cutsceneComplete();

    // How far layer i has scrolled.
    [[nodiscard]] double layerOffset(int i) const { return offsets_[static_cast<std::size_t>(i)]; }
    [[nodiscard]] double sunPosition() const { return sun_; }
    [[nodiscard]] engine::Node2D* scene1() const { return scene1_; }
    [[nodiscard]] engine::Node2D* scene2() const { return scene2_; }
    [[nodiscard]] BigHeader* header() const { return header_; }
    [[nodiscard]] engine::Node* textBox() const { return textBox_; }
    [[nodiscard]] JEXButton* continueButton() const { return continue_; }
    [[nodiscard]] engine::AnimationPlayer* player() const { return anim_; }

private:
    void buildLayout();
    void buildTimelines();
    engine::Task<> showButtonAfter(double seconds);
    engine::Task<> leaveSoon();

    engine::Node2D* scene1_ = nullptr;
    engine::Node2D* scene2_ = nullptr;
    engine::Node2D* scrolling_ = nullptr;
    std::array<engine::Node2D*, LAYERS> layers_{};
    std::array<double, LAYERS> offsets_{};
    engine::TextureRect* lensFlare_ = nullptr;
    std::array<engine::TextureRect*, 3> scene2Art_{};
    Gladiator* walker_ = nullptr;
    Gladiator* standing_ = nullptr;
    BigHeader* header_ = nullptr;
    engine::Node* textBox_ = nullptr;
    Dialogue* dialogue_ = nullptr;
    JEXButton* continue_ = nullptr;
    engine::AnimationPlayer* anim_ = nullptr;
    double sun_ = -400;
    engine::TaskSlot button_;
    engine::TaskSlot leave_;
};

}  // namespace game
