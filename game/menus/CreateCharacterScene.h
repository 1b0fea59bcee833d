#pragma once

// The screen on which a new gladiator is made before a campaign or a multiplayer career: five
// pages (species, looks, details, class, statistics) over one record, the player's. The wizard
// owns no gladiator data; it decides the page, when the player may go on or back, what the
// header and the two navigation buttons say, and how the finished gladiator starts.
//
// The finished gladiator is saved before the first screen of play opens, so it exists on disk
// even when that screen cannot be opened.

#include "game/framework/BaseScene.h"

#include <cstdint>

namespace engine {
class Label;
}

#include <string_view>

namespace game {

class AppearancePanel;
class CreateChampionPanel;
class DetailsPanel;
class PortraitPanel;
class SelectClassPanel;
class SelectSpeciesPanel;
class TalentTreePanel;
class UpgradeStatsPanel;

class CreateCharacterScene : public BaseScene {
public:
    enum creationPhases : int {
        PHASE_SELECT_SPECIES = 1, PHASE_APPEARANCE = 2, PHASE_DETAILS = 3, PHASE_SELECT_CLASS = 4,
        PHASE_STATISTICS = 5, PHASE_CREATE_CHAMPION = 6, PHASE_TALENT_TREE = 7
    };

    CreateCharacterScene();
    ~CreateCharacterScene() override;

    int creationPhase = PHASE_SELECT_SPECIES;
    int creationPhaseMax = PHASE_STATISTICS;

    void doSceneReady() override;
    void updatePanels() override;
    void onButtonPressed(JEXButton* button, const std::string& bName, const ButtonParams& bParams) override;

    void prepareNewGame();
    void doCompleteAutomatonCreation(bool levelUp);
    void doCheckAutomatonNext();
    void showMainButtons(bool doShow);
    void clearSelectedClassPanel();
    void toggleAllPanelsOff();
    void resetGladiator();

    [[nodiscard]] SelectSpeciesPanel* getSpeciesPanel() const { return species_; }
    [[nodiscard]] AppearancePanel* getAppearancePanel() const { return appearance_; }
    [[nodiscard]] DetailsPanel* getDetailsPanel() const { return details_; }
    [[nodiscard]] PortraitPanel* getPortraitPanel() const { return portrait_; }
    [[nodiscard]] SelectClassPanel* getClassPanel() const { return class_; }
    [[nodiscard]] UpgradeStatsPanel* getUpgradeStatsPanel() const { return stats_; }
    [[nodiscard]] JEXButton* getContinueButton() const { return continue_; }
    [[nodiscard]] JEXButton* getBackButton() const { return back_; }
    [[nodiscard]] engine::Label* getHeader() const { return header_; }
    [[nodiscard]] CreateChampionPanel* getChampionPanel() const { return champion_; }

private:
    void buildLayout();
    void show(engine::Node* panel);
    [[nodiscard]] bool championAuthoring() const;
    [[nodiscard]] bool devChampionMode() const;
    void pageArrived(bool forward);
    // A closed way on says why on hover; an open one says nothing.
    void setContinueEnabled(bool enabled, std::string_view reasonKey);

    SelectSpeciesPanel* species_ = nullptr;
    AppearancePanel* appearance_ = nullptr;
    DetailsPanel* details_ = nullptr;
    PortraitPanel* portrait_ = nullptr;
    SelectClassPanel* class_ = nullptr;
    UpgradeStatsPanel* stats_ = nullptr;
    TalentTreePanel* talents_ = nullptr;
    CreateChampionPanel* champion_ = nullptr;
    JEXButton* continue_ = nullptr;
    JEXButton* back_ = nullptr;
    engine::Label* header_ = nullptr;
    bool leaving_ = false;
};

}  // namespace game
