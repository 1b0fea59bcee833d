#pragma once

// The comparison panel of the versus screen: under a crest the two fighters' power scores and,
// one page at a time, their statistics head to head, the day's conditions and whom they favour,
// the second fighter's trivia, the first's, and both fighters' equipment. The pages turn by
// themselves every 201 drawn frames until a tab is pressed; from then on only the tabs turn them.

#include "game/framework/BaseScene.h"
#include "game/globals/ArenaData.h"

#include <array>
#include <memory>
#include <string>
#include <string_view>

namespace engine {
class AnimationPlayer;
class Label;
class RichTextLabel;
class TextureRect;
}  // namespace engine

namespace game {

class GladiatorObject;
class HeadToHeadStat;

class HeadToHeadCrest : public BaseScene {
public:
    static constexpr std::string_view SCENE_NAME = "HeadToHeadCrest";

    // The pages, in turning order.
    enum CrestPhases { PHASE_GLADIATORS = 1, PHASE_WEATHER = 2, PHASE_TRIVIA_ENEMY = 3, PHASE_TRIVIA_HERO = 4,
                       PHASE_INVENTORY = 5 };
    static constexpr int PAGES = 5;
    static constexpr int STAT_ROWS = 12;
    // The tab names, page 1 first.
    static constexpr std::array<std::string_view, PAGES> TAB_BUTTONS = {
        "ButtonHeadToHead", "ButtonWeather", "ButtonEnemyTrivia", "ButtonHeroTrivia", "ButtonArmour"};

    HeadToHeadCrest();
    ~HeadToHeadCrest() override;

    ArenaData arenaData;
    int counter = 0;
    int counterNext = 200;
    std::shared_ptr<GladiatorObject> gObj;
    std::shared_ptr<GladiatorObject> eObj;
    bool panelReady = false;
    bool btnPressed = false;
    int crestPhase = PHASE_GLADIATORS;

    // Keeps the two records (the first shown on the left) and fills every page again.
    void setupPanel(std::shared_ptr<GladiatorObject> _gObj, std::shared_ptr<GladiatorObject> _eObj);
    void updateCrestPanel();
    void setupHeadToHeadStats();
    void setupWeather();
    void setupTrivia(const GladiatorObject& wObj);
    void setupInventory(const GladiatorObject& hObj, const GladiatorObject& jObj);
    void showPowerScores();
    // One coloured line of the conditions page for a fighter: an advantage (isBonus), a
    // disadvantage, or with isNormal a plain mention; wString is the condition's key.
    [[nodiscard]] static std::string doAdvString(const GladiatorObject& wObj, std::string_view wString, bool isBonus,
                                                 bool isNormal = false);
    void setHighligherPos(int n);

    // The three texts of the conditions page as setupWeather wrote them (without the centring).
    [[nodiscard]] const std::string& timeText() const { return timeText_; }
    [[nodiscard]] const std::string& temperatureText() const { return tempText_; }
    [[nodiscard]] const std::string& terrainText() const { return terrainText_; }
    [[nodiscard]] HeadToHeadStat* statRow(int n) const;
    [[nodiscard]] engine::Node* box(std::string_view name) const;
    [[nodiscard]] engine::Label* liveLine() const { return liveLine_; }
    [[nodiscard]] engine::TextureRect* noCross() const { return noCross_; }
    [[nodiscard]] engine::TextureRect* crest() const { return crest_; }
    [[nodiscard]] engine::TextureRect* highlighter() const { return highlighter_; }
    [[nodiscard]] engine::Label* triviaName() const { return triviaName_; }
    [[nodiscard]] engine::Label* skillsSummary() const { return skillsSummary_; }
    [[nodiscard]] engine::Label* talentsSummary() const { return talentsSummary_; }
    [[nodiscard]] engine::Label* powerScore(bool hero) const { return hero ? heroPower_ : enemyPower_; }

    void onButtonPressed(JEXButton* button, const std::string& bName, const ButtonParams& bParams) override;
    void process(double delta) override;

private:
    void buildLayout();
    void buildWeatherBox(engine::Node* logo);
    void buildTriviaBox(engine::Node* logo);

    engine::Control* logo_ = nullptr;
    engine::AnimationPlayer* player_ = nullptr;
    engine::TextureRect* crest_ = nullptr;
    engine::Label* heroPower_ = nullptr;
    engine::Label* enemyPower_ = nullptr;
    engine::Control* statsBox_ = nullptr;
    engine::Control* weatherBox_ = nullptr;
    engine::Control* triviaBox_ = nullptr;
    engine::Label* liveLine_ = nullptr;
    engine::TextureRect* noCross_ = nullptr;
    engine::Label* versionLabel_ = nullptr;
    engine::TextureRect* highlighter_ = nullptr;
    engine::Label* triviaName_ = nullptr;
    engine::Label* championDesc_ = nullptr;
    engine::Label* skillsSummary_ = nullptr;
    engine::Label* talentsSummary_ = nullptr;
    std::string timeText_;
    std::string tempText_;
    std::string terrainText_;
};

}  // namespace game
