#pragma once

// One saved gladiator in the load list: level, difficulty, name, class, days, permadeath mark,
// power score, portrait and alignment, with a load and a delete button. Each row is its own
// screen base ("Load" + identifier), so it claims and gates its own two buttons, and it asks
// the list for a load, delete or conversion through the event hub.

#include "game/framework/BaseScene.h"

#include <cstdint>
#include <memory>
#include <string>

namespace engine {
class ColorRect;
class Label;
class TextureRect;
}  // namespace engine

namespace game {

class GameData;
class GladiatorObject;

class LoadPanel : public BaseScene {
public:
    static constexpr std::string_view BTN_LOAD = "ButtonLoad";
    static constexpr std::string_view BTN_DELETE = "ButtonDelete";
    static constexpr float ROW_WIDTH = 940;
    static constexpr float ROW_HEIGHT = 112;

    LoadPanel();
    ~LoadPanel() override;

    std::int64_t gID = 0;
    std::shared_ptr<GladiatorObject> gObject;
    bool canLoad = true;
    bool isConvertPanel = false;

    // Fills the row; the record's saved game must be the current game while this runs.
    void setupPanel(std::shared_ptr<GladiatorObject> _gObject);
    void setAsConvertPanel(bool _isConvertPanel);
    // Dims the row and makes it unloadable.
    void disablePanel();
    void removePanel();

    void doSceneReady() override;
    void onButtonPressed(JEXButton* button, const std::string& bName, const ButtonParams& bParams) override;

    [[nodiscard]] JEXButton* getLoadButton() const { return buttonLoad_; }
    [[nodiscard]] JEXButton* getDeleteButton() const { return buttonDelete_; }
    [[nodiscard]] engine::Label* getNameText() const { return nameText_; }
    [[nodiscard]] engine::Label* getDaysText() const { return daysText_; }
    [[nodiscard]] engine::Label* getPermadeathText() const { return permadeathText_; }
    [[nodiscard]] engine::Label* getDifficultyText() const { return difficultyText_; }
    [[nodiscard]] engine::TextureRect* getPortrait() const { return portrait_; }
    [[nodiscard]] engine::ColorRect* getPortraitRed() const { return portraitRed_; }
    // Whether this row's gladiator died for good in a permadeath game.
    [[nodiscard]] bool diedForever() const { return diedForever_; }

private:
    void buildLayout();

    engine::Label* statText_ = nullptr;
    engine::Label* level_ = nullptr;
    engine::Label* difficultyText_ = nullptr;
    engine::TextureRect* alignment_ = nullptr;
    engine::Label* nameText_ = nullptr;
    engine::Label* descText_ = nullptr;
    engine::Label* daysText_ = nullptr;
    engine::Label* permadeathText_ = nullptr;
    engine::Label* powerStat_ = nullptr;
    engine::Label* powerText_ = nullptr;
    engine::TextureRect* portrait_ = nullptr;
    engine::ColorRect* portraitBG_ = nullptr;
    engine::ColorRect* portraitRed_ = nullptr;
    JEXButton* buttonLoad_ = nullptr;
    JEXButton* buttonDelete_ = nullptr;
    bool diedForever_ = false;
    bool failsConversion_ = false;
};

}  // namespace game
