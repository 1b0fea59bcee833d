#pragma once

// The parchment pop-up of a fighter panel that shows while the pointer rests on the panel in a
// battle: the record's eight total statistics and, in turn at each showing, its skills, its
// talents or its consumable items. A training dummy shows the statistics alone.
//
// Elements: "MiniStat1" to "MiniStat8" (each with "Label" and "Value"), "SkillsPanel" with
// "SkillsText". The hover area ("ButtonMiniStatsPopup") belongs to the fighter panel, which
// hands it over with bindHoverArea.

#include "engine/ui/Control.h"

#include <array>
#include <memory>
#include <string>
#include <string_view>

namespace engine {
class Label;
}

namespace game {

class GladiatorObject;

class MiniStatsPopup : public engine::Control {
public:
    static constexpr int maxRollPhase = 3;
    static constexpr float WIDTH = 250;
    static constexpr float HEIGHT = 380;
    static constexpr std::string_view PARCHMENT = "graphics/ui/misc/mini_stats_parchment.png";
    static constexpr std::array<std::string_view, 8> STAT_KEYS{"STRENGTH", "AGILITY", "INTELLECT", "VITALITY",
                                                               "ATTACK",   "DEFENCE", "STAMINA",   "CHARISMA"};

    MiniStatsPopup();
    ~MiniStatsPopup() override;

    std::shared_ptr<GladiatorObject> myGladiatorObject;
    bool panelOnLeft = true;
    int rollPhase = 1;
    // Where the pop-up stands inside its fighter panel, on either side.
    engine::Vec2 leftPosition{0, 200};
    engine::Vec2 rightPosition{0, 200};

    void setupPanel(std::shared_ptr<GladiatorObject> gladiatorObject, bool _panelOnLeft);
    void set_visible(bool show);
    void showPanel(bool show);
    // The pointer entered (true) or left the hover area.
    void onHover(bool entered);
    void bindHoverArea(engine::Control* area);

    // The summary of a roll phase for a record: skills, talents or items.
    [[nodiscard]] static std::string summaryText(const GladiatorObject& g, int phase);
    [[nodiscard]] engine::Label* statValue(int row) const;
    [[nodiscard]] engine::Label* statLabel(int row) const;
    [[nodiscard]] engine::Control* getSkillsPanel() const { return skillsPanel_; }
    [[nodiscard]] engine::Label* getSkillsText() const { return skillsText_; }

    void ready() override;

private:
    std::array<engine::Control*, 8> rows_{};
    engine::Control* skillsPanel_ = nullptr;
    engine::Label* skillsText_ = nullptr;
};

}  // namespace game
