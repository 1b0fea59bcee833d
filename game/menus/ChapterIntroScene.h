#pragma once

// The title card that opens every chapter: the chapter's number and title over the champions'
// tower with the hero at its foot, then the chapter's story typed out. It fixes the level of
// the chapter's champion and, from chapter 2 on, begins the chapter's first day, once, however
// the card ends (its timeline or CONTINUE).
//
// Node tree: "Tower" ("Sprite", "SpriteRetro", "Flames", "Gladiator"), "UILayer" ("BigHeader",
// "ChapterTextBox" with "Label", "Dialogue", "ButtonContinue"), "AnimationPlayer"
// ("ChapterIntroAnimNew").

#include "game/menus/GameScene.h"

#include "engine/anim/MethodTarget.h"
#include "engine/core/TaskSlot.h"

#include <string_view>

namespace engine {
class AnimationPlayer;
class TextureRect;
}  // namespace engine

namespace game {

class BigHeader;
class Dialogue;
class Gladiator;

class ChapterIntroScene : public GameScene, public engine::MethodTarget {
public:
    static constexpr std::string_view BTN_CONTINUE = "ButtonContinue";
    static constexpr double HEADER_AT = 1.0;
    static constexpr double TEXT_AT = 2.2;
    static constexpr double FADE_OUT_AT = 24.0;
    static constexpr double COMPLETE_AT = 25.0;

    ChapterIntroScene();
    ~ChapterIntroScene() override;

    // How many times the card ended (at most one).
    int endings = 0;

    void doGameSceneReady() override;
    void onButtonPressed(JEXButton* button, const std::string& bName, const ButtonParams& bParams) override;
    bool callMethod(std::string_view method, const engine::Json& args) override;

    void showBigHeader();
    void showChapterText();
    void fadeOutCutscene();
    void cutsceneComplete();
    void endStoryCutscene();

    [[nodiscard]] BigHeader* header() const { return header_; }
    [[nodiscard]] JEXButton* continueButton() const { return continue_; }
    [[nodiscard]] engine::Node* textBox() const { return textBox_; }
    [[nodiscard]] const std::string& towerPath() const { return towerPath_; }

private:
    void buildLayout();
    engine::Task<> showButtonSoon();

    engine::TextureRect* sprite_ = nullptr;
    engine::TextureRect* spriteRetro_ = nullptr;
    engine::TextureRect* flames_ = nullptr;
    Gladiator* gladiator_ = nullptr;
    BigHeader* header_ = nullptr;
    engine::Node* textBox_ = nullptr;
    Dialogue* dialogue_ = nullptr;
    JEXButton* continue_ = nullptr;
    engine::AnimationPlayer* anim_ = nullptr;
    std::string towerPath_;
    engine::TaskSlot button_;
};

}  // namespace game
