#pragma once

// A stat bar bound to one value of a record (health, essence, spirit, armour, experience…). It
// reads the record every drawn frame; a change moves the fill smoothly and shows the change
// ("+12", "-7") for a second before the value text returns. A mini bar writes no text at all,
// except "0 / max" on the health bar of a dead fighter. A health bar freezes while the battle is
// over, so the loser's bar does not move during spare-or-slay.

#include "engine/ui/Control.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace engine {
class Label;
class ProgressBar;
class Tween;
}  // namespace engine

namespace game {

class GladiatorObject;

enum class BarTypes { HEALTH, ESSENCE, XP, RAGE, ARMOUR, SPIRIT, EQUIPMENT_BURDEN, FAME, POWER, TIME_LEFT };

class MiniBar : public engine::Control {
public:
    // A reading that has never been taken.
    static constexpr std::int64_t NEVER_READ = -6666;
    static constexpr double CHANGE_TEXT_SECONDS = 1.0;

    explicit MiniBar(std::string_view barKey = "health", bool mini = false, std::string name = "MiniBar");

    [[nodiscard]] static std::optional<BarTypes> barTypeOf(std::string_view key);
    [[nodiscard]] static std::string_view keyOf(BarTypes type);

    // --- settings ---
    BarTypes barType = BarTypes::HEALTH;
    bool isMiniBar = false;

    // --- state ---
    std::shared_ptr<GladiatorObject> myGladiatorObject;
    std::int64_t currentValue = 0;
    std::int64_t maxValue = 0;
    std::int64_t lastValue = NEVER_READ;
    std::int64_t lastMaxValue = NEVER_READ;
    bool barReady = false;
    bool customTextShowing = false;
    bool showParticles = false;
    bool battleOver = false;
    // The fill's wave frequency: 1 at a calm spirit, 5 at either end.
    double frequencyX = 1;

    void initBar(std::shared_ptr<GladiatorObject> gObject);
    void updateBars();
    void showStatValue();
    void setCustomStatText(const std::string& cText, std::optional<engine::Color> cColor = std::nullopt,
                           bool doFlash = true);
    void clearCustomStatText() { customTextShowing = false; }
    void doShowParticles(bool doShow = true);
    void doSpiritText();

    [[nodiscard]] engine::ProgressBar* getFill() const { return fill_; }
    [[nodiscard]] engine::Label* getStatText() const { return statText_; }
    [[nodiscard]] engine::Label* getSpiritText() const { return spiritText_; }
    // The bar's last animation ("MiniBarFlashFromWhite", "FlashStressed"…) and how many have run.
    [[nodiscard]] const std::string& lastAnimation() const { return lastAnimation_; }
    [[nodiscard]] int animationsPlayed() const { return animationsPlayed_; }
    // Where the fill is headed (the shown value follows it over half a second).
    [[nodiscard]] double fillTarget() const { return fillTarget_; }

    void enterTree() override;
    void process(double delta) override;

private:
    // Current and maximum of the bound record, cut to whole numbers.
    [[nodiscard]] std::pair<std::int64_t, std::int64_t> readValues() const;
    void setFillMax(std::int64_t max);
    void doSpiritFlashAndShader();
    void play(std::string_view animation);
    [[nodiscard]] engine::Color spiritColour() const;

    engine::ProgressBar* fill_ = nullptr;
    engine::Label* statText_ = nullptr;
    engine::Label* spiritText_ = nullptr;
    std::shared_ptr<engine::Tween> fillTween_;
    std::shared_ptr<engine::Tween> flashTween_;
    std::optional<double> timerLeft_;
    double fillTarget_ = 0;
    std::string lastAnimation_;
    int animationsPlayed_ = 0;
    bool signalsConnected_ = false;
};

}  // namespace game
