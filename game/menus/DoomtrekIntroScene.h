#pragma once

// The champions' tower between the hub's portal and the chapter's champion: a row of 24
// statues (beaten ones gone, the chapter's own pulsing, the rest silhouettes), the camera
// gliding to the current one, a header naming the chapter and three ways on: watch the
// champion's entrance, go straight into the arena, or back to town. The first time a champion
// is reached the tower leads into its entrance by itself.
//
// A champion whose record cannot be read is refused here, with the reason on screen, before
// any road leads on.
//
// Node tree: "PillarsBG", "IntroAnim" ("Camera", "PillarsMG" and "PillarsMGRetro" with
// "ChampionPillar1".."24", "PillarsFG"), "LensFlare", "UILayer" ("BigHeader", "Buttons" with
// "ButtonShowIntro", "ButtonSkipIntro", "ButtonExit"), "FadeCover", "AnimationPlayer"
// ("DoomtrekIntroAnim"), "AnimationPlayer2" ("FadeIn").

#include "game/menus/GameScene.h"

#include "engine/anim/MethodTarget.h"
#include "engine/core/Math.h"
#include "engine/core/TaskSlot.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace engine {
class AnimationPlayer;
class Camera2D;
class ColorRect;
class Node2D;
class TextureRect;
}  // namespace engine

namespace game {

class BigHeader;
class ChampionPillar;

class DoomtrekIntroScene : public GameScene, public engine::MethodTarget {
public:
    static constexpr std::string_view BTN_SKIP = "ButtonSkipIntro";
    static constexpr std::string_view BTN_SHOW = "ButtonShowIntro";
    static constexpr std::string_view BTN_EXIT = "ButtonExit";
    static constexpr std::string_view CHAMPION_RECORD_UNREADABLE = "CHAMPION_RECORD_UNREADABLE";
    static constexpr int PILLARS = 24;
    static constexpr float PILLAR_SPACING = 300;
    static constexpr float PILLAR_Y = 360;
    // The moment the tower animation hands over to the first meeting, and its length.
    static constexpr double FIRST_MEETING_AT = 3.6;
    static constexpr double INTRO_LENGTH = 4.0;
    static constexpr float GLIDE_RATE = 0.75f;

    DoomtrekIntroScene();
    ~DoomtrekIntroScene() override;

    bool noWeaponWarningShown = false;
    bool gotoBattle = false;
    // The reason the champion was refused ("" when it was not).
    std::string refusal;

    void doGameSceneReady() override;
    void onButtonPressed(JEXButton* button, const std::string& bName, const ButtonParams& bParams) override;
    bool callMethod(std::string_view method, const engine::Json& args) override;
    void physicsProcess(double delta) override;

    void setupArenaChampion();
    void showButtons();
    void doShowNoWeaponWarning();
    void doCloseNoWeaponBox();
    void endDoomtrekIntro();

    [[nodiscard]] ChampionPillar* pillar(int n) const;
    [[nodiscard]] engine::Node2D* activeRow() const { return row_; }
    [[nodiscard]] engine::Camera2D* camera() const { return camera_; }
    [[nodiscard]] std::optional<engine::Vec2> cameraTarget() const { return target_; }
    [[nodiscard]] BigHeader* header() const { return header_; }
    [[nodiscard]] engine::Node* buttons() const { return buttons_; }
    [[nodiscard]] const std::string& backdropPath() const { return backdropPath_; }

private:
    void buildLayout();
    void buildAnimations();
    void chooseRow();
    void setupPillars();
    void showRefusal(std::string_view reason);
    engine::Task<> startTower();
    engine::Task<> enterArenaSoon();

    engine::TextureRect* backdrop_ = nullptr;
    engine::TextureRect* foreground_ = nullptr;
    engine::TextureRect* lensFlare_ = nullptr;
    engine::Camera2D* camera_ = nullptr;
    engine::Node2D* row_ = nullptr;
    std::array<engine::Node2D*, 2> rows_{};
    BigHeader* header_ = nullptr;
    engine::Control* buttons_ = nullptr;
    engine::ColorRect* fadeCover_ = nullptr;
    engine::AnimationPlayer* intro_ = nullptr;
    engine::AnimationPlayer* fade_ = nullptr;
    std::optional<engine::Vec2> target_;
    std::string backdropPath_;
    engine::TaskSlot start_;
};

}  // namespace game
