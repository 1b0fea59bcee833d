#pragma once

// The creation wizard's first page: one button per species, applied to the player's record at
// once and explained (bonus statistic, trait talents, special skill, each with an icon). The
// automaton may be looked at before the game was completed once, but the wizard will not go on
// with it.

#include "game/framework/BaseScene.h"

#include "engine/core/Signal.h"

#include <array>
#include <optional>
#include <string>

namespace engine {
class AnimationPlayer;
class Control;
class Label;
class RichTextLabel;
class TextureRect;
}  // namespace engine

namespace game {

class SkillTalentAbout;
class SkillTalentIcon;

class SelectSpeciesPanel : public BaseScene {
public:
    static constexpr std::string_view SCENE_NAME = "SelectSpeciesPanel";
    static constexpr int SPECIES_BUTTONS = 16;
    static constexpr int ICON_SLOTS = 6;

    SelectSpeciesPanel();
    ~SelectSpeciesPanel() override;

    std::optional<int> selectedSpecies;
    std::string speciesIconName;
    engine::Signal<> gladiatorUpdated;

    void doSceneReady() override;
    void updatePanels() override;
    void onButtonPressed(JEXButton* button, const std::string& bName, const ButtonParams& bParams) override;

    void getSpeciesNum(const std::string& bName, int bNum);
    void selectSpecies(int sn);
    // True shows the grid at once; false fades it away ("FadeInButtons" backwards), then hides it.
    void showButtons(bool doShow);

    [[nodiscard]] JEXButton* getSpeciesButton(int n) const;
    [[nodiscard]] engine::RichTextLabel* getAboutText() const;
    [[nodiscard]] engine::Control* getButtonGrid() const { return grid_; }
    [[nodiscard]] engine::AnimationPlayer* getAnimationPlayer() const { return anim_; }
    [[nodiscard]] engine::Node* getLockedBox() const { return lockedBox_; }
    [[nodiscard]] engine::TextureRect* getPadlock() const { return padlock_; }
    [[nodiscard]] SkillTalentIcon* getIconSlot(int n) const;

private:
    void buildLayout();
    void buildAnimations();

    engine::Label* heading_ = nullptr;
    engine::Control* grid_ = nullptr;
    std::array<JEXButton*, SPECIES_BUTTONS> buttons_{};
    engine::TextureRect* padlock_ = nullptr;
    engine::Label* padlockLabel_ = nullptr;
    engine::Node* lockedBox_ = nullptr;
    engine::Label* lockedHeading_ = nullptr;
    engine::Label* lockedText_ = nullptr;
    SkillTalentAbout* about_ = nullptr;
    engine::AnimationPlayer* anim_ = nullptr;
    bool buttonsShown_ = true;
};

}  // namespace game
