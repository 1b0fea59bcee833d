#pragma once

// The list of saved gladiators the title screen opens to continue a campaign, a multiplayer
// gladiator or a boss rush. It reads every save of the save folder (one idle frame per file so
// the hourglass keeps turning), lists the gladiators of the current mode newest first, and
// loads, deletes or converts one on the rows' requests.

#include "game/framework/BaseScene.h"
#include "game/framework/PanelInterfaces.h"

#include "engine/core/Signal.h"
#include "engine/core/TaskSlot.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Control;
class Label;
class ScrollContainer;
class TextureRect;
}  // namespace engine

namespace game {

class GladiatorObject;
class LoadPanel;

class LoadGamePanel : public BaseScene, public LoadListInterface {
public:
    static constexpr std::string_view SCENE_NAME = LoadListInterface::PANEL_NAME;
    static constexpr std::string_view BUTTON_BACK = "ButtonBack";

    LoadGamePanel();
    ~LoadGamePanel() override;

    // --- fields ---
    bool initComplete = false;
    std::vector<std::string> gladiatorFileNames;
    int maxGladiators = 0;
    int currentGladiatorsLoaded = 0;
    std::vector<std::shared_ptr<GladiatorObject>> savedGladiators;
    std::vector<std::string> uniqueIDsArray;
    std::vector<engine::NodeHandle<LoadPanel>> loadPanels;
    bool gladiatorsStillLoading = false;
    std::optional<std::int64_t> selected_gID;
    bool convertMode = false;
    bool cannotConvert = false;
    std::string headerString;

    // --- operations ---
    void initPanel() override;
    // Reads the save folder afresh.
    [[nodiscard]] int getMaxGladiators() override;
    void onButtonPressed(JEXButton* button, const std::string& bName, const ButtonParams& bParams) override;
    void process(double delta) override;

    // The identifier in a save file's name: every digit between "gladiator" and ".dat".
    [[nodiscard]] static std::optional<std::int64_t> gladiatorIdFromFileName(std::string_view fileName);
    // Whether a record's stored mode is listed while `currentMode` is the game mode.
    [[nodiscard]] static bool modeMatches(std::string_view recordMode, std::string_view currentMode);

    [[nodiscard]] bool isWaitingForAnswer() const { return waitingForAnswer_; }
    [[nodiscard]] engine::Label* getHeader() const { return header_; }
    [[nodiscard]] engine::Control* getLoadBoxes() const { return loadBoxes_; }
    [[nodiscard]] engine::Control* getListPanel() const { return listPanel_; }
    [[nodiscard]] engine::Control* getFGImage() const { return fgImage_; }
    [[nodiscard]] JEXButton* getConvertButton() const { return buttonConvert_; }
    [[nodiscard]] LoadPanel* findRow(std::int64_t gID) const;
    // The reason the last load was refused, or empty.
    [[nodiscard]] const std::string& getLoadRefusal() const { return loadRefusal_; }

private:
    struct SaveMarks {
        bool usedCConsole = false;
        bool characterDiedForever = false;
    };

    void buildLayout();
    engine::Task<> doListing();
    void doCompletion();
    void emptyListCheck();
    void playFadeInArmourer(bool backwards);
    void onLoadGladiator(std::int64_t gID, bool canLoad);
    void onDeleteOrConvert(std::int64_t gID);
    void onConfirmYes();
    void onConfirmNo();
    engine::Task<> deleteAfterPause(std::int64_t gID);
    void toggleConvertMode();
    void refuseLoad(const std::string& reason);
    void askCurrentScreenToUpdate();
    [[nodiscard]] std::shared_ptr<GladiatorObject> findSaved(std::int64_t gID) const;
    [[nodiscard]] std::string selectHeader() const;

    engine::Control* fgImage_ = nullptr;
    engine::Label* mainText_ = nullptr;
    engine::TextureRect* hourglass_ = nullptr;
    engine::Control* listPanel_ = nullptr;
    engine::Label* header_ = nullptr;
    engine::ScrollContainer* scroll_ = nullptr;
    engine::Control* loadBoxes_ = nullptr;
    JEXButton* buttonConvert_ = nullptr;
    std::map<std::int64_t, SaveMarks> marks_;
    bool waitingForAnswer_ = false;
    std::string loadRefusal_;
    std::shared_ptr<engine::Tween> fadeTween_;
    engine::TaskSlot listing_;
};

}  // namespace game
