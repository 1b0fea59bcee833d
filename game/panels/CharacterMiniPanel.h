#pragma once

// The fighter panel: one record's portrait, name and title, level, alignment, power score,
// money and fight record, stat bars, the die of its last defence roll, the turn highlight, a
// speech bubble, the special-bonus mark and the info button. Every in-game screen has one for
// the player; the arena has a second for the opponent. The player's panel is also the road of
// every save: saveGladiator takes the portrait picture and hands it to the save writer, and
// reports what the writer did.
//
// Settings (showMoneyPanel … showSummaryPanel) are set by the screen before the panel enters
// the tree; setup_panel binds a record.

#include "engine/core/Signal.h"
#include "engine/core/Task.h"
#include "engine/render/Texture.h"
#include "engine/ui/Control.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class Label;
class NinePatchRect;
class TextureRect;
class Tween;
}  // namespace engine

namespace game {

class ArmourAreas;
class BattleSpeechBubble;
class Gladiator;
class GladiatorObject;
class JEXButton;
class MiniBar;
class MiniStatsPopup;
class StatusEffectsPanel;
class TeamMatePanel;

class CharacterMiniPanel : public engine::Control {
public:
    static constexpr int REFRESH_FRAMES = 30;
    static constexpr int PORTRAIT_SIZE = 96;
    static constexpr float PANEL_WIDTH = 420;
    static constexpr std::size_t LONG_NAME = 18;
    static constexpr int LONG_NAME_FONT = 20;
    // The name and title lines, between the portrait and the dice.
    static constexpr float HEADER_TEXT_WIDTH = PANEL_WIDTH - (PORTRAIT_SIZE + 6) - 70;

    CharacterMiniPanel();
    ~CharacterMiniPanel() override;

    // --- settings, fixed by the screen ---
    bool showMoneyPanel = true;
    bool showArmourPanel = false;
    bool showHealthPanel = false;
    bool isHeroPanel = true;
    bool panelOnLeft = true;
    bool showSummaryPanel = true;

    // --- state ---
    std::shared_ptr<GladiatorObject> myGladiatorObject;
    Gladiator* gladiator = nullptr;
    bool inCombat = false;
    bool isEnabled = false;
    bool panelReady = false;
    int uCounter = REFRESH_FRAMES;
    int uCounterMax = REFRESH_FRAMES;
    MiniBar* healthBar = nullptr;
    MiniBar* essenceBar = nullptr;
    MiniBar* spiritBar = nullptr;
    MiniBar* armourBar = nullptr;
    MiniBar* xpBar = nullptr;
    ArmourAreas* armourAreas = nullptr;

    // --- operations ---
    void setup_panel(std::shared_ptr<GladiatorObject> gObject);
    void set_visible(bool isVisible);
    void updatePanel();
    void updateMiscPanel();
    void updateSummaryPanel();
    void updateMoneyPanel();
    void showDice(bool doShow, std::int64_t diceRoll = 0, bool wasDefended = false);
    void showCombatSelectedHighlight(bool isTurn);
    void setSpiritStatusOn();
    void set_panel_enabled(bool enabled);
    void setInfoButtonEnabled(bool enabled);
    void doSpeechBubble(const std::vector<std::string>& sText);
    void showSpecialBonusProcced();
    // Writes the player's save with the portrait: true only when the writer reports success
    // (or the save is deliberately skipped, as in a boss rush).
    engine::Task<bool> saveGladiator();

    // The portrait picture as it stands, or null without a renderer.
    [[nodiscard]] engine::TexturePtr takePortrait();
    // "12 - 3", or "1000-3" once either count passes 999.
    [[nodiscard]] static std::string fightRecordText(std::int64_t wins, std::int64_t losses);
    // The health-potion picture for a whole percentage of health.
    [[nodiscard]] static std::string potionPicture(int healthPercent);

    // --- reading the panel ---
    [[nodiscard]] engine::Label* getNameText() const { return nameText_; }
    [[nodiscard]] engine::Label* getTitleText() const { return titleText_; }
    [[nodiscard]] engine::Label* label(std::string_view nodeName) const;
    [[nodiscard]] engine::TextureRect* getDice() const { return dice_; }
    [[nodiscard]] engine::NinePatchRect* getHeaderBox() const { return headerBox_; }
    [[nodiscard]] engine::NinePatchRect* getHeaderBackground() const { return headerBg_; }
    [[nodiscard]] engine::TextureRect* getPotion() const { return potion_; }
    [[nodiscard]] engine::TextureRect* getAlignmentIcon() const { return alignmentIcon_; }
    [[nodiscard]] engine::TextureRect* getPortraitForeground() const { return portraitFg_; }
    [[nodiscard]] JEXButton* getInfoButton() const { return infoButton_; }
    [[nodiscard]] TeamMatePanel* getTeamMatePanel() const { return teamMatePanel_; }
    [[nodiscard]] StatusEffectsPanel* getStatusEffectsPanel() const { return statusEffectsPanel_; }
    [[nodiscard]] MiniStatsPopup* getMiniStatsPopup() const { return miniStatsPopup_; }
    // Where the pointer brings up the statistics pop-up in a battle.
    [[nodiscard]] engine::Control* getMiniStatsHoverArea() const { return miniStatsHover_; }
    [[nodiscard]] const std::string& lastAnimation() const { return lastAnimation_; }
    [[nodiscard]] BattleSpeechBubble* getSpeechBubble() const { return speechBubble_; }
    [[nodiscard]] engine::TextureRect* getBonusMark() const { return bonusMark_; }

    void ready() override;
    void process(double delta) override;

private:
    void buildLayout();
    void place(engine::Control* c, engine::Rect2 rect) const;
    void bindBars();
    void onInfoPressed();
    void play(std::string_view animation);
    void popBonusMark();
    [[nodiscard]] std::string titleLine();

    engine::Control* savePortrait_ = nullptr;
    engine::TextureRect* portraitBg_ = nullptr;
    engine::TextureRect* portraitFg_ = nullptr;
    engine::NinePatchRect* headerBox_ = nullptr;
    engine::NinePatchRect* headerBg_ = nullptr;
    engine::Label* nameText_ = nullptr;
    engine::Label* titleText_ = nullptr;
    engine::TextureRect* dice_ = nullptr;
    engine::Label* diceRoll_ = nullptr;
    engine::Control* moneyPanel_ = nullptr;
    engine::Control* armourPanel_ = nullptr;
    engine::Control* healthManaPanel_ = nullptr;
    engine::Control* summaryPanel_ = nullptr;
    engine::Control* miscStatsPanel_ = nullptr;
    engine::TextureRect* potion_ = nullptr;
    engine::TextureRect* alignmentIcon_ = nullptr;
    JEXButton* infoButton_ = nullptr;
    TeamMatePanel* teamMatePanel_ = nullptr;
    BattleSpeechBubble* speechBubble_ = nullptr;
    engine::TextureRect* bonusMark_ = nullptr;
    StatusEffectsPanel* statusEffectsPanel_ = nullptr;
    MiniStatsPopup* miniStatsPopup_ = nullptr;
    engine::Control* miniStatsHover_ = nullptr;
    std::shared_ptr<engine::Tween> animTween_;
    std::shared_ptr<engine::Tween> bonusTween_;
    std::string lastAnimation_;
    bool infoShownEnabled_ = false;
};

}  // namespace game
