#pragma once

// The creation wizard's fourth page for every species but the automaton: one of six classes,
// then one of its four subclasses, each applied to the player's record at once and explained
// with the class sketch, bonus statistics, talents and skills. Some subclasses are closed to a
// species or to multiplayer.

#include "game/framework/BaseScene.h"

#include "engine/core/Signal.h"

#include <array>
#include <memory>
#include <optional>
#include <string>

namespace engine {
class AnimationPlayer;
class ColorRect;
class Control;
class Label;
class RichTextLabel;
class TextureRect;
}  // namespace engine

namespace game {

class GladiatorObject;
class SkillTalentAbout;
class SkillTalentIcon;

class SelectClassPanel : public BaseScene {
public:
    static constexpr std::string_view SCENE_NAME = "SelectClassPanel";
    static constexpr int ICON_SLOTS = 7;

    SelectClassPanel();
    ~SelectClassPanel() override;

    std::string selectedClass;
    int selectedClassNum = 0;
    std::string selectedSubClass;
    int selectedSubClassNum = 1;
    std::array<std::string, 4> subclasses;
    std::optional<bool> hasSelectedAClass;
    std::shared_ptr<GladiatorObject> myGladiatorObject;
    engine::Signal<> gladiatorUpdated;

    void doSceneReady() override;
    void updatePanels() override;
    void onButtonPressed(JEXButton* button, const std::string& bName, const ButtonParams& bParams) override;
    void selectClass(int classNum);
    void initPanels();
    void enableSubClassPanels();
    // True fades the class buttons in ("FadeInButtons") unless they are in view already; false
    // plays the fade backwards and hides them at its end.
    void showButtons(bool doShow);

    [[nodiscard]] JEXButton* getClassButton(std::string_view classKey) const;
    [[nodiscard]] JEXButton* getSubclassButton(int n) const;
    [[nodiscard]] engine::RichTextLabel* getAboutText() const;
    [[nodiscard]] engine::Control* getClassButtons() const { return classButtons_; }
    [[nodiscard]] engine::TextureRect* getSketch() const { return sketch_; }
    [[nodiscard]] engine::AnimationPlayer* getAnimationPlayer() const { return anim_; }
    [[nodiscard]] engine::AnimationPlayer* getParchmentPlayer() const { return parchmentAnim_; }
    [[nodiscard]] engine::Label* getParchmentTitle() const { return parchmentTitle_; }
    [[nodiscard]] SkillTalentIcon* getIconSlot(int n) const;

private:
    void buildLayout();
    void buildAnimations();
    void joinLines(std::size_t classIndex);

    engine::Label* heading_ = nullptr;
    engine::Control* classButtons_ = nullptr;
    std::array<JEXButton*, 6> buttons_{};
    std::array<JEXButton*, 4> subButtons_{};
    engine::TextureRect* badge_ = nullptr;
    engine::Node* lines_ = nullptr;
    engine::ColorRect* stem_ = nullptr;
    engine::ColorRect* trunk_ = nullptr;
    std::array<engine::ColorRect*, 4> branches_{};
    engine::Node* parchment_ = nullptr;
    engine::TextureRect* sketch_ = nullptr;
    engine::Label* parchmentTitle_ = nullptr;
    engine::RichTextLabel* parchmentDesc_ = nullptr;
    SkillTalentAbout* about_ = nullptr;
    engine::AnimationPlayer* anim_ = nullptr;
    engine::AnimationPlayer* parchmentAnim_ = nullptr;
    bool buttonsShown_ = false;
};

}  // namespace game
