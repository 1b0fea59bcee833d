#pragma once

// The training arena's rematch: a holographic copy of a grand champion already beaten. The
// picker shows the beaten champions' portraits; a pick loads that champion as the opponent and
// shows READY, which ends the panel with the champion's id (the shop front then opens the
// arena); EXIT drops the opponent and ends it with 0.
//
// Node tree (inside "Frame"): "TextBackdrop" with "SelectSimulcrumText", "PowerScore" and
// "CharacterLevel" (each "Caption" and "Value"), "ButtonSelectSimulcrum", "ButtonExit"; the
// picker "ChampionSelectPanel" beside the frame.

#include "game/panels/ServicePanel.h"
#include "game/panels/SwatchPanel.h"

#include "engine/core/Signal.h"

#include <cstdint>

namespace engine {
class Label;
class Panel;
}  // namespace engine

namespace game {

class SimulcrumPanel : public ServicePanel, public SwatchReceiver {
public:
    static constexpr std::string_view NODE_NAME = "SimulcrumPanel";
    static constexpr std::string_view EMBLEM = "graphics/ui/services/simulacrum.png";
    // The first grand champion's id: the ladder's numerals count from it.
    static constexpr std::int64_t FIRST_CHAMPION_ID = 3;

    // "Arena Champion XII" for id 14: the title and the champion's place on the ladder.
    [[nodiscard]] static std::string ladderTitle(const std::string& title, std::int64_t championID);

    SimulcrumPanel();
    ~SimulcrumPanel() override;

    std::int64_t selectedChampionID = 0;
    int totalChampions = 0;

    engine::Signal<std::int64_t> simulcrumComplete;

    void setupPanel(Shopkeeper* shopKeeper);
    void updatePanel();
    void swatchSelected(SwatchSlot* swatch, const std::string& s, const std::string& sType, std::int64_t sNum) override;
    void doSelectSimulcrum(std::int64_t championID);
    void doLoadSimulcrum(bool ready);
    void onButtonPressed(JEXButton* button, const std::string& bName, const ButtonParams& bParams) override;
    void hidePanel() override { simulcrumComplete.emit(selectedChampionID); }

    [[nodiscard]] SwatchPanel* picker() const { return picker_; }
    [[nodiscard]] engine::Label* text() const { return text_; }
    [[nodiscard]] engine::Panel* powerScore() const { return powerScore_; }
    [[nodiscard]] engine::Panel* characterLevel() const { return level_; }
    [[nodiscard]] engine::Label* powerScoreValue() const { return powerValue_; }
    [[nodiscard]] engine::Label* levelValue() const { return levelValue_; }
    [[nodiscard]] JEXButton* readyButton() const { return ready_; }

private:
    SwatchPanel* picker_ = nullptr;
    engine::Panel* textBackdrop_ = nullptr;
    engine::Label* text_ = nullptr;
    engine::Panel* powerScore_ = nullptr;
    engine::Label* powerCaption_ = nullptr;
    engine::Label* powerValue_ = nullptr;
    engine::Panel* level_ = nullptr;
    engine::Label* levelCaption_ = nullptr;
    engine::Label* levelValue_ = nullptr;
    JEXButton* ready_ = nullptr;
    JEXButton* exit_ = nullptr;
    bool decided_ = false;
};

}  // namespace game
